// The boss fight's common frame: the minions every boss throws, which fly, land and
// walk, and leave the bottom floor past the screen's edges; the rolling big snowballs
// that hurt a boss; the thrown snowballs that only score on one; the bosses and their
// thrown minions that kill the hero; and the points of a dead boss. Each boss's own
// rules (its handler, and what a hit does to it) live in its file, GameBoss<Name>.cpp.

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/TextureTables.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "hero/Snowball.h"
#include "monsters/BossBag.h"
#include "monsters/BossBalloon.h"
#include "monsters/BossMask.h"
#include "monsters/BossMonster.h"
#include "monsters/BossMonsterFly.h"
#include "monsters/BossTeapot.h"

namespace {

// A hit makes the boss's life bar blink.
constexpr double kBarBlinkTime = 10.0;
// A minion on the bottom floor is gone beyond these x.
constexpr int kBottomRow = 13;
constexpr double kGoneLeftX = -100.0;
constexpr double kGoneRightX = 900.0;

// The walker a landed minion becomes under each boss of the level, in the order Bag,
// Teapot, Balloon, Mask: always facing left or the facing drawn for it, its climbs one
// and two rows up, and whether it explodes (on Easy, then on Normal and Hard).
struct MinionWalker {
    bool facesLeft;
    int jumpUp1;
    int jumpUp2;
    int canExplode[2];
};
constexpr MinionWalker kMinionWalkers[] = {
    {true, 0, 0, {0, 0}},
    {false, 1, 0, {0, 0}},
    {false, 1, 0, {0, 1}},
    {false, 1, 1, {1, 1}},
};

}  // namespace

void Game::ThrowMinion(double x, double y, double vx, double vy) {
    BossMonsterFly* minion = FlyingBossMonsters.Add(new BossMonsterFly(x, y, vx, vy));
    const AnimParams* fly = BossMonsterAnims + BossMonsterAnim::Fly;
    minion->Fly = AnimPair{fly[1], fly[0]};
    sndBoss_Fire->Play(false);
}

void Game::CheckBossHits() {
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        Monster& s = *Monsters[i];
        if (!s.bFrozen || !s.bRolling) continue;
        // Each boss is tried whatever the ones before gave.
        HitBossBag(s);
        HitBossTeapot(s);
        HitBossBalloon(s);
        HitBossMask(s);
    }
}

void Game::HitBoss(Monster& s, int& life) {
    s.WallHits = kWornOutWallHits;
    fBossBarBlinkTime = kBarBlinkTime;
    nBossBarBlinks = 0;
    life -= 1;
    sndBoss_Hit->Play(false);
}

void Game::HitBossesWith(Snowball& s) {
    // Only a snowball that no monster took; it may score on more than one boss.
    if (s.bFinished) return;
    const POINT point{static_cast<int>(s.x), static_cast<int>(s.y)};
    for (const GameObject* boss : {pBossBag.Object(), pBossTeapot.Object(), pBossBalloon.Object()}) {
        if (boss == nullptr || !PointInRect(boss->CollideRect, point)) continue;
        s.bFinished = 1;
        ScoreHit(s);
    }
    if (!pBossMask) return;
    for (const BossMask::Mask& m : pBossMask->Masks) {
        if (m.IsFreeze || !PointInRect(m.CollideRect, point)) continue;
        s.bFinished = 1;
        ScoreHit(s);
    }
}

bool Game::ThrownMinionKills(const POINT& point) const {
    for (std::size_t i = 0; i < FlyingBossMonsters.size(); ++i)
        if (PointInRect(FlyingBossMonsters[i]->CollideRect, point)) return true;
    return false;
}

bool Game::BossKills(const POINT& point) const {
    // A dying boss is harmless.
    if (pBossBag && !pBossBag->bDying && PointInRect(pBossBag->CollideRect, point)) return true;
    if (pBossTeapot && !pBossTeapot->bDying && PointInRect(pBossTeapot->CollideRect, point)) return true;
    if (pBossBalloon && !pBossBalloon->bDying && PointInRect(pBossBalloon->CollideRect, point)) return true;
    if (!pBossMask) return false;
    // A frozen mask is harmless, and so is the ball once both are.
    const BossMask& boss = *pBossMask;
    bool anyLive = false;
    for (const BossMask::Mask& m : boss.Masks) {
        if (m.IsFreeze) continue;
        anyLive = true;
        if (PointInRect(m.CollideRect, point)) return true;
    }
    return anyLive && PointInRect(boss.CollideRectBall, point);
}

void Game::TellWhereTheHeroIs(GameObject& boss) const {
    const Hero& hero = *pHero;
    boss.HeroX = hero.posx;
    boss.HeroY = hero.posy;
    boss.HeroColumn = hero.column;
    boss.HeroRow = hero.row;
}

void Game::ScoreBossKill() {
    nScore += kBossKillPoints;
    sndBoss_Explode->Play(false);
}

void Game::RemoveWalkedOffMinions() {
    Monsters.RemoveIf([](Monster* m) {
        if (m->Kind != MonsterKind::BossMonster || m->row != kBottomRow) return false;
        if (m->posx >= kGoneLeftX && m->posx <= kGoneRightX) return false;
        m->bHeroInside = 0;
        return true;
    });
}

void Game::LandThrownMinions() {
    for (std::size_t i = 0; i < FlyingBossMonsters.size();) {
        const BossMonsterFly& landed = *FlyingBossMonsters[i];
        if (!landed.bFinished) {
            ++i;
            continue;
        }
        // One facing for all the walkers of this minion.
        const int d = GameRand() % 2;
        const GameObject* bosses[] = {pBossBag.Object(), pBossTeapot.Object(), pBossBalloon.Object(),
                                      pBossMask.Object()};
        for (std::size_t k = 0; k < std::size(bosses); ++k) {
            if (bosses[k] == nullptr) continue;
            const MinionWalker& w = kMinionWalkers[k];
            Monsters.Add(new BossMonster(landed.posx, landed.FootY, w.facesLeft ? 0 : d, w.jumpUp1, w.jumpUp2,
                                         w.canExplode[nDifficulty == 0 ? 0 : 1]));
        }
        FlyingBossMonsters.Remove(i);
    }
    FlyingBossMonsters.UpdateEach();
}
