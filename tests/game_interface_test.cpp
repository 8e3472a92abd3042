// The in-game interface on the shipped data: the scene's brightness, the start hint, the
// Esc panel by keys, mouse and controller, the result panels and where they lead, the
// boss bar, and an interface that lost its pictures or was released.

#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "engine/SpriteDrawer.h"
#include "gamedata/Controls.h"
#include "gameplay/GameInterface.h"
#include "gameplay/InterfaceLayout.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "platform/window.h"
#include "support/InterfaceFixtures.h"
#include "support/Scratch.h"

namespace {

using namespace interface_layout;
using platform::VK_LEFT;
using platform::VK_RETURN;
using platform::VK_RIGHT;

// Drives the interface frame by frame and checks its flags, brightness and cursor. A test calls
// Start, usually runs FadeIn until the level is in, then raises an event through a global flag, a
// key, a mouse call or the controller, and steps Frame until a panel has opened or gone. The Esc
// and result panels ignore keys until they are fully open, so tests wait for that before they
// expect an answer. Rule flags such as bGamePaused and bGameOver are globals shared with the
// interface, so a test has to set them before the frame or call that reads them.
class GameInterfaceTest : public test::InterfaceOnShippedData {
protected:
    // The Esc panel asked for once the level is in, then open with its buttons in.
    void OpenEscPanel() {
        // A failed ASSERT only returns from this helper, not from the test that called it; callers
        // therefore wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(Start(), S_OK);
        // Escape is ignored during the fade-in, so the level has to be in before OnEscape can open
        // the panel.
        ASSERT_TRUE(FadeIn());
        ui.OnEscape();
        ASSERT_EQ(ui.bEscShown, 1);
        OpenFully(ui.pPanelEsc.get(), ui.pButtonYes);
    }
    // Frames until the flag rises; the frames it took, or -1.
    int FramesUntil(const int& flag, int limit = 300) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (flag) return i;
        }
        return -1;
    }
    // Press and release at one point, since a release away from the pressed button fires nothing.
    // The position goes in with the calls, so no frame is needed first to read the cursor.
    void Click(POINT at) {
        ui.OnMouseDown(at.x, at.y);
        ui.OnMouseUp(at.x, at.y);
    }
};

// One Update: the scene's brightness and target before it, the frame time it runs with, and the
// brightness expected after it.
struct BrightnessCase {
    int paused;
    double brightness, target, uiTime;
    double expected;
};

TEST_F(GameInterfaceTest, TheSceneBrightensWhileRunningAndDimsWhilePausedToExactlyItsTarget) {
    ASSERT_EQ(Start(), S_OK);
    // Running adds 3 points a unit and pausing takes 2, both stopping at the target: 98.5 + 3
    // would be 101.5 and ends at 100, 51 - 2 would be 49 and ends at 50. With a frame time of 0
    // nothing moves.
    const BrightnessCase cases[] = {
        {0, 0.0, 100.0, 1.0, 3.0},     {0, 98.5, 100.0, 1.0, 100.0},  // a fade-in lands on 100
        {1, 100.0, 50.0, 1.0, 98.0},   {1, 51.0, 50.0, 1.0, 50.0},    // a pause dims to 50
        {1, 20.0, 50.0, 1.0, 50.0},                                   // a darker scene jumps up to 50
        {1, 1.5, 0.0, 1.0, 0.0},       {1, 50.0, 0.0, 0.0, 50.0},     // leaving fades to 0
    };
    for (const BrightnessCase& c : cases) {
        bGamePaused = c.paused;
        ui.Brightness = c.brightness;
        ui.DimTarget = c.target;
        fUiFrameTime = c.uiTime;
        // Only Update runs, so fBrightness still holds the scene's value here; the next test reads
        // it after a whole frame, when the interface's own brightness applies.
        ui.Update();
        EXPECT_EQ(ui.Brightness, c.expected) << c.paused << " " << c.brightness << " to " << c.target;
        EXPECT_EQ(fBrightness, c.expected);
    }
}

