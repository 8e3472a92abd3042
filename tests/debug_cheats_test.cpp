// The game's debug cheats: typed words, or one-key codes with the debug setting on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineSingletons.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "monsters/BossBag.h"
#include "monsters/Clock.h"
#include "monsters/Monster.h"
#include "platform/window.h"
#include "support/BossLevels.h"
#include "support/GameFixtures.h"

namespace {

// Two Reds on a floor, a bonus box spot under the platform.
const std::vector<std::string> kCheatLevel = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "........###.........", "....................",
    "....................", "....................", "....................", "....................",
    ".................... ....@...R....r", "####################",
};

// Runs a real game on a small level and feeds it keys through the global input object, then reads
// the effects from the game, the hero and the global flags. Each test calls Start before anything
// else, because hero() and the checks need the objects that the level's start makes.
class DebugCheatsTest : public test::GameOnShippedData {
protected:
    void SetUp() override { g_Input.Create(); }
    // The setting is a global, so it is put back to 0 here; left on, it would make the words do
    // nothing in the tests that follow.
    void TearDown() override {
        g_Input.Destroy();
        bDebugCheats = 0;
    }
    // The level has to be set before Init, which builds the monsters and the hero from it.
    void Start(const std::vector<std::string>& level = kCheatLevel) {
        test::SetLevel(level);
        ASSERT_EQ(game.Init(), S_OK);
        Arrive();
    }
    // The keys typed, then one frame.
    void Type(const std::string& keys) {
        // The whole word is queued before the single frame runs, so its effect can be checked as
        // soon as this returns.
        for (char c : keys) g_Input->PushTypedChar(c);
        Frames(1);
    }
    Hero& hero() { return *game.pHero; }
};

TEST_F(DebugCheatsTest, EachWordHasItsEffectAndSound) {
    Start();
    // The cases share one game and run in order, so effects pile up: the score is still 0 at the
    // fourth word because no earlier one scores, and the lives go from 10 to 11 at the last.
    const struct {
        const char* word;
        std::function<bool(const Game&)> done;
        Sound** sound;
    } cases[] = {
        {"BRAMBLEXO", [](const Game&) { return bCheatPowerUpDrops == 1; }, &sndCheat},
        {"FLOXBARD",
         [](const Game& g) {
             // Set, then run on for two frames.
             return g.pClock && g.pClock->Timer >= 2000.0 && g.pClock->Timer < 2050.0;
         },
         &sndCheat},
        {"MARZIPANQUOKKAS", [](const Game&) { return bCheatAlwaysGod == 1; }, &sndCheat},
        {"ZEBULONAKE",
         [](const Game& g) {
             // Knocked out at once, scoring nothing.
             return g.Monsters.size() == 0 && nScore == 0;
         },
         &sndCheat},
        {"CROWFEEBLUNTAX", [](const Game& g) { return g.pHero->bEndlessBlink == 1 && g.pHero->bBlinking == 1; }, &sndCheat},
        {"DAXOPIM", [](const Game& g) { return g.pHero->bSpeedUp == 1; }, &sndCheat},
        {"WOMBLEKY", [](const Game& g) { return g.pHero->Range == 1.29; }, &sndCheat},
        {"PORTULACKED", [](const Game& g) { return g.pHero->Power == 2.0; }, &sndCheat},
        {"QUILMY", [](const Game& g) { return g.BonusBoxes.size() == 1; }, &sndBonusBox_Fall},
        {"GRUBWAXMOTHFIDDLE", [](const Game&) { return nLives == 11; }, &sndCheat},
    };
    // Without the two monsters there at the start, the later check for an empty list would prove
    // nothing.
    ASSERT_EQ(game.Monsters.size(), 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // Made anew for each word, since nine of the ten share sndCheat and an earlier word's
        // sound must not count for this one.
        const test::PlayedSounds played;
        Type(std::string("XY") + c.word);  // only the end of the typed keys counts
        Frames(1);
        EXPECT_TRUE(c.done(game));
        EXPECT_TRUE(played.Played(*c.sound));
    }
}

TEST_F(DebugCheatsTest, TogglesGoBackAndAWordFiresOncePerTyping) {
    Start();
    Type("BRAMBLEXO");
    // The word itself ends in O, so the typed keys now end in "XOO" and no longer match; a second
    // firing would have switched the flag back to 0.
    Type("O");
    EXPECT_EQ(bCheatPowerUpDrops, 1) << "one more letter does not fire it again";
    Type("BRAMBLEXO");
    EXPECT_EQ(bCheatPowerUpDrops, 0);
    Type("CROWFEEBLUNTAX");
    // The second typing ends the endless blink but leaves the hero blinking for a limited time.
    Type("CROWFEEBLUNTAX");
    EXPECT_EQ(hero().bEndlessBlink, 0);
    EXPECT_EQ(hero().bBlinking, 1) << "a last blink of 150";
    EXPECT_EQ(hero().BlinkDuration, 150);
}

TEST_F(DebugCheatsTest, TheDebugSettingSwapsTheWordsForOneKeyCodes) {
    Start();
    bDebugCheats = 1;
    Type("GRUBWAXMOTHFIDDLE");
    EXPECT_EQ(nLives, 10) << "the word does nothing with the setting on";
    // Key codes go in through the same queue as typed letters, hence the cast to char.
    Type(std::string(1, static_cast<char>(platform::VK_HOME)));
    EXPECT_EQ(nLives, 11);
    // F1 + 8 is F9.
    Type(std::string(1, static_cast<char>(platform::VK_F1 + 8)));
    EXPECT_EQ(hero().bSpeedUp, 1);
    bDebugCheats = 0;
    Type(std::string(1, static_cast<char>(platform::VK_HOME)));
    EXPECT_EQ(nLives, 11) << "and the code does nothing with it off";
}

TEST_F(DebugCheatsTest, ALevelWithoutBoxSpotsOrBossesGetsNothing) {
    Start();
    // Cleared after the start because this level does have a box spot: the same word drops a box
    // on it in the first test.
    BonusBoxPoints.clear();
    const test::PlayedSounds played;
    Type("QUILMY");
    Type("PLUMBERSNAX");
    EXPECT_TRUE(game.BonusBoxes.empty());
    EXPECT_FALSE(played.Played(sndBonusBox_Fall));
    EXPECT_FALSE(played.Played(sndBoss_Freeze));
    EXPECT_FALSE(played.Played(sndCheat)) << "no boss: the cheat plays nothing";
}

TEST_F(DebugCheatsTest, TheBossesDieByTheirOwnRules) {
    Start(test::kSackLevel);
    ASSERT_TRUE(game.pBossBag);
    const test::PlayedSounds played;
    Type("PLUMBERSNAX");
    // Life and the dying flag change within the one typed frame, while the bag is still there to
    // be read; the burst and the level's end take many more frames.
    EXPECT_EQ(game.pBossBag->Life, 0);
    EXPECT_EQ(game.pBossBag->bDying, 1);
    EXPECT_TRUE(played.Played(sndBoss_Freeze));
    EXPECT_TRUE(played.Played(sndCheat));
    // Either sign of the end will do, the completed flag or the hero's end state leaving -1; 6000
    // frames is the limit that keeps a level that never ends from hanging the test.
    EXPECT_TRUE(FramesUntil([&] { return bLevelComplete == 1 || game.pHero->LevelEndState != -1; }, 6000))
        << "the bag bursts and the level ends";
}

}  // namespace
