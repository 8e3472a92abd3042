/*
 * Turns a handful of speeds and phases into the movement of modal panels and their buttons. For a
 * panel, Open or Close sets the starting values, Animate derives scale and opacity from them, and
 * Draw shows whatever the last Animate left. A button gets its press state from Press and Release,
 * while UpdateAndDraw or FadeOut moves its fade and offset and draws it. FadeOut passes over a
 * button whose bDrawn is set, so that flag has to be cleared before each frame's updates.
 */
#include "gameplay/InterfaceWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"

namespace {

constexpr double kOpaque = 255.0;
// Phase per time unit of the wobble while opening and while closing.
constexpr double kOpenPhaseSpeed = 0.07;
constexpr double kClosePhaseSpeed = 0.05;
// The opening wobble dies down by this much per time unit.
constexpr double kAmplitudeDecay = 0.02;

// White at the given opacity, 0 to 255.
DWORD WhiteAt(double alpha) { return (static_cast<DWORD>(static_cast<int>(alpha)) << 24) | 0x00FFFFFFu; }

}  // namespace

// The sine is 0 at phase 0.5 and almost -1 at phase 5, where (15.7 - 1.57) * 0.33 is about 4.66.
// An opening that begins there with amplitude 1 therefore starts near scale 0.
double PanelWobble(double phase) { return std::sin((phase * 3.14 - 1.57) * 0.33); }

InterfacePanel::InterfacePanel(std::string path, int animated, const AnimParams* anim) : bAnimated(animated) {
    if (animated) {
        LoadTextureSet(&Frames, path.c_str());
        if (anim != nullptr) Anim = *anim;
    } else {
        LoadTexture(&Picture, path.c_str());
    }
}

InterfacePanel::~InterfacePanel() {
    ReleaseTexture(Picture);
    ReleaseTextureSet(Frames);
}

void InterfacePanel::Reset() {
    Scale = 0.0;
    Alpha = 0.0;
    AlphaSpeed = 0.0;
    Amplitude = 0.0;
    Phase = 0.0;
    bClosing = 0;
    bOpened = 0;
}

// bOpened is not touched here; Close and Reset are what clear it.
void InterfacePanel::Open(double alphaSpeed, double amplitude, double phase) {
    Scale = 0.0;
    Alpha = 0.0;
    bClosing = 0;
    AlphaSpeed = alphaSpeed;
    Amplitude = amplitude;
    Phase = phase;
}

void InterfacePanel::Close(double alphaSpeed, double amplitude, double phase) {
    AlphaSpeed = alphaSpeed;
    Amplitude = amplitude;
    Phase = phase;
    bClosing = 1;
    bOpened = 0;
}

void InterfacePanel::Animate() {
    const double dt = fUiFrameTime;
    if (bClosing) {
        Phase += kClosePhaseSpeed * dt;
        // Amplitude does not decay while closing, so the sine alone shrinks the panel. From phase
        // -2.5 with amplitude 1 the scale starts near 0.97 and is about 0.2 after 17 time units,
        // when an alpha speed of 15 has brought 255 down to 0.
        Scale = std::max(PanelWobble(Phase) * Amplitude + 1.0, 0.0);
        Alpha = std::max(Alpha - dt * AlphaSpeed, 0.0);
        return;
    }
    Phase += kOpenPhaseSpeed * dt;
    if (Amplitude > 0.0) Amplitude = std::max(Amplitude - kAmplitudeDecay * dt, 0.0);
    // The clamp above lands exactly on 0.
    if (Amplitude == 0.0) bOpened = 1;
    // With Amplitude at 0 the wobble drops out and Scale is exactly 1.0, the value Draw compares
    // against.
    Scale = std::max(PanelWobble(Phase) * Amplitude + 1.0, 0.0);
    Alpha = std::min(Alpha + dt * AlphaSpeed, kOpaque);
}

