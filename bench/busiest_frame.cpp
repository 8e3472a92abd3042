// The busiest frame the game draws, built from its own pieces: the far background
// scrolling in two copies and the near background over it (two full-screen layers),
// the two layers of bubbles (scaled, tinted at their corners, smoothed), a level of
// block tiles from the world's sixteen tile textures and its diagonals, the hero and
// eight monsters running, every other one mirrored, the effects of the boss fight
// (turned, scaled and faded), the status bar, a line of bitmap text and one of
// system-font text.

#include "busiest_frame.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_figures.h"
#include "effects_frame.h"
#include "engine/BitmapFont.h"
#include "engine/GameState.h"
#include "engine/Renderer.h"
#include "gamedata/Level.h"
#include "gamedata/TextureTables.h"
#include "gamedata/World.h"

namespace {

constexpr int kMonsters = 8;
constexpr const char* kScoreLine = "0012345";  // the score font has digits only
constexpr const char* kSystemLine = "Level 4 of 7   60.0 fps";

struct BusiestFrame {
    SpriteDrawer* drawer = nullptr;
    std::unique_ptr<World> world;
    BitmapFont font;
    Texture statusBar;
    AnimParams run[kMonsters + 1];
    int quads = 0;
};

BusiestFrame* busiest = nullptr;

// A floor, two walls and three rows of platforms with diagonal ends.
int LayOutLevel() {
    Level = TileGrid{};
    int blocks = 0;
    auto put = [&blocks](int column, int row, std::uint16_t code) {
        Level.At(column, row) = code;
        ++blocks;
    };
    for (int c = 1; c <= kLevelColumns; ++c) put(c, kLevelRows, kBlockCell);
    for (int r = 1; r < kLevelRows; ++r) {
        put(1, r, kBlockCell);
        put(kLevelColumns, r, kBlockCell);
    }
    for (int row : {4, 7, 10}) {
        const int from = row == 7 ? 3 : 6, to = row == 7 ? 9 : 15;
        put(from - 1, row, kDiagRlUp);
        for (int c = from; c <= to; ++c) put(c, row, kBlockCell);
        put(to + 1, row, kDiagLrUp);
    }
    return blocks;
}

void DrawBusiestFrame() {
    SpriteDrawer& d = *busiest->drawer;
    d.ClearScreen(0xFF000000);
    d.BeginScene();
    busiest->world->Draw();
    // The hero and the monsters, left-facing ones mirrored, at positions between pixels.
    d.DrawAnimation(HeroTextures.Run, &busiest->run[0], 120.3, 515.0, 0.0, 1, 1, -1.0, 1, 1, 1);
    for (int i = 1; i <= kMonsters; ++i)
        d.DrawAnimation(RedMonsterTextures.Run, &busiest->run[i], 80.0 + i * 78.6, i % 2 ? 155.0 : 395.0, 0.0, 1, 1,
                        -1.0, i % 2, 1, 1);
    DrawFightEffects();
    d.DrawSprite(busiest->statusBar, 0, 560, 0, 0);
    busiest->font.PrintText(kScoreLine, 400, 580, 1.0, 0, 1, 0xFFFFFFFF);
    if (pSystemFont) pSystemFont->DrawText(*pd3dDevice, kSystemLine, 5, 5, 0xFFFF0000);
    d.EndScene();
    d.Present();
}

void BM_BusiestFrame(benchmark::State& state) {
    RestoreFightEffects();
    fGameFrameTime = 0.0;  // the scenery stands still: every frame draws the same
    bench::RunFrames(state, busiest->quads, DrawBusiestFrame);
}

}  // namespace

bool SetUpBusiestFrame(SpriteDrawer& drawer) {
    busiest = new BusiestFrame();
    busiest->drawer = &drawer;
    const int blocks = LayOutLevel();
    nWorld = 0;
    busiest->world = std::make_unique<World>();
    if (busiest->world->Init() != S_OK) return false;
    busiest->font.LoadFont("Data\\Game\\Interface\\ScoreFont.dds", "Data\\Game\\Interface\\Score.fpt");
    if (busiest->font.texFont.pTexture == nullptr) return false;
    if (drawer.LoadTexture(&busiest->statusBar, "Data\\Game\\Interface\\StatusPanel1.dds") != S_OK) return false;
    busiest->run[0] = HeroAnims[HeroAnim::Run];
    for (int i = 1; i <= kMonsters; ++i) {
        busiest->run[i] = RedMonsterAnims[RedMonsterAnim::Run];
        busiest->run[i].Frame = i % (busiest->run[i].NumFrames + 1);
    }
    // The far strip's four pieces, the near background, the bubbles, the tiles, the
    // figures, the effects, the bar, the glyphs and the system-font line.
    const int bubbles = static_cast<int>(busiest->world->BackBubbles.size() + busiest->world->FrontBubbles.size());
    busiest->quads = 4 + 1 + bubbles + blocks + kMonsters + 1 + static_cast<int>(FightParticles()) + 1 +
                     static_cast<int>(std::char_traits<char>::length(kScoreLine)) + 1;
    bench::Timed(benchmark::RegisterBenchmark("BM_BusiestFrame", BM_BusiestFrame));
    return true;
}

void TearDownBusiestFrame() {
    if (busiest == nullptr) return;
    ReleaseTexture(busiest->statusBar);
    ReleaseTexture(busiest->font.texFont);
    delete busiest;
    busiest = nullptr;
    Level = TileGrid{};
}
