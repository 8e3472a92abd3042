/*
 * Steps a shot through one time slice: age, sideways move, screen sides, ground search, fall,
 * bottom limit. Whatever ends it only sets bFinished, so the rest of that step still runs. Fly
 * leaves the collision box alone, so UpdateRect has to follow it.
 */
#include "monsters/Projectile.h"

#include <algorithm>

#include "engine/GameState.h"
#include "gamedata/Level.h"
#include "monsters/ProjectileMotion.h"

namespace {

// A shot ends at the screen's sides, and once it has fallen this far.
constexpr double kLeftEdge = 0.0;
constexpr double kRightEdge = 800.0;
constexpr double kLowestShot = 700.0;

}  // namespace

Projectile::Projectile(double x0, double y0, double vx0, double vy0, int life, int mayLand, int collideWidth,
                       int collideHeight)
    : x(x0), y(y0), Life(life), bMayLand(mayLand) {
    vx = vx0;
    vy = vy0;
    CollideRect_Width = collideWidth;
    CollideRect_Height = collideHeight;
    KeepCell();
    UpdateRect();
}

void Projectile::ApplyBraking() { vx = ::ApplyBraking(vx, vx_braking, fStepTime); }

void Projectile::FindProjectileGround() { GroundLine = ::FindProjectileGround(Level, column, x, y); }

// Cells count from 1 at pixel 0: x = 100 gives 140 * 0.025 = 3.5, so column 3, pixels 80 to 119.
void Projectile::KeepCell() {
    // The ground search reads the column: it must follow the shot.
    column = static_cast<int>((x + kCellSize) * 0.025);
    row = static_cast<int>((y + kCellSize) * 0.025);
}

void Projectile::Fly(double dt) {
    LifeTime += dt;
    if (LifeTime > Life) bFinished = 1;

    const double d = dt * vx;
    const BallObstacle met = bMayLand && d != 0.0 ? FindBallObstacle(Level, x, y, d > 0.0) : BallObstacle{};
    if (BallReaches(met, x, d)) {
        x = met.stopAt;
        bFinished = 1;
    } else {
        x += d;
    }
    if (x < kLeftEdge || x > kRightEdge) {
        x = std::clamp(x, kLeftEdge, kRightEdge);
        bFinished = 1;
    }

    // The sideways move may have changed the column, and a stale one would find the ground of the
    // cell just left.
    KeepCell();
    FindProjectileGround();
    if (vy < vy_maxfall) vy = std::min(vy + dt * vy_fall, vy_maxfall);
    const double dy = dt * vy;
    // With y = 395, dy = 6 and GroundLine = 400, the shot would reach 401, so it stops at 400; a
    // rising shot passes.
    if (bMayLand && vy >= 0.0 && GroundLine >= y && y + dy >= GroundLine) {
        y = GroundLine;
        bFinished = 1;
    } else {
        y += dy;
    }
    if (y > kLowestShot) {
        y = kLowestShot;
        bFinished = 1;
    }
    KeepCell();
}

void Projectile::UpdateRect() {
    // Integer halves: a width of 25 gives a box 24 wide.
    const int halfWidth = CollideRect_Width / 2, halfHeight = CollideRect_Height / 2;
    CollideRect.left = static_cast<int>(x - halfWidth);
    CollideRect.top = static_cast<int>(y - halfHeight);
    CollideRect.right = static_cast<int>(x + halfWidth);
    CollideRect.bottom = static_cast<int>(y + halfHeight);
}
