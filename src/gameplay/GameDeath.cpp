// The hero's death: what kills him in a step, and the death itself. What follows it
// (the respawn, the game over, the end of the attract demo) is the game step's, once
// the body has fallen off the screen.

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gameplay/Game.h"
#include "hero/DyingHero.h"
#include "hero/Hero.h"
#include "monsters/Monster.h"

namespace {

// The points of a monster knocked out by the hero's touch in god mode.
constexpr int kGodTouchScore = 2000;

}  // namespace

void Game::CheckHeroDeath() {
    Hero& hero = *pHero;
    if (hero.LevelEndState != -1 || hero.bFinished || hero.bInSnowball) return;
    const bool vulnerable = !hero.bBlinking && !bHeroAppearing && !hero.bGodMode;
    // A walking monster kills by the hero's point, the top centre of him, lying inside
    // its box.
    const POINT point{static_cast<int>(hero.posx), static_cast<int>(hero.posy)};

    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        Monster& m = *Monsters[i];
        const bool inside = PointInRect(m.CollideRect, point) != 0;
        if (!hero.bInSnowball) m.bHeroInside = 0;
        // A rolling big snowball takes in a hero on the ground, unless it already lay
        // over him at the last check.
        if (m.bFrozen && m.bRolling && !m.bHeroOverlap && hero.OnGround && !hero.bInSnowball && !hero.bGodMode &&
            inside) {
            hero.bInSnowball = 1;
            hero.bActionAnim = 0;
            m.bHeroInside = 1;
        }
        if (vulnerable) {
            // A monster that has taken even one snowball, or is wet, does no harm.
            if (m.FreezeLevel == 0.0 && !m.bWet && inside) hero.bFinished = 1;
            if (m.bFrozen) m.bHeroOverlap = inside ? 1 : 0;
        }
        // In god mode his touch knocks a monster out (in this step's knock-out pass).
        if (!hero.bBlinking && hero.bGodMode && !m.bFrozen && RectsOverlap(hero.CollideRect, m.CollideRect)) {
            m.bHitByRoller = 1;
            AwardPoints(kGodTouchScore, m.posx, m.posy);
        }
    }
    if (vulnerable) {
        // Not yet built: the thrown boss minions (the hero's point inside).
        // The monsters' shots kill by touching him.
        if (HeroTouchesShots()) hero.bFinished = 1;
        // Not yet built: the other dangers, in this order: the Tornado bullets (with the
        // shots), lit bomber bombs and every boss bomb (touching); the live bosses and
        // the mask boss's unfrozen masks and ball (the point inside); the clock and the
        // ghosts that are not leaving (the point inside).
    }
    if (hero.bFinished) KillHero();
}

void Game::KillHero() {
    Hero& hero = *pHero;
    hero.bFinished = 1;
    if (pDyingHero) return;
    nLives -= 1;
    // Thrown up by 4 to 6 and to a side by 2 to 4, drawn in this order.
    const int side = GameRand() % 3 + 2;
    const int up = GameRand() % 3 + 4;
    const int left = GameRand() % 2;
    pDyingHero = new DyingHero(hero.posx, hero.posy, left ? -side : side, -up);
    pDyingHero->Init();
    BurstDeathStars(hero.posx, hero.posy);
    sndHero_Death->Play(false);
}
