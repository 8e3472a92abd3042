// The effect lists as data: every effect of the game in its update order with its
// physics, rates, removal and smoothing; the drawing order; one call empties them all;
// and the shipped pictures and records of every effect fit what its list needs.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/TextureTableRows.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/EffectRows.h"
#include "platform/dialog.h"
#include "support/DrawingDevice.h"
#include "support/EffectFixtures.h"
#include "support/ShippedData.h"

namespace {

using P = EffectPhysics;

// One effect: its lists, physics, rates (Move, Scale, spin/Rotate, Fade; '-' off),
// whether it ends with its animation (else with its fade) and whether it is smoothed.
struct ExpectedRow {
    // The strands of the row, in strand order. The first name also labels the row in failure
    // messages, so this is not left empty.
    std::vector<std::string> lists;
    // Lists in each strand, not in the whole row: the balloon row has three strands of 16 and so
    // stands for 48 lists.
    int count;
    P physics;
    // Compared as text with what Rates() builds, so the four places keep their order and an unused
    // one needs its '-'.
    const char* rates;
    bool animationEnd;
    int smooth;
};

// Matched with EffectRows() by position, so the order here is part of what is tested: a row put in
// the wrong place fails for itself and for the rows it shifts.
const ExpectedRow kExpected[] = {
    {{"GodSparkleParticles"}, 1, P::DropMotion, "----", false, 0},
    {{"TeapotHandleParticles"}, 1, P::DropMotion, "--R-", false, 1},
    {{"TeapotNoseParticles"}, 1, P::DropMotion, "--R-", false, 1},
    {{"TeapotLidParticles"}, 1, P::DropMotion, "--R-", false, 1},
    {{"BonusBoxPartParticles"}, 9, P::ShatterMotion, "-SR-", false, 0},
    {{"FireballTrailParticles"}, 1, P::None, "MSRF", false, 0},
    {{"FireSplinterTrailParticles"}, 1, P::None, "MSRF", false, 1},
    {{"FireSparkParticles"}, 1, P::None, "MSRF", true, 0},
    {{"BubbleballTrailParticles"}, 1, P::None, "MSRF", true, 0},
    {{"BubbleballSplinterBigParticles"}, 1, P::SwirlMotion, "-SR-", true, 0},
    {{"BubbleballSplinterSmallParticles"}, 1, P::SwirlMotion, "-SR-", true, 0},
    {{"BagSmokeParticles"}, 1, P::None, "MSRF", false, 1},
    {{"KnockTrailParticles"}, 1, P::None, "MSRF", false, 0},
    {{"KnockTrail2Particles"}, 1, P::None, "MSRF", false, 0},
    {{"SnowballTrailParticles"}, 1, P::None, "MSRF", false, 0},
    {{"TeapotSmokeParticles"}, 1, P::None, "MSRF", false, 1},
    {{"TornadoBulletHitParticles"}, 1, P::None, "MSRF", true, 0},
    {{"BombSmokeParticles"}, 1, P::None, "MSRF", false, 1},
    {{"BombExplosionParticles"}, 1, P::SmokeSource, "MSRF", true, 0},
    {{"BombSplinterParticles"}, 1, P::ShatterMotion, "-SR-", false, 0},
    {{"BossBombSmokeParticles"}, 1, P::None, "MSRF", false, 1},
    {{"BossBombExplosionParticles"}, 1, P::SmokeSource, "MSRF", true, 0},
    {{"BossBombSplinterParticles"}, 1, P::ShatterMotion, "-SR-", false, 0},
    {{"RedBonusSparkParticles"}, 1, P::PulseFade, "MSR-", false, 0},
    {{"BlueBonusSparkParticles"}, 1, P::PulseFade, "MSR-", false, 0},
    {{"GreenBonusSparkParticles"}, 1, P::SwirlMotion, "-SR-", false, 0},
    {{"BossMonsterSparkParticles"}, 1, P::LateFade, "MSR-", false, 0},
    {{"TornadoBulletSparkParticles"}, 1, P::LateFade, "MSR-", false, 0},
    {{"IceSplinterParticles"}, 1, P::ShatterMotion, "-SR-", false, 0},
    {{"IceSplinter2Particles"}, 1, P::ShatterMotion, "-SR-", false, 0},
    {{"IceSplinter3Particles"}, 1, P::ShatterMotion, "-SR-", false, 0},
    {{"BagPartParticles"}, 16, P::ShatterMotion, "-SR-", false, 0},
    {{"TeapotPartParticles"}, 16, P::ShatterMotion, "-SR-", false, 0},
    {{"BalloonPartParticles", "BalloonPartMirroredParticles", "BasketPartParticles"}, 16, P::ShatterMotion, "-SR-", false, 0},
    {{"MaskPartParticles", "MaskPartMirroredParticles"}, 16, P::ShatterMotion, "-SR-", false, 0},
    {{"BigSnowballPartParticles"}, 9, P::ShatterMotion, "-SR-", false, 0},
    {{"BigSnowballSplinter2Particles"}, 1, P::ShatterMotion, "-SR-", false, 0},
    {{"BigSnowballSplinter3Particles"}, 1, P::ShatterMotion, "-SR-", false, 0},
    {{"RedDeathStarParticles"}, 1, P::StarWave, "-SR-", false, 0},
    {{"WhiteDeathStarParticles"}, 1, P::StarWave, "-SR-", false, 0},
    {{"YellowDeathStarParticles"}, 1, P::StarWave, "-SR-", false, 0},
    {{"SnowballHitParticles"}, 1, P::None, "MSRF", true, 0},
};

// Folds the four switches into one word, so that a mismatch prints readably: move, scale and spin
// on with fade off gives "MSR-".
std::string Rates(const UpdateSwitches& u) {
    return std::string(u.move ? "M" : "-") + (u.scale ? "S" : "-") + (u.spin ? "R" : "-") + (u.fade ? "F" : "-");
}

TEST(EffectRowsTest, EveryEffectInUpdateOrderWithItsPhysicsRatesRemovalAndSmoothing) {
    const auto rows = EffectRows();
    // Stops the test on a different row count, because the loop below uses one index for both
    // tables and would run past the end of the shorter one.
    ASSERT_EQ(rows.size(), std::size(kExpected));
    int lists = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const EffectRow& row = rows[k];
        const ExpectedRow& want = kExpected[k];
        SCOPED_TRACE(want.lists[0]);
        // Also a hard stop: the next loop indexes want.lists by the row's own strand count.
        ASSERT_EQ(row.strandCount, static_cast<int>(want.lists.size()));
        for (int s = 0; s < row.strandCount; ++s) EXPECT_EQ(row.strands[s].name, want.lists[s]);
        EXPECT_EQ(row.count, want.count);
        EXPECT_EQ(row.physics.kind, want.physics);
        EXPECT_EQ(Rates(row.update), want.rates);
        // The table knows just two ways to end, so false in animationEnd demands removal by fade
        // and does not mean that removal is unchecked.
        EXPECT_EQ(row.removal, want.animationEnd ? kRemoveAnimationOver : kRemoveFadeDone);
        EXPECT_EQ(row.smooth, want.smooth);
        lists += row.strandCount * row.count;
    }
    // 36 + 2 * 9 + 7 * 16 = 166. The seven arrays of 16 are the bag's, the teapot's, the balloon's
    // three and the mask's two. The same total is used by the tests below, so adding a list means
    // changing it there too.
    EXPECT_EQ(lists, 166) << "36 single lists, two arrays of 9, seven of 16";
}

