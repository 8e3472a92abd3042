/*
 * Moves, draws and trails two projectiles that share the flight keys, the glow spin and the trail
 * timing. A fireball leaves its motion and collision box to Projectile, adding only its own fall
 * and a swaying trail for type 2. A splinter integrates its own motion, and its Size drives
 * everything visible: the drawn scale, the glow's scale and brightness, and the moment it is
 * finished. In both, Update emits the trail before moving, so a glow appears where the projectile
 * was at the start of the step.
 */
#include "monsters/Fireball.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gameplay/EffectLists.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

constexpr int kFalling = 2;
// A falling fireball's own gravity and fall limit.
constexpr int kFallSpan = 21;
constexpr int kLeastFall = 20;
constexpr double kFallStep = 0.001;
constexpr int kMaxFallSpan = 21;
constexpr int kLeastMaxFall = 50;
constexpr double kMaxFallStep = 0.1;
// Its sway starts at a phase of 0.5 to 5.0.
constexpr int kPhaseSpan = 46;
constexpr int kLeastPhase = 5;
constexpr double kPhaseStep = 0.1;
// Pointing down.
constexpr float kFallingAngle = 1.57f;
// The trail glows grow to this at most.
constexpr double kTrailGrowth = 10.0;

// A splinter shrinks by 0.006 to 0.010 a time unit, and is done this small; its trail glows fade out at this rate (the settings
// give them none, and a glow that never fades would stay for the rest of the level).
constexpr int kShrinkSpan = 5;
constexpr int kLeastShrink = 6;
constexpr double kShrinkStep = 0.001;
constexpr double kSmallestSplinter = 0.1;
constexpr double kSplinterTrailFade = 8.0;
constexpr double kSplinterTrailBrightness = 430.0;
constexpr double kSpinRate = 0.07;
// Every rate of a splinter slows by this share a time unit.
constexpr double kSplinterDrag = 1.5 * 0.01;
constexpr double kWhite = 255.0;

}  // namespace

// The angle is a whole number from 0 to 9; the rate is 0.005 to 0.0125 in steps of 0.0025, negated
// half the time.
ParticleSpin DrawTrailSpin() {
    ParticleSpin spin;
    spin.Angle = GameRand() % 10;
    spin.AngleSpeed = (GameRand() % 4 + 2) * 0.0025;
    if (GameRand() % 2 == 0) spin.AngleSpeed = -spin.AngleSpeed;
    return spin;
}

Fireball::Fireball(double x0, double y0, double vx0, double vy0, int life, int type, int mayLand)
    : Projectile(x0, y0, vx0, vy0, life, mayLand, FireballParams.CollideRect_Width,
                 FireballParams.CollideRect_Height),
      Type(type) {}

HRESULT Fireball::Init() {
    CopyFlightKeys(FireballParams);
    AddDelay = FireballParams.AddDelay;
    Trail = TrailKeys::Of(FireballParams);
    Head = FireballAnims[FireballAnim::Head];
    if (Type == kFalling) {
        // Drawn after CopyFlightKeys so that these values stand: a fall of 0.020 to 0.040 and a
        // limit of 5.0 to 7.0.
        vy_fall = (GameRand() % kFallSpan + kLeastFall) * kFallStep;
        vy_maxfall = (GameRand() % kMaxFallSpan + kLeastMaxFall) * kMaxFallStep;
        WobblePhase = (GameRand() % kPhaseSpan + kLeastPhase) * kPhaseStep;
    }
    return 0;
}

void Fireball::Update() {
    const double dt = fStepTime;
    TrailTime += dt;
    // TrailTime starts at 10, so with a shorter AddDelay the first glow comes on the first update.
    if (TrailTime > AddDelay) EmitTrail();
    ApplyBraking();
    if (dt != 0.0) Fly(dt);
    UpdateRect();
}

void Fireball::EmitTrail() {
    double sway = 0.0;
    if (Type == kFalling) {
        // The sway dies away, and grows again the other way once past 0.
        WobbleAmp -= fStepTime;
        // Amplitude and phase move by one step's time per glow, not by the time since the last
        // glow, so a longer AddDelay also slows the sway.
        WobblePhase += fStepTime;
        // At phase 0.5 the sine's argument is 0 and the glow sits on the centre line; a full swing
        // takes about 6.06 of phase.
        sway = std::sin((WobblePhase * 3.14 - 1.57) * 0.33) * WobbleAmp;
    }
    const ParticleScale scale{Trail.start_scale, Trail.vscale, kTrailGrowth, 1};
    const ParticleSpin spin = DrawTrailSpin();
    const ParticleFade fade{Trail.start_alpha, Trail.valpha, -1};
    const int flip = GameRand() % 2;
    EmitParticle(Effects.FireballTrailParticles, FireballAnims[FireballAnim::Trail], x + sway, y, nullptr, &scale,
                 &spin, &fade, 0, flip);
    // The overshoot past AddDelay is dropped, so an update emits at most one glow.
    TrailTime = 0.0;
}

