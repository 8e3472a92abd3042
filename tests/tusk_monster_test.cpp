// The tusk with the shipped settings: it charges only on the hero's row, fully turned
// toward an open cell; the charge skims its floor without gravity whatever the hero
// does, crashes once at the wall and the run goes on from frame 17; a hit brings it
// down out of any charge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/RuleGlobals.h"
#include "monsters/TuskMonster.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

// A wall three blocks tall at `column`, too high to jump.
std::vector<std::string> WallAt(int column) {
    std::vector<std::string> rows = FloorLevel();
    for (int r = 10; r <= 12; ++r) Put(rows, column, r, '#');
    return rows;
}

class TuskMonsterTest : public test::MonsterLevelTest {
protected:
    TuskMonsterTest() { heroRow = 13; }
};

TEST_F(TuskMonsterTest, ItChargesOnlyFullyTurnedTowardAnOpenCellOnTheHerosRow) {
    for (bool onHerosRow : {true, false}) {
        SCOPED_TRACE(onHerosRow ? "on the hero's row" : "off it");
        heroRow = onHerosRow ? 13 : 14;
        test::SetLevel(WallAt(8));
        // Placed right of the wall facing right, it turns round toward the wall.
        TuskMonster& tusk = Make<TuskMonster>(9, 12, 1);
        ASSERT_TRUE(Land(tusk));
        int facingTheWall = 0;
        bool charged = false;
        for (int i = 0; i < 300 && !charged; ++i) {
            Step(tusk);
            if (tusk.bFlyStart) {
                charged = true;
                EXPECT_EQ(tusk.Turn.Frame, 0.0) << "fully turned";
                EXPECT_EQ(tusk.bFaceRight, 1) << "away from the wall";
            } else if (tusk.Turn.Frame == tusk.Turn.NumFrames) {
                ++facingTheWall;
            }
        }
        EXPECT_EQ(charged, onHerosRow);
        if (onHerosRow) {
            EXPECT_GT(facingTheWall, 5) << "it faced the wall a while without charging";
        }
    }
}

TEST_F(TuskMonsterTest, TheChargeSkimsItsFloorCrashesOnceAndTheRunGoesOnFromFrameSeventeen) {
    test::SetLevel(WallAt(2));
    TuskMonster& tusk = Make<TuskMonster>(12, 12, 1);
    ASSERT_TRUE(Land(tusk));
    ASSERT_TRUE(StepUntil(tusk, [&] { return tusk.bFlying == 1; }, 300));
    // The hero leaves its row: the charge goes on.
    heroRow = 5;
    int crashes = 0, landing = 0, steps = 0;
    while (tusk.bFlying) {
        Step(tusk);
        if (tusk.bLanding && !landing) ++crashes;
        landing = tusk.bLanding;
        if (tusk.bFlying) {
            ASSERT_EQ(tusk.vy, tusk.vy_startfall) << "no gravity";
            ASSERT_EQ(tusk.FootY, 520.0);
            if (!tusk.bLanding) {
                ASSERT_EQ(tusk.vx, -tusk.vx_fly);
            }
        }
        ASSERT_LT(++steps, 400);
    }
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(tusk.posx, 3 * 40) << "at the wall's face";
    // It turns from the wall and runs on from frame 17.
    ASSERT_TRUE(StepUntil(tusk, [&] { return tusk.vx > 0.0; }, 100));
    EXPECT_DOUBLE_EQ(tusk.Run.Right.Frame, 17.0 + tusk.Run.Right.AnimSpeed);
}

TEST_F(TuskMonsterTest, AHitBringsItDownOutOfTheCharge) {
    test::SetLevel(WallAt(2));
    TuskMonster& tusk = Make<TuskMonster>(12, 12, 1);
    ASSERT_TRUE(Land(tusk));
    ASSERT_TRUE(StepUntil(tusk, [&] { return tusk.bFlying == 1; }, 300));
    Step(tusk);
    Hit(tusk, 50.0);
    Step(tusk);
    EXPECT_EQ(tusk.bFlying, 0);
    EXPECT_EQ(tusk.bFlyStart, 0);
    EXPECT_EQ(tusk.bLanding, 0);
    EXPECT_EQ(tusk.vx, 0.0);
    EXPECT_EQ(tusk.Run.Left.Frame, 17.0);
}

}  // namespace
