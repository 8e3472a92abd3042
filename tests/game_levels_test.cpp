// The game's own level packs, as the build made them: they load, hold what the menu
// and the level flow expect, and every level is laid out to be played.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/PackManager.h"
#include "support/LevelCheck.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using test::Cell;

constexpr const char* kDifficultyNames[] = {"Easy", "Normal", "Hard"};
constexpr int kStages = 5;
// Stage 0 is the warm-up: 8 levels, its boss at level 7; the others 22, the boss at 21.
constexpr std::size_t kStageLength[kStages] = {8, 22, 22, 22, 22};
constexpr unsigned kStageWorld[kStages] = {0, 0, 1, 2, 3};
constexpr int kBagBoss = 31, kTeapotBoss = 33, kBalloonBoss = 35, kMaskBoss = 37;
constexpr int kStageBoss[kStages] = {kBagBoss, kTeapotBoss, kBalloonBoss, kMaskBoss, kBagBoss};

// The packs load afresh for every test (in a few milliseconds): a PackManager saves the
// player data into the working directory when it goes, so it must go inside its scratch
// folder.
class GameLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(POMKA_RUN_DIR) / "Packs", "Packs", fs::copy_options::recursive);
        nDifficulty = 0;
        bDemoMode = 0;
        packs = std::make_unique<PackManager>();
    }
    void TearDown() override { packs.reset(); }

    test::ScratchDir scratch;
    std::unique_ptr<PackManager> packs;
};

std::string Name(int d, int stage, std::size_t level) {
    return std::string(kDifficultyNames[d]) + " stage " + std::to_string(stage) + " level " + std::to_string(level);
}

std::string Where(Cell cell) { return "(row " + std::to_string(cell.first) + ", column " + std::to_string(cell.second) + ")"; }

// The faults of one level, empty when it is fine.
struct Faults {
    std::vector<std::string> list;
    void Add(const std::string& what) { list.push_back(what); }
};

bool IsBoss(int code) { return test::IsBossCode(code); }
bool IsMonster(int code) { return test::IsMonsterCode(code); }
bool IsHero(int code) { return code == test::kHeroStartCode; }

// What every level needs: one hero start standing on a block, nothing that falls for
// ever, no diagonal in the bottom row, and a spot for bonus boxes.
void CheckCommon(const LevelRecord& level, Faults& faults, test::Reach& reach) {
    const auto heroes = test::ObjectCells(level, IsHero);
    if (heroes.size() != 1) {
        faults.Add("has " + std::to_string(heroes.size()) + " hero starts");
        return;
    }
    const Cell start = heroes[0];
    if (start.first > 12 || !test::IsOpenTile(test::TileAt(level, start.first, start.second)) ||
        test::TileAt(level, start.first + 1, start.second) != 1)
        faults.Add("hero start " + Where(start) + " is not on a block");
    reach = test::HeroReach(level, start, 2);
    for (int column : reach.bottomless) faults.Add("the hero can fall for ever in column " + std::to_string(column));
    for (int c = 0; c < kLevelColumns; ++c)
        if (test::TileAt(level, 13, c) >= 2) faults.Add("a diagonal in the bottom row, column " + std::to_string(c));
    bool boxSpot = false;
    for (int r = 0; r < kLevelRows && !boxSpot; ++r)
        for (int c = 0; c < kLevelColumns && !boxSpot; ++c)
            boxSpot = level.Tile(r, c) == 0 && (r == 13 || level.Tile(r + 1, c) == 1);
    if (!boxSpot) faults.Add("no spot for a bonus box");
}

void CheckOrdinary(const LevelRecord& level, Faults& faults) {
    test::Reach reach;
    CheckCommon(level, faults, reach);
    if (!test::ObjectCells(level, IsBoss).empty()) faults.Add("has a boss");
    const auto monsters = test::ObjectCells(level, IsMonster);
    if (monsters.empty()) faults.Add("has no monster");
    const auto heroes = test::ObjectCells(level, IsHero);
    for (const Cell& m : monsters) {
        if (!test::IsSpot(level, m.first, m.second)) faults.Add("monster " + Where(m) + " does not stand on a floor");
        else if (!reach.spots.count(m)) faults.Add("monster " + Where(m) + " is out of the hero's reach");
        for (const Cell& h : heroes)
            if (std::abs(h.first - m.first) <= 2 && std::abs(h.second - m.second) <= 2)
                faults.Add("monster " + Where(m) + " stands next to the hero's start");
    }
    const auto markers = test::MarkerCells(level);
    if (markers.size() < 2) faults.Add("has fewer than two level-end bonus points");
    for (const Cell& m : markers) {
        if (test::TileAt(level, m.first, m.second) != 0 || test::TileAt(level, m.first + 1, m.second) != 1)
            faults.Add("level-end point " + Where(m) + " is not on a block");
        else if (!reach.spots.count(m)) faults.Add("level-end point " + Where(m) + " is out of the hero's reach");
    }
}

