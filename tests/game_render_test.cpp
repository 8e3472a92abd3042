// Frames of the attract demo's levels drawn on the software renderer: the world's
// scenery, then the game's objects over it, the hero in his poses and the monsters. Set
// POMKA_FRAMES_DIR to a folder to keep the frames there as pictures (.tga) to look at.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/PackManager.h"
#include "gamedata/World.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/Monster.h"
#include "support/DrawingDevice.h"
#include "support/GameFixtures.h"

namespace {

using GameRenderTest = test::GameOverScenery;

TEST_F(GameRenderTest, TheDemosFirstLevelShowsTheHeroOverTheScenery) {
    ASSERT_TRUE(device->Ready());
    bDemoMode = 1;
    const std::vector<LevelRecord> levels = ReadLevelPack("Packs\\ForDemo.lvk");
    ASSERT_FALSE(levels.empty());
    nWorld = static_cast<int>(levels[0].World());
    test::SetLevel(levels[0]);
    ASSERT_EQ(world.Init(), S_OK);
    test::SetLevel(levels[0]);
    ASSERT_EQ(game.Init(), S_OK);

    // On his way in, walking, and jumping: the frames after 20, 80, 200 and 300 frames.
    int frame = 0;
    for (int shot : {20, 80, 200, 300}) {
        while (frame < shot) {
            Frames(1, 1.417);
            world.Update();
            ++frame;
        }
        const std::vector<std::uint32_t> scenery = Render(false);
        const std::vector<std::uint32_t> picture = Render(true);
        Keep(picture, "demo-frame-" + std::to_string(shot));
        SCOPED_TRACE("frame " + std::to_string(shot));
        const int heroX = static_cast<int>(game.pHero->posx), heroY = static_cast<int>(game.pHero->posy);
        EXPECT_GT(ChangedAround(scenery, picture, heroX, heroY, 32), 200) << "the hero is drawn where he is";
        // Away from him the game draws nothing on an empty level.
        EXPECT_EQ(test::PixelAt(picture, 790, 10), test::PixelAt(scenery, 790, 10));
    }
    world.Release();
}

// Every level of the demo: its red monsters drop in, land and walk about where the hero
// cannot get, each drawn where it is.
class DemoLevelRenderTest : public GameRenderTest, public ::testing::WithParamInterface<int> {};

TEST_P(DemoLevelRenderTest, ShowsItsMonstersAlive) {
    ASSERT_TRUE(device->Ready());
    bDemoMode = 1;
    const std::vector<LevelRecord> levels = ReadLevelPack("Packs\\ForDemo.lvk");
    ASSERT_EQ(levels.size(), 4u);
    const LevelRecord& level = levels[static_cast<std::size_t>(GetParam())];
    nWorld = static_cast<int>(level.World());
    test::SetLevel(level);
    ASSERT_EQ(world.Init(), S_OK);
    test::SetLevel(level);
    ASSERT_EQ(game.Init(), S_OK);
    ASSERT_FALSE(game.Monsters.empty());

    // Landed after 100 frames, and on the move 60 frames later.
    std::vector<std::pair<double, double>> places;
    for (int shot : {100, 160}) {
        Frames(shot == 100 ? 100 : 60, 1.417);
        const std::vector<std::uint32_t> scenery = Render(false);
        const std::vector<std::uint32_t> picture = Render(true);
        Keep(picture, "demo-monsters-" + std::to_string(GetParam()) + "-" + std::to_string(shot));
        for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
            const Monster& m = *game.Monsters[i];
            SCOPED_TRACE("monster " + std::to_string(i) + " at " + std::to_string(m.posx));
            EXPECT_EQ(m.bArrived, 1);
            EXPECT_GT(ChangedAround(scenery, picture, static_cast<int>(m.posx), static_cast<int>(m.posy), 32), 150)
                << "it is drawn where it is";
            if (shot == 100) places.emplace_back(m.posx, m.FootY);
            else EXPECT_NE(std::make_pair(m.posx, m.FootY), places[i]) << "it moved";
        }
    }
    EXPECT_EQ(game.pHero->LevelEndState, -1) << "the level goes on";
    world.Release();
}

INSTANTIATE_TEST_SUITE_P(EveryDemoLevel, DemoLevelRenderTest, ::testing::Range(0, 4));

}  // namespace
