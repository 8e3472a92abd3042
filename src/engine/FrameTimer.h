#pragma once
// The frame timer turns the time between two frames into the game's time unit and
// publishes the game and interface frame times; the counter measures frames a second.

#include "platform/types.h"

// One time unit is 1 / 0.08499997025001042 ms, so 85 units a second.
inline constexpr double kTimeUnitsPerMs = 0.08499997025001042;
// A stall never moves the game more than this in one frame.
inline constexpr double kMaxFrameTime = 6.0;

class FrameTimer {
public:
    // Once per frame: sets fGameFrameTime (0 while paused) and fUiFrameTime.
    void UpdateFrameTimer();

    DWORD now = 0;
    DWORD previous = 0;  // 0 before the first frame
    double elapsed = 0.0;
};

class FpsCounter {
public:
    // Counts this frame; the value changes once more than a second has passed.
    double GetFPS();

    DWORD lastTime = 0;
    DWORD frameCount = 0;
    double framesPerSecond = 0.0;
};
