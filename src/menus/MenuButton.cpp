/*
 * Drives one menu button from loading its pictures to fading it away. In a frame the owner clears
 * bDrawn, calls UpdateAndDraw on the buttons of the open page, then FadeOut on the whole set,
 * where bDrawn makes it skip those just drawn. Both share Alpha, which gives colour and scale, and
 * Offset, which moves the picture but not HitRect, so a rising button does not slip from under the
 * cursor. Press and Release keep the click in bPressed, which the drawing reads to sink the
 * button.
 */
#include "menus/MenuButton.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "menus/MenuState.h"
#include "menus/WidgetMotion.h"

namespace {

constexpr double kOpaque = 255.0;
// The icon and hover animations: frames 0 to 3 of 128 x 128, two to a row.
constexpr int kAnimatedLastFrame = 3;
constexpr int kAnimatedFramesInLine = 2;
constexpr int kAnimatedFrameSide = 128;

}  // namespace

MenuButton::MenuButton(const MenuButtonRecord& r)
    : X(r.Xpos),
      Y(r.Ypos),
      NormalPath(r.NormalPath),
      SecondPath(r.SecondPath),
      HoverPath(r.HoverPath),
      bIcon(r.bIcon),
      bHoverAnimated(r.bHoverAnimated),
      SpeedApear(r.SpeedApear),
      SpeedDisapear(r.SpeedDisapear),
      PixelsUp(r.PixelsUp),
      PixelsPress(r.PixelsPress),
      SpeedUp(r.SpeedUp),
      SpeedPress(r.SpeedPress) {
    LoadTexture(&NormalPicture, NormalPath.c_str());
    // One-frame looks (disabled, selected) are as large as the hit rectangle reaches:
    // flush with the picture's right edge and centred on it vertically.
    const AnimParams single{0, 1, 0.0, r.ButtonXpos + r.ButtonWidth, r.ButtonHeight + 2 * r.ButtonYpos, r.DisAnim};
    const AnimParams animated{kAnimatedLastFrame, kAnimatedFramesInLine, 0.0, kAnimatedFrameSide, kAnimatedFrameSide,
                              r.DisAnim};
    // The second look stays unloaded for a button that has a hover path and is neither an icon nor
    // selectable.
    if (r.bIcon) LoadLook(SecondSet, SecondAnim, SecondPath, animated);
    else if (r.bSelectable || (!SecondPath.empty() && HoverPath.empty()))
        LoadLook(SecondSet, SecondAnim, SecondPath, single);
    if (!HoverPath.empty()) LoadLook(HoverSet, HoverAnim, HoverPath, r.bSelectable ? single : animated);
    SetHitRect(X, Y, r.ButtonXpos, r.ButtonYpos, r.ButtonWidth, r.ButtonHeight);
}

MenuButton::~MenuButton() {
    ReleaseTexture(NormalPicture);
    ReleaseTextureSet(SecondSet);
    ReleaseTextureSet(HoverSet);
}

void MenuButton::LoadLook(TextureSet& set, AnimParams& anim, const std::string& path, AnimParams frames) {
    // Stored before the load, so the frame data is set even if the pictures cannot be loaded.
    anim = frames;
    if (LoadTextureSet(&set, path.c_str()) != S_OK) return;
    if (anim.FrameWidth <= 0 || anim.FrameHeight <= 0 || anim.FrameWidth > set.Width || anim.FrameHeight > set.Width)
        LogPrintf(pLog, "%s: frames of %d x %d do not fit its width of %d, nothing of it is drawn\n", path.c_str(),
                  anim.FrameWidth, anim.FrameHeight, set.Width);
}

// The button offsets count from the picture's corner: x 100, buttonXpos 10 and buttonWidth 80 give
// 110 to 190, of which HitTest accepts 111 to 189.
void MenuButton::SetHitRect(int x, int y, int buttonXpos, int buttonYpos, int buttonWidth, int buttonHeight) {
    HitRect.left = x + buttonXpos;
    HitRect.top = y + buttonYpos;
    HitRect.right = HitRect.left + buttonWidth;
    HitRect.bottom = HitRect.top + buttonHeight;
}

bool MenuButton::HitTest(int x, int y) const {
    return HitRect.left < x && x < HitRect.right && HitRect.top < y && y < HitRect.bottom;
}

