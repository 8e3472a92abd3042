#pragma once
// The menu on the game's own data: built in a scratch folder that links the run
// folder's pictures, sounds and packs and copies its settings, so that whatever the
// menu writes (the player file, the settings) stays in the scratch folder; drawn on
// the software renderer's device, with its frames at hand. The menu is the program's
// own g_Menu, with the other singletons around it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menus/Menu.h"
#include "support/DrawingDevice.h"
#include "support/GameFixtures.h"
#include "support/Scratch.h"

namespace test {

// The run folder's data tree in the current folder: Data\Config copied, the rest linked.
// With `standInMenuPictures` every picture of Data\Menu is a tiny one of the same name:
// the menu builds in a fraction of the time, for tests of what it does, not of how it
// looks.
void LinkRunFolderHere(bool standInMenuPictures = false);

// The front end's run-long values and the shared state the menu reads and sets, back
// to what a fresh program has.
void ResetMenuState();

class MenuOnShippedData : public ::testing::Test {
protected:
    explicit MenuOnShippedData(bool standInMenuPictures = false);
    ~MenuOnShippedData() override;
    // Fails the test at once when there is no drawing device to build the menu on.
    void SetUp() override;

    // Menu::Init, as start-up calls it.
    void Build();
    // Frames of the menu, each `frameTime` time units long, on a cleared screen.
    void Frames(int count, double frameTime = 1.0);
    // One more frame, and the picture it left.
    std::vector<std::uint32_t> Frame(double frameTime = 1.0);
    // A click of the mouse at (x, y): the cursor moved there, pressed and let go.
    void Click(int x, int y);
    void MoveCursor(int x, int y);
    // The open page's widgets faded in and the panel in the page's shape, in a few frames.
    void Settle();
    // With POMKA_FRAMES_DIR set, the frame is kept there as <name>.tga.
    static void Keep(const std::vector<std::uint32_t>& frame, const std::string& name);

    ScratchDir scratch;
    std::unique_ptr<DrawingDevice> device;
    std::unique_ptr<GameSounds> sounds;
    Menu* menu = nullptr;  // the program's g_Menu
    std::string boxes;  // the text of every error box shown
};

// The same with stand-ins for the menu's own pictures.
class MenuOnStandInPictures : public MenuOnShippedData {
protected:
    MenuOnStandInPictures() : MenuOnShippedData(true) {}
};

// The menu built on the stand-ins with Normal chosen, where most tests of what it does
// start.
class MenuBuiltOnStandIns : public MenuOnStandInPictures {
protected:
    void SetUp() override;
};

// The same with the input devices made on the test input: the test's keyboard and
// controller (attached), the window focused, on a hand-driven clock.
class MenuWithTestDevices : public MenuBuiltOnStandIns {
protected:
    void SetUp() override;
};

}  // namespace test
