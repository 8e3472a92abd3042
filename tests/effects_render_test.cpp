// The game's effects over the scenery of each world, on the software renderer: the
// bursts of a big snowball, a knocked monster, a bonus box and the dying hero, and in
// one world a boss's and a bomb's blast with its smoke, stepped by the game, show where
// they burst and go again.
// POMKA_FRAMES_DIR keeps the frames (GameOverScenery).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/GameResources.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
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

class EffectsRenderTest : public test::GameOverScenery, public ::testing::WithParamInterface<int> {
protected:
    // The bursts of every level, and with `bossFight` a boss's and a bomb's, whose
    // pictures come with their kinds.
    std::vector<Spot> Burst(bool bossFight) {
        game.BurstBigSnowball(kBigSnowball.x, kBigSnowball.y);
        game.BurstIceSplinters(kIce.x, kIce.y);
        game.BurstBonusBox(kBonusBox.x, kBonusBox.y);
        game.BurstDeathStars(kStars.x, kStars.y);
        if (!bossFight) return {kBigSnowball, kIce, kBonusBox, kStars};
        game.BurstBossBag(kBoss.x, kBoss.y);
        const AnimParams& blast = BomberBombAnims[BombAnim::BombExplosion];
        game.EmitParticle(Effects.BombExplosionParticles, blast, kBlast.x, kBlast.y);
        return {kBigSnowball, kIce, kBonusBox, kStars, kBoss, kBlast};
    }

    test::EffectListsEmptied emptied;
};

TEST_P(EffectsRenderTest, BurstsShowOverTheWorldAndFadeAway) {
    ASSERT_TRUE(device->Ready());
    const int w = GetParam();
    nWorld = w;
    ASSERT_EQ(game.Init(), S_OK);
    // The empty level's level-clear hint would fly in over the bursts.
    game.pHero->nKicks = -1;
    // A boss fight in the darkest world; loading its kinds takes long.
    const bool bossFight = w == 2;
    if (bossFight) {
        ASSERT_EQ(game.pResources->LoadMonsterKind(MonsterKind::BossBag), S_OK);
        ASSERT_EQ(game.pResources->LoadMonsterKind(MonsterKind::Bomber), S_OK);
    }
    ASSERT_EQ(world.Init(), S_OK);

    // The scenery stands still while the game steps.
    const std::vector<std::uint32_t> scenery = Render(false);
    const std::vector<Spot> spots = Burst(bossFight);
    int step = 0;
    for (int shot : {4, 40, 200}) {
        Frames(shot - step);
        step = shot;
        const std::vector<std::uint32_t> frame = Render(true);
        Keep(frame, "effects-world" + std::to_string(w) + "-" + std::to_string(shot));
        SCOPED_TRACE("after " + std::to_string(shot));
        for (const Spot& spot : spots) {
            const int changed = ChangedAround(scenery, frame, spot.x, spot.y, 110);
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
