// The level packs and the level flow, on packs written byte by byte in a scratch folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/PackManager.h"
#include "support/LevelFixtures.h"
#include "support/Scratch.h"

namespace {

using test::LayerCellValue;
using test::LevelPackBytes;
using test::LevelPackOfWorlds;
using test::LevelRecordBytes;

// Every test starts on Easy, out of the attract demo, and leaves it so.
class PacksTest : public ::testing::Test {
protected:
    // Both are globals that outlive a test. PackManager answers by them, so a value left by an
    // earlier test would change which packs are asked.
    void SetUp() override {
        nDifficulty = 0;
        bDemoMode = 0;
    }
    void TearDown() override {
        nDifficulty = 0;
        bDemoMode = 0;
    }
    // A member, so each test gets its own folder. It exists before SetUp writes files by relative
    // path and goes only after TearDown has run.
    test::ScratchDir scratch;
};

// levels is the number of records the reader should hand back, which can differ from the count
// written in the header.
struct PackFileCase {
    const char* name;
    std::string bytes;
    std::size_t levels;
};

// Without this overload gtest would describe a failing parameter by its contents, including the
// raw pack bytes. It has to stay in the namespace of PackFileCase to be found.
void PrintTo(const PackFileCase& c, std::ostream* os) { *os << c.name; }

class PackFileTest : public PacksTest, public ::testing::WithParamInterface<PackFileCase> {};

// Record i is expected to carry world i + 1, so the loop checks order as well as number. One cell
// is read from each of the three layers, among them the tile layer's last cell, row 13 and column
// 19.
TEST_P(PackFileTest, ReadsTheWholeRecordsOnly) {
    // The file is written with forward slashes but asked for with backslashes, so the reader has
    // to accept the backslash form on the machine running the test.
    test::WriteFile("Packs/Easy/Stage0.lvk", GetParam().bytes);
    const auto levels = ReadLevelPack("Packs\\Easy\\Stage0.lvk");
    ASSERT_EQ(levels.size(), GetParam().levels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].World(), i + 1);
        EXPECT_EQ(levels[i].Tile(13, 19), LayerCellValue(0, 13, 19));
        EXPECT_EQ(levels[i].Object(0, 1), LayerCellValue(1, 0, 1));
        EXPECT_EQ(levels[i].Marker(7, 3), LayerCellValue(2, 7, 3));
    }
}

// Worlds 1 and 2, matching the i + 1 that the test expects. Cases that should yield levels must
// number their records the same way.
const std::string kTwoRecords = LevelRecordBytes(1) + LevelRecordBytes(2);

