// The effect motions on a few particles with known inputs: falling with friction and a
// speed limit, the accelerating fade, orbits, pulsing and late fades, the explosions'
// smoke with its random numbers in order, and the death stars' swing.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ParticleEmitter.h"
#include "engine/Random.h"
#include "gameplay/EffectPhysics.h"
#include "support/EffectFixtures.h"

namespace {

// Runs each particle motion on hand-made particles and compares the result with values worked out
// from its rule. A test builds a particle with `At`, sets the few fields the motion reads, copies
// it into a list and steps the list, which the motion changes in place. Ages, speeds and alphas
// carry over from step to step, so the checks inside a run depend on the number of steps before
// them. The smoke test also depends on the game's shared random sequence, which it seeds twice to
// know the draws in advance.
class EffectPhysicsTest : public test::EffectsTest {};

// Sets the birth point along with the position, because the orbiting motions place a particle
// around x0 and y0. It starts fully opaque with a downward fade direction.
Particle At(double x, double y) {
    Particle p;
    p.x = p.x0 = x;
    p.y = p.y0 = y;
    p.Alpha = 255.0;
    p.FadeDir = -1;
    return p;
}

// Start values, one step of `dt`, and the state wanted after it.
struct FallCase {
    const char* what;
    double x, y, vx, vy, gravity, maxVy, friction;
    double dt;
    double wantX, wantY, wantVx, wantVy, wantAlpha;
};

TEST_F(EffectPhysicsTest, DropMotionFallsWithFrictionThatNeverReversesAndLeavesBelowTheScreen) {
    // x moves by the speed before friction, y by the speed after gravity and the limit. In the
    // longer step vy becomes -6 + 0.2 * 2 = -5.6 and y -5.6 * 2 = -11.2, while x gains 1 * 2 and
    // only then vx drops to 0.96.
    const FallCase cases[] = {
        {"friction slows", 100, 100, 2.0, 0.0, 0.0, 10.0, 0.5, 1.0, 102.0, 100.0, 1.5, 0.0, 255.0},
        {"friction stops, never reverses", 100, 100, 0.3, 0.0, 0.0, 10.0, 0.5, 1.0, 100.3, 100.0, 0.0, 0.0, 255.0},
        {"leftwards too", 100, 100, -0.3, 0.0, 0.0, 10.0, 0.5, 1.0, 99.7, 100.0, 0.0, 0.0, 255.0},
        {"at rest stays at rest", 100, 100, 0.0, 0.0, 0.0, 10.0, 0.5, 1.0, 100.0, 100.0, 0.0, 0.0, 255.0},
        {"gravity, then the limit", 0, 0, 0.0, 9.9, 0.2, 10.0, 0.0, 1.0, 0.0, 10.0, 0.0, 10.0, 255.0},
        {"a longer step", 0, 0, 1.0, -6.0, 0.2, 10.0, 0.02, 2.0, 2.0, -11.2, 0.96, -5.6, 255.0},
        {"down to 650 exactly stays visible", 0, 649, 0.0, 1.0, 0.0, 10.0, 0.0, 1.0, 0.0, 650.0, 0.0, 1.0, 255.0},
        {"below 650 is gone", 0, 649, 0.0, 1.01, 0.0, 10.0, 0.0, 1.0, 0.0, 650.01, 0.0, 1.01, 0.0},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.what);
        Particle p = At(c.x, c.y);
        p.vx = c.vx;
        p.vy = c.vy;
        p.Gravity = c.gravity;
        p.MaxVy = c.maxVy;
        p.Friction = c.friction;
        // The list holds its own copy, so results are read from list[0] and `p` keeps the start
        // values.
        ParticleList list{p};
        DropMotion(list, c.dt);
        EXPECT_DOUBLE_EQ(list[0].x, c.wantX);
        EXPECT_DOUBLE_EQ(list[0].y, c.wantY);
        EXPECT_DOUBLE_EQ(list[0].vx, c.wantVx);
        EXPECT_DOUBLE_EQ(list[0].vy, c.wantVy);
        EXPECT_EQ(list[0].Alpha, c.wantAlpha);
    }
}

TEST_F(EffectPhysicsTest, ShatterMotionFadesFasterAndFasterToExactlyNothing) {
    Particle p = At(0, 0);
    p.FadeSpeed = 0.2;
    p.MaxVy = 5.0;
    p.y = 700.0;  // no screen test: it keeps its alpha below 650
    ParticleList list{p};
    std::vector<double> alphas;
    // 113 steps are the first to use up the alpha: at 112 the loss is 22.4^2 / 2 = 250.88, at 113
    // it is 255.38, which must be cut to exactly 0.
    for (int t = 1; t <= 113; ++t) {
        ShatterMotion(list, 1.0);
        alphas.push_back(list[0].Alpha);
    }
    // 255 - (0.2 t)^2 / 2.
    EXPECT_NEAR(alphas[0], 254.98, 1e-9);
    // Index 49 is step 50: 10^2 / 2 = 50 lost.
    EXPECT_NEAR(alphas[49], 205.0, 1e-6);
    EXPECT_GT(alphas[78], 127.5) << "half faded at about 79.8";
    EXPECT_LT(alphas[79], 127.5);
    EXPECT_GT(alphas[111], 0.0) << "gone at about 112.9";
    EXPECT_EQ(alphas[112], 0.0);
    // A further step after the end must not take alpha below zero.
    ShatterMotion(list, 1.0);
    EXPECT_EQ(list[0].Alpha, 0.0);
}

