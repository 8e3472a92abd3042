// The game's rules for the hurry-up clock and its ghosts: the ghosts chase the hero and
// leave once he is dead; the clock, off boss levels, is told the hero's place and how
// many monsters are left, lets out a ghost in each Boom, leaves with its ghosts when no
// monster is left or the hero is dead, and is replaced by a fresh one once it has gone
// while the hero lives.

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/Clock.h"

namespace {

// A ghost leaves the clock's body, right of the picture's centre, late in the Boom.
constexpr double kGhostStartOffset = 27.0;
constexpr double kGhostReleaseFrame = 16.0;
// The first ghost chases at Ghost.ini's speed, each later one this much faster.
constexpr double kFirstGhostSpeed = 1.0;
constexpr double kGhostSpeedStep = 0.2;

}  // namespace

void Game::UpdateGhosts() {
    const Hero& hero = *pHero;
    for (std::size_t i = 0; i < Ghosts.size();) {
        Ghost& ghost = *Ghosts[i];
        ghost.HeroX = hero.posx;
        ghost.HeroY = hero.posy;
        if (hero.bFinished) ghost.bLeaving = 1;
        ghost.Update();
        if (ghost.bFinished) {
            Ghosts.Remove(i);
            continue;
        }
        ++i;
    }
}

void Game::UpdateClock() {
    // On a boss level the clock stays hidden above the screen.
    if (!pClock || bBossLevel) return;
    const Hero& hero = *pHero;
    Clock& clock = *pClock.get();
    if (clock.bLeaving) sndClock_Wait->Stop();
    if (!Monsters.empty()) {
        clock.HeroX = hero.posx;
        clock.HeroY = hero.posy;
        clock.nMonsters = static_cast<int>(Monsters.size());
        if (hero.bFinished) clock.bLeaving = 1;
        if (clock.bLeaving) {
            SendGhostsAway();
        } else if (clock.bBoom && clock.Boom.Frame > kGhostReleaseFrame && !clock.bGhostReleased) {
            // One ghost a Boom, each faster than the last one listed.
            const double speed = Ghosts.empty() ? kFirstGhostSpeed : Ghosts.back()->SpeedFactor + kGhostSpeedStep;
            Ghosts.Add(new Ghost(clock.posx + kGhostStartOffset, clock.posy, speed));
            clock.bGhostReleased = 1;
        }
    } else {
        SendClockAndGhostsAway();
    }
    clock.Update();
    if (clock.bFinished && !hero.bFinished) {
        // A fresh clock waits with its timer empty.
        pClock = new Clock;
        pClock->Init();
    }
}

void Game::SendGhostsAway() {
    for (std::size_t i = 0; i < Ghosts.size(); ++i) Ghosts[i]->bLeaving = 1;
}

void Game::SendClockAndGhostsAway() {
    if (pClock) pClock->bLeaving = 1;
    SendGhostsAway();
}

bool Game::ClockOrGhostKills(const POINT& point) const {
    if (pClock && !pClock->bLeaving && PointInRect(pClock->CollideRect, point)) return true;
    for (std::size_t i = 0; i < Ghosts.size(); ++i)
        if (!Ghosts[i]->bLeaving && PointInRect(Ghosts[i]->CollideRect, point)) return true;
    return false;
}