// The result is the smaller of the header's count and the whole records present: a count of 3 over
// two records and 848 of a third's 1696 bytes gives 2, and a count of 0xFFFFFFFF over one record
// gives 1. The magic strings pass their length explicitly because they contain zero bytes, which
// would otherwise end them early. The names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, PackFileTest,
    ::testing::Values(PackFileCase{"TwoLevels", LevelPackBytes(2, {kTwoRecords}), 2},
                      PackFileCase{"NoLevels", LevelPackBytes(0, {}), 0},
                      PackFileCase{"FewerThanTheFileHolds", LevelPackBytes(1, {kTwoRecords}), 1},
                      PackFileCase{"WrongMagic", std::string("LK\0\1", 4) + LevelPackBytes(2, {kTwoRecords}).substr(4), 0},
                      PackFileCase{"SwappedMagic", std::string("KL\0\0", 4) + LevelPackBytes(2, {kTwoRecords}).substr(4), 0},
                      PackFileCase{"CountPastTheEnd", LevelPackBytes(3, {kTwoRecords, LevelRecordBytes(3).substr(0, 848)}), 2},
                      PackFileCase{"HugeCount", LevelPackBytes(0xFFFFFFFFu, {LevelRecordBytes(1)}), 1},
                      PackFileCase{"HalfAHeader", std::string("LK\0\0\0\0", 6), 0},
                      PackFileCase{"EmptyFile", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PacksTest, MissingPackFileHasNoLevels) { EXPECT_TRUE(ReadLevelPack("Packs\\Nowhere.lvk").empty()); }

// A pack of 22 levels is 37 KB: one over 1 MB is not a pack, however whole its records.
TEST_F(PacksTest, AHugePackFileHasNoLevels) {
    // 1048576 / 1696 is 618 in whole numbers, and one more makes 619 records, or 1049824 bytes:
    // the smallest number of whole records that passes 1 MB.
    const std::size_t records = (1 << 20) / 1696 + 1;
    std::string bytes;
    for (std::size_t i = 0; i < records; ++i) bytes += LevelRecordBytes(1);
    test::WriteFile("Packs/Easy/Stage0.lvk", LevelPackBytes(static_cast<std::uint32_t>(records), {bytes}));
    EXPECT_TRUE(ReadLevelPack("Packs\\Easy\\Stage0.lvk").empty());
}

// A.lvk and a.lvk must be two separate files here, so the test needs a file system that tells case
// apart. The directory named folder.lvk and the text file must both be passed over.
TEST_F(PacksTest, StagesAreSortedByteWiseAndCountEveryPackFile) {
    test::WriteFile("Packs/Easy/b.lvk", LevelPackOfWorlds({2}));
    test::WriteFile("Packs/Easy/A.lvk", LevelPackOfWorlds({0}));
    test::WriteFile("Packs/Easy/a.lvk", "not a pack");
    test::WriteFile("Packs/Easy/notes.txt", "not listed");
    std::filesystem::create_directories("Packs/Easy/folder.lvk");
    // Folder and extension are in capitals: the folder is still found and reported as Normal,
    // while the file name keeps its own spelling.
    test::WriteFile("Packs/NORMAL/STAGE.LVK", LevelPackOfWorlds({3, 3}));

    PackManager packs;
    EXPECT_EQ(packs.StagePaths[0], (std::vector<std::string>{"Packs\\Easy\\A.lvk", "Packs\\Easy\\a.lvk", "Packs\\Easy\\b.lvk"}));
    // The unreadable a.lvk keeps its slot, so that StagePaths and StageLevels share one index.
    // Dropping it would shift b.lvk from stage 2 to stage 1.
    ASSERT_EQ(packs.StageLevels[0].size(), 3u);
    EXPECT_EQ(packs.StageLevels[0][0].size(), 1u);
    EXPECT_TRUE(packs.StageLevels[0][1].empty());  // a stage still, an empty one
    // b.lvk was written first but sorts last, so finding its world 2 in slot 2 shows that the
    // levels follow the sorted paths.
    EXPECT_EQ(packs.StageLevels[0][2][0].World(), 2u);
    EXPECT_EQ(packs.StagePaths[1], (std::vector<std::string>{"Packs\\Normal\\STAGE.LVK"}));
    ASSERT_EQ(packs.StageLevels[1].size(), 1u);
    EXPECT_EQ(packs.StageLevels[1][0].size(), 2u);
    EXPECT_TRUE(packs.StagePaths[2].empty());  // no Hard folder
    EXPECT_TRUE(packs.StageLevels[2].empty());
}

// Stage1.lvk comes before Stage10.lvk because '.' (0x2E) is below '0' (0x30), and capitals come
// before small letters. The name starting with 0xE9 comes last only if bytes compare as unsigned;
// as a signed char it would be negative and lead the list.
TEST(StageSortTest, ComparesWholePathsByteByByte) {
    std::vector<std::string> paths = {"Packs\\Easy\\b.lvk", "Packs\\Easy\\Stage10.lvk", "Packs\\Easy\\A.lvk",
                                      "Packs\\Easy\\Stage1.lvk", "Packs\\Easy\\a.lvk", "Packs\\Easy\\\xE9.lvk"};
    SortStagePaths(paths);
    EXPECT_EQ(paths, (std::vector<std::string>{"Packs\\Easy\\A.lvk", "Packs\\Easy\\Stage1.lvk", "Packs\\Easy\\Stage10.lvk",
                                               "Packs\\Easy\\a.lvk", "Packs\\Easy\\b.lvk", "Packs\\Easy\\\xE9.lvk"}));
}

TEST_F(PacksTest, DemoLevelsComeFromTheirOwnPack) {
    {
        // The packs are read while the object is constructed, so the file written after this block
        // needs a second PackManager to be seen.
        PackManager packs;
        EXPECT_TRUE(packs.DemoLevels.empty());
    }
    test::WriteFile("Packs/ForDemo.lvk", LevelPackOfWorlds({0, 1, 2, 3}));
    PackManager packs;
    ASSERT_EQ(packs.DemoLevels.size(), 4u);
    EXPECT_EQ(packs.DemoLevels[3].World(), 3u);
}

TEST_F(PacksTest, PlaylistLeadsWithTheFirstTrackAndLeavesOutMenuAndBossMusic) {
    {
        PackManager packs;
        // With no music folder at all the first track is still listed, so the playlist is not
        // empty.
        EXPECT_EQ(packs.MusicList, (std::vector<std::string>{"Data\\Music\\gameplay1.ogg"}));
    }
    // Four exact spellings are left out: menumusic.ogg, MenuMusic.ogg, bossmusic.ogg and
    // BossMusic.ogg. MENUMUSIC.OGG is none of these and stays, although the extension itself
    // matches in either case.
    for (const char* name : {"gameplay1.ogg", "gameplay2.ogg", "menumusic.ogg", "MenuMusic.ogg", "bossmusic.ogg",
                             "BossMusic.ogg", "MENUMUSIC.OGG", "gameplay3.OGG", "readme.txt"})
        test::WriteFile(std::string("Data/Music/") + name, "");
    PackManager packs;
    // gameplay1.ogg is also in the folder but appears once, at the head. The others follow in byte
    // order, so the capital M comes before the small g.
    EXPECT_EQ(packs.MusicList, (std::vector<std::string>{"Data\\Music\\gameplay1.ogg", "Data\\Music\\MENUMUSIC.OGG",
                                                         "Data\\Music\\gameplay2.ogg", "Data\\Music\\gameplay3.OGG"}));
}

TEST_F(PacksTest, MusicVolumeStartsAtTheDefaultVolumeSetting) {
    // A value that neither setting would give, so a constructor that left the volume alone would
    // be noticed.
    nMusicVolume = -1;
    {
        PackManager packs;
        EXPECT_EQ(nMusicVolume, 50);
    }
    // Removing a file that does not exist is no error, so this works whether or not the first
    // PackManager left one.
    std::filesystem::remove("Data/data.pfd");
    test::WriteFile("Data/Config/Config.ini", "[CONFIG]\nDefaultVolume=35\n");
    PackManager packs;
    EXPECT_EQ(nMusicVolume, 35);
}

// Easy: stage 0 of 3 levels (worlds 0), stage 1 of 2 levels (world 1), stage 2 not a
// pack; Normal: one stage of one level; Hard: nothing. Two demo levels.
class LevelFlowTest : public PacksTest {
protected:
    // The files have to be in place before the PackManager is made, since its constructor is what
    // reads them.
    void SetUp() override {
        PacksTest::SetUp();
        test::WriteFile("Packs/Easy/Stage0.lvk", LevelPackOfWorlds({0, 0, 0}));
        test::WriteFile("Packs/Easy/Stage1.lvk", LevelPackOfWorlds({1, 1}));
        test::WriteFile("Packs/Easy/Stage2.lvk", "broken");
        test::WriteFile("Packs/Normal/Stage0.lvk", LevelPackOfWorlds({2}));
        test::WriteFile("Packs/ForDemo.lvk", LevelPackOfWorlds({3, 2}));
        std::filesystem::create_directories("Data");
        packs = std::make_unique<PackManager>();
    }
    // The manager goes first, while the scratch folder and the globals it works with are still
    // there.
    void TearDown() override {
        packs.reset();
        PacksTest::TearDown();
    }
    // Sets the position directly, with none of the checks or unlocking of SelectLevel, so tests
    // can also stand on places that do not exist.
    void Place(int stage, int level) {
        packs->nStage = stage;
        packs->nLevel = level;
    }
    std::unique_ptr<PackManager> packs;
};

struct SelectCase {
    int difficulty, stage, level;
    bool selected;
};

void PrintTo(const SelectCase& c, std::ostream* os) {
    *os << "difficulty " << c.difficulty << ", stage " << c.stage << ", level " << c.level;
}

class SelectLevelTest : public LevelFlowTest, public ::testing::WithParamInterface<SelectCase> {};

// Starting from stage 0, level 1 makes a refusal visible: both numbers must then be unchanged.
TEST_P(SelectLevelTest, SelectsOnlyExistingLevels) {
    const SelectCase& c = GetParam();
    nDifficulty = c.difficulty;
    Place(0, 1);
    EXPECT_EQ(packs->SelectLevel(c.stage, c.level), c.selected);
    EXPECT_EQ(packs->nStage, c.selected ? c.stage : 0);
    EXPECT_EQ(packs->nLevel, c.selected ? c.level : 1);
    // UnlockedStages holds a count while stage is an index, so choosing stage 1 gives 2. A refused
    // choice leaves the initial 1.
    EXPECT_EQ(packs->UnlockedStages[0], c.selected ? std::max(1, c.stage + 1) : 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, SelectLevelTest,
                         ::testing::Values(SelectCase{0, 0, 0, true}, SelectCase{0, 0, 2, true},
                                           SelectCase{0, 0, 3, false},   // level = the pack's level count
                                           SelectCase{0, 1, 1, true}, SelectCase{0, 1, 2, false},
                                           SelectCase{0, 2, 0, false},   // a stage with no levels
                                           SelectCase{0, 3, 0, false},   // stage = the number of packs
                                           SelectCase{0, -1, 0, false},  // compared as unsigned
                                           SelectCase{0, 0, -1, false}, SelectCase{1, 0, 0, true},
                                           SelectCase{1, 1, 0, false}, SelectCase{2, 0, 0, false},
                                           SelectCase{3, 0, 0, false}, SelectCase{-1, 0, 0, false}));

TEST_F(LevelFlowTest, SelectingAStageUnlocksItAndRestartsItsProgress) {
    // Progress is cleared only when the choice raises the unlocked count, here from 1 to 2. The
    // later choices leave the count as it is and so keep the 7.
    packs->ReachedLevel[0] = 14;
    EXPECT_TRUE(packs->SelectLevel(1, 0));
    EXPECT_EQ(packs->UnlockedStages[0], 2);
    EXPECT_EQ(packs->ReachedLevel[0], 0);

    packs->ReachedLevel[0] = 7;
    EXPECT_TRUE(packs->SelectLevel(0, 2));  // an earlier stage unlocks nothing
    EXPECT_EQ(packs->UnlockedStages[0], 2);
    EXPECT_EQ(packs->ReachedLevel[0], 7);

    // The count is never lowered to fit: choosing stage 1 asks for 2, and 5 already covers it.
    packs->UnlockedStages[0] = 5;  // more than there are packs
    EXPECT_TRUE(packs->SelectLevel(1, 1));
    EXPECT_EQ(packs->UnlockedStages[0], 5);
    EXPECT_EQ(packs->ReachedLevel[0], 7);
}

TEST_F(LevelFlowTest, SelectingWithNoSuchPlayerStillSelects) {
    // There is one entry, for player 0. For player 4 the position still changes, but the list is
    // neither grown nor written to.
    packs->nPlayer = 4;
    EXPECT_TRUE(packs->SelectLevel(1, 0));
    EXPECT_EQ(packs->nStage, 1);
    EXPECT_EQ(packs->UnlockedStages, std::vector<int>{1});
}

TEST_F(LevelFlowTest, NextLevelStopsAtTheLastLevelOfThePack) {
    Place(0, 1);
    EXPECT_FALSE(packs->IsLastLevel());
    // With false the call reports success and stays on the level; only true moves on.
    EXPECT_TRUE(packs->NextLevel(false));
    EXPECT_EQ(packs->nLevel, 1);
    EXPECT_TRUE(packs->NextLevel(true));
    EXPECT_EQ(packs->nLevel, 2);
    EXPECT_TRUE(packs->IsLastLevel());
    // On the last level the call still returns true but changes nothing. Going on to stage 1 is
    // not its work, so callers have to ask IsLastLevel rather than rely on the result.
    EXPECT_TRUE(packs->NextLevel(true));
    EXPECT_EQ(packs->nLevel, 2);
    EXPECT_EQ(packs->nStage, 0);
}

// world is what GetWorld should return, which is 0 for a place that does not exist.
struct PlaceCase {
    const char* name;
    int difficulty, stage, level;
    bool last;
    unsigned world;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceTest : public LevelFlowTest, public ::testing::WithParamInterface<PlaceCase> {};

// Places that exist answer from their pack; places that do not (a stage unlocked past
// the packs, an empty stage, a missing difficulty) answer as the end of the game.
TEST_P(PlaceTest, AnswersWithoutReadingPastThePacks) {
    const PlaceCase& c = GetParam();
    nDifficulty = c.difficulty;
    Place(c.stage, c.level);
    EXPECT_EQ(packs->IsLastLevel(), c.last);
    EXPECT_EQ(packs->GetWorld(), c.world);
    const int before = packs->nLevel;
    packs->NextLevel(true);
    EXPECT_EQ(packs->nLevel, c.last ? before : before + 1);
    // In this table world 0 together with last marks a place that does not exist, because the real
    // last levels listed are in worlds 1 and 2. A case such as stage 0, level 2 on Easy is a real
    // last level in world 0 and would wrongly be expected to give empty grids.
    if (c.world == 0 && c.last) {
        EXPECT_EQ(packs->BuildTileGrid(), TileGrid{});
        EXPECT_EQ(packs->BuildObjectGrid(), LayerGrid{});
        EXPECT_EQ(packs->BuildMarkerGrid(), LayerGrid{});
    }
}

// Normal has one stage of one level, so its level 0 is already the last and answers with world 2.
// Level 5 is past a stage of two levels, and stage 4 is past the three packs.
INSTANTIATE_TEST_SUITE_P(Places, PlaceTest,
                         ::testing::Values(PlaceCase{"FirstLevel", 0, 0, 0, false, 0},
                                           PlaceCase{"LastLevelOfStage1", 0, 1, 1, true, 1},
                                           PlaceCase{"PastTheLastLevel", 0, 1, 5, true, 0},
                                           PlaceCase{"NegativeLevel", 0, 1, -1, true, 0},
                                           PlaceCase{"EmptyStage", 0, 2, 0, true, 0},
                                           PlaceCase{"StagePastThePacks", 0, 4, 0, true, 0},
                                           PlaceCase{"NegativeStage", 0, -1, 0, true, 0},
                                           PlaceCase{"OtherDifficulty", 1, 0, 0, true, 2},
                                           PlaceCase{"DifficultyWithoutPacks", 2, 0, 0, true, 0},
                                           PlaceCase{"NoSuchDifficulty", 3, 0, 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both numbers have to be 0; level 0 of a later stage does not count.
TEST_F(LevelFlowTest, FirstLevelIsLevel0OfStage0) {
    Place(0, 0);
    EXPECT_TRUE(packs->IsFirstLevel());
    Place(0, 1);
    EXPECT_FALSE(packs->IsFirstLevel());
    Place(1, 0);
    EXPECT_FALSE(packs->IsFirstLevel());
}

TEST_F(LevelFlowTest, DemoLevelsGoRoundAndTakeOverInTheDemo) {
    std::vector<int> seen;
    // false goes back to demo level 0, and true steps on and wraps: with two levels, index 1 is
    // followed by 0.
    packs->NextDemoLevel(false);
    for (int i = 0; i < 5; ++i) {
        seen.push_back(packs->nDemoLevel);
        packs->NextDemoLevel(true);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1, 0}));
    // Five steps from 0 have left the index at 1, so this reset has something to undo.
    packs->NextDemoLevel(false);
    EXPECT_EQ(packs->nDemoLevel, 0);

    Place(1, 0);
    EXPECT_EQ(packs->GetWorld(), 1u);
    // The stage and level stay where they were; the flag alone switches the answer from the pack's
    // world 1 to the first demo level's world 3.
    bDemoMode = 1;
    EXPECT_EQ(packs->GetWorld(), 3u);
    packs->NextDemoLevel(true);
    EXPECT_EQ(packs->GetWorld(), 2u);
}

TEST_F(PacksTest, WithoutDemoLevelsTheDemoPlaysThePackLevel) {
    test::WriteFile("Packs/Easy/Stage0.lvk", LevelPackOfWorlds({2}));
    PackManager packs;
    // With an empty demo list the index must stay at 0, with no wrap by a length of zero.
    packs.NextDemoLevel(true);
    EXPECT_EQ(packs.nDemoLevel, 0);
    bDemoMode = 1;
    EXPECT_EQ(packs.GetWorld(), 2u);
    // The fallback covers the grids as well as the world number.
    EXPECT_EQ(packs.BuildObjectGrid().At(0, 0), LayerCellValue(1, 0, 0));
}

TEST_F(LevelFlowTest, GridsTakeTheLayersColumnByColumn) {
    Place(1, 1);
    const TileGrid tiles = packs->BuildTileGrid();
    const LayerGrid objects = packs->BuildObjectGrid();
    const LayerGrid markers = packs->BuildMarkerGrid();
    for (int c = 0; c < 22; ++c) {
        for (int r = 0; r < 16; ++r) {
            // The tile grid is 22 by 16: the 20 by 14 level inside a ring of zeros. Level row 0,
            // column 0 therefore lands at c = 1, r = 1, which is cell 1 * 16 + 1 = 17.
            const bool border = c == 0 || c == 21 || r == 0 || r == 15;
            EXPECT_EQ(tiles.cells[c * 16 + r], border ? 0 : LayerCellValue(0, r - 1, c - 1)) << c << "," << r;
        }
    }
    for (int c = 0; c < 20; ++c) {
        for (int r = 0; r < 14; ++r) {
            // These two grids have no ring, so a column is 14 cells long and level row and column
            // are used unshifted: row 3 of column 2 is cell 31.
            EXPECT_EQ(objects.cells[c * 14 + r], LayerCellValue(1, r, c));
            EXPECT_EQ(markers.cells[c * 14 + r], LayerCellValue(2, r, c));
        }
    }
}

}  // namespace
