#include "engine/App.h"

#include <string>

#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "platform/clock.h"
#include "platform/profile.h"

namespace {

void WriteBanner() {
    const std::string rule(52, '=');
    LogPrintf(pLog, "%s\n", rule.c_str());
    LogPrintf(pLog, "%s", kAppTitle);
    LogPrintf(pLog, "\n%s\n", rule.c_str());
    LogPrintf(pLog, "\n");
}

int ReadConfigInt(const char* key, int defaultValue) {
    return platform::ProfileGetInt(kConfigSection, key, defaultValue, kConfigPath);
}

}  // namespace

HRESULT InitApp() {
    pLog = new Log(kLogFileName);
    WriteBanner();

    bFullScreen = ReadConfigInt("FullScreen", 3);
    bLoadingLog = ReadConfigInt("LoadingLog", 3);

    if (!g_Window->CreateAppWindow(kAppTitle, hAppInstance, WndProc, 0, 0, kScreenWidth, kScreenHeight, 101))
        return E_FAIL;

    // Not yet built: the music object on "Data\Music\MenuMusic.ogg", the 70 sound
    // effects and their "Music & Sounds Loading   OK" line.

    nDepth = ReadConfigInt("Depth", 16);
    bVSync = ReadConfigInt("Vsync", 3);
    bShowFPS = ReadConfigInt("ShowFPS", 3);
    bDebugCheats = ReadConfigInt("DebugCheats", 0);

    // Not yet built: the device for the 800x600 back buffer.

    g_Window->ShowAppWindow();

    // Not yet built: the loading pictures, the name picture and loading step 1.
    const DWORD t0 = platform::TimeGetTime();

    // Not yet built: the keyboard, mouse and controller devices; clearing the shakes.

    if (ReadConfigInt("DemoMode", 0) != 0) {
        bDemoMode = 1;
        g_Menu->PackManager.NextDemoLevel(false);
        nWorld = static_cast<int>(g_Menu->PackManager.GetWorld());
        platform::ProfileWriteString(kConfigSection, "DemoMode", "0", kConfigPath);
        nGameMode = 1;
        // Not yet built: the demo level's world, grids and game, the interface, and
        // the music.
    } else {
        // Not yet built: the menu and its looping music.
    }
    bFirstLevel = g_Menu->PackManager.IsFirstLevel() ? 1 : 0;

    WaitOutLoadingScreen(t0);
    return S_OK;
}

void WaitOutLoadingScreen(DWORD since) {
    const DWORD shown = platform::TimeGetTime() - since;
    if (shown < kLoadingScreenMs) platform::SleepMs(kLoadingScreenMs - shown);
}

int WinMain(const void* instance) {
    hAppInstance = instance;
    if (instance == nullptr) return 0;

    if (InitApp() < 0) {
        LogPrintf(pLog, "InitApp   FAILED");
        platform::DestroyAppWindow(hMainWnd);
        hMainWnd = nullptr;
        return 1;
    }

    // Poll while visible, so frames run as fast as they can; wait for messages while
    // minimised or after the window asked to close.
    platform::Message msg;
    platform::PeekMessage(msg, false);
    while (msg.message != platform::WM_QUIT) {
        const bool gotMessage = bAppActive ? platform::PeekMessage(msg, true) : platform::GetMessage(msg);
        if (gotMessage) platform::DispatchMessage(msg);
        else AppFrame();
    }

    // Not yet built: deleting the music, releasing input and the device, releasing
    // the loading pictures.
    delete pLog;
    pLog = nullptr;
    platform::DestroyAppWindow(hMainWnd);
    hMainWnd = nullptr;
    platform::ShutdownWindowing();
    return 0;
}

int RunProgram() {
    static const char instanceToken = 0;  // stands for the module instance handle
    CreateSingletons();
    const int result = WinMain(&instanceToken);
    DestroySingletons();
    return result;
}
