// The attract demo's scripts driving the hero: when each step comes and what it does,
// when the demo asks to end, and the same play twice from the same start.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/PackManager.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "support/GameFixtures.h"

namespace {

// An open floor; the hero starts at column 2.
const std::vector<std::string> kOpenFloor = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    ".................... ..@", "####################",
};

class DemoScriptTest : public test::HeroLevelTest {
protected:
    // The demo's hero of `world`, landed on the open floor.
    void EnterDemo(int world) {
        bDemoMode = 1;
        nWorld = world;
        Enter(kOpenFloor);
        ASSERT_TRUE(Land());
    }
    // Steps of 1.0 until the demo asks to end; the step that asked, and the steps at
    // which the script moved on.
    std::pair<int, std::vector<int>> PlayToTheEnd() {
        std::vector<int> switches;
        int step = 0;
        while (!bQuitToMenu && step < 5000) {
            const int action = hero->nAction;
            Step(1.0);
            ++step;
            hero->bThrowRequest = 0;  // the game takes it
            if (hero->nAction != action) switches.push_back(step);
        }
        return {step, switches};
    }
};

TEST_F(DemoScriptTest, EachWorldsScriptRunsItsStepsAndThenEndsTheDemo) {
    const struct {
        int world;
        std::vector<int> switches;  // the running sums of the steps' delays
    } scripts[] = {
        {0, {185, 470, 755, 1040}},
        {1, {85, 120, 405, 570, 605, 640, 925}},
        {2, {35, 70, 105, 170, 455, 540, 695, 730}},
        {3, {25, 50, 150, 330, 500, 520, 555, 705, 990, 1090, 1225, 1260}},
    };
    for (const auto& script : scripts) {
        EnterDemo(script.world);
        EXPECT_EQ(hero->Actions.size(), script.switches.size()) << script.world;
        const auto [end, switches] = PlayToTheEnd();
        EXPECT_EQ(switches, script.switches) << "world " << script.world;
        EXPECT_EQ(end, script.switches.back()) << "world " << script.world;
        EXPECT_TRUE(bReturnToMenu);
        EXPECT_EQ(bQuitToMenu, 1);
        bReturnToMenu = false;
        bQuitToMenu = 0;
    }
}

TEST_F(DemoScriptTest, AWorldWithoutAScriptEndsAtOnce) {
    EnterDemo(4);
    EXPECT_TRUE(hero->Actions.empty());
    EXPECT_EQ(PlayToTheEnd().first, 1);
    EXPECT_TRUE(bReturnToMenu);
}

TEST_F(DemoScriptTest, TheScriptWaitsWhileTheControlsAreLocked) {
    bDemoMode = 1;
    nWorld = 0;
    Enter(kOpenFloor);
    for (int i = 0; i < 20; ++i) Step(1.0);
    EXPECT_EQ(hero->ActionDelay, 0.0) << "still on the way in";
    ASSERT_TRUE(Land());
    for (int i = 0; i < 10; ++i) Step(1.0);
    EXPECT_EQ(hero->ActionDelay, 10.0);
    hero->bActionAnim = 1;  // a kick
    for (int i = 0; i < 10; ++i) Step(1.0);
    EXPECT_EQ(hero->ActionDelay, 10.0);
}

TEST_F(DemoScriptTest, AStepActsFromTheStepItBeginsInAndCarriesNoTimeOver) {
    EnterDemo(0);
    // World 0 begins with a jump and a throw.
    Step(1.0);
    EXPECT_LT(hero->vy, 0.0);
    EXPECT_EQ(hero->bThrowRequest, 1);
    while (!hero->OnGround) Step(1.0);
    while (hero->nAction == 0) {
        const double x = hero->posx;
        Step(0.7);
        if (hero->nAction == 0) {
            EXPECT_EQ(hero->posx, x);
        }
    }
    EXPECT_GT(hero->posx, 100.0) << "the walk right starts in the step it becomes current";
    EXPECT_EQ(hero->ActionDelay, 0.0) << "the time past the delay is not carried";
}

TEST_F(DemoScriptTest, AThrowStepFiresAVolley) {
    EnterDemo(1);
    // Steps 1 and 2 take 120 units; step 3 throws for 285 from the 120th on.
    int throws = 0;
    for (int step = 1; step <= 405; ++step) {
        Step(1.0);
        if (step >= 120 && hero->bThrowRequest) ++throws;
        hero->bThrowRequest = 0;
    }
    EXPECT_EQ(throws, 14) << "one at once, then one every 21 units";
}

// The demo's own levels played by the game, twice from the same clock.
class DemoGameTest : public test::GameOnShippedData {
protected:
    // The hero's feet, frame by frame, until the demo asks to end.
    std::vector<std::pair<double, double>> Play(const LevelRecord& level) {
        std::vector<std::pair<double, double>> trace;
        bReturnToMenu = false;
        bQuitToMenu = 0;
        test::SetLevel(level);
        nWorld = static_cast<int>(level.World());
        game.Init();
        for (int frame = 0; frame < 3000 && !bQuitToMenu; ++frame) {
            Frames(1, 1.417);
            trace.emplace_back(game.pHero->posx, game.pHero->FootY);
        }
        game.ReleaseAll();
        return trace;
    }
};

TEST_F(DemoGameTest, TheDemoLevelsPlayTheSameTwiceAndEnd) {
    device.reset();
    bDemoMode = 1;
    const std::vector<LevelRecord> levels = ReadLevelPack("Packs\\ForDemo.lvk");
    ASSERT_EQ(levels.size(), 4u);
    for (const LevelRecord& level : levels) {
        SCOPED_TRACE("world " + std::to_string(level.World()));
        const auto first = Play(level);
        EXPECT_TRUE(bReturnToMenu);
        const auto second = Play(level);
        EXPECT_EQ(first, second);
        double left = 800.0, right = 0.0;
        for (const auto& [x, feet] : first) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
        EXPECT_GT(right - left, 100.0) << "the hero walks about";
    }
}

}  // namespace
