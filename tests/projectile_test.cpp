// The flying shots with the shipped settings: the ground search under them and their
// braking, where a ball meets a wall or a slope, the fireball's flight and end, the
// fire splinter shrinking away with a trail that fades, and the bubble ball's heading,
// landing on the bottom rows and trail.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gameplay/EffectLists.h"
#include "gameplay/ParticleManager.h"
#include "monsters/Bubbleball.h"
#include "monsters/Fireball.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

class ProjectileTest : public test::MonsterLevelTest {
protected:
    ~ProjectileTest() override { EmptyEffectLists(); }

    template <class Shot>
    Shot& Keep(Shot* shot) {
        shots.emplace_back(shot);
        shot->Init();
        return *shot;
    }
    // Steps of 1.0 (each with its animate pass) until the shot is done; the steps it took.
    static int FlyOut(Projectile& shot, int limit = 2000) {
        fStepTime = 1.0;
        int steps = 0;
        while (!shot.bFinished && steps < limit) {
            shot.Update();
            bDrawPass = 0;
            shot.Draw();
            ++steps;
        }
        return steps;
    }

    std::vector<std::unique_ptr<Projectile>> shots;
};

TEST_F(ProjectileTest, TheGroundSearchFindsTheFirstTopWithRoomAboveInTheShotsColumn) {
    struct Case {
        const char* name;
        char tile;  // at column 5, rows 11 and 12 when stacked, row 12 otherwise
        bool stacked;
        double x, y;
        int ground;
    };
    const Case cases[] = {
        {"the floor", '.', false, 220.0, 300.0, 520},
        {"a block on the floor", '#', false, 220.0, 300.0, 480},
        {"at the top of the screen", '.', false, 220.0, 0.0, kNoGround},
        {"at the bottom of the playfield", '.', false, 220.0, 539.0, kNoGround},
        {"a stack: its top", '#', true, 220.0, 300.0, 440},
        {"inside the stack: the blocks below it have blocks above", '#', true, 220.0, 450.0, kNoGround},
        {"a rising slope", '/', false, 210.0, 300.0, 510},
        {"a falling slope", '\\', false, 210.0, 300.0, 490},
        {"a hanging diagonal gives nothing, and covers the floor", '7', false, 220.0, 300.0, kNoGround},
        {"a hole in the floor", ' ', false, 220.0, 300.0, kNoGround},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = FloorLevel();
        if (c.tile == ' ') Put(rows, 5, 13, '.');
        else Put(rows, 5, 12, c.tile);
        if (c.stacked) Put(rows, 5, 11, c.tile);
        test::SetLevel(rows);
        EXPECT_EQ(ProjectileGroundBelow(Level, GridColumnAt(c.x), c.x, c.y), c.ground);
    }
}

TEST_F(ProjectileTest, BrakingBringsTheSpeedToNaughtAndNeverPast) {
    struct Case {
        double vx, braking, step, after;
    };
    const Case cases[] = {
        {0.3, 0.5, 1.0, 0.0}, {-0.3, 0.5, 1.0, 0.0}, {1.0, 0.25, 1.0, 0.75},
        {-1.0, 0.25, 2.0, -0.5}, {1.0, 0.5, 0.0, 1.0}, {0.0, 0.5, 1.0, 0.0},
    };
    test::SetLevel(FloorLevel());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vx) + " braked by " + std::to_string(c.braking) + " for " +
                     std::to_string(c.step));
        Bubbleball ball(400.0, 300.0, c.vx, 0.0, 0.0, 0.0, c.braking, 100, 0);
        fStepTime = c.step;
        ball.ApplyBraking();
        EXPECT_DOUBLE_EQ(ball.vx, c.after);
    }
}

