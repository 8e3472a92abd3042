#pragma once
// How the menu's widgets move: a button or a binding box rises under the cursor, sinks
// while pressed and settles back, each step landing on its end rather than passing it.

#include <algorithm>

// Moves `value` by `step` towards `target`, landing on it rather than passing it.
inline double Approach(double value, double target, double step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}
