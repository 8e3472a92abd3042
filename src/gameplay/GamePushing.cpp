// The hero and the big snowballs at rest: whether he pushes, the speed he gives the
// ones he touches and the rows of snowballs touching them, how overlapping snowballs
// drift apart, which are held on a slope by a neighbour, and the load that slows him
// and them. Then the rolling snowballs that meet resting ones (GameRolling.cpp).

#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/Monster.h"

namespace {

// The hero knocks a snowball he hits from below up at this share of his own speed.
constexpr double kKnockUpFactor = 1.6;
// One snowball pushed weighs 0.5 more than none, and each one more weighs 1.0 more than
// the one before: loads of 1.5, 3.0, 5.5.
constexpr double kFirstLoad = 0.5;
constexpr double kLoadGrowth = 1.0;

// Two distinct big snowballs at rest whose boxes overlap.
bool RestingPair(const Monster& a, const Monster& b) {
    return &a != &b && a.IsSnowballAtRest() && b.IsSnowballAtRest() && Collider::RectsOverlap(a.CollideRect, b.CollideRect);
}

}  // namespace

double Game::PushSpeed() const { return pHero->bSpeedUp ? pHero->vx_run_ground : pHero->vx_walk_ground; }

void Game::CheckHeroPush() {
    Hero& hero = *pHero;
    hero.bPushing = 0;
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        const Monster& m = *Monsters[i];
        if (!m.IsSnowballAtRest() || !RectsOverlap(KickReach(m.CollideRect), hero.CollideRect)) continue;
        // He pushes one he walks into, and one in the air pushes him.
        const bool towards = hero.posx < m.posx ? hero.bMoveRight : hero.bMoveLeft;
        if (towards || !m.OnGround) hero.bPushing = 1;
    }
}

void Game::UpdateRollingSnowballs() {
    const Hero& hero = *pHero;
    const bool heroPushes = !hero.bFinished && !hero.bInSnowball;
    if (heroPushes) {
        TouchSnowballs();
        SpreadAlongRows();
    }
    // Even with the hero dead or riding.
    SeparateSnowballs();
    HoldOnSlopes();
    if (heroPushes) ShareLoad();
    RollIntoSnowballs();
}

void Game::TouchSnowballs() {
    Hero& hero = *pHero;
    const double push = PushSpeed();
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        Monster& m = *Monsters[i];
        if (!m.IsSnowballAtRest()) continue;
        m.bHeroTouching = 0;
        if (!RectsOverlap(m.CollideRect, hero.CollideRect)) continue;
        m.bHeroTouching = 1;
        // Jumping into its underside knocks it up.
        if (hero.bHitCeiling && m.OnGround && hero.CeilingY == m.CollideRect.bottom) {
            m.vy = hero.vy * kKnockUpFactor;
            hero.bHitCeiling = 0;
        }
        if (!m.OnWallRight && hero.posx < m.posx) {
            if (hero.bMoveRight || !m.OnGround) {
                m.vx = push;
                m.OnWallLeft = 0;
            } else {
                m.vx = 0.0;
            }
        }
        if (!m.OnWallLeft && hero.posx >= m.posx) {
            if (hero.bMoveLeft || !m.OnGround) {
                m.vx = -push;
                m.OnWallRight = 0;
            } else {
                m.vx = 0.0;
            }
        }
    }
}

void Game::SpreadAlongRows() {
    const Hero& hero = *pHero;
    const double push = PushSpeed();
    // Every spread touches one more snowball, so the passes end.
    for (bool spread = true; spread;) {
        spread = false;
        for (std::size_t a = 0; a < Monsters.size() && !spread; ++a) {
            for (std::size_t b = 0; b < Monsters.size() && !spread; ++b) {
                Monster& i = *Monsters[a];
                Monster& j = *Monsters[b];
                if (!RestingPair(i, j)) continue;
                // A wall against one holds the whole row.
                if (i.OnWallLeft) j.OnWallLeft = 1;
                if (i.OnWallRight) j.OnWallRight = 1;
                if (j.OnWallLeft) i.OnWallLeft = 1;
                if (j.OnWallRight) i.OnWallRight = 1;
                if (i.bHeroTouching == j.bHeroTouching) continue;
                Monster& n = i.bHeroTouching ? j : i;
                n.bHeroTouching = 1;
                if (hero.posx < n.posx && !i.OnWallRight) {
                    if (hero.bMoveRight) {
                        n.vx = push;
                        i.OnWallLeft = j.OnWallLeft = 0;
                    } else {
                        n.vx = 0.0;
                    }
                }
                if (hero.posx >= n.posx && !i.OnWallLeft) {
                    if (hero.bMoveLeft) {
                        n.vx = -push;
                        i.OnWallRight = j.OnWallRight = 0;
                    } else {
                        n.vx = 0.0;
                    }
                }
                spread = true;
            }
        }
    }
}

void Game::SeparateSnowballs() {
    // At the hero's push speed, whether he lives or not.
    const double push = PushSpeed();
    for (std::size_t a = 0; a < Monsters.size(); ++a) {
        Monster& i = *Monsters[a];
        // One the hero holds on the ground stays where he has it.
        if (i.bHeroTouching && i.OnGround) continue;
        for (std::size_t b = 0; b < Monsters.size(); ++b) {
            const Monster& j = *Monsters[b];
            if (!RestingPair(i, j)) continue;
            if (j.posx < i.posx) {
                if (!i.OnWallRight) i.vx = push;
                if (i.GroundType == 1) i.vx = 0.0;
            } else if (j.posx > i.posx) {
                if (!i.OnWallLeft) i.vx = -push;
                if (i.GroundType == 2) i.vx = 0.0;
            } else {
                if (j.vx == push && !i.OnWallLeft) i.vx = -push;
                if (j.vx == -push && !i.OnWallRight) i.vx = push;
                if (j.vx == 0.0 && !i.OnWallRight) i.vx = push;
            }
        }
    }
}

void Game::HoldOnSlopes() {
    for (std::size_t a = 0; a < Monsters.size(); ++a) {
        Monster& i = *Monsters[a];
        if (i.bRolling) {
            i.bSlidesOnSlope = 0;
            continue;
        }
        i.bSlidesOnSlope = 1;
        if (!i.bFrozen) continue;
        // A snowball resting against it on the downhill side holds it.
        for (std::size_t b = 0; b < Monsters.size(); ++b) {
            const Monster& j = *Monsters[b];
            if (!RestingPair(i, j)) continue;
            if ((i.GroundType == 1 && i.posx > j.posx) || (i.GroundType == 2 && i.posx < j.posx)) i.bSlidesOnSlope = 0;
        }
    }
}

void Game::ShareLoad() {
    Hero& hero = *pHero;
    hero.PushLoad = 1.0;
    double added = kFirstLoad;
    auto pushed = [](const Monster& m) { return m.IsSnowballAtRest() && m.bHeroTouching; };
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        const Monster& m = *Monsters[i];
        if (!pushed(m)) continue;
        if (hero.bMoveRight && m.posx > hero.posx) {
            hero.PushLoad += added;
            added += kLoadGrowth;
        }
        if (hero.bMoveLeft && m.posx < hero.posx) {
            hero.PushLoad += added;
            added += kLoadGrowth;
        }
    }
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        Monster& m = *Monsters[i];
        if (pushed(m) && ((m.vx > 0.0 && hero.bMoveRight) || (m.vx < 0.0 && hero.bMoveLeft))) m.vx /= hero.PushLoad;
    }
}
