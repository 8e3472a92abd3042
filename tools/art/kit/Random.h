#pragma once
// Scatter for snowflakes, stars and the like: a fixed seed per picture gives the same
// picture on every build.

#include <cstdint>

namespace art {

class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    // 0 <= result < 1
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t state_;
};

}  // namespace art
