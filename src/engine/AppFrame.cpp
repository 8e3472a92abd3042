#include "engine/App.h"
#include "engine/GameState.h"
#include "engine/Singletons.h"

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
        // Not yet built: rebuilding the menu after a game.
        g_Screen->BeginScene();
        // Not yet built: the menu frame.
        DrawFrameRate();
        g_Screen->EndScene();
    } else {
        // Not yet built: the music playlist and setting up a level.
        g_World->Update();
        // Not yet built: updating the interface and the game.
        g_Screen->BeginScene();
        g_World->Draw();
        // Not yet built: drawing the game and the interface.
        DrawFrameRate();
        g_Screen->EndScene();
        // Not yet built: the next level or pack, leaving for the menu, and closing the
        // result panels by controller button.
    }

    g_Screen->Present();
}
