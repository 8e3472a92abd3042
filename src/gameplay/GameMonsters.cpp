// The game's rules around its monsters in one step: every monster starts the step
// without sideways speed and walkers that meet turn round, the count of monsters on a
// random climb, the monster step
// itself with the hero riding inside a big snowball, and the big snowballs at rest that
// block the hero (the first of the game's first level tells him to kick it).

#include "gamedata/Level.h"
#include "gamedata/TextureTables.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "monsters/Monster.h"

void Game::CheckMonsterBumps() {
    // Two walkers on the ground, neither hit nor rolling nor flying, and never a Bird.
    auto walks = [](const Monster& m) {
        return m.FreezeLevel == 0.0 && m.OnGround && !m.bRoll && !m.bFlying && m.Kind != MonsterKind::Bird;
    };
    for (std::size_t a = 0; a < Monsters.size(); ++a) {
        Monster& i = *Monsters[a];
        // Only the monster's own step or a push gives it a sideways speed.
        i.vx = 0.0;
        for (std::size_t b = 0; b < Monsters.size(); ++b) {
            Monster& j = *Monsters[b];
            if (&i == &j || !walks(i) || !walks(j) || i.bWet || !RectsOverlap(i.CollideRect, j.CollideRect)) continue;
            // Each turns away from the other; its next decision walks that way.
            if (i.posx > j.posx) {
                if (i.Direction == MonsterAction::Left) i.Direction = MonsterAction::Right;
            } else if (i.posx < j.posx) {
                if (i.Direction == MonsterAction::Right) i.Direction = MonsterAction::Left;
            } else {
                i.Direction = MonsterAction::Right;
                j.Direction = MonsterAction::Left;
            }
        }
    }
}

void Game::CountClimbingMonsters() {
    nClimbingMonsters = 0;
    for (std::size_t i = 0; i < Monsters.size(); ++i)
        if (Monsters[i]->ToUp > 0.0 || Monsters[i]->ToDown > 0.0) ++nClimbingMonsters;
}

void Game::StepMonsters() {
    Hero& hero = *pHero;
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        Monster* monster = Monsters[i];
        monster->HeroX = hero.posx;
        monster->HeroY = hero.posy;
        monster->HeroColumn = hero.column;
        monster->HeroRow = hero.row;
        // Not yet built: under the Teapot, a minion stops its first kind of upward jump
        // after two.
        monster->Update();
        if (hero.bInSnowball && monster->bHeroInside) {
            // The hero rides inside this snowball.
            hero.posx = monster->posx;
            hero.posy = monster->posy;
            hero.column = GridColumnAt(hero.posx);
            hero.FootY = hero.posy + hero.Height;
            hero.row = BodyRowAt(hero.FootY);
            hero.bFacingLeft = monster->bFacingLeft;
        }
        monster->bLastMonster = 0;
    }
    if (Monsters.size() == 1) Monsters[0]->bLastMonster = 1;
}

void Game::BlockHeroWithSnowballs() {
    Hero& hero = *pHero;
    if (hero.bFinished || hero.bInSnowball) return;
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        const Monster& monster = *Monsters[i];
        if (!monster.IsSnowballAtRest()) continue;
        hero.BlockRects.push_back(monster.CollideRect);
        hero.BlockLeft.push_back(monster.OnWallLeft);
        hero.BlockRight.push_back(monster.OnWallRight);
        ShowFirstSnowballHint();
    }
}
