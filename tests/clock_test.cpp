// The hurry-up clock and its ghosts with the shipped settings and records: the timer
// against the difficulty and the monsters left, the drop-in, the stand, the Booms and
// the phases, the chase, the leaving flight, the ghosts' growing in and their speeds;
// and the game's side: the ghost let out in each Boom, the clock that stays hidden on a
// boss level, the leaving when the monsters are gone or the hero is dead, the fresh
// clock after one has gone, and the contact that kills.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "hero/Snowball.h"
#include "monsters/Clock.h"
#include "support/GameFixtures.h"
#include "support/MonsterFixtures.h"

namespace {

// Steps a clock or a ghost on its own, without a game. The test plays the game's part: it sets the
// step time, hands over the hero's place and sets by hand the flags the game would set.
class ClockTest : public ::testing::Test {
protected:
    ClockTest() : savedDifficulty(nDifficulty) {
        test::LoadShippedRecords();
        // A fixed seed makes the random parts, such as the clock's exit angle, come out the same
        // on each run.
        GameSrand(7);
        nDifficulty = 1;
    }
    ~ClockTest() override {
        nDifficulty = savedDifficulty;
        // The step time and the draw pass flag are globals that Step() changes, so they are put
        // back to zero for whichever test runs next.
        fStepTime = 0.0;
        bDrawPass = 0;
    }

    // One time step and its animate pass, with the hero at (heroX, heroY).
    void Step(GameObject& object, double dt = 1.0) {
        // The step time and the hero's place must be set before Update(), which works from them.
        // Draw() with the pass flag at 0 then moves the animations on, so Boom frames advance here
        // as well.
        fStepTime = dt;
        object.HeroX = heroX;
        object.HeroY = heroY;
        object.Update();
        bDrawPass = 0;
        object.Draw();
    }
    // A clock that has come, dropped in and stood: its first Boom starts.
    void Activate(Clock& clock) {
        // One past the mark brings the clock in on the next step instead of after thousands. The
        // loop has a limit so that a clock that fails to come ends in a failed check, not a hang.
        clock.Timer = Clock::AppearAt(nDifficulty) + 1.0;
        for (int i = 0; i < 2000 && clock.State != Clock::Active; ++i) Step(clock);
        ASSERT_EQ(clock.State, Clock::Active);
    }

    double heroX = 400.0;
    double heroY = 480.0;
    int savedDifficulty;
    test::RunFolder run;
    test::GameSounds sounds;
};

TEST_F(ClockTest, TheTimerFillsFasterTheFewerMonstersAreLeft) {
    struct Case {
        int monsters;
        double timer;  // after ten steps at TimerSpeed 1
    };
    // The timer gains its speed divided by the square root of the monsters left: ten steps give 10
    // with one monster, 10 / 2 with four and 10 / 3 with nine. With none left it stands still,
    // which also avoids a division by zero.
    const Case cases[] = {{0, 0.0}, {1, 10.0}, {4, 5.0}, {9, 10.0 / 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.monsters) + " monsters");
        Clock clock;
        clock.Init();
        // Replaces the shipped speed, so the expected values do not depend on the settings file.
        clock.TimerSpeed = 1.0;
        clock.nMonsters = c.monsters;
        for (int i = 0; i < 10; ++i) Step(clock);
        EXPECT_NEAR(clock.Timer, c.timer, 1e-9);
        EXPECT_EQ(clock.posy, -120.0) << "hidden above the screen";
    }
}