// Floors (blocks with an open cell above) in one column, top to bottom.
std::vector<int> FloorRows(const LevelRecord& level, int column) {
    std::vector<int> rows;
    for (int r = 0; r < kLevelRows; ++r)
        if (level.Tile(r, column) == 1 && (r == 0 || test::IsOpenTile(level.Tile(r - 1, column)))) rows.push_back(r);
    return rows;
}

bool RowIsSolid(const LevelRecord& level, int row, int from, int to) {
    for (int c = from; c <= to; ++c)
        if (level.Tile(row, c) != 1) return false;
    return true;
}

void CheckBossArena(const LevelRecord& level, int boss, Faults& faults) {
    test::Reach reach;
    CheckCommon(level, faults, reach);
    const auto bosses = test::ObjectCells(level, IsBoss);
    if (bosses.size() != 1 || level.Object(bosses[0].first, bosses[0].second) != boss) {
        faults.Add("is not the arena of boss " + std::to_string(boss));
        return;
    }
    if (!test::ObjectCells(level, IsMonster).empty()) faults.Add("has monsters besides its boss");
    if (!test::MarkerCells(level).empty()) faults.Add("has level-end points");
    if (!RowIsSolid(level, 13, 0, 19)) faults.Add("has holes in its bottom floor");
    const Cell at = bosses[0];
    switch (boss) {
        case kBagBoss: {
            // The bag stands on the bottom floor and jumps between three floors in its
            // column.
            if (at.first != 12) faults.Add("the bag does not start on the bottom floor");
            const auto floors = FloorRows(level, at.second);
            if (floors.size() != 3) faults.Add("the bag's column has " + std::to_string(floors.size()) + " floors");
            break;
        }
        case kTeapotBoss:
            // Bottom floor, middle floor on row 10 at both sides, edge ledges on row 7
            // and room above them for the climb.
            if (at.first != 12) faults.Add("the teapot does not start on the bottom floor");
            if (!RowIsSolid(level, 10, 0, 6) || !RowIsSolid(level, 10, 13, 19)) faults.Add("no middle floor on row 10");
            if (level.Tile(7, 0) != 1 || level.Tile(7, 19) != 1) faults.Add("no edge ledges on row 7");
            for (int r = 3; r <= 6; ++r)
                if (level.Tile(r, 0) != 0 || level.Tile(r, 19) != 0) faults.Add("no room above the edge ledges");
            break;
        case kBalloonBoss:
        case kMaskBoss: {
            // Floors out to both edges on several rows, where rolling balls meet it.
            int rows = 0;
            for (int r = 0; r < kLevelRows; ++r)
                if (level.Tile(r, 0) == 1 && level.Tile(r, 19) == 1) ++rows;
            if (rows < 3) faults.Add("floors reach both edges on only " + std::to_string(rows) + " rows");
            break;
        }
    }
}

void Report(const std::string& name, const LevelRecord& level, const Faults& faults) {
    if (faults.list.empty()) return;
    std::ostringstream out;
    out << name << ":\n";
    for (const auto& f : faults.list) out << "  " << f << "\n";
    ADD_FAILURE() << out.str() << test::Picture(level);
}

TEST_F(GameLevelsTest, EveryDifficultyHasFiveStagesOfTheMenusLengths) {
    for (int d = 0; d < 3; ++d) {
        ASSERT_EQ(packs->StageLevels[d].size(), static_cast<std::size_t>(kStages)) << kDifficultyNames[d];
        for (int s = 0; s < kStages; ++s) {
            EXPECT_EQ(packs->StagePaths[d][s], std::string("Packs\\") + kDifficultyNames[d] + "\\Stage" + std::to_string(s) + ".lvk");
            EXPECT_EQ(packs->StageLevels[d][s].size(), kStageLength[s]) << kDifficultyNames[d] << " stage " << s;
        }
    }
}

