// Frames with bonuses, popups, a bonus box and a hint drawn over the scenery of every
// world on the software renderer. Set POMKA_FRAMES_DIR to a folder to keep them there
// as pictures (.tga) to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/Parameters.h"
#include "gameplay/Game.h"
#include "hero/Bonus.h"
#include "hero/BonusBox.h"
#include "hero/Hero.h"
#include "hero/HintLetter.h"
#include "hero/ScorePopup.h"
#include "support/DrawingDevice.h"
#include "support/GameFixtures.h"

namespace {

struct Spot {
    const char* what;
    int x;
    int y;
};

class BonusRenderTest : public test::GameOverScenery, public ::testing::WithParamInterface<int> {};

TEST_P(BonusRenderTest, BonusesPopupsABoxAndAHintShowWhereTheyAre) {
    ASSERT_TRUE(device->Ready());
    nWorld = GetParam();
    ASSERT_EQ(game.Init(), S_OK);
    ASSERT_EQ(world.Init(), S_OK);
    game.pHero->nKicks = -1;
    Land();

    // A power-up, a treat of the world and a reward on the floor, the box on its way
    // down, two popups and a hint.
    const int treat = BonusKind::Score1 + nWorld + 1;
    const Spot spots[] = {{"God", 80, 500}, {"Power", 280, 500}, {"treat", 480, 500},
                          {"Great", 640, 488}, {"box", 740, 496}};
    const int kinds[] = {BonusKind::God, BonusKind::Power, treat, BonusKind::Great};
    for (int i = 0; i < 4; ++i) game.Bonuses.Add(new Bonus(spots[i].x, spots[i].y, kinds[i]));
    game.BonusBoxes.Add(new BonusBox(740.0, 520.0));
    game.ShowHint(HintTexts.FirstSnowball, kHintX, kHintY, kHintDelay);

    const std::vector<std::uint32_t> scenery = Render(false);
    const Spot risen[] = {{"Speed popup", 280, 395}, {"1200 popup", 480, 395}};
    for (int shot : {40, 180}) {
        // The popups rise for their whole life: made late, they still show at the shot.
        Frames(shot == 40 ? 30 : 130);
        game.ShowScorePopup(PopupWord::Speed, 280.0, 400.0);
        game.ShowScorePopup("1200", 480.0, 400.0);
        Frames(10);
        const std::vector<std::uint32_t> frame = Render(true);
        Keep(frame, "bonuses-world" + std::to_string(nWorld) + "-" + std::to_string(shot));
        SCOPED_TRACE("after " + std::to_string(shot));
        for (const Spot& spot : spots) {
            const std::string what = spot.what;
            if (shot == 40 && (what == "box" || what == "Great")) continue;  // still dropping in
            EXPECT_GT(ChangedAround(scenery, frame, spot.x, spot.y, 14), 60) << spot.what;
        }
        for (const Spot& popup : risen) EXPECT_GT(ChangedAround(scenery, frame, popup.x, popup.y, 24), 30) << popup.what;
        if (shot == 180) {
            EXPECT_GT(ChangedAround(scenery, frame, 400, 300, 30), 200) << "the hint's letters on their line";
        }
    }
    world.Release();
}

INSTANTIATE_TEST_SUITE_P(Worlds, BonusRenderTest, ::testing::Range(0, 4),
                         [](const auto& info) { return "World" + std::to_string(info.param); });

}  // namespace
