// The bomber with the shipped settings: when its timer has run out it plants where two
// floor cells with free space lie ahead, standing still through SetBomb and BombDrop
// and raising one request at their end; more than two bombs on the field put it off;
// a hit cuts a plant short; only the wall-hopping bomber hops over low walls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/RuleGlobals.h"
#include "monsters/BomberMonster.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

// A wall one block tall on columns 13 to 15 of the floor.
std::vector<std::string> LowWall() {
    std::vector<std::string> rows = FloorLevel();
    for (int c = 13; c <= 15; ++c) Put(rows, c, 12, '#');
    return rows;
}

class BomberMonsterTest : public test::MonsterLevelTest {
protected:
    BomberMonsterTest() {
        nClimbingMonsters = 2;
        heroRow = 14;
        BombsNum = 0;
    }

    // A plain bomber walking on the floor, its timer held off.
    BomberMonster& Walking(int wallHops = 0) {
        BomberMonster& bomber = Make<BomberMonster>(9, 12, 0, 0, wallHops, 0);
        bomber.SetBombDelay = 1e9;
        EXPECT_TRUE(Settle(bomber));
        return bomber;
    }

    // Steps as the game does, clearing each request it takes; the requests counted.
    int StepTakingRequests(BomberMonster& bomber, int steps) {
        int requests = 0;
        for (int i = 0; i < steps; ++i) {
            Step(bomber);
            if (bomber.bBombRequest) ++requests;
            bomber.bBombRequest = 0;
        }
        return requests;
    }
};

TEST_F(BomberMonsterTest, PlantsStandingStillAndRaisesOneRequestAtTheEnd) {
    test::SetLevel(FloorLevel());
    BomberMonster& bomber = Walking();
    bomber.SetBombDelay = 0.5;
    Step(bomber);
    ASSERT_EQ(bomber.bSettingBomb, 1);
    EXPECT_EQ(bomber.bBombSpot, 1);
    EXPECT_GE(bomber.SetBombDelay, 300.0) << "the next bomb waits 300 to 1200";
    EXPECT_LE(bomber.SetBombDelay, 1200.0);
    const double x = bomber.posx;
    int requests = 0;
    while (bomber.bSettingBomb) {
        requests += StepTakingRequests(bomber, 1);
        ASSERT_EQ(bomber.posx, x) << "it does not move while it plants";
        ASSERT_LT(bomber.SetBomb.Right.Frame + bomber.SetBomb.Left.Frame, 100.0);
    }
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(StepTakingRequests(bomber, 100), 0) << "one request a plant";
    EXPECT_NE(bomber.posx, x) << "and it runs on";
}

TEST_F(BomberMonsterTest, MoreThanTwoBombsOnTheFieldPutItOff) {
    for (int bombs : {2, 3}) {
        SCOPED_TRACE(std::to_string(bombs) + " bombs on the field");
        test::SetLevel(FloorLevel());
        BomberMonster& bomber = Walking();
        BombsNum = bombs;
        bomber.SetBombDelay = -5.0;
        Step(bomber);
        EXPECT_EQ(bomber.bSettingBomb, bombs > 2 ? 0 : 1);
        EXPECT_GE(bomber.SetBombDelay, 299.0) << "planted or put off, the timer starts again";
    }
}

TEST_F(BomberMonsterTest, FacingAWallItWaitsAndPlantsOnceAGoodSpotLiesAhead) {
    test::SetLevel(LowWall());
    BomberMonster& bomber = Walking();
    ASSERT_TRUE(StepUntil(bomber, [&] { return bomber.Direction == 1 && bomber.column >= 12; }, 300));
    bomber.SetBombDelay = -1.0;
    Step(bomber);
    EXPECT_EQ(bomber.bBombSpot, 0) << "the wall stands in the two cells ahead";
    EXPECT_EQ(bomber.bSettingBomb, 0);
    EXPECT_LT(bomber.SetBombDelay, 0.0) << "it keeps trying";
    ASSERT_TRUE(StepUntil(bomber, [&] { return bomber.bSettingBomb == 1; }, 300));
    EXPECT_EQ(bomber.bFacingLeft, 1) << "turned round at the wall, with the open floor ahead";
}

TEST_F(BomberMonsterTest, AHitCutsThePlantShortAndNoBombFollows) {
    test::SetLevel(FloorLevel());
    BomberMonster& bomber = Walking();
    bomber.SetBombDelay = 0.5;
    Step(bomber);
    ASSERT_EQ(bomber.bSettingBomb, 1);
    StepTakingRequests(bomber, 5);
    Hit(bomber, 50.0);
    EXPECT_EQ(StepTakingRequests(bomber, 300), 0);
    EXPECT_EQ(bomber.bSettingBomb, 0);
}

TEST_F(BomberMonsterTest, OnlyTheWallHopperHopsALowWallAndThenOnlyNowAndThen) {
    struct Case {
        const char* name;
        int wallHops;
        bool lucky;
        int direction;
    };
    const Case cases[] = {
        {"a plain bomber", 0, true, 0},
        {"a wall hopper, a lucky draw", 1, true, 7},
        {"a wall hopper, another draw", 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SetLevel(LowWall());
        BomberMonster& bomber = Walking(c.wallHops);
        ASSERT_TRUE(StepUntil(bomber, [&] { return bomber.Direction == 1 && bomber.posx > 470.0; }, 300));
        test::SeedSoThat([&](int r) { return (r % 10 == 0) == c.lucky; });
        ASSERT_TRUE(StepUntil(bomber, [&] { return bomber.OnWallRight == 1; }, 100));
        EXPECT_EQ(bomber.Direction, c.direction);
    }
}

}  // namespace