TEST_F(GameInterfaceTest, ALevelFadesInFromBlackAndTheInterfaceThenStaysAtFullBrightness) {
    ASSERT_EQ(Start(), S_OK);
    EXPECT_EQ(ui.Brightness, 0.0);
    EXPECT_EQ(ui.bJustLoaded, 1);
    int frames = 0;
    // The limit of 100 frames keeps a fade that never finishes from hanging the test.
    while (ui.Brightness < 100.0 && frames < 100) {
        Frame();
        ++frames;
        if (ui.Brightness < 100.0) {
            EXPECT_EQ(fBrightness, ui.Brightness) << "just loaded: the interface fades in too";
        }
    }
    // 33 frames reach 99, and the 34th is cut off at 100.
    EXPECT_EQ(frames, 34) << "3 points a unit";
    EXPECT_EQ(ui.bJustLoaded, 0);
    bGamePaused = 1;
    // One paused frame takes the scene from 100 to 98, while the interface has to stay at 100 now
    // that bJustLoaded is 0.
    ui.DimTarget = 50.0;
    Frame();
    EXPECT_EQ(fBrightness, 100.0) << "over the dimmed scene the interface is drawn at full brightness";
}

TEST_F(GameInterfaceTest, TheStartHintOpensOnceTheHeroHasLandedAndTheLevelHasFadedIn) {
    // Set before Start, because the level's reset is what decides bHintPending.
    bFirstLevel = 1;
    ASSERT_EQ(Start(), S_OK);
    EXPECT_EQ(ui.bHintPending, 1);
    // Holds the hint back although the fade-in finishes, so the two conditions are checked apart
    // from each other.
    bHeroAppearing = 1;
    ASSERT_TRUE(FadeIn());
    Frame();
    EXPECT_EQ(ui.bHintShown, 0) << "not during the hero's entry";
    bHeroAppearing = 0;
    Frame();
    ASSERT_EQ(ui.bHintShown, 1);
    EXPECT_EQ(bGamePaused, 1);
    EXPECT_EQ(ui.DimTarget, 50.0);
    const POINT cursor = platform::GetCursorPos();
    EXPECT_EQ(cursor.x, kHintCursor.x);
    EXPECT_EQ(cursor.y, kHintCursor.y);

    // Beside Ok, Enter does nothing; Escape closes it once Ok has faded in.
    OpenFully(ui.pPanelHint.get(), ui.pButtonOk);
    // The cursor position is read in the frame; without this one, the Enter below would not be
    // tested against the place beside Ok.
    Frame();
    ui.OnKeyDown(VK_RETURN);
    ui.OnKeyUp(VK_RETURN);
    EXPECT_EQ(ui.pPanelHint->bClosing, 0);
    ui.OnEscape();
    EXPECT_EQ(ui.pPanelHint->bClosing, 1);
    EXPECT_EQ(ui.bEscShown, 0) << "the same Escape opens no Esc panel";
    // Closing takes several frames, and the pause lasts until the panel is gone. The loop stops
    // early once bHintShown drops.
    for (int i = 0; i < 30 && ui.bHintShown; ++i) Frame();
    EXPECT_EQ(ui.bHintShown, 0);
    EXPECT_EQ(bGamePaused, 0);
    // The scene was dimmed to 50 and has to return to full brightness first, since the hint opens
    // only over a fully lit level. The 20 frames after that would show a second opening.
    ASSERT_TRUE(FadeIn());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(ui.bHintShown, 0) << "once a level";
}

