// The bag's and the teapot's fights drawn over the scenery as they play on their
// levels: the boss where it stands, its thrown minions, the walkers, the fire rain and
// the bubble balls. Set POMKA_FRAMES_DIR to keep the frames as pictures (.tga) to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/BossBag.h"
#include "monsters/BossMonsterFly.h"
#include "monsters/BossTeapot.h"
#include "monsters/Monster.h"
#include "support/DrawingDevice.h"
#include "support/GameFixtures.h"

namespace {

// Row 12 is wider than the rest: after the gap comes a second run of 20 cells holding the
// characters, here '@' in column 2 and '$' in column 16.
const std::vector<std::string> kSackLevel = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "##################..",
    "..................##", "....................", "...#################", "##..................",
    "....................  ..@.............$...", "####################",
};

const std::vector<std::string> kTeapotLevel = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "####............####",
    "....................", "....................", "#######......#######", "....................",
    "....................  ...@......&.........", "####################",
};

struct FightCase {
    const char* name;
    // Points at a level constant above, which outlives every test instance.
    const std::vector<std::string>* level;
};

class BossFightRenderTest : public test::GameOverScenery, public ::testing::WithParamInterface<FightCase> {};

// GoogleTest finds this by argument lookup and prints the case name instead of the struct's raw
// bytes.
void PrintTo(const FightCase& c, std::ostream* os) { *os << c.name; }

TEST_P(BossFightRenderTest, TheBossAndItsMinionsAreDrawnWhereTheyPlay) {
    ASSERT_TRUE(device->Ready());
    nWorld = 0;
    test::SetLevel(*GetParam().level);
    ASSERT_EQ(world.Init(), S_OK);
    // Set again so that game.Init() starts from these rows whatever world.Init() did with the
    // level.
    test::SetLevel(*GetParam().level);
    ASSERT_EQ(game.Init(), S_OK);
    // The hero stays out of the fight.
    game.pHero->bBlinking = 1;
    // Far longer than the run: 1100 steps of 1.417 come to about 1559 units.
    game.pHero->BlinkTime = 1e9;

    int frame = 0;
    // Shots are absolute frame numbers and must rise, since frame carries over: 420 plays 360 more
    // steps after 60. Frame 60 is about 85 units in, with the boss still idle; frame 420 is about
    // 595.
    for (int shot : {60, 420, 560, 700, 900, 1100}) {
        while (frame < shot) {
            Frames(1, 1.417);
            ++frame;
        }
        // Looked up again at each shot, because the boss object can go away during play; the
        // assertion stops the test before a null is dereferenced.
        const GameObject* boss = game.pBossBag ? game.pBossBag.Object() : game.pBossTeapot.Object();
        ASSERT_NE(boss, nullptr);
        // No step runs between the two renders, so they show the same moment and differ only by
        // what the second adds.
        const std::vector<std::uint32_t> scenery = Render(false);
        const std::vector<std::uint32_t> picture = Render(true);
        // Kept before the checks, so a failing shot leaves its picture too, named like "bag-420".
        Keep(picture, std::string(GetParam().name) + "-" + std::to_string(shot));
        SCOPED_TRACE("frame " + std::to_string(shot));
        EXPECT_GT(ChangedAround(scenery, picture, static_cast<int>(boss->posx), static_cast<int>(boss->posy), 48), 1500)
            << "the boss is drawn where it is";
        for (std::size_t i = 0; i < game.FlyingBossMonsters.size(); ++i) {
            const BossMonsterFly& m = *game.FlyingBossMonsters[i];
            // Throws can rise above the top edge, where nothing shows to compare.
            if (m.posy < 0.0 || m.posx < 0.0 || m.posx > 800.0) continue;
            EXPECT_GT(ChangedAround(scenery, picture, static_cast<int>(m.posx), static_cast<int>(m.posy), 24), 100)
                << "a thrown minion is drawn where it flies";
        }
        // An empty list passes: no shot requires a minion to be out.
        for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
            const Monster& m = *game.Monsters[i];
            if (m.posx < 0.0 || m.posx > 800.0) continue;
            EXPECT_GT(ChangedAround(scenery, picture, static_cast<int>(m.posx), static_cast<int>(m.posy), 24), 100)
                << "a minion is drawn where it walks";
        }
    }
    world.Release();
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFightRenderTest,
                         ::testing::Values(FightCase{"bag", &kSackLevel}, FightCase{"teapot", &kTeapotLevel}));

}  // namespace
