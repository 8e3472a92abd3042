#pragma once
// The main window and the error box every error message of the program goes through.

#include <string>

#include "platform/window.h"

class AppWindow {
public:
    // Creates the main window: a pop-up covering the screen when bFullScreen is set,
    // else a framed window of width x height at (x, y). 1 when a window was made.
    int CreateAppWindow(const char* title, const void* instance, platform::WindowProcedure procedure, int x, int y,
                        int width, int height, int iconId);
    void ShowAppWindow();
};

// Arrow cursor shown, the text to the debugger output, then a modal box captioned with
// the window title.
void ErrorBox(const char* text);

extern const void* hAppInstance;
extern platform::WindowHandle hMainWnd;
extern std::string szAppTitle;
