/*
 * Steps the interface through the program's globals: a frame sets the two frame times, then
 * updates and draws. Those globals outlive a fixture, so they are cleared both when it is made and
 * when it goes, and one test's flags do not reach the next.
 */
#include "support/InterfaceFixtures.h"

#include "engine/GameState.h"
#include "engine/SpriteDrawer.h"
#include "gamedata/Controls.h"
#include "gamedata/GameResources.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"

namespace test {

namespace {

// The controller's settings as the program starts with them.
struct JoySettings {
    int plusX = nJoyPlusX, minusX = nJoyMinusX, plusY = nJoyPlusY, minusY = nJoyMinusY;
    int fire = nJoyFire, jump = nJoyJump, escape = nJoyESC;
    void Restore() const {
        nJoyPlusX = plusX;
        nJoyMinusX = minusX;
        nJoyPlusY = plusY;
        nJoyMinusY = minusY;
        nJoyFire = fire;
        nJoyJump = jump;
        nJoyESC = escape;
    }
};

// Copied during static initialisation, before a fixture calls LoadControls, so Restore brings back
// the values from before any loading.
const JoySettings kStartJoySettings;

}  // namespace

void ClearInterfaceState() {
    bGamePaused = 0;
    bLevelComplete = 0;
    bGameOver = 0;
    bLevelDone = 0;
    bReturnToMenu = false;
    bQuitToMenu = 0;
    nEndReason = 0;
    bLastLevel = 0;
    bFirstLevel = 0;
    bBossLevel = 0;
    bDemoMode = 0;
    bHeroAppearing = 0;
    nWorld = 0;
    nLevelIndex = 0;
    nScore = 0;
    nLives = 0;
    nBossLife = 0;
    nBossMaxLife = 0;
    fBossBarBlinkTime = 0.0;
    nBossBarBlinks = 0;
    bBossBarShown = 1;
    fUiFrameTime = 0.0;
    fGameFrameTime = 0.0;
    fBrightness = 100.0;
    kStartJoySettings.Restore();
}

InterfaceOnShippedData::InterfaceOnShippedData() {
    // Clearing also restores the joystick settings, so it has to come before LoadControls; the
    // other way round it would undo whatever was loaded into them.
    ClearInterfaceState();
    GameResources().LoadControls();
}

InterfaceOnShippedData::~InterfaceOnShippedData() {
    ui.Release();
    ClearInterfaceState();
}

HRESULT InterfaceOnShippedData::Start() {
    const HRESULT result = ui.Init();
    ui.Reset();
    return result;
}

void InterfaceOnShippedData::Frame(double uiTime) {
    fUiFrameTime = uiTime;
    // A pause stops game time only: the interface still gets its own time and goes on updating.
    fGameFrameTime = bGamePaused ? 0.0 : uiTime;
    ui.Update();
    ui.Draw();
}

bool InterfaceOnShippedData::FadeIn() {
    // The comparison is exact, so the loop ends early only when Brightness lands on 100.0 itself,
    // not merely near it.
    for (int i = 0; i < 200 && ui.Brightness != 100.0; ++i) Frame();
    return ui.Brightness == 100.0;
}

void InterfaceOnShippedData::OpenFully(const InterfacePanel* panel, const InterfaceButton* button) {
    for (int i = 0; i < 200 && !(panel->bOpened && button->FadeAlpha == 255.0); ++i) Frame();
    // A failed assertion returns from this helper only; the calling test runs on unless it checks
    // for the failure.
    ASSERT_TRUE(panel->bOpened);
    ASSERT_EQ(button->FadeAlpha, 255.0);
}

std::vector<std::uint32_t> InterfaceOnShippedData::Render() {
    device.Clear();
    ui.Draw();
    return device.Frame();
}

void InterfaceOnShippedData::Keep(const std::vector<std::uint32_t>& frame, const std::string& name) {
    KeepFrame(frame, name);
}

}  // namespace test
