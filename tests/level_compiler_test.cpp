// The level compiler: sources to packs and back through the game's own pack reader,
// and the faults it names by file and line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelSource.h"
#include "OutputFile.h"
#include "gamedata/PackManager.h"
#include "support/Scratch.h"

namespace {

using levelc::Difficulty;

// Builds level sources as text, compiles them and checks either the records the game's own reader
// gets back or the exact fault the compiler throws. RowLine and LevelText write a sound source;
// Compile turns it into levels, and RoundTrip sends those through a pack on disk. The fault cases
// start from such a source, spoil one line or add some, and expect the message with that line's
// number. Cells are counted from 0 here, row by row with 20 to a row, while the compiler's
// messages count lines and columns from 1.
const std::string kEmpty(20, '.');
// Must stay above kGood and kSlotted: those are built during static initialisation through
// LevelText, which reads both of these strings, and a file's globals are initialised in the order
// they are defined.
const std::string kFloor(20, '#');

// One source line holding a row of all three layers. The layers left out are blank, so
// RowLine(kFloor) is a floor without objects or markers.
std::string RowLine(const std::string& tiles, const std::string& objects = kEmpty, const std::string& markers = kEmpty) {
    return tiles + "  " + objects + "  " + markers + "\n";
}

// A level: empty rows, the hero's start and a floor, with `objects` on row 12.
std::string LevelText(const std::string& objects = "@" + std::string(19, '.'), int rows = 14) {
    std::string text = "level A test level\n";
    // Rows past the usual 14 are how the row-count faults are made: 13 stops after the hero's row
    // and has no floor, while 15 adds an empty row below the floor.
    for (int r = 0; r < rows; ++r) {
        // The '+' puts a marker at column 2 of the hero's row, which the order test reads back as
        // marker code 1 at (12, 2).
        if (r == 12) text += RowLine(kEmpty, objects, "..+" + std::string(17, '.'));
        else if (r == 13) text += RowLine(kFloor);
        else text += RowLine(kEmpty);
    }
    return text;
}

// The name "test.lvl" opens each fault message, so NamesTheFileAndLine depends on it.
// Difficulty::Any fits only levels without monster slots.
std::vector<levelc::Level> Compile(const std::string& text, Difficulty d = Difficulty::Any) {
    return levelc::CompileLevelSource(text, "test.lvl", d);
}

// Writes the pack and reads it back with the game's reader.
std::vector<LevelRecord> RoundTrip(const std::vector<levelc::Level>& levels) {
    // The path is relative, so a test creates its ScratchDir before it calls this.
    const auto bytes = levelc::EncodeLevelPack(levels);
    toolkit::WriteFileAtomically("Packs/Easy/Stage0.lvk", bytes);
    return ReadLevelPack("Packs\\Easy\\Stage0.lvk");
}

// Each layer has 14 * 20 = 280 cells, so a table of up to 280 symbols appears in full. With the 36
// object codes listed in the next test, cell 36 (row 1, column 16) starts the object table over.
TEST(LevelCompilerTest, EverySymbolReachesTheGameAsItsCode) {
    test::ScratchDir scratch;
    // Row r, column c of each layer holds symbol (r * 20 + c) of its table, round and round.
    const auto symbolAt = [](const std::vector<levelc::CellSymbol>& table, int r, int c) {
        // The same lookup writes the source and gives the expected codes, so symbols added to a
        // table are covered without a change here.
        return table[static_cast<std::size_t>(r * 20 + c) % table.size()];
    };
    std::string text = "; every symbol of every layer\nworld 2\nlevel\n";
    for (int r = 0; r < 14; ++r) {
        std::string layers[3];
        for (int c = 0; c < 20; ++c) {
            layers[0] += symbolAt(levelc::TileSymbols(), r, c).symbol;
            layers[1] += symbolAt(levelc::ObjectSymbols(), r, c).symbol;
            layers[2] += symbolAt(levelc::MarkerSymbols(), r, c).symbol;
        }
        text += RowLine(layers[0], layers[1], layers[2]);
    }
    const auto records = RoundTrip(Compile(text));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].World(), 2u);
    for (int r = 0; r < 14; ++r) {
        for (int c = 0; c < 20; ++c) {
            EXPECT_EQ(records[0].Tile(r, c), symbolAt(levelc::TileSymbols(), r, c).code);
            EXPECT_EQ(records[0].Object(r, c), symbolAt(levelc::ObjectSymbols(), r, c).code);
            EXPECT_EQ(records[0].Marker(r, c), symbolAt(levelc::MarkerSymbols(), r, c).code);
        }
    }
    // Neither the world number nor a cell of the three layers goes into these four values, so the
    // pack must hold zeros there.
    for (std::size_t unread : {1, 2, 843, 847}) EXPECT_EQ(records[0].values[unread], 0);
}

