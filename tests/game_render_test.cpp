// Frames of the attract demo's first level drawn on the software renderer: the world's
// scenery, then the game's objects over it, the hero in his poses. Set POMKA_FRAMES_DIR
// to a folder to keep the frames there as pictures (.tga) to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/PackManager.h"
#include "gamedata/World.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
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

}  // namespace
