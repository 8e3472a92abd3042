// The picture tool: every picture the game loads is registered, drawn at the size the
// loading screen needs, with real content and alpha where it must be see-through;
// strips are laid out the way the loader cuts them; pomka_draw writes whole files or
// fails naming the picture.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "ImageFile.h"
#include "support/ArtPictures.h"
#include "kit/Canvas.h"
#include "kit/Registry.h"
#include "kit/Strip.h"
#include "support/Scratch.h"

namespace {

using test::Alpha;
using test::DrawPicture;

struct PictureCase {
    const char* name;
    int width, height;
    bool opaque;  // the whole screen: no pixel may be see-through; else its corners must be
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class LoadingPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(LoadingPictureTest, HasItsSizeAndRealContent) {
    const PictureCase& c = GetParam();
    const toolkit::Image image = DrawPicture(c.name);
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    std::set<std::uint32_t> colours(image.pixels.begin(), image.pixels.end());
    EXPECT_GT(colours.size(), 500u) << "a flat or nearly empty picture";
    int seeThrough = 0;
    for (std::uint32_t p : image.pixels) {
        if (Alpha(p) < 255) ++seeThrough;
        if (Alpha(p) == 0) {
            ASSERT_EQ(p, 0u) << "a transparent pixel keeps a colour";
        }
    }
    if (c.opaque) {
        EXPECT_EQ(seeThrough, 0);
    } else {
        const int w = image.width - 1, h = image.height - 1;
        for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) EXPECT_EQ(image.at(x, y), 0u) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, LoadingPictureTest,
                         ::testing::Values(PictureCase{"loading-meadow", 800, 600, true},
                                           PictureCase{"loading-caverns", 800, 600, true},
                                           PictureCase{"loading-aurora", 800, 600, true},
                                           PictureCase{"loading-peaks", 800, 600, true},
                                           PictureCase{"loading-menu", 800, 600, true},
                                           PictureCase{"title-name", 512, 256, false},
                                           PictureCase{"window-icon", 64, 64, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

TEST(LoadingDot, IsARoundDotUnderTenPixelsWithClearCorners) {
    const toolkit::Image dot = DrawPicture("loading-dot");
    ASSERT_GT(dot.width, 0);
    // Twelve dots stand ten pixels apart: wider ones would run together.
    EXPECT_LE(dot.width, 10);
    EXPECT_LE(dot.height, 10);
    const int w = dot.width - 1, h = dot.height - 1;
    for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) EXPECT_EQ(dot.at(x, y), 0u) << x << "," << y;
    EXPECT_EQ(Alpha(dot.at(dot.width / 2, dot.height / 2)), 255);
}

TEST(Pictures, DrawTheSameEveryTime) {
    for (const char* name : {"loading-dot", "title-name"}) EXPECT_EQ(DrawPicture(name).pixels, DrawPicture(name).pixels) << name;
}

TEST(Pictures, EveryListedPictureIsRegistered) {
    const std::regex line(R"(^\s*([a-z0-9-]+)\s+(\S+)\s*$)");
    int listed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(POMKA_SOURCE_DIR "/data/pictures")) {
        if (entry.path().extension() != ".list") continue;
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);) {
            std::smatch m;
            if (text.empty() || text[0] == '#' || !std::regex_match(text, m, line)) continue;
            EXPECT_NE(art::FindPicture(m[1]), nullptr) << entry.path().filename() << ": " << m[1];
            ++listed;
        }
    }
    EXPECT_GE(listed, 7);
    EXPECT_TRUE(art::DuplicatePictureNames().empty());
}

// --- Strips -------------------------------------------------------------------------

TEST(StripLayout, PlacesFramesInSquareBlocksAsTheLoaderCutsThem) {
    // Ten 32 x 32 frames in 64-wide blocks: four to a block, two to a row.
    const art::StripLayout strip = art::StripLayout::Of(64, 32, 32, 10);
    EXPECT_EQ(strip.framesInLine, 2);
    EXPECT_EQ(strip.FramesPerBlock(), 4);
    EXPECT_EQ(strip.Blocks(), 3);
    EXPECT_EQ(strip.Height(), 64 * 2 + 32);  // the last block holds one row only
    struct { int frame, x, y; } cells[] = {{0, 0, 0}, {1, 32, 0}, {3, 32, 32}, {4, 0, 64}, {9, 32, 128}};
    for (auto c : cells) {
        EXPECT_EQ(strip.FrameX(c.frame), c.x) << c.frame;
        EXPECT_EQ(strip.FrameY(c.frame), c.y) << c.frame;
    }
    // Frames wider than tall: 128 x 64 frames in 128-wide blocks, two to a block.
    const art::StripLayout wide = art::StripLayout::Of(128, 128, 64, 3);
    EXPECT_EQ(wide.FrameY(2), 128);
    EXPECT_EQ(wide.Height(), 128 + 64);
}

TEST(StripLayout, RejectsLayoutsTheGameWouldShowWrongly) {
    const art::StripLayout bad[] = {
        {96, 32, 32, 3, 4},   // width not a power of two
        {64, 32, 32, 1, 4},   // FramesInLine short of W / FrameWidth
        {64, 128, 32, 0, 1},  // frame wider than the block
        {64, 32, 0, 2, 1},    // no height
        {64, 32, 32, 2, 0},   // no frames
    };
    for (const auto& layout : bad) EXPECT_THROW(layout.Check("test-strip"), std::exception);
}

TEST(StripLayout, DrawsEachFrameInsideItsOwnCell) {
    const art::StripLayout strip = art::StripLayout::Of(64, 32, 32, 5);
    const toolkit::Image image = art::DrawStrip("test-strip", strip, [](cairo_t* cr, int frame) {
        // Paints far past the cell: the clip must keep it in.
        cairo_set_source_rgba(cr, 0, 0, (frame + 1) / 8.0, 1);
        cairo_paint(cr);
    });
    ASSERT_EQ(image.height, strip.Height());
    for (int k = 0; k < 5; ++k) {
        const std::uint32_t p = image.at(strip.FrameX(k) + 16, strip.FrameY(k) + 16);
        EXPECT_EQ(static_cast<int>(p & 0xFF), static_cast<int>((k + 1) / 8.0 * 255 + 0.5)) << k;
    }
    EXPECT_EQ(image.at(48, 64 + 16), 0u);  // the cell after the last frame stays empty
}

// --- The tool -----------------------------------------------------------------------

int RunDraw(const std::string& args) {
    const std::string command = std::string("\"") + POMKA_DRAW_BINARY + "\" " + args + " 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PomkaDraw, WritesWhatTheFunctionDraws) {
    test::ScratchDir scratch;
    ASSERT_EQ(RunDraw("loading-dot out/progress.dds"), 0) << test::ReadFile("err.txt");
    const std::string written = test::ReadFile("out/progress.dds");
    const std::vector<std::uint8_t> expected = toolkit::EncodeDds(DrawPicture("loading-dot"));
    EXPECT_EQ(written, std::string(expected.begin(), expected.end()));
}

TEST(PomkaDraw, WritesTheIconAsABitmapWithAlphaBottomRowFirst) {
    test::ScratchDir scratch;
    ASSERT_EQ(RunDraw("window-icon Data/icon.bmp"), 0) << test::ReadFile("err.txt");
    const std::string bmp = test::ReadFile("Data/icon.bmp");
    const toolkit::Image icon = DrawPicture("window-icon");
    ASSERT_EQ(bmp.size(), 14 + 108 + icon.pixels.size() * 4);
    auto u32 = [&](size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[at + 3])) << 24;
    };
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(u32(10), 14u + 108u);       // pixels follow the headers
    EXPECT_EQ(u32(18), 64u);              // width
    EXPECT_EQ(u32(22), 64u);              // height, positive: bottom row first
    EXPECT_EQ(u32(54 + 12), 0xFF000000u);  // the alpha mask
    for (int x : {0, 31, 63}) {
        EXPECT_EQ(u32(122 + x * 4), icon.at(x, 63)) << x;
        EXPECT_EQ(u32(122 + (63 * 64 + x) * 4), icon.at(x, 0)) << x;
    }
}

TEST(PomkaDraw, FailsNamingTheFaultAndLeavesNoFile) {
    test::ScratchDir scratch;
    struct { const char* args; const char* named; const char* file; } cases[] = {
        {"no-such-picture out.dds", "no-such-picture", "out.dds"},
        {"loading-dot out.png", "out.png", "out.png"},
        {"loading-dot", "usage", nullptr},
        {"loading-dot a.dds b.dds", "usage", "a.dds"},
    };
    for (auto c : cases) {
        EXPECT_EQ(RunDraw(c.args), 1) << c.args;
        EXPECT_NE(test::ReadFile("err.txt").find(c.named), std::string::npos) << c.args << ": " << test::ReadFile("err.txt");
        if (c.file) {
            EXPECT_FALSE(std::filesystem::exists(c.file)) << c.args;
        }
        EXPECT_FALSE(std::filesystem::exists(std::string(c.file ? c.file : "x") + ".part")) << c.args;
    }
}

}  // namespace
