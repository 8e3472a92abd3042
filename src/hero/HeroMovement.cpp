// The hero's movement against the level grid in one time step: the sideways move
// against ramps, walls and frozen monsters, the screen limits, slope following, the
// wrap from the bottom of the level to the top, gravity, the ceiling flag and the
// floor. Platforms are one-way: he rises through blocks and frozen monsters from below
// and stands on their tops; only walls (blocks that are part of a vertical structure)
// and frozen monsters standing against a wall stop him sideways.
//
// Pixel x lies in column (x + 40) / 40 and pixel y in row (y + 40) / 40 of the grid,
// whose playfield is columns 1 to 20 and rows 1 to 14; GetBlock reads 1 outside it.

#include "engine/GameState.h"
#include "gamedata/Level.h"
#include "hero/Hero.h"

namespace {

constexpr int kNoCeiling = -10000;
// The searches and the sideways scan stop at these pixels.
constexpr int kScanRightEnd = 799;
constexpr int kScanLeftEnd = 0;
constexpr double kLeftLimit = 20.0;
constexpr double kRightLimit = 780.0;
int MiddleX(const RECT& r) { return r.left + (r.right - r.left) / 2; }

}  // namespace

void Hero::MoveAndCollide() {
    const double dt = fStepTime;
    const double d = dt * vx;

    ProbeX = static_cast<int>(posx);
    ProbeColumn = ProbeRow = ProbeResult = 0;

    // The walking pictures start again after a stop, the standing and walking ones after
    // a jump, the jumping ones after a landing.
    if (!bMoveLeft && !bMoveRight) {
        Run.Rewind();
        Walk.Rewind();
    }
    if (!bPushing) Push.Rewind();
    if (bJumping) {
        Run.Rewind();
        Stand.Rewind();
        Walk.Rewind();
        Push.Rewind();
    }
    if (OnGround) Jump.Rewind();

    if (vx > 0.0) ScanRight(d);
    else if (vx < 0.0) ScanLeft(d);

    if (posx < kLeftLimit) {
        posx = kLeftLimit;
        bMoveLeft = bMoveRight = 0;
    } else if (posx > kRightLimit) {
        posx = kRightLimit;
        bMoveLeft = bMoveRight = 0;
    }
    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);

    FindGround();

    // On a slope the feet follow its surface.
    if (OnGround && !bOnBlockRect) {
        FollowFloorUnderFeet(Level, column, row, posx, FootY, GroundY, GroundType);
        posy = FootY - Height;
    }

    if (FootY > 2 * Height + kWrapDepth) {
        FootY = kWrapFootY;
        posy = FootY - Height;
    }
    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);

    // Gravity before the move.
    if (vy < vy_maxfall) {
        vy += dt * vy_fall;
        if (vy > vy_maxfall) vy = vy_maxfall;
    }
    const double dy = dt * vy;
    const double newFootY = FootY + dy;

    // Only frozen monsters are ceilings, and they do not stop him: the game knocks the
    // one he hits from below.
    FindCeiling();
    bHitCeiling = 0;
    if (CollideRect.top >= CeilingAbove && static_cast<int>(newFootY - 1.0 - CollideRect_Height) <= CeilingAbove) {
        CeilingY = CeilingAbove;
        bHitCeiling = 1;
    }

    const int ground = GroundY;
    bOnBlockRect = 0;
    if (FootY <= ground) {
        if (newFootY >= ground && vy > 0.0) {
            FootY = ground;
            vy = vy_startfall;
            OnGround = 1;
            bJumping = 0;
            if (GroundY == RectGroundY) {
                bOnBlockRect = 1;
                GroundType = 0;
            }
        } else if (dy > 0.0) {
            OnGround = 0;
            FootY = newFootY;
        }
    } else if (dy > 0.0) {
        FootY = newFootY;
    }
    if (dy < 0.0) {
        FootY = newFootY;
        OnGround = 0;
    }
    if (OnGround) {
        if (FootY > ground) FootY = ground;
    } else {
        // A fall counts as a jump: no jumping until he has landed.
        bJumping = 1;
    }
    posy = FootY - Height;

    column = GridColumnAt(posx);
    row = FeetRowAt(FootY);
}

void Hero::ScanRight(double d) {
    for (;;) {
        ProbeColumn = (ProbeX + 40) / 40;
        ProbeRow = FeetRowAt(FootY);
        if (GetBlock(ProbeColumn, ProbeRow) == kDiagRlUp) {
            // A ramp: from the air he lands on it where its surface meets his feet.
            const int rampX = static_cast<int>(ProbeColumn * kCellSize - (FootY - (ProbeRow * kCellSize - kCellSize)));
            if (posx > rampX || OnGround) {
                posx += d;
            } else if (posx + d >= rampX) {
                posx = rampX;
                OnGround = 1;
                bJumping = 0;
            } else {
                posx += d;
            }
            return;
        }
        const int wallRow = static_cast<int>((FootY - (OnGround ? 1 : 0) + 40.0) * 0.025);
        if (IsWallRight(ProbeColumn, wallRow)) {
            const int wallX = ProbeColumn * kCellSize - kCellSize;
            ProbeResult = wallX;
            if (wallX < posx) {
                posx += d;
            } else if (posx + d >= wallX - 1) {
                posx = wallX - 1;
                vx = 0.0;
                bMoveLeft = bMoveRight = 0;
            } else {
                posx += d;
            }
            return;
        }
        if (IsBlockedByFrozenMonster(true)) return;
        if (ProbeX >= kScanRightEnd) {
            ProbeResult = kScanRightEnd;
            posx += d;
            return;
        }
        ++ProbeX;
    }
}

