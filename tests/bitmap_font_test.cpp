// Bitmap fonts: fixture fonts made here (a sheet of plain ink squares and a description
// written byte by byte) give the pen positions, widths and pixels of the pen rule;
// short and hostile descriptions load only what they really hold.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "OutputFile.h"
#include "engine/BitmapFont.h"
#include "platform/paths.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct FixtureGlyph {
    char character;
    int width;
    int cell = -1;  // -1: the record's own place, as a good description has it
};

void Put16(Bytes& out, int v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    out.push_back(static_cast<std::uint8_t>(u));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
}

// The glyph count a description states: by default the number of records it holds.
constexpr int kRecordCount = INT_MIN;

Bytes Description(int cellWidth, int cellHeight, int perRow, const std::vector<FixtureGlyph>& glyphs,
                  int count = kRecordCount, std::uint32_t magic = 0x0000463E) {
    Bytes out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(magic >> (8 * i)));
    Put16(out, count == kRecordCount ? static_cast<int>(glyphs.size()) : count);
    Put16(out, cellWidth);
    Put16(out, cellHeight);
    Put16(out, perRow);
    Put16(out, 0);
    Put16(out, 0);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        Put16(out, glyphs[i].cell == -1 ? static_cast<int>(i) : glyphs[i].cell);
        out.push_back(static_cast<std::uint8_t>(glyphs[i].character));
        out.push_back(0);
        Put16(out, glyphs[i].width);
    }
    return out;
}

// Cells 32 x 16, two to a row; each glyph's ink is an 8 x 8 square in the middle of
// its cell, in a colour of its own.
constexpr int kCellWidth = 32;
constexpr int kCellHeight = 16;
constexpr int kPerRow = 2;
constexpr int kInk = 8;

std::uint32_t InkOf(int cell) { return 0xFF2040C0u + static_cast<std::uint32_t>(cell) * 0x00301800u; }

platform::Image Sheet(int cells) {
    const int rows = (cells + kPerRow - 1) / kPerRow;
    platform::Image sheet{kPerRow * kCellWidth, rows * kCellHeight,
                          std::vector<std::uint32_t>(static_cast<std::size_t>(kPerRow * kCellWidth) * rows * kCellHeight)};
    for (int cell = 0; cell < cells; ++cell) {
        const int left = (cell % kPerRow) * kCellWidth + (kCellWidth - kInk) / 2;
        const int top = (cell / kPerRow) * kCellHeight + (kCellHeight - kInk) / 2;
        for (int y = top; y < top + kInk; ++y)
            for (int x = left; x < left + kInk; ++x)
                sheet.pixels[static_cast<std::size_t>(y) * sheet.width + x] = InkOf(cell);
    }
    return sheet;
}

// A: 30, B: 28, C: 31, D: 20 wide in 32-pixel cells; the monospaced font's glyphs all
// take the cell width.
const std::vector<FixtureGlyph> kProportional = {{'A', 30}, {'B', 28}, {'C', 31}, {'D', 20}};
const std::vector<FixtureGlyph> kMonospaced = {{'A', 32}, {'B', 32}, {'C', 32}, {'D', 32}};

void WriteBytes(const std::string& path, const Bytes& bytes) {
    toolkit::WriteFileAtomically(path, bytes);
    platform::ForgetDirectoryListings();
}

class BitmapFontTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.Ready()); }
    void TearDown() override { ReleaseTexture(font.texFont); }

    void Load(const std::vector<FixtureGlyph>& glyphs, int sheetCells = 4) {
        test::WritePicture("Data/Fonts/Test.tga", Sheet(sheetCells));
        WriteBytes("Data/Fonts/Test.fpt", Description(kCellWidth, kCellHeight, kPerRow, glyphs));
        font.LoadFont("Data\\Fonts\\Test.tga", "Data\\Fonts\\Test.fpt");
        ASSERT_NE(font.texFont.pTexture, nullptr);
    }

    std::vector<double> Centres(const char* text, int x, double scale, int centred) {
        std::vector<GlyphQuad> quads;
        font.LayoutText(text, x, 50, scale, 0, centred, 0xFFFFFFFF, quads);
        std::vector<double> centres;
        for (const GlyphQuad& q : quads) centres.push_back(q.x - x);
        return centres;
    }

    test::ScratchDir scratch;
    test::DrawingDevice device;
    BitmapFont font;
};

