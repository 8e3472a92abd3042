// The whole program with the in-game interface on the game's own data, frame after
// frame on a test clock, driven through the window procedure: levels played to their
// end go on to the next level and the last to the next pack, the game-over panel and
// the Esc panel's Yes lead back to the menu, and the panels answer keys, the mouse
// and the controller.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "hero/Hero.h"
#include "monsters/Monster.h"
#include "gameplay/InterfaceLayout.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/input.h"
#include "platform/window.h"
#include "support/GameProcess.h"
#include "support/InterfaceFixtures.h"
#include "support/Scratch.h"

namespace {

using namespace interface_layout;
using namespace platform;

class InterfaceFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearInterfaceState();
        test::CopyRunFolderHere();
        platform::SetMessageBoxObserver([this](std::string_view, std::string_view text) { boxes.emplace_back(text); });
        platform::UseTestClock(10000);
        platform::UseTestInput();
        platform::SetTestFocus(true);
        platform::AttachTestJoystick(true);
        CreateSingletons();
        ASSERT_EQ(InitApp(), S_OK);
    }
    void TearDown() override {
        TeardownApp();
        DestroySingletons();
        platform::SetMessageBoxObserver(nullptr);
        platform::UseRealClock();
        platform::AttachTestJoystick(false);
        platform::SetTestJoystick({});
        platform::UseRealInput();
        nGameMode = 0;
        bStartLevel = false;
        bNextPack = 0;
        test::ClearInterfaceState();
        EXPECT_EQ(boxes, std::vector<std::string>{});
    }

    // A new game on Easy from level `level` of stage `stage`, as the menu starts one.
    void NewGame(int stage, int level = 0) {
        nDifficulty = 0;
        ASSERT_TRUE(g_Menu->PackManager.SelectLevel(stage, level));
        nWorld = static_cast<int>(g_Menu->PackManager.GetWorld());
        nGameMode = 1;
        bStartLevel = true;
        Frame();
    }
    // One frame of 50 ms, four time units.
    void Frame() {
        platform::AdvanceTestClock(50);
        AppFrame();
    }
    // Frames until `done` holds; false after `limit`.
    template <class Done>
    bool FramesUntil(Done done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    static void Key(unsigned key) {
        WndProc(hMainWnd, WM_KEYDOWN, key, 0);
        WndProc(hMainWnd, WM_KEYUP, key, 0);
    }
    // The start hint of the first level, closed by Escape once its Ok has come.
    void CloseStartHint() {
        ASSERT_TRUE(FramesUntil([] { return g_Interface->bHintShown && g_Interface->pPanelHint->bOpened &&
                                            g_Interface->pButtonOk->FadeAlpha == 255.0; }));
        Key(VK_ESCAPE);
        ASSERT_TRUE(FramesUntil([] { return !g_Interface->bHintShown; }));
    }
    // Every monster of the level gone, as if knocked out: the level ends.
    static void ClearTheLevel() { g_Game->Monsters.Clear(); }
    // The level-complete or pack-complete panel fully open.
    static bool ResultPanelOpen() {
        return (g_Interface->bLCShown && g_Interface->pPanelLC->bOpened) ||
               (g_Interface->bPCShown && g_Interface->pPanelPC->bOpened);
    }
    void OpenEscPanel() {
        ASSERT_TRUE(FramesUntil([] { return g_Interface->Brightness == 100.0; }));
        Key(VK_ESCAPE);
        ASSERT_EQ(g_Interface->bEscShown, 1);
        ASSERT_TRUE(FramesUntil([] { return g_Interface->pPanelEsc->bOpened && g_Interface->pButtonYes->FadeAlpha == 255.0; }));
    }

    test::ScratchDir scratch;
    std::vector<std::string> boxes;
};

