// The game's effects over the scenery of each world, on the software renderer: the
// bursts of a big snowball, a knocked monster, a bonus box, a boss, the dying hero and a
// bomb's blast with its smoke, stepped by the game, show where they burst and go again.
// Set POMKA_FRAMES_DIR to a folder to keep the frames there as pictures (.tga).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "engine/GameState.h"
#include "gamedata/GameResources.h"
#include "gamedata/TextureTables.h"
#include "gamedata/World.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "support/DrawingDevice.h"
#include "support/EffectFixtures.h"
#include "support/GameFixtures.h"

namespace {

struct Spot {
    const char* what;
    int x, y;
};

// Where each burst goes off: clear of one another and of the hero at the bottom left.
constexpr Spot kBigSnowball{"big snowball", 560, 470};
constexpr Spot kIce{"ice", 700, 300};
constexpr Spot kBonusBox{"bonus box", 420, 480};
constexpr Spot kBoss{"bag boss", 400, 220};
constexpr Spot kStars{"death stars", 130, 200};
constexpr Spot kBlast{"blast", 660, 110};

class EffectsRenderTest : public test::GameOnShippedData, public ::testing::WithParamInterface<int> {
protected:
    std::vector<std::uint32_t> Render(bool withGame) {
        // The scenery's own animations stand still between the two pictures.
        fGameFrameTime = 0.0;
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
    // Pixels within `radius` of the spot that the game's drawing changed.
    static int Changed(const std::vector<std::uint32_t>& scenery, const std::vector<std::uint32_t>& frame,
                       const Spot& spot, int radius) {
        int changed = 0;
        for (int y = spot.y - radius; y < spot.y + radius; ++y)
            for (int x = spot.x - radius; x < spot.x + radius; ++x)
                if (x >= 0 && x < 800 && y >= 0 && y < 600 && test::PixelAt(frame, x, y) != test::PixelAt(scenery, x, y))
                    ++changed;
        return changed;
    }
    void BurstEverything() {
        game.BurstBigSnowball(kBigSnowball.x, kBigSnowball.y);
        game.BurstIceSplinters(kIce.x, kIce.y);
        game.BurstBonusBox(kBonusBox.x, kBonusBox.y);
        game.BurstBossBag(kBoss.x, kBoss.y);
        game.BurstDeathStars(kStars.x, kStars.y);
        game.EmitParticle(Effects.BombExplosionParticles, BomberBombAnims[BombAnim::BombExplosion], kBlast.x, kBlast.y);
    }

    test::EffectListsEmptied emptied;
    World world;
};

TEST_P(EffectsRenderTest, BurstsShowOverTheWorldAndFadeAway) {
    ASSERT_TRUE(device->Ready());
    const int w = GetParam();
    nWorld = w;
    ASSERT_EQ(game.Init(), S_OK);
    ASSERT_EQ(game.pResources->LoadMonsterKind(MonsterKind::BossBag), S_OK);
    ASSERT_EQ(game.pResources->LoadMonsterKind(MonsterKind::Bomber), S_OK);
    ASSERT_EQ(world.Init(), S_OK);

    BurstEverything();
    int step = 0;
    for (int shot : {4, 30, 70, 200}) {
        Frames(shot - step);
        step = shot;
        const std::vector<std::uint32_t> scenery = Render(false);
        const std::vector<std::uint32_t> frame = Render(true);
        Keep(frame, "effects-world" + std::to_string(w) + "-" + std::to_string(shot));
        SCOPED_TRACE("after " + std::to_string(shot));
        for (const Spot& spot : {kBigSnowball, kIce, kBonusBox, kBoss, kStars, kBlast}) {
            const int changed = Changed(scenery, frame, spot, 110);
            if (shot == 4) {
                EXPECT_GT(changed, 150) << spot.what << " shows where it burst";
            } else if (shot == 200) {
                EXPECT_EQ(changed, 0) << spot.what << " is gone";
            }
        }
    }
    EXPECT_EQ(test::CountAll(), 0u) << "every particle has ended";
    world.Release();
}

INSTANTIATE_TEST_SUITE_P(Worlds, EffectsRenderTest, ::testing::Range(0, 4),
                         [](const auto& info) { return "World" + std::to_string(info.param); });

}  // namespace
