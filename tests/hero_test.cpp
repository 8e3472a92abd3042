// The hero with the shipped settings: the entry flight, the controls, throwing and
// jumping, blinking, god mode, the level-end sequence, friction, respawn, and which
// pose each state shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/Controls.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "hero/Hero.h"
#include "platform/audio.h"
#include "support/EffectFixtures.h"
#include "support/GameFixtures.h"

namespace {

// DirectInput key codes of the shipped Controls.ini.
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyFire = 29;

// Full-width floors two rows apart, under the odd rows (0, 2, ... 12) or the even ones.
std::vector<std::string> Floors(bool underEvenRows) {
    // Each row is 20 characters wide, and the rows run from the top of the level, so row r covers
    // y from r * 40 to r * 40 + 39.
    std::vector<std::string> rows;
    for (int r = 0; r < 14; ++r) {
        // Row 13 is solid in both layouts, and row 0 stays open because no start row lies above
        // it. With underEvenRows the floors are rows 1, 3, ... 13; otherwise they are rows 2, 4,
        // ... 12 and 13.
        const bool floor = r == 13 || (underEvenRows ? r % 2 == 1 : (r % 2 == 0 && r > 0));
        rows.push_back(std::string(20, floor ? '#' : '.'));
    }
    return rows;
}

// A flat floor; the hero starts at column 4 of the bottom row.
const std::vector<std::string> kFlat = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    ".................... ....@...............", "####################",
};

class HeroTest : public test::HeroLevelTest {
protected:
    // A hero standing on the flat floor, controls free.
    void StandOnFlatFloor() {
        // The ASSERT macros of GoogleTest return from the function they stand in, so this helper
        // has to be void, and a failure here ends the helper rather than the test that called it.
        Enter(kFlat);
        ASSERT_TRUE(Land());
        // The bottom floor is row 13, so its top edge is at y 13 * 40 = 520.
        ASSERT_EQ(hero->FootY, 520.0);
        ASSERT_EQ(hero->bActionAnim, 0);
    }
};

// Runs 6 frame times against 13 start rows. The floors lie 80 pixels apart, so passing through the
// right one or catching a neighbour shows as a wrong FootY, however coarse the frames are.
TEST_F(HeroTest, EntryFlightLandsOnTheStartCellForEveryRowAndFrameTime) {
    for (double frameTime : {1.0, 1.417, 0.5, 0.25, 2.3, 6.0}) {
        for (int startRow = 0; startRow <= 12; ++startRow) {
            // The parity of the start row picks the layout with a floor directly below it. Start
            // row 5 gets floors on the even rows and must land on row 6, at y 240 = 5 * 40 + 40.
            EnterAt(Floors(startRow % 2 == 0), 80, startRow * 40);
            ASSERT_TRUE(Land(frameTime)) << "row " << startRow << ", frame " << frameTime;
            EXPECT_EQ(hero->FootY, startRow * 40 + 40.0) << "row " << startRow << ", frame " << frameTime;
            EXPECT_EQ(hero->OnGround, 1);
            EXPECT_EQ(hero->bActionAnim, 0);
            EXPECT_EQ(hero->bAppearSoundPlayed, 1);
            // StartX is the left edge of the cell and posx the middle of the hero: 80 plus half a
            // 40-pixel cell gives 100.
            EXPECT_EQ(hero->posx, 100.0);
        }
    }
}

TEST_F(HeroTest, EntryFlightInGodModeStopsInsideTheFlightBox) {
    for (int startRow : {0, 6, 12}) {
        test::SetLevel(Floors(startRow % 2 == 0));
        // The hero is built by hand here so that god mode and the start cell are already set when
        // Init begins the entry.
        hero = std::make_unique<Hero>();
        hero->bGodMode = 1;
        hero->GodTime = 500.0;
        hero->StartX = 80;
        hero->StartY = startRow * 40;
        hero->Init();
        EXPECT_EQ(hero->bBlinking, 0) << "no blinking on a flying entry";
        ASSERT_TRUE(Land(1.417));
        // A flying hero does not come down on the start cell's floor, so the test asks for a
        // standstill between y 60 and 550 instead of an exact height.
        EXPECT_EQ(hero->vy, 0.0);
        EXPECT_GE(hero->FootY, 60.0);
        EXPECT_LE(hero->FootY, 550.0);
        EXPECT_EQ(hero->bGodMode, 1);
        EXPECT_EQ(hero->GodTime, 500.0) << "god time waits for the monsters";
    }
}

