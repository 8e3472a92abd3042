// The flying shots with the shipped settings: the fireball's flight and end, the fire
// splinter shrinking away with a trail that fades, and the bubble ball's heading,
// landing on the bottom rows and trail.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Parameters.h"
#include "gameplay/EffectLists.h"
#include "gameplay/ParticleManager.h"
#include "monsters/Bubbleball.h"
#include "monsters/Fireball.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

// Flies fireballs, fire splinters and bubble balls through small levels and checks where they end,
// which way they face and what trail they leave. A test sets its level first, then hands each new
// shot to Keep, which owns and initialises it, and then steps it by hand or with FlyOut. The step
// time, the shipped parameters and the trail lists are globals shared by all of this, so tests set
// the step they need and put back what they change.
class ProjectileTest : public test::MonsterLevelTest {
protected:
    // Runs before the shots and the base fixture are destroyed, so no trail particles stay in the
    // global lists for the next test.
    ~ProjectileTest() override { EmptyEffectLists(); }

    // Takes ownership of a raw pointer and returns it under its own type, so a test can read the
    // fields of that kind of shot. The reference stays valid when the vector grows, because only
    // the owning pointers move.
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
        // The limit ends the loop for a shot that never finishes. The caller must therefore check
        // bFinished, as the step count alone does not tell the two endings apart.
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
    // Two stacked blocks fill x 400 to 439 from y 440 down. A fireball falling at x 420 thus lands
    // at 440, and one flying right at y 460 stops at 399, just short of the face. With mayLand 0
    // the blocks are ignored and only the screen's limits or the life end the flight.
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
            // With steps of 1.0, a life of 10 ends on the eleventh step.
            EXPECT_EQ(steps, 11) << "it lives a little more than its life";
        }
        EXPECT_EQ(fireball.column, GridColumnAt(fireball.x)) << "its column follows it";
    }
}

TEST_F(ProjectileTest, AFallingFireballDrawsItsOwnFallAndFallsStraight) {
    test::SetLevel(FloorLevel());
    // The fall values differ from one fireball to the next, so twenty are made and checked against
    // a range. The 1e-12 leaves room for rounding at the upper bounds.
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
        // The count before the update tells whether this step left a glow; without growth the last
        // particle would be an older one.
        const std::size_t trail = Effects.FireSplinterTrailParticles.size();
        // The glow is made from the size before this step's shrinking. A size of 0.3 gives alpha
        // 129 and scale 0.6; the caps take hold from about 0.593 for alpha and from 0.5 for scale.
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
        // The test moves LifeTime on itself, one per step, and uses it to stop a splinter that
        // never finishes.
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
    // 45 degrees, about 0.7854. The expected headings use the rounded constants 1.5707, 3.1415 and
    // 6.2831, because with a tolerance of 1e-9 exact values of pi would not match: "up" comes to
    // 0.00005, not 0.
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
        // With no time passing, the heading comes from exactly the velocity given. The 0.25 set
        // above shows whether a still ball leaves it alone.
        fStepTime = 0.0;
        ball.Update();
        EXPECT_NEAR(ball.Heading, c.heading, 1e-9);
    }
}

TEST_F(ProjectileTest, ABubbleBallSpatDownPassesTheFloorsUntilTheBottomRows) {
    std::vector<std::string> rows = FloorLevel();
    // Two full floors, with tops at 200 and 360, lie between the start at 150 and the bottom floor
    // at 520. The ball starts with landing off and must turn it on by itself on the way.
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
    // Clears the floor from x 0 to 319. The ball starts at 60 and has no braking, so it has to
    // cross the gap before it finds ground.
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
        // The same seed before each run gives the same random draws, which lets the two trails be
        // compared particle by particle with exact equality.
        GameSrand(kSeed);
        Bubbleball& ball = Keep(new Bubbleball(400.0, 200.0, 2.0, -2.0, 0.04, 4.0, 0.0, 100, 1));
        // The changed values are in force only while the ball is built and initialised; they are
        // put back before it moves.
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
