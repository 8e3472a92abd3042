// The game's rules for the monsters' shots on the shipped data: a green's spit request
// becomes one bubble ball, sideways by its facing or straight down; a fireball or a
// bubble ball that ends on the screen bursts, one that falls below it just goes; the
// fire splinters go once shrunk; and a shot touching the hero kills him unless he
// blinks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/Parameters.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/Bubbleball.h"
#include "monsters/Fireball.h"
#include "monsters/GreenMonster.h"
#include "support/GameFixtures.h"

namespace {

// A plain green and one spitting down on the bottom floor, far from the hero.
const std::vector<std::string> kGreens = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    ".................... @.........g.....A...",       "####################",
};

class GameShotsTest : public test::GameOnShippedData {
protected:
    GreenMonster& GreenAt(std::size_t i) { return *static_cast<GreenMonster*>(game.Monsters[i]); }
};

TEST_F(GameShotsTest, ASpitRequestBecomesOneBubbleBall) {
    struct Case {
        const char* name;
        std::size_t green;
        int facingLeft;
        double vx, vy;
        int life, mayLand;
    };
    // The settings are read when the game starts.
    test::SetLevel(kGreens);
    game.Init();
    const BubbleballParameters& p = BubbleballParams;
    const Case cases[] = {
        {"sideways, facing left", 0, 1, -p.vx_start, p.vy_start, p.Life, 1},
        {"sideways, facing right", 0, 0, p.vx_start, p.vy_start, p.Life, 1},
        {"down, whichever way it faces", 1, 0, 0.0, 5.0, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Bubbleballs.Clear();
        GreenMonster& green = GreenAt(c.green);
        green.bFacingLeft = c.facingLeft;
        green.bSpitRequest = 1;
        game.UpdateMonsterShots();
        EXPECT_EQ(green.bSpitRequest, 0);
        ASSERT_EQ(game.Bubbleballs.size(), 1u);
        const Bubbleball& ball = *game.Bubbleballs[0];
        EXPECT_EQ(ball.x, green.posx);
        EXPECT_EQ(ball.y, green.posy);
        EXPECT_EQ(ball.vx, c.vx);
        EXPECT_EQ(ball.vy, c.vy);
        EXPECT_EQ(ball.Life, c.life);
        EXPECT_EQ(ball.bMayLand, c.mayLand);
        EXPECT_EQ(ball.vy_fall, p.vy_fall);
        game.UpdateMonsterShots();
        EXPECT_EQ(game.Bubbleballs.size(), 1u) << "served once";
    }
}

// A fireball bursts into a flash and eight fire splinters, a bubble ball into 18 big
// and 24 small bubbles.
TEST_F(GameShotsTest, AShotEndingOnTheScreenBurstsAndOneBelowItJustGoes) {
    game.Init();
    fStepTime = 1.0;
    struct Case {
        const char* name;
        bool fireball;
        double y;
        std::size_t pieces, morePieces;
    };
    const Case cases[] = {
        {"a fireball at the end of its life", true, 300.0, 1, 8},
        {"a fireball below the screen", true, 650.0, 0, 0},
        {"a bubble ball at the end of its life", false, 300.0, 18, 24},
        {"a bubble ball below the screen", false, 650.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyEffectLists();
        game.FireSplinters.Clear();
        if (c.fireball) {
            game.Fireballs.Add(new Fireball(400.0, c.y, 0.0, 1.0, 0, 2, 0));
            game.UpdateMonsterShots();
            EXPECT_TRUE(game.Fireballs.empty());
            EXPECT_EQ(Effects.FireSparkParticles.size(), c.pieces);
            EXPECT_EQ(game.FireSplinters.size(), c.morePieces);
        } else {
            game.Bubbleballs.Add(new Bubbleball(400.0, c.y, 0.0, 1.0, 0.04, 4.0, 0.0, 0, 0));
            game.UpdateBubbleballs();
            EXPECT_TRUE(game.Bubbleballs.empty());
            EXPECT_EQ(Effects.BubbleballSplinterBigParticles.size(), c.pieces);
            EXPECT_EQ(Effects.BubbleballSplinterSmallParticles.size(), c.morePieces);
        }
    }
    // The last fireball's splinters shrink away and go.
    game.Fireballs.Add(new Fireball(400.0, 300.0, 0.0, 1.0, 0, 2, 0));
    game.UpdateMonsterShots();
    ASSERT_EQ(game.FireSplinters.size(), 8u);
    for (int i = 0; i < 300 && !game.FireSplinters.empty(); ++i) game.UpdateMonsterShots();
    EXPECT_TRUE(game.FireSplinters.empty());
}

TEST_F(GameShotsTest, AShotTouchingTheHeroKillsHimUnlessHeBlinks) {
    struct Case {
        const char* name;
        bool fireball;
        double dx;
        int blinking;
        bool dies;
    };
    const Case cases[] = {
        {"a bubble ball on him", false, 0.0, 0, true},
        {"a bubble ball beside him", false, 60.0, 0, false},
        {"a bubble ball on him while he blinks", false, 0.0, 1, false},
        {"a fireball on him", true, 0.0, 0, true},
        {"a fireball beside him", true, -60.0, 0, false},
        {"a fireball on him while he blinks", true, 0.0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The greens far along the floor hold the level open.
        test::SetLevel(kGreens);
        game.Init();
        Land();
        game.Bubbleballs.Clear();
        Hero& hero = *game.pHero;
        hero.bBlinking = c.blinking;
        const double x = (hero.CollideRect.left + hero.CollideRect.right) / 2.0;
        const double y = (hero.CollideRect.top + hero.CollideRect.bottom) / 2.0;
        if (c.fireball) game.Fireballs.Add(new Fireball(x + c.dx, y, 0.0, 0.0, 100, 0, 0));
        else game.Bubbleballs.Add(new Bubbleball(x + c.dx, y, 0.0, 0.0, 0.0, 0.0, 0.0, 100, 0));
        EXPECT_EQ(game.HeroTouchesShots(), c.dx == 0.0);
        game.CheckHeroDeath();
        EXPECT_EQ(hero.bFinished, c.dies ? 1 : 0);
        game.ReleaseAll();
    }
}

}  // namespace
