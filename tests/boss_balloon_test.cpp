// The balloon boss alone, with the shipped settings: its choice of the next point and
// the overrides that send it down a side or along the top row, its flight, the basket
// on the top row, the shots down the sides, and the order of its death.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Parameters.h"
#include "gameplay/RuleGlobals.h"
#include "monsters/BossBalloon.h"
#include "support/BossFixtures.h"

namespace {

// The boss is driven by Step alone, one call a time unit unless a time is given. What it asks of
// the game, such as a bubble ball, is left as a request flag that the test reads and clears.
class BossBalloonTest : public test::BossArenaTest {
protected:
    // The place given to the constructor is not where it starts: after Init it is on the top left
    // point. Each call destroys the boss made before, so references from earlier calls must not be
    // used again.
    BossBalloon& Make() {
        balloon = std::make_unique<BossBalloon>(400.0, 300.0);
        balloon->Init();
        return *balloon;
    }
    // Made, with its intro over and nothing due: no shot, no opening.
    BossBalloon& Flying() {
        // Both delays are set far beyond the length of a test, so a shot or an opening comes only
        // when the test shortens a delay or sets the flag itself.
        BossBalloon& b = Make();
        b.IntroTime = 0.0;
        b.bIntro = 0;
        b.MustShootDelay = 1e9;
        b.FlyDelay = 1e9;
        return b;
    }
    // On point `at`, just arrived there from `from`.
    void ArriveAt(BossBalloon& b, int from, int at) {
        // Standing exactly on its target, it counts as arrived in the next step. That step makes
        // `at` the current point, `from` the previous one, and chooses the next target, which is
        // what the tests look at.
        b.CurrentPoint = from;
        b.TargetPoint = at;
        b.posx = BossBalloon::kWaypoints[at].x;
        b.posy = BossBalloon::kWaypoints[at].y;
        Step(b);
    }

    std::unique_ptr<BossBalloon> balloon;
};

TEST_F(BossBalloonTest, StartsOnTheTopLeftPointHeadingRightAndWaitsOutItsIntro) {
    BossBalloon& b = Make();
    EXPECT_EQ(b.posx, 80.0);
    EXPECT_EQ(b.posy, 50.0);
    EXPECT_EQ(b.CurrentPoint, 0);
    EXPECT_EQ(b.TargetPoint, 2);
    EXPECT_EQ(b.Life, nBossMaxLife);
    // The intro lasts 400 units. The 400th step clears the flag and the first movement comes in
    // the step after, so 399 steps must leave everything in place.
    for (int i = 0; i < 399; ++i) Step(b);
    EXPECT_EQ(b.posx, 80.0);
    EXPECT_EQ(b.bIntro, 1);
    Step(b);
    EXPECT_EQ(b.bIntro, 0);
    Step(b);
    EXPECT_GT(b.posx, 80.0);
    EXPECT_EQ(b.posy, 50.0);
}

// The points are numbered by rows: 0 to 2 along the top, 3 to 5 in the middle, 6 to 8 at the
// bottom. The sides are the columns 0-3-6 and 2-5-8.
TEST_F(BossBalloonTest, NextPointAndItsOverridesInTheirOrder) {
    struct Case {
        int from, at;
        int mustShoot;
        double flyDelay;
        std::set<int> targets;  // one when an override decides
    };
    // Coming from 1 to 0 shows the order: with nothing due the target is drawn from 2, 6 and 8, a
    // shot due makes it 6, and an opening soon makes it 2 even with the shot due. A delay of 300
    // is far from an opening, 50 is close to one.
    const Case cases[] = {
        // The draw, without the point it came from.
        {2, 0, 0, 300.0, {6, 8}},
        {1, 0, 0, 300.0, {2, 6, 8}},
        {0, 2, 0, 300.0, {6, 8}},
        {0, 1, 0, 300.0, {2}},
        {2, 1, 0, 300.0, {0}},
        {0, 6, 0, 300.0, {2, 3, 7, 8}},
        {3, 6, 0, 300.0, {0, 2, 7, 8}},
        {6, 7, 0, 300.0, {1}},
        {2, 8, 0, 300.0, {0, 5, 6, 7}},
        {6, 3, 0, 300.0, {0, 5}},
        {2, 5, 0, 300.0, {3}},
        // A shot due sends it down its side, unless it came up that side.
        {1, 0, 1, 300.0, {6}},
        {2, 0, 1, 300.0, {6}},
        {1, 2, 1, 300.0, {8}},
        {0, 2, 1, 300.0, {8}},
        {6, 0, 1, 300.0, {2}},
        {8, 2, 1, 300.0, {0}},
        // An opening soon keeps it on the top row, over a shot due.
        {2, 0, 0, 50.0, {2}},
        {0, 2, 0, 50.0, {0}},
        {1, 0, 1, 50.0, {2}},
        {1, 2, 1, 50.0, {0}},
        // Coming up a side it crosses the top, over a shot due too.
        {6, 0, 0, 300.0, {2}},
        {3, 0, 0, 300.0, {2}},
        {3, 0, 1, 300.0, {2}},
        {8, 2, 0, 300.0, {0}},
        {5, 2, 0, 300.0, {0}},
        {5, 2, 1, 300.0, {0}},
    };
    for (const Case& c : cases) {
        // Several seeds, because a rule that decides must give the same target whatever is drawn,
        // while a free draw must stay within its set for each of them.
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE("from " + std::to_string(c.from) + " at " + std::to_string(c.at) + " shot " +
                         std::to_string(c.mustShoot) + " delay " + std::to_string(c.flyDelay) + " seed " +
                         std::to_string(seed));
            // Seeded before the boss is made, so that each run of a row can be repeated from its
            // beginning.
            GameSrand(seed);
            BossBalloon& b = Flying();
            b.bMustShoot = c.mustShoot;
            b.FlyDelay = c.flyDelay;
            ArriveAt(b, c.from, c.at);
            EXPECT_EQ(b.CurrentPoint, c.at);
            EXPECT_EQ(b.PreviousPoint, c.from);
            EXPECT_TRUE(c.targets.count(b.TargetPoint)) << "target " << b.TargetPoint;
        }
    }
}

