#pragma once
// The monsters watched at the hero's start: the game plays a level with the hero held
// there out of their harm, as when he has just come back in after a death, and counts
// the time in which a monster of the kinds watched stands where it would kill him.

#include <array>
#include <vector>

#include "gamedata/LevelRecord.h"
#include "gamedata/TextureTables.h"
#include "gameplay/Game.h"

namespace test {

struct StartWatch {
    double deadly = 0.0;   // time units with a monster on him, in all
    double longest = 0.0;  // the longest of them without a break
    double watched = 0.0;  // time units watched
    // Time units each kind of walker (MonsterKind, Red to Bomber) stood on him.
    std::array<double, MonsterKind::Bomber + 1> byKind{};
};

// Sets the level on `game` (whose fixture owns the sounds, settings and device), lets
// the hero enter, then watches `units` time units in steps of one unit for the
// monsters of `kinds` (MonsterKind values); every kind plays.
StartWatch WatchStart(Game& game, const LevelRecord& level, int units, const std::vector<int>& kinds);

}  // namespace test
