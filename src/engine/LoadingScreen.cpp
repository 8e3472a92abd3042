/*
 * Draws the loading pictures and their progress dots as complete frames of their own, outside any
 * other drawing. The loading code calls SetLoadingStep, which stores the step in nLoadingStep and
 * redraws; DrawLoadingScreen then picks the pictures from the global flags bStartLevel and
 * bReturnToMenu and from whether texName is loaded. The textures must be loaded beforehand, as a
 * missing one is silently left out.
 */
#include "engine/LoadingScreen.h"

#include "engine/EngineSingletons.h"
#include "engine/GameState.h"
#include "platform/profile.h"

Texture texProgress;
Texture texLoading[4];
Texture texLoadingMenu;
Texture texName;
int nLoadingStep = 0;

namespace {

constexpr int kLastStep = 12;
constexpr int kDotPitch = 10;
// The row of dots under the world and menu pictures: dot i is centred at
// (kDotsX + 10 i, kDotsY).
constexpr int kDotsX = 344;
constexpr int kDotsY = 331;
// The name picture's dots, from its position: (Xpos + 10 i - 54, Ypos + 116).
constexpr int kNameDotsDx = -54;
constexpr int kNameDotsDy = 116;

constexpr const char* kLoadingPicturePaths[4] = {
    "Data\\Menu\\loading01.dds", "Data\\Menu\\loading02.dds", "Data\\Menu\\loading03.dds", "Data\\Menu\\loading04.dds"};
constexpr const char* kMenuSurfacesPath = "Data\\Config\\MenuSurfaces.ini";

// Centred, white, unscaled, point filtered; a picture that did not load is left out.
void DrawCentred(const Texture& picture, int x, int y) {
    if (picture.pTexture == nullptr) return;
    g_Screen->DrawSprite(picture, x, y, 0, 1, 0xFFFFFFFF);
}

// Draws one dot per step reached, growing to the right: at step 3 from x = 344 they stand at 344,
// 354 and 364. Step 0, the value before the first report, draws none.
void DrawDots(int x, int y) {
    if (nLoadingStep < 1 || nLoadingStep > kLastStep) return;
    for (int i = 0; i < nLoadingStep; ++i) DrawCentred(texProgress, x + kDotPitch * i, y);
}

// Read from the ini file at each call, with 0 as the default for a key that is not there.
int NamePosition(const char* key) { return platform::ProfileGetInt("Name", key, 0, kMenuSurfacesPath); }

}  // namespace

void LoadLoadingScreens() {
    LoadProgressDot();
    LoadLoadingPictures();
}

void LoadProgressDot() { g_Screen->LoadTexture(&texProgress, "Data\\Menu\\progress.dds"); }

void LoadLoadingPictures() {
    for (int world = 0; world < 4; ++world) g_Screen->LoadTexture(&texLoading[world], kLoadingPicturePaths[world]);
    g_Screen->LoadTexture(&texLoadingMenu, "Data\\Menu\\Loadingmenu.dds");
}

void ReleaseLoadingScreens() {
    ReleaseTexture(texProgress);
    for (Texture& picture : texLoading) ReleaseTexture(picture);
    ReleaseTexture(texLoadingMenu);
    ReleaseTexture(texName);
}

void DrawLoadingScreen(bool withName) {
    g_Screen->ClearScreen(0xFF000000);
    g_Screen->SetBrightness(100.0);
    g_Screen->BeginScene();

    if (bStartLevel) {
        // The range check protects the four-element array; a world outside it still gets its dots,
        // on black.
        if (nWorld >= 0 && nWorld < 4) DrawCentred(texLoading[nWorld], 400, 300);
        DrawDots(kDotsX, kDotsY);
    }
    // Not an else: with both flags set, the menu picture is drawn over the world's.
    if (bReturnToMenu) {
        DrawCentred(texLoadingMenu, 400, 300);
        DrawDots(kDotsX, kDotsY);
    }
    if (withName && texName.pTexture != nullptr) {
        DrawCentred(texName, NamePosition("Xpos"), NamePosition("Ypos"));
        if (nLoadingStep >= 1 && nLoadingStep <= kLastStep)
            for (int i = 0; i < nLoadingStep; ++i)
                DrawCentred(texProgress, NamePosition("Xpos") + kDotPitch * i + kNameDotsDx,
                            NamePosition("Ypos") + kNameDotsDy);
    }

    g_Screen->EndScene();
    g_Screen->Present();
}

void SetLoadingStep(int step) {
    if (step < 1 || step > kLastStep) return;
    // Stored before drawing, because the dots are counted from this global.
    nLoadingStep = step;
    DrawLoadingScreen(true);
}
