// The bonus box: its fall to a spot through the platforms above it, its landing, its
// coming by the level counts and time, and its burst into a power-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "engine/SpriteDrawer.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Bonus.h"
#include "hero/BonusBox.h"
#include "hero/Hero.h"
#include "hero/Snowball.h"
#include "support/GameFixtures.h"

namespace {

// A platform over column 10 (x 380 to 419) in row 7, a slope rising to the right in
// column 16 of the bottom row, and the floor.
const std::vector<std::string> kBoxLevel = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "........###.........", "....................",
    "....................", "....................", "....................", "....................",
    "............../..... ....@", "####################",
};

// The middle of column 10's bottom cell, on the floor.
constexpr double kSpotX = 380.0;
// The rows are 40 px high, so the top of the bottom row lies at 13 * 40 = 520, which matches the
// target row of 13 checked below.
constexpr double kFloorY = 520.0;

// The tests drive a box in two ways: directly through its Update, which isolates its own motion,
// or through whole game frames and game rules when the timing, the snowballs or the burst matter.
// The level is built in SetUp because ASSERT_EQ returns from the function it stands in, which a
// constructor does not allow.
class BonusBoxTest : public test::GameOnShippedData {
protected:
    void SetUp() override {
        // The level has to be in place before Init, and Init before the hero can land.
        test::SetLevel(kBoxLevel);
        ASSERT_EQ(game.Init(), S_OK);
        game.pHero->nKicks = -1;
        Land();
        // Tests that call Update themselves advance by this step, so it must not be zero when a
        // box is expected to fall.
        fStepTime = 1.0;
    }
    // The new box is handed to the game's list. The reference must not be used once that list is
    // cleared or its finished boxes are taken out.
    BonusBox& Drop(double x, double footY) { return *game.BonusBoxes.Add(new BonusBox(x, footY)); }

    // Steps until the box has landed; false after too many.
    static bool Fall(BonusBox& box) {
        // The bound keeps a box that never lands from hanging the test: the loop gives up after
        // 500 steps and the result is false.
        for (int i = 0; i < 500 && !box.OnGround; ++i) box.Update();
        return box.OnGround != 0;
    }
};

TEST_F(BonusBoxTest, ItFallsFromHighAboveThroughThePlatformOverItsSpotAndLandsOnce) {
    BonusBox& box = Drop(kSpotX, kFloorY);
    // 520 - 560 = -40, so the box starts above the top of the level and has to cross the platform
    // at 240 on its way to the floor.
    EXPECT_EQ(box.FootY, kFloorY - 560.0) << "it starts high above its spot";
    EXPECT_EQ(box.TargetRow, 13);
    EXPECT_EQ(box.Height, BonusBoxParams.Box1_Height);
    const test::PlayedSounds played;
    ASSERT_TRUE(Fall(box));
    EXPECT_EQ(box.FootY, kFloorY) << "on its spot's floor, not on the platform";
    EXPECT_EQ(box.y, kFloorY - box.Height);
    EXPECT_EQ(box.bArrived, 1);
    EXPECT_TRUE(played.Played(sndBonusBox_Landing));
    EXPECT_EQ(ShakeSlots[0].amplitude, 10.0) << "the landing shakes the screen";

    // Standing, it lands every step again, but the thud and the shake come once.
    ShakeSlots[0] = ShakeSlot{};
    // A second recorder hears only what plays from here on, so the thud of the first landing does
    // not count against it.
    const test::PlayedSounds later;
    for (int i = 0; i < 50; ++i) box.Update();
    EXPECT_EQ(box.OnGround, 1);
    EXPECT_EQ(box.FootY, kFloorY);
    EXPECT_FALSE(later.Played(sndBonusBox_Landing));
    EXPECT_EQ(ShakeSlots[0].amplitude, 0.0);
}

TEST_F(BonusBoxTest, ASpotOnThePlatformIsReachedOnThePlatform) {
    // The platform's top, row 7 of the grid.
    BonusBox& box = Drop(kSpotX, 240.0);
    ASSERT_TRUE(Fall(box));
    EXPECT_EQ(box.FootY, 240.0);
}

TEST_F(BonusBoxTest, OnASlopeItStandsOnTheSurfaceAtItsX) {
    // The slope cell spans x 560 to 599 and rises to the right: 10 px into it, its
    // surface is 10 px above the cell's bottom.
    BonusBox& box = Drop(570.0, kFloorY);
    ASSERT_TRUE(Fall(box));
    // Fall returns at the first contact with the ground, so a few more steps run before the
    // resting height is read.
    for (int i = 0; i < 5; ++i) box.Update();
    EXPECT_EQ(box.FootY, 510.0);
    EXPECT_EQ(box.GroundType, 1);
}

