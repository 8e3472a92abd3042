// A level built from its object layer: the hero's start, the bosses' numbers, codes
// that place nothing, the monster resources that follow the levels, and what the
// level set-up does with levels that lack a start or hold a boss twice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LevelSetup.h"
#include "app/Singletons.h"
#include "engine/AssetLoader.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "support/GameFixtures.h"
#include "support/LevelFixtures.h"
#include "support/Scratch.h"

namespace {

// A floor at the bottom, a platform over columns 5 to 9 on row 4; the objects of the
// rows given, the others empty.
std::vector<std::string> LevelWith(std::vector<std::pair<int, std::string>> objectRows) {
    // 14 rows of 20 cells. The tests read a cell as 40 units wide and high, so the floor on row 13
    // has its top at 520.
    std::vector<std::string> rows(14, "....................");
    rows[4] = ".....#####..........";
    rows[13] = "####################";
    // The object layer follows the blocks after a space, and an object's index in its string is
    // its column. The string may be shorter than the row.
    for (const auto& [row, objects] : objectRows) rows[static_cast<std::size_t>(row)] += " " + objects;
    return rows;
}

// Runs level starts and level changes without a drawing device, so that the tests look only at
// game state, asset requests and the log.
class GameLevelTest : public test::GameOnShippedData {
protected:
    // No pictures are drawn here: without the device each loader stops at its first.
    GameLevelTest() { device.reset(); }

    // Starts a game on the level.
    void Start(const std::vector<std::string>& rows) {
        // The level has to be in place first, as Init builds the hero and monsters from it.
        test::SetLevel(rows);
        game.Init();
    }
    // The next level of the game, from the rows.
    void Next(const std::vector<std::string>& rows) {
        test::SetLevel(rows);
        game.ResetLevel();
    }
};

TEST_F(GameLevelTest, TheHeroEntersTowardsTheCellOfHisStart) {
    Start(LevelWith({{3, ".......@"}}));
    Hero& hero = *game.pHero;
    // Column 7, row 3 gives 7 x 40 = 280 and 3 x 40 = 120. His posx is the middle of that cell,
    // 300, and he enters from FootY 620, below the last row, which ends at 560. He lands at 160,
    // the top of the platform on row 4.
    EXPECT_EQ(hero.StartX, 280);
    EXPECT_EQ(hero.StartY, 120);
    EXPECT_EQ(hero.posx, 300.0);
    EXPECT_EQ(hero.FootY, 620.0);
    EXPECT_EQ(hero.Height, HeroParams.Height);
    EXPECT_EQ(bHeroAppearing, 1);
    Land();
    EXPECT_EQ(hero.FootY, 160.0) << "on the platform under his start";
}

TEST_F(GameLevelTest, OfSeveralStartsTheLastOneReadWins) {
    // The rows are read from the top down, so the start on row 12 replaces the one on row 3.
    Start(LevelWith({{3, ".........@"}, {12, "..@"}}));
    EXPECT_EQ(game.pHero->StartX, 80);
    EXPECT_EQ(game.pHero->StartY, 480);
}

TEST_F(GameLevelTest, ALevelWithoutAStartStillSendsTheHeroInAndSaysSo) {
    test::ScopedLog log;
    std::vector<std::string> rows = LevelWith({});
    // Blocks on columns 0 to 3 push the fallback start to column 4; the result is then 4 x 40 =
    // 160 and could not be mistaken for a default of 0.
    rows[12] = "####................";
    Start(rows);
    ASSERT_TRUE(game.pHero);
    // The lowest empty cell standing on a block.
    EXPECT_EQ(game.pHero->StartX, 160);
    EXPECT_EQ(game.pHero->StartY, 480);
    EXPECT_EQ(game.pHero->Height, HeroParams.Height) << "the hero is initialised";
    EXPECT_EQ(bHeroAppearing, 1);
    Land();
    EXPECT_EQ(game.pHero->FootY, 520.0);
    EXPECT_NE(log.Text().find("has no hero start: the hero enters at column 4, row 12"), std::string::npos)
        << log.Text();

    // A later level without one: he does not stay where the last level left him.
    game.pHero->LevelEndState = 3;
    Next(rows);
    EXPECT_EQ(game.pHero->LevelEndState, -1);
    EXPECT_EQ(game.pHero->FootY, 620.0);
}

TEST_F(GameLevelTest, BossesTakeTheirLifeAndMinionsFromTheDifficulty) {
    const struct {
        char code;
        int minions[3];
    } bosses[] = {{'$', {3, 4, 5}}, {'&', {2, 3, 3}}, {'%', {2, 3, 4}}, {'*', {1, 1, 2}}};
    // Life depends on the difficulty alone and is the same for the four bosses; only the number of
    // minions differs between them.
    const int life[3] = {4, 6, 6};
    for (const auto& boss : bosses) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            nDifficulty = difficulty;
            // Start initialises the game again for each combination, so the previous one is
            // released first.
            game.ReleaseAll();
            Start(LevelWith({{12, std::string("..@.......") + boss.code}}));
            SCOPED_TRACE(std::string("boss ") + boss.code + ", difficulty " + std::to_string(difficulty));
            EXPECT_EQ(bBossLevel, 1);
            EXPECT_EQ(nBossLife, life[difficulty]);
            EXPECT_EQ(nBossMaxLife, life[difficulty]);
            EXPECT_EQ(nBossMinionCap, boss.minions[difficulty]);
        }
    }
    // Another difficulty leaves the numbers as they were.
    nDifficulty = 5;
    // 99 is in none of the tables, so it survives only if the unknown difficulty writes nothing.
    nBossLife = nBossMaxLife = nBossMinionCap = 99;
    Next(LevelWith({{12, "..@.......$"}}));
    EXPECT_EQ(bBossLevel, 1);
    EXPECT_EQ(nBossLife, 99);
    EXPECT_EQ(nBossMinionCap, 99);
}