// Whatever a damaged Hero.ini says about falling, the entry ends within about six
// seconds of game time with the hero standing on his start cell.
TEST_F(HeroTest, EntryEndsOnTheStartCellWhateverTheFallSettings) {
    // Comparisons such as < and > with a NaN are false, so a plain range check can let one
    // through. That is why both settings get a NaN case of their own.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The values cover zero, the wrong sign, not a number and the extremes of size. The gravity of
    // 1e-300 is above zero and yet too small to change a speed of ordinary size when added to it.
    const struct {
        const char* name;
        double gravity, maxFall;
    } cases[] = {
        {"no gravity", 0.0, 9.0},           {"negative gravity", -0.4, 9.0},
        {"vanishing gravity", 1e-300, 9.0}, {"gravity not a number", nan, 9.0},
        {"endless gravity", inf, 9.0},      {"gravity beyond the screen", 1e6, 9.0},
        {"no fall speed", 0.4, 0.0},        {"fall speed upwards", 0.4, -5.0},
        {"fall speed not a number", 0.4, nan}, {"a crawling fall", 0.4, 1e-6},
    };
    for (const auto& c : cases) {
        // The settings go in before EnterAt, so the whole entry runs under them from its first
        // frame.
        HeroParams.vy_fall = c.gravity;
        HeroParams.vy_maxfall = c.maxFall;
        EnterAt(kFlat, 160, 480);
        double time = 0.0;
        // The cap of 2000 units keeps an entry that does not end from hanging the test; such an
        // entry then fails both the flag check and the limit of 510.
        for (; bHeroAppearing && time < 2000.0; time += 1.0) Frame(1.0);
        EXPECT_EQ(bHeroAppearing, 0) << c.name;
        EXPECT_LE(time, 510.0) << c.name;
        EXPECT_EQ(hero->FootY, 520.0) << c.name;
        EXPECT_EQ(hero->posx, 180.0) << c.name;
        EXPECT_EQ(hero->OnGround, 1) << c.name;
        EXPECT_EQ(hero->bActionAnim, 0) << c.name << ": the controls are free";
    }
}

// One combination of held input and what a single step must make of it. The stick state is set in
// each case, but a controller is attached only where controller is true.
struct ControlCase {
    const char* name;
    std::vector<int> keys;  // held
    bool controller;
    platform::JoystickState stick;
    int expectMove;  // -1 left, 0 none, 1 right
    bool expectJump;
    bool expectThrow;
};

platform::JoystickState Stick(int x, std::vector<int> buttons = {}) {
    platform::JoystickState state;
    state.lX = x;
    // DirectInput marks a pressed button by the high bit of its byte, hence 0x80.
    for (int b : buttons) state.rgbButtons[static_cast<std::size_t>(b)] = 0x80;
    return state;
}