TEST_F(ClockTest, ComesOnceTheTimerPassesItsDifficultysMark) {
    const double marks[] = {10000.0, 2500.0, 2000.0};
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        nDifficulty = difficulty;
        EXPECT_EQ(Clock::AppearAt(difficulty), marks[difficulty]);
        Clock clock;
        clock.Init();
        clock.TimerSpeed = 1.0;
        // At difficulty 1 the timer starts at 2499. The first step reaches 2500, which is not yet
        // enough, and the second passes it.
        clock.Timer = marks[difficulty] - 1.0;
        Step(clock);
        EXPECT_EQ(clock.bAppeared, 0) << "at the mark, not past it";
        EXPECT_EQ(clock.posy, -120.0);
        Step(clock);
        EXPECT_EQ(clock.bAppeared, 1);
        EXPECT_EQ(clock.bAppearSound, 1);
        // The step that passes the mark also makes the first move, so the clock is already one
        // vfly below its hidden place.
        EXPECT_EQ(clock.posy, -120.0 + clock.vfly) << "it drops in at once";
    }
}

TEST_F(ClockTest, DropsInStandsAndBoomsOnce) {
    Clock clock;
    clock.Init();
    clock.Timer = Clock::AppearAt(nDifficulty) + 1.0;
    int steps = 0;
    // Hidden covers both the wait and the drop, so this counts the steps of the whole way down.
    while (clock.State == Clock::Hidden && steps < 1000) {
        Step(clock);
        ++steps;
    }
    ASSERT_EQ(clock.State, Clock::Standing);
    // Exact equality is meant: the clock is set on its resting place even when the last step would
    // carry it past.
    EXPECT_EQ(clock.posy, clock.start_posy);
    EXPECT_EQ(clock.posx, clock.start_posx);
    // The last step may be cut short at the resting place, so the count can differ from the plain
    // division by up to one.
    EXPECT_NEAR(steps, (clock.start_posy + 120.0) / clock.vfly, 1.0);

    // The step it lands in counts to its stand.
    for (int i = 1; i < clock.StandDelay; ++i) Step(clock);
    EXPECT_EQ(clock.bBoom, 0) << "standing for StandDelay";
    Step(clock);
    EXPECT_EQ(clock.State, Clock::Active);
    EXPECT_EQ(clock.bBoom, 1);

    // The bell at frame 12, once; the game's mark of a ghost goes when the Boom ends.
    int rings = 0;
    // There is no game here to let a ghost out, so the mark is set by hand to show that the clock
    // clears it when the Boom ends.
    clock.bGhostReleased = 1;
    for (int i = 0; i < 500 && clock.bBoom; ++i) {
        // The flag is read before the step so that only its change from 0 to 1 counts as a ring;
        // it then stays set until the Boom ends.
        const int rang = clock.bBoomSound;
        Step(clock);
        if (!rang && clock.bBoomSound) ++rings;
        // The step that ends the Boom sets the frame back to 0, so the frame says something about
        // the bell only while the Boom still runs.
        if (clock.bBoom && clock.Boom.Frame < 12.0) {
            EXPECT_EQ(clock.bBoomSound, 0);
        }
    }
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(clock.bBoom, 0);
    EXPECT_EQ(clock.Boom.Frame, 0.0);
    EXPECT_EQ(clock.bBoomSound, 0);
    EXPECT_EQ(clock.bGhostReleased, 0);
}

TEST_F(ClockTest, AlternatesStandingWithABoomAndChasing) {
    Clock clock;
    clock.Init();
    Activate(clock);
    // The first standing phase; the step that started it counts.
    for (int i = 1; i < 150; ++i) Step(clock);
    EXPECT_EQ(clock.bMoving, 0);
    Step(clock);
    EXPECT_EQ(clock.bMoving, 1);
    EXPECT_EQ(clock.PhaseLimit, clock.MoveDelay);
    EXPECT_EQ(clock.bBoom, 0);
    // A phase ends when its time passes the limit, not when it reaches it: after MoveDelay steps
    // the clock still moves, and one more makes it stand.
    for (int i = 0; i < clock.MoveDelay; ++i) Step(clock);
    EXPECT_EQ(clock.bMoving, 1);
    Step(clock);
    EXPECT_EQ(clock.bMoving, 0);
    EXPECT_EQ(clock.bBoom, 1) << "a standing phase starts with a Boom";
    EXPECT_EQ(clock.PhaseLimit, clock.StandDelay2);
}

