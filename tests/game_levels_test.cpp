// The game's own level packs, as the build made them: they load, hold what the menu
// and the level flow expect, and every level is proven playable by stepping the game's
// own hero over it: he reaches every floor a bonus box can land on, every level-end
// point and every monster (or gets within a throw of it), and no monster comes down
// on him where he starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/PackManager.h"
#include "support/LevelStepper.h"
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
constexpr int kBirdKind = 3;
// A snowball thrown on flat ground flies about 180 px.
constexpr int kThrowCells = 4;
// Two levels of one difficulty differ in more cells than this, also when one is turned
// round left to right.
constexpr int kLeastDifference = 40;

// Stepping the hero over every layout takes seconds in the optimised build; under the
// sanitizers one layout in four is stepped.
constexpr int kSanitizedSample = POMKA_SANITIZED ? 4 : 1;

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
    void TearDown() override {
        packs.reset();
        stepper.reset();
    }

    // A layout (its tiles and start), shared by the three difficulties.
    using Layout = std::array<std::uint16_t, 2 * kLevelRows * kLevelColumns>;
    static Layout LayoutOf(const LevelRecord& level) {
        Layout key{};
        for (int r = 0; r < kLevelRows; ++r)
            for (int c = 0; c < kLevelColumns; ++c) {
                key[static_cast<std::size_t>(r * kLevelColumns + c)] = level.Tile(r, c);
                key[static_cast<std::size_t>((kLevelRows + r) * kLevelColumns + c)] = level.Object(r, c) == 5;
            }
        return key;
    }

    // The hero's reach in a layout, stepped once and kept for the suite's other tests.
    const test::HeroReach& ReachOf(const LevelRecord& level) {
        const Layout key = LayoutOf(level);
        auto found = reaches.find(key);
        if (found == reaches.end()) found = reaches.emplace(key, Stepper().FindHeroReach(level)).first;
        return found->second;
    }

    // Where the game's monster placed in `cell` lands, stepped once for each layout.
    std::optional<Cell> MonsterLanding(const LevelRecord& level, Cell cell) {
        const auto key = std::make_pair(LayoutOf(level), cell);
        auto found = landings.find(key);
        if (found == landings.end()) found = landings.emplace(key, Stepper().MonsterLanding(level, cell)).first;
        return found->second;
    }

    // The settings and sounds are globals, reset after every test: the stepper that
    // needs them lives for one test at most.
    test::LevelStepper& Stepper() {
        if (!stepper) stepper = std::make_unique<test::LevelStepper>();
        return *stepper;
    }

    static void TearDownTestSuite() {
        reaches.clear();
        landings.clear();
    }

    test::ScratchDir scratch;
    std::unique_ptr<PackManager> packs;
    std::unique_ptr<test::LevelStepper> stepper;
    static std::map<Layout, test::HeroReach> reaches;
    static std::map<std::pair<Layout, Cell>, std::optional<Cell>> landings;
};

std::map<GameLevelsTest::Layout, test::HeroReach> GameLevelsTest::reaches;
std::map<std::pair<GameLevelsTest::Layout, Cell>, std::optional<Cell>> GameLevelsTest::landings;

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

bool Stepped(int stage, std::size_t level) { return (stage * 22 + static_cast<int>(level)) % kSanitizedSample == 0; }

// Within a snowball's throw of a place the hero stands: on his row, not far, nothing
// solid between.
bool WithinAThrow(const LevelRecord& level, const test::HeroReach& reach, Cell target) {
    const auto [r, c] = target;
    for (int from = c - kThrowCells; from <= c + kThrowCells; ++from) {
        if (!reach.spots.Has({r, from})) continue;
        bool open = true;
        for (int between = std::min(from, c) + 1; between < std::max(from, c); ++between)
            open = open && test::IsOpenTile(test::TileAt(level, r, between));
        if (open) return true;
    }
    return false;
}