// The cases pin down that left beats right, that a stick deflection of 500 still counts as rest
// while 501 does not, and that a controller in use silences the keyboard. With right and fire held
// and the stick at -501 he walks left and does not throw.
TEST_F(HeroTest, ControlsGiveTheirActionsInOrderOfPrecedence) {
    // The shipped controller settings: jump is button 1, fire button 0, half a push.
    const std::vector<ControlCase> cases = {
        {"keyboard left", {kKeyLeft}, false, {}, -1, false, false},
        {"keyboard right", {kKeyRight}, false, {}, 1, false, false},
        {"left wins over right", {kKeyLeft, kKeyRight}, false, {}, -1, false, false},
        {"jump key", {kKeyUp}, false, {}, 0, true, false},
        {"fire key", {kKeyFire}, false, {}, 0, false, true},
        {"stick at rest leaves the keyboard", {kKeyRight}, true, Stick(0), 1, false, false},
        {"stick within its dead zone", {kKeyRight}, true, Stick(-500), 1, false, false},
        {"stick left takes over the keyboard", {kKeyRight, kKeyFire}, true, Stick(-501), -1, false, false},
        {"stick right", {}, true, Stick(800), 1, false, false},
        {"fire button throws alone", {kKeyUp}, true, Stick(0, {0}), 0, false, true},
        {"jump button jumps alone", {kKeyFire}, true, Stick(0, {1}), 0, true, false},
        {"jump and fire buttons", {}, true, Stick(900, {0, 1}), 1, true, true},
    };
    for (const ControlCase& c : cases) {
        // Keys, stick and controller outlive a single case, so they are cleared before the hero
        // lands; otherwise input from the case before could act during the entry.
        controls.ReleaseKeys();
        controls.SetController({});
        pJoystick.reset();
        StandOnFlatFloor();
        if (c.controller) controls.AttachController();
        controls.SetController(c.stick);
        for (int key : c.keys) controls.Hold(key);
        const double x = hero->posx;
        Step(1.0);
        const int moved = hero->posx < x ? -1 : (hero->posx > x ? 1 : 0);
        EXPECT_EQ(moved, c.expectMove) << c.name;
        // y grows downwards, so a negative vy after one step means that a jump has begun.
        EXPECT_EQ(hero->vy < 0.0, c.expectJump) << c.name;
        EXPECT_EQ(hero->bThrowRequest == 1, c.expectThrow) << c.name;
        if (c.expectMove != 0) {
            EXPECT_EQ(hero->bFacingLeft, c.expectMove < 0 ? 1 : 0) << c.name;
        }
    }
}

// With each key and button held, a code that was wrapped into range instead of refused would find
// something pressed: cut to a byte, -1 becomes 255 and 600 becomes 88, both of them held.
TEST_F(HeroTest, CodesOutsideTheDeviceStatesNeverAct) {
    for (short code : {short(-1), short(256), short(600), short(-600)}) {
        StandOnFlatFloor();
        controls.AttachController();
        // The codes are set after the landing, so the entry itself runs with the hero's normal
        // controls.
        hero->KeyUp = hero->KeyDown = hero->KeyLeft = hero->KeyRight = hero->KeyJump = hero->KeyFire = code;
        nJoyJump = nJoyFire = code;
        // Everything held down at once.
        for (int key = 0; key < 256; ++key) controls.Hold(key);
        // The stick's axis stays at rest, so a sideways move could only come from one of the bad
        // codes.
        platform::JoystickState all = Stick(0);
        all.rgbButtons.fill(0x80);
        controls.SetController(all);
        const double x = hero->posx;
        Step(1.0);
        EXPECT_EQ(hero->posx, x) << code;
        EXPECT_GE(hero->vy, 0.0) << code;
        EXPECT_EQ(hero->bThrowRequest, 0) << code;
        pJoystick.reset();
        controls.ReleaseKeys();
    }
}

// The first throw comes in the step that sees the key, and the next ones 21 units apart: 1, 22,
// 43, 64, 85. The one after that would fall on step 106, past the end of the loop.
TEST_F(HeroTest, HeldFireThrowsAtOnceThenEveryTwentyOneUnits) {
    StandOnFlatFloor();
    controls.Hold(kKeyFire);
    std::vector<int> throws;
    for (int step = 1; step <= 100; ++step) {
        Step(1.0);
        if (hero->bThrowRequest) throws.push_back(step);
        hero->bThrowRequest = 0;  // the game takes the request
    }
    EXPECT_EQ(throws, (std::vector<int>{1, 22, 43, 64, 85}));
}

