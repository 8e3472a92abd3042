// The cheats of play that the window procedure takes: the typed words that restart the
// level and skip to the next one, and with the debug setting their one-key codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/LevelSetup.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "hero/Hero.h"
#include "platform/clock.h"
#include "support/LevelFixtures.h"
#include "support/Scratch.h"
#include "support/WorldFixtures.h"

namespace {

// A floor with the hero's start; level 1 also has a block at cell (6, 6).
std::string LevelBytes(bool withBlock) {
    std::vector<std::string> rows(13, std::string(20, '0'));
    if (withBlock) rows[5][5] = '1';
    rows.push_back(std::string(20, '1'));
    std::string record = test::LevelRecordOfTiles(0, rows);
    // The hero's start at column 3 of row 12 of the object layer.
    const std::size_t cell = 2 * (283 + 12 * 20 + 3);
    record[cell] = 5;
    return record;
}

class LevelCheatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseTestClock(10000);
        test::WriteFile("Data/Config/Config.ini", "[CONFIG]\nFullScreen=0\nLoadingLog=0\nDepth=32\nShowFPS=0\n");
        test::WriteWorldScenery(1);
        // The hero of the game's own settings.
        test::WriteFile("Data/Config/Hero.ini", test::ReadFile(std::string(POMKA_RUN_DIR) + "/Data/Config/Hero.ini"));
        test::WriteFile("Packs/Easy/Stage0.lvk", test::LevelPackBytes(2, {LevelBytes(false), LevelBytes(true)}));
        nDifficulty = 0;
        bDemoMode = 0;
        bDebugCheats = 0;
        CreateSingletons();
        ASSERT_EQ(InitApp(), S_OK);
        // A game on the first level, its hero landed.
        ASSERT_TRUE(g_Menu->PackManager.SelectLevel(0, 0));
        nGameMode = 1;
        bStartLevel = true;
        for (int frame = 0; frame < 300; ++frame) {
            platform::AdvanceTestClock(16);
            AppFrame();
        }
        ASSERT_TRUE(g_Game->pHero);
        ASSERT_EQ(bHeroAppearing, 0);
    }
    void TearDown() override {
        TeardownApp();
        DestroySingletons();
        platform::UseRealClock();
        nGameMode = 0;
        bDebugCheats = 0;
        bStartLevel = false;
    }
    void Type(const std::string& keys) {
        for (char key : keys) WndProc(hMainWnd, platform::WM_KEYDOWN, static_cast<unsigned char>(key), 0);
    }
    void Press(unsigned virtualKey) { WndProc(hMainWnd, platform::WM_KEYDOWN, virtualKey, 0); }

    test::ScratchDir scratch;
};

TEST_F(LevelCheatsTest, TheRestartWordSendsTheHeroInAgainOnTheSameLevel) {
    g_Game->pHero->nKicks = 4;
    nScore = 1234;
    Type("TUMBRILO");
    EXPECT_EQ(bHeroAppearing, 0);
    Type("X");
    EXPECT_EQ(bHeroAppearing, 1);
    EXPECT_EQ(g_Game->pHero->FootY, 620.0);
    EXPECT_EQ(g_Game->pHero->nKicks, 0);
    EXPECT_EQ(nScore, 1234);
    EXPECT_EQ(g_Menu->PackManager.nLevel, 0);
}

TEST_F(LevelCheatsTest, TheNextLevelWordMovesOnButNotPastThePacksEnd) {
    Type("WICKBURDOCKSMOG");
    EXPECT_EQ(g_Menu->PackManager.nLevel, 1);
    EXPECT_EQ(nLevelIndex, 1);
    EXPECT_EQ(Level.At(6, 6), 1);
    EXPECT_EQ(bHeroAppearing, 1);
    // On the last level the word is used up and does nothing.
    for (int frame = 0; frame < 300; ++frame) {
        platform::AdvanceTestClock(16);
        AppFrame();
    }
    Type("WICKBURDOCKSMOG");
    EXPECT_EQ(g_Menu->PackManager.nLevel, 1);
    EXPECT_EQ(bHeroAppearing, 0);
}

TEST_F(LevelCheatsTest, WithTheDebugSettingTheKeysF5AndF6TakeThePlaceOfTheWords) {
    bDebugCheats = 1;
    Type("TUMBRILOX");
    Type("WICKBURDOCKSMOG");
    EXPECT_EQ(bHeroAppearing, 0);
    EXPECT_EQ(g_Menu->PackManager.nLevel, 0);
    Press(platform::VK_F1 + 4);
    EXPECT_EQ(bHeroAppearing, 1);
    EXPECT_EQ(g_Menu->PackManager.nLevel, 0);
    Press(platform::VK_F1 + 5);
    EXPECT_EQ(g_Menu->PackManager.nLevel, 1);
}

}  // namespace