struct PenCase {
    const char* name;
    bool monospaced;
    const char* text;
    double scale;
    int centred;
    std::vector<double> centres;  // from x
    int width;
};

const PenCase kPenCases[] = {
    // The first glyph sits its width from x; each next one its width plus the last
    // one's width less the cell width further on.
    {"TwoGlyphs", false, "AB", 1.0, 0, {30, 56}, 56},
    {"ThreeGlyphs", false, "ABA", 1.0, 0, {30, 56, 82}, 82},
    {"MissingCharactersLeaveNoGap", false, "?A!B?", 1.0, 0, {30, 56}, 56},
    {"OnlyMissingCharacters", false, "?!", 1.0, 0, {}, 0},
    {"EmptyText", false, "", 1.0, 0, {}, 0},
    {"DoubleScale", false, "AB", 2.0, 0, {60, 112}, 112},
    {"ScaledPositionsAreTruncated", false, "AD", 0.75, 0, {22, 36}, 36},
    {"CentringHalvesTheWidthTowardZero", false, "C", 1.0, 1, {31 - 15}, 31},
    {"CentredPair", false, "AB", 1.0, 1, {30 - 28, 56 - 28}, 56},
    {"MonospacedKeepsTheCellPitch", true, "ABCD", 1.0, 0, {32, 64, 96, 128}, 128},
    {"MonospacedHalfScale", true, "ABC", 0.5, 0, {16, 32, 48}, 48},
};

void PrintTo(const PenCase& c, std::ostream* os) { *os << c.name; }

class PenRuleTest : public BitmapFontTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PenRuleTest, GlyphCentresAndWidth) {
    const PenCase& c = GetParam();
    Load(c.monospaced ? kMonospaced : kProportional);
    EXPECT_EQ(Centres(c.text, 100, c.scale, c.centred), c.centres);
    EXPECT_EQ(font.GetTextWidth(c.scale, c.text), c.width);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PenRuleTest, ::testing::ValuesIn(kPenCases),
                         [](const ::testing::TestParamInfo<PenCase>& info) { return std::string(info.param.name); });

TEST_F(BitmapFontTest, LayoutGivesEachGlyphItsCellOnTheSheet) {
    Load(kProportional);
    std::vector<GlyphQuad> quads;
    font.LayoutText("BC", 10, 70, 1.0, 0, 0, 0xFFFFFFFF, quads);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].y, 70.0);
    const RECT b = quads[0].cell, c = quads[1].cell;
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}), (std::vector<int>{32, 0, 64, 16}));
    EXPECT_EQ((std::vector<int>{c.left, c.top, c.right, c.bottom}), (std::vector<int>{0, 16, 32, 32}));
}

TEST_F(BitmapFontTest, TheFirstGlyphOfACharacterIsTheOneUsed) {
    Load({{'A', 30}, {'A', 10}, {'B', 28}});
    EXPECT_EQ(font.FindGlyph('A'), 0);
    EXPECT_EQ(font.FindGlyph('B'), 2);
    EXPECT_EQ(font.FindGlyph('Z'), kNoGlyph);
}

// The expected frame of glyphs drawn at scale `scale`: each glyph's ink square, scaled
// about its centre, at the given centres on the middle line y.
std::vector<std::uint32_t> Inked(int x, int y, int w, int h, const std::vector<std::pair<int, int>>& centreAndCell,
                                 int scale) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(w) * h, 0xFF000000);
    const int half = kInk * scale / 2;
    for (const auto& [centre, cell] : centreAndCell)
        for (int py = y - half; py < y + half; ++py)
            for (int px = centre - half; px < centre + half; ++px)
                frame[static_cast<std::size_t>(py - 50 + h / 2) * w + (px - x)] = InkOf(cell);
    return frame;
}

