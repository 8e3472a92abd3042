// The busiest frame the game really draws: the balloon boss's fight on Hard in full
// swing, played by the game's own code on a fixed seed. The balloon flies its points,
// fires its bubble balls down the sides and drops its minions, which walk and blow up
// into bombs; the hero stands in the middle throwing snowballs at them, blinking so that
// he lives on. The fight's busiest frame (the most particles and objects) is drawn
// again and again with the world behind it and the interface over it, as the game
// frame draws them; then the game is stepped on from there. The figures are the whole
// frame's drawing in milliseconds and the logic of a frame in microseconds, next to the
// 16.7 ms of a frame at 60 Hz.

#include "boss_fight_frame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_figures.h"
#include "engine/EngineSingletons.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "engine/SpriteDrawer.h"
#include "gamedata/Controls.h"
#include "gamedata/Level.h"
#include "gamedata/World.h"
#include "gameplay/EffectLists.h"
#include "gameplay/EffectRows.h"
#include "gameplay/Game.h"
#include "gameplay/GameInterface.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "monsters/BossBalloon.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace {

// The balloon's level of the third stage: three floors out to both edges and a solid
// bottom row; the hero starts in the middle of the bottom floor.
constexpr const char* kTiles[kLevelRows] = {
    "....................", "....................", "....................", "....................",
    "######........######", "......##....##......", "....................", "....############....",
    "..##............##..", "....................", "######........######", "......##....##......",
    "....................", "####################",
};
constexpr int kBalloonCode = 35, kHeroCode = 5;
constexpr int kHeroRow = 12, kHeroColumn = 9;

// A frame of 16.7 ms is 1.42 time units.
constexpr double kFrameTime = 1.42;
constexpr double kBudgetMs = 1000.0 / 60.0;
// The fight is searched this long for its busiest frame: the balloon's intro, basket
// openings with their minions, dives down the sides with their bubble balls, and the
// minions' bombs.
constexpr int kSearchFrames = 4000;
// The logic is measured over this many frames from the busiest on.
constexpr int kLogicFrames = 600;
constexpr int kDrawFrames = 200;
constexpr unsigned kClock = 20241, kSeed = 2024;

struct BossFight {
    SpriteDrawer* drawer = nullptr;
    std::unique_ptr<World> world;
    std::unique_ptr<Game> game;
    std::unique_ptr<GameInterface> ui;
    std::string renderer;
    int frame = 0;
};

BossFight* fight = nullptr;

// The grids in the order a level is set up: tiles and markers, the world's own pass
// over them, then the objects.
void LayOutLevel(World& world) {
    Level = TileGrid{};
    MarkerGrid = LayerGrid{};
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c)
            if (kTiles[r][c] == '#') Level.At(c + 1, r + 1) = kBlockCell;
    world.Reset();
    ObjectGrid = LayerGrid{};
    ObjectGrid.At(kHeroColumn, kHeroRow) = kHeroCode;
    ObjectGrid.At(10, 1) = kBalloonCode;
}

// A new game on the level, as the shell starts one, on the fixed clock and seed.
bool StartTheFight() {
    platform::UseTestClock(kClock);
    nDifficulty = 2;
    nWorld = 2;
    nLives = 10;
    nScore = 0;
    bDemoMode = 0;
    bLevelComplete = 0;
    fight->frame = 0;
    // Nothing left over from the other benchmarks' effects.
    EmptyEffectLists();
    fight->world = std::make_unique<World>();
    fight->game = std::make_unique<Game>();
    fight->ui = std::make_unique<GameInterface>();
    if (fight->world->Init() != S_OK) return false;
    LayOutLevel(*fight->world);
    if (fight->game->Init() != S_OK || fight->ui->Init() != S_OK) return false;
    fight->ui->Reset();
    GameSrand(kSeed);
    return true;
}

void EndTheFight() {
    fight->ui->Release();
    fight->game->ReleaseAll();
    fight->world->Release();
    fight->ui.reset();
    fight->game.reset();
    fight->world.reset();
}

// The hero keeps throwing, and blinks for good: the fight never ends with his death.
void KeepTheHeroThrowing() {
    Hero& hero = *fight->game->pHero;
    hero.bBlinking = 1;
    hero.bEndlessBlink = 1;
    // Held three frames in four: each press is a new throw.
    platform::SetTestKey(ControlKeys.KeyFire, ++fight->frame % 4 != 0);
}