TEST_F(BonusBoxTest, ItShowsItsFlyPictureFallingAndItsLandingAnimationDown) {
    BonusBox& box = Drop(kSpotX, kFloorY);
    for (int i = 0; i < 60; ++i) box.Update();
    ASSERT_EQ(box.OnGround, 0);
    // A draw pass of 1 puts the picture on the device, while a pass of 0 only advances the
    // animation. The device is cleared first so that the returned frame holds nothing but the box,
    // and comparing it with an empty frame tells whether anything was drawn.
    auto drawn = [&] {
        device->Clear();
        bDrawPass = 1;
        box.Draw();
        return device->Frame();
    };
    device->Clear();
    const std::vector<std::uint32_t> empty = device->Frame();
    EXPECT_NE(drawn(), empty) << "falling";
    bDrawPass = 0;
    box.Draw();
    EXPECT_EQ(box.Landing[0].Frame, 0.0) << "the fall has nothing to animate";

    ASSERT_TRUE(Fall(box));
    for (int i = 0; i < 100; ++i) {
        bDrawPass = 0;
        box.Draw();
    }
    EXPECT_EQ(box.Landing[0].Frame, box.Landing[0].NumFrames) << "it rests on the last frame";
    EXPECT_NE(drawn(), empty) << "down";

    nWorld = 5;
    EXPECT_EQ(drawn(), empty) << "a world outside the four has no box to show";
}

TEST_F(BonusBoxTest, ABoxOutsideTheFourWorldsHasNoHeight) {
    // The height is settled when the box is made, from the world of that moment, so the world has
    // to be set before Drop.
    nWorld = 5;
    EXPECT_EQ(Drop(kSpotX, kFloorY).Height, 0);
}

TEST_F(BonusBoxTest, AHitBoxBurstsIntoAPowerUpAndTheDropsCountOnAsTheyWere) {
    for (int world = 0; world < 4; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        nWorld = world;
        game.Bonuses.Clear();
        // Bonuses and pieces left from the previous world would satisfy the checks below, so both
        // are emptied on each round.
        EmptyEffectLists();
        BonusBox& box = Drop(kSpotX, kFloorY);
        ASSERT_TRUE(Fall(box));
        // An arbitrary count that has to come through unchanged: the power-up from a box neither
        // uses up nor restarts the count of ordinary drops.
        nDropsToPowerUp = 5;
        const test::PlayedSounds played;
        game.HitBonusBox(box);
        EXPECT_EQ(box.bFinished, 1);
        EXPECT_EQ(nDropsToPowerUp, 5) << "the ordinary drops count on";
        ASSERT_EQ(game.Bonuses.size(), 1u);
        // The power-up kinds are numbered up to God, so a single comparison rules out treats and
        // rewards.
        EXPECT_LE(game.Bonuses[0]->Kind, BonusKind::God) << "always a power-up";
        EXPECT_EQ(game.Bonuses[0]->x, box.x);
        EXPECT_FALSE(Effects.BonusBoxPartParticles[0].empty()) << "it bursts into pieces";
        // Indexed by world: the first and the last world share one sound.
        Sound* const burst[] = {sndBonusBox_Explode, sndBonusPack_Explode, sndBonusBag_Explode, sndBonusBox_Explode};
        EXPECT_TRUE(played.Played(burst[world]));
        // Takes the burst box out before the next world drops its own; the reference to it is dead
        // from here on.
        game.BonusBoxes.RemoveFinished();
    }
}

TEST_F(BonusBoxTest, ASnowballBurstsALandedBoxAndPassesOneStillFalling) {
    BonusBox& box = Drop(kSpotX, kFloorY);
    // A snowball hanging at the centre of the box, stepped in steps of no time.
    auto shoot = [&] {
        game.Snowballs.Clear();
        game.Snowballs.Add(new Snowball(box.x, box.y, 0.0, 0.0, 1.0, 1.0));
        fStepTime = 0.0;
        game.UpdateSnowballs();
    };
    for (int i = 0; i < 60; ++i) box.Update();
    ASSERT_EQ(box.OnGround, 0);
    shoot();
    EXPECT_EQ(box.bFinished, 0) << "a falling box lets it pass";
    EXPECT_EQ(game.Snowballs.size(), 1u);

    // The shot left the step at zero, with which the box would never come down and Fall would
    // return false.
    fStepTime = 1.0;
    ASSERT_TRUE(Fall(box));
    shoot();
    EXPECT_EQ(box.bFinished, 1);
    EXPECT_TRUE(game.Snowballs.empty()) << "the snowball is spent on it";
    ASSERT_EQ(game.Bonuses.size(), 1u);
    EXPECT_LE(game.Bonuses[0]->Kind, BonusKind::God) << "a power-up";

    // The burst box is still in the list, marked finished, so this shot shows that the mark alone
    // makes snowballs pass it.
    shoot();
    EXPECT_EQ(game.Bonuses.size(), 1u) << "a burst box is hit no more";
    EXPECT_EQ(game.Snowballs.size(), 1u);
}

