#include "monsters/ProjectileMotion.h"

namespace {

// The search reads no deeper than this pixel.
constexpr int kDeepestProbe = 579;

}  // namespace

int FindProjectileGround(const TileGrid& level, int column, double x, double y) {
    if (!(y > 0.0 && y < kLowestFeet)) return kNoGround;
    const double dx = x - (column * kCellSize - kCellSize);
    for (int i = static_cast<int>(y) + kCellSize; i <= kDeepestProbe; ++i) {
        const int row = i / kCellSize;
        int candidate = 0, groundType = 0;
        // The hanging diagonals give no line of their own.
        if (!ProbeCellGround(BlockAt(level, column, row), row, dx, candidate, groundType)) continue;
        if (candidate >= y && BlockAt(level, column, row - 1) == kEmptyCell) return candidate;
    }
    return kNoGround;
}

double ApplyBraking(double vx, double braking, double dt) {
    const double amount = braking * dt;
    if (vx > 0.0) return vx - amount > 0.0 ? vx - amount : 0.0;
    if (vx < 0.0) return vx + amount < 0.0 ? vx + amount : 0.0;
    return vx;
}
