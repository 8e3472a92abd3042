#include "app/App.h"

#include <string>

#include "app/LevelSetup.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/LoadingScreen.h"
#include "engine/Log.h"
#include "engine/Sound.h"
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

    // A level out of a boss level goes on with the menu's next gameplay track.
    pfnPlayNextMusic = [](bool force) { g_Menu->PlayNextMusic(force); };

    // The music object comes first: it opens the sound device.
    pMusic = new Sound("Data\\Music\\MenuMusic.ogg", 1, true);
    LoadSounds();
    LogPrintf(pLog, "Music & Sounds Loading   OK\n\n");

    nDepth = ReadConfigInt("Depth", 16);
    bVSync = ReadConfigInt("Vsync", 3);
    bShowFPS = ReadConfigInt("ShowFPS", 3);
    bDebugCheats = ReadConfigInt("DebugCheats", 0);

    const HRESULT device = g_D3D->InitD3D(kScreenWidth, kScreenHeight, nDepth, bVSync);
    if (device < 0) return device;

    g_Window->ShowAppWindow();

    if (pd3dDevice) {
        // The first picture shows the name and its dots alone: the world and menu
        // pictures load behind it.
        LoadProgressDot();
        g_Screen->LoadTexture(&texName, "Data\\Menu\\Custom\\Name.dds");
        DrawLoadingScreen(true);
        LoadLoadingPictures();
    }
    SetLoadingStep(1);
    const DWORD t0 = platform::TimeGetTime();

    const HRESULT inputResult = g_Input->InitDirectInput(hAppInstance, hMainWnd);
    if (inputResult < 0) {
        g_Input->ReleaseDirectInput();
        return inputResult;
    }
    g_Input->AcquireInput(hMainWnd, 1);

    g_Screen->ResetShakes();

    if (ReadConfigInt("DemoMode", 0) != 0) {
        bDemoMode = 1;
        g_Menu->PackManager.NextDemoLevel(false);
        nWorld = WorldOfCurrentLevel();
        platform::ProfileWriteString(kConfigSection, "DemoMode", "0", kConfigPath);
        nGameMode = 1;
        DrawLoadingScreen(false);
        SetLoadingStep(1);
        g_World->Init();
        SetLoadingStep(2);
        CopyLevelGrids();
        g_Game->Init();
        nLives = 10;
        SetLoadingStep(11);
        g_Interface->Init();
        g_Interface->Reset();
        g_Screen->ClearScreen(0xFF000000);
        SetLoadingStep(12);
        pMusic->Play(false);
        g_Menu->PlayNextMusic(true);
    } else {
        g_Menu->Init();
        pMusic->Play(true);
    }
    bFirstLevel = g_Menu->PackManager.IsFirstLevel() ? 1 : 0;

    const DWORD t1 = platform::TimeGetTime();
    SetLoadingStep(12);
    WaitOutLoadingScreen(t0, t1);

    // The name picture belongs to start-up alone; the step goes back to 0 unseen.
    ReleaseTexture(texName);
    nLoadingStep = 0;
    return S_OK;
}

void WaitOutLoadingScreen(DWORD t0, DWORD t1) {
    const DWORD shown = t1 - t0;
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

    TeardownApp();
    return 0;
}

void TeardownApp() {
    delete pMusic;
    pMusic = nullptr;
    g_Input->ReleaseDirectInput();
    g_D3D->Cleanup();
    ReleaseLoadingScreens();
    delete pLog;
    pLog = nullptr;
    platform::DestroyAppWindow(hMainWnd);
    hMainWnd = nullptr;
    platform::ShutdownWindowing();
}

int RunProgram() {
    static const char instanceToken = 0;  // stands for the module instance handle
    CreateSingletons();
    const int result = WinMain(&instanceToken);
    DestroySingletons();
    return result;
}
