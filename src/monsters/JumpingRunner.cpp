#include "monsters/JumpingRunner.h"

#include <algorithm>

#include "engine/Random.h"
#include "gamedata/Level.h"

namespace {

// One ledge in this many is turned at; the runner runs off the others.
constexpr int kLedgeTurnChance = 10;
// The wanderer's wishes wait this long: after a climb, otherwise (and at the start).
constexpr int kShortRunSpan = 31;
constexpr int kShortRun = 20;
constexpr int kLongRunSpan = 151;
constexpr int kLongRun = 50;
// The dog's wanderer climbs three times in a row before it may go down.
constexpr int kWandererClimbs = 3;
// No drops from the bottom floor's row.
constexpr int kBottomFloorRow = 13;

}  // namespace

JumpingRunner::JumpingRunner(int kind, double x, double y, int facing, int collideWidth, int collideHeight,
                             const MonsterSets& sets, const RunnerSets& runner, int hunter, int wanderer)
    : Monster(kind, x, y, facing, collideWidth, collideHeight, sets),
      bHunter(hunter),
      bWanderer(wanderer),
      RunDelay(GameRand() % kLongRunSpan + kLongRun),
      runnerSets(runner) {}

int JumpingRunner::WandererClimbs() const { return kWandererClimbs; }

void JumpingRunner::Decide() {
    if (OnGround && bLedgeTurns && AtLedgeEdge()) {
        if (GameRand() % kLedgeTurnChance == 0) Direction = 1 - Direction;
        bLedgeTurns = 0;
    }
    if (bWanderer) Wander();
    else SetAction(bHunter ? HuntingChoice() : PlainChoice());
}

int JumpingRunner::Up() {
    bJumpUp = 1;
    return PlatformAbove(1) ? MonsterAction::JumpUp : MonsterAction::TwoRowJump;
}

int JumpingRunner::Drop() {
    bJumpUp = 0;
    return MonsterAction::JumpUp;
}

int JumpingRunner::PlainChoice() {
    // Up onto the platform right above: toward the hero, or from the foot of a wall.
    if (PlatformAbove(1) && (HeroRow < row || AgainstWall())) return Up();
    return Direction;
}

int JumpingRunner::HuntingChoice() {
    if (CanClimb() && (HeroRow < row || AgainstWall())) return Up();
    // Over the hero, two rows or more, and standing on a block: down through it.
    if (HeroRow - 2 >= row && column == HeroColumn && GetBlock(column, row + 1) == kBlockCell) return Drop();
    if (CanClimb()) return Up();
    return Direction;
}

void JumpingRunner::Wander() {
    const int c = column, r = row;
    bWantUp = bWantDown = 0;
    if (RunDelay == 0.0) {
        bWantUp = CanClimb() ? 1 : 0;
        bWantDown = r < kBottomFloorRow && (GetBlock(c, r + 1) == kBlockCell || GetBlock(c, r + 2) == kBlockCell);
        if (bWantUp && bWantDown) {
            // A few climbs first; then a coin decides.
            if (JumpUpCount < WandererClimbs()) bWantDown = 0;
            else if (TossesCoin()) (GameRand() % 2 == 0 ? bWantUp : bWantDown) = 0;
        }
    }
    if (CanClimb() && AgainstWall()) {
        if (CountsWallClimbs()) ++JumpUpCount;
        SetAction(Up());
    } else if (bWantUp) {
        ++JumpUpCount;
        bLastJumpUp = 1;
        // Whichever platform there is; a second request while the first crouches does
        // nothing.
        if (PlatformAbove(1)) SetAction(Up());
        if (PlatformAbove(2)) SetAction(Up());
    } else if (bWantDown) {
        JumpUpCount = 0;
        bLastJumpUp = 0;
        if (GetBlock(c, r + 1) == kBlockCell) SetAction(Drop());
        if (GetBlock(c, r + 2) == kBlockCell) SetAction(Drop());
    } else {
        SetAction(Direction);
    }
}

bool JumpingRunner::TakesJump(int action) const {
    return action >= MonsterAction::JumpUp && action <= MonsterAction::LowHop;
}

void JumpingRunner::JumpRequested(int action) {
    using namespace MonsterAction;
    if (action == HighWallJump || action == HighestWallJump || action == LowHop) bJumpUp = 1;
}

void JumpingRunner::RunTimers(double dt) { RunDelay = std::max(RunDelay - dt, 0.0); }

MonsterAnim JumpingRunner::Crouch() {
    if (bJumpUp) return {&Jump, sets.Jump};
    return {&JumpDown, runnerSets.JumpDown};
}

void JumpingRunner::RewindCrouch() {
    Jump.Rewind();
    JumpDown.Rewind();
}

void JumpingRunner::TakeOff() {
    if (bJumpUp) {
        Monster::TakeOff();
        return;
    }
    // A little hop, and the floor is passed on the way down.
    bDropThrough = 1;
    vy = -vy_jumpdown;
}

bool JumpingRunner::SkipsLanding() {
    if (!bDropThrough) return false;
    bDropThrough = 0;
    return true;
}

void JumpingRunner::Landed() {
    if (bFirstLanding) return;
    RunDelay = bLastJumpUp ? GameRand() % kShortRunSpan + kShortRun : GameRand() % kLongRunSpan + kLongRun;
    bLastJumpUp = 0;
}
