#pragma once
// The program's entry and its outermost frame: start-up, the message loop that runs
// one AppFrame whenever no window message waits, the window procedure, and teardown.

#include "platform/types.h"
#include "platform/window.h"

inline constexpr const char* kAppTitle = "Pomka: Frostwick Tales";
inline constexpr const char* kLogFileName = "PomkaFWT.log";
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;
// Start-up keeps the loading screen up at least this long.
inline constexpr DWORD kLoadingScreenMs = 3000;

// Runs the program: start-up, the message loop, teardown. 0 after a normal run;
// 1 when start-up failed.
int WinMain(const void* instance);
HRESULT InitApp();
void AppFrame();
platform::LRESULT WndProc(platform::WindowHandle window, unsigned message, platform::WPARAM wParam,
                          platform::LPARAM lParam);

// Any key and any controller button in play closes a result panel that is fully open;
// without an interface there is nothing to close.
void CloseResultPanels();

// Sleeps until the loading screen, up from t0 and still up at t1, has been shown long
// enough.
void WaitOutLoadingScreen(DWORD t0, DWORD t1);

// The teardown after the loop, in its order: the music, input, the device, the
// loading pictures, the log, the window. Safe on whatever start-up made.
void TeardownApp();

// main: builds the singletons, runs WinMain, destroys them.
int RunProgram();
