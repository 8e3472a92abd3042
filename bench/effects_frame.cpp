// The effects of a boss fight at their busiest: the boss bursting into its pieces and
// two showers, a knocked minion's ice, a big snowball's burst, a boss bomb's three blasts
// with their smoke and splinters, a bubble ball's burst, and the trails, sparks and
// puffs of the fight around them, on the game's own pictures. The figures are the time
// a step of the particle manager takes to move them all, and a frame to draw them.

#include "effects_frame.h"

#include <benchmark/benchmark.h>

#include "bench_figures.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/SpriteDrawer.h"
#include "gamedata/GameResources.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/EffectRows.h"
#include "gameplay/Game.h"
#include "gameplay/ParticleManager.h"

namespace {

struct EffectsFrame {
    std::unique_ptr<GameResources> resources;
    Game game;  // the bursts' emitter
    ParticleManager manager;
    EffectLists busy;  // the lists as the fight leaves them
    std::size_t particles = 0;
    SpriteDrawer* drawer = nullptr;
};

EffectsFrame* frame = nullptr;

double Spread(int span) { return GameRand() % span; }

// `count` particles of a trail or puff kind scattered over the playfield, drifting and
// fading slowly enough to outlive the benchmark's step.
void Scatter(ParticleList& list, const AnimParams& record, int count, bool loop = false) {
    for (int n = 0; n < count; ++n) {
        const ParticleMotion motion{Spread(5) * 0.1 - 0.2, -Spread(5) * 0.1, 0.0, 0.0, 0.0};
        const ParticleScale scale{0.5 + Spread(5) * 0.1, 0.01, 2.0, 1};
        const ParticleSpin spin{Spread(6) * 1.0, 0.02};
        const ParticleFade fade{100.0 + Spread(150), 1.0, -1};
        frame->game.EmitParticle(list, record, 40 + Spread(720), 40 + Spread(500), &motion, &scale, &spin, &fade,
                                 loop ? 1 : 0);
    }
}

void FillTheFight() {
    Game& g = frame->game;
    g.BurstBossTeapot(400, 260);
    g.BurstIceSplinters(620, 420);
    g.BurstBigSnowball(200, 460);
    for (int dx : {-50, 0, 50})
        g.EmitParticle(Effects.BossBombExplosionParticles, BossMonsterBombAnims[BombAnim::BombExplosion], 300 + dx, 480);
    EffectLists& e = Effects;
    Scatter(e.BubbleballSplinterBigParticles, BubbleballAnims[BubbleballAnim::SplinterBig], 18);
    Scatter(e.BubbleballSplinterSmallParticles, BubbleballAnims[BubbleballAnim::SplinterSmall], 24);
    Scatter(e.BubbleballTrailParticles, BubbleballAnims[BubbleballAnim::Trail], 30);
    Scatter(e.TeapotSmokeParticles, BossTeapotAnims[BossTeapotAnim::SmokeBig], 12);
    Scatter(e.BossBombSmokeParticles, BossMonsterBombAnims[BombAnim::Smoke], 6);
    Scatter(e.BossBombSplinterParticles, BossMonsterBombAnims[BombAnim::BombSplinter], 16);
    Scatter(e.BossMonsterSparkParticles, BossMonsterAnims[BossMonsterAnim::Spark], 20);
    Scatter(e.KnockTrailParticles, KnockAnims[KnockAnim::Trail], 20);
    Scatter(e.KnockTrail2Particles, KnockAnims[KnockAnim::Trail2], 20);
    Scatter(e.SnowballTrailParticles, SnowballAnims[SnowballAnim::Trail], 30);
    Scatter(e.SnowballHitParticles, SnowballAnims[SnowballAnim::Hit], 4);
    Scatter(e.GreenBonusSparkParticles, BonusAnims[BonusAnim::GreenSpark], 12);
    Scatter(e.TeapotHandleParticles, BossTeapotAnims[BossTeapotAnim::Handle], 1, true);
    Scatter(e.TeapotNoseParticles, BossTeapotAnims[BossTeapotAnim::Nose], 1, true);
    Scatter(e.TeapotLidParticles, BossTeapotAnims[BossTeapotAnim::LidKnock], 1, true);
}

std::size_t CountParticles() {
    std::size_t n = 0;
    for (const EffectRow& row : EffectRows())
        for (int s = 0; s < row.strandCount; ++s)
            for (int i = 0; i < row.count; ++i) n += row.List(s, i).size();
    return n;
}

// One step of the manager on the busy lists, put back before each step.
void BM_EffectsUpdate(benchmark::State& state) {
    fStepTime = 1.0;
    for (auto _ : state) {
        state.PauseTiming();
        Effects = frame->busy;
        state.ResumeTiming();
        frame->manager.Update();
    }
    state.counters["particles"] = static_cast<double>(frame->particles);
}

void DrawEffectsFrame() {
    SpriteDrawer& d = *frame->drawer;
    d.ClearScreen(0xFF000000);
    d.BeginScene();
    DrawFightEffects();
    d.EndScene();
    d.Present();
}

// The render pass of every effect, cleared and presented as a frame.
void BM_EffectsDrawFrame(benchmark::State& state) {
    RestoreFightEffects();
    bench::RunFrames(state, static_cast<int>(frame->particles), DrawEffectsFrame);
    state.counters["particles"] = static_cast<double>(frame->particles);
}

}  // namespace

bool SetUpEffectsFrame(SpriteDrawer& drawer) {
    std::error_code error;
    std::filesystem::current_path(POMKA_RUN_DIR, error);
    if (error) return false;
    frame = new EffectsFrame();
    frame->drawer = &drawer;
    frame->resources = std::make_unique<GameResources>();
    GameResources& r = *frame->resources;
    r.LoadParameters();
    nWorld = 0;
    bool loaded = r.LoadCommonTextures() == S_OK && r.LoadProjectileTextures() == S_OK && r.LoadBonusTextures() == S_OK;
    for (int kind : {MonsterKind::Red, MonsterKind::BossMonster, MonsterKind::BossTeapot}) loaded = loaded && r.LoadMonsterKind(kind) == S_OK;
    if (!loaded) return false;
    GameSrand(2024);
    FillTheFight();
    frame->busy = Effects;
    frame->particles = CountParticles();
    benchmark::RegisterBenchmark("BM_EffectsUpdate", BM_EffectsUpdate)->Unit(benchmark::kMicrosecond);
    bench::Timed(benchmark::RegisterBenchmark("BM_EffectsDrawFrame", BM_EffectsDrawFrame));
    return true;
}

void RestoreFightEffects() { Effects = frame->busy; }

void DrawFightEffects() {
    bDrawPass = 1;
    frame->manager.Draw();
}

std::size_t FightParticles() { return frame->particles; }

void TearDownEffectsFrame() {
    EmptyEffectLists();
    delete frame;
    frame = nullptr;
}
