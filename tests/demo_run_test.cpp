// The whole program's attract demo on the game's own data, frame after frame on a test
// clock: start-up goes straight into the first demo level, the game steps it with the
// hero following his script, and when the script has run out the frame leaves the
// game for the menu's loop, all without an error box.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "hero/Hero.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "support/GameProcess.h"
#include "support/Scratch.h"

namespace {

TEST(DemoRunTest, TheDemoPlaysItsScriptAndGoesBackToTheLoop) {
    test::ScratchDir scratch;
    test::CopyRunFolderHere();
    std::string config = test::ReadFile("Data/Config/Config.ini");
    const std::size_t at = config.find("DemoMode=0");
    ASSERT_NE(at, std::string::npos);
    config.replace(at, 10, "DemoMode=1");
    test::WriteFile("Data/Config/Config.ini", config);

    std::vector<std::string> boxes;
    platform::SetMessageBoxObserver([&](std::string_view, std::string_view text) { boxes.emplace_back(text); });
    platform::UseTestClock(10000);
    CreateSingletons();
    ASSERT_EQ(InitApp(), S_OK);
    EXPECT_EQ(nGameMode, 1);
    EXPECT_EQ(nWorld, 0);
    ASSERT_TRUE(g_Game->pHero);

    // Frames of 16 ms, about 60 a second, until the game is left.
    double left = 800.0, right = 0.0;
    int frames = 0;
    for (; frames < 3000 && nGameMode == 1; ++frames) {
        platform::AdvanceTestClock(16);
        AppFrame();
        if (nGameMode == 1 && !bHeroAppearing) {
            left = std::min(left, g_Game->pHero->posx);
            right = std::max(right, g_Game->pHero->posx);
        }
    }
    EXPECT_EQ(nGameMode, 0) << "the demo ended after " << frames << " frames";
    // Its script takes 1040 time units once the hero has landed: more than 765 frames
    // of 16 ms.
    EXPECT_GT(frames, 765);
    EXPECT_GT(right - left, 100.0) << "the hero walked";
    EXPECT_TRUE(bReturnToMenu);
    EXPECT_FALSE(g_Game->pHero) << "the game's objects are released";
    // The loop goes on in the menu.
    for (int i = 0; i < 10; ++i) {
        platform::AdvanceTestClock(16);
        AppFrame();
    }
    EXPECT_EQ(boxes, std::vector<std::string>{});

    TeardownApp();
    DestroySingletons();
    platform::SetMessageBoxObserver(nullptr);
    platform::UseRealClock();
    bDemoMode = 0;
    nGameMode = 0;
    bReturnToMenu = false;
}

}  // namespace
