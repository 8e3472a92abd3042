#include "gameplay/GameInterface.h"

#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Sound.h"
#include "gamedata/Controls.h"
#include "gameplay/InterfaceLayout.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "platform/window.h"

int bBossBarShown = 1;
int nEndReason = 0;

using namespace interface_layout;

namespace {

// The brightness moves by this many points per time unit: up while the game runs,
// down while a panel holds it paused.
constexpr double kBrightenSpeed = 3.0;
constexpr double kDimSpeed = 2.0;

constexpr const char* kStatusPanelFiles[] = {
    "Data\\Game\\Interface\\StatusPanel1.dds",
    "Data\\Game\\Interface\\StatusPanel2.dds",
    "Data\\Game\\Interface\\StatusPanel3.dds",
    "Data\\Game\\Interface\\StatusPanel4.dds",
};

// Where the controller's buttons count as the Enter key.
bool FireOrJumpDown(const platform::JoystickState& state) {
    return Input::IsJoyButtonPressed(state, nJoyFire) || Input::IsJoyButtonPressed(state, nJoyJump);
}

}  // namespace

GameInterface::GameInterface() { bQuitToMenu = 0; }

GameInterface::~GameInterface() { Release(); }

bool GameInterface::LoadHudTexture(Texture& texture, const char* path, const RECT* part) {
    const bool loaded = LoadTexture(&texture, path, part) == S_OK;
    HudTextures.push_back(&texture);
    return loaded;
}

bool GameInterface::LoadHudTextureSet(TextureSet& set, const char* path) {
    const bool loaded = LoadTextureSet(&set, path) == S_OK;
    HudTextureSets.push_back(&set);
    return loaded;
}

HRESULT GameInterface::Init() {
    // Every picture is tried; a missing one only leaves its part of the interface
    // unseen, and the first failure is reported.
    bool loaded = true;

    CursorAnim = kCursorAnim;
    loaded &= LoadHudTextureSet(CursorSet, "Data\\Menu\\Cursor.dds");

    if (nWorld >= 0 && nWorld < static_cast<int>(std::size(kStatusPanelFiles))) {
        // One error box for a missing picture, not one a tile.
        bool tiles = true;
        for (int i = 0; i < kStatusTileCount && tiles; ++i) {
            const RECT part{kStatusTileSize * i, 0, kStatusTileSize * (i + 1), kStatusTileSize};
            tiles = LoadHudTexture(StatusTiles[static_cast<std::size_t>(i)], kStatusPanelFiles[nWorld], &part);
        }
        loaded &= tiles;
    }

    // The fonts report nothing: a missing one leaves its numbers unseen.
    ScoreFont.LoadFont("Data\\Game\\Interface\\ScoreFont.dds", "Data\\Game\\Interface\\Score.fpt");
    HudTextures.push_back(&ScoreFont.texFont);
    SmallFont.LoadFont("Data\\Game\\Interface\\SmallFont.dds", "Data\\Game\\Interface\\Small.fpt");
    HudTextures.push_back(&SmallFont.texFont);

    loaded &= LoadHudTexture(texBossLife, "Data\\Game\\Interface\\BossLife.dds");
    loaded &= LoadHudTexture(texBossLife0, "Data\\Game\\Interface\\BossLife0.dds");
    loaded &= LoadHudTexture(texBossLife1, "Data\\Game\\Interface\\BossLife1.dds");

    if (bDemoMode) {
        DemoMovieAnim = kDemoMovieAnim;
        loaded &= LoadHudTextureSet(DemoMovieSet, "Data\\Game\\Interface\\DemoMovie.dds");
    }

    CreateButtonsAndPanels();

    Brightness = 0.0;
    DimTarget = 100.0;
    bFadeOut = 0;
    bJustLoaded = 1;
    return loaded ? S_OK : E_FAIL;
}