TEST_F(GameLevelTest, ABossLevelEndsGodModeWhereverTheBossStands) {
    // The boss is read before the hero's start in the first level and after it in the second; god
    // mode must end in both orders.
    for (const auto& level : {LevelWith({{2, "..$"}, {12, "..@"}}), LevelWith({{2, "..@"}, {12, "..*"}})}) {
        game.ReleaseAll();
        // God mode is given on an ordinary level, so that the change to the boss level is what
        // takes it away.
        Start(LevelWith({{12, "..@"}}));
        game.pHero->bGodMode = 1;
        game.pHero->GodTime = 400.0;
        Next(level);
        EXPECT_EQ(bBossLevel, 1);
        EXPECT_EQ(game.pHero->bGodMode, 0);
        EXPECT_EQ(game.pHero->GodTime, 0.0);
    }
    // An ordinary level keeps it.
    game.pHero->bGodMode = 1;
    game.pHero->GodTime = 400.0;
    Next(LevelWith({{12, "..@"}}));
    EXPECT_EQ(bBossLevel, 0);
    EXPECT_EQ(game.pHero->bGodMode, 1);
}

TEST_F(GameLevelTest, ASecondBossOfOneKindIsLeftOutAndLogged) {
    test::ScopedLog log;
    // The boss on row 2 is read first and kept, so the log names the one at column 8, row 12. The
    // boss of the other kind at column 13 must not be reported.
    Start(LevelWith({{2, "..$"}, {12, "..@.....$....&"}}));
    EXPECT_EQ(bBossLevel, 1);
    const std::string text = log.Text();
    EXPECT_NE(text.find("a second Bag boss at column 8, row 12 is ignored"), std::string::npos) << text;
    EXPECT_EQ(text.find("Teapot boss"), std::string::npos) << "a boss of another kind is no second one";
}

TEST_F(GameLevelTest, CodesWithoutAnObjectPlaceNothing) {
    Start(LevelWith({{12, "..@"}}));
    for (std::uint16_t code : {1, 2, 3, 4, 30, 32, 34, 36, 44, 100, 65535}) {
        std::vector<AssetRequest> requests;
        // The observer holds a reference to the local vector, so it is removed again before the
        // vector goes out of scope.
        SetAssetRequestObserver([&](const AssetRequest& request) { requests.push_back(request); });
        // Written straight into the grid after the level was set, followed by ResetLevel rather
        // than Next, which would set the level again and overwrite the code.
        ObjectGrid.At(7, 12) = code;
        game.ResetLevel();
        SetAssetRequestObserver(nullptr);
        EXPECT_EQ(bBossLevel, 0) << code;
        EXPECT_TRUE(game.Monsters.empty()) << code;
        EXPECT_TRUE(requests.empty()) << code;
        // The hero's start at column 2 still gives 80: an unknown code must not move it.
        EXPECT_EQ(game.pHero->StartX, 80) << code;
    }
}