void Hero::ScanLeft(double d) {
    for (;;) {
        ProbeColumn = (ProbeX + 41) / 40;
        ProbeRow = FeetRowAt(FootY);
        if (GetBlock(ProbeColumn, ProbeRow) == kDiagLrUp) {
            const int rampX =
                static_cast<int>((FootY - (ProbeRow * kCellSize - kCellSize)) + (ProbeColumn * kCellSize - kCellSize)) + 1;
            if (posx < rampX || OnGround) {
                posx += d;
            } else if (posx + d > rampX) {
                posx += d;
            } else {
                posx = rampX;
                OnGround = 1;
                bJumping = 0;
            }
            return;
        }
        if (IsWallLeft(ProbeColumn, ProbeRow)) {
            const int wallX = ProbeColumn * kCellSize;
            ProbeResult = wallX;
            if (posx < wallX) {
                posx += d;
            } else if (posx + d > wallX) {
                posx += d;
            } else {
                posx = wallX;
                vx = 0.0;
                bMoveLeft = bMoveRight = 0;
            }
            return;
        }
        if (IsBlockedByFrozenMonster(false)) return;
        if (ProbeX <= kScanLeftEnd) {
            ProbeResult = kScanLeftEnd;
            posx += d;
            return;
        }
        --ProbeX;
    }
}

// A block with a block above or below it, reached from the open side, is a wall; so is
// one inside a thicker structure whose face has a gap above or below. A single floating
// block is none.
bool Hero::IsWallRight(int c, int r) const {
    if (GetBlock(c, r) != kBlockCell) return false;
    const bool stacked = GetBlock(c, r - 1) == kBlockCell || GetBlock(c, r + 1) == kBlockCell;
    if (GetBlock(c - 1, r) == kEmptyCell) return stacked;
    return GetBlock(c - 1, r) == kBlockCell && stacked &&
           (GetBlock(c - 1, r - 1) == kEmptyCell || GetBlock(c - 1, r + 1) == kEmptyCell);
}

bool Hero::IsWallLeft(int c, int r) const {
    if (GetBlock(c, r) != kBlockCell) return false;
    const bool stacked = GetBlock(c, r - 1) == kBlockCell || GetBlock(c, r + 1) == kBlockCell;
    if (GetBlock(c + 1, r) == kEmptyCell) return stacked;
    return GetBlock(c + 1, r) == kBlockCell && stacked &&
           (GetBlock(c + 1, r - 1) == kEmptyCell || GetBlock(c + 1, r + 1) == kEmptyCell);
}

bool Hero::IsBlockedByFrozenMonster(bool right) const {
    for (std::size_t i = 0; i < BlockRects.size(); ++i) {
        const RECT& rect = BlockRects[i];
        if (!RectsOverlap(rect, CollideRect)) continue;
        const int middle = MiddleX(rect);
        if (right && middle > posx && BlockRight[i]) return true;
        if (!right && middle <= posx && BlockLeft[i]) return true;
    }
    return false;
}

void Hero::FindGround() {
    // Feet above the screen or below the last floor: no floor, and no search.
    if (FootY <= 0.0 || FootY >= kLowestFeet) {
        GroundY = kNoGround;
        return;
    }
    int y = static_cast<int>(FootY);
    int p = y + 39;
    int candidate = 0;
    for (;;) {
        const int r = p / kCellSize;
        ProbeCellGround(GetBlock(column, r), r, posx - (column * kCellSize - kCellSize), candidate, GroundType);
        RectGroundY = kNoCeiling;
        bool onMonster = false;
        for (const RECT& rect : BlockRects) {
            if (rect.left <= posx && posx <= rect.right && rect.top == y) {
                candidate = rect.top;
                RectGroundY = rect.top;
                onMonster = true;
            }
        }
        if (candidate >= FootY && (onMonster || GetBlock(column, r - 1) == kEmptyCell)) {
            GroundY = candidate;
            return;
        }
        if (p >= kLastGroundProbe) {
            GroundY = kNoGround;
            return;
        }
        ++y;
        ++p;
    }
}

void Hero::FindCeiling() {
    const int top = CollideRect.top;
    // A box down at the bottom of the screen has nothing above it to find.
    if (top >= kLowestFeet) {
        CeilingAbove = kNoCeiling;
        return;
    }
    int y = top;
    int p = top + 39;
    int bottom = 700;
    for (;;) {
        const int r = p / kCellSize;
        for (const RECT& rect : BlockRects)
            if (rect.left < posx && posx < rect.right && rect.bottom == y) bottom = rect.bottom;
        if (bottom <= top && GetBlock(column, r - 1) == kEmptyCell) {
            CeilingAbove = bottom;
            return;
        }
        if (y <= 0) {
            CeilingAbove = kNoCeiling;
            return;
        }
        --y;
        --p;
    }
}
