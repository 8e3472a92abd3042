// One typical frame of the game's pictures: a full-screen background, 280 block tiles
// of 40 x 40 and 150 sprites of 64 x 64 (every other one mirrored, every fifth turned,
// every third tinted), drawn through the sprite drawer and, as the baseline, through
// plain SDL_RenderCopy(Ex) with colour modulation; the report ends with their ratio.
// Then, on the game's own pictures, the effects of a boss fight at their busiest
// (effects_frame.cpp), a frame drawn the way the game draws its busiest one
// (busiest_frame.cpp), and a frame of the attract demo (demo_frame.cpp).
//
// Everything runs on the renderer the game would pick: GL under a display, the software
// renderer without one (bench_figures.h).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_figures.h"
#include "busiest_frame.h"
#include "demo_frame.h"
#include "effects_frame.h"
#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "engine/SpriteDrawer.h"
#include "platform/window.h"

namespace {

constexpr int kTiles = 280;
constexpr int kSprites = 150;
constexpr int kSpriteKinds = 4;
constexpr int kQuadsPerFrame = 1 + kTiles + kSprites;

// A picture of its own size in a power-of-two texture: what the texture loader makes.
struct Picture {
    Texture texture;        // for the drawer
    SDL_Texture* plain = nullptr;  // the same texels for the baseline
};

struct Scene {
    SpriteDrawer drawer;
    SDL_Renderer* renderer = nullptr;
    Picture background, tile;
    Picture sprites[kSpriteKinds];
};

Scene* scene = nullptr;

Picture MakePicture(int width, int height, std::uint32_t seed) {
    int side = 2;
    while (side < width || side < height) side *= 2;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(side) * side, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            texels[static_cast<std::size_t>(y) * side + x] =
                edge ? 0x00000000u : 0xFF000000u | ((seed * 2654435761u + x * 7u + y * 13u) & 0x00FFFFFFu);
        }
    Picture p;
    p.texture.pTexture = pd3dDevice->CreateTexture(side, side, texels.data(), platform::TexelDepth::Full);
    p.texture.Width = width;
    p.texture.Height = height;
    p.texture.uMax = static_cast<float>(width) / side;
    p.texture.vMax = static_cast<float>(height) / side;
    p.texture.Rect = RECT{0, 0, width, height};
    p.plain = SDL_CreateTexture(scene->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    SDL_UpdateTexture(p.plain, nullptr, texels.data(), side * 4);
    SDL_SetTextureBlendMode(p.plain, SDL_BLENDMODE_BLEND);
    return p;
}

// Where the i-th tile and sprite go, and how each sprite is drawn.
int TileX(int i) { return (i % 20) * 40; }
int TileY(int i) { return (i / 20) * 40 + 20; }
double SpriteX(int i) { return 40.0 + (i * 37) % 720; }
double SpriteY(int i) { return 40.0 + (i * 53) % 520; }
bool Turned(int i) { return i % 5 == 0; }
bool Tinted(int i) { return i % 3 == 0; }
float AngleOf(int i) { return 0.3f * static_cast<float>(i % 7); }
constexpr DWORD kTint = 0xC0FF8040;

void DrawerFrame() {
    SpriteDrawer& d = scene->drawer;
    d.ClearScreen(0xFF000000);
    d.BeginScene();
    d.DrawSprite(scene->background.texture, 0, 0, 0, 0);
    for (int i = 0; i < kTiles; ++i) d.DrawSprite(scene->tile.texture, TileX(i), TileY(i), 0, 0);
    for (int i = 0; i < kSprites; ++i)
        d.DrawSprite(scene->sprites[i % kSpriteKinds].texture, SpriteX(i), SpriteY(i), i % 2, 1,
                     Tinted(i) ? kTint : 0xFFFFFFFF, nullptr, nullptr, nullptr, nullptr, Turned(i) ? AngleOf(i) : 0.0f);
    d.EndScene();
    d.Present();
}

void PlainFrame() {
    SDL_Renderer* r = scene->renderer;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect whole{0, 0, 800, 600};
    SDL_RenderCopy(r, scene->background.plain, &whole, &whole);
    const SDL_Rect tileSource{0, 0, 40, 40};
    for (int i = 0; i < kTiles; ++i) {
        const SDL_Rect target{TileX(i), TileY(i), 40, 40};
        SDL_RenderCopy(r, scene->tile.plain, &tileSource, &target);
    }
    const SDL_Rect spriteSource{0, 0, 64, 64};
    for (int i = 0; i < kSprites; ++i) {
        SDL_Texture* t = scene->sprites[i % kSpriteKinds].plain;
        if (Tinted(i)) {
            SDL_SetTextureColorMod(t, (kTint >> 16) & 0xFF, (kTint >> 8) & 0xFF, kTint & 0xFF);
            SDL_SetTextureAlphaMod(t, kTint >> 24);
        } else {
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
        }
        const SDL_FRect target{static_cast<float>(SpriteX(i)) - 32, static_cast<float>(SpriteY(i)) - 32, 64, 64};
        // SDL turns clockwise for positive angles, in degrees.
        const double degrees = Turned(i) ? -AngleOf(i) * 180.0 / M_PI : 0.0;
        SDL_RenderCopyExF(r, t, &spriteSource, &target, degrees, nullptr, i % 2 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    SDL_RenderPresent(r);
}

void BM_SpriteDrawerFrame(benchmark::State& state) { bench::RunFrames(state, kQuadsPerFrame, DrawerFrame); }
void BM_PlainRenderCopyFrame(benchmark::State& state) { bench::RunFrames(state, kQuadsPerFrame, PlainFrame); }

bool SetUpScene() {
    bFullScreen = 0;
    hMainWnd = platform::CreateAppWindow("draw bench", nullptr, false, 0, 0, 800, 600);
    if (hMainWnd == nullptr) return false;
    scene = new Scene();
    if (scene->drawer.InitD3D(800, 600, 32, 0) != S_OK) return false;
    scene->renderer = SDL_GetRenderer(static_cast<SDL_Window*>(platform::NativeWindow(hMainWnd)));
    scene->background = MakePicture(800, 600, 1);
    scene->tile = MakePicture(40, 40, 2);
    for (int i = 0; i < kSpriteKinds; ++i) scene->sprites[i] = MakePicture(64, 64, 3 + i);
    return scene->renderer != nullptr;
}

void TearDownScene() {
    TearDownBusiestFrame();
    TearDownEffectsFrame();
    for (Picture* p : {&scene->background, &scene->tile, &scene->sprites[0], &scene->sprites[1], &scene->sprites[2],
                       &scene->sprites[3]}) {
        ReleaseTexture(p->texture);
        SDL_DestroyTexture(p->plain);
    }
    scene->drawer.Cleanup();
    delete scene;
    scene = nullptr;
    platform::DestroyAppWindow(hMainWnd);
    platform::ShutdownWindowing();
}

}  // namespace

int main(int argc, char** argv) {
    bench::ChooseDisplay();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!SetUpScene()) {
        std::fprintf(stderr, "draw bench: no picture device\n");
        return 1;
    }
    benchmark::AddCustomContext("renderer", bench::RendererName());
    bench::Timed(benchmark::RegisterBenchmark("BM_SpriteDrawerFrame", BM_SpriteDrawerFrame));
    bench::Timed(benchmark::RegisterBenchmark("BM_PlainRenderCopyFrame", BM_PlainRenderCopyFrame));
    if (!SetUpEffectsFrame(scene->drawer) || !SetUpBusiestFrame(scene->drawer)) {
        std::fprintf(stderr, "draw bench: the game's pictures do not load from %s\n", POMKA_RUN_DIR);
        return 1;
    }
    bench::RatioReporter reporter;
    reporter.CompareRuns("BM_SpriteDrawerFrame", "BM_PlainRenderCopyFrame",
                         "sprite drawer / plain SDL_RenderCopy, the same quads");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    TearDownScene();

    // The attract demo makes its own window: it runs after the drawing device is gone.
    benchmark::ClearRegisteredBenchmarks();
    RegisterDemoFrame();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
