/*
 * Moves, draws and retires a monster that has been knocked out. Update first checks whether the
 * Dead animation has ended, then sheds flakes, slows the flight and calls Move, which goes
 * sideways, looks up the ground, applies gravity and goes up or down. OnGround ties the parts
 * together: it stops the flakes, zeroes the sideways speed and makes Draw switch from the Knock to
 * the Dead pictures. Draw is also what advances the Dead animation, so the end that Update waits
 * for comes only through drawing.
 */
#include "monsters/KnockedMonster.h"

#include <cmath>
#include <iterator>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"

namespace {

// The trail point circles the monster at this radius and turn rate (radians a time
// unit); a snowflake falls from it this often, and two small flakes this often.
constexpr double kTrailRadius = 5.0;
// A full circle takes about 15.7 time units, so flakes dropped more than 4 units apart lie at
// least 1.6 radians, about a quarter turn, from each other.
constexpr double kTrailTurnRate = 0.4;
constexpr double kTrailInterval = 4.0;
constexpr double kSparkInterval = 3.0;
constexpr double kFlakeFade = 5.0;
// In the air its sideways speed never drops below this.
constexpr double kLeastSpeed = 0.1;
// The feet never rise above this; from there it falls at this speed.
constexpr double kCeilingFootY = 40.0;
constexpr double kCeilingFallSpeed = 1.0;
// The top of the bottom floor, which always holds.
constexpr int kBottomFloorY = 520;

// The victim's pictures, by MonsterKind: its Knock and Dead texture sets.
struct KnockedPictures {
    const TextureSet* Knock;
    const TextureSet* Dead;
};

// Kind is used directly as the index, so the rows must stay in the order of MonsterKind.
const KnockedPictures kPicturesByKind[] = {
    {&RedMonsterTextures.Knock, &RedMonsterTextures.Dead},
    {&GreenMonsterTextures.Knock, &GreenMonsterTextures.Dead},
    {&DogMonsterTextures.Knock, &DogMonsterTextures.Dead},
    {&BirdMonsterTextures.Knock, &BirdMonsterTextures.Dead},
    {&TuskMonsterTextures.Knock, &TuskMonsterTextures.Dead},
    {&TornadoMonsterTextures.Knock, &TornadoMonsterTextures.Dead},
    {&BomberMonsterTextures.Knock, &BomberMonsterTextures.Dead},
    {&BossMonsterTextures.Knock, &BossMonsterTextures.Dead},
};

// 0.9, 1.0 or 1.1.
double DampingFactor() { return (GameRand() % 3 + 9) * 0.1; }

}  // namespace

KnockedMonster::KnockedMonster(double x, double y, double vx0, double vy0, int kind) : Kind(kind) {
    Height = KnockParams.Height;
    posx = x;
    posy = y;
    FootY = y + Height;
    GroundY = static_cast<int>(FootY);
    column = GridColumnAt(x);
    row = BodyRowAt(FootY);
    vx = vx0;
    vy = vy0;
    // The skip time is 70 to 150 time units and the drag 0.02 to 0.04, so monsters thrown alike
    // still land apart.
    SkipTime = GameRand() % 81 + 70;
    Drag = (GameRand() % 3 + 2) * 0.01;
}

// Has to run before the first Update: until then both fall speeds are 0 and gravity adds nothing.
HRESULT KnockedMonster::Init() {
    vy_fall = KnockParams.vy_fall;
    vy_maxfall = KnockParams.vy_maxfall;
    DeadDelay = KnockParams.DeadDelay;
    return 0;
}

void KnockedMonster::Update() {
    const double dt = fStepTime;
    // Only the facing being drawn advances, so either side reaching its last frame counts.
    if (DeadAnim.Left.Frame == DeadAnim.Left.NumFrames || DeadAnim.Right.Frame == DeadAnim.Right.NumFrames) {
        DeadTime += dt;
        if (DeadTime > DeadDelay) bFinished = 1;
    }

    TrailTime += dt;
    TrailAngle += kTrailTurnRate * dt;
    if (TrailTime > kTrailInterval && !OnGround) {
        TrailTime = 0.0;
        EmitTrail();
    }
    SparkTime += dt;
    if (SparkTime > kSparkInterval && !OnGround) {
        SparkTime = 0.0;
        EmitSparks();
    }

    ApplyDrag(dt);
    if (dt != 0.0) Move();
}

void KnockedMonster::EmitTrail() {
    const ParticleFade fade{255.0, kFlakeFade, -1};
    EmitParticle(Effects.KnockTrailParticles, KnockAnims[KnockAnim::Trail], posx + kTrailRadius * std::cos(TrailAngle),
                 posy + kTrailRadius * std::sin(TrailAngle), nullptr, nullptr, nullptr, &fade);
}

void KnockedMonster::EmitSparks() {
    const ParticleFade fade{255.0, kFlakeFade, -1};
    for (int i = 0; i < 2; ++i) {
        const int dx = GameRand() % 20 - 10;
        const int dy = GameRand() % 20 - 10;
        // Whole degrees, 0 to 359, because the angle indexes the sine and cosine tables.
        const auto angle = static_cast<std::size_t>(GameRand() % 360);
        const double speed = (GameRand() % 6 + 5) * 0.1;
        const ParticleMotion motion{CosTable[angle] * speed, SinTable[angle] * speed};
        EmitParticle(Effects.KnockTrail2Particles, KnockAnims[KnockAnim::Trail2], posx + dx, posy + dy, &motion,
                     nullptr, nullptr, &fade);
    }
}