TEST_F(ClockTest, ChasesTheHeroSplittingItsSpeedAndStopsCloseToHim) {
    struct Case {
        double heroX, heroY;
    };
    const Case cases[] = {{100.0, 90.0}, {700.0, 500.0}, {372.0, 400.0}, {200.0, 10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("hero at " + std::to_string(c.heroX) + ", " + std::to_string(c.heroY));
        Clock clock;
        clock.Init();
        Activate(clock);
        // Puts the clock straight into its chase, with a limit far beyond the steps taken here, so
        // no standing phase interrupts it.
        clock.bMoving = 1;
        clock.PhaseLimit = 1e9;
        heroX = c.heroX;
        heroY = c.heroY;
        const double before = std::hypot(clock.posx - heroX, clock.posy - heroY);
        Step(clock);
        // The speed is shared between the axes so that the two parts add up to vfly. On a diagonal
        // the clock therefore covers only about 0.71 vfly in a step.
        EXPECT_NEAR(std::fabs(clock.vx) + std::fabs(clock.vy), clock.vfly, 1e-9);
        // The allowance of 0.3 vfly covers that slower diagonal, which falls short of a full vfly
        // by about 0.29.
        EXPECT_NEAR(std::hypot(clock.posx - heroX, clock.posy - heroY), before - clock.vfly, clock.vfly * 0.3);
        for (int i = 0; i < 2000; ++i) Step(clock);
        const double near = std::hypot(clock.posx - heroX, clock.posy - heroY);
        EXPECT_LE(near, 10.0);
        // The lower bound shows that it halts soon after crossing the 10 px line and does not go
        // on to the hero's exact place.
        EXPECT_GT(near, 10.0 - 2.0 * clock.vfly) << "it stops once within 10 px";
        const double x = clock.posx, y = clock.posy;
        Step(clock);
        EXPECT_EQ(clock.posx, x);
        EXPECT_EQ(clock.posy, y);
    }
}

TEST_F(ClockTest, AStepOfNothingOnlyEndsABoomAndPlacesTheBox) {
    Clock clock;
    clock.Init();
    Activate(clock);
    // A Boom counts as over once its frame has reached NumFrames, so a step of zero length is
    // enough to end it.
    clock.Boom.Frame = clock.Boom.NumFrames;
    // The clock is moved by hand so that the box has to be rebuilt in this step; a box left over
    // from before would not be centred on 228.
    clock.posx = 200.0;
    const double timer = clock.Timer, phase = clock.PhaseTime;
    Step(clock, 0.0);
    EXPECT_EQ(clock.bBoom, 0);
    EXPECT_EQ(clock.Timer, timer);
    EXPECT_EQ(clock.PhaseTime, phase);
    // The box is centred on the body, 28 px right of the picture's centre.
    EXPECT_EQ((clock.CollideRect.left + clock.CollideRect.right) / 2, 228);
    EXPECT_EQ((clock.CollideRect.top + clock.CollideRect.bottom) / 2, static_cast<int>(clock.posy));
    EXPECT_EQ(clock.CollideRect.right - clock.CollideRect.left, clock.CollideRect_Width);
}

TEST_F(ClockTest, LeavesUpwardsAtSixAUnitAndIsFinishedOffTheScreen) {
    // The exit angle is random, so twenty clocks are tried.
    for (int i = 0; i < 20; ++i) {
        Clock clock;
        clock.Init();
        EXPECT_GE(clock.ExitAngle, 0.8 - 1e-9);
        // In radians, 0.8 to 2.3 lies on both sides of straight up, about 1.57, and the sine stays
        // above 0.71. At 6 px a unit the climb is thus more than 4 px a step.
        EXPECT_LE(clock.ExitAngle, 2.3 + 1e-9);
        Activate(clock);
        clock.bLeaving = 1;
        const double x = clock.posx, y = clock.posy;
        Step(clock);
        EXPECT_NEAR(std::hypot(clock.posx - x, clock.posy - y), 6.0, 1e-9);
        EXPECT_LT(clock.posy, y) << "it leaves upwards";
        int steps = 0;
        while (!clock.bFinished && steps < 500) {
            Step(clock);
            ++steps;
        }
        EXPECT_EQ(clock.bFinished, 1);
        // The clock is finished only when more than 50 px beyond the top, left or right edge of
        // the 800 px wide screen; the bottom needs no check since it leaves upwards.
        EXPECT_TRUE(clock.posy < -50.0 || clock.posx < -50.0 || clock.posx > 850.0);
    }
}

TEST_F(ClockTest, AGhostGrowsInAndChasesOnlyOncePastHalfItsSize) {
    for (double factor : {1.0, 1.2, 1.4}) {
        SCOPED_TRACE("speed factor " + std::to_string(factor));
        Ghost ghost(300.0, 100.0, factor);
        ghost.Init();
        EXPECT_EQ(ghost.Grow, 0.0);
        EXPECT_NEAR(ghost.ChaseSpeed, factor * 0.6, 1e-9) << "Ghost.ini vfly 0.6";
        int still = 0;
        // The hero stands 100 px to the right, so the first step of the chase changes x and ends
        // this loop.
        while (ghost.posx == 300.0 && still < 100) {
            Step(ghost);
            ++still;
        }
        // After 16 steps the ghost is at 0.48, after 17 at 0.51, which is the first value past a
        // half.
        EXPECT_EQ(still, 17) << "0.03 a unit: past 0.5 at the 17th step";
        EXPECT_NEAR(std::fabs(ghost.vx) + std::fabs(ghost.vy), ghost.ChaseSpeed, 1e-9);
        for (int i = 0; i < 40; ++i) Step(ghost);
        // By now 57 steps of 0.03 would make 1.71, so this shows the growth stopping at full size.
        EXPECT_EQ(ghost.Grow, 1.0);
        for (int i = 0; i < 3000; ++i) Step(ghost);
        EXPECT_LE(std::hypot(ghost.posx - heroX, ghost.posy - heroY), 10.0);
    }
}

TEST_F(ClockTest, ALeavingGhostFliesOffAndIsFinished) {
    Ghost ghost(400.0, 300.0, 1.0);
    ghost.Init();
    // Set before the first step, when the ghost has not grown at all: leaving does not wait for
    // the half size that the chase needs.
    ghost.bLeaving = 1;
    Step(ghost);
    EXPECT_NEAR(std::hypot(ghost.posx - 400.0, ghost.posy - 300.0), 6.0, 1e-9);
    EXPECT_NEAR(ghost.Grow, 0.03, 1e-12) << "it grows on as it goes";
    for (int i = 0; i < 200 && !ghost.bFinished; ++i) Step(ghost);
    EXPECT_EQ(ghost.bFinished, 1);
    Ghost still(400.0, 300.0, 1.0);
    still.Init();
    Step(still, 0.0);
    EXPECT_EQ(still.Grow, 0.0) << "a step of nothing moves nothing";
}

// The game's rules, on a level with a red walled off from the hero.
const std::vector<std::string> kWalledOff = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "..#.................", "..#.................",
    "..#................. r....@..............", "####################",
};