TEST_F(BonusBoxTest, ABoxComesOnceALevelWhenItsLevelsAndTimeHaveCome) {
    // Every spot of the level is a place it may come down.
    ASSERT_FALSE(BonusBoxPoints.empty());
    // One level gone by of the two needed: the count alone holds the box back, although 100 units
    // go well past the time of 30.
    nLevelsSinceBonusBox = 1;
    nLevelsForBonusBox = 2;
    nBonusBoxTime = 30;
    fBonusBoxTimer = 0.0;
    Frames(100);
    EXPECT_TRUE(game.BonusBoxes.empty()) << "not enough levels yet";
    EXPECT_EQ(fBonusBoxTimer, 100.0) << "the level's time runs";

    nLevelsSinceBonusBox = 2;
    fBonusBoxTimer = 0.0;
    const test::PlayedSounds played;
    // After 30 frames the timer equals the box's time, which is not enough. The next frame brings
    // it to 31 and the box comes.
    Frames(30);
    EXPECT_TRUE(game.BonusBoxes.empty()) << "only once its time is passed";
    Frames(1);
    ASSERT_EQ(game.BonusBoxes.size(), 1u);
    EXPECT_TRUE(played.Played(sndBonusBox_Fall));
    const BonusBox& box = *game.BonusBoxes[0];
    bool onASpot = false;
    // The box starts 560 above its spot and has not moved yet in the frame that makes it, so
    // adding 560 gives back the spot's exact height.
    for (const GridPoint& spot : BonusBoxPoints) onASpot = onASpot || (spot.x == box.x && spot.y == box.FootY + 560.0);
    EXPECT_TRUE(onASpot) << "it comes down over a spot";
    EXPECT_EQ(nLevelsSinceBonusBox, 0);
    EXPECT_GE(nLevelsForBonusBox, 2) << "Normal: every second to fourth level";
    EXPECT_LE(nLevelsForBonusBox, 4);
    EXPECT_GE(nBonusBoxTime, 300);
    EXPECT_LE(nBonusBoxTime, 1500);

    // Its time stays passed, but the levels to the next box start again from none.
    Frames(300);
    EXPECT_EQ(game.BonusBoxes.size(), 1u) << "one box a level, however long it lasts";
    EXPECT_EQ(game.BonusBoxes[0]->OnGround, 1);
}

TEST_F(BonusBoxTest, TheNextBoxIsDrawnByTheDifficulty) {
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        game.BonusBoxes.Clear();
        nDifficulty = difficulty;
        // Levels and time are both overdue, so a single update has to bring the box.
        nLevelsSinceBonusBox = 5;
        nLevelsForBonusBox = 1;
        nBonusBoxTime = 0;
        fBonusBoxTimer = 1.0;
        GameSrand(77);
        // The same seed gives the same numbers again, so these three draws foretell what the
        // update will use, in this order: the spot, then the values for the next box. An extra
        // draw or a changed order in the rule would break the expectations below.
        const int spot = GameRand(), first = GameRand(), second = GameRand();
        GameSrand(77);
        game.UpdateBonusBoxes();
        ASSERT_EQ(game.BonusBoxes.size(), 1u);
        EXPECT_EQ(game.BonusBoxes[0]->x, BonusBoxPoints[static_cast<std::size_t>(spot) % BonusBoxPoints.size()].x);
        if (difficulty == 0) {
            // The lowest difficulty has a fixed level count and spends no draw on it, so the
            // second number already sets the time, from 200 to 500.
            EXPECT_EQ(nLevelsForBonusBox, 1);
            EXPECT_EQ(nBonusBoxTime, first % 301 + 200);
        } else {
            // Two draws here: the remainder of 3 plus 2 gives 2 to 4 levels, so a draw of 10 gives
            // 10 % 3 + 2 = 3, and the time runs from 300 to 1500.
            EXPECT_EQ(nLevelsForBonusBox, first % 3 + 2);
            EXPECT_EQ(nBonusBoxTime, second % 1201 + 300);
        }
    }
}

TEST_F(BonusBoxTest, NoBoxComesOnABossLevelOrWhereTheLevelHasNoSpot) {
    nLevelsSinceBonusBox = 5;
    nLevelsForBonusBox = 1;
    nBonusBoxTime = 0;
    bBossLevel = 1;
    game.UpdateBonusBoxes();
    EXPECT_TRUE(game.BonusBoxes.empty()) << "a boss level";

    // With the boss flag off again, the empty list of spots is what must hold the box back. The
    // spot is picked by a remainder of the list's size, so an empty list has to be caught before
    // that division.
    bBossLevel = 0;
    BonusBoxPoints.clear();
    GameSrand(5);
    const int next = GameRand();
    GameSrand(5);
    game.UpdateBonusBoxes();
    EXPECT_TRUE(game.BonusBoxes.empty()) << "a level without a spot";
    EXPECT_EQ(nLevelsSinceBonusBox, 5) << "the counts wait for a level that has one";
    EXPECT_EQ(nBonusBoxTime, 0);
    // Had the update drawn a number, the generator would have moved on and this would no longer be
    // the first one after the seed.
    EXPECT_EQ(GameRand(), next) << "nothing drawn";
}

}  // namespace
