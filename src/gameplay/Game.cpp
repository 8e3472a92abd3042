/*
 * Starts a game, ends it and draws it. Init seeds the generator, loads resources, makes the hero
 * and particle manager, fills the first level and then draws the rule counters. ReleaseAll undoes
 * this and also runs from the destructor. It hands the level's lists and bosses to
 * DeleteLevelObjects, while Draw walks the same members without changing which objects they hold.
 */
#include "gameplay/Game.h"

#include "engine/GameState.h"
#include "engine/LoadingScreen.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "gamedata/GameResources.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/ParticleManager.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "hero/HintLetter.h"
#include "hero/Snowball.h"
#include "platform/clock.h"

namespace {

// Popups made close together stand this far apart.
constexpr int kPopupSpacing = 16;

}  // namespace

NextMusicHook pfnPlayNextMusic = nullptr;

Game::Game() { bDrawPass = 0; }

// Defined here, where GameResources and Hero are complete types, which unique_ptr needs in order
// to delete them.
Game::~Game() { ReleaseAll(); }

HRESULT Game::Init() {
    // Seeding comes first because the counters further down are drawn from this generator.
    GameSrand(platform::TimeGetTime());

    // Every loader runs whatever the one before gave; the first failure is reported.
    HRESULT result = S_OK;
    auto keep = [&result](HRESULT loaded) {
        // Once result is negative it stays, so later failures don't replace it; positive success
        // codes are dropped and S_OK is kept.
        if (loaded < 0 && result >= 0) result = loaded;
    };

    pResources = std::make_unique<GameResources>();
    pResources->LoadParameters();
    SetLoadingStep(3);
    keep(pResources->LoadCommonTextures());
    SetLoadingStep(4);
    keep(pResources->LoadBonusTextures());
    SetLoadingStep(5);
    keep(pResources->LoadProjectileTextures());
    SetLoadingStep(6);
    pResources->LoadControls();
    SetLoadingStep(7);

    pHero = std::make_unique<Hero>();
    pParticleManager = new ParticleManager;

    SetLoadingStep(8);
    keep(LoadLevelMonsterKinds());
    SetLoadingStep(9);
    PopulateLevel();
    SetLoadingStep(10);

    // The rule counters, drawn in this order.
    nLevelsSinceGod = 0;
    nGodInterval = DrawGodInterval();
    bCheatAlwaysGod = 0;
    // Difficulty 0 makes one draw: a box after 1 level, at time 200 to 500. Difficulties 1 and 2
    // make two: 2 to 4 levels, time 300 to 1500. Any other value leaves the box counters
    // untouched.
    if (nDifficulty == 0) {
        nLevelsSinceBonusBox = 0;
        nLevelsForBonusBox = 1;
        nBonusBoxTime = GameRand() % 301 + 200;
        fBonusBoxTimer = 0.0;
    } else if (nDifficulty == 1 || nDifficulty == 2) {
        nLevelsSinceBonusBox = 0;
        nLevelsForBonusBox = GameRand() % 3 + 2;
        nBonusBoxTime = GameRand() % 1201 + 300;
        fBonusBoxTimer = 0.0;
    }
    nDropsToPowerUp = GameRand() % 2 + 3;
    bCheatPowerUpDrops = 0;

    if (result < 0) LogPrintf(pLog, "Game::Init   FAILED: the game goes on without what did not load\n");
    return result;
}

int Game::DrawGodInterval() {
    const int lowest = BonusParams.God_MinFreq;
    // Both ends count: 3 and 5 give a span of 3, so the result is 3, 4 or 5.
    int span = BonusParams.God_MaxFreq - lowest + 1;
    if (span <= 0) {
        // Bonus.ini gives a highest below the lowest: the lowest alone.
        LogPrintf(pLog, "Bonus.ini God_MaxFreq %d is below God_MinFreq %d: God comes every %d levels\n",
                  BonusParams.God_MaxFreq, lowest, lowest);
        // A span of 1 avoids a remainder by zero and still uses up one draw.
        span = 1;
    }
    return lowest + GameRand() % span;
}

const GridPoint* Game::PickBonusBoxPoint() {
    if (BonusBoxPoints.empty()) return nullptr;
    // The cast makes the remainder unsigned, so the index stays below the size: a draw of 12 with
    // 5 points gives index 2.
    const auto index = static_cast<std::size_t>(GameRand()) % BonusBoxPoints.size();
    return &BonusBoxPoints[index];
}

double Game::PlacePopupY(double y) {
    PopupOffset += kPopupSpacing;
    // From an offset of 0, three popups at y 100 land at 116, 84 and 100, then the cycle repeats.
    if (PopupOffset > kPopupSpacing) PopupOffset = -kPopupSpacing;
    return y + PopupOffset;
}

void Game::ReleaseAll() {
    // The flags fall together with the resources; one left set would claim pictures that are gone.
    MonsterKindLoaded.fill(0);
    bMinionKindLoaded = 0;
    if (pResources) {
        pResources->ReleaseCommonTextures();
        pResources->ReleaseBonusTextures();
        // Every kind is released, loaded or not, and this must come before pResources is reset. On
        // a second call pResources is null and the block is skipped.
        for (int kind = 0; kind < MonsterKind::Count; ++kind) pResources->ReleaseMonsterKind(kind);
    }
    pResources.reset();
    pHero.reset();
    pDyingHero.Delete();
    pParticleManager.Delete();
    DeleteLevelObjects();
    // The effect lists are not among Game's own members, so they are emptied separately.
    EmptyEffectLists();
}

void Game::DeleteLevelObjects() {
    Snowballs.Clear();
    Monsters.Clear();
    KnockedMonsters.Clear();
    FlyingBossMonsters.Clear();
    pBossBag.Delete();
    pBossTeapot.Delete();
    pBossBalloon.Delete();
    pBossMask.Delete();
    pClock.Delete();
    Ghosts.Clear();
    Bonuses.Clear();
    BonusBoxes.Clear();
    ScorePopups.Clear();
    HintLetters.Clear();
    // Waiting hints go too, or they would show up once the screen is free of letters.
    HintQueue.clear();
    Fireballs.Clear();
    FireSplinters.Clear();
    Bubbleballs.Clear();
    TornadoBullets.Clear();
    BomberBombs.Clear();
    BossBombs.Clear();
}

// Later entries are drawn over earlier ones: the particles lie over every object, the
// score popups and hint letters over everything.
void Game::Draw() {
    // Stays 1 after the pass; the constructor is where it starts at 0.
    bDrawPass = 1;
    BonusBoxes.DrawEach();
    FlyingBossMonsters.DrawEach();
    pBossBag.DrawIfPresent();
    pBossTeapot.DrawIfPresent();
    pBossBalloon.DrawIfPresent();
    pBossMask.DrawIfPresent();
    BomberBombs.DrawEach();
    Monsters.DrawEach();
    BossBombs.DrawEach();
    KnockedMonsters.DrawEach();
    if (pHero && !pHero->bFinished) pHero->Draw(1, 0);
    pDyingHero.DrawIfPresent();
    Ghosts.DrawEach();
    pClock.DrawIfPresent();
    Bonuses.DrawEach();
    for (std::size_t i = 0; i < Snowballs.size(); ++i) Snowballs[i]->Draw(1, 0);
    Fireballs.DrawEach();
    FireSplinters.DrawEach();
    Bubbleballs.DrawEach();
    TornadoBullets.DrawEach();
    pParticleManager.DrawIfPresent();
    ScorePopups.DrawEach();
    for (std::size_t i = 0; i < HintLetters.size(); ++i) HintLetters[i]->Draw(HintFont.texFont);
}
