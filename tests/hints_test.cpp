// Hints: the letters' flight, bobbing and burst, a text laid out into letters, and the
// queue that shows one hint at a time.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "hero/HintLetter.h"
#include "monsters/Monster.h"
#include "support/GameFixtures.h"

namespace {

// Every test letter gets the same 50 x 50 cell, because these tests look only at position, timing
// and state.
GlyphQuad At(double x, double y) { return GlyphQuad{x, y, RECT{0, 0, 50, 50}}; }

// Expected height offset from the hint line, within 10 either way. Bob(0) is sin(-0.518) * 10,
// about -4.95, and Bob(2) is sin(1.554) * 10, almost 10.
double Bob(double phase) { return std::sin((phase * 3.14 - 1.57) * 0.33) * 10.0; }

class HintLetterTest : public ::testing::Test {
protected:
    // With a step time of 1, one Update is one time unit, so the step counts below can be compared
    // directly with delays and speeds.
    HintLetterTest() { fStepTime = 1.0; }

    static void Step(HintLetter& letter, int steps) {
        for (int i = 0; i < steps; ++i) letter.Update();
    }

    test::RunFolder run;
    test::GameSounds sounds;
};

TEST_F(HintLetterTest, ALetterDrawsItsSixNumbersInOrder) {
    GameSrand(2024);
    std::vector<int> d;
    for (int i = 0; i < 7; ++i) d.push_back(GameRand());
    // The same seed again makes the constructor draw the numbers just recorded. The next draw must
    // then be the seventh, which shows that it took exactly six.
    GameSrand(2024);
    const HintLetter letter(At(300.0, 300.0), At(100.0, 300.0), 350, 2.0);
    EXPECT_EQ(GameRand(), d[6]) << "six numbers, no more";

    // With a first draw of 40, 40 % 30 - 15 is -5, giving -0.01. An even second draw turns that
    // into 0.01.
    double angleSpeed = (d[0] % 30 - 15) * 0.002;
    if (d[1] % 2 == 0) angleSpeed = -angleSpeed;
    EXPECT_DOUBLE_EQ(letter.AngleSpeed, angleSpeed);
    EXPECT_EQ(letter.FadeSpeed, d[2] % 3 + 1);
    EXPECT_DOUBLE_EQ(letter.ScaleSpeed, (d[3] % 3 + 1) * 0.0033333333333333335);
    // Directions run in tenths from 0 to 6.2 radians, nearly a full circle, and speeds from 4.0 to
    // 6.0.
    const double direction = (d[4] % 63) * 0.1, speed = (d[5] % 21 + 40) * 0.1;
    EXPECT_DOUBLE_EQ(letter.vxBurst, std::cos(direction) * speed);
    // The sine is negated because y grows downwards on the screen.
    EXPECT_DOUBLE_EQ(letter.vyBurst, -std::sin(direction) * speed);

    EXPECT_EQ(letter.x, 100.0) << "it starts at the start's x";
    // The start's y of 300 is not used. The letter begins at -100 plus its bob, here about -90,
    // and has the same bob in its target, so the drop is 400 whatever the phase.
    EXPECT_DOUBLE_EQ(letter.y, -100.0 + Bob(2.0)) << "above the screen";
    EXPECT_DOUBLE_EQ(letter.TargetY, 300.0 + Bob(2.0));
    // The 200 from start to target are spread over 100 time units, which makes 2 a unit.
    EXPECT_DOUBLE_EQ(letter.vxFly, 2.0);
    EXPECT_EQ(letter.bSoundPlayed, 1) << "no burst sound unless the game asks for one";
}

TEST_F(HintLetterTest, ItSlidesAndDropsIntoPlaceThenBobsOnTheHintLine) {
    // The delay of 1000 keeps the burst out of this test, which runs 311 steps in all.
    HintLetter letter(At(300.0, 300.0), At(500.0, 300.0), 1000, 0.0);
    Step(letter, 99);
    EXPECT_EQ(letter.bFlyingX, 1);
    EXPECT_GT(letter.x, 300.0);
    // At 2 a unit the letter is near 302 after 99 steps. One more step covers the distance and
    // another leaves room for rounding.
    Step(letter, 2);
    EXPECT_EQ(letter.bFlyingX, 0) << "the slide takes 100 time units";
    EXPECT_EQ(letter.x, 300.0);
    // From -100 at 4 a unit: 100 units to the line.
    Step(letter, 10);
    EXPECT_EQ(letter.bFlyingY, 0);
    for (int i = 0; i < 200; ++i) {
        letter.Update();
        EXPECT_LE(std::abs(letter.y - kHintY), 10.0);
    }

    HintLetter still(At(300.0, 300.0), At(300.0, 300.0), 1000, 0.0);
    still.Update();
    EXPECT_EQ(still.bFlyingX, 0) << "already in place, it does not slide";
    EXPECT_EQ(still.x, 300.0);
}

TEST_F(HintLetterTest, TheLettersOfAHintBobOutOfStep) {
    HintLetter first(At(300.0, 300.0), At(300.0, 300.0), 1000, 0.0);
    // Both letters share target height and delay, so the phase is what separates them. ShowHint
    // likewise gives letter i the phase i.
    HintLetter second(At(340.0, 300.0), At(340.0, 300.0), 1000, 1.0);
    Step(first, 150);
    Step(second, 150);
    EXPECT_EQ(first.bFlyingY + second.bFlyingY, 0);
    EXPECT_NE(first.y, second.y);
}

TEST_F(HintLetterTest, AfterItsDelayItBurstsFallingFasterUpToALimitAndGoes) {
    HintLetter letter(At(400.0, 300.0), At(400.0, 300.0), 120, 0.0);
    // The constructor leaves this flag at 1, which means silent. Clearing it asks for the burst
    // sound, and the burst sets it again so that it sounds once.
    letter.bSoundPlayed = 0;
    const test::PlayedSounds played;
    Step(letter, 120);
    EXPECT_EQ(letter.bBurst, 0);
    EXPECT_FALSE(played.Played(sndHints_Explode));
    // The delay must be exceeded, not just reached: 120 steps leave the letter whole and the 121st
    // bursts it.
    letter.Update();
    EXPECT_EQ(letter.bBurst, 1);
    EXPECT_TRUE(played.Played(sndHints_Explode));
    EXPECT_EQ(letter.bSoundPlayed, 1);
    int steps = 1;
    double lastY = letter.y;
    // The cap ends the loop even if the letter never finishes. The count began at 1 for the update
    // that burst it.
    while (!letter.bFinished && steps < 300) {
        letter.Update();
        EXPECT_LE(letter.y - lastY, 6.0 + 1e-9) << "it falls at most 6 a time unit";
        lastY = letter.y;
        ++steps;
    }
    EXPECT_EQ(letter.bFinished, 1);
    // At the slowest fade of 1 a time unit, an alpha of 255 lasts 255 steps.
    EXPECT_LE(steps, 255) << "gone before its alpha could run out";

    HintLetter paused(At(400.0, 300.0), At(400.0, 300.0), 0, 0.0);
    fStepTime = 0.0;
    paused.Update();
    EXPECT_EQ(paused.bBurst, 0) << "a step of no time does nothing";
}

// A game on the empty test level whose level-clear hint is already given.
class HintsTest : public test::GameOnShippedData {
protected:
    void SetUp() override {
        ASSERT_EQ(game.Init(), S_OK);
        game.pHero->nKicks = -1;
        Land();
        // The empty level has ended meanwhile: it starts afresh.
        game.pHero->LevelEndState = -1;
    }
    // Lays the text out around the same point that the tests pass to ShowHint, so the result gives
    // the expected letters and positions.
    std::vector<GlyphQuad> Layout(const std::string& text) {
        std::vector<GlyphQuad> glyphs;
        HintFont.LayoutText(text.c_str(), 400, 300, 1.0, 0, 1, 0xFFFFFFFF, glyphs);
        return glyphs;
    }

