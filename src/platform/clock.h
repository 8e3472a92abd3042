#pragma once
// Milliseconds since start-up as a wrapping 32-bit count, and sleeping. A test can put
// a hand-driven clock in place of the real one; sleeping then moves it forward.

#include <cstdint>

namespace platform {

std::uint32_t TimeGetTime();
void SleepMs(std::uint32_t milliseconds);

// Test clock: while enabled, TimeGetTime answers `now` and SleepMs adds to it; with a
// step, every reading also moves it on by that much (a slow machine).
void UseTestClock(std::uint32_t now, std::uint32_t stepPerReading = 0);
void AdvanceTestClock(std::uint32_t milliseconds);
void UseRealClock();
bool IsTestClock();

}  // namespace platform
