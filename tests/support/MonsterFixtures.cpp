/*
 * Runs single monsters through the game's step and animate passes without a level loop around
 * them. The fixture loads parameters and animation records, seeds the generator, and passes the
 * time step through the global fStepTime. Step is the base on which StepUntil, Land and Settle
 * build, while Hit uses the animate pass alone.
 */
#include "support/MonsterFixtures.h"

#include "engine/AssetLoader.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/GameResources.h"
#include "gamedata/TextureTableRows.h"
#include "gamedata/TextureTables.h"
#include "gameplay/RuleGlobals.h"

namespace test {

namespace {

// The ASSERT ends this call at the first record that fails, but LoadShippedRecords still goes on
// to its next table list.
void LoadRecords(std::span<const TableRows> tables) {
    AssetLoader loader;
    for (const TableRows& table : tables)
        for (const StripRow& row : table.rows)
            for (int i = 0; i < row.recordCount; ++i)
                ASSERT_EQ(loader.LoadAnimation(&row.records[i], row.section, row.prefix, table.settings), S_OK)
                    << table.settings << " " << row.prefix;
}

}  // namespace

std::vector<std::string> FloorLevel() {
    std::vector<std::string> rows(13, std::string(20, '.'));
    rows.push_back(std::string(20, '#'));
    return rows;
}

// Takes column before row but indexes row first, with no range check: column 0-19 and row 0-13 fit
// a FloorLevel.
void Put(std::vector<std::string>& rows, int column, int row, char tile) {
    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = tile;
}

void LoadShippedRecords() {
    GameResources().LoadParameters();
    LoadRecords(CommonTableRows());
    for (int kind = 0; kind < MonsterKind::Count; ++kind) LoadRecords(MonsterKindTableRows(kind));
}

// Tries seeds 1, 2, 3 and so on. The trial draw uses up the value, so the seed is set again to
// make the next draw repeat it. It does not return if no seed satisfies the condition.
void SeedSoThat(const std::function<bool(int)>& wanted) {
    for (unsigned seed = 1;; ++seed) {
        GameSrand(seed);
        if (!wanted(GameRand())) continue;
        GameSrand(seed);
        return;
    }
}

MonsterLevelTest::MonsterLevelTest() {
    LoadShippedRecords();
    GameSrand(kSeed);
    nClimbingMonsters = 0;
}

MonsterLevelTest::~MonsterLevelTest() {
    // The monsters go before the count is zeroed, so nothing their destructors do to it carries
    // over to the next test.
    monsters.clear();
    nClimbingMonsters = 0;
    fStepTime = 0.0;
    bDrawPass = 0;
}

void MonsterLevelTest::Step(Monster& monster, double dt) {
    fStepTime = dt;
    monster.HeroX = heroX;
    monster.HeroY = heroY;
    monster.HeroColumn = heroColumn;
    monster.HeroRow = heroRow;
    // Walking speed is not carried from step to step; a nonzero vx afterwards was set during this
    // step, which is what Settle looks for.
    monster.vx = 0.0;
    monster.Update();
    Animate(monster);
}

// The condition is asked before each step, so one that already holds costs no step. With limit
// 2000 the monster takes at most 2000 steps, and the last one is still checked.
bool MonsterLevelTest::StepUntil(Monster& monster, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Step(monster);
    }
    return done();
}

bool MonsterLevelTest::Land(Monster& monster) {
    return StepUntil(monster, [&] { return monster.bArrived && monster.OnGround; });
}

bool MonsterLevelTest::Settle(Monster& monster) {
    return Land(monster) &&
           StepUntil(monster, [&] { return !monster.bFirstLanding && !monster.bActionAnim && monster.vx != 0.0; });
}

void MonsterLevelTest::Animate(Monster& monster) {
    bDrawPass = 0;
    monster.Draw();
}

void MonsterLevelTest::Hit(Monster& monster, double freezeLevel) {
    monster.FreezeLevel = freezeLevel;
    // With zero time the pass can take up the new freeze level without advancing the animation.
    // The value stays 0 until the next Step sets it.
    fStepTime = 0.0;
    Animate(monster);
}

}  // namespace test