// Runs the clock inside a whole game on the shipped data, so the game itself counts the monsters,
// lets the ghosts out and replaces the clock.
class GameClockTest : public test::GameOnShippedData {
protected:
    GameClockTest() {
        // The level has to be in place before Init(), which builds the game from it.
        test::SetLevel(kWalledOff);
        game.Init();
    }
    // Asks the game each time because it may replace its clock; a reference kept from an earlier
    // call would not follow to the new one.
    Clock& TheClock() { return *game.pClock.get(); }
    // The clock in a Boom past the frame where a ghost leaves it.
    void BoomPastGhostFrame() {
        Clock& clock = TheClock();
        // Sets the clock's state directly instead of waiting for the timer, the drop and the
        // stand. The next frame of the game then finds the Boom far enough along to let a ghost
        // out.
        clock.State = Clock::Active;
        clock.posy = 90.0;
        clock.bBoom = 1;
        clock.Boom.Frame = 16.5;
    }
};

TEST_F(GameClockTest, EveryLevelHasAHiddenClockThatFillsWithTheMonstersLeft) {
    ASSERT_TRUE(game.pClock);
    EXPECT_EQ(TheClock().posy, -120.0);
    Frames(10);
    // With one monster the divisor is 1, so each frame adds the full TimerSpeed.
    EXPECT_NEAR(TheClock().Timer, 10 * TheClock().TimerSpeed, 1e-9) << "one monster left";
    EXPECT_EQ(TheClock().nMonsters, 1);
    EXPECT_EQ(TheClock().HeroX, game.pHero->posx);
}

