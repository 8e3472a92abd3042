#pragma once
// The menu's sounds as its actions play them: once, and nothing when a sound failed to
// load; a page change plays one of the three switch sounds at random.

#include "engine/Random.h"
#include "engine/Sound.h"

inline void PlayMenuSound(Sound* sound) {
    if (sound != nullptr) sound->Play(false);
}

inline void PlaySwitchSound() { PlayMenuSound(sndSwitchScreen[GameRand() % 3]); }
