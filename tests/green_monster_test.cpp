// The green monster with the shipped settings: the attack down at a hero below (its
// strict trigger, the front of its turn, one spit per attack, the next attack or the
// turn toward the hero), the sideways spit after a wall, an attack cancelled by a hit,
// and where each variant turns at ledges.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/RuleGlobals.h"
#include "monsters/GreenMonster.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

// A shelf on row 6 from column 3 to 8, the green's start on it at column 5.
std::vector<std::string> Shelf() {
    std::vector<std::string> rows = FloorLevel();
    for (int c = 3; c <= 8; ++c) Put(rows, c, 6, '#');
    return rows;
}

class GreenMonsterTest : public test::MonsterLevelTest {
protected:
    GreenMonsterTest() {
        // The hero on the bottom floor, away from the shelf.
        heroRow = 13;
        heroX = 700.0;
    }

    GreenMonster& SpitterOnTheShelf() {
        heroRow = 13;
        heroX = 700.0;
        test::SetLevel(Shelf());
        GreenMonster& green = Make<GreenMonster>(5, 5, 0, 1);
        EXPECT_TRUE(Settle(green));
        return green;
    }

    // One step, serving a spit request as the game does: true when there was one.
    bool StepServing(GreenMonster& green, double dt = 1.0) {
        Step(green, dt);
        const bool spat = green.bSpitRequest != 0;
        green.bSpitRequest = 0;
        return spat;
    }
};

TEST_F(GreenMonsterTest, AHeroBelowStartsAnAttackOnlyStrictlyInsideItsBox) {
    struct Case {
        const char* name;
        int fromLeft;  // the hero's x: the box's left edge and this much
        bool rightEdge;  // from its right edge instead
        int heroRowThere;
        bool attacks;
    };
    const Case cases[] = {
        {"under the left edge", 0, false, 13, false},
        {"just inside the left edge", 1, false, 13, true},
        {"just inside the right edge", -1, true, 13, true},
        {"under the right edge", 0, true, 13, false},
        {"level with it", 1, false, 6, false},
        {"above it", 1, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GreenMonster& green = SpitterOnTheShelf();
        // Tiny steps: the box stays where it is.
        Step(green, 1e-3);
        heroX = (c.rightEdge ? green.CollideRect.right : green.CollideRect.left) + c.fromLeft;
        heroRow = c.heroRowThere;
        Step(green, 1e-3);
        EXPECT_EQ(green.bAttack, c.attacks ? 1 : 0);
    }
}

TEST_F(GreenMonsterTest, ItTurnsToTheFrontFromTheSideItFaces) {
    struct Case {
        const char* name;
        double turnFrame;
        int faceLeft;
        int facesLeftAfter;
    };
    const Case cases[] = {
        {"turning right, short of the front", 10.0, 0, 1},
        {"at the front, facing right", 15.0, 0, 0},
        {"at the front, facing left", 15.0, 1, 1},
        {"turning left, past the front", 20.0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GreenMonster& green = SpitterOnTheShelf();
        green.Turn.Frame = c.turnFrame;
        green.bFaceLeft = green.bFacingLeft = c.faceLeft;
        green.bFaceRight = 1 - c.faceLeft;
        green.Direction = 1 - c.faceLeft;
        heroX = green.posx;
        Step(green, 1e-3);
        ASSERT_EQ(green.bAttack, 1);
        EXPECT_EQ(green.bFaceLeft, c.facesLeftAfter);
        // Its turn stops at the front, where the attack down plays.
        ASSERT_TRUE(StepUntil(green, [&] { return green.bAttackDownPhase == 1; }, 100));
        EXPECT_EQ(green.Turn.Frame, 15.0);
    }
}

TEST_F(GreenMonsterTest, SpitsOnceAnAttackAndAgainWhileTheHeroStaysBelowThenTurnsToHim) {
    GreenMonster& green = SpitterOnTheShelf();
    heroX = green.posx;
    // Spits and attack ends, in their order.
    std::string events;
    for (int i = 0; i < 300; ++i) {
        const int phase = green.bAttackDownPhase;
        if (StepServing(green)) {
            events += 'S';
            EXPECT_GE(green.AttackDown.Frame, 15.0) << "the spit leaves at frame 15";
        }
        if (phase && !green.bAttackDownPhase) events += 'E';
    }
    ASSERT_GE(events.size(), 6u) << events;
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i], i % 2 == 0 ? 'S' : 'E') << events;
    EXPECT_EQ(green.vx, 0.0) << "it stays put while it attacks";

    // The hero goes off to the right: the attack under way ends, and it turns to him.
    heroX = green.posx + 120.0;
    ASSERT_TRUE(StepUntil(green, [&] { return green.bAttackDownPhase == 0; }, 100));
    EXPECT_EQ(green.bAttack, 0);
    EXPECT_EQ(green.bFaceRight, 1);
    ASSERT_TRUE(StepUntil(green, [&] { return green.vx != 0.0; }, 100));
    EXPECT_GT(green.vx, 0.0);
}