TEST(EffectRowsTest, PhysicsParametersOfTheTurningAndSmokingEffects) {
    struct Turning {
        const char* list;
        double turnRate;
        double fadeAge;
    };
    // The sign of a turn rate matters as much as its size, since some of these effects turn
    // against the others. The values are compared exactly, without a tolerance, and an effect
    // listed with a fade age of 0.0 must hold just that.
    for (const Turning& t : {Turning{"BubbleballSplinterBigParticles", 0.01, 0.0},
                             Turning{"BubbleballSplinterSmallParticles", -0.005, 0.0},
                             Turning{"GreenBonusSparkParticles", 0.02, 0.0},
                             Turning{"RedDeathStarParticles", -0.01, 60.0},
                             Turning{"WhiteDeathStarParticles", -0.02, 40.0},
                             Turning{"YellowDeathStarParticles", 0.015, 50.0}}) {
        SCOPED_TRACE(t.list);
        EXPECT_EQ(test::RowOf(t.list).physics.turnRate, t.turnRate);
        EXPECT_EQ(test::RowOf(t.list).physics.fadeAge, t.fadeAge);
    }
    const PhysicsSpec& bomb = test::RowOf("BombExplosionParticles").physics;
    // Addresses are compared, not contents: each explosion must feed its own smoke list with its
    // own record. The bomb and the boss's bomb swapped would fail here even if their records held
    // equal values.
    EXPECT_EQ(bomb.smoke, &Effects.BombSmokeParticles);
    EXPECT_EQ(bomb.smokeRecord, &BomberBombAnims[BombAnim::Smoke]);
    const PhysicsSpec& bossBomb = test::RowOf("BossBombExplosionParticles").physics;
    EXPECT_EQ(bossBomb.smoke, &Effects.BossBombSmokeParticles);
    EXPECT_EQ(bossBomb.smokeRecord, &BossMonsterBombAnims[BombAnim::Smoke]);
}

