// The bonus rules of the game: what a drop brings by the counters and the generator,
// what each bonus does for the hero and the score with its popup and sound, and the
// level-clear rewards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Bonus.h"
#include "hero/Hero.h"
#include "hero/HintLetter.h"
#include "hero/ScorePopup.h"
#include "support/GameFixtures.h"

namespace {

// A game on the empty test level, the hero landed; the level-clear bonus is already
// given, so nothing but the test's own bonuses and hints is on the screen.
class BonusRulesTest : public test::GameOnShippedData {
protected:
    void SetUp() override {
        // A fatal failure here also skips the test body, so no test runs on a game that failed to
        // start.
        ASSERT_EQ(game.Init(), S_OK);
        // With -1 kicks a cleared level gives neither hint nor reward (a row of the level-clear
        // test checks this), so frames stepped on the empty level add nothing to the lists the
        // tests count.
        game.pHero->nKicks = -1;
        Land();
        // The tests that call UpdateBonuses directly move by this step: a Scale of 0.5 becomes
        // 0.53 in one call.
        fStepTime = 1.0;
    }

    // The first `count` numbers the generator gives from `seed`.
    static std::vector<int> Draws(unsigned seed, int count) {
        // This reseeds the one shared generator and leaves it `count` numbers on. A test that
        // wants the rules to draw these same numbers has to seed again before it calls them.
        GameSrand(seed);
        std::vector<int> draws;
        for (int i = 0; i < count; ++i) draws.push_back(GameRand());
        return draws;
    }

    // A fully grown bonus of `kind` where the hero stands.
    Bonus& PlaceAtHero(int kind) {
        // The middle of the hero's hit box, so the bonus is within his reach without a frame being
        // stepped. The reference stays in use after UpdateBonuses, which marks a taken bonus but
        // leaves it in the list; the tests drop it once ClearLevelObjects has run.
        const RECT& box = game.pHero->CollideRect;
        Bonus* bonus = game.Bonuses.Add(new Bonus((box.left + box.right) / 2, (box.top + box.bottom) / 2, kind));
        bonus->y = (box.top + box.bottom) / 2;  // a reward would drop in first
        // A bonus still growing cannot be picked up, so full size lets a single UpdateBonuses
        // decide the case.
        bonus->Scale = 1.0;
        return *bonus;
    }

    // Run before each row of a table, since leftover popups, letters or sparks would spoil the
    // exact counts. It does not reset the score, the lives, the drop counters or the hero: tests
    // set those themselves or compare differences.
    void ClearLevelObjects() {
        game.Bonuses.Clear();
        game.ScorePopups.Clear();
        game.HintLetters.Clear();
        game.HintQueue.clear();
        EmptyEffectLists();
    }

