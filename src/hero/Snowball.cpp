/*
 * Flies one thrown ball through the level grid until something ends it. The constructor sets
 * place, speed and box, and Init loads the life, gravity and braking that Update relies on, so it
 * has to run before the first step. A step brakes, ages and trails the ball, moves it sideways,
 * searches for ground and slope from the new place, and then moves it vertically. Walls, ground,
 * slopes, screen sides and old age all end it the same way, by setting bFinished.
 */
#include "hero/Snowball.h"

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "hero/Hero.h"
#include "monsters/ProjectileMotion.h"

namespace {

// Braking ends at this sideways speed.
constexpr double kLeastSpeed = 1.0;
// The screen's sides end a ball.
constexpr double kLeftEdge = 0.0;
constexpr double kRightEdge = 800.0;
// The sideways scan reads no further than these pixels.
// A trailing ball sheds its flakes this often.
constexpr double kTrailInterval = 3.0;
// Trail flakes fade from opaque at this rate a time unit.
constexpr double kTrailFade = 5.0;
// The slope search starts from this candidate, far below the screen.
constexpr int kFarBelow = 700;

// Pixels 0 to 39 are row 1 and pixel 40 begins row 2, since (40 + 40) * 0.025 = 2.
int RowOf(double y) { return static_cast<int>((y + 40.0) * 0.025); }

}  // namespace

Snowball::Snowball(double x0, double y0, double vx0, double vy0, double power, double range)
    : x(x0), y(y0), GroundBelow(static_cast<int>(y0)), Power(static_cast<int>(power)), Range(range) {
    vx = vx0;
    vy = vy0;
    column = static_cast<int>(x * 0.025);
    row = static_cast<int>(y * 0.025);
    // The box size is set here and not in Init because UpdateCollideRect needs it straight away.
    CollideRect_Width = SnowballParams.CollideRect_Width;
    CollideRect_Height = SnowballParams.CollideRect_Height;
    UpdateCollideRect();
}

HRESULT Snowball::Init() {
    Life = SnowballParams.Life;
    vy_fall = SnowballParams.vy_fall;
    vy_maxfall = SnowballParams.vy_maxfall;
    vx_braking = SnowballParams.vx_braking;
    return 0;
}

void Snowball::Update() {
    const double dt = fStepTime;
    if (dt != 0.0) {
        BrakeHorizontal();

        LifeTime += dt;
        if (LifeTime > Life) bFinished = 1;

        // Only a power ball or a ball of the longest range trails flakes.
        if (Power == 2 || Range == kRangeUpRange) {
            // The surplus over the interval is dropped: with steps of 1 the timer passes 3 only at
            // 4, so flakes come every 4 units.
            TrailTime += dt;
            if (TrailTime > kTrailInterval && !bFinished) {
                TrailTime = 0.0;
                EmitTrail();
            }
        }

        // MoveSideways takes its direction from the sign of the distance, so a standing ball must
        // not reach it.
        if (vx != 0.0) MoveSideways(dt * vx);

        if (x < kLeftEdge || x > kRightEdge) {
            x = x < kLeftEdge ? kLeftEdge : kRightEdge;
            bFinished = 1;
        }

        // The column has to follow the sideways move, as both searches below read the grid in it.
        column = GridColumnAt(x);
        row = RowOf(y);
        GroundBelow = FindProjectileGround(Level, column, x, y);
        FindSlopeAbove();
        FallOrRise(dt);
    }
    UpdateCollideRect();
}

// Slows the ball towards a speed of 1 without passing it: 1.05 less 0.1 gives 0.95, which is set
// back to 1. A ball that is already slower keeps its speed.
void Snowball::BrakeHorizontal() {
    const double amount = fStepTime * vx_braking;
    if (vx > kLeastSpeed) {
        vx -= amount;
        if (vx < kLeastSpeed) vx = kLeastSpeed;
    } else if (vx < -kLeastSpeed) {
        vx += amount;
        if (vx > -kLeastSpeed) vx = -kLeastSpeed;
    }
}

