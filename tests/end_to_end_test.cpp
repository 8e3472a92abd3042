// The real binary, started headless on the built data tree and ended with SIGTERM.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

}  // namespace