// The monster folder of each load a level start asks for, in order.
std::vector<std::string> KindsLoaded(Game& game, const std::vector<std::string>& rows, std::uint16_t extraCode = 0) {
    std::vector<std::string> folders;
    test::SetLevel(rows);
    // Placed after SetLevel, which fills the grid. Zero means no extra code.
    if (extraCode != 0) ObjectGrid.At(15, 12) = extraCode;
    SetAssetRequestObserver([&](const AssetRequest& request) {
        const std::string marker = "Monsters\\";
        const std::size_t at = request.path.find(marker);
        if (at == std::string::npos) return;
        // Takes the part between the marker and the next backslash: "Monsters\Red\..." gives
        // "Red".
        const std::size_t from = at + marker.size();
        const std::string folder = request.path.substr(from, request.path.find('\\', from) - from);
        // Requests in a row for one folder count as one load; a folder that comes back after
        // another is listed again.
        if (folders.empty() || folders.back() != folder) folders.push_back(folder);
    });
    game.ResetLevel();
    SetAssetRequestObserver(nullptr);
    return folders;
}

TEST_F(GameLevelTest, MonsterResourcesFollowTheLevels) {
    using Folders = std::vector<std::string>;
    Start(LevelWith({{12, "..@"}}));
    // Two monsters of one kind on a level load its resources once.
    EXPECT_EQ(KindsLoaded(game, LevelWith({{12, "..@...R..r"}})), Folders{"Red"});
    EXPECT_EQ(KindsLoaded(game, LevelWith({{12, "..@...S"}})), Folders{}) << "kept for the next level";
    EXPECT_EQ(KindsLoaded(game, LevelWith({{12, "..@...G..D"}})), (Folders{"Green", "Dog"}));
    EXPECT_EQ(game.MonsterKindLoaded[0], 0) << "released when a level has none";
    // Red is requested again here, which shows that the level before really released it.
    EXPECT_EQ(KindsLoaded(game, LevelWith({{12, "..@...T"}})), Folders{"Red"});
    EXPECT_EQ(KindsLoaded(game, LevelWith({{12, "..@...$"}})), (Folders{"Boss_Bag", "BossMonster"}));
    // The minions stay for a different boss, whichever comes first in the boss order.
    EXPECT_EQ(KindsLoaded(game, LevelWith({{12, "..@...*"}})), Folders{"Boss_Mask"});
    EXPECT_EQ(KindsLoaded(game, LevelWith({{12, "..@...&"}})), Folders{"Boss_Teapot"});
    EXPECT_EQ(game.bMinionKindLoaded, 1);
    // A level without monsters or a boss releases the minions too, so the balloon boss below has
    // to load them again.
    EXPECT_EQ(KindsLoaded(game, LevelWith({{12, "..@"}})), Folders{});
    EXPECT_EQ(game.bMinionKindLoaded, 0);
    for (int loaded : game.MonsterKindLoaded) EXPECT_EQ(loaded, 0);
    EXPECT_EQ(KindsLoaded(game, LevelWith({{12, "..@...%"}})), (Folders{"Boss_Balloon", "BossMonster"}));
}