// What every level needs: one hero start standing on a block, where his entry flight
// ends; no diagonal in the bottom row; bonus-box spots, each on a floor he reaches.
// Without a reach (the hero not stepped) only the layout is checked.
void CheckCommon(const LevelRecord& level, Faults& faults, const test::HeroReach* reach) {
    const auto heroes = test::ObjectCells(level, IsHero);
    if (heroes.size() != 1) {
        faults.Add("has " + std::to_string(heroes.size()) + " hero starts");
        return;
    }
    const Cell start = heroes[0];
    if (start.first > 12 || !test::IsOpenTile(test::TileAt(level, start.first, start.second)) ||
        test::TileAt(level, start.first + 1, start.second) != 1)
        faults.Add("hero start " + Where(start) + " is not on a block");
    for (int c = 0; c < kLevelColumns; ++c)
        if (test::TileAt(level, 13, c) >= 2) faults.Add("a diagonal in the bottom row, column " + std::to_string(c));
    const auto boxes = test::BonusBoxCells(level);
    if (boxes.empty()) faults.Add("no spot for a bonus box");
    if (!reach) return;
    if (!reach->entered || reach->entryCell != start) {
        faults.Add("the hero's entry does not end on his start " + Where(start));
        return;
    }
    for (const Cell& box : boxes) {
        const auto landing = test::DropLanding(level, box);
        if (!landing) faults.Add("a bonus box dropped above " + Where(box) + " falls for ever");
        else if (!reach->spots.Has(*landing)) faults.Add("a bonus box lands out of the hero's reach at " + Where(*landing));
    }
}

// Where the monster placed in a cell lands.
using Landing = std::function<std::optional<Cell>(Cell)>;

void CheckMonsters(const LevelRecord& level, Faults& faults, const test::HeroReach& reach, const Landing& land) {
    const Cell start = test::ObjectCells(level, IsHero)[0];
    bool onStartFloor = false;
    for (const Cell& m : test::ObjectCells(level, IsMonster)) {
        // A Bird falls through slopes until it is first hit.
        const int kind = test::MonsterKindOf(level.Object(m.first, m.second));
        const auto landing = kind == kBirdKind ? test::DropLanding(level, m, false) : land(m);
        if (!landing) {
            faults.Add("monster " + Where(m) + " falls for ever");
            continue;
        }
        const Cell l = *landing;
        if (!reach.spots.Has(l) && !WithinAThrow(level, reach, l))
            faults.Add("monster " + Where(m) + " lands out of the hero's reach at " + Where(l));
        // It must not come down on him, nor near him on his own floor.
        if (std::abs(l.first - start.first) <= 2 && std::abs(l.second - start.second) <= 2)
            faults.Add("monster " + Where(m) + " lands next to the hero's start");
        if (reach.startFloor.Has(l)) {
            onStartFloor = true;
            if (std::abs(l.second - start.second) < kThrowCells)
                faults.Add("monster " + Where(m) + " lands near the hero's start on his floor");
        }
    }
    // A monster on his floor while he cannot leave it would corner him.
    if (onStartFloor && reach.spots.Count() == reach.startFloor.Count())
        faults.Add("a monster lands on the hero's floor and he has no way off it");
}

void CheckOrdinary(const LevelRecord& level, Faults& faults, const test::HeroReach* reach, const Landing& land) {
    CheckCommon(level, faults, reach);
    if (!test::ObjectCells(level, IsBoss).empty()) faults.Add("has a boss");
    const auto monsters = test::ObjectCells(level, IsMonster);
    if (monsters.empty()) faults.Add("has no monster");
    const auto markers = test::MarkerCells(level);
    if (markers.size() < 2) faults.Add("has fewer than two level-end bonus points");
    for (const Cell& m : markers) {
        if (test::TileAt(level, m.first, m.second) != 0 || test::TileAt(level, m.first + 1, m.second) != 1)
            faults.Add("level-end point " + Where(m) + " is not on a block");
        else if (reach && !reach->spots.Has(m))
            faults.Add("level-end point " + Where(m) + " is out of the hero's reach");
    }
    if (reach && reach->entered && faults.list.empty()) CheckMonsters(level, faults, *reach, land);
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

void CheckBossArena(const LevelRecord& level, int boss, Faults& faults, const test::HeroReach* reach) {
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

void Report(const std::string& name, const LevelRecord& level, const Faults& faults, const test::HeroReach* reach) {
    if (faults.list.empty()) return;
    std::ostringstream out;
    out << name << ":\n";
    for (const auto& f : faults.list) out << "  " << f << "\n";
    if (reach) out << "(':' where the hero stands)\n";
    ADD_FAILURE() << out.str() << test::Picture(level, reach ? &reach->spots : nullptr);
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
                const test::HeroReach* reach = Stepped(s, l) ? &ReachOf(pack[l]) : nullptr;
                Faults faults;
                CheckOrdinary(pack[l], faults, reach, [&](Cell m) { return MonsterLanding(pack[l], m); });
                Report(Name(d, s, l), pack[l], faults, reach);
            }
        }
    }
}

