#include "engine/App.h"
#include "engine/GameState.h"
#include "engine/Singletons.h"
#include "engine/Sound.h"

using namespace platform;

LRESULT WndProc(WindowHandle window, unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LowWord(wParam) == WA_INACTIVE) {
                if (pMusic != nullptr) pMusic->PauseMusic();
            } else if (nGameMode == 0) {
                // Not yet built: the menu's own active flag takes the place of the
                // menu-mode test. Playing a paused stream resumes it with its loop.
                if (pMusic != nullptr) pMusic->Play(false);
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
            // Not yet built: the key for the menu.
            // Letters arrive as capitals, every other key as its key-code character.
            g_Input->PushTypedChar(static_cast<char>(wParam));
            // Not yet built: the cheat words (restart, next level, unlock every stage)
            // and the keys for the in-game interface.
            break;

        case WM_KEYUP:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            // Not yet built: keys and mouse for the menu and the in-game interface.
            break;

        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