TEST_F(GameInterfaceTest, TheStartHintClosesWithOkByMouseOrEnter) {
    bFirstLevel = 1;
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    Frame();
    ASSERT_EQ(ui.bHintShown, 1);
    OpenFully(ui.pPanelHint.get(), ui.pButtonOk);
    // Moves the cursor from beside Ok onto it. The frame that follows makes the interface notice,
    // and only then does Enter act on the button.
    platform::SetCursorPos(400, 392);
    Frame();
    // Key down only presses the button; the release is what closes the panel.
    ui.OnKeyDown(VK_RETURN);
    EXPECT_EQ(ui.pButtonOk->bPressed, 1);
    ui.OnKeyUp(VK_RETURN);
    EXPECT_EQ(ui.pPanelHint->bClosing, 1);
}

TEST_F(GameInterfaceTest, NoHintInTheDemoOrAfterTheFirstLevel) {
    // With demo 0 it is neither the first level nor the demo; with demo 1 it is the first level,
    // but in the demo. Either way no hint may be pending.
    for (int demo : {0, 1}) {
        bFirstLevel = demo;
        bDemoMode = demo;
        ui.Reset();
        EXPECT_EQ(ui.bHintPending, 0) << demo;
    }
}

TEST_F(GameInterfaceTest, EscapeDoesNothingWhileTheLevelFadesIn) {
    ASSERT_EQ(Start(), S_OK);
    // A single frame brings the scene to 3 of 100, well inside the fade-in.
    Frame();
    ui.OnEscape();
    EXPECT_EQ(ui.bEscShown, 0);
    EXPECT_EQ(bGamePaused, 0);
}

TEST_F(GameInterfaceTest, TheEscPanelPausesPutsTheCursorOnNoAndAnswersKeysOnlyOnceFullyOpen) {
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    ui.OnEscape();
    ASSERT_EQ(ui.bEscShown, 1);
    EXPECT_EQ(bGamePaused, 1);
    EXPECT_EQ(platform::GetCursorPos().x, kOnNo.x);
    EXPECT_EQ(platform::GetCursorPos().y, kOnNo.y);
    // 30 frames are fewer than the 50 units the panel needs to open, so the first Left comes too
    // early and must leave the cursor on No.
    for (int i = 0; i < 30; ++i) Frame();
    ui.OnKeyDown(VK_LEFT);
    EXPECT_EQ(platform::GetCursorPos().x, kOnNo.x) << "not before the panel is fully open";
    OpenFully(ui.pPanelEsc.get(), ui.pButtonYes);
    ui.OnKeyDown(VK_LEFT);
    EXPECT_EQ(platform::GetCursorPos().x, kOnYes.x);
    ui.OnKeyDown(VK_RIGHT);
    EXPECT_EQ(platform::GetCursorPos().x, kOnNo.x);
}

TEST_F(GameInterfaceTest, YesByKeysFadesTheSceneOutAndThenLeavesForTheMenu) {
    ASSERT_NO_FATAL_FAILURE(OpenEscPanel());
    // The panel opens with the cursor on No, so Left is needed before Enter can mean Yes.
    ui.OnKeyDown(VK_LEFT);
    Frame();  // the mouse position is read in the frame
    ui.OnKeyDown(VK_RETURN);
    ui.OnKeyUp(VK_RETURN);
    EXPECT_EQ(ui.bQuitConfirmed, 1);
    EXPECT_EQ(ui.pPanelEsc->bClosing, 1);
    int frames = 0;
    // The closing panel and the fade run over many frames. bReturnToMenu is checked before each of
    // them, so leaving early, while the scene is still visible, fails the test.
    while (!bQuitToMenu && frames < 200) {
        EXPECT_FALSE(bReturnToMenu);
        Frame();
        ++frames;
        if (!bQuitToMenu && ui.pPanelEsc->Alpha == 0.0) {
            // The paused scene starts this fade at 50, so doubling its brightness takes the
            // interface from 100 to 0 in step with it: at 30 the interface is at 60. The frame
            // that raises bQuitToMenu is left out of the check.
            EXPECT_EQ(fBrightness, 2.0 * ui.Brightness) << "fading with it";
        }
    }
    EXPECT_EQ(bQuitToMenu, 1);
    EXPECT_TRUE(bReturnToMenu);
    EXPECT_EQ(nEndReason, kEndQuit);
    EXPECT_EQ(bGamePaused, 1) << "the game stays paused to the end";
}

