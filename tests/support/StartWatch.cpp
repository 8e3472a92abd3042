#include "support/StartWatch.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/GameState.h"
#include "hero/Hero.h"
#include "monsters/Monster.h"
#include "support/GameFixtures.h"

namespace test {

namespace {

// Frames of game time until the entry flight is over; false after too many.
bool Enter(Game& game) {
    for (int i = 0; i < 2000; ++i) {
        if (!bHeroAppearing) return true;
        fGameFrameTime = 1.0;
        game.Update();
    }
    return false;
}

// A monster kills the hero when his point, the top centre of him, lies in its box and
// it has taken no snowball. Each kind on him counts its time.
bool OnHim(const Game& game, const std::vector<int>& kinds, StartWatch& watch) {
    const Hero& hero = *game.pHero;
    const POINT point{static_cast<int>(hero.posx), static_cast<int>(hero.posy)};
    bool on = false;
    for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
        const Monster& m = *game.Monsters[i];
        if (m.FreezeLevel != 0.0 || m.bWet || !Collider::PointInRect(m.CollideRect, point)) continue;
        if (std::find(kinds.begin(), kinds.end(), m.Kind) == kinds.end()) continue;
        on = true;
        if (m.Kind >= 0 && m.Kind < static_cast<int>(watch.byKind.size())) watch.byKind[static_cast<std::size_t>(m.Kind)] += 1.0;
    }
    return on;
}

}  // namespace

StartWatch WatchStart(Game& game, const LevelRecord& level, int units, const std::vector<int>& kinds) {
    game.ReleaseAll();
    SetLevel(level);
    game.Init();
    StartWatch watch;
    if (!Enter(game)) return watch;
    // He blinks for ever: nothing harms him, and he stays where he stands.
    game.pHero->bBlinking = 1;
    game.pHero->bEndlessBlink = 1;
    double run = 0.0;
    for (int i = 0; i < units; ++i) {
        fGameFrameTime = 1.0;
        game.Update();
        watch.watched += 1.0;
        run = OnHim(game, kinds, watch) ? run + 1.0 : 0.0;
        if (run > 0.0) watch.deadly += 1.0;
        watch.longest = std::max(watch.longest, run);
    }
    return watch;
}

}  // namespace test
