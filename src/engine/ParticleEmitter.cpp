/*
 * Keeps particles in lists that the caller owns and passes to each call. EmitParticle fills a
 * template and appends a copy, UpdateParticles moves the values on by dt, DrawParticles draws and
 * also advances the animations, and RemoveFinishedParticles erases by one chosen rule. That rule
 * reads what the other two left behind, so the clamped scale and alpha values and the animation
 * frame tie these methods together.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

std::array<float, 360> CosTable{};
std::array<float, 360> SinTable{};

void ParticleEmitter::EmitParticle(ParticleList& list, AnimParams anim, double x, double y,
                                   const ParticleMotion* motion, const ParticleScale* scale, const ParticleSpin* spin,
                                   const ParticleFade* fade, int loop, int flipX, int rgbColour,
                                   const ParticleExtra* extra) {
    const ParticleMotion m = motion != nullptr ? *motion : ParticleMotion{};
    const ParticleScale s = scale != nullptr ? *scale : ParticleScale{};
    const ParticleSpin r = spin != nullptr ? *spin : ParticleSpin{};
    const ParticleFade f = fade != nullptr ? *fade : ParticleFade{};

    // Every field is assigned below, so nothing of the previous emission survives; a field added
    // to Particle must be set here too.
    Particle& p = templateParticle;
    p.x = x;
    p.y = y;
    p.x0 = x;
    p.y0 = y;
    p.vx = m.vx;
    p.vy = m.vy;
    p.Gravity = m.Gravity;
    p.MaxVy = m.MaxVy;
    p.Friction = m.Friction;
    p.Scale = s.Scale;
    p.ScaleSpeed = s.ScaleSpeed;
    p.ScaleTarget = s.ScaleTarget;
    p.ScaleDir = s.ScaleDir;
    p.Angle = r.Angle;
    p.AngleSpeed = r.AngleSpeed;
    p.Alpha = f.Alpha;
    p.FadeSpeed = f.FadeSpeed;
    p.FadeDir = f.FadeDir;
    p.Color = rgbColour;
    p.bFlip = flipX;
    p.bLoop = loop;
    p.Extra = extra != nullptr ? *extra : ParticleExtra{};
    p.Anim = anim;
    // Growing the vector can move its elements, so references into the list do not survive an
    // emission.
    list.push_back(p);
}

void ParticleEmitter::UpdateParticles(ParticleList& list, double dt, int move, int scale, int spin, int fade) {
    for (Particle& p : list) {
        if (move) {
            p.x += dt * p.vx;
            p.y += dt * p.vy;
        }
        if (scale) {
            if (p.ScaleDir == 1) {
                if (p.Scale < p.ScaleTarget) p.Scale += dt * p.ScaleSpeed;
                // Stops an overshoot: scale 0.9 with speed 0.5 and dt 0.5 reaches 1.15 and is set
                // back to a target of 1.0.
                if (p.Scale > p.ScaleTarget) p.Scale = p.ScaleTarget;
            } else if (p.ScaleDir == -1) {
                if (p.Scale > p.ScaleTarget) p.Scale -= dt * p.ScaleSpeed;
                if (p.Scale < p.ScaleTarget) p.Scale = p.ScaleTarget;
            }
        }
        if (spin) p.Angle += dt * p.AngleSpeed;
        if (fade) {
            // The clamps give exactly 255 and 0, which the fade-done rule looks for.
            if (p.FadeDir == 1) p.Alpha = std::min(p.Alpha + dt * p.FadeSpeed, 255.0);
            else if (p.FadeDir == -1) p.Alpha = std::max(p.Alpha - dt * p.FadeSpeed, 0.0);
        }
    }
}

void ParticleEmitter::RemoveFinishedParticles(ParticleList& list, int kind) {
    auto finished = [kind](const Particle& p) {
        switch (kind) {
        case kRemoveAnimationOver:
            // The frame advances in DrawParticles, so this rule needs that call even when nothing
            // is to be shown. Looping particles never end by it.
            return p.bLoop == 0 && p.Anim.Frame == static_cast<double>(p.Anim.NumFrames);
        case kRemoveScaleReached:
            // A particle emitted without a scale block has direction 1 and scale equal to target,
            // so this rule removes it at the first call.
            return (p.ScaleDir == 1 && p.Scale >= p.ScaleTarget) || (p.ScaleDir == -1 && p.Scale <= p.ScaleTarget);
        case kRemoveFadeDone:
            return (p.FadeDir == 1 && p.Alpha == 255.0) || (p.FadeDir == -1 && p.Alpha == 0.0);
        default:
            return false;
        }
    };
    std::erase_if(list, finished);
}

void ParticleEmitter::DrawParticles(ParticleList& list, const TextureSet& set, double dt, int draw, int smooth) {
    for (Particle& p : list) {
        const DWORD alpha = static_cast<DWORD>(static_cast<int>(p.Alpha));
        // The old top byte is masked off first because Color keeps the alpha of the last draw.
        // Alpha 127.5 with a white tint gives 0x7FFFFFFF.
        p.Color = static_cast<int>((static_cast<DWORD>(p.Color) & 0xFFFFFFu) | (alpha << 24));
        const float scale[2] = {static_cast<float>(p.Scale), static_cast<float>(p.Scale)};
        // A set or record that failed to load draws nothing here, but the animation still
        // runs, so a particle waiting for its last frame still ends.
        DrawAnimation(set, &p.Anim, p.x, p.y, dt, draw, p.bLoop, -1.0, p.bFlip, 1, 1, static_cast<DWORD>(p.Color),
                      nullptr, scale, nullptr, static_cast<float>(p.Angle), smooth, nullptr);
    }
}

// Both tables hold zeros until this has run, so it must come before any effect takes a direction
// from them.
void ParticleEmitter::BuildSinCosTables() {
    for (int i = 0; i < 360; ++i) {
        const double radians = i * 3.14159 * (1.0 / 180.0);
        CosTable[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(radians));
        SinTable[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(radians));
    }
    // The short pi leaves these a hair off zero; the effects want them exact.
    CosTable[90] = 0.0f;
    CosTable[270] = 0.0f;
    SinTable[180] = 0.0f;
}
