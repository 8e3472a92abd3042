// The attract demo started from the settings shows its level's world frame after
// frame: start-up loads the world and copies the level, the game frame draws it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "support/DrawingDevice.h"
#include "support/GameProcess.h"
#include "support/LevelFixtures.h"
#include "support/Scratch.h"
#include "support/WorldFixtures.h"

namespace {

const std::vector<std::string> kDemoTiles = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000100000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "11111111111111111111",
};

class DemoWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseTestClock(10000);
        test::WriteFile("Data/Config/Config.ini",
                        "[CONFIG]\nFullScreen=0\nLoadingLog=0\nDepth=32\nShowFPS=0\nDemoMode=1\n");
        test::WriteWorldScenery(3);
        test::WriteFile("Packs/ForDemo.lvk", test::LevelPackBytes(1, {test::LevelRecordOfTiles(2, kDemoTiles)}));
        platform::SetMessageBoxObserver(
            [this](std::string_view, std::string_view text) { boxes.push_back(std::string(text)); });
        CreateSingletons();
    }
    void TearDown() override {
        TeardownApp();
        DestroySingletons();
        platform::SetMessageBoxObserver(nullptr);
        platform::UseRealClock();
        bDemoMode = 0;
        nGameMode = 0;
    }
    // Boxes about the world's pictures and records.
    std::vector<std::string> WorldBoxes() const {
        std::vector<std::string> found;
        for (const std::string& box : boxes)
            if (box.find("Worlds") != std::string::npos || box.find("Level.ini") != std::string::npos)
                found.push_back(box);
        return found;
    }
    test::ScratchDir scratch;
    std::vector<std::string> boxes;
};

TEST_F(DemoWorldTest, StartUpLoadsTheDemoLevelsWorldAndTheFrameDrawsIt) {
    ASSERT_EQ(InitApp(), S_OK);
    EXPECT_EQ(nWorld, 2);
    EXPECT_EQ(WorldBoxes(), std::vector<std::string>{});
    EXPECT_EQ(g_World->TextureList.size(), 23u);
    EXPECT_EQ(g_World->BackBubbles.size(), 5u);

    // The level is in the grids and the world's level start has run on it.
    EXPECT_EQ(Level.At(6, 6), 1);
    EXPECT_EQ(Level.At(20, 14), 1);
    EXPECT_EQ(nLevelIndex, 0);
    EXPECT_EQ(g_World->BlockType.At(1, 14), 2);
    EXPECT_EQ(BonusBoxPoints.size(), 21u);  // over the floor, and over the block at (6, 6)

    // Frames of 16 ms: the level fades in from black in 34 time units, then shows
    // (the floor's row above the status bar).
    for (int frame = 0; frame < 40; ++frame) {
        platform::AdvanceTestClock(16);
        AppFrame();
        const std::vector<std::uint32_t> picture = pd3dDevice->ReadFrame();
        if (frame == 0) {
            EXPECT_NE(test::PixelAt(picture, 220, 220), test::TileColour(0)) << "still dark as it starts";
        }
        if (frame < 37) continue;
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(test::PixelAt(picture, 220, 220), test::TileColour(0));
        EXPECT_EQ(test::PixelAt(picture, 20, 530), test::TileColour(2));
        EXPECT_EQ(test::PixelAt(picture, 400, 530), test::TileColour(9));
        EXPECT_EQ(test::PixelAt(picture, 400, 400), test::kNearColour);
    }
    EXPECT_EQ(WorldBoxes(), std::vector<std::string>{});
}

// The real program on the game's own data: the demo's world loads and runs without an
// error box until the program is ended.
TEST(DemoWorldEndToEndTest, TheGameRunsTheDemoOnItsOwnData) {
    test::ScratchDir scratch;
    test::CopyRunFolderHere();
    std::string config = test::ReadFile("Data/Config/Config.ini");
    const std::size_t at = config.find("DemoMode=0");
    ASSERT_NE(at, std::string::npos);
    config.replace(at, 10, "DemoMode=1");
    test::WriteFile("Data/Config/Config.ini", config);

    test::GameProcess game("stderr.txt");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(test::GameProcess::WaitForText("PomkaFWT.log", "Pomka: Frostwick Tales", 20000));
    std::this_thread::sleep_for(std::chrono::milliseconds(4500));
    EXPECT_EQ(game.Terminate(30000), 0);

    EXPECT_NE(test::ReadFile("PomkaFWT.log").find("\nFinished: "), std::string::npos);
    EXPECT_EQ(test::ReadFile("stderr.txt").find("message box:"), std::string::npos) << test::ReadFile("stderr.txt");
    EXPECT_NE(test::ReadFile("Data/Config/Config.ini").find("DemoMode=0"), std::string::npos);
}

}  // namespace