TEST_F(GreenMonsterTest, WithoutTheFlagItSpitsAfterAWallWhenTheWayAheadIsOpen) {
    for (bool boxedIn : {false, true}) {
        SCOPED_TRACE(boxedIn ? "walls on both sides" : "a wall on the right");
        std::vector<std::string> rows = FloorLevel();
        for (int r = 11; r <= 12; ++r) {
            Put(rows, 11, r, '#');
            if (boxedIn) Put(rows, 9, r, '#');
        }
        test::SetLevel(rows);
        // Placed facing left, it walks right to the wall.
        GreenMonster& green = Make<GreenMonster>(10, 12, 0, 0);
        ASSERT_TRUE(Settle(green));
        ASSERT_TRUE(StepUntil(green, [&] { return green.OnWallRight == 1; }, 100));
        EXPECT_EQ(green.bTurned, 1);
        int spits = 0, facingLeftAtSpit = 0;
        for (int i = 0; i < (boxedIn ? 600 : 150); ++i) {
            if (!StepServing(green)) continue;
            ++spits;
            facingLeftAtSpit = green.bFacingLeft;
            EXPECT_GE(green.Attack.Left.Frame, 10.0) << "the spit leaves at frame 10";
        }
        EXPECT_EQ(spits, boxedIn ? 0 : 1);
        if (!boxedIn) {
            EXPECT_EQ(facingLeftAtSpit, 1) << "it spits in its new direction";
        }
    }
}

TEST_F(GreenMonsterTest, AHitCancelsTheAttackAndNoSpitFollowsWithoutANewOne) {
    GreenMonster& green = SpitterOnTheShelf();
    heroX = green.posx;
    ASSERT_TRUE(StepUntil(green, [&] { return green.bAttackDownPhase == 1; }, 100));
    ASSERT_LT(green.AttackDown.Frame, 15.0);
    Hit(green, 100.0);
    Step(green);
    EXPECT_EQ(green.bAttack, 0);
    EXPECT_EQ(green.bSpat, 0);
    // The hero gone, it thaws and patrols its shelf, turning at its ledges: it spits no
    // more.
    heroX = 700.0;
    int spits = 0, turns = 0;
    int direction = green.Direction;
    for (int i = 0; i < 1500; ++i) {
        if (StepServing(green)) ++spits;
        if (green.Direction != direction) ++turns;
        direction = green.Direction;
    }
    EXPECT_EQ(spits, 0);
    EXPECT_GE(turns, 4);
    EXPECT_EQ(green.row, 6) << "still on its shelf";
}

TEST_F(GreenMonsterTest, WhereEachVariantTurnsAtLedges) {
    {
        SCOPED_TRACE("spitting down: every ledge for 2200 units, then none on its own floor");
        GreenMonster& green = SpitterOnTheShelf();
        while (green.AliveTime < 2150.0) {
            Step(green);
            ASSERT_EQ(green.row, 6) << "at " << green.AliveTime;
        }
        ASSERT_TRUE(StepUntil(green, [&] { return green.row > 6; }, 600));
        EXPECT_GT(green.AliveTime, 2200.0);
    }
    {
        SCOPED_TRACE("the plain one: the first ledge after a landing only");
        test::SetLevel(Shelf());
        GreenMonster& green = Make<GreenMonster>(5, 5, 0, 0);
        ASSERT_TRUE(Settle(green));
        int turns = 0;
        int direction = green.Direction;
        while (green.OnGround) {
            Step(green);
            if (green.Direction != direction) ++turns;
            direction = green.Direction;
            ASSERT_LT(green.AliveTime + turns, 10);
        }
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(green.bLedgeTurns, 1) << "re-armed in the air";
    }
}

}  // namespace
