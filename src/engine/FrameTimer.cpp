/*
 * Turns differences between millisecond clock readings into capped frame times and a frame rate
 * that is refreshed about once a second.
 */
#include "engine/FrameTimer.h"

#include "engine/GameState.h"
#include "platform/clock.h"

void FrameTimer::UpdateFrameTimer() {
    now = platform::TimeGetTime();
    if (previous != 0) {
        // Unsigned subtraction keeps the difference right when the clock wraps past zero.
        elapsed = static_cast<double>(static_cast<DWORD>(now - previous));
        fUiFrameTime = elapsed * kTimeUnitsPerMs;
        fGameFrameTime = bGamePaused ? 0.0 : elapsed * kTimeUnitsPerMs;
        // A 100 ms frame gives about 8.5 units and is cut to 6.
        if (fUiFrameTime > kMaxFrameTime) fUiFrameTime = kMaxFrameTime;
        if (fGameFrameTime > kMaxFrameTime) fGameFrameTime = kMaxFrameTime;
    }
    previous = now;
}

double FpsCounter::GetFPS() {
    const DWORD time = platform::TimeGetTime();
    const DWORD passed = time - lastTime;
    if (passed > 1000) {
        framesPerSecond = frameCount * 1000.0 / passed;
        lastTime = time;
        frameCount = 0;
    }
    ++frameCount;
    return framesPerSecond;
}