void InterfacePanel::Draw(double x, double y) {
    const float scale[2] = {static_cast<float>(Scale), static_cast<float>(Scale)};
    const DWORD colour = WhiteAt(Alpha);
    // Only a panel at rest is drawn pixel for pixel.
    const int smooth = Scale != 1.0 ? 1 : 0;
    if (bAnimated) {
        DrawAnimation(Frames, &Anim, x, y, fUiFrameTime, 1, 1, -1.0, 0, 1, 1, colour, nullptr, scale, nullptr, 0.0f,
                      smooth);
    } else if (Picture.pTexture != nullptr) {
        DrawSprite(Picture, x, y, 0, 1, colour, nullptr, nullptr, scale, nullptr, 0.0f, smooth);
    }
}

InterfaceButton::InterfaceButton(int x, int y, int hitDx, int hitDy, int hitWidth, int hitHeight,
                                 std::string picturePath, int liftMax, int sinkMax, double liftSpeed,
                                 double pressSpeed, double fadeInSpeed, double fadeOutSpeed)
    : X(x),
      Y(y),
      HitRect{x + hitDx, y + hitDy, x + hitDx + hitWidth, y + hitDy + hitHeight},
      FadeInSpeed(fadeInSpeed),
      FadeOutSpeed(fadeOutSpeed),
      LiftMax(liftMax),
      SinkMax(sinkMax),
      LiftSpeed(liftSpeed),
      PressSpeed(pressSpeed) {
    LoadTexture(&Picture, picturePath.c_str());
}

InterfaceButton::~InterfaceButton() { ReleaseTexture(Picture); }

void InterfaceButton::Reset() {
    Offset = 0.0;
    FadeAlpha = 0.0;
    bPressed = 0;
    Colour = 0x00FFFFFF;
}

// The edges do not count: a rectangle from 337 to 397 takes x from 338 to 396. It stays put while
// Offset moves the picture, so a lifting button cannot slip away from the mouse.
bool InterfaceButton::HitTest(int x, int y) const {
    return HitRect.left < x && x < HitRect.right && HitRect.top < y && y < HitRect.bottom;
}

bool InterfaceButton::Press(int x, int y) {
    bPressed = HitTest(x, y) ? 1 : 0;
    return bPressed != 0;
}

bool InterfaceButton::Release(int x, int y) {
    const bool fired = bPressed && HitTest(x, y);
    bPressed = 0;
    return fired;
}

int InterfaceButton::UpdateAndDraw(int mouseX, int mouseY) {
    const double dt = fUiFrameTime;
    bDrawn = 1;
    FadeAlpha = std::min(FadeAlpha + dt * FadeInSpeed, kOpaque);
    SetColourFromFade();
    int hovered = 1;
    // A pressed button keeps sinking and counts as hovered even when the mouse has left it; only
    // Release ends that.
    if (!bPressed && HitTest(mouseX, mouseY)) {
        Offset = std::max(Offset - dt * LiftSpeed, static_cast<double>(-LiftMax));
    } else if (bPressed) {
        Sink();
    } else {
        // Back to rest, without passing it.
        const double step = dt * LiftSpeed;
        Offset = Offset < 0.0 ? std::min(Offset + step, 0.0) : std::max(Offset - step, 0.0);
        hovered = 0;
    }
    DrawAtFade();
    return hovered;
}

void InterfaceButton::FadeOut() {
    // UpdateAndDraw has already drawn the button in this frame, or nothing of it is left to show.
    if (bDrawn || FadeAlpha == 0.0) return;
    FadeAlpha = std::max(FadeAlpha - fUiFrameTime * FadeOutSpeed, 0.0);
    SetColourFromFade();
    if (bPressed) Sink();
    DrawAtFade();
}

void InterfaceButton::SetColourFromFade() { Colour = WhiteAt(FadeAlpha); }

void InterfaceButton::Sink() {
    // Only the lower end needs a limit, as the offset just grows here: from -5 to 3 at speed 2
    // takes 4 time units.
    Offset = std::min(Offset + fUiFrameTime * PressSpeed, static_cast<double>(SinkMax));
}

// Top-left at (X, Y + Offset), grown out of its centre by its opacity.
void InterfaceButton::DrawAtFade() {
    if (Picture.pTexture == nullptr) return;
    const float size = static_cast<float>(FadeAlpha * (1.0 / 255.0));
    const float scale[2] = {size, size};
    DrawSprite(Picture, X, Y + Offset, 0, 0, Colour, nullptr, nullptr, scale, nullptr, 0.0f, 0);
}
