// The real binary, started headless on the built data tree and ended with SIGTERM.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "gamedata/PackManager.h"
#include "support/GameProcess.h"
#include "support/Scratch.h"

namespace {

TEST(EndToEndTest, StartsRunsAndTearsDownOnSigterm) {
    test::ScratchDir scratch;
    test::CopyRunFolderHere();
    test::GameProcess game("stderr.txt");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(test::GameProcess::WaitForText("PomkaFWT.log", "Pomka: Frostwick Tales", 20000));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(game.Terminate(30000), 0);

    const std::string log = test::ReadFile("PomkaFWT.log");
    EXPECT_EQ(log.rfind("Started: ", 0), 0u) << log;
    EXPECT_NE(log.find("\nFinished: "), std::string::npos) << log;
    EXPECT_EQ(test::ReadFile("stderr.txt").find("message box:"), std::string::npos) << test::ReadFile("stderr.txt");
}

// The real program on a played-back session: a new player, the first level skipped with
// the next-level word, the second cleared by a cheat, the third begun, the game left,
// the high scores; then a second start that finds the player and the progress the
// first one saved.
TEST(EndToEndTest, ANewPlayersRoadIsSavedAndFoundAgain) {
#if POMKA_SANITIZED
    GTEST_SKIP() << "the whole road is too long for the sanitizer build; scripts/soak plays it there";
#endif
    test::ScratchDir scratch;
    test::CopyRunFolderHere();
    const std::string road = std::string(POMKA_SOURCE_DIR) + "/tests/sessions/whole_road.script";
    setenv("POMKA_INPUT_SCRIPT", road.c_str(), 1);
    {
        test::GameProcess game("first.txt");
        ASSERT_TRUE(game.Started());
        EXPECT_EQ(game.WaitForExit(90000), 0) << test::ReadFile("first.txt");
    }
    std::ofstream("again.script") << "wait 200\nquit\n";
    setenv("POMKA_INPUT_SCRIPT", "again.script", 1);
    {
        test::GameProcess game("second.txt");
        ASSERT_TRUE(game.Started());
        EXPECT_EQ(game.WaitForExit(30000), 0) << test::ReadFile("second.txt");
    }
    for (const char* run : {"first.txt", "second.txt"})
        EXPECT_EQ(test::ReadFile(run).find("message box:"), std::string::npos) << test::ReadFile(run);

    PackManager packs;
    packs.LoadProfiles();
    const auto frost = std::find(packs.Players.begin(), packs.Players.end(), "FROST");
    ASSERT_NE(frost, packs.Players.end()) << "the new player is kept";
    const auto player = static_cast<std::size_t>(frost - packs.Players.begin());
    EXPECT_EQ(packs.ReachedLevel[player], 2) << "the third level of the first stage was reached";
}

}  // namespace