// The drag stops at the least speed instead of crossing zero: with vx 0.11, Drag 0.04 and dt 1 the
// result 0.07 is raised to 0.1. Speeds already within that limit are left alone.
void KnockedMonster::ApplyDrag(double dt) {
    if (OnGround) {
        vx = 0.0;
    } else if (vx > kLeastSpeed) {
        vx -= dt * Drag;
        if (vx < kLeastSpeed) vx = kLeastSpeed;
    } else if (vx < -kLeastSpeed) {
        vx += dt * Drag;
        if (vx > -kLeastSpeed) vx = -kLeastSpeed;
    }
}

// Two separate draws, so the direction of flight shifts a little too, and a factor of 1.1 can even
// speed it up.
void KnockedMonster::Damp() {
    vx *= DampingFactor();
    vy *= DampingFactor();
}

void KnockedMonster::Bounce() {
    vx = -vx;
    Damp();
}

void KnockedMonster::Move() {
    const double dt = fStepTime;
    SkipTime -= dt;
    // Move sets bSkipGround again at its end while in the air, so once the time is up the flag
    // must be cleared in every step.
    if (SkipTime <= 0.0) {
        SkipTime = 0.0;
        bSkipGround = 0;
    }

    // Comes before the ground lookup, which needs the column of the new posx.
    MoveSideways(dt);

    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);
    int groundType = 0;
    GroundY = FindWalkerGround(Level, column, posx, FootY, 0, groundType);
    if (OnGround) {
        const FloorUnderFeet floor = FindFloorUnderFeet(Level, column, row, posx);
        if (floor.kind == FloorUnderFeet::Kind::Slope) {
            GroundY = floor.y;
            FootY = GroundY;
        } else if (floor.kind == FloorUnderFeet::Kind::Block) {
            GroundY = floor.y;
            if (FootY < GroundY) FootY = GroundY;
        }
    }
    if (FootY > 2 * Height + kWrapDepth) FootY = kWrapFootY;

    // Gravity also pulls while it lies on the ground; that small vy makes MoveVertically land it
    // anew each step, or drop it if the ground has gone.
    if (vy < vy_maxfall) {
        vy += dt * vy_fall;
        if (vy > vy_maxfall) vy = vy_maxfall;
    }
    // The bottom floor always holds.
    if (GroundY == kBottomFloorY) bSkipGround = 0;
    MoveVertically(dt);

    if (OnGround) {
        if (FootY > GroundY) FootY = GroundY;
    } else {
        // Platforms are passed again while the skip time runs.
        bSkipGround = 1;
    }
    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);
    posy = FootY - Height;
}

void KnockedMonster::MoveSideways(double dt) {
    const double d = dt * vx;
    if (vx != 0.0) {
        const bool right = vx > 0.0;
        const SideObstacle met = FindSideObstacle(Level, static_cast<int>(posx), FootY, OnGround, right);
        // Whether it is on this side of what it met, and reaches it in this step.
        const bool before = right ? posx <= met.x : posx >= met.x;
        // While platforms are being skipped, slopes are passed as well.
        if (met.kind == SideObstacle::Kind::Slope && !OnGround && !bSkipGround && before &&
            (right ? posx + d >= met.x : posx + d <= met.x)) {
            // It lands on a slope met from the side.
            posx = met.x;
            vx = 0.0;
            OnGround = 1;
        } else if (met.kind == SideObstacle::Kind::Wall && before &&
                   (right ? posx + d >= met.x - 1 : posx + d <= met.x)) {
            // One pixel short of a wall on the right, on the face of one on the left.
            posx = right ? met.x - 1 : met.x;
            Bounce();
        } else {
            posx += d;
        }
    }
    if (posx < kWalkerLeftX || posx > kWalkerRightX) {
        // Put back on the edge before the bounce; otherwise a damped return could leave it
        // outside, and the next step would turn it outward again.
        posx = posx < kWalkerLeftX ? kWalkerLeftX : kWalkerRightX;
        Bounce();
    }
}

void KnockedMonster::MoveVertically(double dt) {
    const double d = dt * vy;
    if (FootY > GroundY || bSkipGround) {
        // Ground already above the feet cannot catch it; it falls on.
        if (d > 0.0) FootY += d;
    } else if (GroundY <= FootY + d && vy > 0.0) {
        FootY = GroundY;
        vx = 0.0;
        vy = 0.0;
        OnGround = 1;
    } else if (d > 0.0) {
        OnGround = 0;
        FootY += d;
    }
    if (d < 0.0) {
        OnGround = 0;
        FootY += d;
    }
    if (FootY < kCeilingFootY && vy < 0.0) {
        FootY = kCeilingFootY;
        vy = kCeilingFallSpeed;
        // Damp follows the new vy, so the fall really starts at 0.9 to 1.1; vx is scaled too but
        // keeps its direction.
        Damp();
    }
}

void KnockedMonster::Draw() {
    if (Kind < 0 || Kind >= static_cast<int>(std::size(kPicturesByKind))) return;
    const KnockedPictures& pictures = kPicturesByKind[Kind];
    // Time passes in only one of the two passes, so an animation advances once a step.
    const double dt = bDrawPass ? 0.0 : fStepTime;
    if (OnGround)
        DrawAnimation(*pictures.Dead, &DeadAnim.Facing(bFacingLeft), posx, posy, dt, bDrawPass, 0, -1.0, bFacingLeft,
                      1, 1);
    else
        DrawAnimation(*pictures.Knock, &KnockAnim.Facing(bFacingLeft), posx, posy, dt, bDrawPass, 1, -1.0,
                      bFacingLeft, 1, 1);
}