    // An empty level over a floor, its bottom row of tiles, markers and objects given.
    static void SetFloorLevel(const std::string& bottomRow) {
        // Twelve empty rows of 20 tiles, the given row as the 13th and solid floor as the 14th.
        // The given row holds three groups of 20 characters parted by spaces, so a column in one
        // group lines up with the same column in the others.
        std::vector<std::string> rows(12, "....................");
        rows.push_back(bottomRow);
        rows.push_back("####################");
        test::SetLevel(rows);
    }
};

// Each row sets the counters and cheats, seeds the generator as for `d`, makes one drop and works
// out from `d` what must have come. The checks therefore fix the order in which DropBonus draws
// its numbers as well as its result.
TEST_F(BonusRulesTest, ADropBringsATreatAPowerUpOrGodByTheCountersAndTheGenerator) {
    // Each kind at its own height, so that the table shows which key lifted it.
    int* const lifts[] = {&BonusParams.Life_Height,   &BonusParams.Power_Height,  &BonusParams.Range_Height,
                          &BonusParams.Speed_Height,  &BonusParams.God_Height,    &BonusParams.Score1_Height,
                          &BonusParams.Score2_Height, &BonusParams.Score3_Height, &BonusParams.Score4_Height,
                          &BonusParams.Score5_Height, &BonusParams.Score6_Height};
    // The array has to follow the order of the BonusKind values, as the kind is its index. The
    // fifth entry, God, gets 14, so a God dropped at y 300 must lie at 286.
    for (int kind = 0; kind <= BonusKind::Score6; ++kind) *lifts[kind] = 10 + kind;

    enum class Kind { Treat, PowerUp, God };
    // A treat takes one number, for its kind. A power-up takes two: its kind, then the new count.
    // God by the count also takes two, its new interval and the new count, but God by the cheat
    // takes three, because the power-up's kind is drawn first and thrown away.
    const struct {
        const char* name;
        int drops;
        int world;
        int levelsSinceGod;
        bool boss;
        bool cheatDrops;
        bool cheatGod;
        Kind brings;
        int draws;  // the generator's numbers it takes
    } cases[] = {
        {"a treat of world 0", 3, 0, 0, false, false, false, Kind::Treat, 1},
        {"a treat of world 3", 3, 3, 0, false, false, false, Kind::Treat, 1},
        {"a world outside the four drops world 0's treats", 3, 9, 0, false, false, false, Kind::Treat, 1},
        {"the count runs out: a power-up", 1, 0, 0, false, false, false, Kind::PowerUp, 2},
        {"God once its levels have passed", 1, 0, 5, false, false, false, Kind::God, 2},
        {"never God by the count on a boss level", 1, 0, 5, true, false, false, Kind::PowerUp, 2},
        {"every drop a power-up by the cheat", 4, 0, 0, false, true, false, Kind::PowerUp, 2},
        {"every power-up God by the cheat, the power-up still drawn", 1, 0, 0, false, false, true, Kind::God, 3},
        {"the cheat's God also on a boss level", 1, 0, 5, true, false, true, Kind::God, 3},
    };
    constexpr unsigned kSeed = 99;
    // One number more than the longest row takes, so that the check after a drop can still read
    // the number that follows its last draw.
    const std::vector<int> d = Draws(kSeed, 4);
    // Both ends of the range can be drawn, hence the + 1: limits of 3 and 5 would give three
    // possible intervals.
    const int godSpan = BonusParams.God_MaxFreq - BonusParams.God_MinFreq + 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLevelObjects();
        nDropsToPowerUp = c.drops;
        nWorld = c.world;
        nLevelsSinceGod = c.levelsSinceGod;
        // Set again in each row, because a God row draws a new interval. Against 5, the rows with
        // 5 levels since God have reached it and those with 0 have not.
        nGodInterval = 5;
        bBossLevel = c.boss ? 1 : 0;
        bCheatPowerUpDrops = c.cheatDrops ? 1 : 0;
        bCheatAlwaysGod = c.cheatGod ? 1 : 0;
        // Back to the start of the sequence, so that the first number DropBonus draws is d[0].
        GameSrand(kSeed);
        game.DropBonus(250.0, 300.0);

        ASSERT_EQ(game.Bonuses.size(), 1u);
        const Bonus& bonus = *game.Bonuses[0];
        // The re-arming of the count is the last draw in both power-up cases, so it is found from
        // the end, whatever came before it.
        const int lastDraw = c.draws - 1;
        switch (c.brings) {
            case Kind::Treat: {
                // Each world has three treats starting one kind later than the world before: world
                // 0 gives Score1 to Score3, world 3 gives Score4 to Score6. World 9 is outside the
                // range and counts as 0.
                const int world = c.world <= 3 ? c.world : 0;
                EXPECT_EQ(bonus.Kind, BonusKind::Score1 + world + d[0] % 3);
                // A treat only counts down, here from 3 to 2. The drop made while the count stands
                // at 1 is the power-up.
                EXPECT_EQ(nDropsToPowerUp, c.drops - 1);
                break;
            }
            case Kind::PowerUp:
                EXPECT_EQ(bonus.Kind, d[0] % 4);
                // The new count is 3 to 6. With a remainder of 0 it is 3, so two treats follow and
                // the third drop is the next power-up.
                EXPECT_EQ(nDropsToPowerUp, d[lastDraw] % 4 + 3) << "re-armed";
                // An ordinary power-up leaves the wait for God as it was; only God itself sets it
                // back to 0.
                EXPECT_EQ(nLevelsSinceGod, c.levelsSinceGod);
                break;
            case Kind::God:
                EXPECT_EQ(bonus.Kind, BonusKind::God);
                EXPECT_EQ(nLevelsSinceGod, 0);
                // The draw just before the last: d[0] when God comes by the count, d[1] when the
                // cheat has used up d[0] on the power-up.
                EXPECT_EQ(nGodInterval, BonusParams.God_MinFreq + d[lastDraw - 1] % godSpan) << "drawn anew";
                EXPECT_EQ(nDropsToPowerUp, d[lastDraw] % 4 + 3);
                break;
        }
        // The next number from the generator shows where the drop stopped drawing. One draw too
        // many or too few would shift every later random choice for the same seed.
        EXPECT_EQ(GameRand(), d[static_cast<std::size_t>(c.draws)]) << "no more numbers drawn";
        EXPECT_EQ(bonus.x, 250.0);
        EXPECT_EQ(bonus.y, 300.0 - (10 + bonus.Kind)) << "lifted by its kind's height";
        EXPECT_EQ(bonus.BonusLife, BonusParams.BonusLife) << "Init-ed";
    }
}

