#pragma once
// The in-game interface on the shipped data and the software renderer's device, with
// the sounds and test controls, stepped frame by frame as the game frame steps it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/GameInterface.h"
#include "platform/types.h"
#include "support/DrawingDevice.h"
#include "support/GameFixtures.h"
#include "support/ShippedData.h"

namespace test {

// The level-flow flags and frame times the interface reads and raises, back at their
// values before a game: every interface test starts and ends with them so.
void ClearInterfaceState();

class InterfaceOnShippedData : public ::testing::Test {
protected:
    InterfaceOnShippedData();
    ~InterfaceOnShippedData() override;

    // Init and Reset, as the shell starts a game; the interface's result.
    HRESULT Start();
    // One game frame of the interface: Update with this much interface time, then Draw.
    void Frame(double uiTime = 1.0);
    // Frames until the level has faded in from black; false after too many.
    bool FadeIn();
    // Frames until the panel is fully open and its first button has faded in.
    void OpenFully(const InterfacePanel* panel, const InterfaceButton* button);
    // The frame as the interface alone draws it over a cleared screen.
    std::vector<std::uint32_t> Render();
    // Keeps a frame as a picture when POMKA_FRAMES_DIR names a folder.
    static void Keep(const std::vector<std::uint32_t>& frame, const std::string& name);

    RunFolder run;
    GameSounds sounds;
    TestControls controls{true};
    DrawingDevice device;
    GameInterface ui;
};

}  // namespace test
