// The dog with the shipped settings: at a landing it faces a hero on its row or, off
// it, stands still a while at the draw of an even number; the hunter drops through its
// floor over the hero; the wanderer's wishes up and down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/RuleGlobals.h"
#include "monsters/DogMonster.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

// A platform on row 11 from column 5 to 14, one row over the dog's floor.
std::vector<std::string> UnderAPlatform() {
    std::vector<std::string> rows = FloorLevel();
    for (int c = 5; c <= 14; ++c) Put(rows, c, 11, '#');
    return rows;
}

// Full floors on rows 6 and 8 over the bottom one.
std::vector<std::string> Floors() {
    std::vector<std::string> rows = FloorLevel();
    for (int c = 0; c < 20; ++c) {
        Put(rows, c, 6, '#');
        Put(rows, c, 8, '#');
    }
    return rows;
}

class DogMonsterTest : public test::MonsterLevelTest {
protected:
    DogMonsterTest() {
        // No random climbs: they would change the hero's row the dog sees.
        nClimbingMonsters = 2;
        heroRow = 14;
    }

    // A plain dog under the platform that jumps up onto it toward the hero; it is in
    // the air when this returns.
    DogMonster& JumpingUp() {
        heroRow = 14;
        test::SetLevel(UnderAPlatform());
        DogMonster& dog = Make<DogMonster>(9, 12, 0, 0, 0);
        EXPECT_TRUE(Settle(dog));
        heroRow = 11;
        EXPECT_TRUE(StepUntil(dog, [&] { return dog.bInAir == 1; }, 100));
        return dog;
    }
    void LandOnThePlatform(DogMonster& dog) {
        EXPECT_TRUE(StepUntil(dog, [&] { return dog.OnGround && !dog.bInAir; }, 200));
        EXPECT_EQ(dog.FootY, 440.0);
    }
};

TEST_F(DogMonsterTest, LandingOnTheHerosRowItFacesHim) {
    struct Case {
        const char* name;
        double heroFromDog;
        int direction;
    };
    const Case cases[] = {
        {"hero on the left", -40.0, 0},
        {"hero right above it", 0.0, 1},
        {"hero on the right", 40.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DogMonster& dog = JumpingUp();
        heroX = dog.posx + c.heroFromDog;
        LandOnThePlatform(dog);
        EXPECT_EQ(dog.Direction, c.direction);
        EXPECT_EQ(dog.bStanding, 0);
    }
}

TEST_F(DogMonsterTest, OffTheHerosRowAnEvenDrawMakesItStandStillAWhile) {
    for (bool even : {true, false}) {
        SCOPED_TRACE(even ? "an even draw" : "an odd draw");
        DogMonster& dog = JumpingUp();
        heroRow = 5;
        // The landing's draw is the next one: nothing else draws in the air.
        test::SeedSoThat([&](int r) { return (r % 2 == 0) == even; });
        LandOnThePlatform(dog);
        EXPECT_EQ(dog.bStanding, even ? 1 : 0);
        EXPECT_GE(dog.RunDelay, 50.0) << "the next wish waits 50 to 200";
        if (!even) continue;
        // It stands still until the Stand animation has played, then runs on.
        int still = 0;
        while (dog.bStanding) {
            Step(dog);
            ASSERT_EQ(dog.vx, 0.0);
            ASSERT_EQ(dog.bJumping, 0);
            ASSERT_LT(++still, 200);
        }
        EXPECT_GT(still, 40);
        EXPECT_TRUE(StepUntil(dog, [&] { return dog.vx != 0.0; }, 50));
    }
}

TEST_F(DogMonsterTest, AHunterOverTheHeroDropsThroughItsFloorOntoTheNextOne) {
    std::vector<std::string> rows = FloorLevel();
    for (int c = 0; c < 20; ++c) Put(rows, c, 8, '#');
    test::SetLevel(rows);
    heroRow = 13;
    heroColumn = 10;
    DogMonster& dog = Make<DogMonster>(4, 7, 0, 1, 0);
    ASSERT_TRUE(Settle(dog));
    ASSERT_EQ(dog.FootY, 320.0);
    ASSERT_TRUE(StepUntil(dog, [&] { return dog.bJumping == 1; }, 300));
    EXPECT_EQ(dog.column, 10) << "over the hero";
    EXPECT_EQ(dog.bJumpUp, 0) << "the crouch of a drop";
    const double x = dog.posx;
    ASSERT_TRUE(StepUntil(dog, [&] { return dog.bInAir == 1; }, 100));
    EXPECT_LT(dog.vy, 0.0) << "a little hop first";
    ASSERT_TRUE(StepUntil(dog, [&] { return dog.OnGround == 1; }, 300));
    EXPECT_EQ(dog.FootY, 520.0) << "it passed its floor and landed on the bottom one";
    EXPECT_EQ(dog.posx, x);
}

TEST_F(DogMonsterTest, TheWandererGoesUpUntilItHasClimbedThreeTimesThenTossesACoin) {
    struct Case {
        const char* name;
        int climbs;
        bool evenCoin;
        int up;
    };
    const Case cases[] = {
        {"no climbs yet", 0, true, 1},
        {"two climbs", 2, true, 1},
        {"three climbs, an even coin", 3, true, 0},
        {"three climbs, an odd coin", 3, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SetLevel(Floors());
        DogMonster& dog = Make<DogMonster>(9, 7, 0, 1, 1);
        // No wish before the test's.
        dog.RunDelay = 1e9;
        ASSERT_TRUE(Settle(dog));
        ASSERT_EQ(dog.FootY, 320.0);
        // A platform above and a floor below: it wishes both ways.
        dog.RunDelay = 0.0;
        dog.JumpUpCount = c.climbs;
        test::SeedSoThat([&](int r) { return (r % 2 == 0) == c.evenCoin; });
        Step(dog);
        EXPECT_EQ(dog.bJumping, 1);
        EXPECT_EQ(dog.bJumpUp, c.up);
        EXPECT_EQ(dog.JumpUpCount, c.up ? c.climbs + 1 : 0);
        ASSERT_TRUE(StepUntil(dog, [&] { return dog.bInAir == 1; }, 100));
        ASSERT_TRUE(StepUntil(dog, [&] { return dog.OnGround == 1; }, 300));
        EXPECT_EQ(dog.FootY, c.up ? 240.0 : 520.0);
    }
}

}  // namespace
