// The mask boss alone, with the shipped settings: the ball's bounces off the masks, the
// screen edges beside frozen masks and the top and bottom; the masks meeting the ball;
// a frozen mask's death, whichever way it was looking; and the boss's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "engine/GameState.h"
#include "gameplay/RuleGlobals.h"
#include "monsters/BossMask.h"
#include "support/BossFixtures.h"

namespace {

constexpr int L = BossMask::kLeft;
constexpr int R = BossMask::kRight;

class BossMaskTest : public test::BossArenaTest {
protected:
    BossMask& Make() {
        mask = std::make_unique<BossMask>();
        mask->Init();
        return *mask;
    }
    BossMask& Playing() {
        BossMask& m = Make();
        m.IntroTime = 0.0;
        m.bIntro = 0;
        return m;
    }
    // Steps until both masks have fallen apart and the ball has gone, as the game's
    // rule sees it; false if that never comes.
    bool PlayToTheEnd(BossMask& m) {
        return StepUntil(m, [&] { return m.bFinished && m.bBallGone; }, 3000);
    }

    std::unique_ptr<BossMask> mask;
};

TEST_F(BossMaskTest, StartsWithEachMaskHalfTheLifeAndTheBallStillThroughTheIntro) {
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        SetDifficulty(difficulty);
        BossMask& m = Make();
        EXPECT_EQ(m.Life, nBossMaxLife);
        EXPECT_EQ(m.Masks[L].CollideCount, difficulty == 0 ? 2 : 3);
        EXPECT_EQ(m.Masks[R].CollideCount, difficulty == 0 ? 2 : 3);
        const double low = difficulty == 0 ? 2.0 : 3.0;
        for (double v : {m.vx_ball, m.vy_ball}) {
            EXPECT_GE(v, low - 1e-9);
            EXPECT_LE(v, low + 1.0 + 1e-9);
        }
    }
    BossMask& m = Make();
    for (int i = 0; i < 249; ++i) Step(m);
    EXPECT_EQ(m.x_ball, 400.0);
    EXPECT_EQ(m.y_ball, 250.0);
    Step(m);
    EXPECT_EQ(m.bIntro, 0);
    Step(m);
    EXPECT_GT(m.x_ball, 400.0);
    EXPECT_GT(m.y_ball, 250.0);
}

