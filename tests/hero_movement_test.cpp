// The hero's movement against the level grid, driven by the keyboard on small levels:
// walls, ledges, slopes, platforms from below, frozen monsters as walls, floors and
// ceilings, the screen edges, and the drop from the bottom of the level to its top.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/Parameters.h"
#include "hero/Hero.h"
#include "support/GameFixtures.h"

namespace {

constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;

// The hero on the bottom floor at column 10; a two-block wall at column 9, a platform
// two rows up over columns 1 to 6, a single floating block at column 14, row 8.
const std::vector<std::string> kWalls = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "..............#.....",
    "....................",
    "....................",
    ".######..#..........",
    ".........#.......... ..........@",
    "####################",
};

// A step of one block at column 11 with a slope rising to it from the left at column 10
// and one falling from it to the right at column 12; the hero starts at column 16.
const std::vector<std::string> kSlopes = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "........../#\\....... ................@",
    "####################",
};

// A hole in the bottom row at column 9 above which, at the top of the level, a
// platform waits.
const std::vector<std::string> kHole = {
    "....................",
    "........###.........",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    ".................... ................@",
    "#########.##########",
};

// The same hole with nothing at the top of its column: the first floor down is row 6.
std::vector<std::string> HoleOverLowPlatform() {
    std::vector<std::string> rows = kHole;
    rows[1] = std::string(20, '.');
    rows[6] = "........###.........";
    return rows;
}

class HeroMovementTest : public test::HeroLevelTest {
protected:
    void EnterAndLand(const std::vector<std::string>& rows) {
        Enter(rows);
        ASSERT_TRUE(Land());
    }
    // Holds the keys for `units` steps of 1.0.
    void HoldFor(std::vector<int> keys, int units) {
        for (int key : keys) controls.Hold(key);
        for (int i = 0; i < units; ++i) Step(1.0);
        controls.ReleaseKeys();
    }
    // Steps until the hero stands on the ground again.
    bool LandAgain(int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            Step(1.0);
            if (hero->OnGround) return true;
        }
        return false;
    }
};

TEST_F(HeroMovementTest, WalksAtItsSpeedAndRunsFasterWithTheSpeedBonus) {
    EnterAndLand(kWalls);
    ASSERT_EQ(hero->posx, 420.0);
    HoldFor({kKeyRight}, 50);
    EXPECT_DOUBLE_EQ(hero->posx, 420.0 + 50 * HeroParams.vx_walk_ground);
    hero->bSpeedUp = 1;
    HoldFor({kKeyLeft}, 30);
    EXPECT_DOUBLE_EQ(hero->posx, 420.0 + 50 * HeroParams.vx_walk_ground - 30 * HeroParams.vx_run_ground);
    EXPECT_GT(HeroParams.vx_run_ground, 1.3 * HeroParams.vx_walk_ground);
    EXPECT_EQ(hero->FootY, 520.0);
}

TEST_F(HeroMovementTest, WallsStopHimAtTheirFaces) {
    EnterAndLand(kWalls);
    HoldFor({kKeyLeft}, 100);
    // The wall at column 9 spans x 360 to 399: walking left he stops at its right edge.
    EXPECT_EQ(hero->posx, 400.0);
    EXPECT_EQ(hero->vx, 0.0);

    // From its left side he stops a pixel short of its left edge.
    hero->PlaceAt(300, 520);
    ASSERT_TRUE(LandAgain());
    HoldFor({kKeyRight}, 50);
    EXPECT_EQ(hero->posx, 359.0);
    EXPECT_EQ(hero->vx, 0.0);
    EXPECT_EQ(hero->bMoveRight, 0);
}

TEST_F(HeroMovementTest, PassesAFloatingBlockSideways) {
    EnterAndLand(kWalls);
    // In the air at the height of the block at column 14 (x 560 to 599, y 320 to 359).
    hero->PlaceAt(556, 330);
    controls.Hold(kKeyRight);
    Step(1.0);
    for (int i = 0; i < 40 && hero->FootY < 360.0; ++i) Step(1.0);
    EXPECT_GT(hero->posx, 560.0);
    controls.ReleaseKeys();
    ASSERT_TRUE(LandAgain());
    EXPECT_EQ(hero->FootY, 520.0);
}