TEST(EffectRowsTest, EveryListIsItsOwnAndEveryEffectIsDrawnOnce) {
    std::set<const ParticleList*> seen;
    // Walks the lists by address. insert().second is false for an address already in the set, so
    // two rows or strands sharing a list are reported under the name of the second one.
    for (const EffectRow& row : EffectRows())
        for (int s = 0; s < row.strandCount; ++s)
            for (int i = 0; i < row.count; ++i) EXPECT_TRUE(seen.insert(&row.List(s, i)).second) << row.strands[s].name;
    EXPECT_EQ(seen.size(), 166u);
    // The whole registry, and nothing beside it.
    EXPECT_EQ(sizeof(EffectLists), 166 * sizeof(ParticleList));

    // One name for each row, that of its first strand, so the mirrored balloon, basket and
    // mirrored mask pieces do not appear by themselves. The order is not the update order: a
    // bomb's explosion is updated before its splinters but drawn after them, and the snowball
    // trail comes last.
    const char* drawn[] = {
        "GodSparkleParticles", "TeapotHandleParticles", "TeapotNoseParticles", "TeapotLidParticles",
        "BonusBoxPartParticles", "FireballTrailParticles", "FireSplinterTrailParticles", "FireSparkParticles",
        "BubbleballTrailParticles", "BubbleballSplinterBigParticles", "BubbleballSplinterSmallParticles",
        "BagSmokeParticles", "KnockTrailParticles", "KnockTrail2Particles", "RedBonusSparkParticles",
        "BlueBonusSparkParticles", "GreenBonusSparkParticles", "TeapotSmokeParticles", "TornadoBulletHitParticles",
        "BombSmokeParticles", "BombSplinterParticles", "BombExplosionParticles", "BossBombSmokeParticles",
        "BossBombSplinterParticles", "BossBombExplosionParticles", "BossMonsterSparkParticles",
        "TornadoBulletSparkParticles", "IceSplinterParticles", "IceSplinter2Particles", "IceSplinter3Particles",
        "BigSnowballPartParticles", "BigSnowballSplinter2Particles", "BigSnowballSplinter3Particles",
        "BagPartParticles", "TeapotPartParticles", "BalloonPartParticles", "MaskPartParticles",
        "RedDeathStarParticles", "WhiteDeathStarParticles", "YellowDeathStarParticles", "SnowballHitParticles",
        "SnowballTrailParticles",
    };
    const auto order = EffectDrawOrder();
    // With the 42 names above all different, an equal size and a match at each place also prove
    // that no effect is drawn twice or left out.
    ASSERT_EQ(order.size(), std::size(drawn));
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Checked with a hard stop because the next line reads through the pointer.
        ASSERT_NE(order[k], nullptr) << k;
        // The std::string on one side makes this a comparison of text. Two plain character
        // pointers would be compared by address.
        EXPECT_EQ(order[k]->strands[0].name, std::string(drawn[k])) << k;
    }
}

