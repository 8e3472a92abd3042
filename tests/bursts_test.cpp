// The bursts: how many pieces and splinters each makes and where, which record each is
// drawn with, and, from a seeded generator, every random number drawn in its order.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "support/EffectFixtures.h"

namespace {

// Each record the bursts use gets a frame width of its own, so a particle tells which
// record it was emitted with.
struct MarkedRecord {
    AnimParams* record;
    int width;
};

// Swaps the burst records in the global animation tables for marked ones while a test runs and
// puts them back afterwards, so later tests in the same program see the tables as they were.
class BurstsTest : public test::EffectsTest {
protected:
    BurstsTest() {
        for (const MarkedRecord& m : Marks()) {
            // The saved copies go in the order of Marks(), and the destructor relies on the same
            // index to put each one back. The copy must be taken before the record is overwritten
            // on the next line.
            saved.push_back(*m.record);
            *m.record = AnimParams{0, 1, 0.0, m.width, 16, 0.0};
        }
        // The bonus box picks its record by world, so world 0 gives its pieces the mark 8 unless a
        // test sets another.
        nWorld = 0;
    }
    ~BurstsTest() override {
        for (std::size_t k = 0; k < Marks().size(); ++k) *Marks()[k].record = saved[k];
    }
    static const std::vector<MarkedRecord>& Marks() {
        // The list holds pointers into the tables, not copies, so it stays valid while the records
        // behind it are overwritten and restored. It is built once, on the first call.
        static const std::vector<MarkedRecord> marks = {
            {&BossBagAnims[BossBagAnim::Part], 1},
            {&BossTeapotAnims[BossTeapotAnim::Part], 2},
            {&BossBalloonAnims[BossBalloonAnim::PartBalloon], 3},
            {&BossBalloonAnims[BossBalloonAnim::PartBasket], 4},
            {&BossMaskAnims[BossMaskAnim::Part], 5},
            {&BigSnowballAnims[BigSnowballAnim::Part], 6},
            {&BigSnowballAnims[BigSnowballAnim::IceSplinter], 7},
            {&BonusBoxAnims[BonusBoxAnim::Part + 0], 8},
            {&BonusBoxAnims[BonusBoxAnim::Part + 1], 9},
            {&BonusBoxAnims[BonusBoxAnim::Part + 2], 10},
            {&BonusBoxAnims[BonusBoxAnim::Part + 3], 11},
            {&KnockAnims[KnockAnim::IceSplinter], 12},
            {&KnockAnims[KnockAnim::IceSplinter2], 13},
            {&KnockAnims[KnockAnim::IceSplinter3], 14},
            {&HeroAnims[HeroAnim::RedDeathStar], 15},
            {&HeroAnims[HeroAnim::YellowDeathStar], 16},
            {&HeroAnims[HeroAnim::WhiteDeathStar], 17},
        };
        return marks;
    }
    // The next `n` numbers of the generator seeded with `seed`, which is then seeded
    // again, so the burst that follows draws the same numbers.
    static std::vector<int> NumbersAfter(unsigned seed, int n) {
        // The numbers are read ahead and the generator is then put back to the same start. Nothing
        // may draw a number between this call and the burst under test, or the indices into the
        // result no longer line up.
        GameSrand(seed);
        std::vector<int> r;
        for (int k = 0; k < n; ++k) r.push_back(GameRand());
        GameSrand(seed);
        return r;
    }