TEST_F(BossMaskTest, BallBouncesKeepTheDirectionAndReDrawTheSpeedAlongTheWall) {
    struct Case {
        const char* name;
        double x, y, vx, vy;
        int frozenLeft, frozenRight;
        double maskY;  // of the mask bounced off
        double x1, y1;  // where the ball stands after the step
        int vxSign, vySign;
        bool newVx, newVy;  // the speed along the wall, drawn again
        int throwLeft, throwRight;
    };
    const Case cases[] = {
        {"off the right mask", 738.0, 300.0, 3.0, 2.5, 0, 0, 350.0, 740.0, 302.5, -1, 1, false, true, 0, 1},
        {"off the right mask, standing high", 738.0, 300.0, 3.0, -2.5, 0, 0, 200.0, 740.0, 297.5, -1, -1, false, true,
         0, 0},
        {"past the frozen right mask", 738.0, 300.0, 3.0, 2.5, 0, 1, 350.0, 741.0, 302.5, 1, 1, false, false, 0, 0},
        {"off the edge beside the frozen right mask", 798.0, 300.0, 3.0, 2.5, 0, 1, 350.0, 800.0, 302.5, -1, 1, false,
         true, 0, 0},
        {"off the left mask", 62.0, 300.0, -3.0, 2.5, 0, 0, 300.0, 60.0, 302.5, 1, 1, false, true, 1, 0},
        {"off the left mask, standing high", 62.0, 300.0, -3.0, 2.5, 0, 0, 150.0, 60.0, 302.5, 1, 1, false, true, 0, 0},
        {"off the edge beside the frozen left mask", 2.0, 300.0, -3.0, 2.5, 1, 0, 300.0, 0.0, 302.5, 1, 1, false, true,
         0, 0},
        {"off the bottom", 400.0, 558.0, 3.0, 3.0, 0, 0, 300.0, 403.0, 560.0, 1, -1, true, false, 0, 0},
        {"off the top", 400.0, 2.0, -3.0, -3.0, 0, 0, 300.0, 397.0, 0.0, -1, 1, true, false, 0, 0},
        {"into a corner", 738.0, 558.0, 3.0, 3.0, 0, 0, 350.0, 740.0, 560.0, -1, -1, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossMask& m = Playing();
        m.x_ball = c.x;
        m.y_ball = c.y;
        m.vx_ball = c.vx;
        m.vy_ball = c.vy;
        m.Masks[L].IsFreeze = c.frozenLeft;
        m.Masks[R].IsFreeze = c.frozenRight;
        m.Masks[c.vx > 0.0 ? R : L].y = c.maskY;
        Step(m);
        EXPECT_DOUBLE_EQ(m.x_ball, c.x1);
        EXPECT_DOUBLE_EQ(m.y_ball, c.y1);
        EXPECT_EQ(m.vx_ball > 0.0 ? 1 : -1, c.vxSign);
        EXPECT_EQ(m.vy_ball > 0.0 ? 1 : -1, c.vySign);
        for (auto [speed, before, drawn] :
             {std::tuple{m.vx_ball, c.vx, c.newVx}, std::tuple{m.vy_ball, c.vy, c.newVy}}) {
            if (!drawn) {
                EXPECT_EQ(std::fabs(speed), std::fabs(before));
                continue;
            }
            EXPECT_GE(std::fabs(speed), 3.0 - 1e-9);
            EXPECT_LE(std::fabs(speed), 4.0 + 1e-9);
        }
        EXPECT_EQ(m.Masks[L].bThrow, c.throwLeft);
        EXPECT_EQ(m.Masks[R].bThrow, c.throwRight);
    }
}

TEST_F(BossMaskTest, TheMaskTheBallComesToTurnsSlidesOutAndMeetsItWithinItsHeights) {
    BossMask& m = Playing();
    m.x_ball = 400.0;
    m.y_ball = 20.0;  // above the highest a mask goes
    m.vx_ball = 3.0;
    m.vy_ball = 0.0;
    m.Masks[L].bFacing = 1;
    m.Masks[L].EyeAlpha = 30.0f;
    m.Masks[L].Slide = 40.0;
    const double rightY = m.Masks[R].y;
    Step(m);
    EXPECT_EQ(m.Masks[R].bFacing, 1);
    EXPECT_DOUBLE_EQ(m.Masks[R].y, rightY - 3.0);
    EXPECT_EQ(m.Masks[R].Slide, 1.0);
    EXPECT_EQ(m.Masks[L].Slide, 39.0);
    // The other mask looks on until its eye is dark, and stays where it is.
    EXPECT_EQ(m.Masks[L].bFacing, 1);
    EXPECT_EQ(m.Masks[L].EyeAlpha, 20.0f);
    EXPECT_EQ(m.Masks[L].y, 150.0);
    for (int i = 0; i < 2; ++i) Step(m);
    EXPECT_EQ(m.Masks[L].EyeAlpha, 0.0f);
    EXPECT_EQ(m.Masks[L].bFacing, 0);

    for (int i = 0; i < 100; ++i) {
        Step(m);
        ASSERT_GE(m.Masks[R].y, 100.0);
        ASSERT_LE(m.Masks[R].Slide, 40.0);
        ASSERT_GE(m.Masks[L].Slide, 0.0);
        m.x_ball = 400.0;
    }
    // Held at its highest, short of the ball.
    EXPECT_EQ(m.Masks[R].y, 100.0);
    EXPECT_EQ(m.Masks[R].bAttachMask, 0);
    EXPECT_EQ(m.Masks[R].Slide, 40.0);
    EXPECT_EQ(m.Masks[L].Slide, 0.0);
    // Turned full, its eye lights up.
    EXPECT_EQ(m.Masks[R].Turn.Frame, m.Masks[R].Turn.NumFrames);
    EXPECT_EQ(m.Masks[R].EyeAlpha, 255.0f);

    // It reaches a ball within its heights at its speed, then holds on to it.
    m.y_ball = 110.0;
    for (double y : {103.0, 106.0, 109.0, 110.0}) {
        m.x_ball = 400.0;
        Step(m);
        EXPECT_DOUBLE_EQ(m.Masks[R].y, y);
    }
    EXPECT_EQ(m.Masks[R].bAttachMask, 1);
    // Attached, it follows the ball exactly down to its lowest.
    m.vy_ball = 4.0;
    for (int i = 0; i < 200; ++i) {
        m.x_ball = 400.0;
        m.y_ball = std::min(m.y_ball, 540.0);
        Step(m);
        ASSERT_EQ(m.Masks[R].y, std::clamp(m.y_ball, 100.0, 460.0));
    }
    EXPECT_EQ(m.Masks[R].y, 460.0);
}

TEST_F(BossMaskTest, AFrozenMaskDiesEvenWhenItWasLookingAway) {
    // The right mask freezes as the ball flies off to the left and its eye has gone
    // dark, with the left one already frozen: no bounce will turn it again.
    BossMask& m = Playing();
    m.Masks[L].IsFreeze = 1;
    m.Masks[R].IsFreeze = 1;
    m.Masks[R].bFacing = 0;
    m.Masks[R].Turn.Frame = 0.0;
    m.x_ball = 300.0;
    m.vx_ball = -3.0;
    ASSERT_TRUE(StepUntil(m, [&] { return m.Masks[R].Turn.Frame == m.Masks[R].Turn.NumFrames; }, 200));
    Step(m);
    EXPECT_EQ(m.Masks[R].bFreezeSound, 1);
    ASSERT_TRUE(PlayToTheEnd(m));
    for (int side : {L, R}) {
        EXPECT_EQ(m.Masks[side].bLowerGone, 1);
        EXPECT_EQ(m.Masks[side].bMaskDone, 1);
        EXPECT_EQ(m.Masks[side].bMask, 0);
    }
}

TEST_F(BossMaskTest, AFrozenMaskBreaksLowerHalfFirstThenFallsApartAndTheOtherPlaysOn) {
    BossMask& m = Playing();
    m.Masks[L].IsFreeze = 1;
    ASSERT_TRUE(StepUntil(m, [&] { return m.Masks[L].bLowerGone == 1; }, 500));
    EXPECT_LT(m.Masks[L].DeadUp.Frame, 1.0);  // only begun
    ASSERT_TRUE(StepUntil(m, [&] { return m.Masks[L].bMaskDone == 1; }, 500));
    EXPECT_EQ(m.Masks[L].DeadUp.Frame, m.Masks[L].DeadUp.NumFrames);
    EXPECT_EQ(m.Masks[L].bMask, 0);
    EXPECT_EQ(m.Masks[L].EyeAlpha, 0.0f);
    // The ball goes on bouncing, off the screen's left edge.
    double leftmost = 800.0;
    for (int i = 0; i < 2000; ++i) {
        Step(m);
        leftmost = std::min(leftmost, m.x_ball);
        ASSERT_GE(m.x_ball, 0.0);
        ASSERT_LE(m.x_ball, 740.0);
    }
    EXPECT_LT(leftmost, 10.0);
    EXPECT_EQ(m.bFinished, 0);
    EXPECT_EQ(m.bBallGone, 0);
}

TEST_F(BossMaskTest, WithBothFrozenTheBallFliesOffAndTheBossEndsAHundredUnitsAfterTheMasks) {
    BossMask& m = Playing();
    m.Masks[L].IsFreeze = 1;
    m.Masks[R].IsFreeze = 1;
    ASSERT_TRUE(StepUntil(m, [&] { return m.bBallGone == 1; }, 1000));
    EXPECT_EQ(m.bFinished, 0);
    ASSERT_TRUE(StepUntil(m, [&] { return !m.Masks[L].bMask && !m.Masks[R].bMask; }, 1000));
    int steps = 0;
    while (!m.bFinished && steps < 1000) {
        Step(m);
        ++steps;
    }
    EXPECT_EQ(steps, 100);  // the step in which they went counts
}

}  // namespace
