#pragma once
// A picture of the menu: it fades in over the frames in which the menu draws it and
// fades out over the frames in which it does not. The Screen panel is drawn with four
// corners that creep towards the shape of the open page.

#include <array>
#include <cstdint>
#include <string>

#include "engine/SpriteDrawer.h"

class MenuSurface : public SpriteDrawer {
public:
    // Loads the picture, or the rectangle `part` of it; one that fails stays empty (the
    // loader has shown its box). Starts invisible.
    MenuSurface(int x, int y, const char* path, double speedApear, double speedDisapear, const RECT* part = nullptr);
    ~MenuSurface();
    MenuSurface(const MenuSurface&) = delete;
    MenuSurface& operator=(const MenuSurface&) = delete;

    // The frame's update of a shown picture: fade in, then draw.
    void Draw();
    // The same for the Screen panel, whose corners move one unit at a time towards
    // Targets; no full alpha while the screen fades in.
    void DrawMorphed();
    // The frame's update of a picture not shown this frame: fade out while visible.
    void FadeOut();
    // Corner offsets, x0 y0 x1 y1 x2 y2 x3 y3 in the drawer's corner order: the shape to
    // move towards, or the one to jump to.
    void SetMorphTarget(const float* targets);
    void SetMorphCorners(const float* corners);

    int X = 0;
    int Y = 0;
    bool bDrawn = false;
    DWORD Colour = 0;
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    double Alpha = 0.0;
    double MorphTime = 0.0;
    double SpeedApear = 0.0;
    double SpeedDisapear = 0.0;
    std::array<float, 8> Corners{};
    std::array<float, 8> Targets{};
    std::string Path;
    Texture Picture;

private:
    // Alpha up by the frame and the colour of it; full alpha while the screen fades in
    // unless `fullWhileFading` is clear.
    void FadeIn(bool fullWhileFading);
    void UpdateColour();
};
