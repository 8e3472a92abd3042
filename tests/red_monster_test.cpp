// The red monster with the shipped settings: when it jumps up through the platform
// above for each of its variants, its gait after a landing, its roll, and where each
// gait resumes after a turn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gameplay/RuleGlobals.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

class RedMonsterTest : public test::MonsterLevelTest {
protected:
    RedMonsterTest() {
        // No random climbs: they would change the hero's row the monster sees.
        nClimbingMonsters = 2;
        heroRow = 14;
    }
};

// A wide platform on row 11, free above: the monster walks under it on row 12.
std::vector<std::string> UnderAPlatform() {
    std::vector<std::string> rows = FloorLevel();
    for (int c = 2; c <= 17; ++c) Put(rows, c, 11, '#');
    return rows;
}

TEST_F(RedMonsterTest, JumpsUpWhenTheHeroIsHigherAndOnItsOwnRowWhenRollingOnSlopes) {
    struct Case {
        int rollOnSlopes, rollAtHero;
        int heroRow;  // its own row is 13
        int rolling;
        bool jumps;
    };
    const Case cases[] = {
        {0, 0, 12, 0, true},  {0, 0, 13, 0, false}, {0, 0, 14, 0, false}, {0, 0, 12, 1, false},
        {1, 0, 12, 0, true},  {1, 0, 13, 0, true},  {1, 0, 14, 0, false}, {1, 0, 12, 1, false},
        {1, 1, 12, 0, true},  {1, 1, 13, 0, false}, {1, 1, 14, 0, false},
    };
    test::SetLevel(UnderAPlatform());
    for (const Case& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.rollOnSlopes) + std::to_string(c.rollAtHero) + ", hero row " +
                     std::to_string(c.heroRow) + (c.rolling ? ", rolling" : ""));
        heroRow = 14;
        RedMonster& red = Red(9, 12, 0, c.rollOnSlopes, c.rollAtHero);
        ASSERT_TRUE(Settle(red));
        ASSERT_EQ(red.row, 13);
        red.bRoll = c.rolling;
        heroRow = c.heroRow;
        Step(red);
        EXPECT_EQ(red.bJumping, c.jumps ? 1 : 0);
        if (!c.jumps) continue;
        // Straight up through the platform, onto its top.
        ASSERT_TRUE(StepUntil(red, [&] { return red.bInAir == 1; }));
        const double x = red.posx;
        ASSERT_TRUE(StepUntil(red, [&] { return red.OnGround == 1; }));
        EXPECT_EQ(red.FootY, 440.0);
        EXPECT_EQ(red.posx, x);
    }
}

TEST_F(RedMonsterTest, RunsAfterLandingOnTheHerosRowAndWalksElsewhere) {
    struct Case {
        const char* name;
        int heroRow;
        int last;
        int walk;
    };
    const Case cases[] = {
        {"on the hero's row", 13, 0, 0},
        {"below the hero", 5, 0, 1},
        {"the last monster, below the hero", 5, 1, 0},
    };
    test::SetLevel(FloorLevel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heroRow = c.heroRow;
        RedMonster& red = Red(9, 12, 0);
        red.bLastMonster = c.last;
        ASSERT_TRUE(Settle(red));
        EXPECT_EQ(red.bWalk, c.walk);
        EXPECT_EQ(red.vx, c.walk ? red.vx_walk_ground : red.vx_run_ground);
        // The gait holds until the next landing, wherever the hero goes.
        heroRow = c.heroRow == 13 ? 5 : 13;
        for (int i = 0; i < 10; ++i) Step(red);
        EXPECT_EQ(red.bWalk, c.walk);
    }
}

TEST_F(RedMonsterTest, RollsFromASlopeToTheNextLedgeEdge) {
    // A slope rises to a one-block step at column 11; beyond it the floor again.
    std::vector<std::string> rows = FloorLevel();
    Put(rows, 10, 12, '/');
    Put(rows, 11, 12, '#');
    test::SetLevel(rows);
    RedMonster& red = Red(6, 12, 0, 1, 0);
    ASSERT_TRUE(Settle(red));
    EXPECT_EQ(red.bRoll, 0);
    ASSERT_TRUE(StepUntil(red, [&] { return red.GroundType == 1; }));
    Step(red);
    EXPECT_EQ(red.bRoll, 1);
    EXPECT_EQ(red.vx, red.vx_roll_ground - red.vx_sliding) << "rolling, and slowed by the slope";
    // On top of the step the floor ahead drops away: it runs off at its other gait.
    ASSERT_TRUE(StepUntil(red, [&] { return red.bRoll == 0; }, 100));
    EXPECT_EQ(red.FootY, 480.0);
    EXPECT_EQ(red.column, 12);
}

TEST_F(RedMonsterTest, AWallOrAScreenEdgeEndsTheRoll) {
    for (bool edge : {false, true}) {
        SCOPED_TRACE(edge ? "the screen edge" : "a wall");
        std::vector<std::string> rows = FloorLevel();
        if (!edge)
            for (int r = 10; r <= 12; ++r) Put(rows, 14, r, '#');
        test::SetLevel(rows);
        RedMonster& red = Red(edge ? 17 : 11, 12, 0, 1, 0);
        ASSERT_TRUE(Settle(red));
        red.bRoll = 1;
        ASSERT_TRUE(StepUntil(red, [&] { return red.OnWallRight == 1; }, 100));
        EXPECT_EQ(red.bRoll, 0);
    }
}

TEST_F(RedMonsterTest, AfterATurnTheWalkResumesAtFrameFiveAndTheOthersFromTheStart) {
    test::SetLevel(FloorLevel());
    for (int walk : {1, 0}) {
        SCOPED_TRACE(walk ? "walking" : "running");
        heroRow = walk ? 5 : 13;
        RedMonster& red = Red(9, 12, 0);
        ASSERT_TRUE(Land(red));
        red.Run.SetFrame(3.5);
        red.Walk.SetFrame(2.5);
        red.Roll.SetFrame(1.5);
        // Turning round where it landed, on the spot.
        Step(red);
        ASSERT_EQ(red.vx, 0.0);
        EXPECT_EQ(red.Run.Right.Frame, 0.0);
        EXPECT_EQ(red.Walk.Right.Frame, 5.0);
        EXPECT_EQ(red.Roll.Right.Frame, 0.0);
        ASSERT_TRUE(StepUntil(red, [&] { return red.vx != 0.0; }));
        if (walk) EXPECT_DOUBLE_EQ(red.Walk.Right.Frame, 5.0 + red.Walk.Right.AnimSpeed);
        else EXPECT_DOUBLE_EQ(red.Run.Right.Frame, red.Run.Right.AnimSpeed);
    }
}

}  // namespace