TEST_F(InterfaceFlowTest, TheFirstLevelOfTheFirstPackOpensWithTheStartHint) {
    ASSERT_NO_FATAL_FAILURE(NewGame(0));
    ASSERT_EQ(bFirstLevel, 1);
    ASSERT_NO_FATAL_FAILURE(CloseStartHint());
    EXPECT_EQ(bGamePaused, 0);
}

TEST_F(InterfaceFlowTest, ALevelPlayedToItsEndGoesOnToTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(NewGame(0, 1));
    ASSERT_EQ(bLastLevel, 0);
    const int lives = nLives;
    // A level ends in its panel, and a key goes on.
    ClearTheLevel();
    ASSERT_TRUE(FramesUntil(ResultPanelOpen));
    Key(VK_SPACE);
    ASSERT_TRUE(FramesUntil([] { return nLevelIndex != 1; }));
    EXPECT_EQ(nLevelIndex, 2);
    EXPECT_EQ(g_Menu->PackManager.nStage, 0);
    EXPECT_EQ(nLives, lives);
    EXPECT_EQ(g_Interface->bLCShown, 0);
    EXPECT_EQ(g_Interface->Brightness, 0.0) << "the next level fades in from black";
    EXPECT_EQ(g_Interface->bJustLoaded, 0) << "with the interface at full brightness";
}

TEST_F(InterfaceFlowTest, TheLastLevelOfAPackGoesOnToTheNextPack) {
    const int count = static_cast<int>(g_Menu->PackManager.StageLevels[0][0].size());
    ASSERT_NO_FATAL_FAILURE(NewGame(0, count - 1));
    ASSERT_EQ(bLastLevel, 1);
    const int lives = nLives;
    ClearTheLevel();
    ASSERT_TRUE(FramesUntil(ResultPanelOpen));
    Key(VK_SPACE);
    ASSERT_TRUE(FramesUntil([] { return g_Menu->PackManager.nStage != 0; }));
    // The frame after sets the new pack up: its level 0, the lives kept, a fresh
    // interface fading in from black.
    ASSERT_TRUE(FramesUntil([] { return !bStartLevel; }, 5));
    EXPECT_EQ(g_Menu->PackManager.nStage, 1);
    EXPECT_EQ(nLevelIndex, 0);
    EXPECT_EQ(nGameMode, 1);
    EXPECT_EQ(nLives, lives);
    ASSERT_NE(g_Interface->pPanelLC, nullptr);
    EXPECT_EQ(g_Interface->bPCShown + g_Interface->bLCShown, 0);
    EXPECT_LT(g_Interface->Brightness, 100.0);
}

TEST_F(InterfaceFlowTest, AControllerButtonClosesTheResultPanel) {
    ASSERT_NO_FATAL_FAILURE(NewGame(1));
    ClearTheLevel();
    ASSERT_TRUE(FramesUntil(ResultPanelOpen));
    const int level = nLevelIndex;
    JoystickState pad;
    pad.rgbButtons[5] = kDownBit;  // a button the panels have no other use for
    SetTestJoystick(pad);
    Frame();
    SetTestJoystick({});
    EXPECT_TRUE(g_Interface->pPanelLC->bClosing || g_Interface->pPanelPC->bClosing);
    ASSERT_TRUE(FramesUntil([&] { return nLevelIndex != level || bStartLevel || nGameMode == 0; }));
}

TEST_F(InterfaceFlowTest, GameOverEndsInTheMenu) {
    ASSERT_NO_FATAL_FAILURE(NewGame(1));
    ASSERT_TRUE(FramesUntil([] { return g_Interface->Brightness == 100.0; }));
    bGameOver = 1;
    ASSERT_TRUE(FramesUntil([] { return g_Interface->bGOShown && g_Interface->pPanelGO->bOpened; }));
    Key(VK_ESCAPE);  // Escape is only a key over the game-over panel
    ASSERT_TRUE(FramesUntil([] { return nGameMode == 0; }));
    EXPECT_TRUE(bReturnToMenu);
    EXPECT_EQ(nEndReason, kEndGameOver);
    EXPECT_FALSE(g_Game->pHero) << "the game's objects are released";
    EXPECT_EQ(g_Interface->pPanelGO, nullptr) << "the interface is released";
    // A key in the menu's frames after the game finds no interface to close.
    Key(VK_SPACE);
    Frame();
}

