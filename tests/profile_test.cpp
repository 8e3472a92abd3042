// Settings files read and written with the Windows profile rules.

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "support/Scratch.h"

using platform::ProfileGetInt;
using platform::ProfileGetString;
using platform::ProfileWriteString;

namespace {

// Checks how settings files are read and written through the profile functions. Every fixture test
// starts with this sample on disk in a scratch folder. Reads are compared with expected values,
// and writes mostly with the raw text of the file, so line ends, key spelling and untouched lines
// count too. Some tests add files of their own to try oversized and malformed input. The integer
// cases rely on the sample holding one section name twice, in different case, and one key twice.
const char* kSample =
    "; the shell's settings\r\n"
    "[CONFIG]\r\n"
    "FullScreen=0\r\n"
    "  Depth = 32  \r\n"
    "Minus=-1\r\n"
    "Trailing=55zz\r\n"
    "Padded= 7 \r\n"
    "Word=abc\r\n"
    "Empty=\r\n"
    "Hex=0x10\r\n"
    "Quoted=\"Data\\Music\\Boss.ogg\"\r\n"
    "Semicolon=a;b\r\n"
    "Twice=1\r\n"
    "Twice=2\r\n"
    "\r\n"
    "[Other]\r\n"
    "Depth=16\r\n"
    "[config]\r\n"
    "Shadowed=5\r\n";

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { test::WriteFile("Data/Config/Test.ini", kSample); }
    // As a member it is built before SetUp writes the sample, and it lasts until the test body is
    // over.
    test::ScratchDir scratch;
    const char* path = ".\\Data\\Config\\Test.ini";
};

struct IntCase {
    const char* section;
    const char* key;
    // Mostly 3, a number that no key in the sample yields, so a default can be told from a parsed
    // value: Word=abc gives 0, while Empty= gives 3.
    int defaultValue;
    int expected;
};

