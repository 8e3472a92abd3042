// The game frame's moves between levels, packs and the menu, as far as they concern the
// packs, the level grids and the world.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/LevelSetup.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "gameplay/RuleGlobals.h"
#include "platform/clock.h"
#include "support/LevelFixtures.h"
#include "support/Scratch.h"
#include "support/WorldFixtures.h"

namespace {

// A floor, and on level 1 of the first pack a block at cell (6, 6) of the grid.
std::vector<std::string> Tiles(bool withBlock) {
    std::vector<std::string> rows(13, std::string(20, '0'));
    if (withBlock) rows[5][5] = '1';
    rows.push_back(std::string(20, '1'));
    return rows;
}

class LevelFlowFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseTestClock(10000);
        test::WriteFile("Data/Config/Config.ini", "[CONFIG]\nFullScreen=0\nLoadingLog=0\nDepth=32\nShowFPS=0\n");
        test::WriteWorldScenery(1);
        test::WriteWorldScenery(3);
        test::WriteFile("Packs/Easy/Stage0.lvk",
                        test::LevelPackBytes(2, {test::LevelRecordOfTiles(0, Tiles(false)),
                                                 test::LevelRecordOfTiles(0, Tiles(true))}));
        test::WriteFile("Packs/Easy/Stage1.lvk", test::LevelPackBytes(1, {test::LevelRecordOfTiles(2, Tiles(false))}));
        test::WriteFile("Packs/ForDemo.lvk", test::LevelPackBytes(1, {test::LevelRecordOfTiles(0, Tiles(false))}));
        nDifficulty = 0;
        bDemoMode = 0;
        CreateSingletons();
        ASSERT_EQ(InitApp(), S_OK);
    }
    void TearDown() override {
        TeardownApp();
        DestroySingletons();
        platform::UseRealClock();
        bDemoMode = 0;
        nGameMode = 0;
        bStartLevel = false;
        bReturnToMenu = false;
        bNextPack = 0;
        bLevelDone = 0;
        bQuitToMenu = 0;
    }

    // A game running on level `level` of stage `stage`, its world loaded and its game
    // started.
    void Play(int stage, int level) {
        ASSERT_TRUE(g_Menu->PackManager.SelectLevel(stage, level));
        nWorld = static_cast<int>(g_Menu->PackManager.GetWorld());
        nGameMode = 1;
        ASSERT_EQ(g_World->Init(), S_OK);
        CopyLevelGrids();
        g_Game->Init();
    }

    test::ScratchDir scratch;
};

TEST_F(LevelFlowFrameTest, NextLevelOfThePackTakesItsGridsAndKeepsTheWorld) {
    Play(0, 0);
    ASSERT_EQ(Level.At(6, 6), 0);
    bLevelDone = 1;
    AppFrame();
    EXPECT_EQ(bLevelDone, 0);
    EXPECT_EQ(g_Menu->PackManager.nLevel, 1);
    EXPECT_EQ(nLevelIndex, 1);
    EXPECT_EQ(bFirstLevel, 0);
    EXPECT_EQ(Level.At(6, 6), 1);
    EXPECT_EQ(g_World->BlockType.At(6, 5), 3);  // re-tiled for the new level
    EXPECT_FALSE(g_World->TextureList.empty());
    EXPECT_EQ(nGameMode, 1);
}

