// The level check's stepper on small levels: the places it finds the hero can stand are
// the places the game's hero gets to, and no more, and monsters land where the game's
// own monster comes down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LevelCheck.h"
#include "support/LevelStepper.h"

namespace {

using test::Cell;

struct ReachCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Cell> reached;
    std::vector<Cell> notReached;
};

// Rows 0 to 12 from `rows` (filled up with empty rows at the top), then the bottom row.
std::vector<std::string> Rows(std::vector<std::string> rows, const std::string& bottom = std::string(20, '#')) {
    rows.insert(rows.begin(), static_cast<std::size_t>(kLevelRows - 1) - rows.size(), std::string(20, '.'));
    rows.push_back(bottom);
    return rows;
}

const ReachCase kReachCases[] = {
    {"a platform two rows up is jumped onto from below, three rows up never",
     Rows({"..............###...",
           "....###.............",
           ".................... .@"}),
     {{10, 5}, {12, 1}},
     {{9, 15}}},
    {"a wall of blocks stops him, and the floor behind it stays out of reach",
     Rows({"..........#.........",
           "..........#.........",
           "..........#.........",
           "..........#......... .@"}),
     {{12, 9}},
     {{12, 11}, {12, 18}, {8, 10}}},
    {"a hole in the bottom row drops him onto the top floor of its column",
     Rows({"........###.........", "....................", "....................", "....................",
           "....................", "....................", "....................", "....................",
           "....................", "....................", "....................",
           ".................... .@"},
          "#########.##########"),
     {{0, 9}, {0, 8}},
     {}},
    {"a gap of two cells is jumped across, one of three is not",
     Rows({".................... .@",
           "#####..####...######",
           "....................",
           "....................",
           "...................."}),
     {{8, 8}, {12, 12}},
     {{8, 14}}},
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class LevelStepperTest : public ::testing::TestWithParam<ReachCase> {
protected:
    test::LevelStepper stepper;
};

TEST_P(LevelStepperTest, FindsWhereTheHeroCanStand) {
    const ReachCase& c = GetParam();
    const LevelRecord level = test::RecordOf(c.rows);
    const test::HeroReach reach = stepper.FindHeroReach(level);
    ASSERT_TRUE(reach.entered) << c.name;
    for (const Cell& cell : c.reached)
        EXPECT_TRUE(reach.spots.Has(cell)) << c.name << ": (" << cell.first << ", " << cell.second << ")\n"
                                           << test::Picture(level, &reach.spots);
    for (const Cell& cell : c.notReached)
        EXPECT_FALSE(reach.spots.Has(cell)) << c.name << ": (" << cell.first << ", " << cell.second << ")\n"
                                            << test::Picture(level, &reach.spots);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStepperTest, ::testing::ValuesIn(kReachCases));

// Drops of a monster and of a bonus box: through the platforms over its cell onto the
// first floor at or below it, or out at the bottom and in at the top.
TEST(LevelStepperDropTest, AMonsterAndABoxComeDownWhereTheGameBringsThem) {
    test::LevelStepper stepper;
    const LevelRecord level = test::RecordOf(Rows({"....................", "........###.........", "....................",
                                             "....................", "....###.............", "....................",
                                             "....................", "....................", "....................",
                                             "....................", "....................", "....................",
                                             ".................... .@"},
                                            "#########.##########"));
    struct Drop {
        Cell from;
        Cell lands;
    };
    const Drop drops[] = {
        {{0, 5}, {3, 5}},    // onto the platform under it
        {{6, 5}, {12, 5}},   // past the platform above its row, onto the ground
        {{12, 9}, {0, 9}},   // through the hole and round to the top floor
    };
    for (const Drop& d : drops) {
        EXPECT_EQ(stepper.MonsterLanding(level, d.from), d.lands) << d.from.first << ", " << d.from.second;
        EXPECT_EQ(test::DropLanding(level, d.from), d.lands) << d.from.first << ", " << d.from.second;
    }
}

}  // namespace
