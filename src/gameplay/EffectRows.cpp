/*
 * Binds each effect list to its pictures, its animation record, its extra motion, the rates the
 * generic update applies and the condition that removes its particles. All of this sits in one
 * constant table of rows, whose order is the order of updating. A second table gives the drawing
 * order by naming each row's first list, and it is turned into row pointers when first asked for.
 * The rows hold addresses rather than copies, so a change to a texture set or record is seen
 * through them. Emptying the effects walks the same rows, so a new list needs both a row and a
 * place in the drawing order.
 */
#include "gameplay/EffectRows.h"

#include <array>
#include <cstddef>

#include "engine/GameState.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"

namespace {

// The first flag is on only in rows whose physics leaves x and y alone, and the fourth only where
// the physics leaves Alpha alone. Keep to that when pairing a row with a motion, so that no value
// is driven from two sides.
constexpr UpdateSwitches kStill{0, 0, 0, 0};
constexpr UpdateSwitches kSpinOnly{0, 0, 1, 0};
constexpr UpdateSwitches kScaleSpin{0, 1, 1, 0};
constexpr UpdateSwitches kMoveScaleSpin{1, 1, 1, 0};
// Used by rows without physics and by the explosions, whose physics only emits smoke and leaves
// the blast's own position and alpha untouched.
constexpr UpdateSwitches kEveryRate{1, 1, 1, 1};

// Also how fallen pieces go: DropMotion sets Alpha to 0 below the screen, and this rule then takes
// them out.
constexpr int kFadeEnd = kRemoveFadeDone;
constexpr int kAnimEnd = kRemoveAnimationOver;

constexpr PhysicsSpec kNoPhysics{};
// Pieces under this motion keep their alpha until they pass y 650, so its rows need kFadeEnd and
// leave the fourth flag off.
constexpr PhysicsSpec kDrop{EffectPhysics::DropMotion};
// Moves and fades by itself. With FadeSpeed 1 a piece starting at alpha 255 is at 255 - 10 x 10 /
// 2 = 205 after 10 time units and reaches 0 after about 22.6.
constexpr PhysicsSpec kShatter{EffectPhysics::ShatterMotion};
constexpr PhysicsSpec kPulse{EffectPhysics::PulseFade};
// Like the pulse, this changes only age and alpha, so its rows switch the generic movement on.
constexpr PhysicsSpec kLate{EffectPhysics::LateFade};
// The rate is in radians a time unit, positive turning counterclockwise on the screen because y
// grows downwards. At 0.01 a particle has turned 0.5 radians, about 29 degrees, when its fade
// starts at age 50.
constexpr PhysicsSpec Swirl(double turnRate) { return PhysicsSpec{EffectPhysics::SwirlMotion, turnRate}; }
// The fade age is tuned against the wave. From phase 0.5, where the distance is 0, a fade age of
// 60 gives phase 0.5 + 60 x 0.025 = 2.0, where the sine is almost 1: the star begins to fade at
// its full reach.
constexpr PhysicsSpec Stars(double turnRate, double fadeAge) {
    return PhysicsSpec{EffectPhysics::StarWave, turnRate, fadeAge};
}
// The record given here is the one puffs are emitted with, so it must be the same record the smoke
// list's own row names. Both arguments are kept by address and must be objects that last the whole
// run.
constexpr PhysicsSpec Smoke(ParticleList& smoke, const AnimParams& record) {
    return PhysicsSpec{EffectPhysics::SmokeSource, 0.0, 0.0, &smoke, &record};
}

// One list, or an array of lists drawn with an array of pictures.
constexpr EffectStrand List(const char* name, ParticleList& list, const TextureSet& set, const AnimParams& record) {
    // A single list is stored as an array of one, so index 0 is the only valid one and the row's
    // count must stay 1.
    return EffectStrand{name, &list, &set, &record, false};
}
// List i goes with picture set i, while one record serves all the pieces. The length is not stored
// here: the row's count must give it, or only piece 0 would be handled.
constexpr EffectStrand Pieces(const char* name, ParticleList* lists, const TextureSet* sets, const AnimParams& record) {
    return EffectStrand{name, lists, sets, &record, false};
}

// The two unused strands stay empty, and strandCount 1 keeps loops from reaching their null
// pointers.
constexpr EffectRow Row(EffectStrand strand, PhysicsSpec physics, UpdateSwitches update, int removal, int smooth,
                        int count = 1) {
    return EffectRow{{strand, {}, {}}, 1, count, physics, update, removal, smooth};
}
// Arrays of the same pieces that update and draw index by index.
constexpr EffectRow Interleaved(std::array<EffectStrand, 3> strands, int strandCount, PhysicsSpec physics) {
    // The count, the switches and the removal are fixed, so this suits only 16-piece arrays whose
    // physics both moves and fades them. With two strands given, the third is empty and
    // strandCount must be 2.
    return EffectRow{{strands[0], strands[1], strands[2]}, strandCount, kBossPieces, physics, kScaleSpin, kFadeEnd, 0};
}

// The bonus box's pieces are the current world's box.
constexpr EffectStrand kBonusBoxPieces{"BonusBoxPartParticles", Effects.BonusBoxPartParticles, nullptr, nullptr, true};

// Short for the drawing order below.
constexpr EffectLists& E = Effects;

// Each list of EffectLists appears in exactly one row, either alone or as a strand. A list left
// out would be missed by everything that walks the table, including EmptyEffectLists.
constexpr EffectRow kRows[] = {
    Row(List("GodSparkleParticles", Effects.GodSparkleParticles, BonusTextures.Bonus[BonusAnim::God], BonusAnims[BonusAnim::God]), kDrop, kStill, kFadeEnd, 0),
    Row(List("TeapotHandleParticles", Effects.TeapotHandleParticles, BossTeapotTextures.Handle, BossTeapotAnims[BossTeapotAnim::Handle]), kDrop, kSpinOnly, kFadeEnd, 1),
    Row(List("TeapotNoseParticles", Effects.TeapotNoseParticles, BossTeapotTextures.Nose, BossTeapotAnims[BossTeapotAnim::Nose]), kDrop, kSpinOnly, kFadeEnd, 1),
    Row(List("TeapotLidParticles", Effects.TeapotLidParticles, BossTeapotTextures.LidKnock, BossTeapotAnims[BossTeapotAnim::LidKnock]), kDrop, kSpinOnly, kFadeEnd, 1),
    Row(kBonusBoxPieces, kShatter, kScaleSpin, kFadeEnd, 0, kBoxPieces),
    Row(List("FireballTrailParticles", Effects.FireballTrailParticles, FireballTextures.FireballTrail, FireballAnims[FireballAnim::Trail]), kNoPhysics, kEveryRate, kFadeEnd, 0),
    Row(List("FireSplinterTrailParticles", Effects.FireSplinterTrailParticles, FireSplinterTextures.FireSplinterTrail, FireSplinterAnims[FireSplinterAnim::Trail]), kNoPhysics, kEveryRate, kFadeEnd, 1),
    Row(List("FireSparkParticles", Effects.FireSparkParticles, FireballTextures.FireSpark, FireballAnims[FireballAnim::FireSpark]), kNoPhysics, kEveryRate, kAnimEnd, 0),
    Row(List("BubbleballTrailParticles", Effects.BubbleballTrailParticles, BubbleballTextures.BubbleballTrail, BubbleballAnims[BubbleballAnim::Trail]), kNoPhysics, kEveryRate, kAnimEnd, 0),
    Row(List("BubbleballSplinterBigParticles", Effects.BubbleballSplinterBigParticles, BubbleballTextures.BubbleballSplinterBig, BubbleballAnims[BubbleballAnim::SplinterBig]), Swirl(0.01), kScaleSpin, kAnimEnd, 0),
    Row(List("BubbleballSplinterSmallParticles", Effects.BubbleballSplinterSmallParticles, BubbleballTextures.BubbleballSplinterSmall, BubbleballAnims[BubbleballAnim::SplinterSmall]), Swirl(-0.005), kScaleSpin, kAnimEnd, 0),
    Row(List("BagSmokeParticles", Effects.BagSmokeParticles, BossBagTextures.BagSmoke, BossBagAnims[BossBagAnim::Smoke]), kNoPhysics, kEveryRate, kFadeEnd, 1),
    Row(List("KnockTrailParticles", Effects.KnockTrailParticles, KnockTextures.Snowflake, KnockAnims[KnockAnim::Trail]), kNoPhysics, kEveryRate, kFadeEnd, 0),
    Row(List("KnockTrail2Particles", Effects.KnockTrail2Particles, KnockTextures.SmallSnowflake, KnockAnims[KnockAnim::Trail2]), kNoPhysics, kEveryRate, kFadeEnd, 0),
    Row(List("SnowballTrailParticles", Effects.SnowballTrailParticles, SnowballTextures.SmallSnowflake, SnowballAnims[SnowballAnim::Trail]), kNoPhysics, kEveryRate, kFadeEnd, 0),
    Row(List("TeapotSmokeParticles", Effects.TeapotSmokeParticles, BossTeapotTextures.TeapotSmokeBig, BossTeapotAnims[BossTeapotAnim::SmokeBig]), kNoPhysics, kEveryRate, kFadeEnd, 1),
    Row(List("TornadoBulletHitParticles", Effects.TornadoBulletHitParticles, TornadoBulletTextures.BulletHit, TornadoBulletAnims[TornadoBulletAnim::BulletHit]), kNoPhysics, kEveryRate, kAnimEnd, 0),
    // The smoke comes before its source, so a new puff first moves a step later.
    Row(List("BombSmokeParticles", Effects.BombSmokeParticles, BomberBombTextures.BombSmoke, BomberBombAnims[BombAnim::Smoke]), kNoPhysics, kEveryRate, kFadeEnd, 1),
    Row(List("BombExplosionParticles", Effects.BombExplosionParticles, BomberBombTextures.BombExplosion, BomberBombAnims[BombAnim::BombExplosion]), Smoke(Effects.BombSmokeParticles, BomberBombAnims[BombAnim::Smoke]), kEveryRate, kAnimEnd, 0),
    Row(List("BombSplinterParticles", Effects.BombSplinterParticles, BomberBombTextures.BombSplinter, BomberBombAnims[BombAnim::BombSplinter]), kShatter, kScaleSpin, kFadeEnd, 0),
    Row(List("BossBombSmokeParticles", Effects.BossBombSmokeParticles, BossMonsterBombTextures.BombSmoke, BossMonsterBombAnims[BombAnim::Smoke]), kNoPhysics, kEveryRate, kFadeEnd, 1),
    Row(List("BossBombExplosionParticles", Effects.BossBombExplosionParticles, BossMonsterBombTextures.BombExplosion, BossMonsterBombAnims[BombAnim::BombExplosion]), Smoke(Effects.BossBombSmokeParticles, BossMonsterBombAnims[BombAnim::Smoke]), kEveryRate, kAnimEnd, 0),
    Row(List("BossBombSplinterParticles", Effects.BossBombSplinterParticles, BossMonsterBombTextures.BombSplinter, BossMonsterBombAnims[BombAnim::BombSplinter]), kShatter, kScaleSpin, kFadeEnd, 0),
    Row(List("RedBonusSparkParticles", Effects.RedBonusSparkParticles, BonusTextures.RedBonusSpark, BonusAnims[BonusAnim::RedSpark]), kPulse, kMoveScaleSpin, kFadeEnd, 0),
    Row(List("BlueBonusSparkParticles", Effects.BlueBonusSparkParticles, BonusTextures.BlueBonusSpark, BonusAnims[BonusAnim::BlueSpark]), kPulse, kMoveScaleSpin, kFadeEnd, 0),
    Row(List("GreenBonusSparkParticles", Effects.GreenBonusSparkParticles, BonusTextures.GreenBonusSpark, BonusAnims[BonusAnim::GreenSpark]), Swirl(0.02), kScaleSpin, kFadeEnd, 0),
    Row(List("BossMonsterSparkParticles", Effects.BossMonsterSparkParticles, BossMonsterTextures.BombSpark, BossMonsterAnims[BossMonsterAnim::Spark]), kLate, kMoveScaleSpin, kFadeEnd, 0),
    Row(List("TornadoBulletSparkParticles", Effects.TornadoBulletSparkParticles, TornadoBulletTextures.TornadoBulletSpark, TornadoBulletAnims[TornadoBulletAnim::Spark]), kLate, kMoveScaleSpin, kFadeEnd, 0),
    Row(List("IceSplinterParticles", Effects.IceSplinterParticles, KnockTextures.IceSplinter, KnockAnims[KnockAnim::IceSplinter]), kShatter, kScaleSpin, kFadeEnd, 0),
    Row(List("IceSplinter2Particles", Effects.IceSplinter2Particles, KnockTextures.IceSplinter2, KnockAnims[KnockAnim::IceSplinter2]), kShatter, kScaleSpin, kFadeEnd, 0),
    // The small splinters are cut by the middle ones' record.
    Row(List("IceSplinter3Particles", Effects.IceSplinter3Particles, KnockTextures.IceSplinter3, KnockAnims[KnockAnim::IceSplinter2]), kShatter, kScaleSpin, kFadeEnd, 0),
    Row(Pieces("BagPartParticles", Effects.BagPartParticles, BossBagTextures.Part, BossBagAnims[BossBagAnim::Part]), kShatter, kScaleSpin, kFadeEnd, 0, kBossPieces),
    Row(Pieces("TeapotPartParticles", Effects.TeapotPartParticles, BossTeapotTextures.Part, BossTeapotAnims[BossTeapotAnim::Part]), kShatter, kScaleSpin, kFadeEnd, 0, kBossPieces),
    Interleaved({Pieces("BalloonPartParticles", Effects.BalloonPartParticles, BossBalloonTextures.PartBalloon, BossBalloonAnims[BossBalloonAnim::PartBalloon]),
                 Pieces("BalloonPartMirroredParticles", Effects.BalloonPartMirroredParticles, BossBalloonTextures.PartBalloonMirrored, BossBalloonAnims[BossBalloonAnim::PartBalloon]),
                 Pieces("BasketPartParticles", Effects.BasketPartParticles, BossBalloonTextures.PartBasket, BossBalloonAnims[BossBalloonAnim::PartBasket])},
                3, kShatter),
    Interleaved({Pieces("MaskPartParticles", Effects.MaskPartParticles, BossMaskTextures.Part, BossMaskAnims[BossMaskAnim::Part]),
                 Pieces("MaskPartMirroredParticles", Effects.MaskPartMirroredParticles, BossMaskTextures.PartMirrored, BossMaskAnims[BossMaskAnim::Part])},
                2, kShatter),
    Row(Pieces("BigSnowballPartParticles", Effects.BigSnowballPartParticles, BigSnowballTextures.Part, BigSnowballAnims[BigSnowballAnim::Part]), kShatter, kScaleSpin, kFadeEnd, 0, kBoxPieces),
    Row(List("BigSnowballSplinter2Particles", Effects.BigSnowballSplinter2Particles, BigSnowballTextures.IceSplinter2, BigSnowballAnims[BigSnowballAnim::IceSplinter]), kShatter, kScaleSpin, kFadeEnd, 0),
    Row(List("BigSnowballSplinter3Particles", Effects.BigSnowballSplinter3Particles, BigSnowballTextures.IceSplinter3, BigSnowballAnims[BigSnowballAnim::IceSplinter]), kShatter, kScaleSpin, kFadeEnd, 0),
    // Red and white turn clockwise on the screen, yellow the other way.
    Row(List("RedDeathStarParticles", Effects.RedDeathStarParticles, HeroTextures.RedDeathStar, HeroAnims[HeroAnim::RedDeathStar]), Stars(-0.01, 60.0), kScaleSpin, kFadeEnd, 0),
    Row(List("WhiteDeathStarParticles", Effects.WhiteDeathStarParticles, HeroTextures.WhiteDeathStar, HeroAnims[HeroAnim::WhiteDeathStar]), Stars(-0.02, 40.0), kScaleSpin, kFadeEnd, 0),
    Row(List("YellowDeathStarParticles", Effects.YellowDeathStarParticles, HeroTextures.YellowDeathStar, HeroAnims[HeroAnim::YellowDeathStar]), Stars(0.015, 50.0), kScaleSpin, kFadeEnd, 0),
    Row(List("SnowballHitParticles", Effects.SnowballHitParticles, SnowballTextures.SnowBallHit, SnowballAnims[SnowballAnim::Hit]), kNoPhysics, kEveryRate, kAnimEnd, 0),
};

// The drawing order by each effect's (first) list: the sparks over the trails, the
// splinters over the smoke, the boss pieces over the splinters, the snowball trail last.
constexpr const ParticleList* kDrawOrder[] = {
    &E.GodSparkleParticles, &E.TeapotHandleParticles, &E.TeapotNoseParticles, &E.TeapotLidParticles,
    E.BonusBoxPartParticles, &E.FireballTrailParticles, &E.FireSplinterTrailParticles, &E.FireSparkParticles,
    &E.BubbleballTrailParticles, &E.BubbleballSplinterBigParticles, &E.BubbleballSplinterSmallParticles,
    &E.BagSmokeParticles, &E.KnockTrailParticles, &E.KnockTrail2Particles, &E.RedBonusSparkParticles,
    &E.BlueBonusSparkParticles, &E.GreenBonusSparkParticles, &E.TeapotSmokeParticles, &E.TornadoBulletHitParticles,
    &E.BombSmokeParticles, &E.BombSplinterParticles, &E.BombExplosionParticles, &E.BossBombSmokeParticles,
    &E.BossBombSplinterParticles, &E.BossBombExplosionParticles, &E.BossMonsterSparkParticles,
    &E.TornadoBulletSparkParticles, &E.IceSplinterParticles, &E.IceSplinter2Particles, &E.IceSplinter3Particles,
    E.BigSnowballPartParticles, &E.BigSnowballSplinter2Particles, &E.BigSnowballSplinter3Particles,
    E.BagPartParticles, E.TeapotPartParticles, E.BalloonPartParticles, E.MaskPartParticles,
    &E.RedDeathStarParticles, &E.WhiteDeathStarParticles, &E.YellowDeathStarParticles, &E.SnowballHitParticles,
    &E.SnowballTrailParticles,
};
// This compares lengths only. Each row's first list must also stand in the drawing order exactly
// once, because an entry that matches no row leaves a null pointer in the result.
static_assert(std::size(kDrawOrder) == std::size(kRows));

// Guards the indexing by nWorld below; only these four worlds have a bonus box picture set and
// record.
bool InBoxWorld() { return nWorld >= 0 && nWorld <= 3; }

}  // namespace

