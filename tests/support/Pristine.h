#pragma once
// Every test starts from the program's pristine state, whatever the test before it did.
//
// The game is made of globals: settings, flags, counters, parameter blocks, grids, and
// resources (the singletons, the log, the sounds, the picture device, the window, the
// input devices, the loaded textures). The test binary's main (TestMain.cpp) installs
// a listener that snapshots every plain global before the first test and, after each
// test (its fixture already destroyed), tears down every resource the test left and
// puts every plain global back to its snapshot. It also puts back the working directory,
// the environment variables, the real clock and input, the generator's start, and
// forgets the archives, the directory listings and the watchers of boxes and loads. So a test that forgets its clean-up cannot break the
// next one, and the binary passes as one process in any order (--gtest_shuffle).
//
// For the maintainer:
// - A new global of the game (an `extern` in a header under src) joins the table in
//   Pristine.cpp: plain values with KEEP, resources with their teardown. The test
//   PristineTest.EveryGlobalOfTheGameIsReset fails until it does.
// - A file-local state of a .cpp (an anonymous namespace) has no name here: reset it
//   through its own module's calls in TearDownResources.
// - A test still sets up what it needs itself: the reset gives it the values the
//   program starts with, no more. Suite-wide set-up (SetUpTestSuite) may keep objects
//   of its own, but not globals, which are reset after every test.

#include <string>
#include <vector>

namespace test {

// Takes the snapshot of the plain globals; the listener does it before the first test.
void SnapshotPristineState();
// Tears down the resources and puts back the snapshot; the listener does it after each
// test. A test may call it to check what the reset does.
void RestorePristineState();
// The names of every global the reset knows.
std::vector<std::string> PristineGlobalNames();

}  // namespace test
