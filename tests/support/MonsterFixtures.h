#pragma once
// Monsters alone on small text levels, with the shipped settings and records (no
// pictures), stepped the way the game steps them: the hero's place written in, vx
// zeroed, Update, then the animate pass. The generator starts from a fixed seed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monsters/Monster.h"
#include "monsters/RedMonster.h"
#include "support/GameFixtures.h"
#include "support/ShippedData.h"

namespace test {

// 13 empty rows over a full floor, in the text of SetLevel; Put writes one tile.
std::vector<std::string> FloorLevel();
void Put(std::vector<std::string>& rows, int column, int row, char tile);

// The parameter files and the animation records of every table (the pictures are left
// out), read from the run folder.
void LoadShippedRecords();

// Seeds the generator so that its next draw satisfies `wanted`.
void SeedSoThat(const std::function<bool(int)>& wanted);

class MonsterLevelTest : public ::testing::Test {
protected:
    static constexpr unsigned kSeed = 7;

    MonsterLevelTest();
    ~MonsterLevelTest() override;

    // A monster of kind `Kind` made for object cell (column 0-19, row 0-13) as the
    // level set-up makes it, with its facing and flags, and Init-ed: it hangs 560 px
    // above the cell.
    template <class Kind, class... Flags>
    Kind& Make(int column, int row, int facing, Flags... flags) {
        auto* monster = new Kind(column * 40 + 20, row * 40 + 40, facing, flags...);
        monsters.emplace_back(monster);
        monster->Init();
        return *monster;
    }
    RedMonster& Red(int column, int row, int facing, int rollOnSlopes = 0, int rollAtHero = 0) {
        return Make<RedMonster>(column, row, facing, rollOnSlopes, rollAtHero);
    }

    // One time step, as the game runs it.
    void Step(Monster& monster, double dt = 1.0);
    // Steps of 1.0 until `done` holds; false after `limit` steps.
    bool StepUntil(Monster& monster, const std::function<bool()>& done, int limit = 2000);
    // Until it has dropped in and landed.
    bool Land(Monster& monster);
    // Until it has landed, turned round and walks.
    bool Settle(Monster& monster);
    // The animate pass alone.
    void Animate(Monster& monster);
    // A snowball hit as the game's rule makes it, between the monster's step and the
    // animate pass: the freeze display follows at once (a pass of length 0).
    void Hit(Monster& monster, double freezeLevel);

    // The hero as the game writes him into every monster.
    double heroX = 400.0;
    double heroY = 100.0;
    int heroColumn = 10;
    int heroRow = 3;

    RunFolder run;
    GameSounds sounds;
    std::vector<std::unique_ptr<Monster>> monsters;
};

}  // namespace test
