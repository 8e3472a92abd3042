// The balloon boss's rules: the bubble balls it fires down the sides, the minions it
// drops from its open basket, a rolling big snowball's hit, and its death.

#include <cmath>

#include "engine/Random.h"
#include "engine/Sound.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "monsters/BossBalloon.h"
#include "monsters/Bubbleball.h"
#include "monsters/Monster.h"

namespace {

constexpr int kBubbleLife = 10000;
constexpr double kBubbleBelow = 5.0;
// One minion every 30 time units of open basket, dropped from the basket 105 px below
// the balloon's centre at 5 px a time unit, within about 45 degrees of straight down.
constexpr double kThrowInterval = 30.0;
constexpr double kThrowBelow = 105.0;
constexpr double kThrowSpeed = 5.0;
constexpr int kThrowAngleSpan = 157;
constexpr double kThrowAngleLeast = 3.92;

}  // namespace

void Game::UpdateBossBalloon() {
    if (!pBossBalloon) return;
    BossBalloon& balloon = *pBossBalloon;
    TellWhereTheHeroIs(balloon);
    balloon.Update();

    if (balloon.bBubbleRequest) {
        sndBoss_Bubbleball->Play(false);
        balloon.bBubbleRequest = 0;
        const BossBubbleShot& b = balloon.Bubble;
        Bubbleballs.Add(new Bubbleball(balloon.posx + b.xOffset, balloon.posy + kBubbleBelow, b.vx, b.vy, b.fall,
                                       b.maxFall, b.braking, kBubbleLife, 0));
    }

    if (balloon.BasketOpen.Frame == balloon.BasketOpen.NumFrames && balloon.bOpen && !balloon.bDying &&
        balloon.OpenTime > kThrowInterval) {
        if (balloon.ThrowCount < nBossMinionCap) {
            const double a = (GameRand() % kThrowAngleSpan) * 0.01 + kThrowAngleLeast;
            ThrowMinion(balloon.posx, balloon.posy + kThrowBelow, -kThrowSpeed * std::cos(a),
                        -kThrowSpeed * std::sin(a));
            balloon.ThrowCount += 1;
        }
        balloon.OpenTime = 0.0;
    }

    if (balloon.bDying && balloon.bFinished) {
        BurstBossBalloon(balloon.posx, balloon.posy);
        pBossBalloon.Delete();
        ScoreBossKill();
    }
}

void Game::HitBossBalloon(Monster& s) {
    const POINT point{static_cast<int>(s.posx), static_cast<int>(s.posy)};
    if (!pBossBalloon || !PointInRect(pBossBalloon->CollideRect, point)) return;
    BossBalloon& balloon = *pBossBalloon;
    HitBoss(s, balloon.Life);
    if (balloon.Life <= 0) balloon.bDying = 1;
}
