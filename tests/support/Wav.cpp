/*
 * Builds a complete WAV file in memory, a 44-byte header followed by the samples.
 */
#include "support/Wav.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace test {
namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
    // Low byte first, whatever the host's order: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string MakeWav(double seconds, double frequency) {
    constexpr std::uint32_t kRate = 44100;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    const std::uint32_t dataBytes = frames * 2;
    std::string out = "RIFF";
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, kRate, 4);
    Put(out, kRate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double v = 0.3 * std::sin(2.0 * std::numbers::pi * frequency * i / kRate);
        Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767.0)), 2);
    }
    return out;
}

}  // namespace test
