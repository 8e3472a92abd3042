#pragma once
// The particle manager: once a time step it moves every effect list by its physics and
// the generic update and removes the particles that have ended; in the animate pass it
// advances their animations and in the render pass it draws them, each list with its
// pictures (EffectRows.h). Its own emitter base is where the explosions' smoke comes
// from. It holds no state of its own: the lists are the game's (EffectLists.h).

#include "engine/GameObject.h"

class ParticleManager : public GameObject {
public:
    HRESULT Init() override { return 0; }
    // One time step of length fStepTime, every effect in update order.
    void Update() override;
    // The animate pass advances every animation by fStepTime and draws nothing; the
    // render pass draws every effect in drawing order and advances nothing.
    void Draw() override;
};
