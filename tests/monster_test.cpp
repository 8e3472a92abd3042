// What every monster kind shares, shown on the red monster with the shipped settings:
// the drop into the level and the turn where it first lands, freezing and thawing, the
// random climbs and drops, the reaction to walls, a big snowball sliding on slopes, and
// who keeps steering in the air.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Parameters.h"
#include "gameplay/RuleGlobals.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

class MonsterTest : public test::MonsterLevelTest {
protected:
    // The freeze level at which the Frozen display reaches its last frame.
    static double Threshold(const Monster& m) { return m.FrozenAnim.Right.NumFrames * m.Freeze_AnimStep; }
};

TEST_F(MonsterTest, DropsInFromAboveItsCellAndTurnsRoundWhereItLands) {
    // A platform hangs above the start cell; the monster falls through it.
    std::vector<std::string> rows = FloorLevel();
    for (int c = 3; c <= 7; ++c) Put(rows, c, 7, '#');
    for (int facing : {0, 1}) {
        SCOPED_TRACE("facing " + std::to_string(facing));
        test::SetLevel(rows);
        RedMonster& red = Red(5, 12, facing);
        EXPECT_EQ(red.FootY, 520.0 - 560.0);
        EXPECT_EQ(red.posy, red.FootY - red.Height);
        EXPECT_EQ(red.StartRow, 13);
        EXPECT_EQ(red.bArrived, 0);
        EXPECT_EQ(red.Turn.Frame, facing == 0 ? red.Turn.NumFrames : 0.0);

        // Until it arrives it falls at its own pace: 0.13 more each unit, at most 6.
        while (!red.bArrived) {
            const double before = red.vy;
            Step(red);
            if (!red.bArrived) {
                EXPECT_DOUBLE_EQ(red.vy, std::min(before + 0.13, 6.0));
            }
            ASSERT_LT(red.FootY, 600.0);
        }
        ASSERT_TRUE(Land(red));
        EXPECT_EQ(red.FootY, 520.0) << "it fell through the platform onto its own floor";

        // Placed facing right it walks left, and the other way round.
        ASSERT_TRUE(Settle(red));
        EXPECT_EQ(red.vx < 0.0, facing == 1) << "vx " << red.vx;
        EXPECT_EQ(red.bFaceLeft, facing);
    }
}

