// A monster's movement against the grid: where walls and the screen edges stop it,
// which blocks are walls, landing on a slope from the side and following it, the drop
// out of the bottom back in at the top, the ground probe, and a rolling snowball's wall
// hits and its one bounce.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gameplay/RuleGlobals.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

// Each test builds a small text level on FloorLevel, puts one red monster at a time in it and
// checks where its centre and feet end up, which contact flags are set and with what speed it
// leaves. Some tests let the monster drop in and decide for itself, through Red, Settle and
// StepUntil. The others place it with PlacedAt and run Move alone through MoveBy, so its speed is
// the test's own. The level is set before the monster is made. Cells are 40 px, so the top of
// floor row 13 is at y 520.
class MonsterMovementTest : public test::MonsterLevelTest {
protected:
    // gtest builds a new fixture for each test, so these values are set afresh every time.
    MonsterMovementTest() {
        heroRow = 14;
        nClimbingMonsters = 2;
    }
    // A monster that has arrived, placed by hand with its feet at footY.
    RedMonster& PlacedAt(double x, double footY, int onGround) {
        // The cell given here is only a starting point: the lines below overwrite the position.
        // posy and FootY describe the same place and must be set together, Height apart.
        RedMonster& red = Red(9, 12, 0);
        red.bArrived = 1;
        red.posx = x;
        red.FootY = footY;
        red.posy = footY - red.Height;
        red.OnGround = onGround;
        red.bInAir = 1 - onGround;
        red.vy = 0.0;
        return red;
    }
    // Move alone, with the monster's own speed.
    void MoveBy(Monster& m, double vx) {
        // A step time of 1 makes vx the pixels moved in one call: from x 372 with vx 3 the centre
        // reaches 375.
        fStepTime = 1.0;
        m.vx = vx;
        m.Move();
    }
};

TEST_F(MonsterMovementTest, WallsStopTheCentreOnTheirFaces) {
    // Three blocks tall at column 12 and at column 4: the monster turns there.
    std::vector<std::string> rows = FloorLevel();
    for (int r = 10; r <= 12; ++r) {
        Put(rows, 12, r, '#');
        Put(rows, 4, r, '#');
    }
    test::SetLevel(rows);
    // Facing 0 becomes 1 on landing, so the monster walks right first; the right wall has to be
    // awaited before the left one.
    RedMonster& red = Red(8, 12, 0);
    ASSERT_TRUE(Settle(red));
    ASSERT_TRUE(StepUntil(red, [&] { return red.OnWallRight == 1; }));
    // Column 12 covers x 480 to 519, so 479 is the last pixel outside it. Column 4 ends at 199, so
    // on the other side the centre can stand on 200 itself.
    EXPECT_EQ(red.posx, 12 * 40 - 1) << "a pixel short of the face at x 480";
    ASSERT_TRUE(StepUntil(red, [&] { return red.OnWallLeft == 1; }));
    EXPECT_EQ(red.posx, 5 * 40) << "on the face at x 200";
}

TEST_F(MonsterMovementTest, AFloatingBlockIsNoWallButAStackedOneIs) {
    for (bool stacked : {false, true}) {
        SCOPED_TRACE(stacked ? "stacked" : "floating");
        std::vector<std::string> rows = FloorLevel();
        Put(rows, 12, 6, '#');
        if (stacked) Put(rows, 12, 7, '#');
        test::SetLevel(rows);
        // In the air at the height of the block (y 240 to 279).
        RedMonster& red = PlacedAt(470.0, 250.0, 0);
        // Fifteen steps of 2 px would carry the centre from 470 to 500, well past the face at 480.
        for (int i = 0; i < 15; ++i) MoveBy(red, 2.0);
        // Guards the result: had the feet sunk below row 6, the monster would have passed under
        // the block instead of through its height.
        ASSERT_LT(red.FootY, 280.0);
        if (stacked) {
            EXPECT_EQ(red.posx, 479.0);
            EXPECT_EQ(red.OnWallRight, 1);
        } else {
            EXPECT_EQ(red.posx, 500.0);
        }
    }
}

TEST_F(MonsterMovementTest, TheScreenEdgesHoldTheCentreAndCountAsWallsOnTheGround) {
    test::SetLevel(FloorLevel());
    struct Case {
        double x, vx;
        int onGround;
        double stop;
        int wallLeft, wallRight;
    };
    // Each speed would overshoot the limit by 2 px: 776 + 5 is 781 against 779, and 24 - 5 is 19
    // against 21. The stop is the same in the air, but the wall flags stay 0 there.
    const Case cases[] = {
        {776.0, 5.0, 1, 779.0, 0, 1},
        {24.0, -5.0, 1, 21.0, 1, 0},
        {776.0, 5.0, 0, 779.0, 0, 0},
        {24.0, -5.0, 0, 21.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + (c.onGround ? " on the ground" : " in the air"));
        RedMonster& red = PlacedAt(c.x, c.onGround ? 520.0 : 300.0, c.onGround);
        MoveBy(red, c.vx);
        EXPECT_EQ(red.posx, c.stop);
        EXPECT_EQ(red.OnWallLeft, c.wallLeft);
        EXPECT_EQ(red.OnWallRight, c.wallRight);
    }
}

