#pragma once
// The controls page (the menu's Aditional page): nine boxes that bind the six keys and
// the three controller buttons of play. A click on a box makes it wait for the next
// key or button, which it takes over from any other box that had it (Up and Jump may
// share a key). Ok writes Controls.ini, Cancel reads it back, Default writes the
// built-in set at once. The menu makes the panel at its first Init and keeps it for
// the whole run; its pictures are loaded and released with the menu's.

#include <array>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/SpriteDrawer.h"

// The waiting box's prompt blinks on this clock, shared by every box.
extern double fPromptBlinkTime;
extern bool bPromptVisible;

class ControlsPanel : public SpriteDrawer {
public:
    static constexpr int kBoxes = 9;
    static constexpr int kKeyBoxes = 6;  // Up, Down, Left, Right, Jump, Fire; then three buttons

    // One binding box: its place, whether the cursor is on it, pressed, waiting for a
    // key or button, and how far it has risen or sunk.
    struct Box {
        POINT Pos{};
        bool bPressed = false;
        bool bHovered = false;
        bool bWaitingFor = false;
        bool bEnabled = true;
        double Offset = 0.0;
    };

    // The box places, the bindings and the pictures; the menu's font prints the names
    // but is not the panel's.
    void Init(BitmapFont* font);
    // Which boxes the cursor is on; with `press` the press half of a click too.
    void UpdateHover(int x, int y, bool press);
    // The release half: a pressed box under the cursor starts waiting. Ignored while a
    // box waits.
    void OnClick(int x, int y);
    // The waiting box takes the key, or with no key down the controller button, that
    // is down; once a frame on the page, before it is drawn.
    void CaptureInput();
    void Draw(int x, int y);
    // The frame's update while the page is not shown.
    void FadeOut();
    // Controls.ini: the bindings read back (changes dropped), written, or the
    // built-in set restored and written at once.
    void LoadControls();
    void SaveControls();
    void ResetToDefault();
    void Release();

    // Whether (x, y) is on box n's click area.
    bool IsOnBox(int n, int x, int y) const;
    // Box n's click area, for moving the cursor onto it from the keys.
    RECT BoxArea(int n) const;

    bool bDrawn = false;  // drawn this frame; the menu clears it every frame
    bool bWaiting = false;
    // The key or button that a box has just taken is still held: until it is let go
    // it presses no box, so holding it cannot set the box waiting again.
    bool bHeldSinceCapture = false;
    BitmapFont* pFont = nullptr;
    Texture KeyBox;
    Texture PressAKey;
    Texture PressAButton;
    std::vector<short> Codes;        // key codes, then button numbers; -1 none
    std::vector<std::string> Names;  // as shown, in capitals
    std::array<Box, kBoxes> Boxes{};
    double Alpha = 0.0;
    DWORD Colour = 0x00FFFFFF;
    double SpeedApear = 10.0;
    double SpeedDisapear = 12.0;
    int PixelsUp = 5;
    int PixelsPress = 3;
    double SpeedUp = 0.5;
    double SpeedPress = 2.0;

private:
    // Box n's code and its name.
    void Bind(int n, short code);
    void DrawBox(int n, double offset, const float* scale);
};
