#pragma once
// A button of the menu. It rises under the cursor, sinks while pressed, fades in while
// its page is shown and out when it is not, and has up to three looks: an icon button
// (the five main buttons) plays its icon animation while it is the title of the open
// page and its hover animation under the cursor; a plain button may show a disabled
// picture; a selectable button (a start level) shows a selected look; a hover-animated
// button (a difficulty) plays its hover animation under the cursor.
//
// The hit rectangle is strict on all four edges: a point on its border is outside.

#include <string>

#include "engine/SpriteDrawer.h"

// The middle of a hit rectangle, where the keys put the cursor.
inline POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Everything a button is made from, as the layout file and the menu's button table
// give it. Paths may be empty where a button has no such look.
struct MenuButtonRecord {
    int Xpos = 0;
    int Ypos = 0;
    int ButtonXpos = 0;
    int ButtonYpos = 0;
    int ButtonWidth = 0;
    int ButtonHeight = 0;
    std::string NormalPath;
    std::string SecondPath;
    std::string HoverPath;
    int PixelsUp = 0;
    int PixelsPress = 0;
    double SpeedUp = 0.0;
    double SpeedPress = 0.0;
    double SpeedApear = 0.0;
    double SpeedDisapear = 0.0;
    bool bIcon = false;
    double DisAnim = 0.0;
    bool bSelectable = false;
    bool bHoverAnimated = false;
};

class MenuButton : public SpriteDrawer {
public:
    explicit MenuButton(const MenuButtonRecord& record);
    ~MenuButton();
    MenuButton(const MenuButton&) = delete;
    MenuButton& operator=(const MenuButton&) = delete;

    void SetHitRect(int x, int y, int buttonXpos, int buttonYpos, int buttonWidth, int buttonHeight);
    bool HitTest(int x, int y) const;
    // The press half of a click: marks the button when it is enabled and under (x, y).
    bool Press(int x, int y);
    // The release half: true when the button was marked and (x, y) is still on it; the
    // mark goes in every case.
    bool Release(int x, int y);

    // The frame's update of a shown button, with the cursor at (x, y): fade in, rise or
    // sink, draw the look of its state.
    void UpdateAndDraw(int x, int y);
    // The frame's update of a button not shown this frame: fade out while visible.
    void FadeOut();

    int X = 0;
    int Y = 0;
    bool bEnabled = true;
    bool bDrawn = false;
    bool bResponsive = true;
    bool bSelected = false;
    double Alpha = 0.0;
    DWORD Colour = 0x00FFFFFF;
    std::string NormalPath;
    std::string SecondPath;
    std::string HoverPath;
    Texture NormalPicture;
    TextureSet SecondSet;
    TextureSet HoverSet;
    RECT HitRect;
    bool bPressed = false;
    bool bIcon = false;
    bool bHoverAnimated = false;
    AnimParams SecondAnim;
    AnimParams HoverAnim;
    double SpeedApear = 0.0;
    double SpeedDisapear = 0.0;
    int PixelsUp = 0;
    int PixelsPress = 0;
    double SpeedUp = 0.0;
    double SpeedPress = 0.0;
    double Offset = 0.0;  // negative risen, positive sunk
    bool bHoverSoundPlayed = false;

private:
    // A look's set and its frames; a frame that does not fit the picture is logged
    // (the drawer then draws nothing for it).
    void LoadLook(TextureSet& set, AnimParams& anim, const std::string& path, AnimParams frames);
    void UpdateColour();
    void Sink();
    // Draws a set's current frame at the button's place and scale, then moves it on.
    void DrawLook(TextureSet& set, AnimParams& anim, bool forward, const float* scale);
};