TEST_F(InterfaceFlowTest, TheHeroDiesAndRespawnsAndTheLastLifeEndsInTheGameOverPanel) {
    ASSERT_NO_FATAL_FAILURE(NewGame(1));
    ASSERT_TRUE(FramesUntil([] { return !bHeroAppearing; }));
    nLives = 2;
    g_Game->KillHero();
    ASSERT_TRUE(FramesUntil([] { return !g_Game->pDyingHero; }));
    EXPECT_EQ(nLives, 1);
    EXPECT_EQ(bHeroAppearing, 1) << "back on his entry flight";
    ASSERT_TRUE(FramesUntil([] { return !bHeroAppearing; }));
    g_Game->KillHero();
    EXPECT_EQ(nLives, 0);
    ASSERT_TRUE(FramesUntil([] { return g_Interface->bGOShown && g_Interface->pPanelGO->bOpened; }));
    EXPECT_EQ(bGamePaused, 1);
    Key(VK_SPACE);
    ASSERT_TRUE(FramesUntil([] { return nGameMode == 0; }));
    EXPECT_EQ(nEndReason, kEndGameOver);
}

TEST_F(InterfaceFlowTest, YesOnTheEscPanelByKeysEndsInTheMenu) {
    ASSERT_NO_FATAL_FAILURE(NewGame(1));
    ASSERT_NO_FATAL_FAILURE(OpenEscPanel());
    EXPECT_EQ(bGamePaused, 1);
    Key(VK_LEFT);
    Frame();
    Key(VK_RETURN);
    ASSERT_TRUE(FramesUntil([] { return nGameMode == 0; }, 300));
    EXPECT_EQ(nEndReason, kEndQuit);
    EXPECT_TRUE(bReturnToMenu);
}

TEST_F(InterfaceFlowTest, NoOnTheEscPanelByMouseResumesTheGame) {
    ASSERT_NO_FATAL_FAILURE(NewGame(1));
    ASSERT_NO_FATAL_FAILURE(OpenEscPanel());
    WndProc(hMainWnd, WM_LBUTTONDOWN, 0, MakePointParam(kOnNo.x, kOnNo.y));
    WndProc(hMainWnd, WM_LBUTTONUP, 0, MakePointParam(kOnNo.x, kOnNo.y));
    ASSERT_TRUE(FramesUntil([] { return !g_Interface->bEscShown; }, 300));
    EXPECT_EQ(bGamePaused, 0);
    EXPECT_EQ(nGameMode, 1);
    ASSERT_TRUE(FramesUntil([] { return g_Interface->Brightness == 100.0; }, 300));
}

TEST_F(InterfaceFlowTest, TheRestartWordResetsTheInterfaceToo) {
    ASSERT_NO_FATAL_FAILURE(NewGame(1));
    ASSERT_NO_FATAL_FAILURE(OpenEscPanel());
    for (char c : std::string("TUMBRILOX")) WndProc(hMainWnd, WM_KEYDOWN, static_cast<WPARAM>(c), 0);
    EXPECT_EQ(g_Interface->bEscShown, 0);
    EXPECT_EQ(bGamePaused, 0);
    EXPECT_EQ(g_Interface->Brightness, 0.0);
}

// A key or a pad button in a frame in which no interface exists.
TEST(CloseResultPanelsTest, WithoutAnInterfaceThereIsNothingToClose) {
    ASSERT_FALSE(g_Interface);
    bLevelComplete = 1;
    bGameOver = 1;
    CloseResultPanels();
    test::ClearInterfaceState();
}

}  // namespace