// The sorted codes are compared as a whole list, so a code that is missing, doubled or new fails
// the test, while the order of the table does not matter.
TEST(LevelCompilerTest, TheSymbolTablesGiveEveryObjectCodeOnce) {
    std::vector<int> codes;
    for (const auto& s : levelc::ObjectSymbols()) codes.push_back(s.code);
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                       26, 27, 28, 29, 31, 33, 35, 37, 38, 39, 40, 41, 42, 43}));
    // Capitals face right (even codes), small letters left (odd codes).
    for (const auto& s : levelc::ObjectSymbols()) {
        if (s.symbol >= 'A' && s.symbol <= 'Z') {
            EXPECT_EQ(s.code % 2, 0) << s.symbol;
        } else if (s.symbol >= 'a' && s.symbol <= 'z') {
            EXPECT_EQ(s.code % 2, 1) << s.symbol;
        }
    }
}

// A "world" line holds for the levels after it until the next one: the first two levels share
// world 1 and the third gets world 3. The third also has an 'R' at column 2 of row 12, which must
// come back as object code 6.
TEST(LevelCompilerTest, LevelsKeepTheirOrderAndWorlds) {
    test::ScratchDir scratch;
    const auto records =
        RoundTrip(Compile("world 1\n" + LevelText() + LevelText() + "world 3\n" + LevelText("@.R" + std::string(17, '.'))));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].World(), 1u);
    EXPECT_EQ(records[1].World(), 1u);
    EXPECT_EQ(records[2].World(), 3u);
    EXPECT_EQ(records[2].Object(12, 2), 6);
    EXPECT_EQ(records[2].Tile(13, 0), 1);
    EXPECT_EQ(records[2].Marker(12, 2), 1);
}

// Slot 1 stands at columns 2 and 8 of row 12 and slot 2 at column 5. One filling goes to every
// cell with that digit: on hard, 'T' puts 28 in cells 242 and 248, and 'A' puts 12 in cell 245. A
// '.' leaves the cell empty, so slot 2 is 0 on easy. The hero in cell 240 keeps code 5 throughout.
TEST(LevelCompilerTest, SlotsTakeEachDifficultysMonsters) {
    const std::string text = "world 0\n" + LevelText("@.1..2..1" + std::string(11, '.')) +
                             "easy   1=r 2=.\n"
                             "normal 1=r 2=G   ; one more\n"
                             "hard   1=T 2=A\n";
    struct Case {
        Difficulty d;
        std::uint16_t slot1, slot2;
    };
    for (const Case& c : {Case{Difficulty::Easy, 7, 0}, Case{Difficulty::Normal, 7, 10}, Case{Difficulty::Hard, 28, 12}}) {
        const auto levels = Compile(text, c.d);
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(levels[0].objects[12 * 20 + 2], c.slot1);
        EXPECT_EQ(levels[0].objects[12 * 20 + 8], c.slot1);
        EXPECT_EQ(levels[0].objects[12 * 20 + 5], c.slot2);
        EXPECT_EQ(levels[0].objects[12 * 20 + 0], 5);
    }
}

struct FaultCase {
    const char* name;
    std::string text;
    // The line the message must name, counted from 1.
    int line;
    const char* message;
    // Easy suits the slot cases; only SlotsNeedADifficulty overrides it, with Any.
    Difficulty difficulty = Difficulty::Easy;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter; without
// it the struct would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LevelCompilerFaultTest : public ::testing::TestWithParam<FaultCase> {};

// The whole message is compared, so any change to the compiler's wording has to be made in the
// cases too. A source that compiles reaches FAIL, and an exception of another type is not caught
// here and fails the test as well.
TEST_P(LevelCompilerFaultTest, NamesTheFileAndLine) {
    const FaultCase& c = GetParam();
    try {
        Compile(c.text, c.difficulty);
        FAIL() << "compiled";
    } catch (const toolkit::ToolError& e) {
        EXPECT_EQ(std::string(e.what()), "test.lvl:" + std::to_string(c.line) + ": " + c.message);
    }
}

// The source with line `line` (1-based) replaced.
std::string Replace(std::string text, int line, const std::string& with) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
    return text.replace(start, text.find('\n', start) - start, with);
}