TEST_F(GameLevelTest, EveryMonsterCodeLoadsItsKind) {
    const struct {
        std::vector<std::uint16_t> codes;
        const char* folder;
    } kinds[] = {
        {{6, 7, 8, 9, 28, 29}, "Red"},         {{10, 11, 12, 13}, "Green"}, {{14, 15, 16, 17, 38, 39}, "Dog"},
        {{18, 19}, "Bird"},                    {{20, 21}, "Tusk"},          {{22, 23}, "Tornado"},
        {{24, 25, 26, 27, 40, 41, 42, 43}, "Bomber"},
    };
    const std::vector<std::string> empty = LevelWith({{12, "..@"}});
    Start(empty);
    for (const auto& kind : kinds) {
        for (std::uint16_t code : kind.codes) {
            EXPECT_EQ(KindsLoaded(game, empty, code), std::vector<std::string>{kind.folder}) << code;
            EXPECT_EQ(bBossLevel, 0) << code;
            // An empty level in between releases the kind; otherwise the next code of the same
            // kind would find it loaded and request nothing.
            KindsLoaded(game, empty);
        }
    }
}

TEST_F(GameLevelTest, ABossLevelPlaysTheBossMusic) {
    Start(LevelWith({{12, "..@"}}));
    // The stream handle stands for the playing track: unchanged means that the music went on, a
    // new nonzero one that another was started.
    const DWORD before = hMusicStream;
    Next(LevelWith({{12, "..@"}}));
    EXPECT_EQ(hMusicStream, before) << "between ordinary levels the music goes on";
    Next(LevelWith({{12, "..@....$"}}));
    EXPECT_NE(hMusicStream, before);
    EXPECT_NE(hMusicStream, 0u);
    EXPECT_EQ(game.bPrevLevelWasBoss, 1);
}

// Out of a boss level the gameplay music comes back at once, through the shell's hook;
// other level changes leave the playing track alone.
TEST_F(GameLevelTest, TheLevelAfterABossLevelTakesTheNextTrackAtOnce) {
    // The hook is a plain function pointer, so its lambda cannot capture anything and records into
    // a static. That outlives the test, hence the clear.
    static std::vector<bool> calls;
    calls.clear();
    pfnPlayNextMusic = [](bool force) { calls.push_back(force); };
    const std::vector<std::string> ordinary = LevelWith({{12, "..@"}});
    const std::vector<std::string> boss = LevelWith({{12, "..@....$"}});
    Start(ordinary);
    Next(ordinary);
    Next(boss);
    Next(boss);
    // Neither ordinary to ordinary, ordinary to boss nor boss to boss may call the hook.
    EXPECT_TRUE(calls.empty());
    Next(ordinary);
    EXPECT_EQ(calls, std::vector<bool>{true});
    Next(ordinary);
    EXPECT_EQ(calls, std::vector<bool>{true});
}

TEST_F(GameLevelTest, WithoutTheHookTheLevelAfterABossLevelStillStarts) {
    // A hook left behind by another test would make this one pass without testing the null case.
    ASSERT_EQ(pfnPlayNextMusic, nullptr);
    Start(LevelWith({{12, "..@....$"}}));
    Next(LevelWith({{12, "..@"}}));
    EXPECT_EQ(game.bPrevLevelWasBoss, 0);
}

// The packs' world numbers as the shell takes them.
TEST(WorldOfLevelTest, AWorldOutsideTheFourIsPlayedAsWorldZeroAndLogged) {
    test::ScratchDir scratch;
    // The pack is written before the singletons are created, so it is there whenever they look for
    // it.
    test::WriteFile("Packs/ForDemo.lvk", test::LevelPackOfWorlds({3, 7, 65535}));
    CreateSingletons();
    {
        test::ScopedLog log;
        bDemoMode = 1;
        PackManager& packs = g_Menu->PackManager;
        // With false the demo stays on its first level, world 3; the calls with true move on to 7
        // and then 65535, the largest 16-bit value. Both of those are played as world 0.
        packs.NextDemoLevel(false);
        EXPECT_EQ(WorldOfCurrentLevel(), 3);
        // The last valid world must not be logged, which pins the upper limit at 3.
        EXPECT_EQ(log.Text().find("world"), std::string::npos);
        packs.NextDemoLevel(true);
        EXPECT_EQ(WorldOfCurrentLevel(), 0);
        EXPECT_NE(log.Text().find("world 7 is not one of the worlds 0 to 3"), std::string::npos) << log.Text();
        packs.NextDemoLevel(true);
        EXPECT_EQ(WorldOfCurrentLevel(), 0);
        // The demo flag is global and would carry over into later tests.
        bDemoMode = 0;
    }
    DestroySingletons();
}

}  // namespace
