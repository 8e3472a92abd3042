// A thrown snowball on its own, with the shipped settings: the braking that never goes
// below a sideways speed of 1, everything that ends it and where, the flakes a power or
// long-range ball trails, and the searches that must end above the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/ParticleEmitter.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gameplay/EffectLists.h"
#include "hero/Hero.h"
#include "hero/Snowball.h"
#include "support/EffectFixtures.h"
#include "support/GameFixtures.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

// Each test builds balls on the bare floor level and moves them by calling Update() itself, so no
// game loop, hero or monster takes part. The length of a step comes from the global fStepTime,
// which a test sets before its first Update(). Flakes go to the global Effects lists, and the
// level and random seed are global too, so the fixture sets them up anew for every test.
class SnowballTest : public ::testing::Test {
protected:
    // The fixed seed makes any random draw repeat from run to run. The bare floor level is a
    // default that tests needing walls or slopes replace.
    SnowballTest() {
        test::LoadShippedRecords();
        ParticleEmitter::BuildSinCosTables();
        GameSrand(5);
        test::SetLevel(FloorLevel());
    }
    // fStepTime outlives the fixture, so it goes back to 0 and no later test inherits a step of
    // 1.0.
    ~SnowballTest() override { fStepTime = 0.0; }

    // The defaults of 1.0 give a plain ball, which sheds no flakes. Init() has already run on the
    // returned ball, so tests override fields such as vy_fall afterwards.
    Snowball Thrown(double x, double y, double vx, double vy, double power = 1.0, double range = 1.0) {
        Snowball ball(x, y, vx, vy, power, range);
        ball.Init();
        return ball;
    }
    // Steps of 1.0 until the ball has finished; false after `limit` steps.
    static bool Fly(Snowball& ball, int limit = 200) {
        // Leaves fStepTime at 1.0 for the caller. The limit turns a ball that would never end into
        // a failed check instead of a hang.
        fStepTime = 1.0;
        for (int i = 0; i < limit && !ball.bFinished; ++i) ball.Update();
        return ball.bFinished != 0;
    }

    test::RunFolder run;
    test::EffectListsEmptied emptied;
};

TEST_F(SnowballTest, BrakesTowardsASidewaysSpeedOfOneButNeverBelow) {
    Snowball fast = Thrown(100.0, 100.0, 3.0, 0.0);
    // A known braking replaces the shipped one. The check below is for exactly 1.0, so the last
    // braking step has to land on the limit and not pass it.
    fast.vx_braking = 0.5;
    Snowball slow = Thrown(600.0, 100.0, -0.5, 0.0);
    fStepTime = 1.0;
    for (int i = 0; i < 10; ++i) {
        fast.Update();
        slow.Update();
    }
    EXPECT_EQ(fast.vx, 1.0);
    EXPECT_EQ(slow.vx, -0.5) << "a slow ball keeps its speed";
    // Shows the fast ball was still flying after ten steps, so its speed was not merely frozen by
    // an early end.
    EXPECT_EQ(fast.bFinished, 0);
}

TEST_F(SnowballTest, EndsAgainstWallsSlopesTheFloorAndTheScreenEdges) {
    // Grid row 8 is y 280 to 319; layer cells lie one row and one column earlier.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;
        char tile;
        double x, y, vx, vy;
        double endX, endY;  // NAN where it depends on the fall
    };
    const double any = NAN;
    // Layer column 12 covers x 480 to 519, so a ball coming from the left stops at 479, while
    // column 4 covers 160 to 199 and stops one from the right at 200. Layer row 9 begins at y 360,
    // the top of the block. The '/' at column 5, row 6 covers x 200 to 239 and y 240 to 279; at x
    // 220, 20 in from its low left end, its surface is at 280 - 20 = 260.
    const Case cases[] = {
        {"a wall on the right: a pixel short of its face", {{12, 6}, {12, 7}}, '#', 440.0, 290.0, 4.0, 0.0, 479.0, any},
        {"a wall on the left: on its face", {{4, 6}, {4, 7}}, '#', 260.0, 290.0, -4.0, 0.0, 200.0, any},
        {"the floor: its centre on the floor", {}, '#', 300.0, 480.0, 0.5, 0.0, any, 520.0},
        {"the top of a block", {{7, 9}}, '#', 300.0, 300.0, 0.0, 0.0, 300.0, 360.0},
        {"the right edge of the screen", {}, '#', 780.0, 100.0, 4.0, 0.0, 800.0, any},
        {"the left edge of the screen", {}, '#', 20.0, 100.0, -4.0, 0.0, 0.0, any},
        {"a slope above it while rising", {{5, 6}}, '/', 220.0, 300.0, 0.0, -5.0, 220.0, 260.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so the tiles of one case do not stay for the next.
        std::vector<std::string> rows = FloorLevel();
        for (const auto& [column, row] : c.cells) Put(rows, column, row, c.tile);
        test::SetLevel(rows);
        Snowball ball = Thrown(c.x, c.y, c.vx, c.vy);
        ASSERT_TRUE(Fly(ball));
        // NAN equals nothing, itself included, so an open coordinate has to be skipped with isnan.
        if (!std::isnan(c.endX)) {
            EXPECT_EQ(ball.x, c.endX);
        }
        if (!std::isnan(c.endY)) {
            EXPECT_EQ(ball.y, c.endY);
        }
        EXPECT_LT(ball.LifeTime, ball.Life) << "ended by what it met, not by its life";
    }
}

