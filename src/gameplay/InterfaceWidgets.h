#pragma once
// The two widgets of the in-game interface's modal panels. A panel is a picture (a
// still, or a two-frame animation) that pops in with a springy wobble of its scale and
// shrinks away fading when it closes; it counts as fully open only once the wobble has
// died down. A button is a picture that fades in while it is drawn, lifts under the
// mouse, sinks while pressed and fades out once it is no longer drawn.
//
// Both run on fUiFrameTime, the frame time that keeps running while the game is paused.

#include <string>

#include "engine/SpriteDrawer.h"
#include "engine/Texture.h"
#include "platform/types.h"

class InterfacePanel : public SpriteDrawer {
public:
    // A still panel loads the whole picture at `path`; an animated one loads the strip
    // and takes a copy of `anim` when given. A picture that fails to load leaves the
    // panel empty (its error box shown): it still opens and closes unseen.
    InterfacePanel(std::string path, int animated, const AnimParams* anim);
    ~InterfacePanel();
    InterfacePanel(const InterfacePanel&) = delete;
    InterfacePanel& operator=(const InterfacePanel&) = delete;

    // Hidden again: every value and flag back to 0.
    void Reset();
    // Starts the opening from nothing.
    void Open(double alphaSpeed, double amplitude, double phase);
    // Starts the closing from the panel's scale and opacity as they are.
    void Close(double alphaSpeed, double amplitude, double phase);
    // One frame of the opening or closing.
    void Animate();
    // Centred at (x, y), at its scale and opacity.
    void Draw(double x, double y);

    double Scale = 0.0;
    double Alpha = 0.0;  // 0 to 255
    double AlphaSpeed = 0.0;
    double Amplitude = 0.0;  // of the wobble around scale 1
    double Phase = 0.0;
    int bClosing = 0;
    int bOpened = 0;  // fully open: the opening wobble has died down
    int bAnimated = 0;
    Texture Picture;
    TextureSet Frames;
    AnimParams Anim;
};

// The springy wobble of the panels' scale at phase p. The constants are the panels'
// feel, not pi: they set when an opening panel first reaches full size (22.3 time units
// in) and when it stands still (50).
double PanelWobble(double phase);

class InterfaceButton : public SpriteDrawer {
public:
    // Top-left corner (x, y); the hit rectangle lies (hitDx, hitDy) inside it. The
    // picture is loaded whole; a failed load leaves it empty and the button still works.
    InterfaceButton(int x, int y, int hitDx, int hitDy, int hitWidth, int hitHeight, std::string picturePath,
                    int liftMax, int sinkMax, double liftSpeed, double pressSpeed, double fadeInSpeed,
                    double fadeOutSpeed);
    ~InterfaceButton();
    InterfaceButton(const InterfaceButton&) = delete;
    InterfaceButton& operator=(const InterfaceButton&) = delete;

    void Reset();
    // Strictly inside the hit rectangle.
    bool HitTest(int x, int y) const;
    // The press starts when it lands on the button.
    bool Press(int x, int y);
    // True when a press that started on the button ends on it; the press is over
    // either way.
    bool Release(int x, int y);
    // Fades in, lifts under the mouse or sinks while pressed, and draws: 1 when the
    // button is hovered or pressed.
    int UpdateAndDraw(int mouseX, int mouseY);
    // A button not drawn in this frame fades out, shrinking, and is drawn so.
    void FadeOut();

    int X = 0;  // top-left corner of the picture
    int Y = 0;
    unsigned char bDrawn = 0;  // drawn in this frame; the interface clears it first
    double FadeAlpha = 0.0;    // opacity 0 to 255, and the drawn size (FadeAlpha / 255)
    DWORD Colour = 0x00FFFFFF;
    Texture Picture;
    RECT HitRect;
    unsigned char bPressed = 0;
    double FadeInSpeed = 0.0;
    double FadeOutSpeed = 0.0;
    int LiftMax = 0;  // pixels up under the mouse
    int SinkMax = 0;  // pixels down while pressed
    double LiftSpeed = 0.0;
    double PressSpeed = 0.0;
    double Offset = 0.0;  // -LiftMax (lifted) to SinkMax (sunk)

private:
    void SetColourFromFade();
    void Sink();
    void DrawAtFade();
};