TEST_F(HeroTest, JumpIsRefusedInTheAirAndTakenOnTheGround) {
    StandOnFlatFloor();
    controls.Hold(kKeyUp);
    Step(1.0);
    EXPECT_EQ(hero->bJumping, 1);
    // The jump and one unit of gravity both take effect in the same step, so the speed seen is
    // already vy_fall short of the full jump speed.
    EXPECT_EQ(hero->vy, -HeroParams.vy_jump + HeroParams.vy_fall);
    // Held on: gravity alone until he has landed, no second jump in the air.
    int landedAt = 0;
    // Counting starts at 2 because the step above was the first. landedAt stays 0 until he touches
    // down, which also ends the loop.
    for (int step = 2; step < 200 && !landedAt; ++step) {
        const double before = hero->vy;
        Step(1.0);
        if (hero->OnGround) landedAt = step;
        else EXPECT_GT(hero->vy, before) << "step " << step;
    }
    ASSERT_GT(landedAt, 0);
    EXPECT_EQ(hero->FootY, 520.0);
    // The jump key is still held from the start of the test, so one more step on the ground is
    // enough for the next jump.
    Step(1.0);
    EXPECT_LT(hero->vy, 0.0) << "jumps again once landed";
}

TEST_F(HeroTest, BlinkingSwingsItsAlphaAndEndsAtTheFirstTopAfterItsTime) {
    StandOnFlatFloor();
    hero->StartBlinking(150);
    // Starting at the top of the swing and on the way down fixes when the later tops come. The
    // blink may stop only at a top, so it must last longer than 150 units and end within one
    // swing, by 160.
    hero->BlinkAlpha = 255.0;
    hero->bBlinkRising = 0;
    double elapsed = 0.0;
    while (hero->bBlinking && elapsed < 1000.0) {
        Step(1.0);
        elapsed += 1.0;
        EXPECT_GE(hero->BlinkAlpha, 20.0);
        EXPECT_LE(hero->BlinkAlpha, 255.0);
    }
    EXPECT_GT(elapsed, 150.0);
    EXPECT_LE(elapsed, 160.0) << "a swing lasts 10 units";
    EXPECT_EQ(hero->BlinkAlpha, 255.0);

    hero->StartBlinking(150);
    // The endless flag overrides the duration: 1000 steps are more than six times the 150 units
    // asked for.
    hero->bEndlessBlink = 1;
    for (int step = 0; step < 1000; ++step) Step(1.0);
    EXPECT_EQ(hero->bBlinking, 1);
}

// Both counts start at zero and 50 steps leave the time at 30. One knocked monster lets it run to
// 29, and two live ones bring it to 28, so the time falls by the step and not by the number of
// monsters.
TEST_F(HeroTest, GodTimeRunsOnlyWhileMonstersAreLeft) {
    StandOnFlatFloor();
    hero->bGodMode = 1;
    hero->GodTime = 30.0;
    for (int step = 0; step < 50; ++step) Step(1.0);
    EXPECT_EQ(hero->GodTime, 30.0);
    EXPECT_EQ(hero->bGodMode, 1);
    hero->nKnockedMonsters = 1;
    Step(1.0);
    EXPECT_EQ(hero->GodTime, 29.0);
    hero->nKnockedMonsters = 0;
    hero->nMonsters = 2;
    Step(1.0);
    EXPECT_EQ(hero->GodTime, 28.0);
}

TEST_F(HeroTest, GodModeEndsWithABlinkAnUpwardKickAndThePropellerStopped) {
    StandOnFlatFloor();
    // A God pickup: god mode and the looping propeller.
    hero->bGodMode = 1;
    hero->GodTime = 5.0;
    // The list is emptied first so that the propeller is its sole entry and its channel can be
    // taken from index 0.
    PlayingChannels.clear();
    sndHero_Fly->Play(true);
    ASSERT_EQ(PlayingChannels.size(), 1u) << "the propeller needs its sound file";
    const DWORD propeller = PlayingChannels[0];
    hero->nMonsters = 1;
    // Four steps bring the time from 5 to 1 with god mode and sound still on; the fifth brings it
    // to 0 and ends both.
    for (int step = 0; step < 4; ++step) Step(1.0);
    EXPECT_EQ(hero->bGodMode, 1);
    EXPECT_EQ(platform::GetChannelState(propeller), platform::ChannelState::Playing);
    Step(1.0);
    EXPECT_EQ(hero->bGodMode, 0);
    EXPECT_EQ(hero->GodTime, 0.0);
    EXPECT_EQ(hero->bBlinking, 1);
    EXPECT_EQ(hero->BlinkDuration, 150.0);
    // The kick is about as strong as a jump; the margin of 1.0 leaves room for gravity acting in
    // the same step.
    EXPECT_LT(hero->vy, -HeroParams.vy_jump + 1.0);
    EXPECT_EQ(platform::GetChannelState(propeller), platform::ChannelState::Stopped);
}

