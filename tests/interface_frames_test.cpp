// Frames of the in-game interface drawn on the software renderer from the shipped
// pictures: the status bar covers the bottom of the screen whatever lies under it, its
// numbers come out inside their wells, and the panels, the boss bar and the demo caption
// show where the game puts them. Set POMKA_FRAMES_DIR to keep the frames as pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gameplay/InterfaceLayout.h"
#include "gameplay/RuleGlobals.h"
#include "support/InterfaceFixtures.h"

namespace {

using namespace interface_layout;

struct Area {
    int left = 800, top = 600, right = -1, bottom = -1;  // inclusive
    bool Empty() const { return right < left; }
    bool Inside(int l, int t, int r, int b) const { return left >= l && top >= t && right <= r && bottom <= b; }
};

std::ostream& operator<<(std::ostream& os, const Area& a) {
    return os << "(" << a.left << "," << a.top << ")-(" << a.right << "," << a.bottom << ")";
}

// The pixels that differ between two frames, in columns x0 to x1 and from row y0 down.
Area Changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int x0, int x1, int y0 = 0) {
    Area area;
    for (int y = y0; y < 600; ++y)
        for (int x = x0; x < x1; ++x)
            if (test::PixelAt(a, x, y) != test::PixelAt(b, x, y)) {
                area.left = std::min(area.left, x);
                area.right = std::max(area.right, x);
                area.top = std::min(area.top, y);
                area.bottom = std::max(area.bottom, y);
            }
    return area;
}

class InterfaceFramesTest : public test::InterfaceOnShippedData {
protected:
    // The interface over a screen cleared to `under`.
    std::vector<std::uint32_t> RenderOver(DWORD under) {
        device.drawer().ClearScreen(under);
        ui.Draw();
        return device.Frame();
    }
};

TEST_F(InterfaceFramesTest, EveryWorldsStatusBarCoversTheBottomOfTheScreen) {
    for (int world = 0; world < 4; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        ui.Release();
        nWorld = world;
        ASSERT_EQ(Start(), S_OK);
        ASSERT_TRUE(FadeIn());
        const std::vector<std::uint32_t> overBlack = RenderOver(0xFF000000);
        const std::vector<std::uint32_t> overPink = RenderOver(0xFFFF00FF);
        // The level's floor shows between the tabs; below the scenery's last row
        // nothing of what lay under may show.
        int showing = 0;
        for (int y = 560; y < 600; ++y)
            for (int x = 0; x < 800; ++x) showing += test::PixelAt(overBlack, x, y) != test::PixelAt(overPink, x, y);
        EXPECT_EQ(showing, 0);
        Keep(overPink, "status-bar-world-" + std::to_string(world + 1));
    }
}

TEST_F(InterfaceFramesTest, TheLevelScoreAndLivesStandInTheirWells) {
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    nLevelIndex = 0;
    nScore = 0;
    nLives = 0;
    const std::vector<std::uint32_t> zeros = Render();
    // Two-digit levels, a seven-digit score and the hundred lives of Easy.
    nLevelIndex = 27;
    nScore = 8765432;
    nLives = 100;
    const std::vector<std::uint32_t> large = Render();
    Keep(large, "status-bar-numbers");

    // The wells, on the screen (the bar's picture at y 540).
    const Area level = Changed(zeros, large, 0, 260);
    const Area score = Changed(zeros, large, 260, 540);
    const Area lives = Changed(zeros, large, 540, 800);
    ASSERT_FALSE(level.Empty());
    ASSERT_FALSE(score.Empty());
    ASSERT_FALSE(lives.Empty());
    EXPECT_TRUE(level.Inside(118, 549, 190, 578)) << level;
    EXPECT_TRUE(score.Inside(298, 543, 494, 575)) << score;
    EXPECT_TRUE(lives.Inside(604, 549, 672, 578)) << lives;
}

TEST_F(InterfaceFramesTest, TheBossBarStandsAtTheTopCentredOverItsUnits) {
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    const std::vector<std::uint32_t> without = Render();
    bBossLevel = 1;
    nBossMaxLife = 6;
    nBossLife = 4;
    const std::vector<std::uint32_t> with = Render();
    Keep(with, "boss-bar");
    const Area bar = Changed(without, with, 0, 800);
    ASSERT_FALSE(bar.Empty());
    // The badge centred at x 329, the last unit at 514; all along y 25.
    EXPECT_TRUE(bar.Inside(300, 0, 530, 50)) << bar;
    // Full units in the colour of two thirds of the life, an empty one dimmer.
    const std::uint32_t full = test::PixelAt(with, 430 - (6 * 17 + 40) / 2, 25);
    const std::uint32_t empty = test::PixelAt(with, 430 - (6 * 17 + 40) / 2 + 17 * 5, 25);
    EXPECT_GT((full >> 16) & 0xFF, 150u) << "red " << std::hex << full;
    EXPECT_GT((full >> 8) & 0xFF, 200u) << "green " << std::hex << full;
    EXPECT_LT((empty >> 8) & 0xFF, (full >> 8) & 0xFF) << "the empty unit is dim";
}

struct PanelShot {
    const char* name;
    int demo, firstLevel, levelComplete, bossLevel, gameOver, escape;
};

void PrintTo(const PanelShot& c, std::ostream* os) { *os << c.name; }

class InterfacePanelFrameTest : public InterfaceFramesTest, public ::testing::WithParamInterface<PanelShot> {};

TEST_P(InterfacePanelFrameTest, ThePanelShowsCentredOverTheDimmedScene) {
    const PanelShot& c = GetParam();
    bDemoMode = c.demo;
    bFirstLevel = c.firstLevel;
    nScore = 12500;
    nLives = 9;
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    const std::vector<std::uint32_t> before = Render();
    bLevelComplete = c.levelComplete;
    bBossLevel = c.bossLevel;
    bGameOver = c.gameOver;
    if (c.escape) ui.OnEscape();
    for (int i = 0; i < 70; ++i) Frame();
    const std::vector<std::uint32_t> frame = Render();
    Keep(frame, std::string("panel-") + c.name);
    // (A boss level also has its bar at the top.)
    const Area panel = Changed(before, frame, 0, 800, 100);
    ASSERT_FALSE(panel.Empty());
    // Inside the panel's square (with the cursor's 32 pixels below its right side).
    EXPECT_TRUE(panel.Inside(272, 172, 528 + 32, 428 + 32)) << panel;
    EXPECT_NE(test::PixelAt(frame, 400, 300), test::PixelAt(before, 400, 300));
}

INSTANTIATE_TEST_SUITE_P(Panels, InterfacePanelFrameTest,
                         ::testing::Values(PanelShot{"pause", 0, 0, 0, 0, 0, 1}, PanelShot{"hint", 0, 1, 0, 0, 0, 0},
                                           PanelShot{"level-complete", 0, 0, 1, 0, 0, 0},
                                           PanelShot{"stage-complete", 0, 0, 1, 1, 0, 0},
                                           PanelShot{"game-over", 0, 0, 0, 0, 1, 0}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(InterfaceFramesTest, TheDemoCaptionShowsInTheTopLeftCorner) {
    bDemoMode = 1;
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    const std::vector<std::uint32_t> frame = RenderOver(0xFF000000);
    bDemoMode = 0;
    const std::vector<std::uint32_t> without = RenderOver(0xFF000000);
    Keep(frame, "demo-caption");
    const Area caption = Changed(without, frame, 0, 800);
    ASSERT_FALSE(caption.Empty());
    EXPECT_TRUE(caption.Inside(0, 0, 248, 168));
}

}  // namespace
