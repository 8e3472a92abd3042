// The bonus and the score popup as objects: a bonus's growing, lying and shrinking, the
// sparks round the power-ups and the rewards' drop; a popup's rise, fades and end, and
// which texts show a word picture.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/Parameters.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "hero/Bonus.h"
#include "hero/ScorePopup.h"
#include "support/GameFixtures.h"

namespace {

// The shipped data loaded by a game start, and steps of one time unit.
class BonusObjectTest : public test::GameOnShippedData {
protected:
    void SetUp() override {
        ASSERT_EQ(game.Init(), S_OK);
        fStepTime = 1.0;
    }

    // The bonus belongs to the test and is in none of the game's lists, so it changes only when
    // the test calls Update.
    static Bonus MakeBonus(int kind, double x = 300.0, double y = 300.0) {
        Bonus bonus(x, y, kind);
        bonus.Init();
        return bonus;
    }
};

TEST_F(BonusObjectTest, ABonusGrowsInLiesForItsLifeAndShrinksAway) {
    // Set before the bonus is made, because it takes over its BonusLife in Init. A change
    // afterwards would not reach it.
    BonusParams.BonusLife = 100;
    Bonus bonus = MakeBonus(BonusKind::Score1);
    int steps = 0;
    // The limit of 100 steps turns a bonus that never reaches full size into a failed check
    // instead of an endless loop.
    while (bonus.Scale < 1.0 && steps < 100) {
        bonus.Update();
        ++steps;
    }
    // At 0.03 a unit the size is 0.99 after 33 steps. The 34th would make it 1.02 and is cut to
    // 1.0.
    EXPECT_EQ(steps, 34) << "33 1/3 time units to grow";
    EXPECT_EQ(bonus.Scale, 1.0) << "exactly full size, or it could never be had";
    while (bonus.LifeTime < 100.0) bonus.Update();
    // A LifeTime equal to the life still counts as lying; shrinking starts with the step after.
    EXPECT_EQ(bonus.Scale, 1.0);
    bonus.Update();
    EXPECT_LT(bonus.Scale, 1.0) << "its life is over";
    while (!bonus.bFinished && steps < 500) {
        bonus.Update();
        ++steps;
    }
    EXPECT_EQ(bonus.bFinished, 1);
    // The size stops at exactly 0, so the last step of shrinking does not take it below.
    EXPECT_EQ(bonus.Scale, 0.0);

    Bonus paused = MakeBonus(BonusKind::Score1);
    fStepTime = 0.0;
    paused.Update();
    EXPECT_EQ(paused.Scale, 0.0) << "a step of no time changes nothing";
    EXPECT_EQ(paused.LifeTime, 0.0);
}

TEST_F(BonusObjectTest, PowerUpsSparkleInPairsRedForLifeAndGodBlueForTheRest) {
    const struct {
        int kind;
        std::size_t red;
        std::size_t blue;
    } cases[] = {
        {BonusKind::Life, 2, 0},      {BonusKind::Power, 0, 2}, {BonusKind::Range, 0, 2}, {BonusKind::Speed, 0, 2},
        {BonusKind::God, 2, 0},       {BonusKind::Score1, 0, 0}, {BonusKind::Score6, 0, 0}, {BonusKind::Great, 0, 0},
    };
    ASSERT_GT(BonusSparkParams.SparkAddDelay, 0.0);
    // The first whole number of steps that lies beyond the delay: a delay of 5.0 or of 5.5 gives
    // 6. That is time for one pair and no more.
    const int pairTime = static_cast<int>(BonusSparkParams.SparkAddDelay) + 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The sparks go to lists shared by the whole game, so those of the row before have to be
        // removed first.
        EmptyEffectLists();
        Bonus bonus = MakeBonus(c.kind);
        for (int i = 0; i < pairTime; ++i) bonus.Update();
        EXPECT_EQ(Effects.RedBonusSparkParticles.size(), c.red);
        EXPECT_EQ(Effects.BlueBonusSparkParticles.size(), c.blue);
        const ParticleList& sparks = c.red > 0 ? Effects.RedBonusSparkParticles : Effects.BlueBonusSparkParticles;
        // Besides the rows without sparks, this also passes over a row whose count was wrong,
        // since a failed EXPECT does not stop the test and the lines below index two sparks.
        if (sparks.size() != 2) continue;
        // On opposite sides of the circle round the bonus (3.14 radians apart).
        EXPECT_NEAR(sparks[0].x - bonus.x, -(sparks[1].x - bonus.x), 0.1);
        // 3.14 is about 0.0016 short of a half turn, which moves a spark by about that much times
        // the radius, hence the wide tolerance. The distance from the centre does not suffer from
        // this and is checked closely.
        EXPECT_NEAR(sparks[0].y - bonus.y, -(sparks[1].y - bonus.y), 0.1);
        EXPECT_NEAR(std::hypot(sparks[0].x - bonus.x, sparks[0].y - bonus.y), BonusSparkParams.radius, 1e-9);
        EXPECT_EQ(sparks[0].Alpha, 1.0) << "they brighten from nothing";
    }
}

