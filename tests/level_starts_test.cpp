// The hero's start in every shipped level is a safe place to come back to: the game
// plays each level with him held at his start, out of harm, and the walkers must not
// keep to it. Where they do (a corner they turn in, a pit they drop into) he dies again
// after every death, as soon as his blinking ends. The Reds and the Tusks are watched:
// their way through a level is the level's, while the Greens, Dogs, Birds, Tornadoes and
// Bombers turn, jump or fly to the hero himself and would find him standing still anywhere.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/PackManager.h"
#include "support/GameFixtures.h"
#include "support/LevelCheck.h"
#include "support/StartWatch.h"

namespace {

constexpr const char* kDifficultyNames[] = {"Easy", "Normal", "Hard"};
constexpr int kStages = 5;
// About 35 s of play, watched from the end of his entry.
constexpr int kWatchedUnits = 3000;
// A monster may pass over him now and then, but not stay: no more than this share of
// the time, and never longer at once than it takes to walk across him twice.
constexpr double kMostDeadlyShare = 0.08;
constexpr double kLongestDeadlyUnits = 48.0;
const std::vector<int> kWatchedKinds = {MonsterKind::Red, MonsterKind::Tusk};
// Under the sanitizers one level in four is watched.
constexpr int kSanitizedSample = POMKA_SANITIZED ? 4 : 1;

// The watch on small levels: the Reds walk on a long floor; the hero starts in a pit in
// it, three blocks deep, which they drop into and cannot leave, or on a shelf above
// them that they cannot climb to.
struct WatchCase {
    const char* name;
    std::vector<std::string> rows;
    bool trap;
};

const std::vector<std::string> kPitRows = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "..................... ..r..........R....", "#########...########",
    "#########...########", "#########...######## ..........@.........", "####################",
};
const std::vector<std::string> kShelfRows = {
    "....................", "....................", "....................", "....................",
    ".................... .........@..........", "........####........", "....................",
    "....................", "....................", ".................... ..r..........R....", "####################",
    "####################", "####################", "####################",
};

class StartWatchTest : public test::GameOnShippedData, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(StartWatchTest, TellsATrapFromASafeStart) {
    const WatchCase& c = GetParam();
    const test::StartWatch watch = test::WatchStart(game, test::RecordOf(c.rows), kWatchedUnits, kWatchedKinds);
    ASSERT_GT(watch.watched, 0.0);
    const bool trap = watch.deadly / watch.watched > kMostDeadlyShare || watch.longest > kLongestDeadlyUnits;
    EXPECT_EQ(trap, c.trap) << watch.deadly << " of " << watch.watched << " units, " << watch.longest << " at once";
    EXPECT_EQ(watch.byKind[MonsterKind::Red], c.trap ? watch.deadly : 0.0) << "only the Reds stood on him";
}

INSTANTIATE_TEST_SUITE_P(Levels, StartWatchTest,
                         ::testing::Values(WatchCase{"InAPit", kPitRows, true}, WatchCase{"OnAShelf", kShelfRows, false}),
                         [](const ::testing::TestParamInfo<WatchCase>& info) { return std::string(info.param.name); });

// A stage of one difficulty.
class LevelStartsTest : public test::GameOnShippedData, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(LevelStartsTest, MonstersDoNotKeepToTheHerosStart) {
    const auto [d, stage] = GetParam();
    nDifficulty = d;
    const std::string name = std::string(kDifficultyNames[d]) + " stage " + std::to_string(stage);
    const auto pack = ReadLevelPack(std::string("Packs\\") + kDifficultyNames[d] + "\\Stage" + std::to_string(stage) + ".lvk");
    ASSERT_FALSE(pack.empty()) << name;
    // The boss level is left out: the boss is meant to come for him.
    for (std::size_t l = 0; l + 1 < pack.size(); ++l) {
        if ((static_cast<int>(l) + stage + d) % kSanitizedSample != 0) continue;
        const test::StartWatch watch = test::WatchStart(game, pack[l], kWatchedUnits, kWatchedKinds);
        ASSERT_GT(watch.watched, 0.0) << name << " level " << l << ": the hero's entry does not end";
        EXPECT_LE(watch.deadly / watch.watched, kMostDeadlyShare)
            << name << " level " << l << ": a monster stands on the hero's start " << watch.deadly << " of "
            << watch.watched << " time units";
        EXPECT_LE(watch.longest, kLongestDeadlyUnits)
            << name << " level " << l << ": a monster stays on the hero's start for " << watch.longest << " time units";
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, LevelStartsTest, ::testing::Combine(::testing::Range(0, 3), ::testing::Range(0, kStages)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kDifficultyNames[std::get<0>(info.param)]) + "Stage" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