TEST_F(HeroTest, TheGodPictureFliesOffTheWayHeFacesWhenTheFlightEnds) {
    test::EffectListsEmptied emptied;
    const AnimParams savedGod = BonusAnims[BonusAnim::God];
    // The table is shared, so its God record is saved above and put back at the end. The made-up
    // record starts at frame 2.0 with 32 by 32 frames, which lets the checks below tell that the
    // particle took its animation from here.
    BonusAnims[BonusAnim::God] = AnimParams{7, 4, 2.0, 32, 32, 0.15};
    for (int left : {0, 1}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        StandOnFlatFloor();
        hero->bGodMode = 1;
        hero->GodTime = 1.0;
        hero->nMonsters = 1;
        hero->bFacingLeft = left;
        // The position is taken before the step, because the picture must start where he was when
        // the flight ended and not where the kick has moved him.
        const double x = hero->posx, y = hero->posy;
        Step(1.0);
        ASSERT_EQ(hero->bGodMode, 0);
        ASSERT_EQ(Effects.GodSparkleParticles.size(), 1u);
        const Particle& p = Effects.GodSparkleParticles[0];
        EXPECT_EQ(p.x, x);
        EXPECT_EQ(p.y, y);
        EXPECT_EQ(p.vx, left ? -3.0 : 3.0);
        EXPECT_EQ(p.vy, -6.0);
        EXPECT_EQ(p.Gravity, 0.2);
        EXPECT_EQ(p.MaxVy, 10.0);
        EXPECT_EQ(p.Friction, 0.02);
        EXPECT_EQ(p.bLoop, 1);
        EXPECT_EQ(p.bFlip, left);
        EXPECT_EQ(p.Color, -1);
        EXPECT_EQ(p.Alpha, 255.0);
        EXPECT_EQ(p.Anim.Frame, 2.0) << "the God bonus's own record";
        EXPECT_EQ(p.Anim.FrameWidth, 32);
        // The list is emptied between the two directions so that the second pass again finds
        // exactly one particle.
        EmptyEffectLists();
    }
    BonusAnims[BonusAnim::God] = savedGod;
}

TEST_F(HeroTest, LevelEndSequenceWaitsCheersHopsOnceAndCompletes) {
    StandOnFlatFloor();
    hero->LevelEndState = 0;
    int step = 0;
    // step goes up after each Step and before the state is tested again, so it ends as the number
    // of steps taken. The wait must exceed 50 units, which steps of 1.0 first do at 51.
    for (; step < 60 && hero->LevelEndState == 0; ++step) Step(1.0);
    EXPECT_EQ(step, 51) << "more than 50 units on the ground";
    EXPECT_EQ(hero->LevelEndState, 1);
    EXPECT_EQ(hero->bActionAnim, 1);

    int hops = 0;
    int happySteps = 0;
    while (hero->LevelEndState == 1 && happySteps < 500) {
        const int hopped = hero->bHappyHop;
        Step(1.0);
        ++happySteps;
        // A hop is counted where the flag goes from clear to set, so a flag that stays set through
        // the whole hop counts once.
        if (!hopped && hero->bHappyHop) ++hops;
    }
    EXPECT_EQ(hops, 1);
    EXPECT_EQ(hero->LevelEndState, 2);
    EXPECT_EQ(hero->bActionAnim, 0);
    const AnimParams& happy = HeroAnims[HeroAnim::Happy];
    // The cheer lasts one run of its animation: a record with NumFrames 30 and AnimSpeed 0.25
    // would take 120 units. The tolerance of one step covers rounding up to a whole step.
    EXPECT_NEAR(happySteps, happy.NumFrames / happy.AnimSpeed, 1.0);

    int waited = 0;
    while (hero->LevelEndState == 2 && waited < 100) {
        Step(1.0);
        ++waited;
    }
    EXPECT_EQ(hero->LevelEndState, 3);
    EXPECT_EQ(waited, 51);
}

