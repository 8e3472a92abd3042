// The green, dog, bird, tusk, tornado and bomber monsters, the green's bubble balls,
// the tornado's bullets and the bomber's bombs drawn over the scenery as they play on a
// small level: each drawn where it is, in the states its frames show (walking,
// standing, flying, charging, spitting, shooting, planting). Set POMKA_FRAMES_DIR to
// keep the frames as pictures (.tga) to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/TextureTables.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/Bomb.h"
#include "monsters/BomberMonster.h"
#include "monsters/Bubbleball.h"
#include "monsters/Monster.h"
#include "monsters/TornadoBullet.h"
#include "monsters/TornadoMonster.h"
#include "support/DrawingDevice.h"
#include "support/GameFixtures.h"

namespace {

// A shelf with a green spitting down over the hero's place; a bird's perch; a plain
// green, a dog and a tusk on the bottom floor with the hero.
const std::vector<std::string> kKindsLevel = {
    "....................",
    "....................",
    "....................",
    "....................",
    ".................... .....A..............",
    "...######...........",
    "....................",
    "....................",
    ".................... ...............B....",
    "..............####..",
    "....................",
    "....................",
    ".................... .g....@.....d....k..",
    "####################",
};

class MonsterKindsRenderTest : public test::GameOverScenery {};

TEST_F(MonsterKindsRenderTest, EveryKindIsDrawnWhereItPlays) {
    ASSERT_TRUE(device->Ready());
    nWorld = 0;
    test::SetLevel(kKindsLevel);
    ASSERT_EQ(world.Init(), S_OK);
    test::SetLevel(kKindsLevel);
    ASSERT_EQ(game.Init(), S_OK);
    ASSERT_EQ(game.Monsters.size(), 5u);

    bool sawBubble = false;
    int frame = 0;
    for (int shot : {120, 200, 280, 360, 440, 520}) {
        while (frame < shot) {
            Frames(1, 1.417);
            sawBubble = sawBubble || !game.Bubbleballs.empty();
            ++frame;
        }
        const std::vector<std::uint32_t> scenery = Render(false);
        const std::vector<std::uint32_t> picture = Render(true);
        Keep(picture, "kinds-" + std::to_string(shot));
        for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
            const Monster& m = *game.Monsters[i];
            SCOPED_TRACE("frame " + std::to_string(shot) + ", kind " + std::to_string(m.Kind));
            EXPECT_GT(ChangedAround(scenery, picture, static_cast<int>(m.posx), static_cast<int>(m.posy), 32), 150)
                << "it is drawn where it is";
        }
        for (std::size_t i = 0; i < game.Bubbleballs.size(); ++i) {
            const Bubbleball& ball = *game.Bubbleballs[i];
            EXPECT_GT(ChangedAround(scenery, picture, static_cast<int>(ball.x), static_cast<int>(ball.y), 16), 60)
                << "the bubble ball is drawn where it flies";
        }
    }
    EXPECT_TRUE(sawBubble) << "the green over the hero spat";
    world.Release();
}

// A tornado and a bomber on the hero's floor, a bomber on the shelf above.
const std::vector<std::string> kThrowersLevel = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    ".................... ..M.................", "..######............", "....................",
    "....................", ".................... ...@.......o....m..", "####################",
};

TEST_F(MonsterKindsRenderTest, TornadoesShootAndFlyBombersPlant) {
    ASSERT_TRUE(device->Ready());
    nWorld = 0;
    test::SetLevel(kThrowersLevel);
    ASSERT_EQ(world.Init(), S_OK);
    test::SetLevel(kThrowersLevel);
    ASSERT_EQ(game.Init(), S_OK);
    ASSERT_EQ(game.Monsters.size(), 3u);
    // Soon: a shot, a flight and a bomb each.
    for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
        Monster& m = *game.Monsters[i];
        if (m.Kind == MonsterKind::Tornado) {
            auto& tornado = static_cast<TornadoMonster&>(m);
            tornado.ShotDelay = 60.0;
            tornado.RunDelay = 260.0;
        } else {
            static_cast<BomberMonster&>(m).SetBombDelay = 100.0;
        }
    }

    bool sawBullet = false, sawBomb = false, sawFlight = false;
    int frame = 0;
    for (int shot : {90, 150, 210, 270, 330, 390, 450}) {
        while (frame < shot) {
            Frames(1, 1.417);
            ++frame;
        }
        const std::vector<std::uint32_t> scenery = Render(false);
        const std::vector<std::uint32_t> picture = Render(true);
        Keep(picture, "throwers-" + std::to_string(shot));
        for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
            const Monster& m = *game.Monsters[i];
            sawFlight = sawFlight || m.bFlying;
            SCOPED_TRACE("frame " + std::to_string(shot) + ", kind " + std::to_string(m.Kind));
            EXPECT_GT(ChangedAround(scenery, picture, static_cast<int>(m.posx), static_cast<int>(m.posy), 32), 150)
                << "it is drawn where it is";
        }
        for (std::size_t i = 0; i < game.TornadoBullets.size(); ++i) {
            const TornadoBullet& bullet = *game.TornadoBullets[i];
            sawBullet = true;
            EXPECT_GT(ChangedAround(scenery, picture, static_cast<int>(bullet.x), static_cast<int>(bullet.y), 12), 30)
                << "the bullet is drawn where it flies";
        }
        for (std::size_t i = 0; i < game.BomberBombs.size(); ++i) {
            const Bomb& bomb = *game.BomberBombs[i];
            sawBomb = true;
            if (bomb.bLit) continue;
            EXPECT_GT(ChangedAround(scenery, picture, static_cast<int>(bomb.posx), static_cast<int>(bomb.posy), 32), 60)
                << "the bomb is drawn where it lies";
        }
    }
    EXPECT_TRUE(sawBullet) << "the tornado shot";
    EXPECT_TRUE(sawFlight) << "the tornado flew";
    EXPECT_TRUE(sawBomb) << "a bomber planted";
    world.Release();
}

}  // namespace
