// The hero's death: what kills him in a step, and the death itself. What follows it
// (the respawn, the game over, the end of the attract demo) is the game step's, once
// the body has fallen off the screen.

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gameplay/Game.h"
#include "hero/DyingHero.h"
#include "hero/Hero.h"

void Game::CheckHeroDeath() {
    Hero& hero = *pHero;
    if (hero.LevelEndState != -1 || hero.bFinished || hero.bInSnowball) return;
    const bool vulnerable = !hero.bBlinking && !bHeroAppearing && !hero.bGodMode;
    // Not yet built: the monsters, in list order: a rolling big snowball takes in the
    // hero on the ground; a live monster (FreezeLevel 0, not wet) with the hero's point
    // inside it kills a vulnerable hero; bHeroOverlap of the big snowballs; and in god
    // mode the hero's touch knocks a monster out for 2000 points.
    if (vulnerable) {
        // Not yet built: the other dangers, in this order: the thrown boss minions (the
        // hero's point inside); fireballs, bubble balls and Tornado bullets, lit bomber
        // bombs and every boss bomb (touching); the live bosses and the mask boss's
        // unfrozen masks and ball (the point inside); the clock and the ghosts that are
        // not leaving (the point inside).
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