TEST_F(SnowballTest, EndsOnTheFaceOfARisingSlopeAhead) {
    std::vector<std::string> rows = FloorLevel();
    Put(rows, 12, 7, '/');
    test::SetLevel(rows);
    Snowball ball = Thrown(400.0, 300.0, 4.0, 0.0);
    // Without a fall the ball keeps to y 300. Falling, it would meet the slope lower down and so
    // further left, and the expected x would depend on the fall.
    ball.vy_fall = 0.0;
    ASSERT_TRUE(Fly(ball));
    // The surface of grid cell (13, 8) at y 300 lies at x 520 - (300 - 280).
    EXPECT_EQ(ball.x, 500.0);
}

TEST_F(SnowballTest, EndsInTheAirWhenItsLifeIsOver) {
    Snowball ball = Thrown(400.0, 100.0, 0.0, 0.0);
    // With no speed and no fall the ball hangs still, so its life alone can end it.
    ball.vy_fall = 0.0;
    fStepTime = 1.0;
    // After exactly Life steps of 1.0 the ball still flies; it takes one more to end it.
    for (int i = 0; i < ball.Life; ++i) ball.Update();
    EXPECT_EQ(ball.bFinished, 0) << "a life of " << ball.Life << " has not passed yet";
    ball.Update();
    EXPECT_EQ(ball.bFinished, 1);
    EXPECT_EQ(ball.y, 100.0);
}

TEST_F(SnowballTest, PowerAndTheLongestRangeTrailFlakes) {
    struct Case {
        double power, range;
        std::size_t flakes;  // in 10 steps: one shedding every fourth step
    };
    // Ten steps hold two sheddings, at one flake each for the longest range and two each for full
    // power. The last row has both values raised but short of what a trail needs.
    const Case cases[] = {{1.0, 1.0, 0}, {1.0, kRangeUpRange, 2}, {kPowerUpPower, 1.0, 4}, {1.99, 1.2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.power) + " " + std::to_string(c.range));
        // The list is global and would otherwise add up over the cases.
        Effects.SnowballTrailParticles.clear();
        Snowball ball = Thrown(400.0, 100.0, 0.0, 0.0, c.power, c.range);
        ball.vy_fall = 0.0;
        fStepTime = 1.0;
        for (int i = 0; i < 10; ++i) ball.Update();
        EXPECT_EQ(Effects.SnowballTrailParticles.size(), c.flakes);
    }
}

TEST_F(SnowballTest, AFlakeDrawsItsPlaceThenItsDirectionThenItsSpeed) {
    Snowball ball = Thrown(400.0, 100.0, 0.0, 0.0, 1.0, kRangeUpRange);
    ball.vy_fall = 0.0;
    // Half a step short of the fourth, so the single Update() below sheds one flake.
    ball.TrailTime = 3.5;
    GameSrand(77);
    fStepTime = 1.0;
    ball.Update();
    // Seeding again replays the numbers the ball just drew. The draws below must keep the ball's
    // order, or each value would be compared with another one's number.
    GameSrand(77);
    const int a = GameRand() % 6 - 3, b = GameRand() % 6 - 3;
    // The direction is a whole degree from 0 to 359, used as the index into both tables.
    const auto d = static_cast<std::size_t>(GameRand() % 360);
    const double s = (GameRand() % 5 + 3) * 0.1;
    ASSERT_EQ(Effects.SnowballTrailParticles.size(), 1u);
    const Particle& flake = Effects.SnowballTrailParticles[0];
    EXPECT_EQ(flake.x, 400.0 + a);
    EXPECT_EQ(flake.y, 100.0 + b);
    EXPECT_DOUBLE_EQ(flake.vx, CosTable[d] * s);
    EXPECT_DOUBLE_EQ(flake.vy, SinTable[d] * s);
    EXPECT_EQ(flake.FadeSpeed, 5.0);
}

TEST_F(SnowballTest, ABallAboveTheScreenFliesOn) {
    // Thrown from the top floor, a ball rises above y 0: the searches above and below
    // it find nothing, and it comes back down.
    Snowball ball = Thrown(400.0, 10.0, 1.0, -3.0);
    fStepTime = 1.0;
    for (int i = 0; i < 10; ++i) ball.Update();
    EXPECT_LT(ball.y, 0.0);
    // Both searches give their "nothing found" values here, and neither may be taken for a surface
    // that ends the ball.
    EXPECT_EQ(ball.SlopeAbove, Snowball::kNoSlopeAbove);
    EXPECT_EQ(ball.GroundBelow, kNoGround);
    ASSERT_TRUE(Fly(ball));
    EXPECT_GT(ball.y, 0.0) << "it came back down";
}

TEST_F(SnowballTest, TakesThePowerBallOnlyAtFullPower) {
    // The constructor alone sets Power, so no Init() is needed. The fraction is cut off, not
    // rounded: 1.99 gives 1.
    EXPECT_EQ(Snowball(0, 0, 0, 0, kPowerUpPower, 1.0).Power, 2);
    EXPECT_EQ(Snowball(0, 0, 0, 0, 1.99, 1.0).Power, 1);
}

TEST_F(SnowballTest, AStepOfNoTimeOnlyPlacesItsBox) {
    Snowball ball = Thrown(400.0, 100.0, 4.0, -1.0);
    fStepTime = 0.0;
    ball.Update();
    EXPECT_EQ(ball.x, 400.0);
    EXPECT_EQ(ball.LifeTime, 0.0);
    // The box is centred on the ball and follows its position even when no time passes.
    EXPECT_EQ(ball.CollideRect.left, 400 - SnowballParams.CollideRect_Width / 2);
    EXPECT_EQ(ball.CollideRect.bottom, 100 + SnowballParams.CollideRect_Height / 2);
}

}  // namespace