TEST(EffectRowsTest, PiecesAreDrawnWithTheirOwnPicturesAndTheSmallSplintersWithTheMiddleRecord) {
    const EffectRow& bag = test::RowOf("BagPartParticles");
    for (int i = 0; i < 16; ++i) EXPECT_EQ(bag.Textures(0, i), &BossBagTextures.Part[i]);
    const EffectRow& balloon = test::RowOf("BalloonPartParticles");
    // Strand numbers follow the order of the names in kExpected: 0 is the balloon, 1 its mirrored
    // half and 2 the basket. The second argument picks the piece within the strand.
    EXPECT_EQ(balloon.Textures(1, 3), &BossBalloonTextures.PartBalloonMirrored[3]);
    EXPECT_EQ(balloon.Textures(2, 15), &BossBalloonTextures.PartBasket[15]);
    EXPECT_EQ(balloon.Record(2), &BossBalloonAnims[BossBalloonAnim::PartBasket]);
    // The third ice splinter borrows the record of the second but keeps its own picture, so record
    // and picture must be looked up separately.
    EXPECT_EQ(test::RowOf("IceSplinter3Particles").Record(0), &KnockAnims[KnockAnim::IceSplinter2]);
    EXPECT_EQ(test::RowOf("IceSplinter3Particles").Textures(0, 0), &KnockTextures.IceSplinter3);

    // The bonus box is the current world's, and there is none outside the four worlds.
    const int saved = nWorld;
    // One reference serves all worlds: the row looks at nWorld when Textures or Record is called,
    // not when the row is fetched.
    const EffectRow& box = test::RowOf("BonusBoxPartParticles");
    for (int world = 0; world < 4; ++world) {
        nWorld = world;
        EXPECT_EQ(box.Textures(0, 8), &BonusBoxTextures.Part[world][8]);
        // The records of the four worlds stand one after another from Part on, so world 2 uses the
        // record at Part + 2.
        EXPECT_EQ(box.Record(0), &BonusBoxAnims[BonusBoxAnim::Part + world]);
    }
    // The nearest values on either side of the valid range 0 to 3. Both must give null instead of
    // an index outside the tables.
    for (int world : {-1, 4}) {
        nWorld = world;
        EXPECT_EQ(box.Textures(0, 0), nullptr);
        EXPECT_EQ(box.Record(0), nullptr);
    }
    // nWorld is global and would carry over into later tests. The checks above are all EXPECTs,
    // which do not leave the test, so this line is reached even when they fail.
    nWorld = saved;
}

TEST(EffectRowsTest, OneCallEmptiesEveryListOfEveryArrayAndKeepsTheirStorage) {
    test::EffectListsEmptied emptied;
    ParticleEmitter emitter;
    for (const EffectRow& row : EffectRows())
        for (int s = 0; s < row.strandCount; ++s)
            for (int i = 0; i < row.count; ++i)
                for (int n = 0; n < 3; ++n) emitter.EmitParticle(row.List(s, i), test::StillRecord(), 1.0, 2.0);
    // 166 lists of three particles make 498. The count is exact, so it holds only if the lists
    // were empty when the test began.
    ASSERT_EQ(test::CountAll(), 166u * 3);
    // Taken after filling, so it is at least 3. Clearing a vector keeps its capacity, while
    // replacing it with a new one would normally lose it. The last list of a second strand stands
    // for the others.
    const std::size_t kept = Effects.MaskPartMirroredParticles[15].capacity();
    EmptyEffectLists();
    EXPECT_EQ(test::CountAll(), 0u);
    EXPECT_EQ(Effects.MaskPartMirroredParticles[15].capacity(), kept);
}

// What an effect needs of its pictures and record; empty when they fit.
std::string Misfit(const EffectRow& row, int s, int i) {
    const TextureSet* set = row.Textures(s, i);
    const AnimParams* a = row.Record(s);
    // The order of these checks matters: pointers come before the members read through them, and
    // frame sizes before the divisions that use them.
    if (set == nullptr || a == nullptr) return "no pictures or record";
    if (set->Textures.empty()) return "no pictures";
    if (a->FrameWidth < 1 || a->FrameHeight < 1 || a->FramesInLine < 1) return "no frame size";
    if (a->FrameWidth * a->FramesInLine > set->Width) return "a row of frames wider than the picture";
    // Whole frames only, since the integer divisions drop a partial column or row: a 256 by 128
    // picture with 64 by 64 frames holds 4 * 2 = 8. A frame taller than the picture gives 0 and is
    // caught below.
    const int perTexture = (set->Width / a->FrameWidth) * (set->Height / a->FrameHeight);
    // NumFrames counts as the last frame's index, so one more frame than that must fit. With 8
    // frames to a texture and one texture, 7 passes and 8 fails.
    if (perTexture < 1 || a->NumFrames + 1 > perTexture * static_cast<int>(set->Textures.size()))
        return "frames past the picture's end";
    // These particles live until their last frame, which must come.
    if (row.removal == kRemoveAnimationOver && (a->NumFrames < 1 || a->AnimSpeed <= 0.0))
        return "an animation that never ends";
    // The smoke rises once frame 6 has passed.
    if (row.physics.kind == EffectPhysics::SmokeSource && a->NumFrames < 7) return "an explosion that leaves no smoke";
    return "";
}

