// A whole small level played on the keyboard, as a player would: the hero flies in,
// throws at the red monsters on his floor until they freeze, walks up to each big
// snowball and kicks it into the others, and the level ends once the knocked-out
// monsters are gone. The player reads only what the screen shows: where the hero,
// the monsters and the big snowballs are.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/Controls.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/Monster.h"
#include "support/GameFixtures.h"

namespace {

// Three reds on the hero's floor, the hero at its left end, walled at the right.
const std::vector<std::string> kThreeReds = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "...................#",
    "...................# .@.........r...r.r..", "####################",
};

class LevelPlayTest : public test::GameOnShippedData {
protected:
    // The keys of one frame, chosen from what the screen shows.
    std::vector<int> ChooseKeys() const {
        const Hero& hero = *game.pHero;
        std::vector<const Monster*> balls, live;
        for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
            const Monster& m = *game.Monsters[i];
            // Only what stands on his own floor.
            if (std::abs(m.FootY - hero.FootY) > 20.0 || !m.OnGround) continue;
            if (m.IsSnowballAtRest()) balls.push_back(&m);
            else if (!m.bFrozen) live.push_back(&m);
        }
        const Monster* nearestLive = Nearest(live);
        const Monster* nearestBall = Nearest(balls);
        // One about to reach him is frozen first; then a big snowball is kicked into
        // the live monsters beyond it, then the others are frozen, and a big snowball
        // with only snowballs beyond it, or none, is kicked last.
        if (nearestLive != nullptr && Distance(*nearestLive) <= kTooClose) return ThrowAt(*nearestLive);
        if (nearestBall != nullptr && AnyBeyond(*nearestBall, true)) return Kick(*nearestBall);
        if (nearestLive != nullptr && Distance(*nearestLive) <= kThrowRange) return ThrowAt(*nearestLive);
        if (nearestBall != nullptr && (nearestLive == nullptr || AnyBeyond(*nearestBall, false)))
            return Kick(*nearestBall);
        if (nearestLive != nullptr) return ThrowAt(*nearestLive);
        return {};
    }
    // Whether a monster (only a live one, when asked) stands beyond the big snowball,
    // seen from the hero.
    bool AnyBeyond(const Monster& ball, bool liveOnly) const {
        const double side = ball.posx - game.pHero->posx;
        for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
            const Monster& m = *game.Monsters[i];
            if (&m == &ball || (liveOnly && m.bFrozen)) continue;
            if ((m.posx - ball.posx) * side > 0.0) return true;
        }
        return false;
    }
    // Walks up to the big snowball and kicks it the way he walks.
    std::vector<int> Kick(const Monster& ball) const {
        const int toward = ball.posx < game.pHero->posx ? ControlKeys.KeyLeft : ControlKeys.KeyRight;
        if (Distance(ball) > kTouching) return {toward};
        return {toward, ControlKeys.KeyFire};
    }
    // Faces the monster, walks up to throwing range and throws.
    std::vector<int> ThrowAt(const Monster& m) const {
        const Hero& hero = *game.pHero;
        const bool left = m.posx < hero.posx;
        const int toward = left ? ControlKeys.KeyLeft : ControlKeys.KeyRight;
        if (hero.bFacingLeft != (left ? 1 : 0) || Distance(m) > kThrowRange) return {toward};
        return {ControlKeys.KeyFire};
    }
    double Distance(const Monster& m) const { return std::abs(m.posx - game.pHero->posx); }
    const Monster* Nearest(const std::vector<const Monster*>& monsters) const {
        const Monster* nearest = nullptr;
        for (const Monster* m : monsters)
            if (nearest == nullptr || Distance(*m) < Distance(*nearest)) nearest = m;
        return nearest;
    }

    // A throw lands about three cells ahead; a monster this near is about to reach
    // him; he touches a big snowball with his centre this near to its centre.
    static constexpr double kThrowRange = 130.0;
    static constexpr double kTooClose = 60.0;
    static constexpr double kTouching = 32.0;
};

TEST_F(LevelPlayTest, TheHeroClearsALevelOfRedsByKeyboard) {
    test::SetLevel(kThreeReds);
    game.Init();
    int frozen = 0, kicks = 0, mostKnocked = 0;
    for (int frame = 0; frame < 20000 && !bLevelComplete; ++frame) {
        controls.ReleaseKeys();
        if (!bHeroAppearing)
            for (int key : ChooseKeys()) controls.Hold(key);
        Frames(1);
        for (std::size_t i = 0; i < game.Monsters.size(); ++i) frozen = std::max(frozen, game.Monsters[i]->bFrozen);
        kicks = std::max(kicks, game.pHero->nKicks);
        mostKnocked = std::max(mostKnocked, static_cast<int>(game.KnockedMonsters.size()));
    }
    controls.ReleaseKeys();
    EXPECT_EQ(bLevelComplete, 1);
    EXPECT_TRUE(game.Monsters.empty());
    EXPECT_TRUE(game.KnockedMonsters.empty());
    EXPECT_EQ(frozen, 1) << "he froze a monster";
    EXPECT_GE(kicks, 1) << "and kicked it";
    EXPECT_GE(mostKnocked, 1) << "into another";
    EXPECT_GT(nScore, 1000);
    EXPECT_EQ(nLives, 10) << "and no monster reached him";
}

}  // namespace