TEST_F(BitmapFontTest, PrintTextDrawsEachCellCentredOnItsPenPosition) {
    Load(kProportional);
    font.PrintText("AB", 100, 50, 1.0, 0, 0, 0xFFFFFFFF);
    // A's ink centred at 130, B's at 156, both on the middle line 50.
    EXPECT_EQ(test::CompareFrame(device.Frame(), 100, 30, 100, 40, Inked(100, 50, 100, 40, {{130, 0}, {156, 1}}, 1)),
              "");
}

TEST_F(BitmapFontTest, PrintTextAtDoubleScaleDrawsEachGlyphTwiceAsLarge) {
    Load(kProportional);
    font.PrintText("AB", 100, 50, 2.0, 0, 0, 0xFFFFFFFF);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 100, 30, 140, 40, Inked(100, 50, 140, 40, {{160, 0}, {212, 1}}, 2)),
              "");
}

TEST_F(BitmapFontTest, ACellPastTheSheetIsMeasuredButNeverDrawn) {
    // Three glyphs, but the sheet holds the first row only: C's cell lies below it.
    Load({{'A', 30}, {'B', 28}, {'C', 31}}, 2);
    EXPECT_EQ(font.GetTextWidth(1.0, "ACB"), 30 + (31 - 2) + (28 - 1));
    EXPECT_EQ(Centres("ACB", 100, 1.0, 0), (std::vector<double>{30, 86}));
    font.PrintText("ACB", 100, 50, 1.0, 0, 0, 0xFFFFFFFF);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 100, 30, 120, 40, Inked(100, 50, 120, 40, {{130, 0}, {186, 1}}, 1)),
              "");
}

TEST_F(BitmapFontTest, AFontWithoutItsDescriptionDrawsNothingAndMeasuresZero) {
    test::WritePicture("Data/Fonts/Test.tga", Sheet(4));
    font.LoadFont("Data\\Fonts\\Test.tga", "Data\\Fonts\\Missing.fpt");
    EXPECT_TRUE(font.Glyphs.empty());
    EXPECT_EQ(font.GetTextWidth(1.0, "AB"), 0);
    font.PrintText("AB", 100, 50, 1.0, 0, 0, 0xFFFFFFFF);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}), "");
}

// --- Short and hostile descriptions -------------------------------------------------

const std::vector<FixtureGlyph> kThree = {{'a', 10}, {'b', 12}, {'c', 14}};

Bytes Cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

struct DamagedCase {
    const char* name;
    Bytes bytes;
    bool changesNothing;        // the font loaded before stays as it was
    std::string found;          // characters with a glyph afterwards
    std::string notFound;       // characters without one
    int widthOfFound;           // the width of "abcxyz", where only `found` counts
};

std::vector<DamagedCase> DamagedCases() {
    const Bytes good = Description(20, 24, 4, kThree);
    Bytes longCount = Description(20, 24, 4, kThree, 50);
    longCount.insert(longCount.end(), {1, 2, 3, 4});  // and a record cut short
    return {
        {"Whole", good, false, "abc", "xy", 10 + (12 - 10) + (14 - 8)},
        {"WrongMagic", Description(20, 24, 4, kThree, kRecordCount, 0x0000463F), true, "xy", "abc", 0},
        {"ShorterThanItsHeader", Cut(good, 12), true, "xy", "abc", 0},
        {"Empty", {}, true, "xy", "abc", 0},
        {"CountPastTheEnd", longCount, false, "abc", "xy", 10 + (12 - 10) + (14 - 8)},
        {"LastRecordCutShort", Cut(good, 16 + 6 * 2 + 5), false, "ab", "cxy", 10 + (12 - 10)},
        {"NegativeCount", Description(20, 24, 4, kThree, -3), false, "", "abcxy", 0},
        {"CellsOutsideTheList", Description(20, 24, 4, {{'a', 10}, {'b', 12, 3}, {'c', 14, -5}}), false, "a", "bcxy",
         10},
        {"CellOfAnotherRecord", Description(20, 24, 4, {{'a', 10}, {'b', 12, 2}, {'c', 14}}), false, "abc", "xy",
         10 + (14 - 10) + (14 - 6)},
        {"NoColumns", Description(20, 24, 0, kThree), true, "xy", "abc", 0},
        {"NoCellWidth", Description(0, 24, 4, kThree), true, "xy", "abc", 0},
        {"NegativeCellHeight", Description(20, -24, 4, kThree), true, "xy", "abc", 0},
    };
}

