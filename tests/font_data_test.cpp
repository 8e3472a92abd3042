// The five bitmap fonts the data build makes, read back with a reader of this test's
// own: the description's layout, the characters the game's texts need, widths the pen
// rule can use, and a sheet that holds every cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;

std::string Printable() {
    std::string s;
    for (int c = 32; c <= 126; ++c) s.push_back(static_cast<char>(c));
    return s;
}

struct FontCase {
    const char* name;
    const char* description;
    const char* sheet;
    std::string needed;
    const char* probe;  // glyphs with even sides, for the spacing check
};

// Hints come from Hints.ini and menu texts include key names and typed names (codes
// 0x20 and 0x30 to 0x5A), so both cover printable ASCII; the others print numbers.
const FontCase kFonts[] = {
    {"HintFont", "Data/Game/Interface/HintFont.fpt", "Data/Game/Interface/HintFont.dds", Printable(), "HIOX"},
    {"FlyScore", "Data/Game/Bonuses/FlyScore.fpt", "Data/Game/Bonuses/FlyScoreFont.dds", "0123456789", "08"},
    {"Score", "Data/Game/Interface/Score.fpt", "Data/Game/Interface/ScoreFont.dds", "0123456789-", "08"},
    {"Small", "Data/Game/Interface/Small.fpt", "Data/Game/Interface/SmallFont.dds", "0123456789-", "08"},
    {"highscorefont", "Data/Menu/highscorefont.fpt", "Data/Menu/highscorefont.dds", Printable(), "HIOX"},
};

