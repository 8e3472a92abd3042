#pragma once
// The effect lists as data: one row per effect, in the order the ParticleManager
// updates them, naming its lists, the pictures and record they are drawn with, the
// physics that moves them, the common rates the generic update runs, how a particle
// ends and whether it is drawn smoothed; and the order in which they are drawn.

#include <span>

#include "engine/ParticleEmitter.h"
#include "engine/Texture.h"

// The motions beyond the generic update (EffectPhysics.h).
enum class EffectPhysics {
    None,
    DropMotion,
    ShatterMotion,
    SwirlMotion,
    PulseFade,
    LateFade,
    SmokeSource,
    StarWave,
};

struct PhysicsSpec {
    EffectPhysics kind = EffectPhysics::None;
    double turnRate = 0.0;  // SwirlMotion and StarWave, radians per time unit
    double fadeAge = 0.0;   // StarWave: the age at which a star starts fading
    // SmokeSource: where the puffs go and the record they are drawn with.
    ParticleList* smoke = nullptr;
    const AnimParams* smokeRecord = nullptr;
};

// The switches of ParticleEmitter::UpdateParticles.
struct UpdateSwitches {
    int move = 0;
    int scale = 0;
    int spin = 0;
    int fade = 0;
};

// An array of lists: element i is drawn with set i of `textures` and emitted with
// `record`. With `byWorld`, sets and record are those of the current world's bonus box.
struct EffectStrand {
    const char* name;
    ParticleList* lists;
    const TextureSet* textures;
    const AnimParams* record;
    bool byWorld;
};

struct EffectRow {
    EffectStrand strands[3];
    int strandCount;  // more than one: their elements interleave, index by index
    int count;        // lists in each strand: 1, or the pieces of an array
    PhysicsSpec physics;
    UpdateSwitches update;
    int removal;  // kRemoveAnimationOver or kRemoveFadeDone
    int smooth;

    ParticleList& List(int strand, int i) const { return strands[strand].lists[i]; }
    // The pictures element i of `strand` is drawn with; null when there are none (a
    // box in a world without one).
    const TextureSet* Textures(int strand, int i) const;
    // The record element i of `strand` is emitted with; null as above.
    const AnimParams* Record(int strand) const;
};

// Every effect, in update order.
std::span<const EffectRow> EffectRows();
// Every effect, in drawing order: later ones cover earlier ones.
std::span<const EffectRow* const> EffectDrawOrder();