TEST_F(GameLevelsTest, EveryStartLevelTheMenuOffersCanBeSelected) {
    for (int d = 0; d < 3; ++d) {
        nDifficulty = d;
        for (int s = 0; s < kStages; ++s)
            for (int start : s == 0 ? std::vector<int>{0, 7} : std::vector<int>{0, 7, 14, 21})
                EXPECT_TRUE(packs->SelectLevel(s, start)) << Name(d, s, start);
    }
    nDifficulty = 0;
}

TEST_F(GameLevelsTest, AStageKeepsItsWorld) {
    for (int d = 0; d < 3; ++d)
        for (int s = 0; s < kStages; ++s)
            for (std::size_t l = 0; l < packs->StageLevels[d][s].size(); ++l)
                EXPECT_EQ(packs->StageLevels[d][s][l].World(), kStageWorld[s]) << Name(d, s, l);
}

TEST_F(GameLevelsTest, OrdinaryLevelsArePlayable) {
    for (int d = 0; d < 3; ++d) {
        for (int s = 0; s < kStages; ++s) {
            const auto& pack = packs->StageLevels[d][s];
            for (std::size_t l = 0; l + 1 < pack.size(); ++l) {
                Faults faults;
                CheckOrdinary(pack[l], faults);
                Report(Name(d, s, l), pack[l], faults);
            }
        }
    }
}

TEST_F(GameLevelsTest, EachPackEndsInItsBossArena) {
    for (int d = 0; d < 3; ++d) {
        for (int s = 0; s < kStages; ++s) {
            const auto& pack = packs->StageLevels[d][s];
            if (pack.empty()) continue;
            Faults faults;
            CheckBossArena(pack.back(), kStageBoss[s], faults);
            Report(Name(d, s, pack.size() - 1), pack.back(), faults);
        }
    }
}

TEST_F(GameLevelsTest, HarderDifficultiesBringMoreMonsters) {
    for (int s = 0; s < kStages; ++s) {
        std::size_t previous = 0;
        for (int d = 0; d < 3; ++d) {
            std::size_t count = 0;
            for (const auto& level : packs->StageLevels[d][s]) count += test::ObjectCells(level, IsMonster).size();
            EXPECT_GT(count, previous) << kDifficultyNames[d] << " stage " << s;
            previous = count;
        }
    }
}

// The attract demo plays each level with a fixed script: nothing in it may reach the
// hero, and the hero may reach no monster, so the demo neither ends in a death nor
// clears a level.
TEST_F(GameLevelsTest, DemoLevelsShowEveryWorldAndKeepHeroAndMonstersApart) {
    ASSERT_EQ(packs->DemoLevels.size(), 4u);
    for (std::size_t i = 0; i < packs->DemoLevels.size(); ++i) {
        const LevelRecord& level = packs->DemoLevels[i];
        const std::string name = "demo level " + std::to_string(i);
        EXPECT_EQ(level.World(), i) << name;
        Faults faults;
        test::Reach hero;
        CheckCommon(level, faults, hero);
        // Even with a jump of three rows.
        const auto heroes = test::ObjectCells(level, IsHero);
        if (heroes.size() == 1) hero = test::HeroReach(level, heroes[0], 3);
        if (!test::ObjectCells(level, IsBoss).empty()) faults.Add("has a boss");
        const auto monsters = test::ObjectCells(level, IsMonster);
        if (monsters.empty()) faults.Add("has no monster to watch");
        for (const Cell& m : monsters) {
            const int code = level.Object(m.first, m.second);
            if (code != 6 && code != 7) faults.Add("monster " + Where(m) + " is not a plain walker");
            if (!test::IsSpot(level, m.first, m.second)) faults.Add("monster " + Where(m) + " does not stand on a floor");
            const auto monster = test::MonsterReach(level, m);
            if (!monster.bottomless.empty()) faults.Add("monster " + Where(m) + " can fall for ever");
            const auto meets = [&](const Cell& a) {
                return std::any_of(hero.spots.begin(), hero.spots.end(), [&](const Cell& b) {
                    return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
                });
            };
            const auto meeting = std::find_if(monster.spots.begin(), monster.spots.end(), meets);
            if (meeting != monster.spots.end()) faults.Add("monster " + Where(m) + " can meet the hero at " + Where(*meeting));
        }
        Report(name, level, faults);
    }
}

}  // namespace
