#pragma once
// A rough model of where the hero and the monsters can go in a level, for checking the
// game's own levels: standing spots (an open cell on a block, or a slope cell), walking,
// walking off ledges (and out at the bottom, back in at the top), and jumps up through
// the one-way platforms.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/LevelRecord.h"

namespace test {

using Cell = std::pair<int, int>;  // layer row, column

bool IsMonsterCode(int code);
bool IsBossCode(int code);
inline constexpr int kHeroStartCode = 5;

// Tile codes: outside the level is open, but nothing stands on what lies below it.
int TileAt(const LevelRecord& level, int row, int column);
bool IsOpenTile(int code);  // empty, or the passable underside of a diagonal block
bool IsSlopeTile(int code);
// A cell where a walker stands: open on a block, or on a slope.
bool IsSpot(const LevelRecord& level, int row, int column);

struct Reach {
    std::set<Cell> spots;
    // Columns a walker can fall into and never land: it would fall for ever.
    std::set<int> bottomless;
};

// Where the hero gets from `start`: walks, falls, and jumps up to `jumpRows` rows
// (two cells sideways; three on its own level).
Reach HeroReach(const LevelRecord& level, Cell start, int jumpRows);

// Where a walking monster gets from `start`, taken generously: walks, falls, climbs to
// the platform above, hops walls up to three cells high.
Reach MonsterReach(const LevelRecord& level, Cell start);

// The cells of the object layer with these codes.
std::vector<Cell> ObjectCells(const LevelRecord& level, bool (*match)(int code));
std::vector<Cell> MarkerCells(const LevelRecord& level);

// A picture of the level for failure messages.
std::string Picture(const LevelRecord& level);

}  // namespace test
