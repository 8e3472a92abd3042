// What start-up and the frame take from the packs, with the singletons built in a
// scratch folder.

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "platform/clock.h"
#include "support/LevelFixtures.h"
#include "support/Scratch.h"

namespace {

// Builds the singletons over two small packs and a config with the demo switched on, then checks
// what InitApp and AppFrame make of them. SetUp writes the files before CreateSingletons so that
// they are already in place, and TearDown resets globals that would otherwise carry over into
// later tests.
class ShellPacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseTestClock(10000);
        test::WriteFile("Data/Config/Config.ini", "[CONFIG]\nFullScreen=0\nDemoMode=1\n");
        test::WriteFile("Packs/ForDemo.lvk", test::LevelPackOfWorlds({2, 1}));
        test::WriteFile("Packs/Easy/Stage0.lvk", test::LevelPackOfWorlds({0, 0}));
        nDifficulty = 0;
        CreateSingletons();
    }
    void TearDown() override {
        TeardownApp();
        DestroySingletons();
        platform::UseRealClock();
        bDemoMode = 0;
        nGameMode = 0;
    }
    test::ScratchDir scratch;
};

TEST_F(ShellPacksTest, TheDemoStartsOnTheFirstDemoLevelsWorld) {
    // The demo worlds are 2 and 1, so starting from level 1 shows the reset: if InitApp kept that
    // level, nWorld would be 1.
    g_Menu->PackManager.nDemoLevel = 1;
    ASSERT_EQ(InitApp(), S_OK);
    EXPECT_EQ(bDemoMode, 1);
    EXPECT_EQ(g_Menu->PackManager.nDemoLevel, 0);
    EXPECT_EQ(nWorld, 2);
    EXPECT_EQ(bFirstLevel, 1);
}

TEST_F(ShellPacksTest, EveryFrameAsksWhetherTheLevelIsTheLastOfItsPack) {
    ASSERT_EQ(InitApp(), S_OK);
    AppFrame();
    EXPECT_EQ(bLastLevel, 0);
    // Both packs hold two levels, so one step reaches the last.
    g_Menu->PackManager.NextLevel(true);
    AppFrame();
    EXPECT_EQ(bLastLevel, 1);
}

}  // namespace
