#pragma once
// The in-game interface: everything drawn over a running level that is not the level
// itself. The status bar along the bottom with the level number, the score and the
// lives; the boss's life bar at the top; the attract demo's caption; and the five modal
// panels (Esc with Yes and No, the start hint with Ok, level complete, pack complete and
// game over) with the cursor drawn over the two that take the mouse.
//
// It owns the scene's brightness while a level runs: a level fades in from black, a
// pausing panel dims the scene to half, and a closing result or quit panel takes it to
// black before the level is left. It raises the level-flow requests the shell acts on
// (bLevelDone, bReturnToMenu, bQuitToMenu) and turns the first controller into the keys
// its panels answer.
//
// One instance, g_Interface. The shell calls Init and Reset when a game, a pack or the
// attract demo is set up, Reset alone at every further level start, Update before the
// game's and Draw after the game's in every game frame, and Release when play leaves
// for the menu or a pack ends. The key and mouse handlers are in GameInterfaceInput.cpp,
// the drawing in GameInterfaceDraw.cpp.

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/Texture.h"
#include "gamedata/World.h"
#include "gameplay/InterfaceWidgets.h"
#include "platform/input.h"
#include "platform/types.h"

class Sound;

// Whether the boss bar's life units are drawn in this part of their blink.
extern int bBossBarShown;
// Why the game was left for the menu: 1 quit from the Esc panel, 2 game over.
extern int nEndReason;

// The status bar: 13 tiles of 64 x 64 from the world's picture, along y 540.
inline constexpr int kStatusTileCount = 13;

class GameInterface : public World {
public:
    GameInterface();
    ~GameInterface() override;
    GameInterface(const GameInterface&) = delete;
    GameInterface& operator=(const GameInterface&) = delete;

    // Loads the cursor, the world's status bar, the fonts, the boss bar and (in the
    // attract demo) its caption, then makes the buttons and panels. 0, or E_FAIL when
    // one of the pictures did not load (its error box shown); the buttons and panels
    // are made either way, so the interface works without the missing picture.
    HRESULT Init() override;
    // Once a game frame, before the game's Update: the controller, the panels' opening
    // and closing and what follows them, and the scene's brightness.
    void Update() override;
    // Once a game frame, after the game has drawn: over everything.
    void Draw() override;

    // The interface's part of a level start: every panel hidden, no pause, a fade in
    // from black.
    void Reset();
    // Frees what Init made; safe to repeat.
    void Release();

    // The window procedure's keys and mouse (key: a virtual-key code), and the
    // controller's. Positions are in the 800 x 600 picture.
    void OnKeyDown(int key);
    void OnKeyUp(int key);
    void OnEscape();
    void OnMouseDown(int x, int y);
    void OnMouseUp(int x, int y);
    // Any key or controller button closes a result panel that is fully open.
    void CloseResultPanels();

    std::vector<Texture*> HudTextures;  // every texture Init loaded, the fonts' sheets included
    std::vector<TextureSet*> HudTextureSets;
    int bQuitConfirmed = 0;  // Yes on the Esc panel: leave once it has closed
    int bJustLoaded = 1;     // while set, Draw leaves the brightness Update set alone
    TextureSet CursorSet;
    AnimParams CursorAnim;
    int bButtonHovered = 0;  // a button under the mouse or pressed in this frame's drawing
    std::array<Texture, kStatusTileCount> StatusTiles;
    Texture texBossLife;   // the bar's end picture
    Texture texBossLife0;  // an empty life unit
    Texture texBossLife1;  // a full life unit
    TextureSet DemoMovieSet;
    AnimParams DemoMovieAnim;
    BitmapFont ScoreFont;
    BitmapFont SmallFont;  // the level number and the lives
    std::vector<std::unique_ptr<InterfaceButton>> Buttons;  // Yes, No, Ok
    InterfaceButton* pButtonYes = nullptr;
    InterfaceButton* pButtonNo = nullptr;
    InterfaceButton* pButtonOk = nullptr;
    POINT ptMouse;
    platform::JoystickState JoyState;
    platform::JoystickState PrevJoyState;
    // The Esc panel asks whether to quit: in use, the panel, Yes and No shown.
    int bEscShown = 0;
    std::unique_ptr<InterfacePanel> pPanelEsc;
    int bEscButtons = 0;
    // The start hint: in use, the panel, Ok shown, still to be shown in this level.
    int bHintShown = 0;
    std::unique_ptr<InterfacePanel> pPanelHint;
    int bHintButton = 0;
    int bHintPending = 0;
    int bLCShown = 0;  // level complete
    std::unique_ptr<InterfacePanel> pPanelLC;
    int bPCShown = 0;  // pack complete: a boss level is won
    std::unique_ptr<InterfacePanel> pPanelPC;
    int bGOShown = 0;  // game over
    std::unique_ptr<InterfacePanel> pPanelGO;
    double Brightness = 0.0;  // of the scene, in percent
    double DimTarget = 100.0;
    int bFadeOut = 0;  // the interface fades out with the scene

private:
    // A picture of Init, listed for Release; false when it failed.
    bool LoadHudTexture(Texture& texture, const char* path, const RECT* part = nullptr);
    bool LoadHudTextureSet(TextureSet& set, const char* path);
    void CreateButtonsAndPanels();

    void ReadController();
    void UpdateHintPanel();
    void UpdateEscPanel();
    bool UpdateResultPanel(int& shown, InterfacePanel* panel, bool wanted, Sound* jingle, bool fadeInterface);
    void UpdateBrightness();

    void DrawStatusBar();
    void DrawBossBar();
    // A pausing panel with its buttons (those shown while `buttonsShown`) and the cursor.
    void DrawPausingPanel(InterfacePanel* panel, int buttonsShown, std::initializer_list<InterfaceButton*> shown);
    void DrawCursor();

    // The panel is in use and fully open; the button (its first) has fully faded in.
    bool PanelReady(int inUse, const InterfacePanel* panel) const;
    static bool FadedIn(const InterfaceButton* button);
    void OpenPausingPanel(InterfacePanel* panel);
};

// The bar's colour at this life: green when full, yellow at half, red near the end.
DWORD BossBarColour(int life, int maxLife);