void GameInterface::CreateButtonsAndPanels() {
    auto button = [this](const ButtonPlace& place) {
        Buttons.push_back(std::make_unique<InterfaceButton>(
            place.x, place.y, kButtonHitDx, kButtonHitDy, kButtonHitWidth, kButtonHitHeight, place.picture,
            kButtonLiftMax, kButtonSinkMax, kButtonLiftSpeed, kButtonPressSpeed, kButtonFadeInSpeed,
            kButtonFadeOutSpeed));
        return Buttons.back().get();
    };
    pButtonYes = button(kYesButton);
    pButtonNo = button(kNoButton);
    pPanelEsc = std::make_unique<InterfacePanel>("Data\\Game\\Interface\\Panel_Esc.tga", 0, nullptr);
    bEscShown = 0;
    bEscButtons = 0;
    pButtonOk = button(kOkButton);
    pPanelHint = std::make_unique<InterfacePanel>("Data\\Game\\Interface\\Panel_Hint.dds", 0, nullptr);
    bHintShown = 0;
    bHintButton = 0;
    pPanelLC = std::make_unique<InterfacePanel>("Data\\Game\\Interface\\Panel_LC.dds", 1, &kResultPanelAnim);
    pPanelPC = std::make_unique<InterfacePanel>("Data\\Game\\Interface\\Panel_PC.dds", 1, &kResultPanelAnim);
    pPanelGO = std::make_unique<InterfacePanel>("Data\\Game\\Interface\\Panel_GO.dds", 1, &kResultPanelAnim);
    bLCShown = 0;
    bPCShown = 0;
    bGOShown = 0;
}

void GameInterface::Reset() {
    bQuitConfirmed = 0;
    bGamePaused = 0;

    bEscShown = 0;
    bEscButtons = 0;
    bHintShown = 0;
    bHintButton = 0;
    bLCShown = 0;
    bPCShown = 0;
    bGOShown = 0;
    for (InterfacePanel* panel : {pPanelEsc.get(), pPanelHint.get(), pPanelLC.get(), pPanelPC.get(), pPanelGO.get()})
        if (panel != nullptr) panel->Reset();
    for (auto& button : Buttons) button->Reset();

    // Every level fades in from black.
    Brightness = 0.0;
    DimTarget = 100.0;
    bFadeOut = 0;

    SetShake(0.0, 0.0, 0);

    bLevelComplete = 0;
    bGameOver = 0;
    // No blinking at a level start.
    fBossBarBlinkTime = kBossBarBlinkTime;
    nBossBarBlinks = kBossBarBlinkCount;
    bBossBarShown = 1;

    bHintPending = bFirstLevel && !bDemoMode ? 1 : 0;
}

void GameInterface::Release() {
    for (Texture* texture : HudTextures) ReleaseTexture(*texture);
    HudTextures.clear();
    for (TextureSet* set : HudTextureSets) ReleaseTextureSet(*set);
    HudTextureSets.clear();
    Buttons.clear();
    pButtonYes = nullptr;
    pButtonNo = nullptr;
    pButtonOk = nullptr;
    pPanelEsc.reset();
    pPanelHint.reset();
    pPanelLC.reset();
    pPanelPC.reset();
    pPanelGO.reset();
}

void GameInterface::Update() {
    ptMouse = platform::GetCursorPos();
    ReadController();
    UpdateHintPanel();
    UpdateEscPanel();
    // The shell goes on to the next level or pack (the interface fades out with the
    // scene after a pack's last level), or back to the menu after the game over.
    const bool levelDone = bLevelComplete && !bBossLevel, packDone = bLevelComplete && bBossLevel;
    if (UpdateResultPanel(bLCShown, pPanelLC.get(), levelDone, sndLevelCompleted, bLastLevel)) bLevelDone = 1;
    if (UpdateResultPanel(bPCShown, pPanelPC.get(), packDone, sndLevelCompleted, bLastLevel)) bLevelDone = 1;
    if (UpdateResultPanel(bGOShown, pPanelGO.get(), bGameOver, sndGameOver, true)) {
        bReturnToMenu = true;
        bQuitToMenu = 1;
        nEndReason = kEndGameOver;
        sndGameOver->StopAllSamples();
    }
    UpdateBrightness();
}

