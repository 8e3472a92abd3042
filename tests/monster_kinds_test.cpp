// What the green, dog, bird and tusk monsters share with the red one through the common
// monster code, with the shipped settings: they drop in and turn where they land,
// freeze into a big snowball at their threshold, roll when kicked and carry their
// knocked-out records; and each kind's reaction to walls of one, two and three blocks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/RuleGlobals.h"
#include "monsters/BirdMonster.h"
#include "monsters/DogMonster.h"
#include "monsters/GreenMonster.h"
#include "monsters/TuskMonster.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

class MonsterKindsTest : public test::MonsterLevelTest {
protected:
    MonsterKindsTest() {
        nClimbingMonsters = 2;
        heroRow = 5;
        heroX = 700.0;
    }

    struct KindMaker {
        const char* name;
        std::function<Monster&(MonsterKindsTest&, int column, int row, int facing)> make;
    };
    static std::vector<KindMaker> Kinds() {
        return {
            {"green", [](MonsterKindsTest& t, int c, int r, int f) -> Monster& { return t.Make<GreenMonster>(c, r, f, 0); }},
            {"green spitting down",
             [](MonsterKindsTest& t, int c, int r, int f) -> Monster& { return t.Make<GreenMonster>(c, r, f, 1); }},
            {"dog", [](MonsterKindsTest& t, int c, int r, int f) -> Monster& { return t.Make<DogMonster>(c, r, f, 0, 0); }},
            {"hunting dog",
             [](MonsterKindsTest& t, int c, int r, int f) -> Monster& { return t.Make<DogMonster>(c, r, f, 1, 0); }},
            {"bird", [](MonsterKindsTest& t, int c, int r, int f) -> Monster& { return t.Make<BirdMonster>(c, r, f); }},
            {"tusk", [](MonsterKindsTest& t, int c, int r, int f) -> Monster& { return t.Make<TuskMonster>(c, r, f); }},
        };
    }
};

TEST_F(MonsterKindsTest, EveryKindDropsInTurnsRoundFreezesAndRollsLikeTheRed) {
    test::SetLevel(FloorLevel());
    for (const KindMaker& kind : Kinds()) {
        for (int facing : {0, 1}) {
            SCOPED_TRACE(std::string(kind.name) + " facing " + std::to_string(facing));
            Monster& m = kind.make(*this, 9, 12, facing);
            EXPECT_EQ(m.FootY, 520.0 - 560.0);
            ASSERT_TRUE(Land(m));
            EXPECT_EQ(m.FootY, 520.0);
            Step(m);
            // The bird holds its facing: it decides nothing on the ground until it has
            // rested.
            EXPECT_EQ(m.Direction, m.Kind == MonsterKind::Bird ? facing : 1 - facing) << "it turns round where it lands";
            EXPECT_GE(m.KnockAnim.Right.NumFrames, 1) << "the knocked monster's records are its kind's";
            EXPECT_GE(m.DeadAnim.Left.NumFrames, 1);

            // Frozen through, and kicked: it rolls at the big snowball's speed.
            Hit(m, m.Freeze_Max);
            Step(m);
            ASSERT_EQ(m.bFrozen, 1);
            EXPECT_EQ(m.vx, 0.0) << "a big snowball decides nothing";
            m.bRolling = 1;
            m.Direction = MonsterAction::Right;
            const double x = m.posx;
            Step(m);
            EXPECT_EQ(m.vx, BigSnowballParams.vx);
            EXPECT_DOUBLE_EQ(m.posx, x + BigSnowballParams.vx);
        }
    }
}

// The reaction to a wall of one, two and three blocks ahead: the jump code it asks for
// next (7 the hop, 3 the high jump, 5 the highest) or the turn (0), and the speed it
// then leaves the ground with.
TEST_F(MonsterKindsTest, EachKindHopsJumpsOrTurnsAtWallsItsOwnWay) {
    struct Case {
        const char* kind;
        int height;
        int direction;
        double takeOff;  // of vy_jump
    };
    const Case cases[] = {
        {"green", 1, 0, 0.0},
        {"green", 2, 0, 0.0},
        {"green spitting down", 1, 7, 0.7},
        {"green spitting down", 2, 3, 1.0},
        {"green spitting down", 3, 0, 0.0},
        {"dog", 1, 7, 0.7},
        {"dog", 2, 3, 1.0},
        {"dog", 3, 5, 1.2},
        {"dog", 4, 0, 0.0},
        {"tusk", 1, 7, 0.7},
        {"tusk", 2, 3, 1.0},
        {"tusk", 3, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ", a wall of " + std::to_string(c.height));
        std::vector<std::string> rows = FloorLevel();
        // Three cells wide: a jump lands on its top.
        for (int h = 1; h <= c.height; ++h)
            for (int column = 13; column <= 15; ++column) Put(rows, column, 13 - h, '#');
        test::SetLevel(rows);
        Monster* made = nullptr;
        for (const KindMaker& kind : Kinds())
            if (std::string(kind.name) == c.kind) made = &kind.make(*this, 9, 12, 0);
        ASSERT_NE(made, nullptr);
        Monster& m = *made;
        ASSERT_TRUE(Settle(m));
        ASSERT_TRUE(StepUntil(m, [&] { return m.OnWallRight == 1; }, 300));
        EXPECT_EQ(m.Direction, c.direction);
        if (c.direction == 0) continue;
        ASSERT_TRUE(StepUntil(m, [&] { return m.bInAir == 1; }, 100));
        // The take-off and this step's gravity.
        EXPECT_DOUBLE_EQ(m.vy, -c.takeOff * m.vy_jump + m.vy_fall);
        ASSERT_TRUE(StepUntil(m, [&] { return m.OnGround == 1; }, 200));
        EXPECT_EQ(m.FootY, 520.0 - 40 * c.height) << "it landed on top of the wall";
    }
}

}  // namespace
