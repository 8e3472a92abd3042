// Frames of the attract demo's first level drawn on the software renderer: the world's
// scenery, then the game's objects over it, the hero in his poses. Set POMKA_FRAMES_DIR
// to a folder to keep the frames there as pictures (.tga) to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "engine/GameState.h"
#include "gamedata/PackManager.h"
#include "gamedata/World.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "support/DrawingDevice.h"
#include "support/GameFixtures.h"

namespace {

class GameRenderTest : public test::GameOnShippedData {
protected:
    // The scenery, then the game, as the game frame draws them.
    std::vector<std::uint32_t> Render(bool withGame) {
        device->Clear();
        world.Draw();
        if (withGame) game.Draw();
        return device->Frame();
    }
    void Keep(const std::vector<std::uint32_t>& frame, const std::string& name) {
        const char* folder = std::getenv("POMKA_FRAMES_DIR");
        if (folder == nullptr) return;
        toolkit::Image image(800, 600);
        image.pixels = frame;
        toolkit::WriteImage(std::string(folder) + "/" + name + ".tga", image);
    }
    // Pixels of the box around the hero's sprite that the game's drawing changed.
    int ChangedAroundTheHero(const std::vector<std::uint32_t>& scenery, const std::vector<std::uint32_t>& frame) {
        const int cx = static_cast<int>(game.pHero->posx), cy = static_cast<int>(game.pHero->posy);
        int changed = 0;
        for (int y = cy - 32; y < cy + 32; ++y)
            for (int x = cx - 32; x < cx + 32; ++x)
                if (x >= 0 && x < 800 && y >= 0 && y < 600 && test::PixelAt(frame, x, y) != test::PixelAt(scenery, x, y))
                    ++changed;
        return changed;
    }

    World world;
};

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
        EXPECT_GT(ChangedAroundTheHero(scenery, picture), 200) << "the hero is drawn where he is";
        // Away from him the game draws nothing on an empty level.
        EXPECT_EQ(test::PixelAt(picture, 790, 10), test::PixelAt(scenery, 790, 10));
    }
    world.Release();
}

}  // namespace