TEST_F(GameInterfaceTest, NoByMouseResumesTheGame) {
    ASSERT_NO_FATAL_FAILURE(OpenEscPanel());
    Click(kOnNo);
    EXPECT_EQ(ui.pPanelEsc->bClosing, 1);
    EXPECT_EQ(ui.bQuitConfirmed, 0);
    for (int i = 0; i < 30 && ui.bEscShown; ++i) Frame();
    EXPECT_EQ(ui.bEscShown, 0);
    EXPECT_EQ(bGamePaused, 0);
    // The target goes back to 100, so the scene brightens again once the game runs.
    EXPECT_EQ(ui.DimTarget, 100.0);
}

TEST_F(GameInterfaceTest, ClickingNoBeforeYesHasFadedInLeavesThePanelOpen) {
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    ui.OnEscape();
    while (!ui.pPanelEsc->bOpened) Frame();
    // Waiting for bOpened alone stops in the short gap between 50 and 54.2 units, where the panel
    // is open but Yes is still fading in. No must ignore the click there too, not just Yes.
    ASSERT_LT(ui.pButtonYes->FadeAlpha, 255.0) << "fully open 50 units in, Yes faded in at 54.2";
    Click(kOnNo);
    EXPECT_EQ(ui.pPanelEsc->bClosing, 0);
    EXPECT_EQ(ui.pButtonNo->bPressed, 0);
}

TEST_F(GameInterfaceTest, APressStartedOnYesAndReleasedElsewhereFiresNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenEscPanel());
    ui.OnMouseDown(kOnYes.x, kOnYes.y);
    ui.OnMouseUp(kOnNo.x, kOnNo.y);
    EXPECT_EQ(ui.pPanelEsc->bClosing, 0);
    EXPECT_EQ(ui.pButtonYes->bPressed, 0);
}

TEST_F(GameInterfaceTest, EscapeClosesTheOpenEscPanelLikeNo) {
    ASSERT_NO_FATAL_FAILURE(OpenEscPanel());
    ui.OnEscape();
    EXPECT_EQ(ui.pPanelEsc->bClosing, 1);
    EXPECT_EQ(ui.bQuitConfirmed, 0);
}

TEST_F(GameInterfaceTest, EscapeIsIgnoredOverAResultPanelAndEndsTheDemo) {
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    // The flags are raised without running a frame, so no result panel has opened yet; Escape has
    // to be refused on the flag alone. Each flag is cleared again before the next one is tried.
    for (int* flag : {&bLevelComplete, &bGameOver}) {
        *flag = 1;
        ui.OnEscape();
        EXPECT_EQ(ui.bEscShown, 0);
        *flag = 0;
    }
    // In the demo Escape asks nothing: it leaves at once, without a panel and without waiting for
    // a frame.
    bDemoMode = 1;
    ui.OnEscape();
    EXPECT_TRUE(bReturnToMenu);
    EXPECT_EQ(bQuitToMenu, 1);
    EXPECT_EQ(ui.bEscShown, 0);
}

