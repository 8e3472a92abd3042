#pragma once
// The monsters watched at the hero's start: the game plays a level with the hero held
// there out of their harm, as when he has just come back in after a death, and counts
// the time in which a monster stands where it would kill him.

#include "gamedata/LevelRecord.h"
#include "gameplay/Game.h"

namespace test {

struct StartWatch {
    double deadly = 0.0;   // time units with a monster on him, in all
    double longest = 0.0;  // the longest of them without a break
    double watched = 0.0;  // time units watched
};

// Sets the level on `game` (whose fixture owns the sounds, settings and device), lets
// the hero enter, then watches `units` time units in steps of one unit.
StartWatch WatchStart(Game& game, const LevelRecord& level, int units);

}  // namespace test
