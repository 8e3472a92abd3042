#include "monsters/Monster.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/RuleGlobals.h"

namespace {

// A monster starts this far above its cell and drops in.
constexpr double kArrivalDrop = 560.0;
// A hit monster's freeze level melts this much a time unit.
constexpr double kMeltRate = 2.0;
// The climb draw comes about once in this many time units.
constexpr double kClimbDrawSpan = 20000.0;
// Fewer than this many monsters may have a climb or drop timer running at once.
constexpr int kMostClimbingMonsters = 2;
// A random climb or drop lasts 700 to 1500 time units; meanwhile the monster behaves as
// if the hero stood on the top or the bottom row.
constexpr int kClimbTimeSpan = 801;
constexpr int kShortestClimb = 700;
constexpr int kTopRow = 1;
constexpr int kBottomRow = kLevelRows;
// The playfield's first and last columns.
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = kLevelColumns;

// What each jump code asks for: the high jump, the low hop, a jump over a wall.
struct JumpCode {
    int action, high, low, wall;
};
constexpr JumpCode kJumpCodes[] = {
    {MonsterAction::JumpUp, 0, 0, 0},       {MonsterAction::HighWallJump, 0, 0, 1},
    {MonsterAction::TwoRowJump, 1, 0, 0},   {MonsterAction::HighestWallJump, 1, 0, 1},
    {MonsterAction::LowJump, 0, 1, 0},      {MonsterAction::LowHop, 0, 1, 1},
};

}  // namespace

int ClimbDrawDivisor(double dt) {
    const double quotient = kClimbDrawSpan / dt;
    // A tiny step remainder would give a divisor past the int range.
    if (!(quotient < static_cast<double>(INT_MAX))) return INT_MAX;
    const auto divisor = static_cast<std::int64_t>(quotient);
    return divisor < 1 ? 1 : static_cast<int>(divisor);
}

Monster::Monster(int kind, double x, double y, int facing, int collideWidth, int collideHeight,
                 const MonsterSets& kindSets)
    : Kind(kind), sets(kindSets) {
    posx = x;
    FootY = y;
    posy = y - Height;
    GroundY = static_cast<int>(y);
    column = GridColumnAt(x);
    row = BodyRowAt(y);
    Direction = facing;
    CollideRect_Width = collideWidth;
    CollideRect_Height = collideHeight;
    UpdateCollideRect();
}

void Monster::CopyCommonRecords(const AnimParams* anims, const CommonRecords& index) {
    if (index.Fall >= 0) Fall = RightFirst(anims + index.Fall);
    Jump = RightFirst(anims + index.Jump);
    Turn = anims[index.Turn];
    if (index.AirUp >= 0) AirUp = RightFirst(anims + index.AirUp);
    FrozenAnim = RightFirst(anims + index.Frozen);
    KnockAnim = RightFirst(anims + index.Knock);
    Wet = RightFirst(anims + index.Wet);
    DeadAnim = RightFirst(anims + index.Dead);
}

void Monster::Arrive() {
    BigSnowballHeight = BigSnowballParams.Height;
    BigSnowball = BigSnowballAnims[BigSnowballAnim::BigSnowball];
    vx = 0.0;
    vy = vy_startfall;
    // Placed facing left, it starts at the end of its turn.
    if (Direction == MonsterAction::Left) Turn.Frame = Turn.NumFrames;
    column = GridColumnAt(posx);
    StartRow = BodyRowAt(FootY);
    FootY -= kArrivalDrop;
    posy = FootY - Height;
    GroundY = static_cast<int>(FootY);
    row = BodyRowAt(FootY);
    bArrived = 0;
}