TEST_F(BonusRulesTest, TheThirdOrFourthDropIsThePowerUpAndThenEveryThirdToSixth) {
    std::vector<int> powerUpsAt;
    for (int drop = 1; drop <= 40; ++drop) {
        // No frame is stepped between drops, so nothing is picked up or removed and back() is the
        // bonus just dropped.
        game.DropBonus(200.0, 300.0);
        // The kinds up to God are the power-ups and the ones above it are worth points, so God
        // counts here as well.
        if (game.Bonuses.back()->Kind <= BonusKind::God) powerUpsAt.push_back(drop);
    }
    // Even at the longest gaps, with the first at drop 4 and then every sixth, 40 drops hold
    // seven: 4, 10, 16, 22, 28, 34 and 40.
    ASSERT_GE(powerUpsAt.size(), 6u);
    EXPECT_TRUE(powerUpsAt[0] == 3 || powerUpsAt[0] == 4) << powerUpsAt[0];
    for (std::size_t i = 1; i < powerUpsAt.size(); ++i) {
        const int gap = powerUpsAt[i] - powerUpsAt[i - 1];
        EXPECT_GE(gap, 3);
        EXPECT_LE(gap, 6);
    }
}

// Each row puts one bonus on the hero in a known state and makes one UpdateBonuses call. The same
// table covers getting a power-up for the first time and getting it again, which pays 5000 points
// instead.
TEST_F(BonusRulesTest, EveryBonusDoesItsOwnThingForTheHeroAndTheScoreWithItsPopupAndSound) {
    enum class Ride { No, InSnowball };
    const struct {
        const char* name;
        int kind;
        bool has;  // he has the power-up already (flies, for God)
        Ride ride;
        int points;
        const char* popup;  // nullptr: none
        // nullptr means no particular sound: a score item must then play one of the four score
        // sounds, and any other kind must stay silent.
        Sound** sound;
        bool taken;
    } cases[] = {
        {"Life", BonusKind::Life, false, Ride::No, 0, "Life", &sndGetLifeBonus, true},
        {"Power", BonusKind::Power, false, Ride::No, 0, "Power", &sndGetPowerUpBonus, true},
        {"Power owned", BonusKind::Power, true, Ride::No, 5000, "5000", &sndGetPowerUpBonus, true},
        {"Range", BonusKind::Range, false, Ride::No, 0, "Range", &sndGetRangeUpBonus, true},
        {"Range owned", BonusKind::Range, true, Ride::No, 5000, "5000", &sndGetRangeUpBonus, true},
        {"Speed", BonusKind::Speed, false, Ride::No, 0, "Speed", &sndGetSpeedUpBonus, true},
        {"Speed owned", BonusKind::Speed, true, Ride::No, 5000, "5000", &sndGetSpeedUpBonus, true},
        {"God", BonusKind::God, false, Ride::No, 0, nullptr, &sndGetHelicopterBonus, true},
        {"God while flying", BonusKind::God, true, Ride::No, 5000, "5000", &sndGetHelicopterBonus, true},
        {"God in a snowball stays", BonusKind::God, false, Ride::InSnowball, 0, nullptr, nullptr, false},
        {"God while flying in a snowball", BonusKind::God, true, Ride::InSnowball, 5000, "5000", nullptr, true},
        // The popups show the points the score gets.
        {"Score1", BonusKind::Score1 + 0, false, Ride::No, 300, "300", nullptr, true},
        {"Score2", BonusKind::Score1 + 1, false, Ride::No, 500, "500", nullptr, true},
        {"Score3", BonusKind::Score1 + 2, false, Ride::No, 800, "800", nullptr, true},
        {"Score4", BonusKind::Score1 + 3, false, Ride::No, 1000, "1000", nullptr, true},
        {"Score5", BonusKind::Score1 + 4, false, Ride::No, 1200, "1200", nullptr, true},
        {"Score6", BonusKind::Score1 + 5, false, Ride::No, 1500, "1500", nullptr, true},
        {"Great", BonusKind::Great, false, Ride::No, 10000, "10000", nullptr, true},
        {"Nice", BonusKind::Nice, false, Ride::No, 5000, "5000", nullptr, true},
        {"Good", BonusKind::Good, false, Ride::No, 2000, "2000", nullptr, true},
    };
    // All the pick-up sounds together, so a row can check that exactly one of them played and not
    // just that the expected one did.
    Sound* const pickupSounds[] = {sndGetLifeBonus,    sndGetPowerUpBonus,    sndGetRangeUpBonus,
                                   sndGetSpeedUpBonus, sndGetHelicopterBonus, sndGetScoreBonus1,
                                   sndGetScoreBonus2,  sndGetScoreBonus3,     sndGetScoreBonus4};
    ASSERT_NE(sndGetLifeBonus->hSample, 0u) << "the pickup sounds need their files";
    Hero& hero = *game.pHero;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLevelObjects();
        // What a pick-up gives stays with the hero, so the whole state is set anew in each row.
        // Without that, the row after "Power" would start with the power-up already owned.
        hero.Power = c.kind == BonusKind::Power && c.has ? kPowerUpPower : 1.0;
        hero.Range = c.kind == BonusKind::Range && c.has ? kRangeUpRange : 1.0;
        hero.bSpeedUp = c.kind == BonusKind::Speed && c.has ? 1 : 0;
        hero.bGodMode = c.kind == BonusKind::God && c.has ? 1 : 0;
        hero.bInSnowball = c.ride == Ride::InSnowball ? 1 : 0;
        hero.GodTime = 0.0;
        // Both totals run on through the table, so each row compares the change and not the value.
        const int score = nScore, lives = nLives;
        Bonus& bonus = PlaceAtHero(c.kind);
        const test::PlayedSounds played;

        // One direct call in place of a whole frame: the taken bonus is then still in the list and
        // its flag can be read.
        game.UpdateBonuses();

        EXPECT_EQ(bonus.bFinished, c.taken ? 1 : 0);
        EXPECT_EQ(nScore - score, c.points);
        EXPECT_EQ(nLives - lives, c.kind == BonusKind::Life ? 1 : 0);
        // The value is the same whether he has just got the power-up or had it before: a second
        // one does not stack, it only pays points.
        EXPECT_EQ(hero.Power, c.kind == BonusKind::Power ? kPowerUpPower : 1.0);
        EXPECT_EQ(hero.Range, c.kind == BonusKind::Range ? kRangeUpRange : 1.0);
        EXPECT_EQ(hero.bSpeedUp, c.kind == BonusKind::Speed ? 1 : 0);
        // God turns flight on only outside a snowball. If he flies already the flag stays set, in
        // a snowball or not, and the bonus turns into points.
        EXPECT_EQ(hero.bGodMode, c.kind == BonusKind::God && (c.has || c.ride == Ride::No) ? 1 : 0);
        if (c.popup == nullptr) {
            EXPECT_TRUE(game.ScorePopups.empty());
        } else {
            ASSERT_EQ(game.ScorePopups.size(), 1u);
            EXPECT_EQ(game.ScorePopups[0]->Text, c.popup);
            EXPECT_EQ(game.ScorePopups[0]->x, bonus.x);
            // The popup's number is built from the points as well, which ties the text in the
            // table to what the score really gained. Rows with no points show a word or nothing.
            if (c.points > 0) {
                EXPECT_EQ(game.ScorePopups[0]->Text, std::to_string(c.points));
            }
        }
        // Great, Nice and Good lie above Score1 too, so the level rewards count as score items,
        // with the same eight green sparks and the same group of sounds.
        const bool scoreItem = c.kind >= BonusKind::Score1;
        EXPECT_EQ(Effects.GreenBonusSparkParticles.size(), scoreItem ? 8u : 0u);
        const int soundsPlayed = played.CountPlayed(
            {pickupSounds[0], pickupSounds[1], pickupSounds[2], pickupSounds[3], pickupSounds[4], pickupSounds[5],
             pickupSounds[6], pickupSounds[7], pickupSounds[8]});
        if (c.sound != nullptr) {
            EXPECT_TRUE(played.Played(*c.sound));
            EXPECT_EQ(soundsPlayed, 1);
        } else if (scoreItem) {
            // Which of the four plays is left open; just one of them may.
            EXPECT_EQ(played.CountPlayed({sndGetScoreBonus1, sndGetScoreBonus2, sndGetScoreBonus3, sndGetScoreBonus4}),
                      1);
            EXPECT_EQ(soundsPlayed, 1);
        } else {
            EXPECT_EQ(soundsPlayed, 0) << "nothing plays";
        }
    }
}

