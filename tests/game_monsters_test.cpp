// The game's side of its monsters on the shipped data: the red monsters its object
// codes place, in reading order with their facings and flags; the level that ends only
// once the last monster is gone; the last monster told so; the count of climbing
// monsters; the hero riding in a snowball; and the big snowballs that block him.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/GameResources.h"
#include "gamedata/TextureTables.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "monsters/RedMonster.h"
#include "support/DrawingDevice.h"
#include "support/GameFixtures.h"

namespace {

// Reds of every code on row 5 and one more on row 9, over floors; the hero on the
// bottom row, walled off from them.
const std::vector<std::string> kRedCodes = {
    "....................", "....................", "....................", "....................",
    "....................", ".................... .R..r..S..s..T..t...", "####################",
    "....................", "....................", ".................... ..r.................",
    "####################", "....................", ".................... @...................",
    "####################",
};

// One red on the bottom floor with the hero.
std::vector<std::string> RedsOnTheFloor(int count) {
    std::string objects = "@.........";
    for (int i = 0; i < count; ++i) objects += "r.";
    objects.resize(20, '.');
    std::vector<std::string> rows(12, std::string(20, '.'));
    rows.push_back(std::string(20, '.') + " " + objects);
    rows.push_back(std::string(20, '#'));
    return rows;
}

class GameMonstersTest : public test::GameOnShippedData {
protected:
    RedMonster& RedAt(std::size_t i) { return *static_cast<RedMonster*>(game.Monsters[i]); }
};

TEST_F(GameMonstersTest, ObjectCodesPlaceRedsInReadingOrder) {
    test::SetLevel(kRedCodes);
    game.Init();
    struct Expected {
        int column, row, facing, rollOnSlopes, rollAtHero;
    };
    const Expected expected[] = {
        {1, 5, 1, 0, 0}, {4, 5, 0, 0, 0}, {7, 5, 1, 1, 0}, {10, 5, 0, 1, 0},
        {13, 5, 1, 1, 1}, {16, 5, 0, 1, 1}, {2, 9, 0, 0, 0},
    };
    ASSERT_EQ(game.Monsters.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("monster " + std::to_string(i));
        const Expected& e = expected[i];
        const RedMonster& red = RedAt(i);
        EXPECT_EQ(red.Kind, 0);
        EXPECT_EQ(red.posx, e.column * 40 + 20);
        EXPECT_EQ(red.FootY, e.row * 40 + 40 - 560) << "Init-ed: it hangs above its cell";
        EXPECT_EQ(red.Direction, e.facing);
        EXPECT_EQ(red.bRollOnSlopes, e.rollOnSlopes);
        EXPECT_EQ(red.bRollAtHero, e.rollAtHero);
    }
}

TEST_F(GameMonstersTest, TheLevelEndsOnlyOnceTheLastMonsterIsGone) {
    test::SetLevel(RedsOnTheFloor(2));
    game.Init();
    Arrive();
    const double x = game.Monsters[0]->posx;
    Frames(100);
    EXPECT_NE(game.Monsters[0]->posx, x) << "it walks";
    EXPECT_EQ(game.pHero->LevelEndState, -1);
    game.Monsters.Remove(0);
    Frames(10);
    EXPECT_EQ(game.pHero->LevelEndState, -1);
    // Cleared with kicks enough to earn no level-clear hint, which would hold it open.
    game.pHero->nKicks = 2;
    game.Monsters.Remove(0);
    Frames(1);
    EXPECT_EQ(game.pHero->LevelEndState, 0) << "the hero's level-end sequence starts";
}

TEST_F(GameMonstersTest, TheOneMonsterLeftKnowsItIsTheLast) {
    test::SetLevel(RedsOnTheFloor(2));
    game.Init();
    Frames(1);
    EXPECT_EQ(game.Monsters[0]->bLastMonster, 0);
    EXPECT_EQ(game.Monsters[1]->bLastMonster, 0);
    game.Monsters.Remove(0);
    Frames(1);
    EXPECT_EQ(game.Monsters[0]->bLastMonster, 1);
}

TEST_F(GameMonstersTest, CountsTheMonstersOnARandomClimbBeforeTheyStep) {
    test::SetLevel(RedsOnTheFloor(3));
    game.Init();
    Arrive();
    for (std::size_t i = 0; i < game.Monsters.size(); ++i) game.Monsters[i]->ToUp = game.Monsters[i]->ToDown = 0.0;
    game.Monsters[0]->ToUp = 50.0;
    game.Monsters[2]->ToDown = 0.5;
    Frames(1);
    EXPECT_EQ(nClimbingMonsters, 2);
    EXPECT_EQ(game.Monsters[2]->ToDown, 0.0);
    Frames(1);
    EXPECT_GE(nClimbingMonsters, 1);
    EXPECT_EQ(game.Monsters[0]->HeroRow, 1) << "a climber sees the hero at the top";
}

TEST_F(GameMonstersTest, TheHeroRidesInsideHisSnowball) {
    test::SetLevel(RedsOnTheFloor(1));
    game.Init();
    Arrive();
    Monster& ball = *game.Monsters[0];
    Freeze(ball);
    Hero& hero = *game.pHero;
    hero.bInSnowball = 1;
    ball.bHeroInside = 1;
    ball.bRolling = 1;
    ball.Direction = 0;
    Frames(5);
    EXPECT_EQ(hero.posx, ball.posx);
    EXPECT_EQ(hero.posy, ball.posy);
    EXPECT_EQ(hero.FootY, ball.posy + hero.Height);
    EXPECT_EQ(hero.row, static_cast<int>((hero.FootY - 35.0 + 40.0) * 0.025));
    EXPECT_EQ(hero.bFacingLeft, 1);
}

TEST_F(GameMonstersTest, BigSnowballsAtRestBlockTheHeroAndLoseTheirSpeed) {
    test::SetLevel(RedsOnTheFloor(2));
    game.Init();
    Arrive();
    Monster& resting = *game.Monsters[0];
    Monster& rolling = *game.Monsters[1];
    Freeze(resting);
    Freeze(rolling);
    rolling.bRolling = 1;
    const double x = resting.posx;
    resting.vx = 3.0;
    Frames(1);
    EXPECT_EQ(resting.posx, x) << "a speed of its own does not last into the next step";
    const Hero& hero = *game.pHero;
    ASSERT_EQ(hero.BlockRects.size(), 1u);
    EXPECT_EQ(hero.BlockRects[0].left, resting.CollideRect.left);
    EXPECT_EQ(hero.BlockRects[0].top, resting.CollideRect.top);
    EXPECT_EQ(hero.BlockLeft[0], resting.OnWallLeft);
    EXPECT_EQ(hero.BlockRight[0], resting.OnWallRight);
}

// A kind whose pictures did not load (all of them, or those after a failed one) is not
// drawn, and plays on.
TEST_F(GameMonstersTest, AMonsterWithoutItsPicturesDrawsNothingAndPlaysOn) {
    test::SetLevel(RedsOnTheFloor(1));
    game.Init();
    Arrive();
    game.pResources->ReleaseMonsterKind(MonsterKind::Red);
    ASSERT_TRUE(RedMonsterTextures.Walk.Textures.empty());
    Frames(50);
    const Monster& red = *game.Monsters[0];
    device->Clear();
    game.Draw();
    const std::vector<std::uint32_t> frame = device->Frame();
    for (int y = static_cast<int>(red.posy) - 32; y < static_cast<int>(red.posy) + 32; ++y)
        for (int x = static_cast<int>(red.posx) - 32; x < static_cast<int>(red.posx) + 32; ++x)
            if (x >= 0 && x < 800) {
                ASSERT_EQ(test::PixelAt(frame, x, y), 0xFF000000u) << x << ", " << y;
            }
}

}  // namespace
