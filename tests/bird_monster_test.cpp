// The bird with the shipped settings: it rests, stands up and takes off; its take-off
// and flight speeds vary between 0.8 and 1.2 times its keys; once hit it stays on the
// screen, takes slopes for ground and thaws only on the ground; its wings beat by the
// frame's time in both passes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/FrameTimer.h"
#include "engine/GameState.h"
#include "gameplay/RuleGlobals.h"
#include "monsters/BirdMonster.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

class BirdMonsterTest : public test::MonsterLevelTest {
protected:
    // Returns the bird already standing on the floor. EXPECT is used because gtest's ASSERT macros
    // need a function returning void.
    BirdMonster& Landed(int column, int row = 12) {
        BirdMonster& bird = Make<BirdMonster>(column, row, 1);
        EXPECT_TRUE(Land(bird));
        return bird;
    }
    static bool Stood(const BirdMonster& bird) {
        // The stand-up animation counts as finished when its frame reaches NumFrames, on whichever
        // side the bird faces.
        return bird.Stand.Left.Frame == bird.Stand.Left.NumFrames ||
               bird.Stand.Right.Frame == bird.Stand.Right.NumFrames;
    }
};

TEST_F(BirdMonsterTest, ItRestsAndTakesOffOnceItHasStoodUp) {
    struct Case {
        const char* name;
        double restDelay;
        int shortestRest;  // steps on the ground before the take-off
    };
    // Take-off needs both the rest and the stand-up, so the slower one sets the time. With a delay
    // of 5 the standing up decides, at 40 to 55 steps; with 150 the rest does, at 150 to 165.
    const Case cases[] = {
        {"rested before it has stood up", 5.0, 40},
        {"stood up before it has rested", 150.0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SetLevel(FloorLevel());
        BirdMonster& bird = Landed(9);
        bird.RestDelay = c.restDelay;
        int steps = 0;
        bool stood = false;
        while (!bird.bJumping) {
            // Taken before the step, so after the loop it tells how the bird stood when the
            // take-off step began.
            stood = Stood(bird);
            Step(bird);
            ASSERT_EQ(bird.vx, 0.0) << "it does not walk";
            // Ends the loop with a failure if the bird never takes off.
            ASSERT_LT(++steps, 400);
        }
        EXPECT_TRUE(stood) << "it takes off only once it has stood up";
        EXPECT_GE(steps, c.shortestRest);
        EXPECT_LE(steps, c.shortestRest + 15);
        // The take-off clears the rest time and draws a new delay between 60 and 170, replacing
        // the one set above.
        EXPECT_EQ(bird.RestTime, 0.0);
        EXPECT_GE(bird.RestDelay, 60.0);
        EXPECT_LE(bird.RestDelay, 170.0);
    }
}

TEST_F(BirdMonsterTest, EachFlightTakesOffAndFliesAtItsOwnShareOfTheKeys) {
    test::SetLevel(FloorLevel());
    BirdMonster& bird = Landed(9);
    const std::set<double> shares = {0.8, 0.9, 1.0, 1.1, 1.2};
    // Compares with a tolerance, as a factor such as 1.1 has no exact binary form.
    auto share = [&](double value) {
        for (double s : shares)
            if (std::abs(value - s) < 1e-9) return true;
        return false;
    };
    std::set<double> flights;
    for (int flight = 0; flight < 6; ++flight) {
        ASSERT_TRUE(StepUntil(bird, [&] { return bird.bInAir == 1; }, 500));
        // The take-off, and this step's gravity.
        EXPECT_TRUE(share(bird.JumpSpeedFactor)) << bird.JumpSpeedFactor;
        // The step that takes off also adds gravity, so the speed is already vy_fall short of the
        // full jump.
        EXPECT_DOUBLE_EQ(bird.vy, -bird.JumpSpeedFactor * bird.vy_jump + bird.vy_fall);
        EXPECT_TRUE(share(bird.FlySpeedFactor)) << bird.FlySpeedFactor;
        flights.insert(bird.FlySpeedFactor);
        bool flew = false;
        while (!bird.OnGround) {
            Step(bird);
            // Steps without sideways movement are passed over; flew makes sure that not all of
            // them were.
            if (bird.vx == 0.0) continue;
            flew = true;
            ASSERT_DOUBLE_EQ(std::abs(bird.vx), bird.FlySpeedFactor * bird.vx_air);
        }
        EXPECT_TRUE(flew);
    }
    // Two different values in six flights are enough, since draws from five shares may repeat.
    EXPECT_GE(flights.size(), 2u) << "drawn again at every take-off";
}

TEST_F(BirdMonsterTest, OnceHitItIsHeldOnTheScreen) {
    std::vector<std::string> rows = FloorLevel();
    // Opens the floor from column 7 to 13. With 40-pixel tiles, x 420 is the middle of column 10
    // and so of the hole.
    for (int c = 7; c <= 13; ++c) Put(rows, c, 13, '.');
    for (int hit : {0, 1}) {
        SCOPED_TRACE(hit ? "hit" : "never hit");
        test::SetLevel(rows);
        BirdMonster& bird = Landed(3);
        bird.bHit = hit;
        // Over the hole, falling.
        bird.posx = 420.0;
        bird.FootY = 500.0;
        bird.OnGround = 0;
        bird.vy = 1.0;
        bool bounced = false, wrapped = false;
        for (int i = 0; i < 200 && !bounced && !wrapped; ++i) {
            Step(bird);
            if (hit) {
                // The bird may pass the lower limit by one step's fall before it is turned back.
                ASSERT_LE(bird.FootY, 540.0 + bird.vy_maxfall);
            }
            // It starts out falling, so an upward speed means a bounce, and feet above 0 mean it
            // has come round to the top.
            bounced = bird.vy < 0.0;
            wrapped = bird.FootY < 0.0;
        }
        EXPECT_EQ(bounced, hit == 1);
        EXPECT_EQ(wrapped, hit == 0) << "it falls out and comes back at the top";
    }
    {
        SCOPED_TRACE("at the top");
        test::SetLevel(FloorLevel());
        BirdMonster& bird = Landed(3);
        bird.bHit = 1;
        bird.OnGround = 0;
        bird.FootY = 40.0;
        bird.vy = -3.0;
        Step(bird);
        // The feet are held at one and a half heights and the upward speed is dropped. Gravity
        // then acts in the same step, so both values end up vy_fall further on.
        EXPECT_DOUBLE_EQ(bird.FootY, 1.5 * bird.Height + bird.vy_fall);
        EXPECT_DOUBLE_EQ(bird.vy, bird.vy_fall);
    }
}

TEST_F(BirdMonsterTest, UntilItIsHitItTakesSlopesForOpenAir) {
    std::vector<std::string> rows = FloorLevel();
    // The slope fills row 12, from 480 to 520. Its middle is at 500 and the block below begins at
    // 520, which are the two heights expected.
    Put(rows, 10, 12, '/');
    for (int hit : {0, 1}) {
        SCOPED_TRACE(hit ? "hit" : "never hit");
        test::SetLevel(rows);
        BirdMonster& bird = Make<BirdMonster>(10, 11, 1);
        bird.bHit = hit;
        ASSERT_TRUE(Land(bird));
        // On the block under the slope, or on the slope where its centre is.
        EXPECT_EQ(bird.FootY, hit ? 500.0 : 520.0);
        // Twenty steps are too few for standing up and taking off, so the height can change only
        // by sinking or slipping.
        for (int i = 0; i < 20; ++i) Step(bird);
        EXPECT_EQ(bird.FootY, hit ? 500.0 : 520.0) << "it sits still there";
    }
}

TEST_F(BirdMonsterTest, AHitBirdThawsOnlyOnTheGround) {
    test::SetLevel(FloorLevel());
    BirdMonster& bird = Landed(9);
    // Waits until the bird is well above the floor at 520, so that there are airborne steps to
    // check after the hit.
    ASSERT_TRUE(StepUntil(bird, [&] { return bird.bInAir == 1 && bird.FootY < 450.0; }, 500));
    Hit(bird, 100.0);
    while (!bird.OnGround) {
        Step(bird);
        // Checked after the landing step as well: thawing begins with the first step that starts
        // on the ground.
        ASSERT_EQ(bird.FreezeLevel, 100.0);
    }
    Step(bird);
    EXPECT_LT(bird.FreezeLevel, 100.0);
    EXPECT_EQ(bird.bHit, 1);
}

TEST_F(BirdMonsterTest, ItsWingsBeatByTheFramesTimeInBothPasses) {
    test::SetLevel(FloorLevel());
    BirdMonster& bird = Landed(9);
    // Waits for a moment in the air with no turn under way, so that the flying animation is the
    // one that moves.
    ASSERT_TRUE(StepUntil(bird, [&] { return bird.bInAir == 1 && bird.Turn.Frame == 0.0; }, 500));
    const double frameTime = fGameFrameTime;
    // A value other than 1, so that an animation ignoring the frame time would give a different
    // result. The old value is put back at the end because the timer is global.
    fGameFrameTime = 1.5;
    const double before = bird.Fly.Right.Frame;
    // A frame of one step: the animate pass after it, then the render pass.
    Step(bird);
    bDrawPass = 1;
    bird.Draw();
    bDrawPass = 0;
    // Two passes of 1.5 each move the wings by 3 times AnimSpeed. One pass alone would give only
    // half of that.
    EXPECT_NEAR(bird.Fly.Right.Frame, before + 2 * 1.5 * bird.Fly.Right.AnimSpeed, 1e-9);
    fGameFrameTime = frameTime;
}

}  // namespace