enum class Source { Disk, Archive };

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedDescriptionTest : public ::testing::TestWithParam<std::tuple<DamagedCase, Source>> {
protected:
    void SetUp() override { CloseArchives(); }
    void TearDown() override { CloseArchives(); }
    test::ScratchDir scratch;
};

TEST_P(DamagedDescriptionTest, LoadsOnlyWhatItHolds) {
    const auto& [c, source] = GetParam();
    const Bytes before = Description(32, 16, 2, {{'x', 30}, {'y', 28}});
    if (source == Source::Disk) {
        WriteBytes("Data/Fonts/Before.fpt", before);
        WriteBytes("Data/Fonts/Damaged.fpt", c.bytes);
    } else {
        WriteBytes("Data/data.arf", arfpack::BuildArchive({{"Data\\Fonts\\Before.fpt", before, 0x21},
                                                           {"Data\\Fonts\\Damaged.fpt", c.bytes, 0x42}},
                                                          0x5EED1234));
    }
    BitmapFont font;
    font.LoadFontDescription("Data\\Fonts\\Before.fpt");
    ASSERT_EQ(font.Glyphs.size(), 2u);
    font.LoadFontDescription("Data\\Fonts\\Damaged.fpt");

    for (char ch : c.found) EXPECT_NE(font.FindGlyph(ch), kNoGlyph) << "'" << ch << "'";
    for (char ch : c.notFound) EXPECT_EQ(font.FindGlyph(ch), kNoGlyph) << "'" << ch << "'";
    if (c.changesNothing) {
        EXPECT_EQ(font.Glyphs.size(), 2u);
        EXPECT_EQ(font.nCellWidth, 32);
        EXPECT_EQ(font.nCellHeight, 16);
        EXPECT_EQ(font.nCellsPerRow, 2);
        EXPECT_EQ(font.GetTextWidth(1.0, "xy"), 30 + 28 + (30 - 32));
    } else {
        EXPECT_EQ(font.nCellWidth, 20);
        EXPECT_EQ(font.nCellsPerRow, 4);
        // Measured by the glyphs that are whole and whose cells lie in the list (a
        // width read past the list would also trip the sanitizer build).
        EXPECT_EQ(font.GetTextWidth(1.0, "abcxyz"), c.widthOfFound);
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, DamagedDescriptionTest,
                         ::testing::Combine(::testing::ValuesIn(DamagedCases()),
                                            ::testing::Values(Source::Disk, Source::Archive)),
                         [](const ::testing::TestParamInfo<std::tuple<DamagedCase, Source>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Source::Disk ? "OnDisk" : "InAnArchive");
                         });

TEST(BitmapFontArchiveTest, AnArchivedDescriptionIsTakenBeforeTheFileOnDisk) {
    test::ScratchDir scratch;
    CloseArchives();
    WriteBytes("Data/Fonts/Test.fpt", Description(32, 16, 2, {{'d', 30}}));
    WriteBytes("Data/data.arf", arfpack::BuildArchive({{"Data\\Fonts\\Test.fpt", Description(20, 24, 4, kThree), 7}},
                                                      0xC0FFEE));
    BitmapFont font;
    font.LoadFontDescription("Data\\Fonts\\Test.fpt");
    EXPECT_EQ(font.Glyphs.size(), 3u);
    EXPECT_EQ(font.FindGlyph('d'), kNoGlyph);
    CloseArchives();
}