TEST_F(BossBalloonTest, NeverFliesToTheCentreNorStraightBackExceptAlongTheTopRow) {
    BossBalloon& b = Flying();
    b.MustShootDelay = 300.0;  // shots come due, with their dives
    b.FlyDelay = 300.0;
    std::set<int> visited;
    int arrivals = 0;
    for (int i = 0; i < 60000; ++i) {
        const int before = b.CurrentPoint;
        Step(b);
        b.bBubbleRequest = 0;
        b.OpenTime = 0.0;
        // Only steps in which it reached a point are looked at. Its new target has then just been
        // chosen and PreviousPoint is the one it left.
        if (b.CurrentPoint == before) continue;
        ++arrivals;
        visited.insert(b.CurrentPoint);
        EXPECT_NE(b.TargetPoint, 4);
        // Going back is allowed within the top row, because the overrides ask for it: from 2 to 0
        // with an opening soon, the next target is 2 again.
        const bool topRow = b.CurrentPoint <= 2 && b.TargetPoint <= 2;
        if (!topRow) {
            EXPECT_NE(b.TargetPoint, b.PreviousPoint) << "at " << b.CurrentPoint;
        }
    }
    EXPECT_GT(arrivals, 50);
    EXPECT_FALSE(visited.count(4));
    // All eight outer points have to be reached, so the run must be long enough for the rarer ones
    // too.
    EXPECT_EQ(visited, (std::set<int>{0, 1, 2, 3, 5, 6, 7, 8}));
}

TEST_F(BossBalloonTest, FliesAtItsSpeedSharedBetweenTheAxesAndArrivesWithinTenPixels) {
    BossBalloon& b = Flying();
    // The two parts of the speed add up to vfly, which is not the speed along a slanting line.
    // Straight up from (80, 300) to (80, 50), vy takes all of it and vx is 0.
    const double vfly = BossBalloonParams.vfly;
    struct Case {
        double x, y;
        int target;
    };
    for (const Case& c : {Case{100.0, 300.0, 2}, Case{700.0, 100.0, 6}, Case{80.0, 300.0, 0}, Case{500.0, 450.0, 6}}) {
        b.posx = c.x;
        b.posy = c.y;
        b.TargetPoint = c.target;
        b.CurrentPoint = c.target == 0 ? 3 : 1;
        Step(b);
        const BossBalloon::Waypoint& t = BossBalloon::kWaypoints[c.target];
        EXPECT_NEAR(std::fabs(b.vx) + std::fabs(b.vy), vfly, 1e-12);
        // vx is exactly 0 only if it is already level with the target sideways; the next two
        // checks settle the direction on each axis.
        EXPECT_EQ(b.vx == 0.0, c.x == t.x);
        EXPECT_EQ(b.vx > 0.0, t.x > c.x);
        EXPECT_EQ(b.vy > 0.0, t.y > c.y);
        EXPECT_NEAR(b.posx, c.x + b.vx, 1e-12);
        EXPECT_NEAR(b.posy, c.y + b.vy, 1e-12);
    }
    // 10.5 px short it flies on; 9.9 px short it has arrived.
    b.CurrentPoint = 3;
    // The target is point 0 at (80, 50), straight above, so the distance is simply posy - 50.
    b.TargetPoint = 0;
    b.posx = 80.0;
    b.posy = 60.5;
    Step(b);
    EXPECT_EQ(b.CurrentPoint, 3);
    b.posy = 59.9;
    Step(b);
    EXPECT_EQ(b.CurrentPoint, 0);
}