TEST_F(ProfileTest, ReadsIntegersWithTheWindowsRules) {
    const IntCase cases[] = {
        {"CONFIG", "FullScreen", 3, 0},
        {"config", "DEPTH", 3, 32},      // sections and keys ignore case, values are trimmed
        {"CONFIG", "Minus", 3, -1},
        {"CONFIG", "Trailing", 3, 55},   // digits up to the first other character
        {"CONFIG", "Padded", 3, 7},
        {"CONFIG", "Word", 3, 0},        // no digits at all
        {"CONFIG", "Empty", 3, 3},       // an empty value gives the default
        {"CONFIG", "Hex", 3, 0},         // no hexadecimal
        {"CONFIG", "Missing", 3, 3},
        {"Nowhere", "Depth", 16, 16},
        {"Other", "Depth", 3, 16},
        {"CONFIG", "Twice", 3, 1},       // the first key wins
        {"CONFIG", "Shadowed", 3, 3},    // only the first section of a name is read
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileGetInt(c.section, c.key, c.defaultValue, path), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileTest, ReadsStrings) {
    EXPECT_EQ(ProfileGetString("CONFIG", "Quoted", "", path), "Data\\Music\\Boss.ogg");
    EXPECT_EQ(ProfileGetString("CONFIG", "Semicolon", "", path), "a;b");
    EXPECT_EQ(ProfileGetString("CONFIG", "Depth", "", path), "32");
    EXPECT_EQ(ProfileGetString("CONFIG", "Missing", "0.1", path), "0.1");
    EXPECT_EQ(ProfileGetString("CONFIG", "Quoted", "", path, 5), "Data");  // a buffer of 5 holds 4
}

TEST_F(ProfileTest, MissingFileGivesDefaults) {
    EXPECT_EQ(ProfileGetInt("CONFIG", "FullScreen", 3, "Data\\Config\\None.ini"), 3);
    EXPECT_EQ(ProfileGetString("CONFIG", "FullScreen", "-1", "Data\\Config\\None.ini"), "-1");
}

TEST_F(ProfileTest, WriteReplacesInPlaceKeepingTheRest) {
    // The key is passed as depth, yet the line keeps the file's own spelling and loses its spaces:
    // "  Depth = 32  " becomes "Depth=16".
    ASSERT_TRUE(ProfileWriteString("CONFIG", "depth", "16", path));
    const std::string text = test::ReadFile("Data/Config/Test.ini");
    EXPECT_NE(text.find("[CONFIG]\r\nFullScreen=0\r\nDepth=16\r\nMinus=-1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("; the shell's settings\r\n"), std::string::npos);
    EXPECT_EQ(ProfileGetInt("Other", "Depth", 3, path), 16);
    EXPECT_EQ(ProfileGetInt("CONFIG", "Depth", 3, path), 16);
}

TEST_F(ProfileTest, WriteOfVsyncAsVSyncIsOneKey) {
    test::WriteFile("Data/Config/Config.ini", "[CONFIG]\nVsync=1\nShowFPS=0\n");
    ASSERT_TRUE(ProfileWriteString("CONFIG", "VSync", "0", "Data\\Config\\Config.ini"));
    // Comparing the whole file shows that no second key is added and that the bare line feeds
    // stay.
    EXPECT_EQ(test::ReadFile("Data/Config/Config.ini"), "[CONFIG]\nVsync=0\nShowFPS=0\n");
}

TEST_F(ProfileTest, WriteAppendsToSectionAddsSectionAndCreatesFile) {
    ASSERT_TRUE(ProfileWriteString("Other", "Added", "x", path));
    // The new key goes after the last line of its own section, not at the end of the file, so
    // [config] still follows it.
    EXPECT_NE(test::ReadFile("Data/Config/Test.ini").find("[Other]\r\nDepth=16\r\nAdded=x\r\n[config]"),
              std::string::npos);

    ASSERT_TRUE(ProfileWriteString("New", "Key", "v", path));
    const std::string text = test::ReadFile("Data/Config/Test.ini");
    EXPECT_TRUE(text.ends_with("Shadowed=5\r\n[New]\r\nKey=v\r\n")) << text;

    ASSERT_TRUE(ProfileWriteString("CONFIG", "DemoMode", "0", "Data\\Config\\Fresh.ini"));
    // A file made from nothing gets bare line feeds, while the section added above took the CRLF
    // ends of its file.
    EXPECT_EQ(test::ReadFile("Data/Config/Fresh.ini"), "[CONFIG]\nDemoMode=0\n");

    // The writer creates a missing file but not a missing folder, and reports that as false.
    EXPECT_FALSE(ProfileWriteString("CONFIG", "DemoMode", "0", "NoSuchFolder\\Fresh.ini"));
}

// Far beyond any settings file the game ships (over 1 MB): read as missing, and
// replaced whole at the next write.
TEST_F(ProfileTest, AHugeFileIsNoSettingsFile) {
    // 18 characters of settings plus 1,048,576 semicolons. Depth stands at the very front, so a
    // reader that merely cut the file short would answer 16 instead of the default 3.
    test::WriteFile("big.ini", "[CONFIG]\nDepth=16\n" + std::string(1 << 20, ';'));
    EXPECT_EQ(ProfileGetInt("CONFIG", "Depth", 3, "big.ini"), 3);
    ASSERT_TRUE(ProfileWriteString("CONFIG", "Depth", "32", "big.ini"));
    EXPECT_EQ(test::ReadFile("big.ini"), "[CONFIG]\nDepth=32\n");
}

TEST_F(ProfileTest, OddFilesDoNotBreakTheReader) {
    std::string binary = "[CONFIG]\nDepth=32";  // no line end at all
    EXPECT_EQ((test::WriteFile("a.ini", binary), ProfileGetInt("CONFIG", "Depth", 3, "a.ini")), 32);

    std::string garbage(4096, '\0');
    // 131 is odd, so every run of 256 steps yields each byte value once, zero bytes, line ends and
    // brackets included.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 131) & 0xFF);
    // The leading line feed ends the last garbage line, so the section header starts a line of its
    // own.
    test::WriteFile("b.ini", garbage + "\n[CONFIG]\nDepth=32\n");
    EXPECT_EQ(ProfileGetInt("CONFIG", "Depth", 3, "b.ini"), 32);

    test::WriteFile("c.ini", "[CONFIG]\nDepth=" + std::string(100000, '9') + "\n[\n=\n=x\n[]\n");
    EXPECT_EQ(ProfileGetString("CONFIG", "Depth", "", "c.ini").size(), 255u);
    ProfileGetInt("CONFIG", "Depth", 3, "c.ini");  // wraps, but must not crash
    EXPECT_EQ(ProfileGetInt("CONFIG", "", 3, "c.ini"), 3);
}

}  // namespace