TEST_F(ProjectileTest, ABallStopsAtTheFirstWallOrSlopeFaceAhead) {
    struct Case {
        const char* name;
        bool lone;  // a single block with room above and below, at column 10 row 9
        char slope;  // else at column 10, row 12
        double x, y, d;
        bool met;
        double at;
    };
    const Case cases[] = {
        {"flying right into a wall", false, 0, 390.0, 470.0, 20.0, true, 399.0},
        {"short of it", false, 0, 380.0, 470.0, 5.0, false, 0.0},
        {"flying left into its other face", false, 0, 450.0, 470.0, -20.0, true, 440.0},
        {"flying left away from it", false, 0, 380.0, 470.0, -20.0, false, 0.0},
        {"past a lone block", true, 0, 390.0, 380.0, 20.0, false, 0.0},
        {"into a rising slope", false, '/', 410.0, 500.0, 20.0, true, 420.0},
        {"into a falling slope from the right", false, '\\', 440.0, 500.0, -20.0, true, 421.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = FloorLevel();
        if (c.lone) Put(rows, 10, 9, '#');
        else if (c.slope) Put(rows, 10, 12, c.slope);
        else for (int r = 11; r <= 12; ++r) Put(rows, 10, r, '#');
        test::SetLevel(rows);
        const BallStop stop = FlyingBallStop(Level, c.x, c.y, c.d);
        EXPECT_EQ(stop.met, c.met);
        if (c.met) {
            EXPECT_EQ(stop.x, c.at);
        }
    }
}

TEST_F(ProjectileTest, AFireballEndsWhereItMayLandOrAtTheScreensEdgesAndBottom) {
    struct Case {
        const char* name;
        double x, y, vx, vy;
        int life, mayLand;
        double endX, endY;  // -1: anywhere
    };
    const Case cases[] = {
        {"landing on a block", 420.0, 300.0, 0.0, 2.0, 1000, 1, 420.0, 440.0},
        {"falling through everything", 420.0, 300.0, 0.0, 2.0, 1000, 0, 420.0, 700.0},
        {"into a wall", 300.0, 460.0, 3.0, 0.0, 1000, 1, 399.0, -1.0},
        {"through it", 300.0, 100.0, 8.0, 0.0, 1000, 0, 800.0, -1.0},
        {"off the left edge", 10.0, 100.0, -3.0, 0.0, 1000, 0, 0.0, -1.0},
        {"at the end of its life", 200.0, 100.0, 0.0, 0.0, 10, 0, 200.0, -1.0},
    };
    std::vector<std::string> rows = FloorLevel();
    for (int r = 11; r <= 12; ++r) Put(rows, 10, r, '#');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SetLevel(rows);
        Fireball& fireball = Keep(new Fireball(c.x, c.y, c.vx, c.vy, c.life, 0, c.mayLand));
        const int steps = FlyOut(fireball);
        ASSERT_EQ(fireball.bFinished, 1);
        if (c.endX >= 0.0) {
            EXPECT_EQ(fireball.x, c.endX);
        }
        if (c.endY >= 0.0) {
            EXPECT_EQ(fireball.y, c.endY);
        }
        if (c.life == 10) {
            EXPECT_EQ(steps, 11) << "it lives a little more than its life";
        }
        EXPECT_EQ(fireball.column, GridColumnAt(fireball.x)) << "its column follows it";
    }
}

TEST_F(ProjectileTest, AFallingFireballDrawsItsOwnFallAndFallsStraight) {
    test::SetLevel(FloorLevel());
    for (int i = 0; i < 20; ++i) {
        Fireball& fireball = Keep(new Fireball(300.0, -20.0, 0.0, 5.0, 1000, 2, 0));
        EXPECT_GE(fireball.vy_fall, 0.020);
        EXPECT_LE(fireball.vy_fall, 0.040 + 1e-12);
        EXPECT_GE(fireball.vy_maxfall, 5.0);
        EXPECT_LE(fireball.vy_maxfall, 7.0 + 1e-12);
        FlyOut(fireball);
        EXPECT_EQ(fireball.x, 300.0);
        EXPECT_EQ(fireball.y, 700.0);
    }
    EXPECT_FALSE(Effects.FireballTrailParticles.empty()) << "it trails its glow";
}

TEST_F(ProjectileTest, AFireSplinterShrinksAwayAndItsTrailFadesAfterIt) {
    test::SetLevel(FloorLevel());
    FireSplinter& splinter = Keep(new FireSplinter(400.0, 300.0, 2.0, -1.0));
    double red = splinter.red, size = splinter.Size;
    fStepTime = 1.0;
    while (!splinter.bFinished) {
        const std::size_t trail = Effects.FireSplinterTrailParticles.size();
        const double sizeBefore = splinter.Size;
        splinter.Update();
        if (Effects.FireSplinterTrailParticles.size() > trail) {
            // Dimmer and smaller as the splinter shrinks.
            const Particle& glow = Effects.FireSplinterTrailParticles.back();
            EXPECT_DOUBLE_EQ(glow.Alpha, std::min(sizeBefore * 430.0, 255.0));
            EXPECT_DOUBLE_EQ(glow.Scale, std::min(2.0 * sizeBefore, 1.0));
            EXPECT_GT(glow.FadeSpeed, 0.0) << "it fades";
        }
        EXPECT_LE(splinter.Size, size);
        EXPECT_GE(splinter.red, red);
        EXPECT_LE(splinter.red, 255.0);
        size = splinter.Size;
        red = splinter.red;
        ASSERT_LT(splinter.LifeTime++, 300.0);
    }
    EXPECT_EQ(splinter.Size, 0.0);
    // The glows it left go in a while.
    ParticleManager manager;
    for (int i = 0; i < 60 && !Effects.FireSplinterTrailParticles.empty(); ++i) manager.Update();
    EXPECT_TRUE(Effects.FireSplinterTrailParticles.empty());
}

