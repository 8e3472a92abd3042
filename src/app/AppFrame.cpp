#include <string>

#include "app/App.h"
#include "app/LevelSetup.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/LoadingScreen.h"
#include "engine/Sound.h"
#include "gamedata/GameResources.h"
#include "platform/profile.h"

namespace {

// The frame rate in the top-left corner, when the settings ask for it.
void DrawFrameRate() {
    if (bShowFPS) g_Screen->DrawFPS(5, 5, 0xFFFF0000);
}

// The options page asked for the other colour depth (or, with the depth flipped on
// purpose, for the other vertical sync): the device is made again and the menu with
// it. Only in full screen and in the menu; elsewhere the request waits.
void SwitchColourDepth() {
    if (!bSwitchDepth || !bFullScreen || nGameMode != 0) return;
    bSwitchDepth = false;
    g_Menu->Release();
    ReleaseLoadingScreens();
    // What the device runs at now: the way back when the new settings fail.
    const int workingDepth = nScreenDepth;
    const int workingVSync = d3dpp.bPresentOnRetrace;
    nDepth = nDepth == 32 ? 16 : 32;
    if (g_D3D->ReInitD3D(kScreenWidth, kScreenHeight, nDepth, bVSync) >= 0) {
        platform::ProfileWriteString(kConfigSection, "Depth", std::to_string(nDepth), kConfigPath);
        platform::ProfileWriteString(kConfigSection, "VSync", std::to_string(bVSync), kConfigPath);
    } else {
        // The settings file keeps the settings that work.
        nDepth = workingDepth;
        bVSync = workingVSync;
        g_D3D->ReInitD3D(kScreenWidth, kScreenHeight, nDepth, bVSync);
    }
    g_Menu->Init();
    LoadLoadingScreens();
}

}  // namespace

void CloseResultPanels() {
    if (g_Interface) g_Interface->CloseResultPanels();
}

void AppFrame() {
    SwitchColourDepth();

    if (g_D3D->CheckDevice()) return;

    g_Timer->UpdateFrameTimer();

    bLastLevel = g_Menu->PackManager.IsLastLevel() ? 1 : 0;

    g_Screen->UpdateShakes();

    if (!pd3dDevice) return;

    if (nGameMode == 0) {
        if (bReturnToMenu) {
            // The menu is rebuilt behind its loading picture.
            g_Screen->ClearScreen(0xFF000000);
            if (pMusic != nullptr) pMusic->Stop();
            DrawLoadingScreen(false);
            SetLoadingStep(1);
            g_Menu->Init();
        }
        g_Screen->BeginScene();
        g_Menu->Frame();
        DrawFrameRate();
        g_Screen->EndScene();
    } else {
        g_Menu->PlayNextMusic(false);
        if (bStartLevel) {
            // A new game or a new pack, set up behind the world's loading picture.
            bFirstLevel = g_Menu->PackManager.IsFirstLevel() ? 1 : 0;
            if (pMusic != nullptr) pMusic->Stop();
            DrawLoadingScreen(false);
            SetLoadingStep(1);
            g_World->Init();
            SetLoadingStep(2);
            CopyLevelGrids();
            if (bNextPack) {
                g_Game->ResetLevel();
                g_Game->pResources->LoadBonusTextures();
                bNextPack = 0;
            } else {
                g_Game->Init();
                nLives = nDifficulty == 0 ? 100 : 10;
                // A boss level plays its own music.
                if (!bBossLevel) g_Menu->PlayNextMusic(true);
            }
            SetLoadingStep(11);
            g_Interface->Init();
            g_Interface->Reset();
            g_Screen->ClearScreen(0xFF000000);
            SetLoadingStep(12);
            bStartLevel = false;
        }
        g_World->Update();
        g_Interface->Update();
        g_Game->Update();
        g_Screen->BeginScene();
        g_World->Draw();
        g_Game->Draw();
        g_Interface->Draw();
        DrawFrameRate();
        g_Screen->EndScene();

        // The level-complete or pack-complete panel has closed: the next level, the next
        // pack, or after the last pack the menu.
        bool leaveGame = false;
        if (bLevelDone) {
            PackManager& packs = g_Menu->PackManager;
            if (bDemoMode) {
                // The attract demo has no level flow of its own: going on here would move
                // the menu's place in the packs and unlock stages for the current player.
                bLevelDone = 0;
                bReturnToMenu = true;
                leaveGame = true;
            } else if (!bLastLevel) {
                packs.NextLevel(true);
                bFirstLevel = packs.IsFirstLevel() ? 1 : 0;
                CopyLevelGrids();
                g_Game->ResetLevel();
                g_Interface->Reset();
                g_Interface->bJustLoaded = 0;
                bLevelDone = 0;
            } else {
                bLevelDone = 0;
                if (packs.SelectLevel(packs.nStage + 1, 0)) {
                    nWorld = WorldOfCurrentLevel();
                    g_World->Release();
                    g_Interface->Release();
                    g_Game->pResources->ReleaseBonusTextures();
                    bNextPack = 1;
                    bStartLevel = true;
                } else {
                    bReturnToMenu = true;
                    leaveGame = true;
                }
            }
        }

        if (bQuitToMenu || leaveGame) {
            bQuitToMenu = 0;
            g_World->Release();
            g_Interface->Release();
            g_Game->ReleaseAll();
            nGameMode = 0;
            g_Screen->ClearScreen(0xFF000000);
        }

        if (g_Input->IsJoyButtonDown()) CloseResultPanels();
    }

    g_Screen->Present();
}
