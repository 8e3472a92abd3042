#include "monsters/ProjectileMotion.h"

namespace {

// The search reads no deeper than this pixel.
constexpr int kDeepestProbe = 579;
// A ball's sideways scan ends at these pixels.
constexpr int kScanRightEnd = 799;
constexpr int kScanLeftEnd = 0;

// A wall's face between `solid` and the empty cell `open` beside it in row r.
bool WallFace(const TileGrid& level, int solid, int open, int r) {
    return BlockAt(level, solid, r) == kBlockCell && BlockAt(level, open, r) == kEmptyCell &&
           (BlockAt(level, solid, r - 1) == kBlockCell || BlockAt(level, solid, r + 1) == kBlockCell);
}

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

BallObstacle FindBallObstacle(const TileGrid& level, double x, double y, bool right) {
    BallObstacle met;
    met.row = static_cast<int>((y + kCellSize) * 0.025);
    const int r = met.row;
    const double intoRow = y - (r * kCellSize - kCellSize);
    // A pixel's column; moving left, the column of the pixel to its right.
    const int reach = right ? kCellSize : kCellSize + 1;
    for (met.probe = static_cast<int>(x);; met.probe += right ? 1 : -1) {
        const int c = (met.probe + reach) / kCellSize;
        met.column = c;
        const unsigned cell = BlockAt(level, c, r);
        if (cell == kDiagRlUp || cell == kDiagLrUp) {
            // Where the slope's surface meets the ball's height.
            met.limit = cell == kDiagRlUp ? static_cast<int>(c * kCellSize - intoRow)
                                          : static_cast<int>(intoRow + (c * kCellSize - kCellSize)) + 1;
            met.stopAt = met.limit;
            met.found = true;
            return met;
        }
        // The face ahead, or the ball already inside the wall it faces.
        const int behind = right ? c - 1 : c + 1;
        if (WallFace(level, c, behind, r) || WallFace(level, behind, c, r)) {
            met.limit = right ? c * kCellSize - kCellSize : c * kCellSize;
            met.stopAt = right ? met.limit - 1 : met.limit;
            met.found = true;
            return met;
        }
        if (right ? met.probe >= kScanRightEnd : met.probe <= kScanLeftEnd) return met;
    }
}

bool BallReaches(const BallObstacle& obstacle, double x, double d) {
    if (!obstacle.found) return false;
    const bool right = d > 0.0;
    const bool before = right ? x <= obstacle.limit : x >= obstacle.limit;
    const bool reaches = right ? x + d >= obstacle.limit : x + d <= obstacle.limit;
    return before && reaches;
}

double ApplyBraking(double vx, double braking, double dt) {
    const double amount = braking * dt;
    if (vx > 0.0) return vx - amount > 0.0 ? vx - amount : 0.0;
    if (vx < 0.0) return vx + amount < 0.0 ? vx + amount : 0.0;
    return vx;
}