TEST_F(GameClockTest, OnABossLevelTheClockIsNeverStepped) {
    std::vector<std::string> rows = kWalledOff;
    // The boss takes the place of the red in this row, and the assertion below confirms that the
    // level now counts as a boss level.
    rows[12] = "..#................. .....@.........$....";
    test::SetLevel(rows);
    game.ResetLevel();
    ASSERT_EQ(bBossLevel, 1);
    ASSERT_TRUE(game.pClock);
    // Far past the highest mark of 10000, so a single step of the clock would bring it in.
    TheClock().Timer = 1e6;
    Frames(20);
    EXPECT_EQ(TheClock().bAppeared, 0);
    EXPECT_EQ(TheClock().posy, -120.0);
}

TEST_F(GameClockTest, EachBoomLetsOutOneGhostEachFasterThanTheLast) {
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE("Boom " + std::to_string(n));
        BoomPastGhostFrame();
        const double x = TheClock().posx;
        Frames(1);
        ASSERT_EQ(game.Ghosts.size(), static_cast<std::size_t>(n + 1));
        EXPECT_EQ(TheClock().bGhostReleased, 1);
        const Ghost& ghost = *game.Ghosts.back();
        // The factor grows by 0.2 with each ghost: 1.0, 1.2 and 1.4 for the three Booms.
        EXPECT_NEAR(ghost.SpeedFactor, 1.0 + 0.2 * n, 1e-9);
        EXPECT_NEAR(ghost.posx, x + 27.0, 1.0) << "from the clock's body";
        // The Boom goes on past the release frame, and the bGhostReleased mark keeps a second
        // ghost from coming out of it.
        Frames(20);
        EXPECT_EQ(game.Ghosts.size(), static_cast<std::size_t>(n + 1)) << "one a Boom";
        // Ends the Boom by hand, which clears the mark; otherwise the next round's Boom would let
        // no ghost out.
        TheClock().Boom.Frame = TheClock().Boom.NumFrames;
        Frames(1);
        EXPECT_EQ(TheClock().bGhostReleased, 0);
    }
    EXPECT_NEAR(game.Ghosts[2]->ChaseSpeed, 1.4 * 0.6, 1e-9);
}

TEST_F(GameClockTest, ClockAndGhostsLeaveWhenTheMonstersAreGoneAndAFreshClockWaits) {
    BoomPastGhostFrame();
    Frames(1);
    ASSERT_EQ(game.Ghosts.size(), 1u);
    // Kept only to tell whether the game still has the same clock; it is not read through after
    // the clock may have been replaced.
    const Clock* first = game.pClock.get();
    game.Monsters.Clear();
    Frames(1);
    EXPECT_EQ(game.Ghosts[0]->bLeaving, 1);
    // Off the screen it finishes and, the hero living, a fresh hidden clock replaces it.
    for (int i = 0; i < 300 && game.pClock.get() == first; ++i) Frames(1);
    ASSERT_NE(game.pClock.get(), first);
    EXPECT_EQ(TheClock().Timer, 0.0);
    EXPECT_EQ(TheClock().State, Clock::Hidden);
    for (int i = 0; i < 300 && !game.Ghosts.empty(); ++i) Frames(1);
    EXPECT_TRUE(game.Ghosts.empty()) << "the ghost has flown off";
    // Once the level-clear rewards have come down and gone, the level ends.
    for (int i = 0; i < 3000 && game.pHero->LevelEndState == -1; ++i) Frames(1);
    EXPECT_NE(game.pHero->LevelEndState, -1) << "the level ends";
}

