// The in-game interface's pictures: the sizes the interface cuts and places them at,
// see-through where the level must show and opaque where the status bar hides it, the
// buttons' faces on their hit rectangles, the cursor's tip on its hot spot and the boss
// bar's units light enough to take their tint.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/ArtPictures.h"

namespace {

using test::Alpha;
using test::DrawPicture;

struct SizeCase {
    const char* name;
    int width, height;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class InterfacePictureTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(InterfacePictureTest, HasItsSizeAndRealContent) {
    const SizeCase& c = GetParam();
    const toolkit::Image image = DrawPicture(c.name);
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    const std::set<std::uint32_t> colours(image.pixels.begin(), image.pixels.end());
    EXPECT_GT(colours.size(), 40u) << "a flat or nearly empty picture";
    int colouredClear = 0;
    for (std::uint32_t p : image.pixels) colouredClear += Alpha(p) == 0 && p != 0;
    EXPECT_EQ(colouredClear, 0) << "a transparent pixel keeps a colour";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, InterfacePictureTest,
    ::testing::Values(SizeCase{"status-bar-meadow", 1024, 64}, SizeCase{"status-bar-caverns", 1024, 64},
                      SizeCase{"status-bar-aurora", 1024, 64}, SizeCase{"status-bar-peaks", 1024, 64},
                      SizeCase{"boss-life-badge", 40, 40}, SizeCase{"boss-life-full", 16, 24},
                      SizeCase{"boss-life-empty", 16, 24}, SizeCase{"button-yes", 64, 48},
                      SizeCase{"button-no", 64, 48}, SizeCase{"button-ok", 64, 48}, SizeCase{"panel-pause", 256, 256},
                      SizeCase{"panel-hint", 256, 256}, SizeCase{"panel-level-complete", 256, 512},
                      SizeCase{"panel-stage-complete", 256, 512}, SizeCase{"panel-game-over", 256, 512},
                      SizeCase{"demo-caption", 256, 512}, SizeCase{"cursor", 64, 64}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

TEST(StatusBarPictures, AreOpaqueFromTheSceneryEdgeDownAndSeeThroughBetweenTheTabs) {
    for (const char* name : {"status-bar-meadow", "status-bar-caverns", "status-bar-aurora", "status-bar-peaks"}) {
        SCOPED_TRACE(name);
        const toolkit::Image bar = DrawPicture(name);
        ASSERT_EQ(bar.width, 1024);
        // The near background ends at the bar's row 20; the screen at its row 59.
        int holes = 0;
        for (int y = 20; y < 60; ++y)
            for (int x = 0; x < 800; ++x) holes += Alpha(bar.at(x, y)) != 255;
        EXPECT_EQ(holes, 0);
        // The floor of the level shows above the body, beside the tabs.
        EXPECT_EQ(Alpha(bar.at(240, 2)), 0);
        EXPECT_EQ(Alpha(bar.at(530, 2)), 0);
    }
}

TEST(ButtonPictures, HaveTheirFaceOnTheHitRectangle) {
    for (const char* name : {"button-yes", "button-no", "button-ok"}) {
        SCOPED_TRACE(name);
        const toolkit::Image button = DrawPicture(name);
        // The hit rectangle is (4, 12) to (64, 44) of the picture.
        EXPECT_EQ(Alpha(button.at(34, 28)), 255);
        EXPECT_EQ(Alpha(button.at(8, 28)), 255);
        EXPECT_EQ(Alpha(button.at(34, 2)), 0) << "nothing above the face";
        EXPECT_EQ(Alpha(button.at(1, 28)), 0) << "nothing left of it";
    }
}

TEST(CursorPicture, HasItsTipOnTheHotSpotOfEveryFrame) {
    const toolkit::Image cursor = DrawPicture("cursor");
    ASSERT_EQ(cursor.width, 64);
    for (auto [x, y] : {std::pair{0, 0}, {32, 0}, {0, 32}, {32, 32}}) {
        EXPECT_GT(Alpha(cursor.at(x + 1, y + 1)), 100) << x << "," << y;
        EXPECT_EQ(Alpha(cursor.at(x + 31, y + 31)), 0) << x << "," << y;
    }
}

TEST(BossBarPictures, TheUnitsAreLightSoTheTintShowsAndTheEmptyOneIsDimmer) {
    auto lightness = [](const toolkit::Image& unit) {
        const std::uint32_t p = unit.at(8, 14);
        return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    };
    const toolkit::Image full = DrawPicture("boss-life-full");
    const toolkit::Image empty = DrawPicture("boss-life-empty");
    EXPECT_GT(lightness(full), 3u * 200);
    EXPECT_LT(lightness(empty), lightness(full));
    // Units stand 17 pixels apart: wider ones would run together.
    EXPECT_LE(full.width, 17);
}

}  // namespace