TEST_F(BossBalloonTest, OpensItsBasketOnlyOnTheTopRowAndStopsWhileOpen) {
    BossBalloon& b = Flying();
    // Down the side, FlyDelay does not run.
    b.CurrentPoint = 0;
    // A leg from the top row down the left side. Only legs that start and end on the top row let
    // FlyDelay run.
    b.TargetPoint = 6;
    b.FlyDelay = 5.0;
    for (int i = 0; i < 20; ++i) Step(b);
    EXPECT_EQ(b.FlyDelay, 5.0);
    EXPECT_EQ(b.bOpen, 0);

    b.posx = 80.0;
    b.posy = 50.0;
    b.CurrentPoint = 0;
    b.TargetPoint = 2;
    // The delay of 5 was left untouched by the first leg, so five steps on the top row use it up
    // and the basket opens.
    for (int i = 0; i < 5; ++i) Step(b);
    EXPECT_EQ(b.bOpen, 1);
    EXPECT_EQ(b.bActionAnim, 1);
    EXPECT_EQ(b.ThrowCount, 0);
    const double x = b.posx;
    // The open time runs once the basket is fully open, for 200 units.
    ASSERT_TRUE(StepUntil(b, [&] { return b.BasketOpen.Frame == b.BasketOpen.NumFrames; }));
    // The time the basket takes to open is not part of the open time.
    EXPECT_EQ(b.OpenTime, 0.0);
    int openSteps = 0;
    ASSERT_TRUE(StepUntil(b, [&] {
        if (!b.bClosing) ++openSteps;
        return b.bClosing == 1;
    }));
    EXPECT_EQ(openSteps, 200);
    EXPECT_EQ(b.OpenTime, 200.0);
    // It flies on in the step the basket shuts, and not before.
    ASSERT_TRUE(StepUntil(b, [&] { return b.bOpen == 0 || b.posx != x; }));
    EXPECT_EQ(b.bOpen, 0);
    // On the top row the whole speed goes sideways, so one step of flight is exactly vfly. The
    // step that ends the opening already moves the boss.
    EXPECT_NEAR(b.posx, x + BossBalloonParams.vfly, 1e-9);
    EXPECT_EQ(b.bActionAnim, 0);
    // A new delay is drawn when the basket shuts, 300 give or take 50.
    EXPECT_GE(b.FlyDelay, 250.0);
    EXPECT_LE(b.FlyDelay, 350.0);
    // Both animations are set back to the start, or the next opening would begin with the basket
    // already open.
    EXPECT_EQ(b.BasketOpen.Frame, 0.0);
    EXPECT_EQ(b.BasketClose.Frame, 0.0);
}

// The bubble balls asked for on one leg.
struct LegShots {
    int count = 0;
    double vx = 0.0, offset = 0.0;
    // Starting values outside the expected frames, so that the first shot replaces both.
    double lowestFrame = 99.0, highestFrame = -1.0;
};

TEST_F(BossBalloonTest, ShootsSidewaysOnlyDownTheSidesAndAtMostItsShotsALeg) {
    struct Case {
        int difficulty;
        int from, to;
        int shots;
        double vx, offset;
    };
    // The difficulty adds to two shots a leg. From the left side the balls go right and from the
    // right side left, with speed and offset mirrored; going up a side or along the top brings
    // none, even with a shot due.
    const Case cases[] = {
        {0, 0, 6, 2, 5.0, 84.0},  {1, 0, 6, 3, 5.0, 84.0}, {2, 0, 6, 4, 5.0, 84.0},
        {2, 2, 8, 4, -5.0, -84.0}, {2, 6, 0, 0, 0.0, 0.0},  {2, 8, 2, 0, 0.0, 0.0},
        {2, 0, 2, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " leg " + std::to_string(c.from) + "-" +
                     std::to_string(c.to));
        // Set before the boss is made, because its ShotMax follows the difficulty.
        SetDifficulty(c.difficulty);
        BossBalloon& b = Flying();
        EXPECT_EQ(b.ShotMax, c.difficulty + 2);
        b.CurrentPoint = c.from;
        b.TargetPoint = c.to;
        b.posx = BossBalloon::kWaypoints[c.from].x;
        b.posy = BossBalloon::kWaypoints[c.from].y;
        b.bMustShoot = 1;
        LegShots shots;
        // The leg is over once CurrentPoint changes. The loop gathers the requests of this one leg
        // and none of the next.
        while (b.CurrentPoint == c.from) {
            Step(b);
            if (!b.bBubbleRequest) continue;
            // Nothing else takes the request here. If it stayed set, each later step would count
            // as another shot.
            b.bBubbleRequest = 0;
            ++shots.count;
            shots.vx = b.Bubble.vx;
            shots.offset = b.Bubble.xOffset;
            shots.lowestFrame = std::min(shots.lowestFrame, b.BalloonAttack.Frame);
            shots.highestFrame = std::max(shots.highestFrame, b.BalloonAttack.Frame);
            EXPECT_EQ(b.Bubble.vy, 0.0);
            EXPECT_EQ(b.Bubble.fall, 0.03);
            EXPECT_EQ(b.Bubble.maxFall, 4.0);
            EXPECT_EQ(b.Bubble.braking, 0.01);
            // The flag is down from the first shot on, so it starts the series but does not keep
            // it going; the count up to ShotMax does.
            EXPECT_EQ(b.bMustShoot, 0);
        }
        EXPECT_EQ(shots.count, c.shots);
        if (c.shots == 0) continue;
        EXPECT_EQ(shots.vx, c.vx);
        EXPECT_EQ(shots.offset, c.offset);
        // The shot leaves at the attack's frame 11.
        EXPECT_GE(shots.lowestFrame, 11.0);
        // The balls are asked for while the attack is on frame 11 and not on a later one.
        EXPECT_LT(shots.highestFrame, 12.0);
    }
}

