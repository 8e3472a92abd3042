/*
 * Answers time readings and sleeps from SDL or, while testClock is set, from a plain counter, so
 * that a sleep returns at once.
 */
#include "platform/clock.h"

#include <SDL.h>

namespace platform {
namespace {
bool testClock = false;
std::uint32_t testNow = 0;
std::uint32_t testStep = 0;
}  // namespace

std::uint32_t TimeGetTime() {
    if (!testClock) return static_cast<std::uint32_t>(SDL_GetTicks64());
    const std::uint32_t now = testNow;
    // The step lands after the reading: from 100 with step 5, readings give 100, 105, 110.
    testNow += testStep;
    return now;
}

void SleepMs(std::uint32_t milliseconds) {
    if (testClock) testNow += milliseconds;
    else SDL_Delay(milliseconds);
}

void UseTestClock(std::uint32_t now, std::uint32_t stepPerReading) {
    testClock = true;
    testNow = now;
    testStep = stepPerReading;
}

void AdvanceTestClock(std::uint32_t milliseconds) { testNow += milliseconds; }
void UseRealClock() { testClock = false; }
bool IsTestClock() { return testClock; }

}  // namespace platform
