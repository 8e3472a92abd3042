// Game paths ("Data\Music\menumusic.ogg") resolved against a tree with other letter cases.

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "support/Scratch.h"

namespace {

// Checks that paths in Windows spelling find files whose names differ in letter case. SetUp writes
// a small tree into the scratch folder, and each test then asks the platform functions for
// relative paths inside it.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteFile("Data/Music/MenuMusic.ogg", "m");
        test::WriteFile("Data/Music/Track02.OGG", "t");
        test::WriteFile("Data/Music/notes.txt", "n");
        test::WriteFile("Data/Config/Controls.ini", "c");
        test::WriteFile("Packs/Easy/Stage1.lvk", "p");
    }
    test::ScratchDir scratch;
};

// Only the separators and the leading dot folder change; the letter case stays as given.
TEST_F(PathsTest, NormalisesTheWindowsSpelling) {
    EXPECT_EQ(platform::NormalisePath(".\\Data\\Config\\Config.ini"), "Data/Config/Config.ini");
    EXPECT_EQ(platform::NormalisePath("Data\\Menu\\progress.dds"), "Data/Menu/progress.dds");
}

TEST_F(PathsTest, ResolvesEachComponentIgnoringCase) {
    EXPECT_EQ(platform::ResolvePath("Data\\Music\\menumusic.ogg"), "Data/Music/MenuMusic.ogg");
    EXPECT_EQ(platform::ResolvePath(".\\DATA\\config\\CONTROLS.INI"), "Data/Config/Controls.ini");
    EXPECT_EQ(platform::ResolvePath("packs\\easy\\stage1.LVK"), "Packs/Easy/Stage1.lvk");
    EXPECT_TRUE(platform::FileExists("data\\music\\track02.ogg"));
    EXPECT_FALSE(platform::FileExists("Data\\Music"));  // a folder, not a file
}

// Correction goes as far as the folders exist: data and music take their real spelling, while
// New.ogg stays as written.
TEST_F(PathsTest, MissingPartsKeepTheirSpellingUnderTheFoundFolders) {
    EXPECT_EQ(platform::ResolvePath("data\\music\\New.ogg"), "Data/Music/New.ogg");
    EXPECT_EQ(platform::ResolvePath("Nowhere\\File.ini"), "Nowhere/File.ini");
    EXPECT_FALSE(platform::FileExists("Data\\Music\\New.ogg"));
}

// The first lookup may leave a listing without the file, so a miss must not be answered from that
// alone.
TEST_F(PathsTest, SeesFilesMadeAfterAListingWasCached) {
    EXPECT_FALSE(platform::FileExists("data\\music\\later.ogg"));
    test::WriteFile("Data/Music/Later.ogg", "l");
    EXPECT_TRUE(platform::FileExists("data\\music\\later.ogg"));
}

// Names come back without their folder and in this order. A folder that does not exist gives an
// empty list.
TEST_F(PathsTest, ListsFilesByExtensionIgnoringCase) {
    EXPECT_EQ(platform::ListFiles("Data\\Music", ".ogg"), (std::vector<std::string>{"MenuMusic.ogg", "Track02.OGG"}));
    EXPECT_EQ(platform::ListFiles("packs\\EASY", ".lvk"), (std::vector<std::string>{"Stage1.lvk"}));
    EXPECT_TRUE(platform::ListFiles("Packs\\Hard", ".lvk").empty());
}

}  // namespace