bool MenuButton::Press(int x, int y) {
    // Assigned in both cases, so a press elsewhere also clears an old mark.
    bPressed = bEnabled && HitTest(x, y);
    return bPressed;
}

bool MenuButton::Release(int x, int y) {
    const bool fired = bPressed && HitTest(x, y);
    bPressed = false;
    return fired;
}

// Alpha must lie in 0 to 255, as its whole part becomes the top byte over white: 127.5 gives
// 0x7FFFFFFF.
void MenuButton::UpdateColour() { Colour = static_cast<DWORD>(static_cast<int>(Alpha)) << 24 | 0xFFFFFFu; }

void MenuButton::Sink() { Offset = std::min(Offset + fUiFrameTime * SpeedPress, static_cast<double>(PixelsPress)); }

void MenuButton::DrawLook(TextureSet& set, AnimParams& anim, bool forward, const float* scale) {
    DrawAnimation(set, &anim, X, Y + Offset, fUiFrameTime, 1, 0, -1.0, 0, forward ? 1 : 0, 0, Colour, nullptr, scale);
}

void MenuButton::UpdateAndDraw(int x, int y) {
    bDrawn = true;
    Alpha = std::min(Alpha + fUiFrameTime * SpeedApear, kOpaque);
    // While the whole screen is still brightening, the button's own fade is skipped; otherwise the
    // two would add up.
    if (fMenuFade < 100.0) Alpha = kOpaque;
    UpdateColour();

    const bool live = bEnabled && bResponsive;
    const bool over = HitTest(x, y);
    // A held button keeps sinking even when the cursor has slid off it, since the second case does
    // not ask for over.
    if (!bPressed && over && live) {
        bCursorOverButton = true;
        Offset = std::max(Offset - fUiFrameTime * SpeedUp, -static_cast<double>(PixelsUp));
    } else if (bPressed && live) {
        bCursorOverButton = true;
        Sink();
    } else {
        Offset = Approach(Offset, 0.0, fUiFrameTime * SpeedUp);
    }

    // A fading button shrinks about its middle.
    const float scale[2] = {static_cast<float>(Alpha / kOpaque), static_cast<float>(Alpha / kOpaque)};
    if (!bEnabled) {
        DrawLook(SecondSet, SecondAnim, true, scale);
        // Rewound here, so the hover animation starts from its first frame once the button is
        // enabled again.
        HoverAnim.Frame = 0.0;
        return;
    }
    if (!bIcon && !bSelected && !bHoverAnimated) {
        DrawSprite(NormalPicture, X, Y + Offset, 0, 0, Colour, nullptr, nullptr, scale);
    } else if (SecondAnim.Frame != 0.0 && !bHoverAnimated) {
        // An icon unwinds its title animation once its page is left.
        DrawLook(SecondSet, SecondAnim, false, scale);
    } else if (HoverPath.empty()) {
        DrawSprite(NormalPicture, X, Y + Offset, 0, 0, Colour, nullptr, nullptr, scale);
    } else {
        // The flag limits the sound to one per visit: it is armed again when the cursor is seen
        // off the button.
        if (over && !bHoverSoundPlayed) {
            if (sndActivateButton != nullptr) sndActivateButton->Play(false);
            bHoverSoundPlayed = true;
        } else if (!over) {
            bHoverSoundPlayed = false;
        }
        DrawLook(HoverSet, HoverAnim, over || bSelected, scale);
    }
}

void MenuButton::FadeOut() {
    if (bDrawn || Alpha == 0.0) return;
    Alpha -= fUiFrameTime * SpeedDisapear;
    // Landing on exactly 0 is what lets the test at the top end the fade; a negative Alpha would
    // also spoil the colour byte.
    if (Alpha <= 0.0) Alpha = 0.0;
    UpdateColour();
    if (bPressed && bEnabled) Sink();
    const float scale[2] = {static_cast<float>(Alpha / kOpaque), static_cast<float>(Alpha / kOpaque)};
    if (bEnabled) {
        DrawSprite(NormalPicture, X, Y + Offset, 0, 0, Colour, nullptr, nullptr, scale);
    } else {
        DrawLook(SecondSet, SecondAnim, true, scale);
        // A fading title icon goes back to frame 0, so its animation plays from the start when it
        // is next shown.
        if (bIcon) SecondAnim.Frame = 0.0;
    }
}