// Fire or jump is Enter, held as long as either is down; else Escape; else the stick
// is Right or Left. Every one repeats in every frame while held.
void GameInterface::ReadController() {
    if (!pJoystick) return;
    pJoystick->Poll();
    PrevJoyState = JoyState;
    pJoystick->GetDeviceState(JoyState);
    const bool fire = FireOrJumpDown(JoyState);
    if (fire) {
        OnKeyDown(platform::VK_RETURN);
    } else if (Input::IsJoyButtonPressed(JoyState, nJoyESC)) {
        OnEscape();
    } else if (JoyState.lX > nJoyPlusX) {
        OnKeyDown(platform::VK_RIGHT);
    } else if (JoyState.lX < -nJoyMinusX) {
        OnKeyDown(platform::VK_LEFT);
    }
    if (FireOrJumpDown(PrevJoyState) && !fire) OnKeyUp(platform::VK_RETURN);
}

void GameInterface::OpenPausingPanel(InterfacePanel* panel) {
    bGamePaused = 1;
    panel->Open(kPanelOpenAlphaSpeed, kPanelOpenAmplitude, kPanelOpenPhase);
    DimTarget = kPausedBrightness;
}

// The start hint comes once a level, on the first level of the first pack, once the
// hero has landed and the level has faded in.
void GameInterface::UpdateHintPanel() {
    InterfacePanel* panel = pPanelHint.get();
    if (panel == nullptr) return;
    if (!bHintShown && !panel->bOpened && bHintPending && !bHeroAppearing && Brightness == 100.0) {
        platform::SetCursorPos(kHintCursor.x, kHintCursor.y);
        bHintShown = 1;
        bHintButton = 0;
        if (pButtonOk != nullptr) pButtonOk->Offset = 0.0;
        OpenPausingPanel(panel);
        bHintPending = 0;
        sndEsc->Play(false);
    }
    if (!bHintShown) return;
    panel->Animate();
    if (panel->bClosing) {
        if (panel->Scale <= 1.0) bHintButton = 0;
        if (panel->Alpha == 0.0) {
            DimTarget = 100.0;
            bGamePaused = 0;
            bHintShown = 0;
        }
    } else if (panel->Scale >= 1.0) {
        bHintButton = 1;
    }
}

void GameInterface::UpdateEscPanel() {
    InterfacePanel* panel = pPanelEsc.get();
    if (!bEscShown || panel == nullptr) return;
    panel->Animate();
    if (!panel->bClosing) {
        if (panel->Scale >= 1.0) bEscButtons = 1;
        return;
    }
    if (panel->Scale <= 1.0) bEscButtons = 0;
    if (panel->Alpha != 0.0) return;
    if (bQuitConfirmed) {
        // Still paused and in use while the scene fades to black; the brightness tested
        // is the one the last frame left.
        DimTarget = 0.0;
        bFadeOut = 1;
        if (Brightness == 0.0) {
            bReturnToMenu = true;
            bQuitToMenu = 1;
            nEndReason = kEndQuit;
        }
    } else {
        DimTarget = 100.0;
        bGamePaused = 0;
        bEscShown = 0;
        sndEsc->ResumeAllSamples();
    }
}

// Level complete, pack complete or game over: the panel opens when the game reports
// it, with its jingle over the silenced effects. Once a key has closed it the scene
// fades out (the interface with it when `fadeInterface`); true in the frame the scene
// has gone black, when the panel is done.
bool GameInterface::UpdateResultPanel(int& shown, InterfacePanel* panel, bool wanted, Sound* jingle,
                                      bool fadeInterface) {
    if (panel == nullptr) return false;
    if (wanted && !shown) {
        shown = 1;
        OpenPausingPanel(panel);
        jingle->StopAllSamples();
        jingle->Play(false);
    }
    if (!shown) return false;
    panel->Animate();
    if (!panel->bClosing || panel->Alpha != 0.0) return false;
    DimTarget = 0.0;
    if (fadeInterface) bFadeOut = 1;
    if (Brightness != 0.0) return false;
    shown = 0;
    return true;
}

// A paused level dims to its target (or jumps up to it when darker); a running one
// brightens to it. The clamps land exactly on the targets the panels test for.
void GameInterface::UpdateBrightness() {
    if (bGamePaused) {
        Brightness = std::max(Brightness - kDimSpeed * fUiFrameTime, DimTarget);
    } else {
        Brightness = std::min(Brightness + kBrightenSpeed * fUiFrameTime, DimTarget);
    }
    SetBrightness(Brightness);
    if (!bGamePaused && Brightness == 100.0) bJustLoaded = 0;
}