void Monster::Update() {
    const double dt = fStepTime;
    if (dt == 0.0) return;

    bFrozen = 0;
    MeltAndWet(dt);
    // The freeze display of the last Draw tells whether the monster is a big snowball.
    for (const AnimParams* frozen : {&FrozenAnim.Left, &FrozenAnim.Right}) {
        if (frozen->Frame == frozen->NumFrames) bFrozen = 1;
        else if (frozen->Frame > 0.0) OnWallRight = OnWallLeft = 0;
    }
    RunTimers(dt);
    if (ClimbsAtRandom()) ClimbOrDropAtRandom(dt);

    // It turns round once where it first lands.
    if (bFirstLanding && bArrived && OnGround) {
        bFirstLanding = 0;
        Direction = 1 - Direction;
    }

    if (bFrozen) {
        if (bRolling) StartRolling(Direction);
    } else if (!bActionAnim) {
        Decide();
    }
    SlideOnSlope();
    // A jump code left in Direction gives way to the facing before the move; a charge
    // holds its course.
    if (!bRolling && !InChargeFlight()) {
        if (bFaceRight) Direction = MonsterAction::Right;
        else if (bFaceLeft) Direction = MonsterAction::Left;
    }
    Move();
    if ((OnWallRight || OnWallLeft) && !bFrozen) ReactToWall();
    UpdateCollideRect();
    bHeroTouching = 0;
}

void Monster::MeltAndWet(double dt) {
    if (bRolling) {
        RollTime += dt;
    } else if (FreezeLevel > 0.0 && Melts()) {
        FreezeLevel -= kMeltRate * dt;
    }
    if (FreezeLevel < 0.0) FreezeLevel = 0.0;

    // Hit and not yet thawed: the wet shake starts over every step, so it plays out
    // only once the freeze level is back at 0.
    if (FreezeLevel > 0.0) {
        bActionAnim = 1;
        bWet = 1;
        Wet.Rewind();
        TurnToFacing();
        bJumping = 0;
        bInAir = 0;
        OnSnowballHit();
    }
    if (bWet) {
        bActionAnim = 1;
        if (Wet.Left.Frame == Wet.Left.NumFrames || Wet.Right.Frame == Wet.Right.NumFrames) bWet = 0;
    }
}

void Monster::ClimbOrDropAtRandom(double dt) {
    // The count is the game's, taken before the monsters step: two monsters can start
    // in the same step.
    if (ToUp == 0.0 && ToDown == 0.0 && nClimbingMonsters < kMostClimbingMonsters) {
        const int r = GameRand() % ClimbDrawDivisor(dt);
        if (r == 0) ToUp = GameRand() % kClimbTimeSpan + kShortestClimb;
        else if (r == 1) ToDown = GameRand() % kClimbTimeSpan + kShortestClimb;
    }
    if (ToUp > 0.0) HeroRow = kTopRow;
    if (ToDown > 0.0) HeroRow = kBottomRow;
    ToUp = std::max(ToUp - dt, 0.0);
    ToDown = std::max(ToDown - dt, 0.0);
}

void Monster::SlideOnSlope() {
    if (!OnGround) return;
    // Cell 5 rises to the right (GroundType 1) and cell 3 falls to the right (2):
    // downhill is left on the first and right on the second.
    if (!bFrozen) {
        const bool turning = Turn.Frame != 0.0 && Turn.Frame != Turn.NumFrames;
        if (FreezeLevel != 0.0 || bWet || turning || !SlidesOnSlopes()) return;
        if (GroundType == 1) vx -= vx_sliding;
        else if (GroundType == 2) vx += vx_sliding;
        return;
    }
    // A big snowball slides by itself, unless the hero holds it from the downhill side.
    if (!bSlidesOnSlope) return;
    if (GroundType == 1 && (posx < HeroX || !bHeroTouching)) {
        if (vx <= 0.0) {
            vx -= vx_sliding;
            OnWallRight = OnWallLeft = 0;
        }
    } else if (GroundType == 2 && (posx > HeroX || !bHeroTouching)) {
        if (vx <= 0.0) {
            vx += vx_sliding;
            OnWallRight = OnWallLeft = 0;
        }
    }
}