TEST_F(LevelFlowFrameTest, EndOfAPackReleasesTheWorldAndAsksForTheNextPack) {
    Play(0, 1);
    bLevelDone = 1;
    AppFrame();
    EXPECT_EQ(bLevelDone, 0);
    EXPECT_EQ(g_Menu->PackManager.nStage, 1);
    EXPECT_EQ(g_Menu->PackManager.nLevel, 0);
    EXPECT_EQ(nWorld, 2);
    EXPECT_TRUE(g_World->TextureList.empty());
    EXPECT_TRUE(g_World->BackBubbles.empty());
    EXPECT_EQ(bNextPack, 1);
    EXPECT_TRUE(bStartLevel);
    EXPECT_EQ(nGameMode, 1);

    // The next frame sets the new pack up in its world; the lives go on. The world's
    // own level start and the level set-up's both count.
    nLives = 7;
    nLevelsSinceGod = 0;
    AppFrame();
    EXPECT_FALSE(bStartLevel);
    EXPECT_EQ(bNextPack, 0);
    EXPECT_EQ(nLives, 7);
    EXPECT_EQ(nLevelsSinceGod, 2);
    EXPECT_EQ(g_World->TextureList.size(), 23u);
    EXPECT_EQ(Level.At(6, 6), 0);
    EXPECT_EQ(nLevelIndex, 0);
}

TEST_F(LevelFlowFrameTest, NewGameSetsUpItsFirstLevelWithTheDifficultysLives) {
    ASSERT_TRUE(g_Menu->PackManager.SelectLevel(0, 1));
    nWorld = 0;
    nGameMode = 1;
    bStartLevel = true;
    AppFrame();
    EXPECT_FALSE(bStartLevel);
    EXPECT_EQ(nLives, 100);
    EXPECT_EQ(bFirstLevel, 0);
    EXPECT_EQ(g_World->TextureList.size(), 23u);
    EXPECT_EQ(Level.At(6, 6), 1);
    EXPECT_EQ(nLevelIndex, 1);
    // The level fades in from black.
    EXPECT_NE(pd3dDevice->ReadFrame()[220 * 800 + 220], test::TileColour(0));
    for (int i = 0; i < 40; ++i) {
        platform::AdvanceTestClock(16);
        AppFrame();
    }
    const std::vector<std::uint32_t> frame = pd3dDevice->ReadFrame();
    EXPECT_EQ(frame[220 * 800 + 220], test::TileColour(0));
}

TEST_F(LevelFlowFrameTest, EndOfTheLastPackGoesStraightBackToTheMenu) {
    Play(1, 0);
    bLevelDone = 1;
    AppFrame();
    EXPECT_EQ(bLevelDone, 0);
    EXPECT_TRUE(bReturnToMenu);
    EXPECT_EQ(nGameMode, 0);
    EXPECT_TRUE(g_World->TextureList.empty());
    EXPECT_FALSE(bStartLevel);
}

TEST_F(LevelFlowFrameTest, QuittingReleasesTheWorldAndClearsTheScreen) {
    Play(0, 0);
    AppFrame();
    bQuitToMenu = 1;
    AppFrame();
    EXPECT_EQ(bQuitToMenu, 0);
    EXPECT_EQ(nGameMode, 0);
    EXPECT_TRUE(g_World->TextureList.empty());
    const std::vector<std::uint32_t> frame = pd3dDevice->ReadFrame();
    EXPECT_EQ(frame[300 * 800 + 400], 0xFF000000u);
}

// Clearing a demo level must not move the menu's place or anyone's progress.
TEST_F(LevelFlowFrameTest, ClearedDemoLevelEndsTheDemoWithoutTouchingThePacks) {
    PackManager& packs = g_Menu->PackManager;
    Play(0, 1);
    bDemoMode = 1;
    const std::vector<int> unlocked = packs.UnlockedStages, reached = packs.ReachedLevel;
    bLevelDone = 1;
    AppFrame();
    EXPECT_EQ(bLevelDone, 0);
    EXPECT_TRUE(bReturnToMenu);
    EXPECT_EQ(nGameMode, 0);
    EXPECT_EQ(packs.nStage, 0);
    EXPECT_EQ(packs.nLevel, 1);
    EXPECT_EQ(packs.UnlockedStages, unlocked);
    EXPECT_EQ(packs.ReachedLevel, reached);
    EXPECT_EQ(bNextPack, 0);
}

}  // namespace