// A result panel: which flags open it, and what its closing leads to.
struct ResultCase {
    const char* name;
    int levelComplete, gameOver, bossLevel, lastLevel;
    // Pointers to members, so that one test body can reach the flag and the panel of whichever
    // case it runs, through ui.*c.shown and ui.*c.panel.
    int GameInterface::*shown;
    std::unique_ptr<InterfacePanel> GameInterface::*panel;
    bool interfaceFades;  // the interface fades out with the scene
    bool toMenu;          // leaves for the menu, else bLevelDone
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultPanelTest : public GameInterfaceTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultPanelTest, OpensOnItsEventClosesOnAKeyOnceFullyOpenAndLeadsOn) {
    const ResultCase& c = GetParam();
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    // Set only after the level is in, so that the single frame below is the one that opens the
    // panel.
    bBossLevel = c.bossLevel;
    bLastLevel = c.lastLevel;
    bLevelComplete = c.levelComplete;
    bGameOver = c.gameOver;
    Frame();
    ASSERT_EQ(ui.*c.shown, 1);
    InterfacePanel& panel = *(ui.*c.panel);
    EXPECT_EQ(bGamePaused, 1);
    // The three flags are 0 or 1, so their sum less the expected panel is 0 only if no other one
    // is up.
    const int others = ui.bLCShown + ui.bPCShown + ui.bGOShown - 1;
    EXPECT_EQ(others, 0) << "one result panel at a time";

    // Called on a panel that has only just appeared, this must be ignored rather than remembered,
    // or the same key that ended the level could dismiss its result.
    ui.CloseResultPanels();
    EXPECT_EQ(panel.bClosing, 0) << "a key before it is fully open";
    while (!panel.bOpened) Frame();
    ui.CloseResultPanels();
    EXPECT_EQ(panel.bClosing, 1);

    int frames = 0;
    // A reference to the chosen global rather than a copy, so the loop sees the frame that raises
    // it; a copied int would stay 0 until the limit.
    const int& leaves = c.toMenu ? bQuitToMenu : bLevelDone;
    while (!leaves && frames < 200) {
        Frame();
        ++frames;
        if (leaves) break;
        if (panel.Alpha == 0.0) {
            // From a scene dimmed to 50, a fading interface is at twice the scene's brightness; in
            // the plain LevelComplete case it stays at 100 while the scene goes dark.
            EXPECT_EQ(fBrightness, c.interfaceFades ? 2.0 * ui.Brightness : 100.0);
        }
    }
    ASSERT_EQ(leaves, 1);
    EXPECT_EQ(ui.*c.shown, 0);
    if (c.toMenu) {
        EXPECT_TRUE(bReturnToMenu);
        EXPECT_EQ(nEndReason, kEndGameOver);
        EXPECT_EQ(bLevelDone, 0);
    } else {
        EXPECT_FALSE(bReturnToMenu);
        EXPECT_EQ(bQuitToMenu, 0);
    }
}