// Line 1 "world 0", line 2 "level", rows on lines 3 to 16 (row 12 on line 15).
const std::string kGood = "world 0\n" + LevelText();
const std::string kSlotted = "world 0\n" + LevelText("@1" + std::string(18, '.'));

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelCompilerFaultTest,
    ::testing::Values(
        FaultCase{"ShortTileRow", Replace(kGood, 5, kEmpty.substr(1) + " " + kEmpty + " " + kEmpty), 5,
                  "tile row has 19 cells, expected 20"},
        FaultCase{"LongObjectRow", Replace(kGood, 6, kEmpty + " " + kEmpty + "." + " " + kEmpty), 6,
                  "object row has 21 cells, expected 20"},
        FaultCase{"ShortMarkerRow", Replace(kGood, 7, kEmpty + " " + kEmpty + " " + "++"), 7,
                  "marker row has 2 cells, expected 20"},
        FaultCase{"TwoLayers", Replace(kGood, 8, kEmpty + " " + kEmpty), 8,
                  "a row has three layers (tiles, objects, markers), this one has 2"},
        FaultCase{"UnknownTile", Replace(kGood, 9, "..x" + kEmpty.substr(3) + " " + kEmpty + " " + kEmpty), 9,
                  "unknown tile character 'x' in column 3"},
        FaultCase{"UnknownObject", Replace(kGood, 10, kEmpty + " " + kEmpty.substr(1) + "?" + " " + kEmpty), 10,
                  "unknown object character '?' in column 20"},
        FaultCase{"UnknownMarker", Replace(kGood, 11, kEmpty + " " + kEmpty + " 1" + kEmpty.substr(1)), 11,
                  "unknown marker character '1' in column 1"},
        FaultCase{"ControlCharacter", Replace(kGood, 11, kEmpty + " " + kEmpty + " \x01" + kEmpty.substr(1)), 11,
                  "unknown marker character byte 0x1 in column 1"},
        FaultCase{"ThirteenRows", "world 0\n" + LevelText("@" + std::string(19, '.'), 13) + "level\n", 2,
                  "the level has 13 rows, expected 14"},
        FaultCase{"FifteenRows", "world 0\n" + LevelText("@" + std::string(19, '.'), 15), 17,
                  "more than 14 rows in this level"},
        FaultCase{"WorldOutOfRange", "world 4\n" + LevelText(), 1, "\"world\" takes one number from 0 to 3"},
        FaultCase{"WorldMissing", "world\n" + LevelText(), 1, "\"world\" takes one number from 0 to 3"},
        FaultCase{"NoWorld", LevelText(), 1, "no \"world\" given before the first level"},
        FaultCase{"RowOutsideALevel", "world 0\n" + RowLine(kEmpty) + LevelText(), 2,
                  "a row outside a level (a level starts with \"level\")"},
        FaultCase{"NoLevel", "; nothing\nworld 1\n", 2, "the source holds no level"},
        FaultCase{"SlotWithoutDifficultyLines", kSlotted, 2, "the level has monster slots but no \"easy\" line"},
        FaultCase{"SlotNotFilled", kSlotted + "easy 1=r\nnormal\nhard 1=r\n", 18, "slot 1 of the layout is not filled"},
        FaultCase{"SlotNotInTheLayout", kSlotted + "easy 1=r\nnormal 1=r 2=g\nhard 1=r\n", 18, "slot 2 is not in the layout"},
        FaultCase{"SlotFilledTwice", kSlotted + "easy 1=r 1=g\n", 17, "slot 1 is filled twice"},
        FaultCase{"SlotFilledWithABoss", kSlotted + "easy 1=$\n", 17, "a slot takes a monster or '.', not '$'"},
        FaultCase{"SlotFilledWithTheHero", kSlotted + "easy 1=@\n", 17, "a slot takes a monster or '.', not '@'"},
        FaultCase{"BadSlotFilling", kSlotted + "easy 1:r\n", 17, "\"1:r\" is not a slot filling such as 1=r"},
        FaultCase{"SecondDifficultyLine", kSlotted + "easy 1=r\neasy 1=g\n", 18, "a second \"easy\" line in this level"},
        FaultCase{"DifficultyOutsideALevel", "world 0\nhard 1=r\n" + LevelText(), 2, "\"hard\" outside a level"},
        FaultCase{"SlotsNeedADifficulty", kSlotted + "easy 1=r\nnormal 1=r\nhard 1=r\n", 2,
                  "the level has monster slots: compile it for a difficulty (--difficulty)", Difficulty::Any}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCompilerTest, CarriageReturnsAndCommentsAreIgnored) {
    std::string text;
    for (char c : "world 0 ; the first world\n" + LevelText()) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto levels = Compile(text);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].title, "A test level");
    EXPECT_EQ(levels[0].line, 2);
}

}  // namespace
