#pragma once
// Reading the game's own levels for the level check: the cells of the object and
// marker layers, where monsters and bonus boxes come down, a rough model of where a
// walking monster can go (for the demo levels, whose monsters must never meet the
// hero), and a picture for failure messages. Where the hero can go is LevelStepper.h.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamedata/LevelRecord.h"
#include "support/LevelStepper.h"

namespace test {

bool IsMonsterCode(int code);
bool IsBossCode(int code);
inline constexpr int kHeroStartCode = 5;

// The monster kinds in the game's order: Red, Green, Dog, Bird, Tusk, Tornado, Bomber.
inline constexpr int kMonsterKinds = 7;
extern const char* const kMonsterKindNames[kMonsterKinds];
// The kind an object code places, or -1.
int MonsterKindOf(int code);

// A level record from 14 rows of "tiles objects", with the symbols of the level
// sources.
LevelRecord RecordOf(const std::vector<std::string>& rows);

// Tile codes: outside the level is open, but nothing stands on what lies below it.
int TileAt(const LevelRecord& level, int row, int column);
bool IsOpenTile(int code);  // empty, or the passable underside of a diagonal block
bool IsSlopeTile(int code);
// A cell where a walker stands: open on a block, or on a slope.
bool IsSpot(const LevelRecord& level, int row, int column);

// Where something dropped in above `cell` comes to stand, as a bonus box comes down (and
// a monster: LevelStepper steps the game's own): from 560 px above it, through every
// platform above its own row, onto the first floor at or below it in its column, or out
// at the bottom and in again at the top when there is none. Nothing when it never
// lands. A Bird that no snowball has hit yet falls through slopes (`slopesCarry`
// false).
std::optional<Cell> DropLanding(const LevelRecord& level, Cell cell, bool slopesCarry = true);

// The level's bonus-box points as the game lists them, each as the cell a box drops
// in above.
std::vector<Cell> BonusBoxCells(const LevelRecord& level);

struct Reach {
    std::set<Cell> spots;
    // Columns a walker can fall into and never land: it would fall for ever.
    std::set<int> bottomless;
};

// Where a walking monster gets from `start`, taken generously: walks, falls, climbs to
// the platform above, hops walls up to three cells high.
Reach MonsterReach(const LevelRecord& level, Cell start);

// The cells of the object layer with these codes.
std::vector<Cell> ObjectCells(const LevelRecord& level, bool (*match)(int code));
std::vector<Cell> MarkerCells(const LevelRecord& level);

// A picture of the level for failure messages; the cells of `marked` show as ':'
// where nothing else stands.
std::string Picture(const LevelRecord& level, const CellSet* marked = nullptr);

}  // namespace test
