#include "engine/AppWindow.h"

#include "engine/GameState.h"
#include "platform/dialog.h"

const void* hAppInstance = nullptr;
platform::WindowHandle hMainWnd = nullptr;
std::string szAppTitle;

int AppWindow::CreateAppWindow(const char* title, const void* /*instance*/, platform::WindowProcedure procedure,
                               int x, int y, int width, int height, int /*iconId*/) {
    szAppTitle = title;
    hMainWnd = nullptr;
    // Full screen covers the desktop at its own size, with the picture letterboxed
    // into it; a window gets a client area of exactly width x height.
    if (bFullScreen) hMainWnd = platform::CreateAppWindow(title, procedure, true, 0, 0, width, height);
    else hMainWnd = platform::CreateAppWindow(title, procedure, false, x, y, width, height);
    return hMainWnd != nullptr ? 1 : 0;
}

void AppWindow::ShowAppWindow() { platform::ShowAppWindow(hMainWnd); }

void ErrorBox(const char* text) {
    platform::ShowSystemCursor(true);
    platform::DebugOutput(text);
    platform::ShowMessageBox(szAppTitle, text);
    platform::ShowSystemCursor(false);
}