    Game game;
    std::vector<AnimParams> saved;
};

int Turned(int angle, int step) {
    angle += step;
    // The wrap takes off 359, not 360: 359 stays as it is, 360 becomes 1 and 371 becomes 12. From
    // a start and a step of at most 359 each, one subtraction keeps the result a valid index into
    // the sine and cosine tables.
    if (angle > 359) angle -= 359;
    return angle;
}

// Particles in each list the burst filled, by list name and element.
std::map<std::string, std::size_t> Filled() {
    std::map<std::string, std::size_t> filled;
    // Walks the table of effect lists instead of naming lists here, so a particle that lands in an
    // unexpected list shows up too.
    for (const EffectRow& row : EffectRows())
        for (int s = 0; s < row.strandCount; ++s)
            for (int i = 0; i < row.count; ++i) {
                const std::size_t n = row.List(s, i).size();
                // Empty lists get no entry, so a caller must treat a missing key as zero
                // particles.
                if (n == 0) continue;
                // A row with a single element is filed under its plain name, such as
                // "IceSplinter2Particles"; an array element gets its index added, such as
                // "BagPartParticles[3]".
                filled[row.count == 1 ? row.strands[s].name : std::string(row.strands[s].name) + "[" + std::to_string(i) + "]"] = n;
            }
    return filled;
}

// Every element 0 to count-1 of an array holding one particle, by name.
void ExpectPieces(const std::map<std::string, std::size_t>& filled, const std::string& list, int count) {
    // This looks at the elements 0 to count-1 and says nothing about what lies beyond them. The
    // caller closes that gap by comparing the total number of particles.
    for (int i = 0; i < count; ++i) {
        const auto it = filled.find(list + "[" + std::to_string(i) + "]");
        EXPECT_TRUE(it != filled.end() && it->second == 1) << list << "[" << i << "]";
    }
}

TEST_F(BurstsTest, EachBurstMakesItsPiecesAndSplintersInItsLists) {
    struct Case {
        const char* what;
        std::function<void(Game&)> burst;
        std::vector<std::pair<std::string, int>> pieces;    // arrays, one particle per element
        std::map<std::string, std::size_t> splinters;       // single lists
    };
    // Both showers of a boss burst have 35 splinters. The mask burst with a side that is neither 0
    // nor 1 still makes them, though it makes no pieces.
    const std::map<std::string, std::size_t> kBossShowers = {{"IceSplinter2Particles", 35}, {"IceSplinter3Particles", 35}};
    const Case cases[] = {
        {"bag", [](Game& g) { g.BurstBossBag(400, 300); }, {{"BagPartParticles", 16}}, kBossShowers},
        {"teapot", [](Game& g) { g.BurstBossTeapot(400, 300); }, {{"TeapotPartParticles", 16}}, kBossShowers},
        {"balloon", [](Game& g) { g.BurstBossBalloon(400, 300); },
         {{"BalloonPartParticles", 16}, {"BalloonPartMirroredParticles", 16}, {"BasketPartParticles", 16}}, kBossShowers},
        {"left mask", [](Game& g) { g.BurstBossMask(200, 300, 0); }, {{"MaskPartParticles", 16}}, kBossShowers},
        {"right mask", [](Game& g) { g.BurstBossMask(600, 300, 1); }, {{"MaskPartMirroredParticles", 16}}, kBossShowers},
        {"neither mask", [](Game& g) { g.BurstBossMask(400, 300, 2); }, {}, kBossShowers},
        {"big snowball", [](Game& g) { g.BurstBigSnowball(400, 300); }, {{"BigSnowballPartParticles", 9}},
         {{"BigSnowballSplinter2Particles", 25}, {"BigSnowballSplinter3Particles", 25}}},
        {"bonus box", [](Game& g) { g.BurstBonusBox(400, 300); }, {{"BonusBoxPartParticles", 9}}, {}},
        {"death stars", [](Game& g) { g.BurstDeathStars(400, 300); }, {},
         {{"RedDeathStarParticles", 8}, {"YellowDeathStarParticles", 8}, {"WhiteDeathStarParticles", 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The burst is run on the shared game object, and its particles land in the global effect
        // lists that Filled() then reads.
        c.burst(game);
        const std::map<std::string, std::size_t> filled = Filled();
        std::size_t piecesWanted = 0;
        for (const auto& [list, count] : c.pieces) {
            ExpectPieces(filled, list, count);
            piecesWanted += static_cast<std::size_t>(count);
        }
        for (const auto& [list, count] : c.splinters) {
            const auto it = filled.find(list);
            // A list without an entry counts as empty here, so a shower that did not come is
            // reported as 0 against 35 instead of reading past the end of the map.
            EXPECT_EQ(it == filled.end() ? 0u : it->second, count) << list;
        }
        std::size_t splintersWanted = 0;
        for (const auto& [list, count] : c.splinters) splintersWanted += count;
        // The total catches strays in lists the case does not name. The balloon, for example, must
        // come to 3 x 16 pieces and 2 x 35 splinters, 118 in all.
        EXPECT_EQ(test::CountAll(), piecesWanted + splintersWanted) << "and nothing elsewhere";
        // The lists are global and outlive the burst, so without this the next case would count
        // these particles as well.
        EmptyEffectLists();
    }
}

TEST_F(BurstsTest, TheIceBurstsThreeGroupsOfEightOrNine) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The three group sizes are the first numbers drawn, before any splinter draws its own. An
        // even number gives 8 splinters and an odd one 9; trying forty seeds varies the mix of
        // sizes.
        const std::vector<int> r = NumbersAfter(seed, 3);
        game.BurstIceSplinters(300.5, 200.25);
        EXPECT_EQ(Effects.IceSplinterParticles.size(), static_cast<std::size_t>(r[0] % 2 + 8));
        EXPECT_EQ(Effects.IceSplinter2Particles.size(), static_cast<std::size_t>(r[1] % 2 + 8));
        EXPECT_EQ(Effects.IceSplinter3Particles.size(), static_cast<std::size_t>(r[2] % 2 + 8));
        EXPECT_EQ(test::CountAll(), Effects.IceSplinterParticles.size() + Effects.IceSplinter2Particles.size() +
                                        Effects.IceSplinter3Particles.size());
        EmptyEffectLists();
    }
}

TEST_F(BurstsTest, BagPiecesAndSplintersDrawTheirNumbersInOrder) {
    // The bag draws one number for the starting direction and six for each of its sixteen pieces,
    // so the splinters begin at index 97. The first splinter takes ten, up to index 106, which 120
    // numbers cover.
    const std::vector<int> r = NumbersAfter(4242, 120);
    game.BurstBossBag(-10.5, 20.75);

    // Piece i: spin speed, its sign, fade, direction step, speed, fall limit.
    int angle = 23 * (r[0] % 15);
    // Two pieces are enough to show that the direction carries over: piece 1 turns on from where
    // piece 0 ended instead of starting afresh.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Index 0 is the starting direction, so piece 0 reads from r[1] and piece 1 from r[7].
        const int* n = &r[1 + 6 * i];
        const Particle& p = Effects.BagPartParticles[i][0];
        // The offset is added before the truncation, which matters left of zero. Piece 1 is at
        // -10.5 + 32 = 21.5, cut to 21, less 48 gives -27; truncating first would give -10 + 32 -
        // 48 = -26.
        EXPECT_EQ(p.x, static_cast<int>(-10.5 + 32 * i) - 48) << "whole pixels, truncated toward zero";
        EXPECT_EQ(p.y, 20 - 48);
        EXPECT_EQ(p.Angle, 0.0);
        const double spin = (n[0] % 5 + 8) * 0.0025;
        // The size of the spin and its sign are two separate draws, size first, and an even second
        // number turns the piece the negative way.
        EXPECT_DOUBLE_EQ(p.AngleSpeed, n[1] % 2 == 0 ? -spin : spin);
        EXPECT_EQ(p.Alpha, 255.0);
        EXPECT_DOUBLE_EQ(p.FadeSpeed, (n[2] % 6 + 20) * 0.01);
        EXPECT_EQ(p.FadeDir, -1);
        // Neighbouring pieces are 30 to 49 degrees apart. The running angle has to be updated
        // before the velocity is worked out from it.
        angle = Turned(angle, n[3] % 20 + 30);
        const double speed = (n[4] % 11 + 30) * 0.1;
        EXPECT_DOUBLE_EQ(p.vx, CosTable[static_cast<std::size_t>(angle)] * speed);
        EXPECT_DOUBLE_EQ(p.vy, SinTable[static_cast<std::size_t>(angle)] * speed);
        EXPECT_EQ(p.Gravity, 0.06);
        EXPECT_EQ(p.MaxVy, n[5] % 3 + 2);
        EXPECT_EQ(p.Friction, 0.025);
        EXPECT_EQ(p.Scale, 1.0);
        EXPECT_EQ(p.ScaleSpeed, 0.0035);
        EXPECT_EQ(p.ScaleTarget, 0.0);
        EXPECT_EQ(p.ScaleDir, -1);
        EXPECT_EQ(p.bFlip, 0);
        EXPECT_EQ(p.bLoop, 0);
        EXPECT_EQ(p.Color, -1);
        EXPECT_EQ(p.Anim.FrameWidth, 1) << "the bag's piece record";
    }
    // The first splinter: offset, spin speed, spin angle, sign, fade, mirror, direction,
    // speed, fall limit; drawn with the middle ice record.
    const int* n = &r[1 + 6 * 16];
    // Its ten numbers start at index 97, which holds only if all sixteen pieces have drawn theirs
    // before the first splinter does.
    const Particle& s = Effects.IceSplinter2Particles[0];
    // The offset runs from -25 to 24 and is added to the unrounded centre, unlike the pieces,
    // whose place is cut to whole pixels.
    EXPECT_EQ(s.x, -10.5 + (n[0] % 50 - 25)) << "splinters keep the fraction";
    EXPECT_EQ(s.y, 20.75 + (n[1] % 50 - 25));
    const double spin = (n[2] % 5 + 6) * 0.0025;
    EXPECT_EQ(s.Angle, n[3] % 10);
    EXPECT_DOUBLE_EQ(s.AngleSpeed, n[4] % 2 == 0 ? -spin : spin);
    EXPECT_DOUBLE_EQ(s.FadeSpeed, (n[5] % 6 + 25) * 0.01);
    EXPECT_EQ(s.bFlip, n[6] % 2 == 0 ? 1 : 0);
    // A splinter draws its direction from the whole circle, independent of the one before it, so
    // there is no running angle and no wrap here.
    const auto direction = static_cast<std::size_t>(n[7] % 360);
    const double speed = (n[8] % 31 + 10) * 0.1;
    EXPECT_DOUBLE_EQ(s.vx, CosTable[direction] * speed);
    EXPECT_DOUBLE_EQ(s.vy, SinTable[direction] * speed);
    EXPECT_EQ(s.Gravity, 0.05);
    EXPECT_EQ(s.MaxVy, n[9] % 2 + 2);
    EXPECT_EQ(s.Friction, 0.01);
    EXPECT_EQ(s.Scale, 1.0);
    EXPECT_EQ(s.ScaleSpeed, 0.0) << "no scale record";
    EXPECT_EQ(s.Anim.FrameWidth, 13);
    // The second shower spins faster, and is drawn with the middle record too.
    for (const Particle& p : Effects.IceSplinter3Particles) {
        // The slowest spin allowed in this shower is 8 x 0.0025 = 0.02, while the first shower
        // starts at 6 x 0.0025 = 0.015. The tiny allowance absorbs rounding in the product.
        EXPECT_GE(std::abs(p.AngleSpeed), 8 * 0.0025 - 1e-12);
        EXPECT_EQ(p.Anim.FrameWidth, 13);
    }
}

TEST_F(BurstsTest, AnIceSplinterDrawsItsNumbersInOrder) {
    const std::vector<int> r = NumbersAfter(99, 20);
    game.BurstIceSplinters(300.5, -0.5);
    // The numbers 0 to 2 are the group sizes and number 3 the starting direction, so the first
    // splinter's own ten begin at index 4.
    const int* n = &r[4];
    const Particle& p = Effects.IceSplinterParticles[0];
    // The centre is cut to 300 first and the offset runs from -20 to -11, so the first splinter
    // lies between 280 and 289.
    EXPECT_EQ(p.x, 300 + n[0] % 10 - 20);
    EXPECT_EQ(p.y, 0 + n[1] % 10 - 20) << "-0.5 truncates to 0";
    const double spin = (n[2] % 4 + 4) * 0.0025;
    EXPECT_EQ(p.Angle, n[3] % 10);
    EXPECT_DOUBLE_EQ(p.AngleSpeed, n[4] % 2 == 0 ? -spin : spin);
    EXPECT_DOUBLE_EQ(p.FadeSpeed, (n[5] % 6 + 20) * 0.01);
    EXPECT_EQ(p.bFlip, n[6] % 2 == 0 ? 1 : 0);
    // The start is a multiple of 40 up to 280 and the first step at most 49, so the sum stays at
    // 329 or less and this splinter does not reach the wrap.
    const int angle = Turned(40 * (r[3] % 8), n[7] % 20 + 30);
    const double speed = (n[8] % 5 + 15) * 0.1;
    EXPECT_DOUBLE_EQ(p.vx, CosTable[static_cast<std::size_t>(angle)] * speed);
    EXPECT_DOUBLE_EQ(p.vy, SinTable[static_cast<std::size_t>(angle)] * speed);
    EXPECT_EQ(p.Gravity, 0.03);
    EXPECT_DOUBLE_EQ(p.MaxVy, (n[9] % 6 + 15) * 0.1);
    EXPECT_EQ(p.Friction, 0.01);
    EXPECT_EQ(p.Anim.FrameWidth, 12);
    // The second splinter sits 15 px to the right.
    EXPECT_EQ(Effects.IceSplinterParticles[1].x, 315 + n[10] % 10 - 20);

    const Particle& middle = Effects.IceSplinter2Particles[0];
    // Gravity and friction step down from group to group: 0.03 and 0.01 for the first, 0.025 and
    // 0.008 here, 0.02 and 0.005 for the last.
    EXPECT_EQ(middle.Gravity, 0.025);
    EXPECT_EQ(middle.Friction, 0.008);
    EXPECT_EQ(middle.Anim.FrameWidth, 13);
    const Particle& small = Effects.IceSplinter3Particles[0];
    EXPECT_EQ(small.Gravity, 0.02);
    EXPECT_EQ(small.Friction, 0.005);
    EXPECT_EQ(small.Anim.FrameWidth, 13) << "the small ones are cut by the middle record";
    for (const ParticleList* list : {&Effects.IceSplinter2Particles, &Effects.IceSplinter3Particles})
        for (const Particle& q : *list) {
            // The two smaller groups gather close to the centre, within 7 px on each axis,
            // measured from the unrounded point; adding 0.5 to y takes off the centre's -0.5.
            EXPECT_LE(std::abs(q.x - 300.5), 7.0);
            EXPECT_LE(std::abs(q.y + 0.5), 7.0);
        }
}

TEST_F(BurstsTest, TheDirectionWrapsBy359) {
    // A start of 23 x 14 = 322 degrees and a first step of 49.
    unsigned seed = 1;
    for (; seed < 1000000; ++seed) {
        const std::vector<int> r = NumbersAfter(seed, 5);
        // Looks for a seed that gives the largest start and the largest step together. r[0] is the
        // start; r[1] to r[3] are the first piece's spin, sign and fade, so r[4] is its direction
        // step.
        if (r[0] % 15 == 14 && r[4] % 20 == 19) break;
    }
    const std::vector<int> r = NumbersAfter(seed, 6);
    game.BurstBossTeapot(400, 300);
    const Particle& p = Effects.TeapotPartParticles[0][0];
    // The speed follows the direction step, so it is number 5. A wrap by 360 would give table
    // entry 11 instead of 12 and fail both checks below.
    const double speed = (r[5] % 11 + 30) * 0.1;
    EXPECT_DOUBLE_EQ(p.vx, CosTable[12] * speed) << "371 - 359 = 12";
    EXPECT_DOUBLE_EQ(p.vy, SinTable[12] * speed);
}

TEST_F(BurstsTest, PieceGridsStandAroundTheirCentres) {
    struct Piece {
        const char* what;
        std::function<void(Game&)> burst;
        // Points at the first element of the array of lists, one list per piece, and index picks
        // the piece to look at.
        ParticleList* lists;
        int index;
        double x, y;
        int flip;
        int record;
    };
    // The places follow from piece width, column and row. The bag's piece 15 is column 3, row 3:
    // 400 + 96 - 48 = 448 and 300 + 96 - 48 = 348. The left mask's piece 6 is column 2, row 1,
    // with rows 64 apart: 200 + 64 - 48 = 216 and 300 + 64 - 96 = 268.
    const Piece pieces[] = {
        {"bag, last piece", [](Game& g) { g.BurstBossBag(400, 300); }, Effects.BagPartParticles, 15, 448, 348, 0, 1},
        {"teapot", [](Game& g) { g.BurstBossTeapot(400, 300); }, Effects.TeapotPartParticles, 5, 384, 284, 0, 2},
        {"left balloon half", [](Game& g) { g.BurstBossBalloon(400, 300); }, Effects.BalloonPartParticles, 0, 289, 252, 0, 3},
        {"right balloon half", [](Game& g) { g.BurstBossBalloon(400, 300); }, Effects.BalloonPartMirroredParticles, 3, 511, 252, 1, 3},
        {"basket", [](Game& g) { g.BurstBossBalloon(400, 300); }, Effects.BasketPartParticles, 10, 416, 411, 0, 4},
        {"left mask, rows of 64", [](Game& g) { g.BurstBossMask(200, 300, 0); }, Effects.MaskPartParticles, 6, 216, 268, 0, 5},
        {"right mask", [](Game& g) { g.BurstBossMask(600, 300, 1); }, Effects.MaskPartMirroredParticles, 15, 648, 396, 1, 5},
        {"big snowball", [](Game& g) { g.BurstBigSnowball(400, 300); }, Effects.BigSnowballPartParticles, 8, 415, 320, 0, 6},
        {"bonus box", [](Game& g) { g.BurstBonusBox(400.9, 300.9); }, Effects.BonusBoxPartParticles, 4, 399, 304, 0, 8},
    };
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.what);
        piece.burst(game);
        // Must be fatal, because the next line reads the first particle and an empty list has
        // none.
        ASSERT_EQ(piece.lists[piece.index].size(), 1u);
        const Particle& p = piece.lists[piece.index][0];
        EXPECT_EQ(p.x, piece.x);
        EXPECT_EQ(p.y, piece.y);
        EXPECT_EQ(p.bFlip, piece.flip);
        EXPECT_EQ(p.Anim.FrameWidth, piece.record);
        // The two balloon rows run the same burst, so without emptying the lists the second would
        // find two particles in its list.
        EmptyEffectLists();
    }
}