TEST_F(BonusRulesTest, TheGodBonusLiftsTheHeroIntoFlightWithItsHint) {
    Hero& hero = *game.pHero;
    Bonus& bonus = PlaceAtHero(BonusKind::God);
    // Moved off the hero's middle so that the position checks mean something: he has to be pulled
    // to the bonus, and would fail them by staying where he stood.
    bonus.x += 5.0;  // still within reach
    const test::PlayedSounds played;
    game.UpdateBonuses();
    EXPECT_EQ(hero.bGodMode, 1);
    EXPECT_EQ(hero.GodTime, BonusParams.God_Life);
    EXPECT_EQ(hero.bBlinking, 0);
    EXPECT_EQ(hero.posx, bonus.x);
    EXPECT_EQ(hero.posy, bonus.y);
    // The feet are stored apart from the position, so the pick-up has to move both. They stay one
    // hero height apart.
    EXPECT_EQ(hero.FootY, bonus.y + hero.Height);
    EXPECT_EQ(hero.vx, 0.0);
    EXPECT_EQ(hero.vy, -2.0);
    EXPECT_TRUE(played.Played(sndHero_Fly));
    EXPECT_FALSE(game.HintLetters.empty()) << "the Helicopter hint";
}

// Which treat comes is left to the generator. The test only asks that the gain and the popup's
// text agree, so it holds for each treat of the four worlds.
TEST_F(BonusRulesTest, ADropAtTheHerosFeetIsPickedUpForThePointsItsPopupShows) {
    for (const int world : {0, 1, 2, 3}) {
        SCOPED_TRACE("world " + std::to_string(world));
        nWorld = world;
        ClearLevelObjects();
        // Set in each round, because the count runs on from drop to drop and would otherwise reach
        // a power-up, which may bring no points.
        nDropsToPowerUp = 5;  // a treat
        const int score = nScore;
        game.DropBonus(game.pHero->posx, game.pHero->FootY);
        ASSERT_EQ(game.Bonuses.size(), 1u);
        // Growing by 0.03 a time unit takes 34 steps, so 40 frames leave a few for the pick-up
        // while its popup is still on the screen.
        Frames(40);
        EXPECT_TRUE(game.Bonuses.empty()) << "picked up once grown in";
        ASSERT_EQ(game.ScorePopups.size(), 1u);
        EXPECT_EQ(std::to_string(nScore - score), game.ScorePopups[0]->Text);
    }
}