int I16(const std::string& b, size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t U32(const std::string& b, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

struct Glyph {
    int cell;
    unsigned char character;
    unsigned char unused;
    int width;
};

struct Font {
    std::uint32_t magic = 0;
    int count = 0, cellWidth = 0, cellHeight = 0, perRow = 0, spare = 0, unused = 0;
    std::vector<Glyph> glyphs;

    int Find(char c) const {
        for (size_t i = 0; i < glyphs.size(); ++i)
            if (glyphs[i].character == static_cast<unsigned char>(c)) return static_cast<int>(i);
        return -1;
    }
};

// The header must be whole; records are read as far as the file holds them.
Font ReadDescription(const std::string& b) {
    Font f;
    if (b.size() < 16) return f;
    f.magic = U32(b, 0);
    f.count = I16(b, 4);
    f.cellWidth = I16(b, 6);
    f.cellHeight = I16(b, 8);
    f.perRow = I16(b, 10);
    f.spare = I16(b, 12);
    f.unused = I16(b, 14);
    for (size_t at = 16; at + 6 <= b.size(); at += 6)
        f.glyphs.push_back({I16(b, at), static_cast<unsigned char>(b[at + 2]), static_cast<unsigned char>(b[at + 3]),
                            I16(b, at + 4)});
    return f;
}

struct Sheet {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
};

// Uncompressed 32-bit DDS with an alpha mask, the form the game reads.
Sheet ReadDds(const std::string& b, std::string& error) {
    Sheet s;
    if (b.size() < 128 || b.compare(0, 4, "DDS ") != 0 || U32(b, 4) != 124) {
        error = "not a DDS file";
        return s;
    }
    const std::uint32_t flags = U32(b, 80), bits = U32(b, 88);
    if (!(flags & 0x40) || !(flags & 0x1) || bits != 32 || U32(b, 92) != 0x00FF0000 || U32(b, 104) != 0xFF000000) {
        error = "not 32-bit ARGB with alpha";
        return s;
    }
    s.height = static_cast<int>(U32(b, 12));
    s.width = static_cast<int>(U32(b, 16));
    if (b.size() != 128 + static_cast<size_t>(s.width) * s.height * 4) {
        error = "pixel data does not match the size in the header";
        return s;
    }
    for (size_t i = 0; i < static_cast<size_t>(s.width) * s.height; ++i) s.argb.push_back(U32(b, 128 + 4 * i));
    return s;
}

void PrintTo(const FontCase& font, std::ostream* os) { *os << font.name; }

class FontDataTest : public ::testing::TestWithParam<FontCase> {
protected:
    void SetUp() override {
        const fs::path run(POMKA_RUN_DIR);
        bytes = test::ReadFile(run / GetParam().description);
        ASSERT_FALSE(bytes.empty()) << GetParam().description << " is missing";
        font = ReadDescription(bytes);
        std::string error;
        sheet = ReadDds(test::ReadFile(run / GetParam().sheet), error);
        ASSERT_TRUE(error.empty()) << GetParam().sheet << ": " << error;
    }

    int CellX(int cell) const { return (cell % font.perRow) * font.cellWidth; }
    int CellY(int cell) const { return (cell / font.perRow) * font.cellHeight; }

    std::string bytes;
    Font font;
    Sheet sheet;
};

TEST_P(FontDataTest, HeaderAndRecordsFollowTheLayout) {
    EXPECT_EQ(font.magic, 0x0000463Eu);
    EXPECT_EQ(bytes.size(), 16 + 6 * static_cast<size_t>(font.count)) << "glyph count and file size disagree";
    EXPECT_GT(font.count, 0);
    EXPECT_LT(font.count, 1000) << "1000 is the game's \"no glyph\"";
    EXPECT_GT(font.perRow, 0);
    EXPECT_EQ(font.spare, 0);
    EXPECT_EQ(font.unused, 0);
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        EXPECT_EQ(font.glyphs[i].cell, static_cast<int>(i)) << "the game indexes widths by cell number";
        EXPECT_EQ(font.glyphs[i].unused, 0);
    }
}

TEST_P(FontDataTest, HoldsEveryCharacterItsTextsUseOnce) {
    for (char c : GetParam().needed) EXPECT_GE(font.Find(c), 0) << "no glyph for '" << c << "'";
    for (size_t i = 0; i < font.glyphs.size(); ++i)
        EXPECT_EQ(font.Find(static_cast<char>(font.glyphs[i].character)), static_cast<int>(i))
            << "a second record for '" << font.glyphs[i].character << "' would never be used";
}

TEST_P(FontDataTest, WidthsMoveThePenForwardWithinTheCell) {
    // Two equal glyphs sit 2w - cell width apart: at least 2 pixels (the name entry's
    // width limit relies on every typed glyph adding width), at most a cell.
    for (const Glyph& g : font.glyphs) {
        EXPECT_GE(2 * g.width - font.cellWidth, 2) << "'" << g.character << "'";
        EXPECT_LE(g.width, font.cellWidth) << "'" << g.character << "'";
    }
}

TEST_P(FontDataTest, SheetHoldsEveryCellWithAClearBorder) {
    ASSERT_GT(font.perRow, 0);
    const int rows = (font.count + font.perRow - 1) / font.perRow;
    ASSERT_GE(sheet.width, font.perRow * font.cellWidth);
    ASSERT_GE(sheet.height, rows * font.cellHeight);
    for (const Glyph& g : font.glyphs) {
        int ink = 0, border = 0;
        for (int y = 0; y < font.cellHeight; ++y)
            for (int x = 0; x < font.cellWidth; ++x) {
                const int a = sheet.alpha(CellX(g.cell) + x, CellY(g.cell) + y);
                ink += a > 0;
                const bool edge = x == 0 || y == 0 || x == font.cellWidth - 1 || y == font.cellHeight - 1;
                border += edge && a > 0;
            }
        // A clear border keeps a smoothed (filtered) draw from picking up the next cell.
        EXPECT_EQ(border, 0) << "'" << g.character << "' touches its cell's edge";
        if (g.character == ' ') EXPECT_EQ(ink, 0) << "the space is not blank";
        else EXPECT_GT(ink, 0) << "'" << g.character << "' draws nothing";
    }
}

// One glyph's columns per row of its cell: the leftmost pixel of its ink (alpha of at
// least half: fill, outline or shadow) and the rightmost pixel of its fill (the fills
// are light, the outlines navy). Rows without either hold a large sentinel.
struct RowSpans {
    std::vector<int> inkLeft, fillRight;
};

constexpr int kNone = 1 << 20;

RowSpans Spans(const Font& font, const Sheet& sheet, int cell) {
    RowSpans r{std::vector<int>(static_cast<size_t>(font.cellHeight), kNone),
               std::vector<int>(static_cast<size_t>(font.cellHeight), -kNone)};
    const int cx = (cell % font.perRow) * font.cellWidth, cy = (cell / font.perRow) * font.cellHeight;
    for (int y = 0; y < font.cellHeight; ++y)
        for (int x = 0; x < font.cellWidth; ++x) {
            const std::uint32_t p = sheet.at(cx + x, cy + y);
            if ((p >> 24) < 128) continue;
            const unsigned light = std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
            r.inkLeft[static_cast<size_t>(y)] = std::min(r.inkLeft[static_cast<size_t>(y)], x);
            if (light >= 0xA0) r.fillRight[static_cast<size_t>(y)] = x;
        }
    return r;
}

// How far apart the pen rule puts the centres of glyph a and a glyph b that follows it.
int CentreDistance(const Font& font, int a, int b) {
    return font.glyphs[static_cast<size_t>(a)].width + font.glyphs[static_cast<size_t>(b)].width - font.cellWidth;
}

// The clear columns between a's fill and b's ink, on the closest row (negative: b,
// drawn after a, covers part of a's fill).
int Clearance(const Font& font, const RowSpans& a, const RowSpans& b, int distance) {
    int clear = kNone;
    for (size_t y = 0; y < a.fillRight.size(); ++y)
        if (a.fillRight[y] > -kNone && b.inkLeft[y] < kNone)
            clear = std::min(clear, b.inkLeft[y] + distance - a.fillRight[y] - 1);
    (void)font;
    return clear;
}

TEST_P(FontDataTest, NeighboursNeverCoverEachOthersFill) {
    // Every pair of capitals and digits (names, scores and hints): the later glyph's
    // outline may meet the earlier one's, but leaves its fill alone.
    std::vector<int> cells;
    for (const Glyph& g : font.glyphs)
        if (std::isupper(g.character) || std::isdigit(g.character)) cells.push_back(g.cell);
    std::vector<RowSpans> spans;
    for (int cell : cells) spans.push_back(Spans(font, sheet, cell));
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = 0; j < cells.size(); ++j)
            EXPECT_GE(Clearance(font, spans[i], spans[j], CentreDistance(font, cells[i], cells[j])), -1)
                << "'" << font.glyphs[static_cast<size_t>(cells[i])].character << "' then '"
                << font.glyphs[static_cast<size_t>(cells[j])].character << "'";
}

TEST_P(FontDataTest, SpacingIsTheSameInEitherOrder) {
    // Glyphs whose two sides are alike stand as far apart in "ab" as in "ba": each is
    // centred on its pen position as its width assumes (a rounding pixel either way).
    const std::string probe = GetParam().probe;
    for (char a : probe)
        for (char b : probe) {
            const int ga = font.Find(a), gb = font.Find(b);
            ASSERT_GE(ga, 0);
            ASSERT_GE(gb, 0);
            const RowSpans sa = Spans(font, sheet, ga), sb = Spans(font, sheet, gb);
            const int ab = Clearance(font, sa, sb, CentreDistance(font, ga, gb));
            const int ba = Clearance(font, sb, sa, CentreDistance(font, gb, ga));
            EXPECT_LE(std::abs(ab - ba), 1) << "'" << a << b << "' " << ab << " against '" << b << a << "' " << ba;
        }
}

INSTANTIATE_TEST_SUITE_P(GameFonts, FontDataTest, ::testing::ValuesIn(kFonts),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

}  // namespace