TEST_F(BurstsTest, BonusBoxPiecesFlyTheirOwnWayWithTheWorldsRecord) {
    for (int world = 0; world < 4; ++world) {
        // The world must be set before the burst, which reads it to choose the record; worlds 0 to
        // 3 carry the marks 8 to 11.
        nWorld = world;
        game.BurstBonusBox(400, 300);
        const Particle& p = Effects.BonusBoxPartParticles[0][0];
        EXPECT_EQ(p.Anim.FrameWidth, 8 + world);
        EXPECT_EQ(p.Gravity, 0.03);
        EXPECT_EQ(p.Friction, 0.015);
        EXPECT_EQ(p.ScaleSpeed, 0.01);
        // The fall limit is random between 2.0 and 2.5, so it is checked as a range with room for
        // rounding.
        EXPECT_GE(p.MaxVy, 2.0 - 1e-12);
        EXPECT_LE(p.MaxVy, 2.5 + 1e-12);
        EmptyEffectLists();
    }
}

TEST_F(BurstsTest, ABonusBoxOutsideTheFourWorldsEmitsNothingButDrawsTheSameNumbers) {
    nWorld = 0;
    GameSrand(5);
    game.BurstBonusBox(400, 300);
    // The number that follows the burst stands for how many were drawn: from the same seed, a
    // burst that drew more or fewer would leave the generator at another place.
    const int afterBox = GameRand();
    EmptyEffectLists();
    // World 4 is the first one past the four with a record. The numbers must still be drawn, or
    // whatever uses the generator next would change with the world.
    nWorld = 4;
    GameSrand(5);
    game.BurstBonusBox(400, 300);
    EXPECT_EQ(test::CountAll(), 0u);
    EXPECT_EQ(GameRand(), afterBox);
}

