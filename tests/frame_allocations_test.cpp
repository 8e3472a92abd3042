// A frame of play asks the heap for nothing it gives back before the frame ends: the
// attract demo on the game's own data, counted by the test binary's operator new
// (support/AllocationCount.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "platform/clock.h"
#include "support/AllocationCount.h"
#include "support/GameProcess.h"
#include "support/Scratch.h"

namespace {

void Set(std::string& settings, const std::string& key, const std::string& value) {
    const std::size_t at = settings.find(key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    settings.replace(at, settings.find('\n', at) - at, key + "=" + value);
}

// Every frame from the demo's first to the one that leaves for the menu, with the
// frame-rate text on. What a frame allocates must outlive it (an object that comes into
// being, a list that grows to a size it never had), so a steady frame, where nothing new
// appears, allocates nothing at all; most frames of the demo are steady.
TEST(FrameAllocationsTest, NoFrameOfTheDemoAllocatesWhatItFreesAgain) {
    test::ScratchDir scratch;
    test::CopyRunFolderHere();
    std::string config = test::ReadFile("Data/Config/Config.ini");
    Set(config, "DemoMode", "1");
    Set(config, "ShowFPS", "1");
    test::WriteFile("Data/Config/Config.ini", config);
    platform::UseTestClock(10000);
    CreateSingletons();
    ASSERT_EQ(InitApp(), S_OK);
    ASSERT_EQ(nGameMode, 1);

    int frames = 0, steady = 0;
    std::vector<std::string> wasteful;
    for (; frames < 3000 && nGameMode == 1 && !bReturnToMenu; ++frames) {
        platform::AdvanceTestClock(16);
        test::AllocationCount count;
        AppFrame();
        if (count.FreedAgain() != 0)
            wasteful.push_back("frame " + std::to_string(frames) + ": " + std::to_string(count.FreedAgain()) + " of " +
                               std::to_string(count.Allocations()) + " allocations freed again");
        if (count.Allocations() == 0) ++steady;
    }
    EXPECT_EQ(wasteful, std::vector<std::string>{});
    EXPECT_GT(frames, 700) << "the demo ran its script";
    EXPECT_GT(steady, frames * 3 / 4) << "of " << frames << " frames";

    TeardownApp();
    DestroySingletons();
}

}  // namespace
