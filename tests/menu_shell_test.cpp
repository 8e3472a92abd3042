// The menu in the program's shell, on the game's own data: start-up builds it and
// plays its music, a game started from it hands over and comes back to it, and the
// colour-depth switch rebuilds it, falling back to the depth that works.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "support/MenuFixtures.h"
#include "support/ShippedData.h"

namespace {

namespace A = MenuAction;

class MenuShellTest : public ::testing::Test {
protected:
    MenuShellTest() {
        test::ResetMenuState();
        test::LinkRunFolderHere(true);
        test::WriteFile("Data/Config/Config.ini",
                        "[CONFIG]\nFullScreen=0\nLoadingLog=0\nDepth=32\nVsync=0\nShowFPS=0\nDemoMode=0\n");
        // Every reading of the clock moves it on: frames take time.
        platform::UseTestClock(10000, 20);
        platform::SetMessageBoxObserver(
            [this](std::string_view, std::string_view text) { boxes += "\n  " + std::string(text); });
        CreateSingletons();
    }
    ~MenuShellTest() override {
        TeardownApp();
        DestroySingletons();
        platform::SetMessageBoxObserver(nullptr);
        platform::UseRealClock();
        test::ResetMenuState();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) AppFrame();
    }

    test::ScratchDir scratch;
    std::string boxes;
};

TEST_F(MenuShellTest, StartUpBuildsTheMenuAndPlaysItsMusic) {
    ASSERT_EQ(InitApp(), S_OK);
    EXPECT_TRUE(g_Menu->bActive);
    EXPECT_FALSE(g_Menu->Surfaces.empty());
    ASSERT_NE(pMusic, nullptr);
    EXPECT_TRUE(pMusic->IsMusicPlaying());
    Frames(3);
    EXPECT_GT(fMenuFade, 0.0);  // the menu's frames run
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

TEST_F(MenuShellTest, TheWindowsMouseGoesToTheMenu) {
    ASSERT_EQ(InitApp(), S_OK);
    const platform::LPARAM at = platform::MakePointParam(150, 500);
    platform::SetCursorPos(150, 500);
    WndProc(hMainWnd, platform::WM_MOUSEMOVE, 0, at);
    WndProc(hMainWnd, platform::WM_LBUTTONDOWN, 0, at);
    WndProc(hMainWnd, platform::WM_LBUTTONUP, 0, at);
    EXPECT_EQ(g_Menu->nPage, MenuPage::SelectDif);
}

TEST_F(MenuShellTest, AGameStartedFromTheMenuComesBackToItsHighScores) {
    ASSERT_EQ(InitApp(), S_OK);
    Menu& menu = *g_Menu;
    menu.DoAction(A::MainPlay);
    menu.DoAction(A::NormalGame);
    menu.DoAction(A::PlayStart);
    for (int i = 0; i < 200 && nGameMode == 0; ++i) AppFrame();
    ASSERT_EQ(nGameMode, 1);
    Frames(2);  // the level is set up and played
    EXPECT_FALSE(bStartLevel);
    EXPECT_EQ(nLives, 10);

    // The end of the game: the shell leaves it, and the next frame rebuilds the menu.
    bQuitToMenu = 1;
    bReturnToMenu = true;
    Frames(2);
    EXPECT_EQ(nGameMode, 0);
    EXPECT_FALSE(bReturnToMenu);
    EXPECT_TRUE(menu.bActive);
    EXPECT_FALSE(menu.Surfaces.empty());
    EXPECT_EQ(menu.nPage, MenuPage::Highscore);
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

TEST_F(MenuShellTest, TheDepthSwitchIsServedInFullScreenOnlyAndRewritesTheSettings) {
    ASSERT_EQ(InitApp(), S_OK);
    bSwitchDepth = true;
    Frames(2);
    EXPECT_TRUE(bSwitchDepth);  // a window waits
    EXPECT_EQ(nDepth, 32);

    bFullScreen = 1;
    bVSync = 1;
    Frames(1);
    EXPECT_FALSE(bSwitchDepth);
    EXPECT_EQ(nDepth, 16);
    EXPECT_EQ(test::ReadKey(kConfigPath, kConfigSection, "Depth"), "16");
    EXPECT_EQ(test::ReadKey(kConfigPath, kConfigSection, "VSync"), "1");
    EXPECT_FALSE(g_Menu->Surfaces.empty());
    EXPECT_NE(pd3dDevice, nullptr);
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

// The first attempt to make the video system again fails, as a driver might.
int failuresLeft = 0;
std::unique_ptr<platform::GraphicsSystem> FailingCreate() {
    if (failuresLeft > 0) {
        --failuresLeft;
        return nullptr;
    }
    return platform::GraphicsSystem::Create();
}

TEST_F(MenuShellTest, AFailedDepthSwitchGoesBackToTheDepthThatWorked) {
    ASSERT_EQ(InitApp(), S_OK);
    bFullScreen = 1;
    g_D3D->Direct3DCreate8 = FailingCreate;
    failuresLeft = 1;
    bSwitchDepth = true;
    bVSync = 1;
    Frames(1);
    EXPECT_EQ(failuresLeft, 0);
    EXPECT_EQ(nDepth, 32);
    EXPECT_EQ(nScreenDepth, 32);
    EXPECT_EQ(bVSync, 0);
    // The settings stay as they were.
    EXPECT_EQ(test::ReadKey(kConfigPath, kConfigSection, "Depth"), "32");
    EXPECT_EQ(test::ReadKey(kConfigPath, kConfigSection, "VSync"), "0");
    ASSERT_NE(pd3dDevice, nullptr);
    EXPECT_FALSE(g_Menu->Surfaces.empty());
    EXPECT_NE(g_Menu->Picture(MenuPicture::Logo).Picture.pTexture, nullptr);
    Frames(2);  // and the menu goes on drawing
}

}  // namespace
