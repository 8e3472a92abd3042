// The mask boss's rules: the minion each bounce off a low mask asks for, a rolling big
// snowball's hit on a mask that is not frozen, each mask's burst once it has fallen
// apart, and the boss's end once its ball has gone too.

#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "monsters/BossMask.h"
#include "monsters/Monster.h"

namespace {

// A mask throws its minion from 20 px above and outside its centre at 10 px a time
// unit, upwards and into the screen: the left one at 4.88 to 5.39 radians, the right
// one at 4.01 to 4.52.
constexpr double kThrowOutside = 20.0, kThrowAbove = 20.0;
constexpr double kThrowSpeed = 10.0;
constexpr int kThrowAngleSpan = 52;
constexpr double kThrowAngleLeast[2] = {4.88, 4.01};

}  // namespace

void Game::UpdateBossMask() {
    if (!pBossMask) return;
    BossMask& boss = *pBossMask;
    TellWhereTheHeroIs(boss);
    boss.Update();

    // Every request gives its minion, however many there are: the cap does not count them.
    if (nBossMinionCap > 0) {
        for (int side : {BossMask::kLeft, BossMask::kRight}) {
            BossMask::Mask& m = boss.Masks[side];
            if (!m.bThrow) continue;
            m.bThrow = 0;
            const double a = (GameRand() % kThrowAngleSpan) * 0.01 + kThrowAngleLeast[side];
            const double outside = side == BossMask::kLeft ? -kThrowOutside : kThrowOutside;
            ThrowMinion(m.x + outside, m.y - kThrowAbove, kThrowSpeed * std::cos(a), kThrowSpeed * std::sin(a));
        }
    }
    for (int side : {BossMask::kLeft, BossMask::kRight}) {
        BossMask::Mask& m = boss.Masks[side];
        if (!m.IsFreeze || !m.bMaskDone || m.bBurst) continue;
        m.bBurst = 1;
        BurstBossMask(m.DrawnX(side), m.y, side);
        sndBoss_Explode->Play(false);
    }
    // Each mask burst on its own: the end only scores.
    if (boss.bFinished && boss.bBallGone) {
        pBossMask.Delete();
        nScore += kBossKillPoints;
    }
}

void Game::HitBossMask(Monster& s) {
    if (!pBossMask) return;
    const POINT point{static_cast<int>(s.posx), static_cast<int>(s.posy)};
    // Each mask is tried whatever the other gave; a frozen one lets the snowball by.
    for (BossMask::Mask& m : pBossMask->Masks) {
        if (m.IsFreeze || !PointInRect(m.CollideRect, point)) continue;
        HitBoss(s, pBossMask->Life);
        m.CollideCount -= 1;
        if (m.CollideCount <= 0) m.IsFreeze = 1;
    }
}
