// The bag boss's rules: the minions it lets out while it stands open, the rain of
// fireballs after each fire jump, a rolling big snowball's hit, and its death.

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "monsters/BossBag.h"
#include "monsters/Fireball.h"
#include "monsters/Monster.h"

namespace {

// One minion every 30 time units of the time it stands open, up and to the left at 2
// to 9 sideways and 7 to 14 upwards.
constexpr double kThrowInterval = 30.0;
constexpr int kThrowSideSpan = 8, kThrowSideLeast = 2;
constexpr int kThrowUpSpan = 8, kThrowUpLeast = 7;

// The fire rain: one fireball in each band of x, from 20 px above the screen to its
// span more, falling straight down. Easy has two bands, Normal and Hard four (Hard's
// last three start lower).
struct FireBand {
    int xBase;
    int ySpan;
};
constexpr FireBand kEasyRain[] = {{20, 100}, {350, 100}};
constexpr FireBand kNormalRain[] = {{30, 100}, {180, 100}, {330, 100}, {480, 100}};
constexpr FireBand kHardRain[] = {{30, 100}, {180, 50}, {330, 50}, {480, 50}};
struct FireRain {
    const FireBand* bands;
    std::size_t count;
};
constexpr FireRain kRains[] = {
    {kEasyRain, std::size(kEasyRain)}, {kNormalRain, std::size(kNormalRain)}, {kHardRain, std::size(kHardRain)}};
constexpr int kBandWidth = 100;
constexpr int kRainAbove = 20;
constexpr double kRainSpeed = 5.0;
constexpr int kRainLife = 1000;
constexpr int kRainKind = 2;

}  // namespace

void Game::UpdateBossBag() {
    if (!pBossBag) return;
    BossBag& bag = *pBossBag;
    bag.Update();

    if (bag.Open.Frame == bag.Open.NumFrames && bag.bOpen && !bag.bDying && bag.ThrowTime > kThrowInterval) {
        if (bag.ThrowCount < nBossMinionCap) {
            const int a = GameRand() % kThrowSideSpan + kThrowSideLeast;
            const int b = GameRand() % kThrowUpSpan + kThrowUpLeast;
            ThrowMinion(bag.posx, bag.posy, -a, -b);
            bag.ThrowCount += 1;
        }
        bag.ThrowTime = 0.0;
    }
    if (bag.bFireRequest) RainFire();

    if (bag.bDying && bag.bFinished) {
        BurstBossBag(bag.posx, bag.posy);
        pBossBag.Delete();
        ScoreBossKill();
    }
}

void Game::RainFire() {
    if (nDifficulty >= 0 && nDifficulty < static_cast<int>(std::size(kRains))) {
        const FireRain& rain = kRains[nDifficulty];
        for (std::size_t i = 0; i < rain.count; ++i) {
            const int x = GameRand() % kBandWidth + rain.bands[i].xBase;
            const int y = -kRainAbove - GameRand() % rain.bands[i].ySpan;
            Fireballs.Add(new Fireball(x, y, 0.0, kRainSpeed, kRainLife, kRainKind, 0));
        }
        pBossBag->bFireRequest = 0;
    }
    sndBossBag_JumpFire->Play(false);
}

void Game::HitBossBag(Monster& s) {
    const POINT point{static_cast<int>(s.posx), static_cast<int>(s.posy)};
    if (!pBossBag || !PointInRect(pBossBag->CollideRect, point)) return;
    BossBag& bag = *pBossBag;
    HitBoss(s, bag.Life);
    if (bag.Life > 0) return;
    if (!bag.bDying) sndBoss_Freeze->Play(false);
    bag.bDying = 1;
}