TEST_F(EffectPhysicsTest, SwirlMotionOrbitsTheBirthPointWithADecayingOutwardSpeedAndFadesLate) {
    Particle p = At(100, 200);
    p.vx = 10.0;
    p.FadeSpeed = 5.0;
    ParticleList list{p};
    // The radius grows by the full speed of 10 before that speed decays by 4.5 percent to 9.55.
    SwirlMotion(list, 1.0, 0.01);
    EXPECT_DOUBLE_EQ(list[0].Extra.OrbitAngle, 0.01);
    EXPECT_DOUBLE_EQ(list[0].Extra.OrbitRadius, 10.0);
    EXPECT_DOUBLE_EQ(list[0].x, 100.0 + std::cos(0.01) * 10.0);
    EXPECT_DOUBLE_EQ(list[0].y, 200.0 - std::sin(0.01) * 10.0) << "a growing angle turns up on the screen";
    EXPECT_DOUBLE_EQ(list[0].vx, 10.0 - 10.0 * 0.045);

    // The age reaches 50 here, and the fade needs more than 50, so step 51 is the first to take
    // off 5.
    for (int t = 2; t <= 50; ++t) SwirlMotion(list, 1.0, 0.01);
    EXPECT_EQ(list[0].Alpha, 255.0) << "no fade until past age 50";
    SwirlMotion(list, 1.0, 0.01);
    EXPECT_EQ(list[0].Alpha, 250.0);
    // The circle it lies on.
    const double r = list[0].Extra.OrbitRadius;
    EXPECT_NEAR(std::hypot(list[0].x - 100.0, list[0].y - 200.0), r, 1e-9);

    Particle still = At(0, 0);
    // Far past the fade age, so only the missing fade speed can keep it opaque.
    still.Extra.Age = 500.0;
    ParticleList unfaded{still};
    SwirlMotion(unfaded, 1.0, 0.02);
    EXPECT_EQ(unfaded[0].Alpha, 255.0) << "without a fade speed it never fades";
}

