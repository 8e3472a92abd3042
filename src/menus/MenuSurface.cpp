/*
 * Keeps a picture's alpha moving with the frame time and draws it with the colour made from that
 * alpha. Draw and DrawMorphed raise alpha and set bDrawn; FadeOut acts only once bDrawn is clear,
 * and clearing it is left to the caller.
 */
#include "menus/MenuSurface.h"

#include <algorithm>

#include "engine/GameState.h"
#include "menus/MenuState.h"

namespace {

constexpr double kOpaque = 255.0;

}  // namespace

MenuSurface::MenuSurface(int x, int y, const char* path, double speedApear, double speedDisapear, const RECT* part)
    : X(x), Y(y), SpeedApear(speedApear), SpeedDisapear(speedDisapear), Path(path) {
    LoadTexture(&Picture, path, part);
}

MenuSurface::~MenuSurface() { ReleaseTexture(Picture); }

void MenuSurface::UpdateColour() {
    // Alpha loses its fraction and takes the top byte: 127.5 with white gives 0x7FFFFFFF.
    Colour = static_cast<DWORD>(static_cast<int>(Alpha)) << 24 | static_cast<DWORD>(R) << 16 |
             static_cast<DWORD>(G) << 8 | B;
}

void MenuSurface::FadeIn(bool fullWhileFading) {
    bDrawn = true;
    Alpha = std::min(Alpha + fUiFrameTime * SpeedApear, kOpaque);
    if (fullWhileFading && fMenuFade < 100.0) Alpha = kOpaque;
    UpdateColour();
}

void MenuSurface::Draw() {
    FadeIn(true);
    DrawSprite(Picture, X, Y, 0, 0, Colour);
}

void MenuSurface::DrawMorphed() {
    FadeIn(false);
    // At most one step a frame, as the excess over 1.0 is dropped.
    MorphTime += fUiFrameTime * SpeedApear;
    if (MorphTime > 1.0) {
        MorphTime = 0.0;
        // One unit a step, so a page's shape is reached at the same pace whatever the
        // distance; within a unit the corner lands on its target.
        for (std::size_t i = 0; i < Corners.size(); ++i) {
            // The cast cuts the fraction, so a corner 2.5 away moves to 1.5 and then lands.
            const int d = static_cast<int>(Corners[i] - Targets[i]);
            if (d > 1) Corners[i] -= 1.0f;
            else if (d < -1) Corners[i] += 1.0f;
            else Corners[i] = Targets[i];
        }
    }
    DrawSprite(Picture, X, Y, 0, 0, Colour, nullptr, nullptr, nullptr, nullptr, 0.0f, 1, Corners.data());
}

void MenuSurface::FadeOut() {
    if (bDrawn || Alpha == 0.0) return;
    Alpha -= fUiFrameTime * SpeedDisapear;
    // Stopping at exactly 0.0 lets the test above end the drawing.
    if (Alpha <= 0.0) Alpha = 0.0;
    UpdateColour();
    DrawSprite(Picture, X, Y, 0, 0, Colour);
}

void MenuSurface::SetMorphTarget(const float* targets) { std::copy(targets, targets + Targets.size(), Targets.begin()); }

void MenuSurface::SetMorphCorners(const float* corners) { std::copy(corners, corners + Corners.size(), Corners.begin()); }
