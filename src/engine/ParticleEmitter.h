#pragma once
// Particles: small animated sprites of the effects (snow puffs, sparks, stars, smoke),
// each with a position, speed, scale, angle and opacity and a rate for each, and its own
// copy of an animation record. They live by value in particle lists, in emission order;
// the emitter appends to a list, advances the common rates, erases the particles that
// have ended and draws the rest. It also fills the sine and cosine tables that the
// effects take their directions from.

#include <array>
#include <vector>

#include "engine/SpriteDrawer.h"
#include "engine/Texture.h"

// The speed of a new particle, and what the effect movers do with it.
struct ParticleMotion {
    double vx = 0.0;  // pixels per time unit
    double vy = 0.0;
    double Gravity = 0.0;   // added to vy per time unit
    double MaxVy = 0.0;     // fall-speed limit
    double Friction = 0.0;  // decrease of |vx| per time unit
};

struct ParticleScale {
    double Scale = 1.0;  // both axes
    double ScaleSpeed = 0.0;
    double ScaleTarget = 1.0;  // the scale stops there
    int ScaleDir = 1;          // 1 grow toward the target, -1 shrink toward it
};

struct ParticleSpin {
    double Angle = 0.0;  // radians
    double AngleSpeed = 0.0;
};

struct ParticleFade {
    double Alpha = 255.0;  // opacity 0 to 255
    double FadeSpeed = 0.0;
    int FadeDir = -1;  // 1 fade in up to 255, -1 fade out down to 0
};

// State of the swirling, orbiting and late-fading effects; only their movers read it.
struct ParticleExtra {
    double Age = 0.0;          // time since emission, or a done mark
    double OrbitAngle = 0.0;   // radians, the ray from the start point
    double OrbitRadius = 0.0;  // distance from the start point, or a wave phase
};

// One particle, copied by value.
struct Particle {
    double x = 0.0;  // the drawn frame is centred here
    double y = 0.0;
    double x0 = 0.0;  // where it was emitted
    double y0 = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double Gravity = 0.0;
    double MaxVy = 0.0;
    double Friction = 0.0;
    double Scale = 0.0;
    double ScaleSpeed = 0.0;
    double ScaleTarget = 0.0;
    int ScaleDir = 0;
    double Angle = 0.0;
    double AngleSpeed = 0.0;
    double Alpha = 0.0;
    double FadeSpeed = 0.0;
    int FadeDir = 0;
    int Color = 0;  // 0xRRGGBB tint; drawing puts the alpha into the top byte
    int bFlip = 0;
    int bLoop = 0;
    ParticleExtra Extra;
    AnimParams Anim;  // the particle's own record and current frame
};

using ParticleList = std::vector<Particle>;

// How RemoveFinishedParticles tells that a particle has ended.
inline constexpr int kRemoveAnimationOver = 0;  // a non-looping animation rests on its last frame
inline constexpr int kRemoveScaleReached = 1;
inline constexpr int kRemoveFadeDone = 2;  // fully faded in or out

// Cosine and sine of every whole degree; y grows downwards, so a positive sine points
// down the screen.
extern std::array<float, 360> CosTable;
extern std::array<float, 360> SinTable;

class ParticleEmitter : public SpriteDrawer {
public:
    // Appends a particle at (x, y) with its own copy of `anim`, starting on the record's
    // Frame. An absent block gives: no motion; scale 1 staying 1; no spin; opaque and
    // fading out at speed 0 (so never); no extra state.
    void EmitParticle(ParticleList& list, AnimParams anim, double x, double y, const ParticleMotion* motion = nullptr,
                      const ParticleScale* scale = nullptr, const ParticleSpin* spin = nullptr,
                      const ParticleFade* fade = nullptr, int loop = 0, int flipX = 0, int rgbColour = -1,
                      const ParticleExtra* extra = nullptr);
    // Advances, by dt, the rates whose flag is set: position by speed, scale toward its
    // target, angle by its speed, alpha toward 255 or 0. Gravity, speed limits and
    // friction are the effect movers' business.
    void UpdateParticles(ParticleList& list, double dt, int move, int scale, int spin, int fade);
    // Erases the particles that have ended by the rule of `kind` (kRemove...), keeping
    // the order of the rest.
    void RemoveFinishedParticles(ParticleList& list, int kind);
    // Draws (when `draw` is set) every particle in list order, centred, tinted with its
    // colour and alpha, scaled and turned, and advances each one's animation by dt.
    // dt -1.0 means fGameFrameTime.
    void DrawParticles(ParticleList& list, const TextureSet& set, double dt, int draw, int smooth);

    // Fills CosTable and SinTable; the same every time.
    static void BuildSinCosTables();

private:
    // Filled by each emit, then copied into the list.
    Particle templateParticle;
};
