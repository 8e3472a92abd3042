#include "engine/App.h"
#include "engine/GameState.h"

using namespace platform;

LRESULT WndProc(WindowHandle window, unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            // Not yet built: pausing the music on deactivation, resuming the menu's.
            // Only minimising stops the frames; losing the focus does not.
            bAppActive = HighWord(wParam) == 0 ? 1 : 0;
            // Not yet built: acquiring or unacquiring the input devices.
            return 0;

        case WM_CLOSE:
            bAppActive = 0;
            PostQuitMessage(0);
            return 0;

        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            // Not yet built: keys and mouse for the menu and the in-game interface,
            // the typed-characters window and the cheat words.
            break;

        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
