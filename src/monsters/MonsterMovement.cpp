// A monster's movement against the level grid in one time step: the end of an action,
// the take-off of a requested jump, the rolling look of a big snowball, the sideways
// sweeps against walls and side slopes, the screen edges, the ground under the centre,
// slope following, the wrap from the bottom of the screen to the top, gravity and the
// landing.
//
// Pixel x lies in grid column (x + 40) / 40 and pixel y in row (y + 40) / 40; the
// playfield is columns 1 to 20 and rows 1 to 14, and GetBlock reads 1 outside it. Only
// the cells of walls stop a monster sideways: a block with a block above or below it,
// reached from an open cell. Its centre stops on the wall's face, so half of it
// overlaps the wall.

#include <algorithm>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "monsters/Monster.h"

namespace {

// The arrival's gravity, whatever the kind's.
constexpr double kArrivalGravity = 0.13;
constexpr double kArrivalMaxFall = 6.0;
// A low hop takes this share of the jump speed, a high jump this many times it.
constexpr double kLowJumpFactor = 0.7;
constexpr double kHighJumpFactor = 1.2;
// A rolling snowball counts wall hits once it has rolled this long; one on the bottom
// row is worn out by its first grid wall.
constexpr double kRollTimeBeforeHits = 80.0;
constexpr int kBottomRollRow = 13;

Sound** const kCollideSounds[] = {&sndBigSnowball_Collide1, &sndBigSnowball_Collide2, &sndBigSnowball_Collide3,
                                  &sndBigSnowball_Collide4};

}  // namespace

void PlaySnowballCollideSound() { (*kCollideSounds[GameRand() % 4])->Play(false); }

void Monster::Move() {
    const double dt = fStepTime;
    const int probe = static_cast<int>(posx);
    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);

    // An action animation has ended once the turn rests at a facing and no jump nor
    // action of the kind is under way.
    EndActions();
    if ((Turn.Frame == Turn.NumFrames || Turn.Frame == 0.0) && !bJumping && !bInAir && !HoldsAction())
        bActionAnim = 0;

    // Take-off when the crouch has played.
    if (bJumping) {
        const AnimPair& crouch = *Crouch().pair;
        if (crouch.Left.Frame == crouch.Left.NumFrames || crouch.Right.Frame == crouch.Right.NumFrames) {
            TakeOff();
            RewindCrouch();
            // Over a wall the monster keeps steering in the air.
            if (bWallJump) bActionAnim = 0;
            bJumping = 0;
            bWallJump = 0;
            bInAir = 1;
        }
    } else {
        RewindCrouch();
    }

    // The big snowball turns with its speed.
    if (bFrozen && vx != 0.0) {
        const double speed = std::min((vx > 0.0 ? vx : -vx) / BigSnowball.AnimSpeed, BigSnowballParams.BigSnowball_MaxAnimSpeed);
        DrawAnimation(BigSnowballTextures.BigSnowball, &BigSnowball, posx, posy, dt, 0, 1, speed, 0, vx > 0.0 ? 1 : 0, 1);
    }

    const double d = dt * vx;
    if (vx > 0.0) SweepRight(probe, d);
    else if (vx < 0.0) SweepLeft(probe, d);
    KeepOnScreen();

    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);
    FindGround();
    if (OnGround) FollowSlope();

    LeaveAtBottom();
    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);

    ApplyGravity(dt);
    MoveVertically(dt);

    if (!bArrived && row >= StartRow) bArrived = 1;

    if (!OnGround) {
        RewindCrouch();
        bJumping = 0;
        if (bFrozen) OnWallRight = OnWallLeft = 0;
        // Walked off a ledge or thrown up: no decisions, so no steering, until it lands.
        if (!bInAir && !InChargeFlight()) bActionAnim = 1;
        bInAir = 1;
        Airborne();
    }

    column = GridColumnAt(posx);
    row = FeetRowAt(FootY);
}

void Monster::TakeOff() {
    const double factor = bLowJump ? kLowJumpFactor : bHighJump ? kHighJumpFactor : 1.0;
    vy = -factor * vy_jump;
}

void Monster::LeaveAtBottom() {
    if (FootY > 2 * Height + kWrapDepth) {
        FootY = kWrapFootY;
        posy = FootY - Height;
    }
}

void Monster::SweepRight(int probe, double d) {
    const SideObstacle met = FindSideObstacle(Level, probe, FootY, OnGround, true);
    if (met.kind == SideObstacle::Kind::Slope) {
        // A slope rising at foot height: it meets the feet there.
        MeetSlope(met.x, d, true);
    } else if (met.kind == SideObstacle::Kind::Wall && met.x >= posx && posx + d >= met.x - 1) {
        StopAtWall(met.x - 1, true);
    } else {
        posx += d;
    }
}