// The world is read at each call, so the box pieces follow nWorld without any change to the table.
// For example, piece 5 in world 2 gives Part[2][5]. The result is null for the box outside worlds
// 0 to 3, so callers must test it.
const TextureSet* EffectRow::Textures(int strand, int i) const {
    if (!strands[strand].byWorld) return strands[strand].textures + i;
    return InBoxWorld() ? &BonusBoxTextures.Part[nWorld][i] : nullptr;
}

// Takes no piece index, since all pieces of a strand share one record. The box records of the four
// worlds lie in a row from BonusBoxAnim::Part, so world 3 uses Part + 3. Null in the same case as
// Textures.
const AnimParams* EffectRow::Record(int strand) const {
    if (!strands[strand].byWorld) return strands[strand].record;
    return InBoxWorld() ? &BonusBoxAnims[BonusBoxAnim::Part + nWorld] : nullptr;
}

// The order matters to callers: a smoke row must be run before the explosion row that feeds it.
std::span<const EffectRow> EffectRows() { return kRows; }

// Built once, on the first call, by looking up each entry's address among the rows' first strands.
// The balloon's entry therefore stands for its mirrored and basket pieces too, which share its
// row.
std::span<const EffectRow* const> EffectDrawOrder() {
    static const std::array<const EffectRow*, std::size(kRows)> order = [] {
        std::array<const EffectRow*, std::size(kRows)> rows{};
        for (std::size_t k = 0; k < rows.size(); ++k)
            for (const EffectRow& row : kRows)
                if (row.strands[0].lists == kDrawOrder[k]) rows[k] = &row;
        return rows;
    }();
    // The span points into the static array, so it stays valid after the return.
    return order;
}

// Defined after the table that refers to it, which works because the rows need only its address,
// not its contents.
EffectLists Effects;

// Goes through every strand and piece index of every row, so mirrored and basket pieces are
// cleared with the rest. The box lists are emptied in any world, since only their pictures and
// record depend on nWorld.
void EmptyEffectLists() {
    for (const EffectRow& row : kRows)
        for (int s = 0; s < row.strandCount; ++s)
            for (int i = 0; i < row.count; ++i) row.List(s, i).clear();
}