void Fireball::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    const float angle = Type == kFalling ? kFallingAngle : 0.0f;
    DrawAnimation(FireballTextures.FireballHead, &Head, x, y, dt, bDrawPass, 1, -1.0, Type == 1 ? 1 : 0, 1, 1,
                  0xFFFFFFFF, nullptr, nullptr, nullptr, angle);
}

FireSplinter::FireSplinter(double x0, double y0, double vx0, double vy0)
    : Projectile(x0, y0, vx0, vy0, 0, 0, 0, 0), Shrink((GameRand() % kShrinkSpan + kLeastShrink) * kShrinkStep) {}

HRESULT FireSplinter::Init() {
    const FireSplinterParameters& p = FireSplinterParams;
    CopyFlightKeys(p);
    AddDelay = p.AddDelay;
    vcolorfade = p.vcolorfade;
    Head = FireSplinterAnims[FireSplinterAnim::Head];
    const int colours[4][3] = {{p.red0, p.green0, p.blue0},
                               {p.red1, p.green1, p.blue1},
                               {p.red2, p.green2, p.blue2},
                               {p.red3, p.green3, p.blue3}};
    // One row is picked for all three channels, so the colours never mix.
    const int* colour = colours[GameRand() % 4];
    red = colour[0];
    green = colour[1];
    blue = colour[2];
    return 0;
}

void FireSplinter::Update() {
    const double dt = fStepTime;
    TrailTime += dt;
    if (TrailTime > AddDelay) EmitTrail();
    ApplyBraking();
    if (dt == 0.0) return;

    Spin += kSpinRate * dt;
    // The cap at 255 also keeps each channel within the eight bits that EmitTrail packs it into.
    for (double* channel : {&red, &green, &blue}) *channel = std::min(*channel + vcolorfade * dt, kWhite);
    x += vx * dt;
    // Gravity stops at vy_maxfall, but a splinter already falling faster is not pulled back to it;
    // only braking and drag slow it.
    if (vy < vy_maxfall) vy = std::min(vy + vy_fall * dt, vy_maxfall);
    y += vy * dt;
    // From 1.0 down to 0.1 this takes about 90 time units at the fastest shrink rate and 150 at
    // the slowest.
    Size -= Shrink * dt;
    if (Size <= kSmallestSplinter) {
        Size = 0.0;
        bFinished = 1;
    }
    // Gravity fades along with the speeds. With a step of 1, a rate of 2.0 becomes 1.97.
    for (double* rate : {&vx, &vy, &vy_fall}) *rate -= dt * kSplinterDrag * *rate;
}

void FireSplinter::EmitTrail() {
    // The glow dims and shrinks with the splinter, and fades out behind it.
    const ParticleScale scale{std::min(2.0 * Size, 1.0), 0.0, kTrailGrowth, 1};
    const ParticleSpin spin = DrawTrailSpin();
    // Brightness stays at 255 until Size drops below about 0.59, and the scale stays full until
    // 0.5. At Size 0.3 the glow starts at brightness 129 and scale 0.6.
    const ParticleFade fade{std::min(Size * kSplinterTrailBrightness, 255.0), kSplinterTrailFade, -1};
    const int flip = GameRand() % 2;
    // Packed as 0xRRGGBB with fractions cut off: 255, 128.7 and 0 give 0xFF8000.
    const int tint = static_cast<int>(red) << 16 | static_cast<int>(green) << 8 | static_cast<int>(blue);
    EmitParticle(Effects.FireSplinterTrailParticles, FireSplinterAnims[FireSplinterAnim::Trail], x, y, nullptr,
                 &scale, &spin, &fade, 0, flip, tint);
    TrailTime = 0.0;
}

void FireSplinter::Draw() {
    // The draw pass hands on no time, so the head's animation advances only in the other pass.
    const double dt = bDrawPass ? 0.0 : fStepTime;
    const float scale[2] = {static_cast<float>(Size), static_cast<float>(Size)};
    DrawAnimation(FireSplinterTextures.FireSplinterHead, &Head, x, y, dt, bDrawPass, 1, -1.0, 0, 1, 1, 0xFFFFFFFF,
                  nullptr, scale);
}