TEST_F(GameClockTest, ClockAndGhostsLeaveTheDeadHeroAndNoFreshClockComes) {
    BoomPastGhostFrame();
    Frames(1);
    ASSERT_EQ(game.Ghosts.size(), 1u);
    game.pHero->bFinished = 1;
    Frames(1);
    EXPECT_EQ(TheClock().bLeaving, 1);
    EXPECT_EQ(game.Ghosts[0]->bLeaving, 1);
    const Clock* first = game.pClock.get();
    Frames(200);
    // The finished clock stays in its place while the hero is dead: 200 frames at 6 px are enough
    // to carry it off the screen, yet the pointer is unchanged.
    EXPECT_EQ(game.pClock.get(), first);
    EXPECT_EQ(TheClock().bFinished, 1);
}

TEST_F(GameClockTest, TheClockAndGhostsKillByTheHerosPointUnlessLeaving) {
    BoomPastGhostFrame();
    Frames(1);
    ASSERT_EQ(game.Ghosts.size(), 1u);
    // Away from the clock.
    Ghost& ghost = *game.Ghosts[0];
    ghost.posx = 600.0;
    ghost.posy = 400.0;
    // Moving the ghost does not move its box; the box follows in the ghost's own step, so one
    // frame must pass before it is read.
    Frames(1);
    const RECT box = ghost.CollideRect;
    const POINT inside{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    EXPECT_TRUE(game.ClockOrGhostKills(inside));
    EXPECT_FALSE(game.ClockOrGhostKills(POINT{box.right, inside.y})) << "an edge is outside";
    ghost.bLeaving = 1;
    EXPECT_FALSE(game.ClockOrGhostKills(inside));

    const RECT body = TheClock().CollideRect;
    const POINT onBody{(body.left + body.right) / 2, (body.top + body.bottom) / 2};
    EXPECT_TRUE(game.ClockOrGhostKills(onBody));
    // The body is centred 28 px right of posx, so this point lies 48 px left of the body's centre,
    // inside the picture but outside the box.
    EXPECT_FALSE(game.ClockOrGhostKills(POINT{static_cast<int>(TheClock().posx) - 20, onBody.y}))
        << "the picture's left part is not its body";
    TheClock().bLeaving = 1;
    EXPECT_FALSE(game.ClockOrGhostKills(onBody));
}

}  // namespace

TEST_F(GameClockTest, AGhostOnTheHeroKillsHimAndThenLeaves) {
    Land();
    Hero& hero = *game.pHero;
    // Cleared so that the contact can count against him straight away.
    hero.bBlinking = 0;
    BoomPastGhostFrame();
    Frames(1);
    ASSERT_EQ(game.Ghosts.size(), 1u);
    const int lives = nLives;
    Ghost& ghost = *game.Ghosts[0];
    ghost.posx = hero.posx;
    ghost.posy = hero.posy;
    // Its box follows in its own step, after the death rule of that step.
    Frames(1);
    EXPECT_EQ(hero.bFinished, 0);
    // The box now lies on the hero from the frame before, so this frame's death rule finds the
    // contact.
    Frames(1);
    EXPECT_EQ(hero.bFinished, 1);
    EXPECT_TRUE(game.pDyingHero);
    EXPECT_EQ(nLives, lives - 1);
    // The leaving marks come one frame after the death, once the game sees a finished hero at the
    // start of its rules.
    Frames(1);
    EXPECT_EQ(game.Ghosts[0]->bLeaving, 1) << "the ghosts leave the dead hero";
    EXPECT_EQ(TheClock().bLeaving, 1);
}

