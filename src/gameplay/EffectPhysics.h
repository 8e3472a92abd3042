#pragma once
// The motions of the effect lists beyond the generic update: pieces falling with
// gravity and friction and fading ever faster, splinters and sparks orbiting the point
// they were born at, sparks pulsing in and out, the hero's death stars swinging out and
// back, and explosions leaving smoke. The ParticleManager runs each on its lists once a
// step, before their generic update and removal; each walks its list in order.
//
// dt is the step's length. Angles are radians; y grows downwards, so a particle at angle
// 0 lies right of its start point and one at pi/2 above it. What vx means depends on the
// motion: a speed (the falling ones), an outward speed (SwirlMotion), a reach (StarWave).

#include "engine/ParticleEmitter.h"

// A whole-degree direction turned by `step`, kept in 0 to 359 by 359, as the effects
// always have.
int TurnOn(int angle, int step);

// Gravity, friction that never reverses vx, and the speed limit; a particle below y 650
// has left the screen and goes transparent.
void DropMotion(ParticleList& list, double dt);
// As DropMotion without the screen test, with an accelerating fade: the faded amount
// grows as (FadeSpeed x t)^2 / 2.
void ShatterMotion(ParticleList& list, double dt);
// An orbit about the birth point turning at `turnRate`, the radius growing by vx, which
// decays 4.5 % a time unit; fading after age 50.
void SwirlMotion(ParticleList& list, double dt, double turnRate);
// Fading in while younger than `life`, out afterwards.
void PulseFade(ParticleList& list, double dt, double life);
// Fading out after age 10.
void LateFade(ParticleList& list, double dt);
// Each explosion whose animation has passed frame 6 leaves one puff in `smoke`, drawn
// with `smokeRecord`, through `emitter`.
void SmokeSource(ParticleList& explosions, ParticleList& smoke, const AnimParams& smokeRecord,
                 ParticleEmitter& emitter);
// Stars swinging out along their rays to their reach and back, the rays turning at
// `turnRate`; fading after `fadeAge`.
void StarWave(ParticleList& list, double dt, double turnRate, double fadeAge);
