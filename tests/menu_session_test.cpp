// Whole sessions of the program, once by the keys alone and once by the mouse and the
// controller alone: a new player, a game, the high score entered under the name, the
// table showing it after a restart, a control rebound on the controls page and used in
// the next game.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/Controls.h"
#include "hero/Hero.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/input.h"
#include "platform/window.h"
#include "support/MenuFixtures.h"
#include "support/Scratch.h"

namespace {

namespace B = MenuButtonId;
using namespace platform;

class MenuSessionTest : public ::testing::Test {
protected:
    MenuSessionTest() {
        test::ResetMenuState();
        test::LinkRunFolderHere(true);
        test::WriteFile("Data/Config/Config.ini",
                        "[CONFIG]\nFullScreen=0\nLoadingLog=0\nDepth=32\nVsync=0\nShowFPS=0\nDemoMode=0\n");
        UseTestClock(10000);
        UseTestInput();
        SetTestFocus(true);
        SetMessageBoxObserver([this](std::string_view, std::string_view text) { boxes += "\n  " + std::string(text); });
    }
    ~MenuSessionTest() override {
        Stop();
        SetMessageBoxObserver(nullptr);
    }
    // The program started afresh: its run-long values as a new process has them.
    void Start() {
        test::ResetMenuState();
        CreateSingletons();
        running = true;
        ASSERT_EQ(InitApp(), S_OK);
        Frames(30);  // the menu fades in
    }
    // The end of the program, which writes the player file; the sounds go as the
    // process's end takes them.
    void Stop() {
        if (!running) return;
        TeardownApp();
        DestroySingletons();
        for (const SoundFile& file : kSoundFiles) {
            delete *file.global;
            *file.global = nullptr;
        }
        running = false;
    }
    // One frame of 20 ms, then the window's messages as the loop dispatches them.
    void Frame() {
        AdvanceTestClock(20);
        AppFrame();
        Message message;
        while (PeekMessage(message, true) && message.message != WM_QUIT) DispatchMessage(message);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // A key pressed and let go, by its key message; `code` is its key code on the
    // keyboard's device state, for the controls page.
    void Key(WPARAM vk, int code = -1) {
        if (code >= 0) SetTestKey(code, true);
        WndProc(hMainWnd, WM_KEYDOWN, vk, 0);
        Frame();
        if (code >= 0) SetTestKey(code, false);
        WndProc(hMainWnd, WM_KEYUP, vk, 0);
        Frame();
    }
    void Type(const std::string& text) {
        for (char c : text) Key(static_cast<WPARAM>(c));
    }
    // Down until the cursor is on the button, at most once round the page.
    bool DownTo(int button) {
        for (int i = 0; i < 16; ++i) {
            const POINT at = GetCursorPos();
            if (g_Menu->Button(button).HitTest(at.x, at.y)) return true;
            Key(VK_DOWN);
        }
        return false;
    }
    bool DownToBox(int box) {
        for (int i = 0; i < 16; ++i) {
            const POINT at = GetCursorPos();
            if (g_Menu->pControlsPanel->IsOnBox(box, at.x, at.y)) return true;
            Key(VK_DOWN);
        }
        return false;
    }
    void Click(POINT at) {
        SetCursorPos(at.x, at.y);
        const LPARAM where = MakePointParam(at.x, at.y);
        WndProc(hMainWnd, WM_MOUSEMOVE, 0, where);
        WndProc(hMainWnd, WM_LBUTTONDOWN, 0, where);
        WndProc(hMainWnd, WM_LBUTTONUP, 0, where);
        Frame();
    }
    void ClickButton(int button) { Click(CentreOf(g_Menu->Button(button).HitRect)); }
    // The controller held in a state for a few frames, then let go for a while.
    void Stick(int x, int y, int button = -1) {
        JoystickState state;
        state.lX = x;
        state.lY = y;
        if (button >= 0) state.rgbButtons[static_cast<std::size_t>(button)] = kDownBit;
        SetTestJoystick(state);
        Frames(2);
        SetTestJoystick({});
        Frames(10);
    }
    // The game runs from the Level page's start until it ends with `score`.
    void PlayAGameScoring(int score) {
        ASSERT_TRUE(FramesUntil([] { return nGameMode == 1 && !bStartLevel; }));
        Frames(5);
        nScore = score;
        bQuitToMenu = 1;  // as the last life's loss ends it
        bReturnToMenu = true;
        ASSERT_TRUE(FramesUntil([] { return nGameMode == 0 && g_Menu->bActive; }));
        Frames(3);
    }
    // In the next game, once the first level's hint has been closed by `close` (its
    // Escape: the keys put the cursor beside its Ok), the hero throws while `hold`
    // keeps the control down.
    void ExpectTheHeroThrowsWith(const std::function<void()>& close, const std::function<void(bool)>& hold) {
        ASSERT_TRUE(FramesUntil([] { return nGameMode == 1 && !bStartLevel && g_Game->pHero && bGamePaused; }));
        Frames(40);
        close();
        ASSERT_TRUE(FramesUntil([] { return !bGamePaused; }));
        ASSERT_TRUE(g_Game->pHero);
        EXPECT_FALSE(g_Game->pHero->bThrowing);
        hold(true);
        EXPECT_TRUE(FramesUntil([] { return g_Game->pHero && g_Game->pHero->bThrowing; }, 60));
        hold(false);
    }

    test::ScratchDir scratch;
    std::string boxes;
    bool running = false;
};

TEST_F(MenuSessionTest, ASessionByTheKeysAlone) {
    Start();
    Menu* menu = &*g_Menu;
    Key(VK_RETURN);  // Play
    Key(VK_RIGHT);
    Key(VK_RETURN);  // Hard, the difficulty on the right
    ASSERT_EQ(menu->nPage, MenuPage::Level);
    EXPECT_EQ(nDifficulty, 2);

    ASSERT_TRUE(DownTo(B::LevelChange));
    Key(VK_RETURN);
    ASSERT_EQ(menu->nPage, MenuPage::ChangeName);
    ASSERT_TRUE(DownTo(B::ChangeNew));
    Key(VK_RETURN);
    Type("KIM");
    Key(VK_RETURN);
    ASSERT_EQ(menu->PackManager.Players.size(), 2u);
    EXPECT_EQ(menu->PackManager.nPlayer, 1);
    ASSERT_TRUE(DownTo(B::ChangeOk));
    Key(VK_RETURN);
    ASSERT_EQ(menu->nPage, MenuPage::Level);
    Key(VK_LEFT);    // onto Start
    Key(VK_RETURN);  // and the game starts
    PlayAGameScoring(4321);

    ASSERT_EQ(menu->nPage, MenuPage::Highscore);
    ASSERT_FALSE(menu->bEntryDone);
    EXPECT_EQ(menu->PackManager.BestPlayers[2][0], "KIM");
    for (int i = 0; i < 3; ++i) Key(VK_BACK);
    Type("KIMMY");
    Key(VK_RETURN);
    EXPECT_TRUE(menu->bEntryDone);
    EXPECT_EQ(menu->PackManager.BestPlayers[2][0], "KIMMY");
    EXPECT_EQ(menu->PackManager.BestScores[2][0], 4321);

    // Fire onto X on the controls page.
    Key(VK_ESCAPE);
    ASSERT_EQ(menu->nPage, MenuPage::Main);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_RETURN);
    ASSERT_EQ(menu->nPage, MenuPage::Options);
    ASSERT_TRUE(DownTo(B::AdvancedOptions));
    Key(VK_RETURN);
    ASSERT_EQ(menu->nPage, MenuPage::Aditional);
    ASSERT_TRUE(DownToBox(5));
    Key(VK_RETURN);
    ASSERT_TRUE(menu->pControlsPanel->bWaiting);
    Key('X', 45);
    EXPECT_EQ(menu->pControlsPanel->Codes[5], 45);
    ASSERT_TRUE(DownTo(B::AdvancedOptionOk));
    Key(VK_RETURN);
    EXPECT_EQ(menu->nPage, MenuPage::Options);
    Key(VK_ESCAPE);