// --- A font made by the font tool -------------------------------------------------

// The tool centres each glyph's advance box in its cell and gives it the width
// (cell + advance + tracking) / 2, so that drawn by the pen rule each glyph sits on its
// pen position and neighbours stand their designed advances apart.
const std::vector<std::string> kToolRecipe = {
    "face        DejaVuSans-Bold.ttf",
    "size        24",
    "cell        28 32",
    "per_row     4",
    "chars       '0'-'9' 'H' 'I'",
    "fill        FFFFFFFF",
    "outline     0 FF1B2A4A",
    "shadow      none",
    "tracking    2",
    "margin      1",
    "sheet       Fonts/Made.dds",
    "description Fonts/Made.fpt",
};
constexpr double kToolSize = 24.0;
constexpr double kToolTracking = 2.0;

// The face's own advances, in its units (2048 to the em): every digit is as wide as
// the others, so columns of numbers line up.
double Advance(char c) {
    const double units = c == 'H' ? 1714 : c == 'I' ? 762 : 1425;
    return units * kToolSize / 2048.0 + kToolTracking;
}

class ToolFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.Ready());
        std::string text;
        for (const std::string& line : kToolRecipe) text += line + "\n";
        test::WriteFile("recipe.txt", text);
        const std::string command = std::string("'") + POMKA_FONTGEN + "' recipe.txt '" + POMKA_FONT_FACES_DIR +
                                    "' run > fontgen.txt 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::ReadFile("fontgen.txt");
        platform::ForgetDirectoryListings();
        font.LoadFont("run\\Fonts\\Made.dds", "run\\Fonts\\Made.fpt");
        ASSERT_NE(font.texFont.pTexture, nullptr);
        ASSERT_EQ(font.Glyphs.size(), 12u);
    }
    void TearDown() override { ReleaseTexture(font.texFont); }

    test::ScratchDir scratch;
    test::DrawingDevice device;
    BitmapFont font;
};

TEST_F(ToolFontTest, NeighboursStandTheirDesignedAdvancesApart) {
    const std::string text = "H0I8H11I";
    std::vector<GlyphQuad> quads;
    font.LayoutText(text.c_str(), 100, 300, 1.0, 0, 0, 0xFFFFFFFF, quads);
    ASSERT_EQ(quads.size(), text.size());
    for (std::size_t i = 1; i < text.size(); ++i) {
        const double designed = (Advance(text[i - 1]) + Advance(text[i])) / 2;
        EXPECT_NEAR(quads[i].x - quads[i - 1].x, designed, 1.0) << text.substr(i - 1, 2);
    }
    EXPECT_EQ(font.GetTextWidth(1.0, text.c_str()), static_cast<int>(quads.back().x) - 100);
}

TEST_F(ToolFontTest, EachDrawnGlyphIsCentredOnItsPenPosition) {
    // Glyphs whose two sides are alike: their ink's middle is their advance's middle.
    const std::string text = "H0I8";
    std::vector<GlyphQuad> quads;
    font.LayoutText(text.c_str(), 100, 300, 1.0, 0, 0, 0xFFFFFFFF, quads);
    font.PrintText(text.c_str(), 100, 300, 1.0, 0, 0, 0xFFFFFFFF);
    const std::vector<std::uint32_t> frame = device.Frame();

    // Runs of columns with ink in the text's row band, one per glyph.
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < 800; ++x) {
        bool ink = false;
        for (int y = 300 - 16; y < 300 + 16 && !ink; ++y) ink = (test::PixelAt(frame, x, y) & 0xFFFFFF) != 0;
        if (!ink) continue;
        if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
        else runs.emplace_back(x, x);
    }
    ASSERT_EQ(runs.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const double middle = (runs[i].first + runs[i].second + 1) / 2.0;
        EXPECT_NEAR(middle, quads[i].x, 1.0) << "'" << text[i] << "'";
    }
}

}  // namespace