void Monster::SweepLeft(int probe, double d) {
    const SideObstacle met = FindSideObstacle(Level, probe, FootY, OnGround, false);
    if (met.kind == SideObstacle::Kind::Slope) {
        MeetSlope(met.x, d, false);
    } else if (met.kind == SideObstacle::Kind::Wall && posx >= met.x && posx + d <= met.x) {
        StopAtWall(met.x, false);
    } else {
        posx += d;
    }
}

void Monster::MeetSlope(int sx, double d, bool right) {
    // From the air, moving toward the slope, the monster lands on it where its surface
    // meets the feet; otherwise it moves on.
    const bool before = right ? posx <= sx : posx >= sx;
    const bool reaches = right ? posx + d >= sx : posx + d <= sx;
    if (!OnGround && before && reaches) {
        posx = sx;
        vy = vy_startfall;
        OnGround = 1;
    } else {
        posx += d;
    }
}

void Monster::StopAtWall(int x, bool right) {
    posx = x;
    ResetRunningFrames();
    (right ? OnWallRight : OnWallLeft) = 1;
    StoppedAtWall();
    // A rolling snowball rolls back.
    if (bFrozen && bRolling) HitWallRolling(right ? MonsterAction::Left : MonsterAction::Right, true);
}

void Monster::KeepOnScreen() {
    const bool left = posx < kWalkerLeftX, right = posx > kWalkerRightX;
    if (!left && !right) return;
    posx = left ? kWalkerLeftX : kWalkerRightX;
    ResetRunningFrames();
    if (bFrozen && bRolling) HitWallRolling(left ? MonsterAction::Right : MonsterAction::Left, false);
    if (OnGround || InChargeFlight()) {
        (left ? OnWallLeft : OnWallRight) = 1;
        StoppedAtWall();
    }
}

void Monster::HitWallRolling(int newDirection, bool gridWall) {
    Direction = newDirection;
    const bool counts = RollTime > kRollTimeBeforeHits;
    if (counts) ++WallHits;
    // On the bottom row a grid wall wears the snowball out at once; a screen edge only
    // once its hits count.
    if (row == kBottomRollRow && (gridWall || counts)) WallHits = kWornOutWallHits;
    if (WallHits < kWornOutWallHits) PlaySnowballCollideSound();
}

void Monster::FollowSlope() {
    FollowFloorUnderFeet(Level, column, row, posx, FootY, GroundY, GroundType, SeesSlopes());
    posy = FootY - Height;
}

void Monster::ApplyGravity(double dt) {
    if (InChargeFlight()) return;
    double gravity = kArrivalGravity, maxFall = kArrivalMaxFall;
    if (bFrozen) {
        gravity = BigSnowballParams.vy_fall;
        maxFall = BigSnowballParams.vy_maxfall;
    } else if (bArrived) {
        gravity = vy_fall;
        maxFall = vy_maxfall;
    }
    if (vy < maxFall) {
        vy += dt * gravity;
        if (vy > maxFall) vy = maxFall;
    }
}

void Monster::MoveVertically(double dt) {
    const double d = dt * vy;
    if (FootY > GroundY) {
        // Already below the ground line.
        if (d > 0.0) FootY += d;
    } else if (GroundY <= FootY + d && vy > 0.0 && SkipsLanding()) {
        // It passes the floor it stood on.
        OnGround = 0;
        FootY += d;
    } else if (GroundY <= FootY + d && vy > 0.0) {
        FootY = GroundY;
        posy = FootY - Height;
        column = GridColumnAt(posx);
        row = BodyRowAt(FootY);
        if (bFrozen && vy == BigSnowballParams.vy_maxfall && GroundType == 0) {
            // A big snowball that fell at full speed bounces once.
            vy = -BigSnowballParams.vy_jump;
        } else {
            const bool fromAir = bInAir;
            vy = bFrozen ? BigSnowballParams.vy_startfall : vy_startfall;
            OnGround = 1;
            // A charge skims its floor: its landings leave it in flight.
            if (!InChargeFlight()) {
                if (bInAir) bActionAnim = 0;
                bInAir = 0;
            }
            if (fromAir && !bFrozen) Landed();
        }
    } else if (d > 0.0) {
        OnGround = 0;
        FootY += d;
    }
    if (d < 0.0) {
        OnGround = 0;
        FootY += d;
    }
    if (OnGround && GroundY < FootY) FootY = GroundY;
    posy = FootY - Height;
}

void Monster::FindGround() {
    // Down the centre column. Before the arrival the rows above the start row are
    // passed.
    GroundY = FindWalkerGround(Level, column, posx, FootY, bArrived ? 0 : StartRow, GroundType, SeesSlopes());
}
