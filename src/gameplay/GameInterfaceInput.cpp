// The interface's keys and mouse. Enter presses and releases whatever button is under
// the cursor, Left and Right put the cursor on Yes and No, Escape opens and closes the
// Esc panel; a panel answers only once it is fully open, and the keys only once its
// first button has fully faded in.

#include <cstdint>

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gameplay/GameInterface.h"
#include "gameplay/InterfaceLayout.h"
#include "platform/window.h"

using namespace interface_layout;

namespace {

void ClosePanel(InterfacePanel& panel) {
    panel.Close(kPanelCloseAlphaSpeed, kPanelCloseAmplitude, kPanelClosePhase);
}

// Mouse positions arrive as the two 16-bit words of a window message.
int AsMessageWord(int v) { return static_cast<std::uint16_t>(v); }

}  // namespace

bool GameInterface::PanelReady(int inUse, const InterfacePanel* panel) const {
    return inUse && panel != nullptr && panel->bOpened;
}

bool GameInterface::FadedIn(const InterfaceButton* button) { return button != nullptr && button->FadeAlpha == 255.0; }

void GameInterface::OnKeyDown(int key) {
    if (PanelReady(bEscShown, pPanelEsc.get()) && FadedIn(pButtonYes)) {
        if (key == platform::VK_LEFT) platform::SetCursorPos(kOnYes.x, kOnYes.y);
        else if (key == platform::VK_RIGHT) platform::SetCursorPos(kOnNo.x, kOnNo.y);
        else if (key == platform::VK_RETURN) OnMouseDown(ptMouse.x, ptMouse.y);
    }
    if (PanelReady(bHintShown, pPanelHint.get()) && FadedIn(pButtonOk) && key == platform::VK_RETURN)
        OnMouseDown(ptMouse.x, ptMouse.y);
}

void GameInterface::OnKeyUp(int key) {
    if (key != platform::VK_RETURN) return;
    if (PanelReady(bEscShown, pPanelEsc.get()) && FadedIn(pButtonYes)) OnMouseUp(ptMouse.x, ptMouse.y);
    if (PanelReady(bHintShown, pPanelHint.get()) && FadedIn(pButtonOk)) OnMouseUp(ptMouse.x, ptMouse.y);
}

void GameInterface::OnEscape() {
    if (bDemoMode) {
        // The attract demo ends at the next frame.
        bReturnToMenu = true;
        bQuitToMenu = 1;
        return;
    }
    if (bLevelComplete || bGameOver) return;

    InterfacePanel* esc = pPanelEsc.get();
    if (!bEscShown) {
        // Not while the scene fades or is dimmed.
        if (esc != nullptr && !esc->bOpened && Brightness == 100.0) {
            platform::SetCursorPos(kOnNo.x, kOnNo.y);
            bEscShown = 1;
            bEscButtons = 0;
            for (InterfaceButton* button : {pButtonYes, pButtonNo})
                if (button != nullptr) button->Offset = 0.0;
            OpenPausingPanel(esc);
            sndEsc->PauseAllSamples();
            sndEsc->Play(false);
        }
    } else if (PanelReady(bEscShown, esc) && FadedIn(pButtonYes)) {
        // As No: the game resumes once the panel has closed.
        ClosePanel(*esc);
    }

    if (PanelReady(bHintShown, pPanelHint.get()) && FadedIn(pButtonOk)) ClosePanel(*pPanelHint);
}

void GameInterface::OnMouseDown(int x, int y) {
    x = AsMessageWord(x);
    y = AsMessageWord(y);
    if (PanelReady(bEscShown, pPanelEsc.get())) {
        for (InterfaceButton* button : {pButtonYes, pButtonNo})
            if (button != nullptr) button->Press(x, y);
    }
    if (PanelReady(bHintShown, pPanelHint.get()) && pButtonOk != nullptr) pButtonOk->Press(x, y);
}

void GameInterface::OnMouseUp(int x, int y) {
    x = AsMessageWord(x);
    y = AsMessageWord(y);
    if (PanelReady(bEscShown, pPanelEsc.get())) {
        const bool yes = pButtonYes != nullptr && pButtonYes->Release(x, y);
        const bool no = pButtonNo != nullptr && pButtonNo->Release(x, y);
        if (yes) {
            sndClickButton->Play(false);
            // The game is left once the panel has closed and the scene faded to black.
            ClosePanel(*pPanelEsc);
            bQuitConfirmed = 1;
        }
        if (no) {
            sndClickButton->Play(false);
            OnEscape();
        }
    }
    if (PanelReady(bHintShown, pPanelHint.get()) && pButtonOk != nullptr && pButtonOk->Release(x, y)) {
        sndClickButton->Play(false);
        ClosePanel(*pPanelHint);
    }
}

void GameInterface::CloseResultPanels() {
    if (bLevelComplete && pPanelLC && pPanelLC->bOpened) ClosePanel(*pPanelLC);
    if (bLevelComplete && pPanelPC && pPanelPC->bOpened) ClosePanel(*pPanelPC);
    if (bGameOver && pPanelGO && pPanelGO->bOpened) ClosePanel(*pPanelGO);
}
