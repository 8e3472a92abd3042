// The green, dog, bird and tusk monsters and the green's bubble balls drawn over the
// scenery as they play on a small level: each drawn where it is, in the states its
// frames show (walking, standing, flying, charging, spitting). Set POMKA_FRAMES_DIR to
// keep the frames as pictures (.tga) to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/Bubbleball.h"
#include "monsters/Monster.h"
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

}  // namespace