TEST_F(HeroMovementTest, JumpsUpThroughAPlatformTwoRowsUpAndStandsOnIt) {
    EnterAndLand(kWalls);
    hero->PlaceAt(180, 520);
    ASSERT_TRUE(LandAgain());
    HoldFor({kKeyUp}, 1);
    EXPECT_LT(hero->vy, 0.0);
    ASSERT_TRUE(LandAgain());
    EXPECT_EQ(hero->FootY, 440.0);
    EXPECT_EQ(hero->bJumping, 0);
}

TEST_F(HeroMovementTest, WalksOffALedgeFallsAndLandsOnTheFloorBelow) {
    EnterAndLand(kWalls);
    hero->PlaceAt(180, 520);
    ASSERT_TRUE(LandAgain());
    HoldFor({kKeyUp}, 1);
    ASSERT_TRUE(LandAgain());
    ASSERT_EQ(hero->FootY, 440.0);
    // The platform ends at x 279; he walks on past it.
    controls.Hold(kKeyRight);
    bool fell = false;
    for (int i = 0; i < 100 && !fell; ++i) {
        Step(1.0);
        fell = !hero->OnGround;
    }
    ASSERT_TRUE(fell);
    EXPECT_EQ(hero->bJumping, 1);
    EXPECT_GE(hero->posx, 280.0);
    // No jump while falling, held or not.
    controls.Hold(kKeyUp);
    Step(1.0);
    EXPECT_GT(hero->vy, 0.0);
    controls.ReleaseKeys();
    ASSERT_TRUE(LandAgain());
    EXPECT_EQ(hero->FootY, 520.0);
}

TEST_F(HeroMovementTest, FollowsSlopesUpAndDown) {
    EnterAndLand(kSlopes);
    ASSERT_EQ(hero->posx, 660.0);
    // Left up the falling slope at column 12 (x 480 to 519) onto the step.
    double lastFeet = hero->FootY;
    bool climbed = false;
    controls.Hold(kKeyLeft);
    for (int i = 0; i < 200 && hero->posx > 460.0; ++i) {
        Step(1.0);
        if (hero->GroundType == 2) {
            climbed = true;
            EXPECT_LE(hero->FootY, lastFeet) << "up the slope at x " << hero->posx;
            EXPECT_EQ(hero->FootY, static_cast<int>(hero->posx - 480.0 + 480.0));
        }
        lastFeet = hero->FootY;
    }
    controls.ReleaseKeys();
    EXPECT_TRUE(climbed);
    EXPECT_LE(hero->posx, 460.0);
    EXPECT_EQ(hero->FootY, 480.0) << "on the step";
    EXPECT_EQ(hero->OnGround, 1);

    // Standing on the rising slope at column 10 (x 400 to 439) he slides down to the left,
    // his feet on its surface.
    hero->PlaceAt(420, 500);
    ASSERT_TRUE(LandAgain());
    EXPECT_EQ(hero->FootY, 500.0);
    Step(1.0);
    ASSERT_EQ(hero->GroundType, 1);
    EXPECT_EQ(hero->vx, -HeroParams.vx_sliding);
    const double x = hero->posx;
    Step(1.0);
    EXPECT_LT(hero->posx, x);
    EXPECT_EQ(hero->FootY, static_cast<int>(13 * 40 - (hero->posx - 400.0)));
}

TEST_F(HeroMovementTest, LandsOnARampFromTheAir) {
    EnterAndLand(kSlopes);
    // Falling right onto the rising slope at column 10 (x 400 to 439).
    hero->PlaceAt(370, 420);
    controls.Hold(kKeyRight);
    ASSERT_TRUE(LandAgain());
    EXPECT_GE(hero->posx, 400.0);
    EXPECT_LT(hero->posx, 440.0);
    EXPECT_LT(hero->FootY, 520.0);
}