TEST_F(BonusRulesTest, ABonusIsHadOnlyFullyGrownAndByAHeroAlive) {
    Bonus& growing = PlaceAtHero(BonusKind::Score1);
    growing.Scale = 0.5;
    game.UpdateBonuses();
    EXPECT_EQ(growing.bFinished, 0) << "growing in";
    EXPECT_DOUBLE_EQ(growing.Scale, 0.53);

    // Just past its life and at full size. UpdateBonuses has to move the bonus before it looks for
    // the hero: this step takes the size below 1.0, and so out of his reach.
    growing.LifeTime = growing.BonusLife + 1.0;
    growing.Scale = 1.0;
    game.UpdateBonuses();
    EXPECT_EQ(growing.bFinished, 0) << "shrinking away";

    ClearLevelObjects();
    Bonus& lying = PlaceAtHero(BonusKind::Score1);
    // The same bonus is tried with the hero dead and then alive, so nothing but his state can
    // explain the difference.
    game.pHero->bFinished = 1;
    game.UpdateBonuses();
    EXPECT_EQ(lying.bFinished, 0) << "the hero is dead";
    game.pHero->bFinished = 0;
    game.UpdateBonuses();
    EXPECT_EQ(lying.bFinished, 1);
}

TEST_F(BonusRulesTest, PointsGoToTheScoreWithPopupsThatTakeTurnsAboveBelowAndLevel) {
    const int score = nScore;
    for (int i = 0; i < 4; ++i) game.AwardPoints(500, 100.0, 200.0);
    EXPECT_EQ(nScore - score, 2000);
    ASSERT_EQ(game.ScorePopups.size(), 4u);
    // The offsets repeat after three, so the fourth popup is back at the first one's place.
    // Another AwardPoints call before the loop would shift the whole row.
    const double offsets[] = {16.0, -16.0, 0.0, 16.0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(game.ScorePopups[i]->Text, "500");
        EXPECT_EQ(game.ScorePopups[i]->x, 100.0);
        EXPECT_EQ(game.ScorePopups[i]->y, 200.0 + offsets[i]) << i;
    }
}