TEST_F(EffectPhysicsTest, PulseFadeRisesWhileYoungThenFades) {
    struct Case {
        double life;
        std::vector<double> alphas;  // after each step of 1
    };
    // Alpha rises while the age after the step is below `life`. With life 3, steps 1 and 2 add 50
    // and step 3 already subtracts; with life 10, it holds at 255 through step 9. A life of zero
    // or less never rises, so 1 - 50 is cut to 0.
    const Case cases[] = {
        {3.0, {51.0, 101.0, 51.0, 1.0, 0.0}},
        {10.0, {51.0, 101.0, 151.0, 201.0, 251.0, 255.0, 255.0, 255.0, 255.0, 205.0}},
        {0.0, {0.0}},
        {-5.0, {0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        // The fade direction is downward from the start, yet the first step can rise: the age
        // decides, not this field.
        Particle p = At(0, 0);
        p.Alpha = 1.0;
        p.FadeSpeed = 50.0;
        ParticleList list{p};
        for (double want : c.alphas) {
            PulseFade(list, 1.0, c.life);
            EXPECT_EQ(list[0].Alpha, want);
        }
    }
}

TEST_F(EffectPhysicsTest, LateFadeWaitsTenTimeUnits) {
    Particle p = At(0, 0);
    p.FadeSpeed = 100.0;
    ParticleList list{p};
    for (int t = 1; t <= 10; ++t) LateFade(list, 1.0);
    EXPECT_EQ(list[0].Alpha, 255.0);
    LateFade(list, 1.0);
    EXPECT_EQ(list[0].Alpha, 155.0);
    // A step of 2 would take 200 from the 155 left.
    LateFade(list, 2.0);
    EXPECT_EQ(list[0].Alpha, 0.0) << "not below 0";
}

TEST_F(EffectPhysicsTest, AnExplosionPastFrameSixLeavesOnePuffWithItsNumbersInOrder) {
    ParticleEmitter emitter;
    const AnimParams smokeRecord = test::StillRecord();
    Particle blast = At(300, 400);
    blast.Anim.Frame = 6.0;
    ParticleList explosions{blast};
    ParticleList smoke;
    SmokeSource(explosions, smoke, smokeRecord, emitter);
    EXPECT_TRUE(smoke.empty()) << "frame 6 itself is not past it";

    // The expected values come from the same seed: eight draws are noted, then the seed is set
    // again so SmokeSource meets the same numbers. A draw added, dropped or moved inside it shifts
    // the ones after it and fails the checks below.
    std::vector<int> r;
    GameSrand(77);
    for (int k = 0; k < 8; ++k) r.push_back(GameRand());
    GameSrand(77);
    explosions[0].Anim.Frame = 6.01;
    SmokeSource(explosions, smoke, smokeRecord, emitter);
    ASSERT_EQ(smoke.size(), 1u);
    EXPECT_EQ(explosions[0].Extra.Age, 1.0) << "marked done";
    const Particle& puff = smoke[0];
    // The size of the spin uses draw 0 but its sign draw 2, with the angle's draw between them. A
    // draw of 5 gives (2 + 1) * 0.0025 = 0.0075.
    const double spin = (r[0] % 3 + 1) * 0.0025;
    EXPECT_DOUBLE_EQ(puff.AngleSpeed, r[2] % 2 == 0 ? -spin : spin);
    EXPECT_EQ(puff.Angle, r[1] % 10);
    EXPECT_EQ(puff.Alpha, 255.0);
    EXPECT_DOUBLE_EQ(puff.FadeSpeed, (r[3] % 11 + 25) * 0.1);
    EXPECT_EQ(puff.FadeDir, -1);
    EXPECT_EQ(puff.bFlip, r[4] % 2 == 0 ? 1 : 0);
    EXPECT_EQ(puff.vx, 0.0) << "straight up";
    // Negative is up on the screen: a draw of 25 gives -(4 + 30) * 0.01 = -0.34.
    EXPECT_DOUBLE_EQ(puff.vy, -(r[5] % 21 + 30) * 0.01);
    // The offset is not symmetric: a draw of 14 gives -7, a draw of 13 gives 6.
    EXPECT_EQ(puff.x, 300.0 + (r[6] % 14 - 7));
    EXPECT_EQ(puff.y, 400.0 + (r[7] % 14 - 7));
    EXPECT_EQ(puff.Scale, 1.0);
    EXPECT_EQ(puff.ScaleSpeed, 0.028);
    EXPECT_EQ(puff.ScaleTarget, 10.0);
    EXPECT_EQ(puff.ScaleDir, 1);
    EXPECT_EQ(puff.bLoop, 0);
    EXPECT_EQ(puff.Color, -1) << "white";
    EXPECT_EQ(puff.Anim.FrameWidth, smokeRecord.FrameWidth);

    // The frame is well past 6 again, so only the mark left in Age can hold back another puff.
    explosions[0].Anim.Frame = 9.0;
    SmokeSource(explosions, smoke, smokeRecord, emitter);
    EXPECT_EQ(smoke.size(), 1u) << "never a second puff";
}

TEST_F(EffectPhysicsTest, DeathStarsSwingOutToTheirReachAndBackTurningTheirWay) {
    struct Case {
        const char* colour;
        double turnRate;
        bool clockwise;
    };
    // A negative rate turns clockwise on the screen, because y grows downwards.
    for (const Case& c : {Case{"red", -0.01, true}, Case{"white", -0.02, true}, Case{"yellow", 0.015, false}}) {
        SCOPED_TRACE(c.colour);
        Particle p = At(400, 300);
        p.vx = 100.0;
        p.FadeSpeed = 5.0;
        p.Extra.OrbitRadius = 0.5;
        ParticleList list{p};
        double farthest = 0.0;
        int farthestAt = 0;
        // 121 steps cover the whole swing, about 60 out and as many back.
        for (int t = 1; t <= 121; ++t) {
            StarWave(list, 1.0, c.turnRate, 60.0);
            const double r = std::hypot(list[0].x - 400.0, list[0].y - 300.0);
            // A strict comparison keeps the first step of equally distant ones.
            if (r > farthest) {
                farthest = r;
                farthestAt = t;
            }
            if (t == 1) {
                // Out along the first ray (angle 0, to the right), turning its way.
                EXPECT_GT(list[0].x, 400.0);
                // From the right-hand ray, moving down (a larger y) is clockwise.
                EXPECT_EQ(list[0].y > 300.0, c.clockwise);
            }
            if (t == 60) {
                EXPECT_EQ(list[0].Alpha, 255.0) << "no fade until past its fade age";
            }
            if (t == 61) {
                EXPECT_EQ(list[0].Alpha, 250.0);
            }
        }
        EXPECT_NEAR(farthest, 100.0, 0.01) << "the reach";
        // Around the turning point the distance hardly changes, so either step may come out
        // farthest.
        EXPECT_TRUE(farthestAt == 60 || farthestAt == 61) << farthestAt;
        EXPECT_LT(std::hypot(list[0].x - 400.0, list[0].y - 300.0), 2.0) << "back where it started";
    }
    Particle start = At(10, 20);
    start.vx = 60.0;
    start.Extra.OrbitRadius = 0.5;
    ParticleList list{start};
    // A step of no time still sets the position, and neither the speed of 60 nor the radius of 0.5
    // may show up in it.
    StarWave(list, 0.0, -0.02, 40.0);
    EXPECT_EQ(list[0].x, 10.0) << "a star starts at its point";
    EXPECT_EQ(list[0].y, 20.0);
}

}  // namespace
