#include <string>

#include "app/App.h"
#include "app/LevelSetup.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Sound.h"

using namespace platform;

namespace {

// The typed words that restart the level and skip to the next one, and with the debug
// setting on their one-key codes: F5 and F6, keys whose codes no letter or digit key
// types.
const char* const kRestartWord = "TUMBRILOX";
const char* const kNextLevelWord = "WICKBURDOCKSMOG";
const std::string kRestartCode(1, static_cast<char>(VK_F1 + 4));
const std::string kNextLevelCode(1, static_cast<char>(VK_F1 + 5));
// The menu's word that unlocks every stage, and its debug code: F12 twice.
const char* const kUnlockWord = "JOBFURNACEPIGWHELK";
const std::string kUnlockCode(2, static_cast<char>(VK_F1 + 11));

// The restart and next-level cheats of a game in play.
void CheckLevelCheats() {
    if (g_Input->MatchTypedWord(bDebugCheats ? kRestartCode : kRestartWord)) {
        g_Game->ResetLevel();
        g_Interface->Reset();
        sndCheat->Play(false);
    }
    // On the last level of a pack the word is used up and nothing happens.
    if (g_Input->MatchTypedWord(bDebugCheats ? kNextLevelCode : kNextLevelWord) &&
        !g_Menu->PackManager.IsLastLevel()) {
        PackManager& packs = g_Menu->PackManager;
        packs.NextLevel(true);
        bFirstLevel = packs.IsFirstLevel() ? 1 : 0;
        CopyLevelGrids();
        g_Game->ResetLevel();
        g_Interface->Reset();
        sndCheat->Play(false);
    }
}

// The keys of the in-game interface's panels; every key may close a result panel.
void InterfaceKeyDown(unsigned key) {
    switch (key) {
        case VK_RETURN:
        case VK_LEFT:
        case VK_RIGHT: g_Interface->OnKeyDown(static_cast<int>(key)); break;
        case VK_PAUSE:
        case VK_ESCAPE: g_Interface->OnEscape(); break;
        default: break;
    }
    CloseResultPanels();
}

// The mouse in client pixels: the menu's in menu mode, the interface's panels in a game.
void RouteMouse(unsigned message, int x, int y) {
    if (nGameMode != 0) {
        if (message == WM_LBUTTONDOWN) g_Interface->OnMouseDown(x, y);
        else if (message == WM_LBUTTONUP) g_Interface->OnMouseUp(x, y);
        return;
    }
    if (message == WM_MOUSEMOVE) g_Menu->OnMouseMove(x, y);
    else if (message == WM_LBUTTONDOWN) g_Menu->OnMouseDown(x, y, false);
    else g_Menu->OnMouseUp(x, y);
}

}  // namespace

LRESULT WndProc(WindowHandle window, unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LowWord(wParam) == WA_INACTIVE) {
                if (pMusic != nullptr) pMusic->PauseMusic();
            } else if (pMusic != nullptr && (g_Menu->bActive || (nGameMode == 1 && pMusic->IsMusicPaused()))) {
                // Playing a paused stream resumes it with its loop. A game's track goes on
                // too, where it was paused, instead of ending up skipped.
                pMusic->Play(false);
            }
            // Only minimising stops the frames; losing the focus does not.
            bAppActive = HighWord(wParam) == 0 ? 1 : 0;
            g_Input->AcquireInput(window, bAppActive);
            return 0;

        case WM_CLOSE:
            bAppActive = 0;
            PostQuitMessage(0);
            return 0;

        case WM_KEYDOWN:
            if (nGameMode == 0) g_Menu->OnKeyDown(static_cast<int>(wParam));
            // Letters arrive as capitals, every other key as its key-code character.
            g_Input->PushTypedChar(static_cast<char>(wParam));
            if (nGameMode == 1) CheckLevelCheats();
            if (nGameMode == 0 && g_Input->MatchTypedWord(bDebugCheats ? kUnlockCode : kUnlockWord)) {
                g_Menu->UnlockAllLevels();
                if (sndCheat != nullptr) sndCheat->Play(false);
            }
            if (nGameMode == 1) InterfaceKeyDown(static_cast<unsigned>(wParam));
            break;

        case WM_KEYUP:
            if (nGameMode == 1 && wParam == VK_RETURN) g_Interface->OnKeyUp(static_cast<int>(wParam));
            else if (nGameMode == 0) g_Menu->OnKeyUp(static_cast<int>(wParam));
            break;

        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            RouteMouse(message, static_cast<int>(LowWord(lParam)), static_cast<int>(HighWord(lParam)));
            break;

        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
