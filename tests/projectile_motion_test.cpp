// The flying projectiles' ground search, braking and sideways scan: which cells give a
// ground line, the slopes' surfaces, the heights with no search at all, braking that
// stops at 0, and where a ball stops at a wall or a slope.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/Level.h"
#include "monsters/ProjectileMotion.h"
#include "support/GameFixtures.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

struct GroundCase {
    const char* name;
    std::vector<std::pair<int, int>> blocks;  // object-layer cells (column, row) set to `tile`
    char tile;
    double x, y;
    int expected;
};

TEST(ProjectileGroundTest, FindsTheFirstOpenGroundBelow) {
    // Grid column 6 covers x 200 to 239; layer row r is grid row r + 1, whose top is r x 40.
    const GroundCase cases[] = {
        {"the floor", {}, '#', 220.0, 300.0, 520},
        {"a platform under the ball", {{5, 9}}, '#', 220.0, 300.0, 360},
        {"a platform it stands level with", {{5, 9}}, '#', 220.0, 360.0, 360},
        {"a platform just above it is passed", {{5, 9}}, '#', 220.0, 361.0, 520},
        {"a block under a block is passed", {{5, 9}, {5, 10}}, '#', 220.0, 300.0, 360},
        {"the top of a stack", {{5, 10}, {5, 9}, {5, 8}}, '#', 220.0, 200.0, 320},
        {"a rising slope at its left edge", {{5, 9}}, '/', 200.0, 300.0, 400},
        {"a rising slope in its middle", {{5, 9}}, '/', 220.0, 300.0, 380},
        {"a falling slope in its middle", {{5, 9}}, '\\', 220.0, 300.0, 380},
        {"a falling slope at its left edge", {{5, 9}}, '\\', 200.0, 300.0, 360},
        {"a hanging diagonal is passed", {{5, 9}}, '7', 220.0, 300.0, 520},
        {"the other hanging diagonal", {{5, 9}}, 'F', 220.0, 300.0, 520},
        {"at the top of the screen", {}, '#', 220.0, 0.0, kNoGround},
        {"above the screen", {}, '#', 220.0, -30.0, kNoGround},
        {"down at the last floor", {}, '#', 220.0, 539.0, kNoGround},
    };
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = FloorLevel();
        for (const auto& [column, row] : c.blocks) Put(rows, column, row, c.tile);
        test::SetLevel(rows);
        EXPECT_EQ(FindProjectileGround(Level, GridColumnAt(c.x), c.x, c.y), c.expected);
    }
}

TEST(ProjectileGroundTest, AnOpenColumnHasNoGround) {
    std::vector<std::string> rows = FloorLevel();
    Put(rows, 5, 13, '.');
    test::SetLevel(rows);
    EXPECT_EQ(FindProjectileGround(Level, 6, 220.0, 100.0), kNoGround);
    EXPECT_EQ(FindProjectileGround(Level, 7, 260.0, 100.0), 520) << "the next column still has its floor";
}

TEST(ProjectileBrakingTest, SlowsTowardsZeroWithoutPassingIt) {
    struct Case {
        double vx, braking, dt, expected;
    };
    const Case cases[] = {
        {0.3, 0.5, 1.0, 0.0}, {-0.3, 0.5, 1.0, 0.0}, {2.0, 0.5, 1.0, 1.5}, {-2.0, 0.5, 0.5, -1.75},
        {2.0, 0.5, 0.0, 2.0}, {0.0, 0.5, 1.0, 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ApplyBraking(c.vx, c.braking, c.dt), c.expected) << c.vx;
}

TEST(BallObstacleTest, ABallStopsAtTheFirstWallOrSlopeFaceAhead) {
    struct Case {
        const char* name;
        bool lone;   // a single block with room above and below, at column 10 row 9
        char slope;  // else at column 10, row 12; a wall there and above it otherwise
        double x, y, d;
        bool stops;
        double at;
    };
    const Case cases[] = {
        {"flying right into a wall", false, 0, 390.0, 470.0, 20.0, true, 399.0},
        {"short of it", false, 0, 380.0, 470.0, 5.0, false, 0.0},
        {"flying left into its other face", false, 0, 450.0, 470.0, -20.0, true, 440.0},
        {"flying left away from it", false, 0, 380.0, 470.0, -20.0, false, 0.0},
        {"inside it, flying on", false, 0, 405.0, 470.0, 20.0, false, 0.0},
        {"past a lone block", true, 0, 390.0, 380.0, 20.0, false, 0.0},
        {"into a rising slope", false, '/', 410.0, 500.0, 20.0, true, 420.0},
        {"into a falling slope from the right", false, '\\', 440.0, 500.0, -20.0, true, 421.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = FloorLevel();
        if (c.lone) {
            Put(rows, 10, 9, '#');
        } else if (c.slope) {
            Put(rows, 10, 12, c.slope);
        } else {
            for (int r = 11; r <= 12; ++r) Put(rows, 10, r, '#');
        }
        test::SetLevel(rows);
        const BallObstacle met = FindBallObstacle(Level, c.x, c.y, c.d > 0.0);
        EXPECT_EQ(BallReaches(met, c.x, c.d), c.stops);
        if (c.stops) {
            EXPECT_EQ(met.stopAt, c.at);
        }
    }
}

}  // namespace