void Monster::SetAction(int action) {
    using namespace MonsterAction;
    if (action == Left || action == Right) {
        const int left = action == Left ? 1 : 0;
        OnWallRight = OnWallLeft = 0;
        bFacingLeft = left;
        bFaceLeft = left;
        bFaceRight = 1 - left;
        // Until the turn has reached the facing, the monster stays where it is.
        const double faced = left ? Turn.NumFrames : 0.0;
        if (Turn.Frame != faced || WalkingHeld()) {
            PrepareGaits(true);
            bActionAnim = 1;
            return;
        }
        PrepareGaits(false);
        // The walking animations advance only here, so they stand still whenever the
        // monster does not walk.
        const MonsterGait gait = CurrentGait();
        DrawAnimation(*gait.set, &gait.anim->Facing(left), posx, posy, fStepTime, 0, 1, -1.0, left, 1, 1);
        const double speed = OnGround ? gait.groundSpeed : gait.airSpeed;
        vx = left ? -speed : speed;
        return;
    }
    if (!TakesJump(action)) return;
    OnWallRight = OnWallLeft = 0;
    if (bJumping || !OnGround) return;
    // The jump starts when the crouch has played (Move).
    RewindCrouch();
    bActionAnim = 1;
    bJumping = 1;
    for (const JumpCode& jump : kJumpCodes) {
        if (jump.action != action) continue;
        bHighJump = jump.high;
        bLowJump = jump.low;
        bWallJump = jump.wall;
    }
    JumpRequested(action);
}

bool Monster::PlatformAbove(int rows) const {
    return GetBlock(column, row - rows) == kBlockCell && GetBlock(column, row - rows - 1) == kEmptyCell && OnGround &&
           GroundType == 0;
}

bool Monster::AtLedgeEdge() const {
    const double middle = column * kCellSize - kCellSize / 2;
    if (Direction == MonsterAction::Right) return GetBlock(column + 1, row + 1) == kEmptyCell && posx > middle;
    if (Direction == MonsterAction::Left) return GetBlock(column - 1, row + 1) == kEmptyCell && posx < middle;
    return false;
}

void Monster::TurnToFacing() {
    if (bFaceRight) Turn.Frame = 0.0;
    if (bFaceLeft) Turn.Frame = Turn.NumFrames;
}

bool Monster::TakesJump(int action) const {
    using namespace MonsterAction;
    return action == JumpUp || action == HighWallJump || action == LowHop;
}

void Monster::StartRolling(int direction) {
    if (direction != MonsterAction::Left && direction != MonsterAction::Right) return;
    const int left = direction == MonsterAction::Left ? 1 : 0;
    bFacingLeft = left;
    bFaceLeft = left;
    bFaceRight = 1 - left;
    OnWallRight = OnWallLeft = 0;
    vx = left ? -BigSnowballParams.vx : BigSnowballParams.vx;
}

void Monster::ReactToWall() { JumpOrTurnAtWall(2); }

void Monster::JumpOrTurnAtWall(int rows) {
    using namespace MonsterAction;
    const int c = column, r = row;
    // Over the wall where the cells above it and above the monster are free: a hop
    // over one cell, a high jump over two, the highest over three.
    constexpr int kCodeForRows[] = {LowHop, HighWallJump, HighestWallJump};
    auto clearAt = [this](int wallColumn, int ownColumn, int above) {
        return GetBlock(wallColumn, above) == kEmptyCell && GetBlock(ownColumn, above) == kEmptyCell;
    };
    const int side = Direction == Right && c < kLastColumn ? 1 : Direction == Left && c > kFirstColumn ? -1 : 0;
    if (side != 0) {
        for (int k = 1; k <= rows; ++k) {
            if (!clearAt(c + side, c, r - k)) continue;
            Direction = kCodeForRows[k - 1];
            break;
        }
    }
    const bool jumps = Direction == HighWallJump || Direction == HighestWallJump || Direction == LowHop;
    if (!jumps && OnGround) {
        if (OnWallRight) Direction = Left;
        if (OnWallLeft) Direction = Right;
    }
}

void Monster::UpdateCollideRect() {
    const int w = bFrozen ? BigSnowballParams.CollideRect_Width : CollideRect_Width;
    const int h = bFrozen ? BigSnowballParams.CollideRect_Height : CollideRect_Height;
    CollideRect.left = static_cast<int>(posx - w / 2);
    CollideRect.top = static_cast<int>(FootY - 1.0 - h);
    CollideRect.right = static_cast<int>(posx + w / 2);
    CollideRect.bottom = static_cast<int>(FootY - 1.0);
}