TEST_F(MonsterMovementTest, TheGroundProbeFindsTheFirstFreeTopBelowTheCentre) {
    // Column 3: a stack of blocks; 6: a hanging diagonal over the floor; 9: a rising
    // slope; 14: a falling one; 17: a platform high up.
    std::vector<std::string> rows = FloorLevel();
    for (int r = 10; r <= 12; ++r) Put(rows, 3, r, '#');
    Put(rows, 6, 10, '7');
    Put(rows, 7, 10, 'F');
    Put(rows, 9, 12, '/');
    Put(rows, 14, 12, '\\');
    Put(rows, 17, 8, '#');
    test::SetLevel(rows);
    struct Case {
        const char* name;
        double x, footY;
        int arrived, startRow;
        int ground, type;
    };
    // A ground of 1539 is the answer when no top is found. Slope heights follow the centre: at x
    // 365 the rising one gives 520 - 5 = 515, at x 565 the falling one gives 480 + 5 = 485. Inside
    // the stack, each lower block's top is covered by the block above it, so none is free.
    const Case cases[] = {
        {"the top of a stack", 140.0, 300.0, 1, 0, 400, 0},
        {"inside a stack, under the rest of it", 140.0, 430.0, 1, 0, 1539, 0},
        {"through a hanging diagonal", 260.0, 300.0, 1, 0, 520, 0},
        {"through the other hanging diagonal", 300.0, 300.0, 1, 0, 520, 0},
        {"a rising slope near its foot", 365.0, 300.0, 1, 0, 515, 1},
        {"a rising slope near its top", 395.0, 300.0, 1, 0, 485, 1},
        {"a falling slope near its top", 565.0, 300.0, 1, 0, 485, 2},
        {"a falling slope near its foot", 598.0, 300.0, 1, 0, 518, 2},
        {"a platform", 700.0, 200.0, 1, 0, 320, 0},
        {"a platform above the start row, arriving", 700.0, 200.0, 0, 13, 520, 0},
        {"feet at the top edge", 100.0, 0.0, 1, 0, 1539, 0},
        {"feet above the screen", 100.0, -30.0, 1, 0, 1539, 0},
        {"feet at the lowest probe", 100.0, 539.0, 1, 0, 1539, 0},
        {"feet below the floor", 100.0, 530.0, 1, 0, 1539, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RedMonster& red = PlacedAt(c.x, c.footY, 0);
        red.bArrived = c.arrived;
        red.StartRow = c.startRow;
        // FindGround is called here without Move, so the column has to be matched to x by hand.
        red.column = GridColumnAt(c.x);
        // No case expects -1, so a matching type must have been written by this probe.
        red.GroundType = -1;
        red.FindGround();
        EXPECT_EQ(red.GroundY, c.ground);
        if (c.ground != 1539) {
            EXPECT_EQ(red.GroundType, c.type);
        }
    }
}

TEST_F(MonsterMovementTest, LandsOnASlopeFromTheSideAndFollowsIt) {
    std::vector<std::string> rows = FloorLevel();
    Put(rows, 9, 12, '/');
    Put(rows, 14, 12, '\\');
    test::SetLevel(rows);
    {
        SCOPED_TRACE("rising slope from the left");
        // The surface meets feet at y 505 at x 375.
        RedMonster& red = PlacedAt(372.0, 505.0, 0);
        MoveBy(red, 3.0);
        EXPECT_EQ(red.posx, 375.0);
        EXPECT_EQ(red.OnGround, 1);
        EXPECT_EQ(red.FootY, 505.0);
        EXPECT_EQ(red.GroundType, 1);
        for (int i = 0; i < 5; ++i) {
            MoveBy(red, 2.0);
            // The surface is cut to whole pixels. The five steps end at x 385, still inside column
            // 9.
            EXPECT_EQ(red.FootY, static_cast<int>(520.0 - (red.posx - 360.0))) << "at x " << red.posx;
        }
    }
    {
        SCOPED_TRACE("falling slope from the right");
        RedMonster& red = PlacedAt(589.0, 505.0, 0);
        // At x 586 the surface is at 480 + 26 = 506, a pixel below the starting feet, so landing
        // puts them on the slope's height.
        MoveBy(red, -3.0);
        EXPECT_EQ(red.posx, 586.0);
        EXPECT_EQ(red.OnGround, 1);
        EXPECT_EQ(red.FootY, 506.0);
        EXPECT_EQ(red.GroundType, 2);
        for (int i = 0; i < 5; ++i) {
            MoveBy(red, -2.0);
            EXPECT_EQ(red.FootY, static_cast<int>(480.0 + (red.posx - 560.0))) << "at x " << red.posx;
        }
    }
}

TEST_F(MonsterMovementTest, FallingOutOfTheBottomComesBackAtTheTop) {
    std::vector<std::string> rows = FloorLevel();
    // Opens the floor under x 360 to 399, where both monsters are placed.
    Put(rows, 9, 13, '.');
    test::SetLevel(rows);
    // The limit is y 634; the two monsters start half a pixel on either side of it.
    const double limit = 2 * 32 + 570;
    RedMonster& low = PlacedAt(380.0, limit - 0.5, 0);
    MoveBy(low, 0.0);
    EXPECT_GT(low.FootY, limit - 0.5) << "not yet past the limit";
    RedMonster& gone = PlacedAt(380.0, limit + 0.5, 0);
    MoveBy(gone, 0.0);
    // A range, since the step's own fall may be added to the height at which it comes back.
    EXPECT_GT(gone.FootY, -10.0);
    EXPECT_LT(gone.FootY, 0.0);
}

TEST_F(MonsterMovementTest, ARollingSnowballCountsItsWallHits) {
    struct Case {
        const char* name;
        bool bottomRow;  // else on a platform on row 9
        bool gridWall;   // a wall two blocks tall at column 15, else the screen edge
        double rollTime;
        int wallHits;
        bool sound;
    };
    // A grid wall on the bottom row gives 8 hits at either roll time, while the screen edge there
    // gives them only late. On a platform an early contact counts nothing and a late one counts 1.
    const Case cases[] = {
        {"bottom row, wall, early", true, true, 10.0, 8, false},
        {"bottom row, wall, late", true, true, 100.0, 8, false},
        {"bottom row, edge, early", true, false, 10.0, 0, true},
        {"bottom row, edge, late", true, false, 100.0, 8, false},
        {"platform, wall, early", false, true, 10.0, 0, true},
        {"platform, wall, late", false, true, 100.0, 1, true},
        {"platform, edge, late", false, false, 100.0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = FloorLevel();
        const int row = c.bottomRow ? 12 : 8;
        // The platform spans the whole width, so the ball cannot roll off it before it reaches the
        // wall or edge.
        if (!c.bottomRow)
            for (int col = 0; col < 20; ++col) Put(rows, col, 9, '#');
        if (c.gridWall) {
            Put(rows, 15, row, '#');
            Put(rows, 15, row - 1, '#');
        }
        test::SetLevel(rows);
        // Two cells short of the wall or the edge.
        RedMonster& red = Red(c.gridWall ? 13 : 17, row, 1);
        ASSERT_TRUE(Settle(red));
        // The hit only brings the freezing to its threshold; the following Step turns the monster
        // into the big snowball.
        Hit(red, red.Freeze_Max);
        Step(red);
        ASSERT_EQ(red.bFrozen, 1);
        // Kicked to the right.
        red.bRolling = 1;
        red.RollTime = c.rollTime;
        red.Direction = 1;
        // Drops sounds left from landing and freezing, so that the count below covers the roll
        // alone.
        PlayingChannels.clear();
        // Direction changes to 0 at the first contact, so the hits counted come from a single one.
        ASSERT_TRUE(StepUntil(red, [&] { return red.Direction == 0; }, 100));
        EXPECT_EQ(red.WallHits, c.wallHits);
        EXPECT_EQ(PlayingChannels.size(), c.sound ? 1u : 0u);
    }
}

TEST_F(MonsterMovementTest, ABigSnowballFallingAtFullSpeedBouncesOnce) {
    test::SetLevel(FloorLevel());
    RedMonster& red = Red(9, 12, 0);
    ASSERT_TRUE(Settle(red));
    Hit(red, red.Freeze_Max);
    Step(red);
    ASSERT_EQ(red.bFrozen, 1);
    // Lifted high over the floor.
    red.FootY = 60.0;
    red.OnGround = 0;
    red.vy = 0.0;
    ASSERT_TRUE(StepUntil(red, [&] { return red.FootY == 520.0; }));
    // Negative vy is upward: the feet are at floor height, yet the ball is already leaving and
    // OnGround stays 0.
    EXPECT_EQ(red.vy, -BigSnowballParams.vy_jump) << "it bounces";
    EXPECT_EQ(red.OnGround, 0);
    // The second touch ends the movement, with vy back at the value a new fall starts from.
    ASSERT_TRUE(StepUntil(red, [&] { return red.OnGround == 1; }));
    EXPECT_EQ(red.FootY, 520.0);
    EXPECT_EQ(red.vy, BigSnowballParams.vy_startfall) << "and lands";
}

}  // namespace
