// One frame of play: the frame's game time cut into fixed steps, and for every step
// the whole rule sequence in its fixed order, ending with the animate pass. Each rule
// sees what the rules before it did in the same step.

#include "engine/FrameTimer.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "hero/ScorePopup.h"

namespace {

// The dying hero's body has left the screen below this.
constexpr double kBodyGoneY = 650.0;

}  // namespace

FrameSteps CutFrameIntoSteps(double frameTime) {
    FrameSteps steps;
    double t = frameTime > kMaxFrameTime ? kMaxFrameTime : frameTime;
    while (t > 1.0 && steps.count + 1 < steps.lengths.size()) {
        steps.lengths[steps.count++] = 1.0;
        t -= 1.0;
    }
    steps.lengths[steps.count++] = t;
    return steps;
}

void Game::Update() {
    CheckDebugCheats();
    for (double length : CutFrameIntoSteps(fGameFrameTime)) RunStep(length);
}

void Game::RunStep(double length) {
    fStepTime = length;
    UpdateBossBag();
    UpdateBossTeapot();
    UpdateBossBalloon();
    UpdateBossMask();
    CheckBossHits();

    pHero->nMonsters = static_cast<int>(Monsters.size());
    pHero->nKnockedMonsters = static_cast<int>(KnockedMonsters.size());
    pHero->Update();

    UpdateDyingHero();
    if (!pHero->bFinished && !pHero->bInSnowball) {
        CheckHeroPush();
        CheckHeroDeath();
    }
    ShowBossHints();
    CheckMonsterBumps();
    UpdateRollingSnowballs();
    CheckRollingSnowballHits();
    CountClimbingMonsters();
    UpdateGhosts();
    UpdateClock();

    StepMonsters();

    if (Monsters.empty() && pHero->nKicks <= 1 && !bGreatKickPlayed) {
        sndGreatKick->Play(false);
        bGreatKickPlayed = 1;
    }

    RemoveWalkedOffMinions();
    LandThrownMinions();
    UpdateKnockedMonsters();
    BlockHeroWithSnowballs();

    TakeThrowRequest();

    UpdateSnowballs();
    UpdateTornadoBullets();
    UpdateBomberBombs();
    UpdateBossBombs();
    UpdateMonsterShots();
    UpdateBubbleballs();
    pParticleManager.UpdateIfPresent();
    BurstWornOutSnowballs();

    // The lists below are pruned before they are stepped: an object that finishes in
    // its step is still drawn once.
    Bonuses.RemoveFinished();
    UpdateBonuses();
    ScorePopups.RemoveIf([](const ScorePopup* popup) { return popup->bDone != 0; });
    ScorePopups.UpdateEach();
    HintLetters.RemoveFinished();
    HintLetters.UpdateEach();
    UpdateHintQueue();
    BonusBoxes.RemoveFinished();
    UpdateBonusBoxes();

    AwardLevelClearBonus();
    CheckLevelEnd();
    AnimatePass();
}

void Game::UpdateDyingHero() {
    if (!pDyingHero) return;
    GameObject* body = pDyingHero.Object();
    body->Update();
    if (body->posy <= kBodyGoneY) return;
    if (nLives <= 0) {
        // The body stays, so this holds every step until the interface leaves.
        bGameOver = 1;
    } else if (bDemoMode) {
        // The attract demo ends at its first death.
        bReturnToMenu = true;
        bQuitToMenu = 1;
    } else {
        pDyingHero.Delete();
        pHero->Init();
        pHero->ResetPowerUps();
    }
}

void Game::CheckLevelEnd() {
    Hero& hero = *pHero;
    // Snowballs, bonus boxes, shots, bombs, ghosts and particles hold no level open.
    const bool cleared = !hero.bFinished && Monsters.empty() && KnockedMonsters.empty() &&
                         FlyingBossMonsters.empty() && Bonuses.empty() && ScorePopups.empty() && !pBossBag &&
                         !pBossTeapot && !pBossBalloon && !pBossMask && HintLetters.empty() && HintQueue.empty();
    if (!cleared) return;
    if (hero.LevelEndState == -1) {
        hero.LevelEndState = 0;
        SendClockAndGhostsAway();
    }
    if (hero.bGodMode && hero.LevelEndState < 2) {
        // A flying hero has no happy pose to show.
        hero.LevelEndState = 2;
        SendClockAndGhostsAway();
        hero.bActionAnim = 0;
    }
    if (hero.LevelEndState == 3) bLevelComplete = 1;
}

// Not the render pass's order.
void Game::AnimatePass() {
    bDrawPass = 0;
    pBossBag.DrawIfPresent();
    pBossTeapot.DrawIfPresent();
    pBossBalloon.DrawIfPresent();
    pBossMask.DrawIfPresent();
    BonusBoxes.DrawEach();
    BomberBombs.DrawEach();
    if (!pHero->bFinished) pHero->Draw(0, 1);
    pDyingHero.DrawIfPresent();
    Monsters.DrawEach();
    BossBombs.DrawEach();
    KnockedMonsters.DrawEach();
    FlyingBossMonsters.DrawEach();
    Bonuses.DrawEach();
    Ghosts.DrawEach();
    pClock.DrawIfPresent();
    pParticleManager.DrawIfPresent();
    Fireballs.DrawEach();
    FireSplinters.DrawEach();
    Bubbleballs.DrawEach();
    TornadoBullets.DrawEach();
    ScorePopups.DrawEach();
}