TEST_F(HeroTest, FrictionStopsHimOnTheGroundAndBrakesHimInTheAir) {
    StandOnFlatFloor();
    controls.Hold(kKeyRight);
    Step(1.0);
    EXPECT_EQ(hero->vx, HeroParams.vx_walk_ground);
    controls.ReleaseKeys();
    Step(1.0);
    EXPECT_EQ(hero->vx, 0.0);

    // In the air the speed runs down by vx_braking a unit, to 0 and not past it.
    hero->PlaceAt(400, 200);
    // 0.35 is not a whole multiple of the braking, so the speed has to be cut off at zero: 0.25,
    // 0.15, 0.05, and then 0 instead of -0.05.
    hero->vx = 0.35;
    std::vector<double> speeds;
    for (int step = 0; step < 5; ++step) {
        Step(1.0);
        speeds.push_back(hero->vx);
    }
    EXPECT_NEAR(speeds[0], 0.25, 1e-9);
    EXPECT_NEAR(speeds[1], 0.15, 1e-9);
    EXPECT_NEAR(speeds[2], 0.05, 1e-9);
    EXPECT_EQ(speeds[3], 0.0);
    EXPECT_EQ(speeds[4], 0.0);
}

TEST_F(HeroTest, RespawnKeepsGodModeKicksAndRatingButNotThePowerUps) {
    StandOnFlatFloor();
    hero->bGodMode = 1;
    hero->GodTime = 100.0;
    hero->nKicks = 2;
    hero->Rating = 1;
    hero->Power = 2.0;
    hero->Range = 1.29;
    hero->bSpeedUp = 1;
    hero->bFinished = 1;
    // A respawn is these two calls in this order, and the checks below hold for the pair together.
    hero->Init();
    hero->ResetPowerUps();
    EXPECT_EQ(hero->bFinished, 0);
    EXPECT_EQ(hero->bGodMode, 1);
    EXPECT_EQ(hero->nKicks, 2);
    EXPECT_EQ(hero->Rating, 1);
    EXPECT_EQ(hero->Power, 1.0);
    EXPECT_EQ(hero->Range, 1.0);
    EXPECT_EQ(hero->bSpeedUp, 0);
    EXPECT_EQ(bHeroAppearing, 1);
    // The level's 14 rows end at y 560, so the entry begins 60 pixels below the bottom edge and
    // rises from there.
    EXPECT_EQ(hero->FootY, 620.0);
}

// Which record a state advances in the animate pass; the render pass advances none.
struct PoseCase {
    const char* name;
    void (*set)(Hero&);
    // Returns a reference to the hero's own record, so the same variable shows the frame before
    // and after each Draw.
    AnimParams& (*record)(Hero&);
};

