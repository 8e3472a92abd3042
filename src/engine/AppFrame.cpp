#include "engine/App.h"
#include "engine/GameState.h"
#include "engine/LoadingScreen.h"
#include "engine/Singletons.h"
#include "engine/Sound.h"

namespace {

// The frame rate in the top-left corner, when the settings ask for it.
void DrawFrameRate() {
    if (bShowFPS) g_Screen->DrawFPS(5, 5, 0xFFFF0000);
}

}  // namespace

void AppFrame() {
    // Not yet built: the colour-depth switch.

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
            // Not yet built: the menu (which clears bReturnToMenu).
        }
        g_Screen->BeginScene();
        // Not yet built: the menu frame.
        DrawFrameRate();
        g_Screen->EndScene();
    } else {
        // Not yet built: the music playlist.
        if (bStartLevel) {
            // A new game or a new pack, set up behind the world's loading picture.
            // Not yet built: bFirstLevel from the packs.
            if (pMusic != nullptr) pMusic->Stop();
            DrawLoadingScreen(false);
            SetLoadingStep(1);
            // Not yet built: the world.
            SetLoadingStep(2);
            // Not yet built: the level's grids.
            if (bNextPack) {
                // Not yet built: the game's level reset and the new world's bonus pictures.
                bNextPack = 0;
            } else {
                // Not yet built: the game.
                nLives = nDifficulty == 0 ? 100 : 10;
                // Not yet built: the next playlist track, forced, unless the level has a boss.
            }
            SetLoadingStep(11);
            // Not yet built: the interface.
            g_Screen->ClearScreen(0xFF000000);
            SetLoadingStep(12);
            bStartLevel = false;
        }
        // Not yet built: updating the world, the interface and the game.
        g_Screen->BeginScene();
        // Not yet built: drawing the world, the game and the interface.
        DrawFrameRate();
        g_Screen->EndScene();
        // Not yet built: the next level or pack, leaving for the menu, and closing the
        // result panels by controller button.
    }

    g_Screen->Present();
}
