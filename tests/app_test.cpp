// Start-up, the message loop and teardown, run in a scratch folder on the test clock.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <regex>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "menus/MenuState.h"
#include "platform/clock.h"
#include "support/Scratch.h"

namespace {

// InitApp, TeardownApp and WinMain run for real against files in a scratch folder, and are judged
// by the globals they set, the files they write and the time that passes on the test clock. The
// AppTest fixture makes the singletons before each of its tests and destroys them after it. Most
// tests write this text as the settings file first; one leaves it out to get the defaults.
const char* kWindowedConfig =
    "; written by the test\n"
    "[CONFIG]\n"
    "FullScreen=0\n"
    "LoadingLog=0\n"
    "Depth=32\n"
    "Vsync=1\n"
    "ShowFPS=0\n"
    "DebugCheats=0\n"
    "DemoMode=0\n";

// The scratch member is built before SetUp and destroyed after TearDown, so the singletons live
// and die inside the folder. The clock goes back to real time last.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseTestClock(10000);
        CreateSingletons();
    }
    void TearDown() override {
        DestroySingletons();
        platform::UseRealClock();
    }
    // InitApp alone, then the teardown of what it made.
    HRESULT StartOnly() {
        // Teardown runs even when the start fails, and the start's own result is returned.
        const HRESULT result = InitApp();
        TeardownApp();
        return result;
    }
    test::ScratchDir scratch;
};

TEST_F(AppTest, MissingConfigGivesTheDefaults) {
    ASSERT_EQ(StartOnly(), S_OK);
    EXPECT_EQ(bFullScreen, 3);
    EXPECT_EQ(bLoadingLog, 3);
    EXPECT_EQ(nDepth, 16);
    EXPECT_EQ(bVSync, 3);
    EXPECT_EQ(bShowFPS, 3);
    EXPECT_EQ(bDebugCheats, 0);
    EXPECT_EQ(bDemoMode, 0);
}

TEST_F(AppTest, DemoModeStartsTheGameAndIsWrittenBackAsZero) {
    std::string config = kWindowedConfig;
    // The 10 is the length of "DemoMode=0". The setting is 1 in memory afterwards, while the file
    // must again equal the original text, its comment line included.
    config.replace(config.find("DemoMode=0"), 10, "DemoMode=1");
    test::WriteFile("Data/Config/Config.ini", config);
    ASSERT_EQ(StartOnly(), S_OK);
    EXPECT_EQ(bDemoMode, 1);
    EXPECT_EQ(nGameMode, 1);
    EXPECT_EQ(test::ReadFile("Data/Config/Config.ini"), kWindowedConfig);
}

// The game's level start reaches the menu's music list through the shell's hook.
TEST_F(AppTest, StartUpPointsTheGamesNextTrackAtTheMenusPlaylist) {
    ASSERT_EQ(pfnPlayNextMusic, nullptr);
    ASSERT_EQ(InitApp(), S_OK);
    ASSERT_NE(pfnPlayNextMusic, nullptr);
    g_Menu->PackManager.MusicList = {"Data\\Music\\One.ogg", "Data\\Music\\Two.ogg"};
    // With two tracks the index goes from 0 to 1 and then wraps to 0.
    nMusicTrack = 0;
    pfnPlayNextMusic(true);
    EXPECT_EQ(nMusicTrack, 1);
    pfnPlayNextMusic(true);
    EXPECT_EQ(nMusicTrack, 0);
    TeardownApp();
}

TEST_F(AppTest, FastStartKeepsTheLoadingScreenUpThreeSeconds) {
    test::WriteFile("Data/Config/Config.ini", kWindowedConfig);
    const DWORD before = platform::TimeGetTime();
    ASSERT_EQ(StartOnly(), S_OK);
    EXPECT_EQ(platform::TimeGetTime() - before, kLoadingScreenMs);
}

TEST(LoadingWaitTest, WaitsOnlyForWhatIsLeft) {
    platform::UseTestClock(21200);
    // 1200 of the 3000 ms have passed, so 1800 are left. In the second case 3500 have passed, and
    // the wait must be none, not a negative remainder.
    WaitOutLoadingScreen(20000, 21200);
    EXPECT_EQ(platform::TimeGetTime(), 21200u + 1800u);  // slept the missing 1800 ms

    platform::UseTestClock(23500);
    WaitOutLoadingScreen(20000, 23500);
    EXPECT_EQ(platform::TimeGetTime(), 23500u);  // a slow start does not wait at all
    platform::UseRealClock();
}

TEST_F(AppTest, RunsTheLoopUntilQuitAndLogsStartAndFinish) {
    test::WriteFile("Data/Config/Config.ini", kWindowedConfig);
    // A quit waiting before the loop starts: the loop takes it and tears down.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // The test holds its own reference to the event subsystem, so the queued quit lasts until the
    // loop reads it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    static const char instance = 0;
    EXPECT_EQ(WinMain(&instance), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    const std::string log = test::ReadFile("PomkaFWT.log");
    const std::string rule(52, '=');
    const std::string time = R"(\d\d:\d\d:\d\d, \d\d/\d\d/\d{4})";
    EXPECT_TRUE(std::regex_search(
        log, std::regex("^Started: " + time + "\n\n" + rule + "\nPomka: Frostwick Tales\n" + rule + "\n\n")))
        << log;
    EXPECT_TRUE(std::regex_search(log, std::regex("\nFinished: " + time + "\n$"))) << log;
    EXPECT_EQ(pLog, nullptr);
}

TEST_F(AppTest, WindowFailureEndsStartUpWithTheFailureLine) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    static const char instance = 0;
    EXPECT_NE(WinMain(&instance), 0);
    const std::string log = test::ReadFile("PomkaFWT.log");
    // The failure line is 16 characters long and must end the log, with no line break after it.
    EXPECT_EQ(log.substr(log.size() - 16), "InitApp   FAILED");
    EXPECT_EQ(log.find("Finished"), std::string::npos);
}

}  // namespace