    // After a restart the table shows the name, and the next game throws with X.
    Stop();
    Start();
    menu = &*g_Menu;
    EXPECT_EQ(menu->PackManager.Players[1], "KIM");
    Key(VK_RIGHT);
    Key(VK_RETURN);
    ASSERT_EQ(menu->nPage, MenuPage::Highscore);
    ASSERT_TRUE(DownTo(B::PrevGame));  // from Easy round to Hard
    Key(VK_RETURN);
    EXPECT_EQ(menu->nShownTable, 2);
    EXPECT_EQ(menu->PackManager.BestPlayers[2][0], "KIMMY");
    Key(VK_ESCAPE);
    Key(VK_RETURN);  // Play
    Key(VK_RIGHT);
    Key(VK_RETURN);  // Hard
    Key(VK_RETURN);  // Start
    ExpectTheHeroThrowsWith([this] { Key(VK_ESCAPE); }, [](bool down) { SetTestKey(45, down); });
    EXPECT_EQ(ControlKeys.KeyFire, 45);
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

TEST_F(MenuSessionTest, ASessionByTheMouseAndTheControllerAlone) {
    AttachTestJoystick(true);
    Start();
    Menu* menu = &*g_Menu;
    ClickButton(B::MainPlay);
    ClickButton(B::NormalGame);
    ClickButton(B::LevelChange);
    ClickButton(B::ChangeNew);
    ASSERT_TRUE(menu->bTypingName);
    // Spelt with the stick: A, then another A turned up to B; the button confirms.
    Stick(0, -700);
    Stick(700, 0);
    Stick(0, -700);
    EXPECT_EQ(menu->NewPlayerName, "AB");
    Stick(0, 0, 0);
    ASSERT_EQ(menu->PackManager.Players.size(), 2u);
    EXPECT_EQ(menu->PackManager.Players[1], "AB");
    ClickButton(B::ChangeOk);
    ClickButton(B::PlayStart);
    PlayAGameScoring(777);

    ASSERT_FALSE(menu->bEntryDone);
    Stick(0, 0, 0);  // the name stands as it is
    EXPECT_TRUE(menu->bEntryDone);
    EXPECT_EQ(menu->PackManager.BestPlayers[1][0], "AB");
    ClickButton(B::HighscoreOk);
    ASSERT_EQ(menu->nPage, MenuPage::Main);

    // Throw onto the controller's sixth button.
    ClickButton(B::MainOptions);
    ClickButton(B::AdvancedOptions);
    Click(CentreOf(menu->pControlsPanel->BoxArea(7)));
    ASSERT_TRUE(menu->pControlsPanel->bWaiting);
    Stick(0, 0, 5);
    EXPECT_EQ(menu->pControlsPanel->Codes[7], 5);
    EXPECT_FALSE(menu->pControlsPanel->bWaiting);
    ClickButton(B::AdvancedOptionOk);
    ClickButton(B::OptionOk);
    ASSERT_EQ(menu->nPage, MenuPage::Main);

    Stop();
    Start();
    menu = &*g_Menu;
    ClickButton(B::MainHighscore);
    ClickButton(B::NextGame);
    EXPECT_EQ(menu->nShownTable, 1);
    EXPECT_EQ(menu->PackManager.BestPlayers[1][0], "AB");
    EXPECT_EQ(menu->PackManager.BestScores[1][0], 777);
    ClickButton(B::HighscoreOk);
    ClickButton(B::MainPlay);
    ClickButton(B::NormalGame);
    ClickButton(B::PlayStart);
    ExpectTheHeroThrowsWith([this] { Stick(0, 0, 2); }, [](bool down) {
        JoystickState state;
        if (down) state.rgbButtons[5] = kDownBit;
        SetTestJoystick(state);
    });
    EXPECT_EQ(nJoyFire, 5);
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

}  // namespace