TEST_F(BonusRulesTest, APopupIsTakenOutTheStepAfterItIsDone) {
    // The empty level has ended: it starts afresh.
    game.pHero->LevelEndState = -1;
    game.ShowScorePopup("10", 300.0, 300.0);
    ScorePopup& popup = *game.ScorePopups[0];
    // Half a unit short of its life, so that the next step of one unit carries it past the end.
    popup.LifeTime = popup.Life - 0.5;
    Frames(1);
    ASSERT_EQ(game.ScorePopups.size(), 1u) << "done in its step, it is still drawn once";
    EXPECT_EQ(game.ScorePopups[0]->bDone, 1);
    EXPECT_EQ(game.pHero->LevelEndState, -1) << "a popup holds the level open";
    Frames(1);
    EXPECT_TRUE(game.ScorePopups.empty());
    // Both happen in this one frame: the finished popup goes, and the level end, which waited for
    // the popups to be gone, begins.
    EXPECT_EQ(game.pHero->LevelEndState, 0);
}

// Each row sets kicks and rating on a level with nothing left to clear and steps one frame. The
// hint, the rewards and the kick count left behind show which branch was taken.
TEST_F(BonusRulesTest, AClearedLevelGivesItsHintAndRewardsByKicksAndRating) {
    // Two level-end points, standing on the floor.
    SetFloorLevel(".................... ....@............... ..+.........+.......");
    ASSERT_EQ(LevelEndPoints.size(), 2u);
    // Without a kick the rating does not matter, as 5 still gives Great. With one kick, ratings 0,
    // 1 and 2 give Great, Nice and Good, and 3 gives nothing. The count goes to -1 even when
    // nothing was earned, which keeps the rewards from coming again in the next frame; two kicks
    // or a boss level leave it alone.
    const struct {
        int kicks;
        int rating;
        bool boss;
        const std::string* hint;  // nullptr: none
        int reward;               // -1: none
        int kicksAfter;
    } cases[] = {
        {0, 5, false, &HintTexts.Wow, BonusKind::Great, -1},   {1, 0, false, &HintTexts.Great, BonusKind::Great, -1},
        {1, 1, false, &HintTexts.Nice, BonusKind::Nice, -1},   {1, 2, false, &HintTexts.Good, BonusKind::Good, -1},
        {1, 3, false, nullptr, -1, -1},                         {2, 0, false, nullptr, -1, 2},
        {-1, 0, false, nullptr, -1, -1},                        {0, 0, true, nullptr, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kicks) + " kicks, rating " + std::to_string(c.rating) +
                     (c.boss ? ", boss level" : ""));
        ClearLevelObjects();
        // Set in each row, since the frame of the row before may have turned the count into -1.
        game.pHero->nKicks = c.kicks;
        game.pHero->Rating = c.rating;
        bBossLevel = c.boss ? 1 : 0;
        Frames(1);
        EXPECT_EQ(game.pHero->nKicks, c.kicksAfter);
        if (c.hint == nullptr) {
            EXPECT_TRUE(game.HintLetters.empty());
        } else {
            std::vector<GlyphQuad> glyphs;
            // The hint makes one letter object for each glyph the font lays out. Only the number
            // of glyphs is used here, so the position and colour passed in do not matter.
            HintFont.LayoutText(c.hint->c_str(), 400, 300, 1.0, 0, 1, 0xFFFFFFFF, glyphs);
            EXPECT_EQ(game.HintLetters.size(), glyphs.size());
        }
        if (c.reward < 0) {
            EXPECT_TRUE(game.Bonuses.empty());
            continue;
        }
        ASSERT_EQ(game.Bonuses.size(), 2u);
        // One reward for each level-end point, in the order of the points.
        for (std::size_t i = 0; i < 2; ++i) {
            const Bonus& reward = *game.Bonuses[i];
            EXPECT_EQ(reward.Kind, c.reward);
            EXPECT_EQ(reward.x, LevelEndPoints[i].x);
            // TargetY is the place to check, because y is still far above it one frame after the
            // reward was made.
            EXPECT_EQ(reward.TargetY, LevelEndPoints[i].y - 32) << "lifted by half its picture";
            EXPECT_LT(reward.y, reward.TargetY) << "it drops in";
        }
    }
}

TEST_F(BonusRulesTest, ALandedRewardIsPickedUpWhereItLies) {
    // The end point stands in the same column as the hero, the fifth, so the reward comes down on
    // him and he need not walk.
    SetFloorLevel(".................... ....@............... ....+...............");
    // No kicks gives Great at whatever rating, which makes the expected gain 10000.
    game.pHero->nKicks = 0;
    const int score = nScore;
    Frames(1);
    ASSERT_EQ(game.Bonuses.size(), 1u);
    // It drops 700 px at 4 a time unit, grows in, and lies on the hero's spot.
    Frames(200);
    EXPECT_EQ(nScore - score, 10000);
    EXPECT_TRUE(game.Bonuses.empty());
}

}  // namespace