    // Frames until the hint letters are gone; false after too many.
    bool UntilLettersGone() {
        for (int i = 0; i < 2000 && !game.HintLetters.empty(); ++i) Frames(1);
        return game.HintLetters.empty();
    }
};

TEST_F(HintsTest, AHintBecomesOneLetterAGlyphSpreadFromTheMiddle) {
    const std::vector<GlyphQuad> glyphs = Layout("KICK!");
    ASSERT_EQ(glyphs.size(), 5u) << "the hint font holds these letters";
    const test::PlayedSounds played;
    game.ShowHint("KICK!", 400.0, 300.0, 350);
    EXPECT_TRUE(played.Played(sndHints_Appear));
    ASSERT_EQ(game.HintLetters.size(), 5u);
    // For five letters the offset is (i - 2) * 200: the middle one starts above its place and the
    // outer ones 400 to either side.
    const double spread[] = {-400.0, -200.0, 0.0, 200.0, 400.0};
    for (std::size_t i = 0; i < 5; ++i) {
        const HintLetter& letter = *game.HintLetters[i];
        EXPECT_EQ(letter.TargetX, glyphs[i].x) << i;
        EXPECT_EQ(letter.x, glyphs[i].x + spread[i]) << i;
        EXPECT_EQ(letter.Delay, 350);
        EXPECT_EQ(letter.Phase, static_cast<double>(i));
        EXPECT_EQ(letter.Cell.left, glyphs[i].cell.left);
        // Only the first letter has its flag cleared, otherwise a five-letter hint would sound its
        // burst five times.
        EXPECT_EQ(letter.bSoundPlayed, i == 0 ? 0 : 1) << "one burst sound a hint";
    }
}

TEST_F(HintsTest, EveryShippedHintHasAllItsLettersAndFitsTheScreen) {
    for (const std::string* hint : {&HintTexts.Great, &HintTexts.Nice, &HintTexts.Good, &HintTexts.Wow,
                                    &HintTexts.Helicopter, &HintTexts.Boss, &HintTexts.FirstSnowball}) {
        SCOPED_TRACE(*hint);
        const std::vector<GlyphQuad> glyphs = Layout(*hint);
        // The layout drops characters that have no glyph, so a shorter list means a missing
        // letter.
        ASSERT_EQ(glyphs.size(), hint->size()) << "a letter the font lacks leaves no gap";
        // Half a cell beyond the first and last glyph gives the outer edges of the text, which
        // must stay between 20 and 780.
        EXPECT_GE(glyphs.front().x - HintFont.nCellWidth / 2, 20.0);
        EXPECT_LE(glyphs.back().x + HintFont.nCellWidth / 2, 780.0);
    }
}

TEST_F(HintsTest, ATextWithoutLettersStillSoundsAndLeavesTheScreenFree) {
    const test::PlayedSounds played;
    game.ShowHint("", 400.0, 300.0, 350);
    EXPECT_TRUE(played.Played(sndHints_Appear));
    EXPECT_TRUE(game.HintLetters.empty());
    EXPECT_TRUE(game.HintQueue.empty());
}

TEST_F(HintsTest, ASecondHintWaitsAndComesTheStepAfterTheFirstHasGone) {
    game.ShowHint("ONE", 400.0, 300.0, 120);
    game.ShowHint("TWO", 400.0, 300.0, 120);
    game.ShowHint("SIX", 400.0, 300.0, 120);
    ASSERT_EQ(game.HintLetters.size(), Layout("ONE").size());
    ASSERT_EQ(game.HintQueue.size(), 2u);
    EXPECT_EQ(game.HintQueue[0].Text, "TWO");
    // Kept as a plain number, because the letters of ONE are gone by the time it is compared.
    const int oneCell = game.HintLetters[0]->Cell.left;

    // The first hint's letters burst; until every one is gone the others wait.
    int frames = 0;
    while (game.HintQueue.size() == 2 && frames < 2000) {
        // Read before the frame runs, since that frame may both remove the finished letters and
        // bring in those of TWO. Afterwards the flags would belong to the new hint. An empty list
        // also counts as finished.
        bool allFinished = true;
        for (std::size_t i = 0; i < game.HintLetters.size(); ++i) allFinished = allFinished && game.HintLetters[i]->bFinished;
        Frames(1);
        ++frames;
        if (game.HintQueue.size() == 1) {
            EXPECT_TRUE(allFinished) << "shown once the screen was free";
        }
    }
    ASSERT_EQ(game.HintQueue.size(), 1u);
    EXPECT_EQ(game.HintQueue[0].Text, "SIX") << "in their order";
    ASSERT_FALSE(game.HintLetters.empty());
    EXPECT_NE(game.HintLetters[0]->Cell.left, oneCell) << "the letters of TWO";
    // TWO was asked for with a delay of 120, but on leaving the queue it gets kHintDelay.
    EXPECT_EQ(game.HintLetters[0]->Delay, kHintDelay) << "a queued hint comes with the usual delay";
    EXPECT_EQ(game.pHero->LevelEndState, -1) << "hints on the screen and waiting hold the level open";

    // No frame may end with an empty screen while a hint waits, so this wait runs through both TWO
    // and SIX. A gap between them would leave SIX queued and fail the next check.
    ASSERT_TRUE(UntilLettersGone());
    EXPECT_TRUE(game.HintQueue.empty()) << "SIX came and went";
    EXPECT_EQ(game.pHero->LevelEndState, 0) << "the level ends once every hint has gone";
}

TEST_F(HintsTest, WaitingHintsWithoutLettersAreSkippedInOneStep) {
    game.ShowHint("ONE", 400.0, 300.0, 120);
    game.ShowHint("", 400.0, 300.0, 120);
    // This text is not empty yet yields no letters, so skipping has to depend on the letters made
    // and not on the text's length.
    game.ShowHint("\x01\x02", 400.0, 300.0, 120);  // no glyphs for these
    game.ShowHint("TWO", 400.0, 300.0, 120);
    // Frees the screen by hand, so that a single queue update can be watched without running
    // frames. That one call must pass over both letterless hints and stop at TWO.
    game.HintLetters.Clear();
    game.UpdateHintQueue();
    EXPECT_TRUE(game.HintQueue.empty());
    EXPECT_EQ(game.HintLetters.size(), Layout("TWO").size());
}

TEST_F(HintsTest, ALevelResetEmptiesTheQueue) {
    game.ShowHint("ONE", 400.0, 300.0, 120);
    game.ShowHint("TWO", 400.0, 300.0, 120);
    game.ResetLevel();
    EXPECT_TRUE(game.HintLetters.empty());
    EXPECT_TRUE(game.HintQueue.empty());
}

TEST_F(HintsTest, TheFirstBigSnowballOfTheFirstLevelTellsHowToKickIt) {
    for (const int first : {0, 1}) {
        SCOPED_TRACE(first ? "the game's first level" : "a later level");
        bFirstLevel = first;
        test::SetLevel({
            "....................", "....................", "....................", "....................",
            "....................", "....................", "....................", "....................",
            "....................", "....................", "....................", "....................",
            ".................... ....@.......r.......", "####################",
        });
        game.pHero->nKicks = -1;
        game.ResetLevel();
        // Set again after the reset, so that the level-clear hint counts as given whatever the
        // reset did to the hero.
        game.pHero->nKicks = -1;
        ASSERT_EQ(game.Monsters.size(), 1u);
        Land();
        Frames(20);
        EXPECT_TRUE(game.HintLetters.empty()) << "no big snowball yet";
        Monster& red = *game.Monsters[0];
        // Filling the freeze level directly replaces the hits; the following frames turn it into
        // the frozen state.
        red.FreezeLevel = red.Freeze_Max;
        // On the first level this stops as soon as the hint appears. On a later level all ten
        // frames pass, giving an unwanted hint time to show.
        for (int i = 0; i < 10 && game.HintLetters.empty(); ++i) Frames(1);
        EXPECT_EQ(red.bFrozen, 1);
        EXPECT_EQ(game.HintLetters.size(), first ? Layout(HintTexts.FirstSnowball).size() : 0u);
        EXPECT_EQ(bFirstSnowballHintShown, first);
        // With the screen cleared by hand, a hint that could repeat would have room to come back
        // in the next frame.
        game.HintLetters.Clear();
        Frames(1);
        EXPECT_TRUE(game.HintLetters.empty()) << "once a level";
    }
}

}  // namespace
