// The tornado with the shipped settings: its flight heads for the hero at its own speed,
// holds still close to him and stays within the screen; EndFly, played backwards, ends
// it; it runs, stands, winds up and takes off; it shoots on the hero's row only, one
// request a shot at the Shot frame the bullet leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameplay/RuleGlobals.h"
#include "monsters/TornadoMonster.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;

// Steps one tornado through a level and checks its position, flags and counters after each step.
// Walking sets the level, makes the monster and lets it settle with its timers out of reach;
// FlyingFrom builds on that and lifts it into the air. A test then brings one timer close to its
// end, or sets one flag, and steps on until the change shows. The hero exists here only as the
// globals `heroX`, `heroY` and `heroRow`, which a test sets before the step that is to see them.
class TornadoMonsterTest : public test::MonsterLevelTest {
protected:
    TornadoMonsterTest() {
        nClimbingMonsters = 2;
        heroRow = 5;
    }

    // On the floor and walking, its shots, stands and jumps held off.
    TornadoMonster& Walking() {
        test::SetLevel(FloorLevel());
        TornadoMonster& tornado = Make<TornadoMonster>(9, 12, 0);
        // A billion is far beyond what a few hundred steps can count, so nothing starts by itself
        // and each test lowers only the delay it is about.
        tornado.ShotDelay = tornado.RunDelay = tornado.JumpDelay = 1e9;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(Settle(tornado));
        return tornado;
    }

    // Flying from (x, y), its posy, with its flight's time just started.
    TornadoMonster& FlyingFrom(double x, double y) {
        TornadoMonster& tornado = Walking();
        tornado.bFlying = 1;
        tornado.OnGround = 0;
        tornado.posx = x;
        tornado.posy = y;
        // The foot has to move along with `posy`; the flight test checks that FootY stays exactly
        // `posy + Height`.
        tornado.FootY = y + tornado.Height;
        return tornado;
    }
};