TEST_F(BossBalloonTest, DiesBasketFirstThenBalloonThenFinishesAHundredUnitsLater) {
    BossBalloon& b = Flying();
    Step(b);
    b.bDying = 1;
    const double x = b.posx, standFrame = b.BalloonStand.Frame;
    Step(b);
    // With the basket shut, dying starts in the very next step: the sound is marked as done and
    // the flight stops for good.
    EXPECT_EQ(b.bFreezeSoundDone, 1);
    EXPECT_EQ(b.posx, x);
    ASSERT_TRUE(StepUntil(b, [&] { return b.bBasketGone == 1; }));
    EXPECT_LT(b.BalloonDead.Frame, 1.0);  // only begun
    // The standing animation stops where it was, so the balloon keeps its picture until its own
    // death animation takes over.
    EXPECT_EQ(b.BalloonStand.Frame, standFrame);
    ASSERT_TRUE(StepUntil(b, [&] { return b.BalloonDead.Frame == b.BalloonDead.NumFrames; }));
    EXPECT_EQ(b.BasketDead.Frame, b.BasketDead.NumFrames);
    // More than 100 units on the last frame.
    int steps = 0;
    while (!b.bFinished && steps < 1000) {
        Step(b);
        ++steps;
    }
    // The wait has to be more than 100 units, so at one a step it ends with the 101st.
    EXPECT_EQ(steps, 101);
    EXPECT_EQ(b.posx, x);
}

TEST_F(BossBalloonTest, AnOpenBasketShutsAtOnceWhenItDiesAndOnlyThenBreaks) {
    BossBalloon& b = Flying();
    b.CurrentPoint = 0;
    b.TargetPoint = 2;
    // Opens almost at once, so the boss can be caught with its basket fully open.
    b.FlyDelay = 1.0;
    ASSERT_TRUE(StepUntil(b, [&] { return b.BasketOpen.Frame == b.BasketOpen.NumFrames; }));
    Step(b);
    b.bDying = 1;
    Step(b);
    // Dying cuts the open time short: the closing starts in this step and does not wait for the
    // 200 units.
    EXPECT_EQ(b.bClosing, 1);
    EXPECT_EQ(b.bFreezeSoundDone, 0);
    EXPECT_EQ(b.BasketDead.Frame, 0.0);
    ASSERT_TRUE(StepUntil(b, [&] { return b.bOpen == 0; }));
    // One more step after the basket has shut: only then does the usual death begin, with its
    // sound and the breaking basket.
    Step(b);
    EXPECT_EQ(b.bFreezeSoundDone, 1);
    ASSERT_TRUE(StepUntil(b, [&] { return b.bFinished == 1; }));
    EXPECT_EQ(b.bBasketGone, 1);
}

TEST_F(BossBalloonTest, APausedStepOnlyShowsItsLife) {
    BossBalloon& b = Flying();
    b.Life = 2;
    const double x = b.posx, delay = b.MustShootDelay;
    // A step of no time still passes the boss's life on to nBossLife, so what is shown stays right
    // during a pause, while position and delays stand still.
    Step(b, 0.0);
    EXPECT_EQ(nBossLife, 2);
    EXPECT_EQ(b.posx, x);
    EXPECT_EQ(b.MustShootDelay, delay);
}

}  // namespace