void Snowball::EmitTrail() {
    const AnimParams& flake = SnowballAnims[SnowballAnim::Trail];
    const ParticleFade fade{255.0, kTrailFade, -1};
    // One flake for each point of Power, offset by -3 to 2 pixels each way and flying at 0.3 to
    // 0.7 in a random direction. From 255 at 5 a unit it fades out in 51 units.
    for (int i = 0; i < Power; ++i) {
        const int a = GameRand() % 6 - 3;
        const int b = GameRand() % 6 - 3;
        const int direction = GameRand() % 360;
        const double speed = (GameRand() % 5 + 3) * 0.1;
        const auto k = static_cast<std::size_t>(direction);
        const ParticleMotion motion{CosTable[k] * speed, SinTable[k] * speed};
        EmitParticle(Effects.SnowballTrailParticles, flake, x + a, y + b, &motion, nullptr, nullptr, &fade);
    }
}

void Snowball::MoveSideways(double d) {
    const BallObstacle met = FindBallObstacle(Level, x, y, d > 0.0);
    ProbeX = met.probe;
    ProbeColumn = met.column;
    ProbeRow = met.row;
    ProbeResult = met.limit;
    // A ball that would reach the obstacle in this step is put at its stopping point, not moved
    // the full distance.
    if (BallReaches(met, x, d)) {
        x = met.stopAt;
        bFinished = 1;
    } else {
        x += d;
    }
}

void Snowball::FallOrRise(double dt) {
    if (vy < vy_maxfall) {
        vy += dt * vy_fall;
        if (vy > vy_maxfall) vy = vy_maxfall;
    }
    const double dy = dt * vy;
    if (vy >= 0.0) {
        // Ground counts only if it is not above the ball and the step would reach it: from y 200
        // with ground at 203, a step of 4 ends at 203.
        if (GroundBelow >= y && y + dy >= GroundBelow) {
            y = GroundBelow;
            bFinished = 1;
        } else if (dy > 0.0) {
            y += dy;
        }
    } else if (SlopeAbove <= y && y + dy <= SlopeAbove) {
        // Rising into the underside of a slope.
        y = SlopeAbove;
        bFinished = 1;
    } else if (!bFinished) {
        // A ball already finished in this step, by a wall for example, rises no further.
        y += dy;
    }
    row = RowOf(y);
}

void Snowball::FindSlopeAbove() {
    if (y >= kLowestFeet) {
        SlopeAbove = kNoSlopeAbove;
        return;
    }
    // Up the column pixel by pixel; the candidate of the last slope row seen stays.
    int v = static_cast<int>(y);
    int p = v + kCellSize;
    int candidate = kFarBelow;
    const double dx = x - (column * kCellSize - kCellSize);
    for (;;) {
        const int r = p / kCellSize;
        const unsigned cell = GetBlock(column, r);
        // The slope's height at the ball's x: with dx 10 in row 5, pixels 160 to 200, kDiagRlUp
        // gives 190 and kDiagLrUp gives 170.
        if (cell == kDiagRlUp) candidate = static_cast<int>(r * kCellSize - dx);
        else if (cell == kDiagLrUp) candidate = static_cast<int>(dx + r * kCellSize - kCellSize);
        // A slope with a filled cell above it is not taken at once; the scan climbs on with its
        // height until the next cell up is empty.
        if (candidate <= y && GetBlock(column, r - 1) == kEmptyCell) {
            SlopeAbove = candidate;
            return;
        }
        // A ball above the top of the screen ends the search too.
        if (v <= 0) {
            SlopeAbove = kNoSlopeAbove;
            return;
        }
        --v;
        --p;
    }
}

// Halves are whole numbers, so an odd size loses a pixel: a width of 25 reaches 12 to each side.
void Snowball::UpdateCollideRect() {
    const int halfWidth = CollideRect_Width / 2, halfHeight = CollideRect_Height / 2;
    CollideRect.left = static_cast<int>(x - halfWidth);
    CollideRect.top = static_cast<int>(y - halfHeight);
    CollideRect.right = static_cast<int>(x + halfWidth);
    CollideRect.bottom = static_cast<int>(y + halfHeight);
}

void Snowball::Draw(int, int) {
    const Texture& picture = Power == 2 ? SnowballTextures.PowerSnowball : SnowballTextures.SnowBall;
    DrawSprite(picture, x, y, 0, 1);
}
