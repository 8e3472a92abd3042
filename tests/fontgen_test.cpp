// The font tool: what it writes from a good recipe, and how it refuses a bad one
// (naming the recipe and line, leaving the files already there as they were).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;

// Runs the font tool as a separate program on a recipe and checks its exit status, error text and
// output bytes. WriteRecipe fills recipe.txt, RunFontgen starts the tool on it, and results are
// read back through relative paths, so each test makes its ScratchDir first. The bad recipes are
// this one with a single line changed, so its order and its length of eleven lines are built into
// kBadRecipes.
const std::vector<std::string> kGoodRecipe = {
    "# digits for a test",                  // line 1
    "face        DejaVuSans-Bold.ttf",      // line 2
    "size        12",                       // line 3
    "cell        16 18",                    // line 4
    "per_row     4",                        // line 5
    "chars       '0'-'9' ' '",              // line 6
    "fill        FFFFFFFF FFFFD447",        // line 7
    "outline     1 FF1B2A4A",               // line 8
    "shadow      1 1 0 A01B2A4A",           // line 9
    "sheet       Fonts/Digits.tga",         // line 10
    "description Fonts/Digits.fpt",         // line 11
};

void WriteRecipe(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    test::WriteFile("recipe.txt", text);
}

struct ToolRun {
    int status;
    std::string errors;
};

ToolRun RunFontgen() {
    // The recipe goes in by its relative name because the expected messages start with recipe.txt.
    // The quotes keep paths with spaces whole, and each run overwrites err.txt, so it holds just
    // the latest errors.
    const std::string command = std::string("'") + POMKA_FONTGEN + "' recipe.txt '" + POMKA_FONT_FACES_DIR +
                                "' run > out.txt 2> err.txt";
    // std::system gives a wait status, not an exit code, so it must be unpacked; -1 marks a shell
    // that did not exit normally.
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::ReadFile("err.txt")};
}

TEST(FontgenTest, WritesTheSheetAndDescriptionTheSameEveryTime) {
    test::ScratchDir scratch;
    WriteRecipe(kGoodRecipe);
    ASSERT_EQ(RunFontgen().status, 0) << test::ReadFile("err.txt");
    const std::string sheet = test::ReadFile("run/Fonts/Digits.tga");
    const std::string description = test::ReadFile("run/Fonts/Digits.fpt");
    // Ten digits and the space: 16 fixed bytes plus 6 for each glyph make 82.
    ASSERT_EQ(description.size(), 16u + 6 * 11) << "eleven glyphs";
    // 4 cells of 16 across, 3 rows of 18: a 64 x 54 picture of 32-bit pixels.
    ASSERT_EQ(sheet.size(), 18u + 64 * 54 * 4);
    // In the 18-byte TGA header, byte 2 is the image type (2 is uncompressed true colour) and
    // bytes 12 to 15 are width and height, low byte first.
    EXPECT_EQ(sheet[2], 2);
    EXPECT_EQ(static_cast<unsigned char>(sheet[12]) | static_cast<unsigned char>(sheet[13]) << 8, 64);
    EXPECT_EQ(static_cast<unsigned char>(sheet[14]) | static_cast<unsigned char>(sheet[15]) << 8, 54);
    EXPECT_EQ(sheet[16], 32);

    ASSERT_EQ(RunFontgen().status, 0);
    EXPECT_EQ(test::ReadFile("run/Fonts/Digits.tga"), sheet);
    EXPECT_EQ(test::ReadFile("run/Fonts/Digits.fpt"), description);
}

struct BadRecipe {
    const char* name;
    int line;                // 1-based line of kGoodRecipe to replace, or 0 to append
    const char* text;        // the replacement (empty: delete the line)
    const char* message;     // what the error must say, after "recipe.txt"
};

const BadRecipe kBadRecipes[] = {
    {"UnknownKey", 0, "colour FF000000", ":12: unknown key 'colour'"},
    {"KeyTwice", 0, "size 14", ":12: size: given twice (first on line 3)"},
    {"MissingKey", 10, "", ": missing key 'sheet'"},
    {"BadColour", 7, "fill FFFFFFF", ":7: fill: 'FFFFFFF' is not a colour"},
    {"TooManyColours", 7, "fill FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF", ":7: fill: expected one to three colours"},
    {"NotANumber", 3, "size 12px", ":3: size: '12px' is not a whole number"},
    {"SizeOutOfRange", 3, "size 0", ":3: size: 0 is out of range"},
    {"CharacterTwice", 6, "chars '0'-'9' '5'", ":6: chars: character 53 ('5') is listed twice"},
    {"BackwardRange", 6, "chars '9'-'0'", ":6: chars: ''9'-'0'' is a range that runs backwards"},
    {"UnprintableCharacter", 6, "chars 9", ":6: chars: '9': only printable ASCII"},
    {"GlyphsTooWide", 3, "size 40", ":4: '0' (48) needs"},
    {"GlyphsTooTall", 4, "cell 30 12", ":4: the glyphs do not fit 30x12 cells with a margin of 1"},
    {"NoSuchFace", 2, "face NoSuchFace.ttf", ":2: cannot read the face"},
    {"SheetOutsideRunFolder", 10, "sheet ../Digits.tga", ":10: sheet: '../Digits.tga' must be a path inside"},
    {"SheetOfUnknownKind", 10, "sheet Fonts/Digits.png", ":10: sheet: 'Fonts/Digits.png' must end in .dds or .tga"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadRecipe's namespace;
// failures then show the case name instead of raw bytes.
void PrintTo(const BadRecipe& bad, std::ostream* os) { *os << bad.name; }

class FontgenBadRecipeTest : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(FontgenBadRecipeTest, FailsNamingTheLineAndKeepsTheOldFiles) {
    test::ScratchDir scratch;
    WriteRecipe(kGoodRecipe);
    // The good run must succeed first, or there would be no old files for the bad run to spare.
    ASSERT_EQ(RunFontgen().status, 0) << test::ReadFile("err.txt");
    const std::string sheet = test::ReadFile("run/Fonts/Digits.tga");
    const std::string description = test::ReadFile("run/Fonts/Digits.fpt");

    std::vector<std::string> lines = kGoodRecipe;
    const BadRecipe& bad = GetParam();
    if (bad.line == 0) lines.push_back(bad.text);
    else if (*bad.text) lines[static_cast<size_t>(bad.line - 1)] = bad.text;
    else lines.erase(lines.begin() + (bad.line - 1));
    WriteRecipe(lines);

    const ToolRun run = RunFontgen();
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find(std::string("recipe.txt") + bad.message), std::string::npos) << run.errors;
    EXPECT_EQ(test::ReadFile("run/Fonts/Digits.tga"), sheet);
    EXPECT_EQ(test::ReadFile("run/Fonts/Digits.fpt"), description);
    // A leftover .part file anywhere under run fails the case, even when both finished files are
    // intact.
    for (const auto& entry : fs::recursive_directory_iterator("run"))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Recipes, FontgenBadRecipeTest, ::testing::ValuesIn(kBadRecipes),
                         [](const ::testing::TestParamInfo<BadRecipe>& info) { return std::string(info.param.name); });

TEST(FontgenTest, FailsOnAMissingRecipe) {
    test::ScratchDir scratch;
    // No recipe was written to this scratch folder, so the message carries no line number and not
    // even the output folder may appear.
    const ToolRun run = RunFontgen();
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("recipe.txt: cannot open the recipe"), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists("run"));
}

}  // namespace
