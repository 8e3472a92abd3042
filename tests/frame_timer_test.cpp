// Frame times in time units, the pause, the clamp and the frame-rate counter.

#include <gtest/gtest.h>

#include "engine/FrameTimer.h"
#include "engine/GameState.h"
#include "platform/clock.h"

namespace {

// Drives FrameTimer and FpsCounter with a hand-moved clock, so elapsed times are exact. The
// timer's first update only sets its starting point, so the tests call it once before Frame, which
// moves the clock and updates again. Results land in globals that outlive a test, hence the pause
// reset in SetUp.
class FrameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseTestClock(5000);
        bGamePaused = 0;
    }
    void TearDown() override { platform::UseRealClock(); }

    // One frame after `ms` milliseconds.
    void Frame(DWORD ms) {
        platform::AdvanceTestClock(ms);
        timer.UpdateFrameTimer();
    }
    FrameTimer timer;
};

TEST_F(FrameTimerTest, FirstFrameComputesNothing) {
    fGameFrameTime = fUiFrameTime = 0.0;
    timer.UpdateFrameTimer();
    EXPECT_EQ(fGameFrameTime, 0.0);
    EXPECT_EQ(fUiFrameTime, 0.0);
}

TEST_F(FrameTimerTest, ConvertsAndClampsFrameTimes) {
    timer.UpdateFrameTimer();
    const struct {
        // The clamp starts between 70 and 71 ms: 70 still converts exactly, while 71 and 100 both
        // give 6.0.
        DWORD ms;
        double units;
    } cases[] = {{50, 50 * kTimeUnitsPerMs}, {70, 70 * kTimeUnitsPerMs}, {71, 6.0}, {100, 6.0}, {0, 0.0}};
    for (const auto& c : cases) {
        Frame(c.ms);
        EXPECT_DOUBLE_EQ(fGameFrameTime, c.units) << c.ms;
        EXPECT_DOUBLE_EQ(fUiFrameTime, c.units) << c.ms;
    }
}

TEST_F(FrameTimerTest, PauseStopsOnlyTheGameTime) {
    timer.UpdateFrameTimer();
    bGamePaused = 1;
    Frame(50);
    EXPECT_EQ(fGameFrameTime, 0.0);
    EXPECT_DOUBLE_EQ(fUiFrameTime, 50 * kTimeUnitsPerMs);
}

TEST_F(FrameTimerTest, SurvivesTheClockWrapping) {
    // 16 ms reach the 32-bit wrap and 16 more end at 0x10; unsigned subtraction still yields 32.
    platform::UseTestClock(0xFFFFFFF0u);
    timer.UpdateFrameTimer();
    Frame(32);
    EXPECT_EQ(timer.now, 0x10u);
    EXPECT_DOUBLE_EQ(fUiFrameTime, 32 * kTimeUnitsPerMs);
}

TEST_F(FrameTimerTest, FrameRateChangesOnlyAfterASecond) {
    FpsCounter fps;
    // Starts the interval at the fixture's time, so the loop's calls see 0 to 980 ms elapsed.
    fps.lastTime = platform::TimeGetTime();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(fps.GetFPS(), 0.0);
        platform::AdvanceTestClock(20);  // 50 frames take exactly 1000 ms: not yet more than a second
    }
    platform::AdvanceTestClock(1);
    // This 51st call sees 1001 ms and reports the 50 frames before it, about 49.95 a second.
    EXPECT_NEAR(fps.GetFPS(), 50 * 1000.0 / 1001.0, 1e-9);
}

}  // namespace