TEST_F(GameClockTest, ASnowballIntoTheClockOrAGhostOnlyScores) {
    BoomPastGhostFrame();
    Frames(1);
    ASSERT_EQ(game.Ghosts.size(), 1u);
    Ghost& ghost = *game.Ghosts[0];
    // Takes the ghost away from the clock so that each snowball can hit just one of the two.
    ghost.posx = 600.0;
    ghost.posy = 300.0;
    Frames(1);
    struct Case {
        const char* name;
        double x, y;
    };
    const Case cases[] = {
        {"the clock", TheClock().posx + 28.0, TheClock().posy},
        {"the ghost", ghost.posx, ghost.posy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each target, so each must bring its own 10 points.
        const int score = nScore;
        game.Snowballs.Add(new Snowball(c.x, c.y, 0.5, 0.0, 1, 1.0));
        Frames(1);
        EXPECT_TRUE(game.Snowballs.empty()) << "it ends there";
        EXPECT_EQ(nScore, score + 10);
    }
    // Both targets outlast the hits: the clock is not finished and the ghost is still in its list.
    EXPECT_EQ(TheClock().bFinished, 0);
    EXPECT_EQ(game.Ghosts.size(), 1u);
}

using ClockRenderTest = test::GameOverScenery;

// The clock ringing over the scenery with a ghost let out beside it, and the ghost
// drawn small while it grows in.
TEST_F(ClockRenderTest, TheClockRingsAndItsGhostGrowsIn) {
    ASSERT_TRUE(device->Ready());
    nWorld = 0;
    test::SetLevel(kWalledOff);
    ASSERT_EQ(world.Init(), S_OK);
    test::SetLevel(kWalledOff);
    ASSERT_EQ(game.Init(), S_OK);
    Land();
    Clock& clock = *game.pClock.get();
    clock.State = Clock::Active;
    clock.posy = clock.start_posy;
    clock.bBoom = 1;
    clock.Boom.Frame = 16.5;
    // Keeps the clock from changing its phase and setting off to chase the hero while the frames
    // are compared.
    clock.PhaseLimit = 1e9;
    Frames(1);
    ASSERT_EQ(game.Ghosts.size(), 1u);
    // Off the clock's body, growing in.
    Ghost& ghost = *game.Ghosts[0];
    ghost.posx = 600.0;
    ghost.posy = 300.0;
    // After these few frames the ghost is below a fifth of its size, too small to chase, so it is
    // drawn small at the place just set.
    Frames(5);
    // The same moment is drawn without and with the game's objects, so the pixels that differ
    // belong to the objects.
    const std::vector<std::uint32_t> scenery = Render(false);
    const std::vector<std::uint32_t> early = Render(true);
    Keep(early, "clock-boom");
    const int bodyX = static_cast<int>(clock.posx) + 28, bodyY = static_cast<int>(clock.posy);
    EXPECT_GT(ChangedAround(scenery, early, bodyX, bodyY, 30), 1500) << "the clock's body is drawn";
    const int small = ChangedAround(scenery, early, static_cast<int>(ghost.posx), static_cast<int>(ghost.posy), 32);
    EXPECT_GT(small, 0);

    // With the five before, these make at least 35 steps of 0.03, or 1.05, which is enough to
    // reach full size.
    Frames(30);
    const std::vector<std::uint32_t> grown = Render(true);
    Keep(grown, "clock-ghost");
    EXPECT_EQ(ghost.Grow, 1.0);
    // The place is read again because the ghost has passed half its size by now and begun to chase
    // the hero.
    const int large = ChangedAround(scenery, grown, static_cast<int>(ghost.posx), static_cast<int>(ghost.posy), 32);
    EXPECT_GT(large, 600);
    // The drawn area grows with the square of the size, so going from under a fifth to full size
    // leaves ample room for a factor of four.
    EXPECT_GT(large, 4 * small) << "it has grown";
    world.Release();
}
