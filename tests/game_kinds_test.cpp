// The green, dog, bird and tusk monsters in the game's snowball rules on the shipped
// data, as the red one: snowballs freeze each kind at its own count of hits, and a
// kicked big snowball of the kind knocks out another one, which flies off with its
// kind's pictures.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/Controls.h"
#include "gamedata/TextureTables.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "hero/Snowball.h"
#include "monsters/KnockedMonster.h"
#include "monsters/Monster.h"
#include "support/GameFixtures.h"
#include "support/MonsterFixtures.h"

namespace {

constexpr double kPlatformY = 360.0;

// A platform on row 9 walled at both ends, the hero at column 4 and two monsters of the
// kind `code` (its object-layer character) at columns 9 and 13.
std::vector<std::string> Pen(char code) {
    std::vector<std::string> rows = test::FloorLevel();
    for (int c = 2; c <= 17; ++c) test::Put(rows, c, 9, '#');
    for (int r = 6; r <= 8; ++r) {
        test::Put(rows, 2, r, '#');
        test::Put(rows, 17, r, '#');
    }
    std::string objects = "....@....x...x......";
    objects[9] = objects[13] = code;
    rows[8] += " " + objects;
    return rows;
}

struct KindCase {
    const char* name;
    char code;
    int kind;
};

class GameKindsTest : public test::GameOnShippedData, public ::testing::WithParamInterface<KindCase> {
protected:
    Monster& M(std::size_t i) { return *game.Monsters[i]; }
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

TEST_P(GameKindsTest, SnowballsFreezeItAndAKickedOneKnocksAnotherOut) {
    const KindCase& c = GetParam();
    test::SetLevel(Pen(c.code));
    game.Init();
    Arrive();
    ASSERT_EQ(game.Monsters.size(), 2u);
    Monster& ball = M(0);
    ASSERT_EQ(ball.Kind, c.kind);

    // Hit after hit in steps of no time, until the freeze display is full.
    int expected = 1;
    while (expected * ball.Freeze_AddStep / ball.Freeze_AnimStep < ball.FrozenAnim.Right.NumFrames) ++expected;
    int hits = 0;
    while (ball.FreezeLevel / ball.Freeze_AnimStep < ball.FrozenAnim.Right.NumFrames && hits < 20) {
        game.Snowballs.Add(new Snowball(ball.posx, ball.FootY - 20.0, 0.0, 0.0, 1.0, 1.0));
        Frames(1, 0.0);
        ++hits;
    }
    EXPECT_EQ(hits, expected);
    Frames(1);
    ASSERT_EQ(ball.bFrozen, 1);

    // Beside the hero, kicked into the other one, stunned by a hit.
    Hero& hero = *game.pHero;
    hero.PlaceAt(200, static_cast<int>(kPlatformY));
    ball.FreezeLevel = ball.Freeze_Max;
    ball.posx = 231.0;
    M(1).FreezeLevel = 200.0;
    M(1).posx = 420.0;
    Frames(1);
    const AnimPair knock = M(1).KnockAnim;
    controls.Hold(ControlKeys.KeyFire);
    Frames(1);
    controls.ReleaseKeys();
    ASSERT_TRUE(FramesUntil([&] { return game.KnockedMonsters.size() == 1; }, 300));
    const KnockedMonster& knocked = *game.KnockedMonsters[0];
    EXPECT_EQ(knocked.Kind, c.kind);
    EXPECT_EQ(knocked.KnockAnim.Right.NumFrames, knock.Right.NumFrames);
    ASSERT_EQ(game.Monsters.size(), 1u) << "the snowball rolls on";
    EXPECT_EQ(game.Monsters[0]->bRolling, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryNewKind, GameKindsTest,
                         ::testing::Values(KindCase{"Green", 'g', MonsterKind::Green},
                                           KindCase{"GreenSpittingDown", 'a', MonsterKind::Green},
                                           KindCase{"Dog", 'd', MonsterKind::Dog},
                                           KindCase{"HuntingDog", 'h', MonsterKind::Dog},
                                           KindCase{"WanderingDog", 'w', MonsterKind::Dog},
                                           KindCase{"Bird", 'b', MonsterKind::Bird},
                                           KindCase{"Tusk", 'k', MonsterKind::Tusk}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
