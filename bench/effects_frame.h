#pragma once
// The busy-effects frame of the drawing benchmark: set up once the picture device is
// there (it loads the game's pictures from the run folder), torn down before it goes.

#include <cstddef>

class SpriteDrawer;

// Loads the pictures, fills the effect lists and registers the two benchmarks; false
// when the run folder's pictures do not load.
bool SetUpEffectsFrame(SpriteDrawer& drawer);
void TearDownEffectsFrame();

// The effect lists as the fight leaves them, put back; then the render pass of them
// all, which changes nothing; and how many particles that draws.
void RestoreFightEffects();
void DrawFightEffects();
std::size_t FightParticles();
