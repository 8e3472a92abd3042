/*
 * Drives the effect lists from the table of effect rows, so an effect's behaviour comes from its
 * row and not from code of its own. In Update each row runs its special physics first, then the
 * generic movement and fading, then the removal its row asks for. Draw walks the same lists in a
 * separate order and serves both passes, told apart by bDrawPass.
 */
#include "gameplay/ParticleManager.h"

#include <vector>

#include "engine/GameState.h"
#include "gamedata/Parameters.h"
#include "gameplay/EffectLists.h"
#include "gameplay/EffectPhysics.h"
#include "gameplay/EffectRows.h"

namespace {

// Handles every list of the row before the generic update touches one of them. A SmokeSource row
// must have both smoke pointers set, as they are dereferenced unchecked; the emitter is needed by
// that kind alone.
void RunPhysics(const EffectRow& row, double dt, ParticleEmitter& emitter) {
    const PhysicsSpec& physics = row.physics;
    for (int s = 0; s < row.strandCount; ++s)
        for (int i = 0; i < row.count; ++i) {
            ParticleList& list = row.List(s, i);
            switch (physics.kind) {
            case EffectPhysics::None: break;
            case EffectPhysics::DropMotion: DropMotion(list, dt); break;
            case EffectPhysics::ShatterMotion: ShatterMotion(list, dt); break;
            case EffectPhysics::SwirlMotion: SwirlMotion(list, dt, physics.turnRate); break;
            case EffectPhysics::PulseFade: PulseFade(list, dt, BonusSparkParams.SparkLife); break;
            case EffectPhysics::LateFade: LateFade(list, dt); break;
            case EffectPhysics::SmokeSource: SmokeSource(list, *physics.smoke, *physics.smokeRecord, emitter); break;
            case EffectPhysics::StarWave: StarWave(list, dt, physics.turnRate, physics.fadeAge); break;
            }
        }
}

// A list that waits for the last frame would keep a particle whose animation cannot
// get there (a record with no speed) for the rest of the level.
void RemoveStalledAnimations(ParticleList& list) {
    // All three conditions must hold: a one-shot particle at frame 0 of 3 goes if its speed is 0
    // and stays if its speed is 0.25. Looping ones are kept.
    std::erase_if(list, [](const Particle& p) {
        return p.bLoop == 0 && p.Anim.AnimSpeed <= 0.0 && p.Anim.Frame < p.Anim.NumFrames;
    });
}

}  // namespace

void ParticleManager::Update() {
    const double dt = fStepTime;
    // Rows are finished one at a time, so a particle added to the list of a later row is still
    // moved in this same step.
    for (const EffectRow& row : EffectRows()) {
        RunPhysics(row, dt, *this);
        for (int i = 0; i < row.count; ++i)
            for (int s = 0; s < row.strandCount; ++s) {
                ParticleList& list = row.List(s, i);
                UpdateParticles(list, dt, row.update.move, row.update.scale, row.update.spin, row.update.fade);
                RemoveFinishedParticles(list, row.removal);
                if (row.removal == kRemoveAnimationOver) RemoveStalledAnimations(list);
            }
    }
}

void ParticleManager::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    const int draw = bDrawPass ? 1 : 0;
    for (const EffectRow* row : EffectDrawOrder())
        for (int i = 0; i < row->count; ++i)
            for (int s = 0; s < row->strandCount; ++s) {
                ParticleList& list = row->List(s, i);
                // An empty list has nothing to draw or animate; skipping it spares the
                // copy of its pictures.
                if (list.empty()) continue;
                const TextureSet* set = row->Textures(s, i);
                // Without pictures the list is not animated either, so its frames stand still.
                if (set == nullptr) continue;
                DrawParticles(list, *set, dt, draw, row->smooth);
            }
}
