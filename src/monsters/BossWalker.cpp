/*
 * Moves a boss one grid step at a time and tells the derived class what happened through virtual
 * calls. Walk goes sideways first, holds the boss on the screen, finds the ground under the new
 * centre, and then applies the fall and the landing. GroundY, OnGround and vy carry the footing
 * from one step to the next. The derived class has to set Height and the fall values before the
 * first Walk.
 */
#include "monsters/BossWalker.h"

#include "engine/Random.h"
#include "gamedata/Level.h"

namespace {

// Half of the draws are negated.
double Signed(double value) { return GameRand() % 2 == 0 ? -value : value; }

constexpr double kPuffGrowth = 0.01;
constexpr double kPuffLargest = 10.0;
constexpr double kPuffSpinUnit = 0.0025;

}  // namespace

BossWalker::BossWalker(double x, double footY, int collideWidth, int collideHeight) {
    posx = x;
    FootY = footY;
    GroundY = static_cast<int>(footY);
    OnGround = 1;
    CollideRect_Width = collideWidth;
    CollideRect_Height = collideHeight;
    column = GridColumnAt(x);
    row = BodyRowAt(footY);
    UpdateCollideRect();
}

void BossWalker::UpdateCollideRect() {
    CollideRect.left = static_cast<int>(posx - CollideRect_Width / 2);
    CollideRect.top = static_cast<int>(FootY - 1.0 - CollideRect_Height);
    CollideRect.right = static_cast<int>(posx + CollideRect_Width / 2);
    // The box ends one pixel above the feet.
    CollideRect.bottom = static_cast<int>(FootY - 1.0);
}

void BossWalker::EmitSmokePuff(ParticleList& list, const AnimParams& record, double x, double y, double alpha) {
    // The puff starts 3 to 10 pixels to one side and 2 to 6 above or below, and rises at 0.9 to
    // 1.1.
    const double a = GameRand() % 8 + 3;
    const double b = GameRand() % 5 + 2;
    const double dx = Signed(a), dy = Signed(b);
    const ParticleMotion motion{0.0, -(GameRand() % 3 + 9) * 0.1};
    const ParticleScale scale{1.0, kPuffGrowth, kPuffLargest, 1};
    ParticleSpin spin;
    spin.Angle = GameRand() % 10;
    spin.AngleSpeed = Signed((GameRand() % 4 + 2) * kPuffSpinUnit);
    const ParticleFade fade{alpha, (GameRand() % 5 + 5) * 0.1, -1};
    const int mirrored = GameRand() % 2 == 0 ? 1 : 0;
    EmitParticle(list, record, x + dx, y + dy, &motion, &scale, &spin, &fade, 0, mirrored);
}

void BossWalker::Walk(double dt) {
    MoveSideways(dt * vx);
    HoldOnScreen();

    // The ground under the centre, on every row.
    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);
    GroundY = FindWalkerGround(Level, column, posx, FootY, 0, GroundType);
    if (OnGround) FollowFloorUnderFeet(Level, column, row, posx, FootY, GroundY, GroundType);
    // GroundY still belongs to the old height here and is looked up again on the next step.
    if (FootY > 2 * Height + kWrapDepth) FootY = kWrapFootY;
    posy = FootY - Height;

    if (vy < vy_maxfall) {
        vy += dt * vy_fall;
        if (vy > vy_maxfall) vy = vy_maxfall;
    }
    MoveVertically(dt);
    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);
}

void BossWalker::MoveSideways(double d) {
    if (d == 0.0) return;
    const bool right = d > 0.0;
    const SideObstacle met = FindSideObstacle(Level, static_cast<int>(posx), FootY, OnGround, right);
    if (met.kind == SideObstacle::Kind::Slope) {
        // From the air it lands on a slope rising towards it where the surface meets
        // its feet.
        const bool before = right ? posx <= met.x : posx >= met.x;
        const bool reaches = right ? posx + d >= met.x : posx + d <= met.x;
        // A boss already on the ground just walks on, and FollowFloorUnderFeet then sets its
        // height. Landing here does not call Landed; because OnGround is now 1, a landing in
        // MoveVertically later in this step reports fromAir as false.
        if (!OnGround && before && reaches) {
            posx = met.x;
            vy = vy_startfall;
            OnGround = 1;
        } else {
            posx += d;
        }
        return;
    }
    if (met.kind == SideObstacle::Kind::Wall) {
        // Moving right it stops a pixel short of the face, moving left on it.
        const int stop = right ? met.x - 1 : met.x;
        const bool ahead = right ? met.x >= posx : posx >= met.x;
        const bool reaches = right ? posx + d >= stop : posx + d <= stop;
        // With a face at 200 and a d of 3, a boss at 198 stops at 199. From there the face still
        // counts as ahead, so it is held again on the next step.
        if (ahead && reaches) {
            posx = stop;
            StoppedAtWall(right);
            return;
        }
    }
    posx += d;
}

void BossWalker::HoldOnScreen() {
    const bool left = posx < kWalkerLeftX, right = posx > kWalkerRightX;
    if (!left && !right) return;
    posx = left ? kWalkerLeftX : kWalkerRightX;
    HeldAtEdge(right);
}

void BossWalker::MoveVertically(double dt) {
    const double d = dt * vy;
    // A boss in the air below the line goes on sinking, while one on the ground is lifted back
    // onto it further down.
    if (FootY > GroundY) {
        // Already below the ground line.
        if (d > 0.0) FootY += d;
    } else if (GroundY <= FootY + d && vy > 0.0) {
        if (PassesGround()) {
            OnGround = 0;
            FootY += d;
        } else {
            // This must be read before OnGround is set, or each landing would look like standing.
            const bool fromAir = !OnGround;
            FootY = GroundY;
            vy = vy_startfall;
            OnGround = 1;
            Landed(fromAir);
        }
    } else if (d > 0.0) {
        OnGround = 0;
        FootY += d;
    }
    // A rise takes the boss off the ground whatever the ground line is. The cases above move it
    // only for a positive d, so it never moves twice.
    if (d < 0.0) {
        OnGround = 0;
        FootY += d;
    }
    if (OnGround && GroundY < FootY) FootY = GroundY;
    posy = FootY - Height;
    if (!OnGround) Airborne();
}