TEST_F(BonusObjectTest, ARewardDropsInFromHighAboveToItsPlace) {
    Bonus reward = MakeBonus(BonusKind::Nice, 300.0, 400.0);
    // A reward starts 700 px above its place: 400 - 700 = -300.
    EXPECT_EQ(reward.y, -300.0);
    EXPECT_EQ(reward.TargetY, 400.0);
    reward.Update();
    EXPECT_EQ(reward.y, -296.0);
    // The fall takes 700 / 4 = 175 of the 201 steps. The 26 left are fewer than the 34 a treat
    // needs to grow, so at that rate the reward has to start growing while it still falls.
    for (int i = 0; i < 200; ++i) reward.Update();
    EXPECT_EQ(reward.y, 400.0);
    EXPECT_EQ(reward.Scale, 1.0);
    EXPECT_TRUE(Effects.RedBonusSparkParticles.empty() && Effects.BlueBonusSparkParticles.empty());
    // It lies for its own life, longer than a treat's.
    while (!reward.bFinished && reward.LifeTime < 2000.0) reward.Update();
    EXPECT_GT(reward.LifeTime, BonusParams.ExtraBonusLife);
}

TEST_F(BonusObjectTest, APopupRisesFadesInAndOutAndIsDoneAfterItsLife) {
    // Round numbers that make the course easy to follow. Ten units of fading in at 30 could add
    // 300, so the top of 200 has to hold it back, and the 30 units of fading out take off about
    // 120.
    ScorePopupParams.Life = 40;
    ScorePopupParams.FadeIn = 10;
    ScorePopupParams.maxalpha = 200;
    ScorePopupParams.valpha_in = 30.0;
    ScorePopupParams.valpha_out = 4.0;
    ScorePopup popup("500", 100.0, 200.0);
    double peak = 0.0;
    for (int i = 0; i < 40; ++i) {
        popup.Update();
        peak = std::max(peak, popup.Alpha);
        EXPECT_EQ(popup.bDone, 0) << i;
    }
    EXPECT_EQ(peak, 200.0) << "no brighter than its top";
    EXPECT_EQ(popup.y, 160.0) << "a pixel a time unit";
    EXPECT_LT(popup.Alpha, peak);
    popup.Update();
    // Done comes in the 41st step: a LifeTime equal to Life is not yet over.
    EXPECT_EQ(popup.bDone, 1);

    // The fade-in is now longer than the life of 40, so the popup ends before any fading out and
    // keeps its top brightness.
    ScorePopupParams.FadeIn = 100;
    ScorePopup early("10", 100.0, 200.0);
    while (!early.bDone) early.Update();
    EXPECT_EQ(early.Alpha, 200.0) << "done while still fading in";
}

TEST_F(BonusObjectTest, OnlyTheExactPowerUpWordsShowAPicture) {
    ASSERT_TRUE(device->Ready());
    // Draws one popup on a cleared screen and returns how many pixels are no longer opaque black.
    // Both draw passes are run, so it does not matter in which of them the picture or the text
    // appears.
    auto drawn = [&](const std::string& text) {
        device->Clear();
        ScorePopup popup(text, 400.0, 300.0);
        // Set by hand, as no Update is run here to fade the popup in.
        popup.Alpha = 255.0;
        bDrawPass = 0;
        popup.Draw();
        bDrawPass = 1;
        popup.Draw();
        int lit = 0;
        for (const std::uint32_t pixel : device->Frame()) lit += pixel != 0xFF000000 ? 1 : 0;
        return lit;
    };
    // The whole text has to match, letter case and spaces included: "life" and "Life " go to the
    // font and leave the screen black.
    for (const char* word : {PopupWord::Life, PopupWord::Power, PopupWord::Range, PopupWord::Speed})
        EXPECT_GT(drawn(word), 100) << word << " shows its picture";
    // Anything else goes to the font, which holds only the digits.
    for (const char* other : {"life", "Life ", "Lives", "SPEED"}) EXPECT_EQ(drawn(other), 0) << other;
    EXPECT_GT(drawn("1200"), 100) << "points are printed";
}

}  // namespace
