#include "gameplay/EffectPhysics.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace {

// Below this a falling piece is off the screen.
constexpr double kScreenBottom = 650.0;
// The outward speed of an orbiting particle loses this share a time unit.
constexpr double kSwirlDecay = 4.5 * 0.01;
constexpr double kSwirlFadeAge = 50.0;
constexpr double kLateFadeAge = 10.0;
// An explosion leaves its puff once its animation passes this frame.
constexpr double kSmokeFrame = 6.0;
// A star's wave phase runs at this rate; its distance is sin((p x 3.14 - 1.57) x 0.33)
// of its reach, 0 at the phase it starts with.
constexpr double kStarPhaseRate = 0.025;

void FadeOutBy(Particle& p, double amount) { p.Alpha = std::max(p.Alpha - amount, 0.0); }

// The fall both falling motions share.
void Fall(Particle& p, double dt) {
    p.x += dt * p.vx;
    // Friction slows a piece down to a standstill, never past it.
    if (p.vx > 0.0) {
        p.vx -= dt * p.Friction;
        if (p.vx <= 0.0) p.vx = 0.0;
    }
    if (p.vx < 0.0) {
        p.vx += dt * p.Friction;
        if (p.vx >= 0.0) p.vx = 0.0;
    }
    p.vy += dt * p.Gravity;
    if (p.vy > p.MaxVy) p.vy = p.MaxVy;
    p.y += dt * p.vy;
}

}  // namespace

int TurnOn(int angle, int step) {
    angle += step;
    if (angle < 0) angle += 359;
    if (angle > 359) angle -= 359;
    return angle;
}

void DropMotion(ParticleList& list, double dt) {
    for (Particle& p : list) {
        Fall(p, dt);
        if (p.y > kScreenBottom) p.Alpha = 0.0;
    }
}

void ShatterMotion(ParticleList& list, double dt) {
    for (Particle& p : list) {
        Fall(p, dt);
        // The fade keeps no clock: the time since full alpha is read back from the alpha.
        const double f = std::sqrt(2.0 * (255.0 - p.Alpha)) + dt * p.FadeSpeed;
        p.Alpha = 255.0 - f * f / 2.0;
        if (p.Alpha < 0.0) p.Alpha = 0.0;
    }
}

void SwirlMotion(ParticleList& list, double dt, double turnRate) {
    for (Particle& p : list) {
        p.Extra.OrbitAngle += dt * turnRate;
        p.Extra.OrbitRadius += dt * p.vx;
        p.x = p.x0 + std::cos(p.Extra.OrbitAngle) * p.Extra.OrbitRadius;
        p.y = p.y0 - std::sin(p.Extra.OrbitAngle) * p.Extra.OrbitRadius;
        p.vx -= p.vx * dt * kSwirlDecay;
        p.Extra.Age += dt;
        if (p.Extra.Age > kSwirlFadeAge) FadeOutBy(p, dt * p.FadeSpeed);
    }
}

void PulseFade(ParticleList& list, double dt, double life) {
    for (Particle& p : list) {
        p.Extra.Age += dt;
        if (p.Extra.Age < life) p.Alpha = std::min(p.Alpha + dt * p.FadeSpeed, 255.0);
        else FadeOutBy(p, dt * p.FadeSpeed);
    }
}

void LateFade(ParticleList& list, double dt) {
    for (Particle& p : list) {
        p.Extra.Age += dt;
        if (p.Extra.Age > kLateFadeAge) FadeOutBy(p, dt * p.FadeSpeed);
    }
}

void SmokeSource(ParticleList& explosions, ParticleList& smoke, const AnimParams& smokeRecord,
                 ParticleEmitter& emitter) {
    for (Particle& blast : explosions) {
        // Age marks the puff as made.
        if (blast.Anim.Frame <= kSmokeFrame || blast.Extra.Age != 0.0) continue;
        blast.Extra.Age = 1.0;

        ParticleSpin spin;
        spin.AngleSpeed = (GameRand() % 3 + 1) * 0.0025;
        spin.Angle = GameRand() % 10;
        if (GameRand() % 2 == 0) spin.AngleSpeed = -spin.AngleSpeed;
        const ParticleFade fade{255.0, (GameRand() % 11 + 25) * 0.1, -1};
        const int mirrored = GameRand() % 2 == 0 ? 1 : 0;
        // Straight up.
        const double speed = (GameRand() % 21 + 30) * 0.01;
        ParticleMotion motion;
        motion.vx = CosTable[270] * speed;
        motion.vy = SinTable[270] * speed;
        const double x = blast.x + (GameRand() % 14 - 7);
        const double y = blast.y + (GameRand() % 14 - 7);
        const ParticleScale scale{1.0, 0.028, 10.0, 1};
        emitter.EmitParticle(smoke, smokeRecord, x, y, &motion, &scale, &spin, &fade, 0, mirrored);
    }
}

void StarWave(ParticleList& list, double dt, double turnRate, double fadeAge) {
    for (Particle& p : list) {
        p.Extra.OrbitAngle += dt * turnRate;
        p.Extra.OrbitRadius += dt * kStarPhaseRate;
        const double r = std::sin((p.Extra.OrbitRadius * 3.14 - 1.57) * 0.33) * p.vx;
        p.x = p.x0 + std::cos(p.Extra.OrbitAngle) * r;
        p.y = p.y0 - std::sin(p.Extra.OrbitAngle) * r;
        p.Extra.Age += dt;
        if (p.Extra.Age > fadeAge) FadeOutBy(p, dt * p.FadeSpeed);
    }
}
