// The hero's snowballs: his fire request turned into a kick or a throw, and every
// thrown snowball stepped and tested against what it may hit. A hit freezes a monster
// further, and one frozen full is a big snowball; a finished snowball, whatever ended
// it, bursts into a puff of snow.

#include <string>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "hero/BonusBox.h"
#include "hero/Hero.h"
#include "hero/ScorePopup.h"
#include "hero/Snowball.h"
#include "monsters/Monster.h"

namespace {

// A kick or a push reaches a snowball this far beside the hero's box.
constexpr int kKickReach = 2;
// The points of every snowball hit that freezes or only scores.
constexpr int kHitPoints = 10;
// What a kick scores, and the first knock-out of the snowball it sends rolling.
constexpr int kKickPoints = 500;
constexpr int kFirstChainScore = 1000;
// A throw starts this far ahead of the hero's centre and above his sprite top.
constexpr double kThrowAhead = 2.0;
constexpr double kThrowAbove = 4.0;

}  // namespace

RECT Game::KickReach(RECT box) {
    box.left -= kKickReach;
    box.right += kKickReach;
    return box;
}

void Game::TakeThrowRequest() {
    const Hero& hero = *pHero;
    if (!hero.bThrowRequest || hero.bFinished || hero.bInSnowball) return;
    if (!KickSnowball()) ThrowSnowball();
}

bool Game::KickSnowball() {
    Hero& hero = *pHero;
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        Monster& m = *Monsters[i];
        if (!m.IsSnowballAtRest() || !m.OnGround) continue;
        if (!RectsOverlap(KickReach(m.CollideRect), hero.CollideRect)) continue;
        // It rolls the way he faces.
        m.bRolling = 1;
        m.Direction = hero.bFacingLeft ? MonsterAction::Left : MonsterAction::Right;
        hero.bThrowRequest = 0;
        hero.bThrowing = 0;
        hero.bKicking = 1;
        hero.bActionAnim = 1;
        AwardPoints(kKickPoints, m.posx, m.posy);
        ++hero.nKicks;
        m.bKicked = 1;
        m.ChainScore = kFirstChainScore;
        sndHero_Kick->Play(false);
        return true;
    }
    return false;
}

void Game::ThrowSnowball() {
    Hero& hero = *pHero;
    hero.bThrowRequest = 0;
    const double speed = SnowballParams.vx_start * hero.Range;
    const double x = hero.bFacingLeft ? hero.posx - kThrowAhead : hero.posx + kThrowAhead;
    Snowballs.Add(new Snowball(x, hero.posy - kThrowAbove, hero.bFacingLeft ? -speed : speed, SnowballParams.vy_start,
                               hero.Power, hero.Range));
    sndHero_Throw->Play(false);
}

void Game::UpdateSnowballs() {
    for (std::size_t i = 0; i < Snowballs.size();) {
        Snowball& s = *Snowballs[i];
        s.Update();
        HitMonstersWith(s);
        // Not yet built: a snowball still flying scores 10 on each boss, boss mask,
        // the clock and each ghost its centre is in.
        HitBonusBoxesWith(s);
        if (!s.bFinished) {
            ++i;
            continue;
        }
        EmitParticle(Effects.SnowballHitParticles, SnowballAnims[SnowballAnim::Hit], s.x, s.y, nullptr, nullptr,
                     nullptr, nullptr, 0, GameRand() % 2 == 0 ? 1 : 0);
        sndSnowball_Explode->Play(false);
        Snowballs.Remove(i);
    }
}

void Game::HitMonstersWith(Snowball& s) {
    const POINT point{static_cast<int>(s.x), static_cast<int>(s.y)};
    for (std::size_t i = 0; i < Monsters.size() && !s.bFinished; ++i) {
        Monster& m = *Monsters[i];
        if (m.bRolling || !PointInRect(m.CollideRect, point)) continue;
        // One monster a snowball; a flying tornado takes it without harm.
        s.bFinished = 1;
        if (m.Kind == MonsterKind::Tornado && m.bFlying) continue;
        if (m.vy < 0.0) m.vy = 0.0;
        // The freezing pictures start over on a monster that had thawed.
        if (m.FreezeLevel == 0.0) m.FrozenAnim.Rewind();
        m.FreezeLevel += m.Freeze_AddStep * s.Power;
        // Once the level reaches the last freezing picture it is frozen full.
        if (m.FrozenAnim.Left.NumFrames <= m.FreezeLevel / m.Freeze_AnimStep) m.FreezeLevel = m.Freeze_Max;
        if (m.FrozenAnim.Right.NumFrames <= m.FreezeLevel / m.Freeze_AnimStep) m.FreezeLevel = m.Freeze_Max;
        if (m.FreezeLevel > m.Freeze_Max) m.FreezeLevel = m.Freeze_Max;
        if (!m.bFrozen) {
            nScore += kHitPoints;
            // Right where the snowball struck, not placed apart.
            ScorePopups.Append(new ScorePopup(std::to_string(kHitPoints), s.x, s.y));
        }
    }
}

void Game::HitBonusBoxesWith(Snowball& s) {
    const POINT point{static_cast<int>(s.x), static_cast<int>(s.y)};
    for (std::size_t i = 0; i < BonusBoxes.size() && !s.bFinished; ++i) {
        BonusBox& box = *BonusBoxes[i];
        // A box still falling lets snowballs pass; a burst one waits only to be taken out.
        if (!box.OnGround || box.bFinished || !PointInRect(box.CollideRect, point)) continue;
        HitBonusBox(box);
        s.bFinished = 1;
    }
}