// A completed last level opens the pack panel only together with bBossLevel; without it the
// ordinary level panel appears, but the interface still fades. Game over is the one case that
// leads to the menu.
INSTANTIATE_TEST_SUITE_P(
    Panels, ResultPanelTest,
    ::testing::Values(
        ResultCase{"LevelComplete", 1, 0, 0, 0, &GameInterface::bLCShown, &GameInterface::pPanelLC, false, false},
        ResultCase{"LastLevelOfAPack", 1, 0, 0, 1, &GameInterface::bLCShown, &GameInterface::pPanelLC, true, false},
        ResultCase{"PackComplete", 1, 0, 1, 1, &GameInterface::bPCShown, &GameInterface::pPanelPC, true, false},
        ResultCase{"GameOver", 0, 1, 0, 0, &GameInterface::bGOShown, &GameInterface::pPanelGO, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameInterfaceTest, FireOrJumpOnTheControllerIsEnterAndEscapeOpensThePanel) {
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    platform::JoystickState pad;
    pad.rgbButtons[static_cast<std::size_t>(nJoyESC)] = platform::kDownBit;
    controls.SetController(pad);
    Frame();
    ASSERT_EQ(ui.bEscShown, 1) << "the controller's Escape button";
    // Let go of the button before the panel opens, so that a held Escape cannot act on it again.
    controls.SetController({});
    OpenFully(ui.pPanelEsc.get(), ui.pButtonYes);

    // The stick pushed left puts the cursor on Yes; fire presses it while held and
    // releases it once let go.
    pad = {};
    // One step beyond the nJoyMinusX setting, the smallest push that is past the threshold.
    pad.lX = -(nJoyMinusX + 1);
    controls.SetController(pad);
    Frame();
    EXPECT_EQ(platform::GetCursorPos().x, kOnYes.x);
    controls.SetController({});
    // A frame with the stick centred, so that the push and the fire button are seen as separate
    // inputs.
    Frame();
    pad = {};
    pad.rgbButtons[static_cast<std::size_t>(nJoyFire)] = platform::kDownBit;
    controls.SetController(pad);
    Frame();
    // A second frame with fire still held: the button stays pressed and must not fire before the
    // release.
    Frame();
    EXPECT_EQ(ui.pButtonYes->bPressed, 1);
    EXPECT_EQ(ui.bQuitConfirmed, 0);
    controls.SetController({});
    Frame();
    EXPECT_EQ(ui.bQuitConfirmed, 1);
}

TEST_F(GameInterfaceTest, AControllerButtonSettingOutsideThePadIsNeverPressed) {
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    // Negative numbers and numbers past the last button; indices run from 0 to 31, so 32 is the
    // first one outside.
    for (int setting : {-1, -7, 32, 200, 100000}) {
        nJoyESC = setting;
        platform::JoystickState pad;
        // With the whole pad held down, any setting wrapped or clamped into range would find a
        // pressed button and open the panel.
        pad.rgbButtons.fill(platform::kDownBit);
        controls.SetController(pad);
        // Fire and jump go out of range as well, or the held pad would also count as Enter.
        nJoyFire = nJoyJump = -1;
        Frame();
        EXPECT_EQ(ui.bEscShown, 0) << setting;
    }
}

struct BarColourCase {
    int maxLife, life;
    int red, green;
};

TEST(BossBarColour, GoesFromGreenThroughYellowToRed) {
    // Maximum life comes first in these rows, while BossBarColour takes the current life first.
    // Below half life red stays at 255 and green falls: 1 of 4 is 25 percent, and 25 x 5.1 = 127.5
    // is cut to 127. Above half green stays at 255 and red falls instead.
    const BarColourCase cases[] = {
        {4, 4, 1, 255},  // 50 x 5.1 is just below 255 in doubles
        {10, 10, 1, 255}, {6, 3, 255, 255}, {10, 5, 255, 255}, {4, 0, 255, 0}, {4, 1, 255, 127}, {6, 5, 85, 255},
    };
    for (const BarColourCase& c : cases) {
        const DWORD colour = BossBarColour(c.life, c.maxLife);
        EXPECT_EQ((colour >> 24) & 0xFF, 255u);
        EXPECT_EQ(static_cast<int>((colour >> 16) & 0xFF), c.red) << c.life << "/" << c.maxLife;
        EXPECT_EQ(static_cast<int>((colour >> 8) & 0xFF), c.green) << c.life << "/" << c.maxLife;
        EXPECT_EQ(colour & 0xFF, 0x37u);
    }
}

TEST_F(GameInterfaceTest, AfterABossHitTheLifeUnitsBlinkThreeTimesThenStay) {
    ASSERT_EQ(Start(), S_OK);
    bBossLevel = 1;
    nBossMaxLife = 4;
    nBossLife = 3;
    // A boss hit.
    fBossBarBlinkTime = 10.0;
    nBossBarBlinks = 0;
    std::vector<int> shown;
    // Six toggles 10 units apart take about 60 frames; the rest of the 80 show that the blinking
    // has really stopped.
    for (int i = 0; i < 80; ++i) {
        Frame();
        shown.push_back(bBossBarShown);
    }
    int toggles = 0;
    for (std::size_t i = 1; i < shown.size(); ++i) toggles += shown[i] != shown[i - 1];
    // Three blinks are three times off and on again, so an even number of changes ends with the
    // units visible.
    EXPECT_EQ(toggles, 6);
    // Index 8 is the ninth frame, before the 10 units are up, and index 10 the eleventh, after
    // them. The frame on the boundary is not pinned down.
    EXPECT_EQ(shown[8], 1);
    EXPECT_EQ(shown[10], 0) << "hidden after 10 units";
    EXPECT_EQ(shown.back(), 1);
    EXPECT_EQ(nBossBarBlinks, kBossBarBlinkCount);
}

TEST_F(GameInterfaceTest, ALevelStartShowsNoBlinking) {
    // As if the last level had ended in the middle of a blink. Reset has to move the count to its
    // end value, since a lower one means that blinking is still due.
    nBossBarBlinks = 2;
    ui.Reset();
    EXPECT_EQ(nBossBarBlinks, kBossBarBlinkCount);
    EXPECT_EQ(bBossBarShown, 1);
}

// Without a single picture every part still works, unseen; the result says it.
TEST(GameInterfaceWithoutPictures, InitFailsButEveryPanelStillOpensAnswersAndCloses) {
    test::ClearInterfaceState();
    test::ScratchDir empty;
    test::DrawingDevice device;
    test::GameSounds sounds;
    {
        // In a block of its own, so the interface is destroyed before the globals are cleared and
        // while the device and sounds still exist.
        GameInterface ui;
        EXPECT_EQ(ui.Init(), E_FAIL);
        ui.Reset();
        ASSERT_NE(ui.pPanelEsc, nullptr);
        ASSERT_NE(ui.pButtonYes, nullptr);
        fUiFrameTime = 1.0;
        // 40 updates of one unit cover the 34 a fade-in takes; Escape would be ignored before
        // that.
        for (int i = 0; i < 40; ++i) {
            ui.Update();
            ui.Draw();
        }
        ui.OnEscape();
        EXPECT_EQ(ui.bEscShown, 1);
        // 60 units are more than the 54.2 after which the panel and its Yes button are fully in.
        for (int i = 0; i < 60; ++i) {
            ui.Update();
            ui.Draw();
        }
        ui.OnKeyDown(VK_RETURN);
        ui.OnKeyUp(VK_RETURN);
        ui.OnEscape();
        EXPECT_EQ(ui.pPanelEsc->bClosing, 1);
        // The pixel at column 400, row 400 of a frame 800 wide must still be opaque black.
        EXPECT_EQ(device.Frame()[400 * 800 + 400], 0xFF000000u) << "nothing is drawn";
    }
    test::ClearInterfaceState();
}

TEST_F(GameInterfaceTest, AReleasedInterfaceAnswersNothingAndNeverTouchesItsPanels) {
    ASSERT_EQ(Start(), S_OK);
    ASSERT_TRUE(FadeIn());
    bGameOver = 1;
    Frame();
    ASSERT_EQ(ui.bGOShown, 1);
    while (!ui.pPanelGO->bOpened) Frame();
    // Released with an open panel and bGameOver still 1, so the calls below meet a state in which
    // they would normally act on a panel.
    ui.Release();
    // A key in the frames after the game was left.
    ui.CloseResultPanels();
    ui.OnEscape();
    ui.OnKeyDown(VK_RETURN);
    ui.OnKeyUp(VK_RETURN);
    ui.OnMouseDown(kOnYes.x, kOnYes.y);
    ui.OnMouseUp(kOnYes.x, kOnYes.y);
    Frame();
    ui.Reset();
    ui.Release();
    // There is no value to compare: the test passes if the calls above, a second Release among
    // them, return normally.
    SUCCEED();
}

TEST_F(GameInterfaceTest, AWorldWithoutAStatusBarGivesNoTilesAndNoError) {
    // The worlds are 0 to 3, so 4 has no status bar; Start must still succeed and leave the tiles
    // without textures.
    nWorld = 4;
    EXPECT_EQ(Start(), S_OK);
    for (const Texture& tile : ui.StatusTiles) EXPECT_EQ(tile.pTexture, nullptr);
}

}  // namespace