// Every group's tables, where the effects' pictures and records are read from.
std::vector<TableRows> EveryTable() {
    std::vector<TableRows> tables;
    for (auto group : {CommonTableRows(), ProjectileTableRows(), BonusTableRows()}) tables.insert(tables.end(), group.begin(), group.end());
    // Monster kinds keep their rows in groups of their own, so each kind is asked in turn and its
    // tables are added to the common ones.
    for (int kind = 0; kind < MonsterKind::Count; ++kind) {
        const auto group = MonsterKindTableRows(kind);
        tables.insert(tables.end(), group.begin(), group.end());
    }
    return tables;
}

// Loads, by the texture tables' own rows and the game's loaders, the picture and the
// record an effect is drawn with; false when no row names them.
bool LoadShipped(SpriteDrawer& drawer, const TextureSet* set, const AnimParams* record, std::vector<TextureSet*>& sets,
                 std::vector<std::pair<AnimParams*, AnimParams>>& records) {
    bool setFound = false, recordFound = false;
    for (const TableRows& table : EveryTable())
        for (const StripRow& row : table.rows) {
            // The test for empty Textures loads a set just once, though several lists and worlds
            // may ask for it. LoadsIn leaves out rows that do not belong to the current world.
            if (row.set == set && row.set->Textures.empty() && row.LoadsIn(nWorld)) {
                drawer.LoadTextureSet(row.set, (std::string("Data\\Game\\") + row.file).c_str());
                sets.push_back(row.set);
                setFound = true;
            }
            // A row describes recordCount neighbouring records starting at row.records, so the
            // wanted one is found by address: records + 2 is the third.
            for (int k = 0; k < row.recordCount; ++k)
                if (row.records + k == record && row.LoadsIn(nWorld)) {
                    // The copy must be taken before LoadAnimation overwrites the record, or there
                    // would be nothing to restore.
                    records.emplace_back(row.records + k, row.records[k]);
                    drawer.LoadAnimation(row.records + k, row.section, row.prefix, table.settings);
                    recordFound = true;
                }
        }
    // A set filled by an earlier call counts as found, since it was skipped above. The record has
    // no such shortcut and must be matched on each call.
    return (setFound || !set->Textures.empty()) && recordFound;
}

// The shipped pictures and records of every effect, in every world, against what its
// list needs of them.
TEST(EffectRowsTest, ShippedPicturesAndRecordsFitEveryEffect) {
    test::RunFolder run;
    test::DrawingDevice device;
    ASSERT_TRUE(device.Ready());
    std::string boxes;
    // The observer holds a reference to boxes, so it has to be taken off before boxes goes out of
    // scope. Nothing from here on stops the test early, and faults are gathered as text, so the
    // clean-up at the end is reached.
    platform::SetMessageBoxObserver([&](std::string_view, std::string_view text) { boxes += "\n  " + std::string(text); });
    const int savedWorld = nWorld;
    std::string problems;
    std::vector<TextureSet*> sets;
    std::vector<std::pair<AnimParams*, AnimParams>> records;  // as they were
    // The global itself is the loop variable, because both the rows and LoadShipped read the
    // current world from it.
    for (nWorld = 0; nWorld < 4; ++nWorld)
        for (const EffectRow& row : EffectRows())
            for (int s = 0; s < row.strandCount; ++s)
                for (int i = 0; i < row.count; ++i) {
                    const std::string where = std::string(row.strands[s].name) + "[" + std::to_string(i) + "], world " +
                                              std::to_string(nWorld) + ": ";
                    if (!LoadShipped(device.drawer(), row.Textures(s, i), row.Record(s), sets, records)) {
                        problems += "\n  " + where + "no table row loads its picture and record";
                        // Without a loaded picture and record, Misfit would only report the same
                        // trouble a second time in other words.
                        continue;
                    }
                    const std::string misfit = Misfit(row, s, i);
                    if (!misfit.empty()) problems += "\n  " + where + misfit;
                }
    for (TextureSet* set : sets) ReleaseTextureSet(*set);
    // A record loaded for several lists or worlds was saved each time, and the later copies
    // already hold loaded values. Going backwards puts the oldest copy in last, which is the state
    // before the test.
    for (auto it = records.rbegin(); it != records.rend(); ++it) *it->first = it->second;
    nWorld = savedWorld;
    platform::SetMessageBoxObserver(nullptr);
    EXPECT_EQ(problems, "") << problems;
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

}  // namespace