void StepFrame() {
    KeepTheHeroThrowing();
    fGameFrameTime = kFrameTime;
    fUiFrameTime = kFrameTime;
    fight->world->Update();
    fight->ui->Update();
    fight->game->Update();
}

void DrawFrame() {
    SpriteDrawer& d = *fight->drawer;
    d.ClearScreen(0xFF000000);
    d.BeginScene();
    fight->world->Draw();
    fight->game->Draw();
    fight->ui->Draw();
    d.EndScene();
    d.Present();
}

// Every particle of every effect list.
std::size_t CountParticles() {
    std::size_t n = 0;
    for (const EffectRow& row : EffectRows())
        for (int s = 0; s < row.strandCount; ++s)
            for (int i = 0; i < row.count; ++i) n += row.List(s, i).size();
    return n;
}

// The objects of the fight besides the boss and the hero.
std::size_t CountObjects() {
    const Game& g = *fight->game;
    return g.Monsters.size() + g.FlyingBossMonsters.size() + g.KnockedMonsters.size() + g.Bubbleballs.size() +
           g.BossBombs.size() + g.Snowballs.size();
}

// How busy a frame is: an object (with its trail, sparks and rules) counts as much as
// 25 particles.
std::size_t Busyness() { return fight->game->pBossBalloon ? CountParticles() + 25 * CountObjects() : 0; }

// What is on the screen, for the figures.
void CountTheFight(benchmark::State& state) {
    state.counters["particles"] = static_cast<double>(CountParticles());
    state.counters["objects"] = static_cast<double>(CountObjects());
    state.counters["boss"] = fight->game->pBossBalloon ? 1.0 : 0.0;
}

// The whole frame's drawing, the busiest frame again and again: the scenery, every
// object and effect, the interface.
void BM_BossFightDraw(benchmark::State& state) {
    CountTheFight(state);
    bDrawPass = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) DrawFrame();
    bench::FinishDrawing();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["ms_per_frame"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    state.counters["budget_ms"] = kBudgetMs;
    state.SetLabel(fight->renderer);
}

// The logic of a frame from the busiest on: the world, the interface and the game
// stepped, in microseconds.
void BM_BossFightLogic(benchmark::State& state) {
    CountTheFight(state);
    for (auto _ : state) StepFrame();
    state.counters["budget_ms"] = kBudgetMs;
}

}  // namespace

bool SetUpBossFightFrame(SpriteDrawer& drawer, const char* rendererName) {
    std::error_code error;
    std::filesystem::current_path(POMKA_RUN_DIR, error);
    if (error) return false;
    fight = new BossFight();
    fight->drawer = &drawer;
    fight->renderer = rendererName;
    // The game's set-up shows its loading steps through the screen drawer.
    g_Screen.Create();
    pMusic = new Sound("Data\\Music\\MenuMusic.ogg", 1, true);
    LoadSounds();
    platform::UseTestInput();
    platform::SetTestFocus(true);
    pKeyboard = std::make_unique<platform::KeyboardDevice>(nullptr);
    pKeyboard->Acquire();

    // The fight played once to find its busiest frame, then again up to it.
    if (!StartTheFight()) return false;
    int busiest = 0;
    std::size_t most = 0;
    for (int i = 1; i <= kSearchFrames; ++i) {
        StepFrame();
        if (Busyness() > most) {
            most = Busyness();
            busiest = i;
        }
    }
    EndTheFight();
    if (!StartTheFight()) return false;
    for (int i = 1; i <= busiest; ++i) StepFrame();
    if (!fight->game->pBossBalloon) return false;
    std::printf("boss fight: the busiest frame is frame %d of %d, %zu particles and %zu objects\n", busiest,
                kSearchFrames, CountParticles(), CountObjects());
    // Drawn first, while the game stands on its busiest frame.
    bench::Timed(benchmark::RegisterBenchmark("BM_BossFightDraw", BM_BossFightDraw))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kDrawFrames);
    bench::Timed(benchmark::RegisterBenchmark("BM_BossFightLogic", BM_BossFightLogic))
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kLogicFrames);
    return true;
}

void TearDownBossFightFrame() {
    if (fight == nullptr) return;
    if (fight->game) EndTheFight();
    delete fight;
    fight = nullptr;
    g_Screen.Destroy();
    for (const SoundFile& file : kSoundFiles) {
        delete *file.global;
        *file.global = nullptr;
    }
    delete pMusic;
    pMusic = nullptr;
    pKeyboard.reset();
    platform::ClearTestKeys();
    platform::UseRealInput();
    platform::UseRealClock();
}