TEST_F(BurstsTest, DeathStarsGoOutOnEightRaysInThreeRingsWithoutRandomNumbers) {
    GameSrand(3);
    const int next = GameRand();
    // Seeding again puts the generator back before the number just read, so reading that same
    // number after the burst shows that the burst drew none.
    GameSrand(3);
    game.BurstDeathStars(250.5, 400.25);
    EXPECT_EQ(GameRand(), next);
    struct Ring {
        const ParticleList* list;
        double reach;
        int record;
    };
    for (const Ring& ring : {Ring{&Effects.RedDeathStarParticles, 100.0, 15}, Ring{&Effects.YellowDeathStarParticles, 80.0, 16},
                             Ring{&Effects.WhiteDeathStarParticles, 60.0, 17}}) {
        ASSERT_EQ(ring.list->size(), 8u);
        for (int k = 0; k < 8; ++k) {
            const Particle& p = (*ring.list)[static_cast<std::size_t>(k)];
            EXPECT_EQ(p.x, 250.5);
            EXPECT_EQ(p.y, 400.25);
            // The ring's reach travels in vx and vy stays zero; what sets the eight stars of a
            // ring apart is their orbit angle.
            EXPECT_EQ(p.vx, ring.reach);
            EXPECT_EQ(p.vy, 0.0);
            EXPECT_EQ(p.Extra.Age, 0.0);
            // The rays are 45 degrees apart, turned into radians with the rounded divisor 57.3:
            // star 1 gets 45 / 57.3, about 0.785. The exact factor would differ by more than this
            // comparison allows.
            EXPECT_DOUBLE_EQ(p.Extra.OrbitAngle, 45.0 * k / 57.3);
            EXPECT_EQ(p.Extra.OrbitRadius, 0.5);
            EXPECT_EQ(p.Alpha, 255.0);
            EXPECT_EQ(p.FadeSpeed, 5.0);
            EXPECT_EQ(p.FadeDir, -1);
            EXPECT_EQ(p.Scale, 1.0);
            EXPECT_EQ(p.AngleSpeed, 0.0);
            EXPECT_EQ(p.bLoop, 0);
            EXPECT_EQ(p.Anim.FrameWidth, ring.record);
        }
    }
}

}  // namespace
