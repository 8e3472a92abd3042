// The interface's drawing, over everything else of the frame: the status bar, the boss
// bar, the demo caption, the three numbers, then the panels in use with their buttons
// and the cursor.

#include <cstdio>

#include "engine/GameState.h"
#include "gameplay/GameInterface.h"
#include "gameplay/InterfaceLayout.h"
#include "gameplay/RuleGlobals.h"

using namespace interface_layout;

namespace {

constexpr DWORD kOpaqueWhite = 0xFFFFFFFF;
// The blue of the boss bar's units.
constexpr DWORD kBossBarBlue = 0x37;

// A picture that did not load is left out, rather than drawn as a plain white quad.
bool Loaded(const Texture& texture) { return texture.pTexture != nullptr; }

void PrintNumber(BitmapFont& font, int value, POINT at) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    font.PrintText(text, at.x, at.y, 1.0, 0, 1, kOpaqueWhite);
}

}  // namespace

DWORD BossBarColour(int life, int maxLife) {
    const double percent = maxLife > 0 ? static_cast<double>(life) / maxLife * 100.0 : 0.0;
    const int red = percent <= 50.0 ? 255 : 255 - static_cast<int>((percent - 50.0) * 5.1);
    const int green = percent >= 50.0 ? 255 : static_cast<int>(percent * 5.1);
    return 0xFF000000u | (static_cast<DWORD>(red) << 16) | (static_cast<DWORD>(green) << 8) | kBossBarBlue;
}

void GameInterface::Draw() {
    // Full brightness over the dimmed scene, fading with it only on the way out; while
    // just loaded, the scene's own.
    if (!bJustLoaded) SetBrightness(bFadeOut ? 2.0 * Brightness : 100.0);

    DrawStatusBar();
    if (bBossLevel) DrawBossBar();
    if (bDemoMode)
        DrawAnimation(DemoMovieSet, &DemoMovieAnim, kDemoCaptionAt.x, kDemoCaptionAt.y, -1.0, 1, 1, -1.0, 0, 1, 1,
                      kOpaqueWhite);
    PrintNumber(SmallFont, nLevelIndex + 1, kLevelNumberAt);
    PrintNumber(ScoreFont, nScore, kScoreAt);
    PrintNumber(SmallFont, nLives, kLivesAt);

    if (bHintShown) DrawPausingPanel(pPanelHint.get(), bHintButton, {pButtonOk});
    if (bEscShown) DrawPausingPanel(pPanelEsc.get(), bEscButtons, {pButtonYes, pButtonNo});

    if (bLCShown && pPanelLC) pPanelLC->Draw(kPanelCentre.x, kPanelCentre.y);
    if (bPCShown && pPanelPC) pPanelPC->Draw(kPanelCentre.x, kPanelCentre.y);
    if (bGOShown && pPanelGO) pPanelGO->Draw(kPanelCentre.x, kPanelCentre.y);
}

// The last tile reaches past the screen's right edge.
void GameInterface::DrawStatusBar() {
    for (int i = 0; i < kStatusTileCount; ++i) {
        const Texture& tile = StatusTiles[static_cast<std::size_t>(i)];
        if (Loaded(tile)) DrawSprite(tile, kStatusTileSize * i, kStatusBarY, 0, 0, kOpaqueWhite);
    }
}

void GameInterface::DrawBossBar() {
    const int maxLife = nBossMaxLife, life = nBossLife;
    const DWORD colour = BossBarColour(life, maxLife);
    const int half = (maxLife * kBossBarUnitPitch + kBossBarEndRoom) / 2;
    if (Loaded(texBossLife)) DrawSprite(texBossLife, kBossBarCentreX - half, kBossBarY, 0, 1, kOpaqueWhite);

    // After a boss hit the units disappear and come back three times.
    if (nBossBarBlinks < kBossBarBlinkCount) {
        fBossBarBlinkTime -= fUiFrameTime;
        if (fBossBarBlinkTime <= 0.0) {
            bBossBarShown = !bBossBarShown;
            fBossBarBlinkTime = kBossBarBlinkTime;
            nBossBarBlinks += 1;
        }
    }
    if (nBossBarBlinks >= kBossBarBlinkCount) bBossBarShown = 1;
    if (!bBossBarShown) return;

    const int firstX = kBossBarCentreX + kBossBarFirstUnitDx - half;
    for (int i = 0; i < maxLife; ++i) {
        const Texture& unit = i < life ? texBossLife1 : texBossLife0;
        if (Loaded(unit)) DrawSprite(unit, firstX + kBossBarUnitPitch * i, kBossBarY, 0, 1, colour);
    }
}

// The buttons show once the opening panel has reached full size and go once the
// closing one has shrunk below it; in the frames between, no button is touched.
void GameInterface::DrawPausingPanel(InterfacePanel* panel, int buttonsShown,
                                     std::initializer_list<InterfaceButton*> shown) {
    if (panel == nullptr) return;
    panel->Draw(kPanelCentre.x, kPanelCentre.y);
    const bool open = !panel->bClosing && buttonsShown;
    const bool closing = panel->bClosing && !buttonsShown;
    if (open || closing) {
        for (auto& button : Buttons) button->bDrawn = 0;
        if (open)
            for (InterfaceButton* button : shown)
                if (button != nullptr && button->UpdateAndDraw(ptMouse.x, ptMouse.y)) bButtonHovered = 1;
        for (auto& button : Buttons) button->FadeOut();
    }
    DrawCursor();
}

// Top-left at the mouse: it plays to its last frame over a button and back elsewhere.
void GameInterface::DrawCursor() {
    DrawAnimation(CursorSet, &CursorAnim, ptMouse.x, ptMouse.y, fUiFrameTime, 1, 0, -1.0, 0, bButtonHovered, 0,
                  kOpaqueWhite);
    bButtonHovered = 0;
}
