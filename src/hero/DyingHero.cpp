/*
 * Moves a thrown body one time step at a time: friction, sideways move and bounce, then gravity
 * and vertical move. Init must run before the first Update, because gravity stays zero until then.
 * Nothing here stops the body at the bottom, so the owner has to watch posy.
 */
#include "hero/DyingHero.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// The body bounces between these x and is sent down from this y.
constexpr double kLeftEdge = 21.0;
constexpr double kRightEdge = 779.0;
constexpr double kCeiling = 30.0;
// Its fall speed at the ceiling.
constexpr double kOffTheCeiling = 1.0;
// The friction is 0.01 or 0.015 per time unit.
constexpr double kFrictionStep = 0.005;

constexpr DWORD kOpaqueWhite = 0xFFFFFFFF;

}  // namespace

DyingHero::DyingHero(double x, double y, double startVx, double startVy)
    : Friction((GameRand() % 2 + 2) * kFrictionStep) {
    posx = x;
    posy = y;
    vx = startVx;
    vy = startVy;
}

HRESULT DyingHero::Init() {
    vy_fall = DyingHeroParams.vy_fall;
    vy_maxfall = DyingHeroParams.vy_maxfall;
    DeathAnim = HeroAnims[HeroAnim::Death];
    return 0;
}

void DyingHero::Update() {
    const double dt = fStepTime;
    // Clamping at 0 keeps friction from reversing the motion.
    if (vx > 0.0) vx = std::max(vx - dt * Friction, 0.0);
    else if (vx < 0.0) vx = std::min(vx + dt * Friction, 0.0);
    if (dt == 0.0) return;

    posx += dt * vx;
    // Putting the body back on the edge before turning it keeps the next step from flipping vx
    // again.
    if (posx < kLeftEdge) {
        posx = kLeftEdge;
        vx = -vx;
    } else if (posx > kRightEdge) {
        posx = kRightEdge;
        vx = -vx;
    }
    if (vy < vy_maxfall) vy = std::min(vy + dt * vy_fall, vy_maxfall);
    posy += dt * vy;
    // The upward speed is dropped, not mirrored: hitting at -6 also leaves at 1.
    if (posy < kCeiling) {
        posy = kCeiling;
        vy = kOffTheCeiling;
    }
}

void DyingHero::Draw() {
    const int render = bDrawPass;
    DrawAnimation(HeroTextures.Death, &DeathAnim, posx, posy, render ? 0.0 : fStepTime, render, 1, -1.0, 0, 1, 1,
                  kOpaqueWhite);
}