TEST_F(MonsterTest, BecomesABigSnowballOnceTheFreezeDisplayIsFull) {
    test::SetLevel(FloorLevel());
    struct Case {
        const char* name;
        double belowThreshold;  // the freeze level: the threshold less this
        bool frozen;
    };
    const Case cases[] = {
        {"just below the threshold", 1.0, false},
        {"exactly at the threshold", 0.0, true},
        {"half of it", 150.0, false},
        {"far above", -500.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RedMonster& red = Red(9, 12, 0);
        ASSERT_TRUE(Settle(red));
        Hit(red, Threshold(red) - c.belowThreshold);
        Step(red);
        EXPECT_EQ(red.bFrozen, c.frozen ? 1 : 0);
        EXPECT_EQ(red.bWet, 1);
        EXPECT_EQ(red.vx, 0.0) << "no decision while hit";
    }
}

TEST_F(MonsterTest, MeltsTwoAUnitAndThawsThroughTheWetShake) {
    test::SetLevel(FloorLevel());
    RedMonster& red = Red(9, 12, 0);
    ASSERT_TRUE(Settle(red));
    const double threshold = Threshold(red);
    Hit(red, red.Freeze_Max);
    for (int i = 0; i < 10; ++i) Step(red);
    EXPECT_DOUBLE_EQ(red.FreezeLevel, red.Freeze_Max - 20.0);
    EXPECT_EQ(red.bFrozen, 1);

    // The first step that is no longer frozen follows the first display below the
    // threshold.
    ASSERT_TRUE(StepUntil(red, [&] { return !red.bFrozen; }));
    EXPECT_LT(red.FreezeLevel, threshold - 2.0);
    EXPECT_GE(red.FreezeLevel, threshold - 4.0);

    // Wet, and deciding nothing, until the shake has played out after the thaw.
    int wetSteps = 0;
    while (red.bWet) {
        Step(red);
        ASSERT_EQ(red.vx, 0.0);
        ASSERT_LT(++wetSteps, 2000);
    }
    EXPECT_EQ(red.FreezeLevel, 0.0);
    EXPECT_TRUE(StepUntil(red, [&] { return red.vx != 0.0; }, 50)) << "it walks again";
}

// Seeds whose first draw gives the climb draw (mod 20000) 0 and 1.
unsigned SeedWhoseFirstDrawIs(int wanted) {
    for (unsigned seed = 0;; ++seed) {
        GameSrand(seed);
        if (GameRand() % 20000 == wanted) return seed;
    }
}

TEST_F(MonsterTest, ClimbsOrDropsAtRandomWhileFewerThanTwoOthersDo) {
    test::SetLevel(FloorLevel());
    heroRow = 13;
    struct Case {
        const char* name;
        int draw;
        int climbing;
        double RedMonster::*timer;  // the timer started, or none
        int heroRowSeen;
    };
    const Case cases[] = {
        {"a climb", 0, 0, &RedMonster::ToUp, 1},
        {"a drop", 1, 1, &RedMonster::ToDown, 14},
        {"two others climb", 0, 2, nullptr, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nClimbingMonsters = 2;
        RedMonster& red = Red(9, 12, 0);
        ASSERT_TRUE(Settle(red));
        nClimbingMonsters = c.climbing;

        const unsigned seed = SeedWhoseFirstDrawIs(c.draw);
        GameSrand(seed);
        GameRand();
        const int length = GameRand() % 801 + 700;
        GameSrand(seed);
        Step(red);
        if (c.timer != nullptr) {
            EXPECT_EQ(red.*c.timer, length - 1.0) << "started and run down by the step";
            EXPECT_GE(length, 700);
            EXPECT_LE(length, 1500);
        } else {
            EXPECT_EQ(red.ToUp + red.ToDown, 0.0);
            GameSrand(seed);
            const int first = GameRand();
            GameSrand(seed);
            EXPECT_EQ(GameRand(), first) << "nothing was drawn";
        }
        EXPECT_EQ(red.HeroRow, c.heroRowSeen);
    }
}

TEST_F(MonsterTest, TheClimbDrawStaysInRangeForAnyStep) {
    EXPECT_EQ(ClimbDrawDivisor(1.0), 20000);
    EXPECT_EQ(ClimbDrawDivisor(0.5), 40000);
    EXPECT_EQ(ClimbDrawDivisor(0.001), 20000000);
    EXPECT_EQ(ClimbDrawDivisor(1e-5), 1999999999);
    // 20000 / dt would pass the int range for these.
    EXPECT_EQ(ClimbDrawDivisor(9e-6), INT_MAX);
    EXPECT_EQ(ClimbDrawDivisor(1e-12), INT_MAX);

    // A tiny remainder step of a monster draws without trouble.
    test::SetLevel(FloorLevel());
    RedMonster& red = Red(9, 12, 0);
    ASSERT_TRUE(Settle(red));
    Step(red, 1e-9);
    EXPECT_EQ(red.ToUp + red.ToDown, 0.0);
}

// The wall reaction: a hop over one block, a high jump over two, a turn at three and at
// the screen edges (and so at the last columns).
TEST_F(MonsterTest, HopsOrJumpsOverLowWallsAndTurnsAtHighOnes) {
    struct Case {
        const char* name;
        int wallColumn;  // -1: none, the screen edge
        int height;
        int startColumn;
        int facing;  // the start facing; it walks the other way
        int direction;
    };
    const Case cases[] = {
        {"one block on the right", 12, 1, 8, 0, 7},     {"two blocks on the right", 12, 2, 8, 0, 3},
        {"three blocks on the right", 12, 3, 8, 0, 0}, {"the right screen edge", -1, 0, 16, 0, 0},
        {"one block on the left", 4, 1, 8, 1, 7},       {"two blocks on the left", 4, 2, 8, 1, 3},
        {"three blocks on the left", 4, 3, 8, 1, 1},   {"the left screen edge", -1, 0, 3, 1, 1},
    };
    heroRow = 14;
    nClimbingMonsters = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = FloorLevel();
        for (int h = 1; h <= c.height; ++h) Put(rows, c.wallColumn, 13 - h, '#');
        test::SetLevel(rows);
        RedMonster& red = Red(c.startColumn, 12, c.facing);
        ASSERT_TRUE(Settle(red));
        ASSERT_TRUE(StepUntil(red, [&] { return red.OnWallLeft || red.OnWallRight; }));
        EXPECT_EQ(red.Direction, c.direction);
        // The code takes effect through the next decision: a jump asks for its crouch.
        Step(red);
        EXPECT_EQ(red.bJumping, c.direction == 3 || c.direction == 7 ? 1 : 0);
        EXPECT_EQ(red.bLowJump, c.direction == 7 ? 1 : 0);
    }
}

TEST_F(MonsterTest, ABigSnowballSlidesDownhillUnlessTheHeroHoldsItFromBelow) {
    struct Case {
        const char* name;
        char slope;
        bool heroOnTheLeft;
        int touching;
        int slides;
        double vx;
        double slide;  // vx after the step, less vx, in units of vx_sliding
    };
    const Case cases[] = {
        {"rising slope, hero uphill", '/', false, 1, 1, 0.0, -1.0},
        {"rising slope, hero below holds it", '/', true, 1, 1, 0.0, 0.0},
        {"rising slope, hero below not touching", '/', true, 0, 1, 0.0, -1.0},
        {"rising slope, pushed uphill", '/', false, 1, 1, 1.0, 0.0},
        {"rising slope, pushed downhill", '/', false, 1, 1, -1.0, -1.0},
        {"rising slope, held by a pushing row", '/', false, 1, 0, 0.0, 0.0},
        {"falling slope, hero uphill", '\\', true, 1, 1, 0.0, 1.0},
        {"falling slope, hero below holds it", '\\', false, 1, 1, 0.0, 0.0},
        {"falling slope, hero below not touching", '\\', false, 0, 1, 0.0, 1.0},
        {"falling slope, pushed left", '\\', true, 1, 1, -1.0, 1.0},
        {"falling slope, pushed right", '\\', true, 1, 1, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = FloorLevel();
        Put(rows, 10, 12, c.slope);
        test::SetLevel(rows);
        // From the cell above: it arrives once its body reaches that row.
        RedMonster& red = Red(10, 11, 0);
        // Frozen before it lands, and held where it lands.
        Hit(red, red.Freeze_Max);
        red.bSlidesOnSlope = 0;
        ASSERT_TRUE(Land(red));
        ASSERT_EQ(red.bFrozen, 1);
        ASSERT_EQ(red.GroundType, c.slope == '/' ? 1 : 2);

        red.HeroX = red.posx + (c.heroOnTheLeft ? -20.0 : 20.0);
        red.bHeroTouching = c.touching;
        red.bSlidesOnSlope = c.slides;
        red.vx = c.vx;
        fStepTime = 1.0;
        red.Update();
        EXPECT_DOUBLE_EQ(red.vx, c.vx + c.slide * red.vx_sliding);
    }
}

TEST_F(MonsterTest, StartRollingTakesOnlyTheTwoDirections) {
    test::SetLevel(FloorLevel());
    RedMonster& red = Red(9, 12, 0);
    red.vx = 0.25;
    red.StartRolling(2);
    EXPECT_EQ(red.vx, 0.25);
    red.StartRolling(0);
    EXPECT_EQ(red.vx, -BigSnowballParams.vx);
    EXPECT_EQ(red.bFacingLeft, 1);
    red.StartRolling(1);
    EXPECT_EQ(red.vx, BigSnowballParams.vx);
    EXPECT_EQ(red.bFaceRight, 1);
}

TEST_F(MonsterTest, WalkingOffALedgeFallsStraightWhileAWallJumpSteers) {
    heroRow = 14;
    nClimbingMonsters = 2;
    {
        SCOPED_TRACE("off a ledge");
        std::vector<std::string> rows = FloorLevel();
        for (int c = 2; c <= 8; ++c) Put(rows, c, 9, '#');
        test::SetLevel(rows);
        RedMonster& red = Red(5, 8, 0);
        ASSERT_TRUE(Settle(red));
        ASSERT_TRUE(StepUntil(red, [&] { return !red.OnGround; }));
        const double x = red.posx;
        ASSERT_GT(x, 8 * 40 + 20);
        while (!red.OnGround) {
            Step(red);
            ASSERT_EQ(red.posx, x);
            ASSERT_EQ(red.vx, 0.0);
        }
        EXPECT_EQ(red.FootY, 520.0);
    }
    {
        SCOPED_TRACE("over a step");
        std::vector<std::string> rows = FloorLevel();
        Put(rows, 12, 12, '#');
        Put(rows, 13, 12, '#');
        test::SetLevel(rows);
        RedMonster& red = Red(8, 12, 0);
        ASSERT_TRUE(Settle(red));
        ASSERT_TRUE(StepUntil(red, [&] { return red.bJumping == 1; }));
        ASSERT_TRUE(StepUntil(red, [&] { return !red.OnGround; }));
        // Until its feet clear the wall it bumps into it and asks for the hop again,
        // which does nothing in the air; then it steers over at its air speed.
        int steering = 0;
        while (!red.OnGround) {
            Step(red);
            if (red.OnGround) break;
            if (red.FootY < 480.0 - red.vy_jump) {
                ASSERT_EQ(red.vx, red.vx_air) << "at y " << red.FootY;
                ++steering;
            } else {
                ASSERT_TRUE(red.vx == 0.0 || red.vx == red.vx_air) << red.vx;
            }
        }
        EXPECT_GT(steering, 10);
        EXPECT_EQ(red.FootY, 480.0) << "it landed on the step";
    }
}

}  // namespace