TEST_F(ProjectileTest, ABubbleBallIsTurnedAlongItsFlight) {
    struct Case {
        const char* name;
        double vx, vy, heading;
    };
    const double a = std::asin(std::sqrt(0.5));
    const Case cases[] = {
        {"right", 1.0, 0.0, -1.5707},
        {"left", -1.0, 0.0, 3.1415 - 1.5707},
        {"up", 0.0, -1.0, 1.57075 - 1.5707},
        {"down", 0.0, 1.0, 4.71225 - 1.5707},
        {"down right", 1.0, 1.0, 6.2831 - a - 1.5707},
        {"down left", -1.0, 1.0, a + 3.1415 - 1.5707},
        {"up left", -1.0, -1.0, 3.1415 - a - 1.5707},
        {"up right", 1.0, -1.0, a - 1.5707},
        {"still: the heading it had", 0.0, 0.0, 0.25},
    };
    test::SetLevel(FloorLevel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bubbleball& ball = Keep(new Bubbleball(400.0, 300.0, c.vx, c.vy, 0.0, 4.0, 0.0, 100, 0));
        ball.Heading = 0.25;
        fStepTime = 0.0;
        ball.Update();
        EXPECT_NEAR(ball.Heading, c.heading, 1e-9);
    }
}

TEST_F(ProjectileTest, ABubbleBallSpatDownPassesTheFloorsUntilTheBottomRows) {
    std::vector<std::string> rows = FloorLevel();
    for (int c = 0; c < 20; ++c) {
        Put(rows, c, 5, '#');
        Put(rows, c, 9, '#');
    }
    test::SetLevel(rows);
    const BubbleballParameters& p = BubbleballParams;
    Bubbleball& ball = Keep(new Bubbleball(420.0, 150.0, 0.0, 5.0, p.vy_fall, p.vy_maxfall, p.vx_braking, 1000, 0));
    FlyOut(ball);
    EXPECT_EQ(ball.bMayLand, 1);
    EXPECT_EQ(ball.y, 520.0) << "it burst on the bottom floor";
}

TEST_F(ProjectileTest, ABubbleBallLandsWhereItHasFlownNotWhereItStarted) {
    // No floor under its start: it must search the ground in the columns it reaches.
    std::vector<std::string> rows = FloorLevel();
    for (int c = 0; c < 8; ++c) Put(rows, c, 13, '.');
    test::SetLevel(rows);
    const BubbleballParameters& p = BubbleballParams;
    Bubbleball& ball = Keep(new Bubbleball(60.0, 300.0, 3.0, 0.0, p.vy_fall, p.vy_maxfall, 0.0, 1000, 1));
    FlyOut(ball);
    EXPECT_GT(ball.x, 320.0);
    EXPECT_EQ(ball.y, 520.0);
}

TEST_F(ProjectileTest, ABubbleBallPuffsThreeBubblesAndItsFilesTrailKeysChangeNothing) {
    test::SetLevel(FloorLevel());
    auto puffs = [&](double startScale, double alpha) {
        EmptyEffectLists();
        BubbleballParameters& p = BubbleballParams;
        const BubbleballParameters kept = p;
        p.start_scale = startScale;
        p.start_alpha = p.valpha = alpha;
        p.vscale = startScale;
        GameSrand(kSeed);
        Bubbleball& ball = Keep(new Bubbleball(400.0, 200.0, 2.0, -2.0, 0.04, 4.0, 0.0, 100, 1));
        p = kept;
        fStepTime = 1.0;
        ball.Update();
        EXPECT_EQ(Effects.BubbleballTrailParticles.size(), 3u) << "one big bubble and two small ones";
        for (int i = 0; i < 30; ++i) ball.Update();
        return Effects.BubbleballTrailParticles;
    };
    const ParticleList shipped = puffs(BubbleballParams.start_scale, BubbleballParams.start_alpha);
    const ParticleList other = puffs(3.0, 17.0);
    ASSERT_EQ(shipped.size(), other.size());
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        EXPECT_EQ(shipped[i].x, other[i].x);
        EXPECT_EQ(shipped[i].Scale, other[i].Scale);
        EXPECT_EQ(shipped[i].Alpha, other[i].Alpha);
        EXPECT_EQ(shipped[i].Color, other[i].Color);
    }
}

}  // namespace
