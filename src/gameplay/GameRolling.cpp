// Rolling snowballs as weapons: one that meets a big snowball at rest sends it rolling
// the other way, and every monster a rolling snowball touches is knocked out for the
// snowball's score: a kicked one scores 1000, 2000, 3000 and so on down its chain, one
// set rolling by another 8000 each. A knocked monster flies off and bursts where it
// ends; a snowball worn out by its wall hits bursts too.

#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/TextureTables.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/KnockedMonster.h"
#include "monsters/Monster.h"

namespace {

// What a snowball set rolling by another scores, for the one it hits and for each
// monster it knocks out.
constexpr int kCollisionPoints = 1000;
constexpr int kCollisionRollerPoints = 8000;
// A kicked snowball's chain grows by this for every monster it knocks out.
constexpr int kChainStep = 1000;
// A worn-out big snowball throws its rider out to blink this long.
constexpr int kThrownOutBlink = 170;

}  // namespace

void Game::RollIntoSnowballs() {
    for (std::size_t a = 0; a < Monsters.size(); ++a) {
        Monster& i = *Monsters[a];
        if (!i.bRolling) continue;
        for (std::size_t b = 0; b < Monsters.size(); ++b) {
            Monster& j = *Monsters[b];
            if (!j.IsSnowballAtRest() || !RectsOverlap(i.CollideRect, j.CollideRect)) continue;
            // The roller bounces back, the other rolls off the way it came.
            const bool wasLeft = i.Direction == MonsterAction::Left;
            i.Direction = wasLeft ? MonsterAction::Right : MonsterAction::Left;
            j.Direction = wasLeft ? MonsterAction::Left : MonsterAction::Right;
            PlaySnowballCollideSound();
            j.bRolling = 1;
            j.bKicked = 0;
            AwardPoints(kCollisionPoints, j.posx, j.posy);
            ++pHero->Rating;
        }
    }
}

void Game::CheckRollingSnowballHits() {
    for (std::size_t a = 0; a < Monsters.size(); ++a) {
        Monster& i = *Monsters[a];
        if (!i.bRolling) continue;
        for (std::size_t b = 0; b < Monsters.size(); ++b) {
            Monster& j = *Monsters[b];
            if (j.bFrozen || !RectsOverlap(i.CollideRect, j.CollideRect)) continue;
            // A flying tornado lets it pass.
            if (j.Kind == MonsterKind::Tornado && j.bFlying) continue;
            j.bHitByRoller = 1;
            // The popups stand at the snowball.
            if (i.bKicked) {
                AwardPoints(i.ChainScore, i.posx, i.posy);
                i.ChainScore += kChainStep;
            } else {
                AwardPoints(kCollisionRollerPoints, i.posx, i.posy);
            }
        }
    }
    KnockOutMarkedMonsters();
}

void Game::KnockOutMarkedMonsters() {
    for (std::size_t i = 0; i < Monsters.size();) {
        const Monster& m = *Monsters[i];
        if (!m.bHitByRoller) {
            ++i;
            continue;
        }
        // Up at 7 to 10 and to a random side at 3 to 7.
        const int side = GameRand() % 5 + 3;
        const int up = GameRand() % 4 + 7;
        const int toRight = GameRand() % 2;
        auto* knocked = new KnockedMonster(m.posx, m.posy, toRight ? side : -side, -up, m.Kind);
        knocked->bFacingLeft = m.bFacingLeft;
        knocked->KnockAnim = m.KnockAnim;
        knocked->DeadAnim = m.DeadAnim;
        KnockedMonsters.Add(knocked);
        sndBigSnowball_Collide_M->Play(false);
        Monsters.Remove(i);
    }
}

void Game::UpdateKnockedMonsters() {
    for (std::size_t i = 0; i < KnockedMonsters.size();) {
        const KnockedMonster& knocked = *KnockedMonsters[i];
        if (!knocked.bFinished) {
            ++i;
            continue;
        }
        DropBonus(knocked.posx, knocked.FootY);
        BurstIceSplinters(knocked.posx, knocked.posy);
        sndFrozen_Explode->Play(false);
        KnockedMonsters.Remove(i);
    }
    KnockedMonsters.UpdateEach();
}

void Game::BurstWornOutSnowballs() {
    Hero& hero = *pHero;
    for (std::size_t i = 0; i < Monsters.size();) {
        Monster& m = *Monsters[i];
        if (!m.bFrozen || !m.bRolling || m.WallHits < kWornOutWallHits) {
            ++i;
            continue;
        }
        if (m.bHeroInside && hero.bInSnowball) {
            // The rider jumps out.
            hero.vy = -hero.vy_jump;
            hero.Jump.Rewind();
            hero.bJumping = 1;
            hero.bInSnowball = 0;
            hero.bActionAnim = 0;
            hero.StartBlinking(kThrownOutBlink);
            m.bHeroInside = 0;
        }
        BurstBigSnowball(m.posx, m.posy);
        sndBigSnowball_Explode->Play(false);
        // It leaves no bonus.
        Monsters.Remove(i);
    }
}
