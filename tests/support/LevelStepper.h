#pragma once
// The game's own hero and monsters stepped over a level, for the level check.
//
// Where the hero can get in a level is found by stepping the game's Hero over it with
// the keyboard: he enters to his start cell, walks each floor he lands on to both its
// ends, walks off its ledges and jumps from points along it with the keys held the ways
// a player holds them (straight up, across, a short hop, steering once over a platform;
// off a ledge held on, let go, or turned back). Every landing on a floor not walked yet
// is walked in turn. What comes out is every cell he stood in.
//
// The search looks for target cells, by default every floor cell: it stops once he has
// stood in all of them, and skips a jump or a fall that cannot bring him down in one he
// has not stood in yet (his feet follow gravity alone until he lands, and his air speed
// bounds how far sideways he gets meanwhile). So it is quick where everything can be
// reached, and thorough where something cannot.
//
// He walks at his base speed: a level must be playable without the Speed bonus. Time
// steps are whole time units, which give his lowest jump.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "gamedata/LevelRecord.h"

namespace test {

using Cell = std::pair<int, int>;  // layer row, column

// A set of layer cells.
class CellSet {
public:
    bool Has(Cell cell) const { return InLayer(cell) && bits[Index(cell)]; }
    // True when the cell was not in the set.
    bool Add(Cell cell);
    int Count() const { return count; }

    static bool InLayer(Cell cell) {
        return cell.first >= 0 && cell.first < kLevelRows && cell.second >= 0 && cell.second < kLevelColumns;
    }

private:
    static std::size_t Index(Cell cell) { return static_cast<std::size_t>(cell.first * kLevelColumns + cell.second); }
    std::array<bool, kLevelRows * kLevelColumns> bits{};
    int count = 0;
};

struct HeroReach {
    // The entry flight ended standing, in `entryCell`; the search starts there.
    bool entered = false;
    Cell entryCell{-1, -1};
    CellSet spots;       // every cell he stood in
    CellSet startFloor;  // the cells he walks to from his start without leaving the ground
};

// Steps the game's Hero and monsters; owns what they need around them while it lives:
// the settings and records from the run folder, the sounds and the test keyboard. The
// level grids and the time step are set for each search and cleared again at the end.
class LevelStepper {
public:
    LevelStepper();
    ~LevelStepper();
    LevelStepper(const LevelStepper&) = delete;
    LevelStepper& operator=(const LevelStepper&) = delete;

    HeroReach FindHeroReach(const LevelRecord& level);
    HeroReach FindHeroReach(const LevelRecord& level, const std::vector<Cell>& targets);

    // Where a monster placed in `cell` comes to stand: the game's Red dropped in from
    // 560 px above it and stepped until it has arrived on a floor (every kind arrives
    // the same way). Nothing when it has not landed after a long fall.
    std::optional<Cell> MonsterLanding(const LevelRecord& level, Cell cell);

private:
    struct Environment;
    std::unique_ptr<Environment> environment;
};

}  // namespace test
