#pragma once
// Small sound fixtures made in the test: a WAV file's bytes (the audio module tells
// WAV from OGG by content, so these may be saved under .ogg names too).

#include <string>

namespace test {

// 16-bit mono at 44100 Hz: a sine of `frequency` Hz lasting `seconds`.
std::string MakeWav(double seconds, double frequency = 440.0);

}  // namespace test