TEST_F(HeroMovementTest, FrozenMonstersStopHimOnlyWhenThemselvesAgainstAWall) {
    for (int againstWall : {1, 0}) {
        EnterAndLand(kWalls);
        // A big snowball just right of him.
        const RECT ball{440, 476, 484, 520};
        controls.Hold(kKeyRight);
        for (int i = 0; i < 20; ++i) {
            hero->BlockRects = {ball};
            hero->BlockLeft = {0};
            hero->BlockRight = {againstWall};
            Step(1.0);
        }
        controls.ReleaseKeys();
        if (againstWall) {
            EXPECT_LT(hero->posx, 440.0);
        } else {
            EXPECT_GT(hero->posx, 440.0) << "the game pushes a free one instead";
        }
    }
}

TEST_F(HeroMovementTest, AFrozenMonsterAboveIsACeilingHePassesAndAFloorHeStandsOn) {
    EnterAndLand(kWalls);
    // A big snowball held in the air over him, its bottom at y 470.
    const RECT ball{400, 426, 444, 470};
    controls.Hold(kKeyUp);
    bool hitCeiling = false;
    int ceilingY = 0;
    double highest = hero->FootY;
    for (int i = 0; i < 120; ++i) {
        hero->BlockRects = {ball};
        hero->BlockLeft = {0};
        hero->BlockRight = {0};
        Step(1.0);
        controls.ReleaseKeys();
        if (hero->bHitCeiling) {
            hitCeiling = true;
            ceilingY = hero->CeilingY;
        }
        highest = std::min(highest, hero->FootY);
        if (hero->OnGround && i > 0) break;
    }
    EXPECT_TRUE(hitCeiling);
    EXPECT_EQ(ceilingY, 470);
    EXPECT_LT(highest, 426.0) << "the ceiling does not stop him";
    EXPECT_EQ(hero->FootY, 426.0) << "he lands on the snowball's top";
    EXPECT_EQ(hero->bOnBlockRect, 1);
}

TEST_F(HeroMovementTest, StaysInsideTheScreenSides) {
    EnterAndLand(kWalls);
    hero->PlaceAt(700, 520);
    ASSERT_TRUE(LandAgain());
    HoldFor({kKeyRight}, 100);
    EXPECT_EQ(hero->posx, 780.0);
    hero->PlaceAt(100, 520);
    ASSERT_TRUE(LandAgain());
    HoldFor({kKeyLeft}, 100);
    EXPECT_EQ(hero->posx, 20.0);
}

TEST_F(HeroMovementTest, FallsThroughTheBottomAndDropsInFromTheTop) {
    EnterAndLand(kHole);
    ASSERT_EQ(hero->FootY, 520.0);
    // Into the hole at column 9 (x 360 to 399).
    hero->PlaceAt(380, 540);
    bool wrapped = false;
    double fastest = 0.0;
    for (int i = 0; i < 300 && !wrapped; ++i) {
        Step(1.0);
        fastest = std::max(fastest, hero->vy);
        if (hero->FootY < 0.0) wrapped = true;
        if (!wrapped) {
            EXPECT_EQ(hero->GroundY, 1539);
        }
    }
    ASSERT_TRUE(wrapped);
    EXPECT_LE(fastest, HeroParams.vy_maxfall);
    ASSERT_TRUE(LandAgain());
    EXPECT_EQ(hero->FootY, 40.0) << "on the platform at the top";
}

TEST_F(HeroMovementTest, DroppingInFromTheTopFindsNoFloorAtTheScreenEdge) {
    EnterAndLand(HoleOverLowPlatform());
    hero->PlaceAt(380, 540);
    bool wrapped = false;
    for (int i = 0; i < 300 && !wrapped; ++i) {
        Step(1.0);
        wrapped = hero->FootY < 0.0;
    }
    ASSERT_TRUE(wrapped);
    ASSERT_TRUE(LandAgain());
    EXPECT_EQ(hero->FootY, 240.0);
}

}  // namespace