// The last three cases set two or more states at once to fix the order: god mode beats the entry,
// the entry beats a kick, and a kick beats both a throw and the jump pose.
TEST_F(HeroTest, EachStateShowsItsPose) {
    const std::vector<PoseCase> cases = {
        {"god mode", [](Hero& h) { h.bGodMode = 1; }, [](Hero& h) -> AnimParams& { return h.God.Right; }},
        {"god mode facing left", [](Hero& h) { h.bGodMode = 1; h.bFacingLeft = 1; },
         [](Hero& h) -> AnimParams& { return h.God.Left; }},
        {"entry flight", [](Hero&) { bHeroAppearing = 1; }, [](Hero& h) -> AnimParams& { return h.Appear; }},
        {"happy", [](Hero& h) { h.LevelEndState = 1; }, [](Hero& h) -> AnimParams& { return h.Happy.Right; }},
        {"in a snowball", [](Hero& h) { h.bInSnowball = 1; }, [](Hero& h) -> AnimParams& { return h.InSnowball; }},
        {"kick", [](Hero& h) { h.bKicking = 1; }, [](Hero& h) -> AnimParams& { return h.Kick.Right; }},
        {"throw", [](Hero& h) { h.bThrowing = 1; }, [](Hero& h) -> AnimParams& { return h.Throw.Right; }},
        {"in the air", [](Hero& h) { h.OnGround = 0; }, [](Hero& h) -> AnimParams& { return h.Jump.Right; }},
        {"standing", [](Hero& h) { h.bMoveRight = h.bMoveLeft = 0; },
         [](Hero& h) -> AnimParams& { return h.Stand.Right; }},
        {"god mode over the entry flight", [](Hero& h) { h.bGodMode = 1; bHeroAppearing = 1; },
         [](Hero& h) -> AnimParams& { return h.God.Right; }},
        {"the entry over a kick", [](Hero& h) { bHeroAppearing = 1; h.bKicking = 1; },
         [](Hero& h) -> AnimParams& { return h.Appear; }},
        {"a kick over a throw in the air", [](Hero& h) { h.bKicking = h.bThrowing = 1; h.OnGround = 0; },
         [](Hero& h) -> AnimParams& { return h.Kick.Right; }},
    };
    for (const PoseCase& c : cases) {
        StandOnFlatFloor();
        c.set(*hero);
        // Draw takes no time of its own, so the length of the step is set here; with a step of
        // zero the animate pass would have nothing to advance by.
        fStepTime = 1.0;
        AnimParams& record = c.record(*hero);
        const double before = record.Frame;
        hero->Draw(1, 0);
        EXPECT_EQ(record.Frame, before) << c.name << ": the render pass advances nothing";
        hero->Draw(0, 1);
        EXPECT_GT(record.Frame, before) << c.name;
        // This flag is a global and not part of the hero, so it is cleared by hand before the next
        // case.
        bHeroAppearing = 0;
    }
}

TEST_F(HeroTest, WalkingPicturesAdvanceWithHisStepsAlone) {
    StandOnFlatFloor();
    controls.Hold(kKeyRight);
    Step(1.0);
    const double walked = hero->Walk.Right.Frame;
    EXPECT_GT(walked, 0.0);
    // A step length above zero makes the check count, since a pass that did advance the walk would
    // now show it.
    fStepTime = 1.0;
    hero->Draw(0, 1);
    hero->Draw(1, 0);
    EXPECT_EQ(hero->Walk.Right.Frame, walked) << "neither pass moves them";
    controls.ReleaseKeys();
    Step(1.0);
    EXPECT_EQ(hero->Walk.Right.Frame, 0.0) << "a stop starts them again";
}

TEST_F(HeroTest, KickStartedFacingLeftEndsWithTheRightRecordAfterATurn) {
    StandOnFlatFloor();
    hero->bFacingLeft = 1;
    hero->bKicking = 1;
    hero->bActionAnim = 1;
    fStepTime = 1.0;
    hero->Draw(0, 1);
    hero->Draw(0, 1);
    hero->bFacingLeft = 0;
    // The two passes drawn facing left count towards the total. If the right record started over
    // after the turn, the kick would take two steps too many and miss the tolerance of 1.0 below.
    int steps = 2;
    while (hero->bKicking && steps < 100) {
        hero->Draw(0, 1);
        ++steps;
    }
    EXPECT_EQ(hero->bKicking, 0);
    EXPECT_EQ(hero->bActionAnim, 0);
    // Both sides must be back at frame 0, or the next kick towards the left would begin partway
    // through.
    EXPECT_EQ(hero->Kick.Left.Frame, 0.0);
    EXPECT_EQ(hero->Kick.Right.Frame, 0.0);
    const AnimParams& kick = HeroAnims[HeroAnim::Kick];
    EXPECT_NEAR(steps, kick.NumFrames / kick.AnimSpeed, 1.0);
}

}  // namespace
