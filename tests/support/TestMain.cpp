// The test binary's main: headless, and every test from the pristine state (see
// Pristine.h), however the binary is started.

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/Pristine.h"

namespace {

class PristineStateListener : public ::testing::EmptyTestEventListener {
public:
    // After the test's fixture is gone: whatever it left goes with it.
    void OnTestEnd(const ::testing::TestInfo&) override { test::RestorePristineState(); }
};

}  // namespace

int main(int argc, char** argv) {
    // SDL's offscreen video and silent audio, and error boxes that only write to the
    // output, unless whoever starts the binary has chosen otherwise. The game's own
    // processes that a test starts inherit them.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("POMKA_HEADLESS", "1", 0);

    ::testing::InitGoogleTest(&argc, argv);
    test::SnapshotPristineState();
    ::testing::UnitTest::GetInstance()->listeners().Append(new PristineStateListener);
    return RUN_ALL_TESTS();
}
