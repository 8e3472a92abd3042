/*
 * Carries a thrown minion through the air until it lands, and marks it finished on the step after.
 * Update brakes it, moves it sideways, looks up the ground at the new place, adds the fall and
 * only then moves it vertically. Both moves read bPassThrough: Update clears it when a landing is
 * allowed, and MoveVertically sets it again while the minion is in the air. Init has to run before
 * the first Update, because the fall values are 0 until then.
 */
#include "monsters/BossMonsterFly.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// Sideways it slows down to this drift, never to a stop in the air.
constexpr double kDrift = 0.01;
// It lands only on the bottom floor while it passes through the others.
constexpr int kBottomFloorY = 520;
// It cannot leave through the top of the screen.
constexpr double kHighestFeet = 40.0;
constexpr double kBackDown = 1.0;

}  // namespace

// The feet start one picture height below y. Brake comes out as 0.02 or 0.03, PassTime as 50 to
// 110.
BossMonsterFly::BossMonsterFly(double x, double y, double flyVx, double flyVy)
    : FootY(y + BossMonsterFlyParams.Height),
      Brake((GameRand() % 2 + 2) * 0.01),
      PassTime(GameRand() % 61 + 50) {
    Height = BossMonsterFlyParams.Height;
    posx = x;
    posy = y;
    vx = flyVx;
    vy = flyVy;
    GroundY = static_cast<int>(FootY);
    bFacingLeft = 1;
    OnGround = 0;
    CollideRect_Width = BossMonsterParams.CollideRect_Width;
    CollideRect_Height = BossMonsterParams.CollideRect_Height;
    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);
    UpdateCollideRect();
}

HRESULT BossMonsterFly::Init() {
    vy_fall = BossMonsterFlyParams.vy_fall;
    vy_maxfall = BossMonsterFlyParams.vy_maxfall;
    return 0;
}

void BossMonsterFly::Update() {
    const double dt = fStepTime;
    // Down since the last step: the game puts the walker in its place.
    if (OnGround) bFinished = 1;
    SlowDown(dt);
    if (dt != 0.0) {
        PassTime = std::max(PassTime - dt, 0.0);
        // MoveVertically sets the flag again on each step in the air, so once the time is up it
        // must be cleared on every step, before MoveSideways tests for slopes.
        if (PassTime == 0.0) bPassThrough = 0;
        MoveSideways(dt * vx);
        if (posx < kWalkerLeftX || posx > kWalkerRightX) {
            // Exactly on the limit it no longer counts as outside, so the next step does not turn
            // vx round again.
            posx = posx < kWalkerLeftX ? kWalkerLeftX : kWalkerRightX;
            vx = -vx;
        }

        column = GridColumnAt(posx);
        row = BodyRowAt(FootY);
        int groundType = 0;
        GroundY = FindWalkerGround(Level, column, posx, FootY, 0, groundType);
        if (OnGround) FollowFloorUnderFeet(Level, column, row, posx, FootY, GroundY, groundType);
        if (FootY > 2 * Height + kWrapDepth) FootY = kWrapFootY;

        // Landing on a slope has just set vy to 0; MoveVertically needs it above 0 again to keep
        // the minion down.
        if (vy < vy_maxfall) vy = std::min(vy + dt * vy_fall, vy_maxfall);
        if (GroundY == kBottomFloorY) bPassThrough = 0;
        MoveVertically(dt);
        posy = FootY - Height;
        column = GridColumnAt(posx);
        row = BodyRowAt(FootY);
    }
    UpdateCollideRect();
}

// With Brake 0.02 and dt 1, a vx of 0.5 becomes 0.48, while 0.015 would fall to -0.005 and is held
// at 0.01.
void BossMonsterFly::SlowDown(double dt) {
    if (OnGround) vx = 0.0;
    else if (vx > kDrift) vx = std::max(vx - Brake * dt, kDrift);
    else if (vx < -kDrift) vx = std::min(vx + Brake * dt, -kDrift);
}

void BossMonsterFly::MoveSideways(double d) {
    if (d == 0.0) return;
    const bool right = d > 0.0;
    const SideObstacle met = FindSideObstacle(Level, static_cast<int>(posx), FootY, OnGround, right);
    if (met.kind == SideObstacle::Kind::Slope) {
        // Falling onto a slope rising towards it, it stops on the surface.
        const bool before = right ? posx <= met.x : posx >= met.x;
        const bool reaches = right ? posx + d >= met.x : posx + d <= met.x;
        if (!OnGround && !bPassThrough && before && reaches) {
            posx = met.x;
            vx = 0.0;
            vy = 0.0;
            OnGround = 1;
            return;
        }
    } else if (met.kind == SideObstacle::Kind::Wall) {
        // A wall throws it back.
        const int stop = right ? met.x - 1 : met.x;
        const bool ahead = right ? met.x >= posx : posx >= met.x;
        const bool reaches = right ? posx + d >= stop : posx + d <= stop;
        if (ahead && reaches) {
            posx = stop;
            vx = -vx;
            return;
        }
    }
    posx += d;
}

void BossMonsterFly::MoveVertically(double dt) {
    const double d = dt * vy;
    // The ground line must lie within this step's fall: with the feet at 518 and GroundY 520, a d
    // of 3 lands and a d of 1 does not.
    if (vy > 0.0 && FootY <= GroundY && GroundY <= FootY + d && !bPassThrough) {
        FootY = GroundY;
        vx = 0.0;
        vy = 0.0;
        OnGround = 1;
    } else {
        FootY += d;
        OnGround = 0;
    }
    if (FootY < kHighestFeet) {
        FootY = kHighestFeet;
        vy = kBackDown;
    }
    if (OnGround && GroundY < FootY) FootY = GroundY;
    // In the air it passes through again, until its time is up.
    if (!OnGround) bPassThrough = 1;
}

void BossMonsterFly::UpdateCollideRect() {
    CollideRect.left = static_cast<int>(posx - CollideRect_Width / 2);
    CollideRect.top = static_cast<int>(FootY - 1.0 - CollideRect_Height);
    CollideRect.right = static_cast<int>(posx + CollideRect_Width / 2);
    CollideRect.bottom = static_cast<int>(FootY - 1.0);
}

void BossMonsterFly::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    AnimParams& record = Fly.Facing(bFacingLeft);
    DrawAnimation(BossMonsterTextures.Fly, &record, posx, posy, dt, bDrawPass, 1, -1.0, bFacingLeft, 1, 1);
}