TEST_F(TornadoMonsterTest, TheFlightHeadsForTheHeroAndStaysOnTheScreen) {
    struct Case {
        const char* name;
        double x, y, heroX, heroY;
        double dx, dy;
    };
    // A step covers 1.7 px in all, shared out by the distance along each axis. In the first case
    // the hero is 300 px right and 100 px down, so 300/400 goes across (1.275) and 100/400 down
    // (0.425). At the edges the step is cut short: 778.5 stops at 779 and 20.5 at 20.
    const Case cases[] = {
        {"hero right and below", 300.0, 200.0, 600.0, 300.0, 1.7 * 0.75, 1.7 * 0.25},
        {"hero left and above", 500.0, 300.0, 400.0, 200.0, -0.85, -0.85},
        {"hero straight above", 400.0, 300.0, 400.0, 100.0, 0.0, -1.7},
        {"within 10 px it holds still", 400.0, 300.0, 406.0, 306.0, 0.0, 0.0},
        {"held at the right edge", 778.5, 300.0, 900.0, 300.0, 0.5, 0.0},
        {"held at the top", 400.0, 20.5, 400.0, -100.0, 0.0, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TornadoMonster& tornado = FlyingFrom(c.x, c.y);
        heroX = c.heroX;
        heroY = c.heroY;
        Step(tornado);
        EXPECT_NEAR(tornado.posx - c.x, c.dx, 1e-9);
        EXPECT_NEAR(tornado.posy - c.y, c.dy, 1e-9);
        EXPECT_EQ(tornado.FootY, tornado.posy + tornado.Height);
        EXPECT_EQ(tornado.bFlying, 1);
    }
}

TEST_F(TornadoMonsterTest, EndFlyPlayedBackwardsEndsTheFlightAndItFallsToTheFloor) {
    TornadoMonster& tornado = FlyingFrom(400.0, 200.0);
    heroX = 100.0;
    heroY = 100.0;
    // The flight's time is used up, so the next step starts the ending; `bFlying` stays 1 until
    // the ending has played out.
    tornado.FlyTime = tornado.FlyDuration;
    Step(tornado);
    ASSERT_EQ(tornado.bEndFly, 1);
    // Taken after that step, since the claim is only that it holds still from the moment the
    // ending has begun.
    const double x = tornado.posx, y = tornado.posy;
    ASSERT_TRUE(StepUntil(tornado, [&] {
        if (tornado.bEndFly) {
            EXPECT_EQ(tornado.posx, x) << "it winds down where it is";
            EXPECT_EQ(tornado.posy, y);
        }
        return tornado.bFlying == 0;
    }, 200));
    EXPECT_EQ(tornado.bEndFly, 0);
    EXPECT_GE(tornado.FlyDuration, 350.0);
    EXPECT_LE(tornado.FlyDuration, 450.0);
    ASSERT_TRUE(StepUntil(tornado, [&] { return tornado.OnGround == 1; }, 300));
    // The floor is the fourteenth row of 40 px cells, whose top is 13 * 40 = 520.
    EXPECT_EQ(tornado.FootY, 520.0);
}

TEST_F(TornadoMonsterTest, RunsStandsStillWindsUpAndTakesOff) {
    TornadoMonster& tornado = Walking();
    tornado.RunCount = 0.0;
    tornado.RunDelay = 5.0;
    ASSERT_TRUE(StepUntil(tornado, [&] { return tornado.bStanding == 1; }, 50));
    const double x = tornado.posx;
    bool woundUp = false;
    ASSERT_TRUE(StepUntil(tornado, [&] {
        // Remembered across steps, because by the time the tornado flies the wind-up flag may
        // already be down again.
        woundUp = woundUp || tornado.bStartFly;
        EXPECT_EQ(tornado.posx, x) << "it stands still";
        return tornado.bFlying == 1;
    }, 500));
    EXPECT_TRUE(woundUp);
    EXPECT_EQ(tornado.bStanding, 0);
    EXPECT_EQ(tornado.OnGround, 0);
    EXPECT_GE(tornado.RunDelay, 150.0) << "the next run lasts 150 to 500";
    // The hero is put high above the floor, so the first step of flight has to go upwards.
    heroX = 100.0;
    heroY = 100.0;
    Step(tornado);
    EXPECT_LT(tornado.posy, 520.0 - tornado.Height) << "up it goes";
}

TEST_F(TornadoMonsterTest, ShootsOnlyOnTheHerosRowOneRequestAtTheBulletsFrame) {
    for (bool onRow : {true, false}) {
        SCOPED_TRACE(onRow ? "on the hero's row" : "off it");
        TornadoMonster& tornado = Walking();
        heroRow = onRow ? tornado.row : tornado.row - 3;
        tornado.ShotCount = 0.0;
        // Due within the next step, so whether a shot starts depends on the row alone.
        tornado.ShotDelay = 0.5;
        Step(tornado);
        EXPECT_EQ(tornado.bShooting, onRow ? 1 : 0);
        if (!onRow) continue;
        const double x = tornado.posx;
        int requests = 0;
        while (tornado.bShooting) {
            Step(tornado);
            if (tornado.bShotRequest) {
                ++requests;
                EXPECT_GE(tornado.Shot.Facing(tornado.bFacingLeft).Frame, 22.0);
            }
            // The test takes the request as its consumer would; left standing, one request would
            // be counted again at the next step.
            tornado.bShotRequest = 0;
            ASSERT_EQ(tornado.posx, x) << "it stands to shoot";
            ASSERT_LT(tornado.ShotCount, 200.0);
        }
        EXPECT_EQ(requests, 1);
        EXPECT_GE(tornado.ShotDelay, 100.0) << "the next shot waits 100 to 300";
    }
}

// The hero is on the row and the shot is due, so standing is the one thing left to hold it back.
TEST_F(TornadoMonsterTest, NoShotWhileItStands) {
    TornadoMonster& tornado = Walking();
    heroRow = tornado.row;
    tornado.bStanding = 1;
    tornado.ShotDelay = 0.5;
    Step(tornado);
    EXPECT_EQ(tornado.bShooting, 0);
}

}  // namespace