TEST_F(GameLevelsTest, EachPackEndsInItsBossArena) {
    for (int d = 0; d < 3; ++d) {
        for (int s = 0; s < kStages; ++s) {
            const auto& pack = packs->StageLevels[d][s];
            if (pack.empty()) continue;
            const test::HeroReach* reach = Stepped(s, pack.size() - 1) ? &ReachOf(pack.back()) : nullptr;
            Faults faults;
            CheckBossArena(pack.back(), kStageBoss[s], faults, reach);
            Report(Name(d, s, pack.size() - 1), pack.back(), faults, reach);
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

TEST_F(GameLevelsTest, EveryDifficultyMeetsEveryMonsterKind) {
    for (int d = 0; d < 3; ++d) {
        std::array<int, test::kMonsterKinds> met{};
        for (const auto& pack : packs->StageLevels[d])
            for (const auto& level : pack)
                for (const Cell& m : test::ObjectCells(level, IsMonster)) ++met[test::MonsterKindOf(level.Object(m.first, m.second))];
        for (int kind = 0; kind < test::kMonsterKinds; ++kind)
            EXPECT_GT(met[kind], 0) << kDifficultyNames[d] << " has no " << test::kMonsterKindNames[kind];
    }
}

// The tile a cell shows in the mirror image: slopes and diagonals turn round.
int Mirrored(int tile) {
    constexpr int kTurned[] = {0, 1, 4, 5, 2, 3};
    return tile >= 0 && tile <= 5 ? kTurned[tile] : tile;
}

// Cells in which two tile layers differ, the second read as it is and turned round.
int Difference(const LevelRecord& a, const LevelRecord& b) {
    int straight = 0, turned = 0;
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c) {
            straight += a.Tile(r, c) != b.Tile(r, c);
            turned += a.Tile(r, c) != Mirrored(b.Tile(r, kLevelColumns - 1 - c));
        }
    return std::min(straight, turned);
}

TEST_F(GameLevelsTest, NoTwoLevelsOfADifficultyLookAlike) {
    for (int d = 0; d < 3; ++d) {
        std::vector<std::pair<std::string, const LevelRecord*>> levels;
        for (int s = 0; s < kStages; ++s)
            for (std::size_t l = 0; l < packs->StageLevels[d][s].size(); ++l)
                levels.emplace_back(Name(d, s, l), &packs->StageLevels[d][s][l]);
        for (std::size_t i = 0; i < levels.size(); ++i)
            for (std::size_t j = i + 1; j < levels.size(); ++j) {
                const int difference = Difference(*levels[i].second, *levels[j].second);
                EXPECT_GT(difference, kLeastDifference) << levels[i].first << " and " << levels[j].first << " differ in only "
                                                        << difference << " cells";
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
        CheckCommon(level, faults, nullptr);
        if (!test::ObjectCells(level, IsBoss).empty()) faults.Add("has a boss");
        const auto monsters = test::ObjectCells(level, IsMonster);
        if (monsters.empty()) faults.Add("has no monster to watch");
        // Every cell next to where a monster can go: the hero must stand in none.
        std::vector<Cell> near;
        for (const Cell& m : monsters) {
            const int code = level.Object(m.first, m.second);
            if (code != 6 && code != 7) faults.Add("monster " + Where(m) + " is not a plain walker");
            const auto landing = MonsterLanding(level, m);
            if (!landing) {
                faults.Add("monster " + Where(m) + " falls for ever");
                continue;
            }
            const auto monster = test::MonsterReach(level, *landing);
            if (!monster.bottomless.empty()) faults.Add("monster " + Where(m) + " can fall for ever");
            for (const Cell& a : monster.spots)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) near.push_back({a.first + dr, a.second + dc});
        }
        const test::HeroReach hero = Stepper().FindHeroReach(level, near);
        if (!hero.entered) faults.Add("the hero's entry does not end standing");
        for (const Cell& cell : near)
            if (hero.spots.Has(cell)) {
                faults.Add("the hero can get next to a monster at " + Where(cell));
                break;
            }
        Report(name, level, faults, &hero);
    }
}

}  // namespace
