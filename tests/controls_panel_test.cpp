// The controls page: the bindings read from Controls.ini with their names, a click on a
// box that waits for the next key or button and takes it from the box that had it,
// Ok writing the nine keys beside the stick's thresholds, Default written at once, and
// what the page saved read back by play.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Input.h"
#include "gamedata/Controls.h"
#include "gamedata/GameResources.h"
#include "platform/input.h"
#include "support/MenuFixtures.h"
#include "support/Scratch.h"
#include "support/ShippedData.h"

namespace {

namespace A = MenuAction;
using namespace platform;

constexpr const char* kControlsFile = "Data/Config/Controls.ini";

class ControlsPanelTest : public test::MenuWithTestDevices {
protected:
    void SetUp() override {
        MenuWithTestDevices::SetUp();
        if (HasFatalFailure()) return;
        menu->DoAction(A::MainOptions);
        menu->DoAction(A::AdvancedOptions);
        panel = menu->pControlsPanel.get();
    }
    void Load(const std::string& file) {
        test::WriteFile(kControlsFile, file);
        panel->LoadControls();
    }
    // A click on box n.
    void ClickBox(int n) {
        const POINT at = CentreOf(panel->BoxArea(n));
        Click(at.x, at.y);
    }
    // A key (by key code) or a controller button held for one frame of the page.
    void HoldKey(int code) {
        SetTestKey(code, true);
        Frame();
        SetTestKey(code, false);
        Frame();
    }
    void HoldButton(int button) {
        JoystickState state;
        state.rgbButtons[static_cast<std::size_t>(button)] = kDownBit;
        SetTestJoystick(state);
        Frame();
        SetTestJoystick({});
        Frame();
    }
    std::vector<short> Codes() const { return panel->Codes; }
    ControlsPanel* panel = nullptr;
};

constexpr const char* kArrows =
    "[CONTROLS]\nUp=200\nDown=208\nLeft=203\nRight=205\nJump=57\nFire=29\nJoyJump=1\nJoyFire=0\nJoyESC=2\n"
    "JoyPlusX=500\nJoyMinusX=500\nJoyPlusY=500\nJoyMinusY=500\n";

TEST_F(ControlsPanelTest, TheBindingsAreReadWithTheirNames) {
    Load(kArrows);
    EXPECT_EQ(Codes(), (std::vector<short>{200, 208, 203, 205, 57, 29, 1, 0, 2}));
    EXPECT_EQ(panel->Names, (std::vector<std::string>{"ARROW UP", "ARROW DOWN", "ARROW LEFT", "ARROW RIGHT", "SPACE",
                                                      "LEFT CTRL", "BUTTON 2", "BUTTON 1", "BUTTON 3"}));
    // None, a key without a name, codes and buttons the devices do not have, and keys
    // missing from the file.
    Load("[Controls]\nUp=-1\nDown=70\nLeft=600\nRight=0\nJoyJump=-1\nJoyFire=32\n");
    EXPECT_EQ(Codes(), (std::vector<short>{-1, 70, -1, -1, -1, -1, -1, -1, -1}));
    for (const std::string& name : panel->Names) EXPECT_EQ(name, "NONE");
}

TEST_F(ControlsPanelTest, OkWritesTheNineBindingsAndKeepsTheThresholds) {
    Load(kArrows);
    ClickBox(5);  // Fire
    HoldKey(45);  // X
    menu->DoAction(A::AdvancedOptionOk);
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"Up", "200"}, {"Fire", "45"}, {"JoyESC", "2"}, {"JoyPlusX", "500"}, {"JoyMinusY", "500"}})
        EXPECT_EQ(test::ReadKey(kControlsFile, "CONTROLS", key), value) << key;
    // Play reads what the page wrote.
    GameResources().LoadControls();
    EXPECT_EQ(ControlKeys.KeyFire, 45);
    EXPECT_EQ(ControlKeys.KeyUp, 200);
    EXPECT_EQ(nJoyESC, 2);
    EXPECT_EQ(nJoyPlusX, 500);
}

TEST_F(ControlsPanelTest, AMissingFileSavesNoBindingsRatherThanCodesOfNothing) {
    Load("");
    menu->DoAction(A::AdvancedOptionOk);
    EXPECT_EQ(test::ReadKey(kControlsFile, "CONTROLS", "Left"), "-1");
    EXPECT_EQ(test::ReadKey(kControlsFile, "CONTROLS", "JoyFire"), "-1");
}

// A box takes the next key (or button) and clears it from the box that had it; Up and
// Jump may share a key; a key for a button box, a button for a key box and a key
// without a name leave the box waiting.
TEST_F(ControlsPanelTest, AWaitingBoxTakesTheNextKeyFromTheBoxThatHadIt) {
    const struct {
        int box;
        int key;     // -1: a controller button instead
        int button;  // -1: a key instead
        std::vector<short> codes;
        bool waiting;
    } cases[] = {
        {5, 203, -1, {200, 208, -1, 205, 57, 203, 1, 0, 2}, false},  // Fire onto Left's key
        {4, 200, -1, {200, 208, 203, 205, 200, 29, 1, 0, 2}, false},  // Jump onto Up's key
        {0, 57, -1, {57, 208, 203, 205, 57, 29, 1, 0, 2}, false},     // Up onto Jump's key
        {7, -1, 2, {200, 208, 203, 205, 57, 29, 1, 2, -1}, false},    // JoyFire onto JoyESC's button
        {6, 30, -1, {200, 208, 203, 205, 57, 29, 1, 0, 2}, true},     // a key for a button box
        {1, -1, 4, {200, 208, 203, 205, 57, 29, 1, 0, 2}, true},      // a button for a key box
        {1, 70, -1, {200, 208, 203, 205, 57, 29, 1, 0, 2}, true},     // a key without a name
    };
    for (const auto& c : cases) {
        Load(kArrows);
        ClickBox(c.box);
        ASSERT_TRUE(panel->bWaiting) << c.box;
        if (c.key >= 0) HoldKey(c.key);
        else HoldButton(c.button);
        EXPECT_EQ(Codes(), c.codes) << "box " << c.box << " key " << c.key << " button " << c.button;
        EXPECT_EQ(panel->bWaiting, c.waiting) << c.box;
    }
    Load(kArrows);
    ClickBox(0);
    HoldKey(203);
    EXPECT_EQ(panel->Names[0], "ARROW LEFT");
    EXPECT_EQ(panel->Names[2], "NONE");
}

TEST_F(ControlsPanelTest, AKeyHeldDownKeepsTheControllerFromBeingRead) {
    Load(kArrows);
    ClickBox(6);
    SetTestKey(30, true);
    JoystickState state;
    state.rgbButtons[5] = kDownBit;
    SetTestJoystick(state);
    Frame();
    EXPECT_TRUE(panel->bWaiting);
    SetTestKey(30, false);
    Frame();
    EXPECT_FALSE(panel->bWaiting);
    EXPECT_EQ(Codes()[6], 5);
}

TEST_F(ControlsPanelTest, AClickWhileABoxWaitsIsIgnored) {
    Load(kArrows);
    ClickBox(0);
    ClickBox(3);
    EXPECT_TRUE(panel->Boxes[0].bWaitingFor);
    EXPECT_FALSE(panel->Boxes[3].bWaitingFor);
}

// A controller button that binds a box, and is still held when its Enter comes in,
// does not set the box waiting again.
TEST_F(ControlsPanelTest, TheButtonThatBindsABoxDoesNotPressItAgain) {
    Load(kArrows);
    ClickBox(8);
    JoystickState state;
    state.rgbButtons[0] = kDownBit;
    SetTestJoystick(state);
    Frame();
    EXPECT_FALSE(panel->bWaiting);
    EXPECT_EQ(Codes()[8], 0);
    menu->OnKeyDown(static_cast<int>(VK_RETURN));  // as the controller posts it
    Frame();
    SetTestJoystick({});
    Frame();
    menu->OnKeyUp(static_cast<int>(VK_RETURN));
    EXPECT_FALSE(panel->bWaiting);
}

TEST_F(ControlsPanelTest, DefaultIsWrittenAtOnceAndCancelKeepsIt) {
    Load("[CONTROLS]\nUp=17\nDown=31\nLeft=30\nRight=32\nJump=57\nFire=45\nJoyJump=4\nJoyFire=5\nJoyESC=6\n"
         "JoyPlusX=300\n");
    menu->DoAction(A::ResetToDefault);
    EXPECT_EQ(Codes(), (std::vector<short>{200, 208, 203, 205, 200, 29, 1, 0, 2}));
    menu->DoAction(A::AdvancedOptionCancel);
    EXPECT_EQ(Codes(), (std::vector<short>{200, 208, 203, 205, 200, 29, 1, 0, 2}));
    EXPECT_EQ(test::ReadKey(kControlsFile, "CONTROLS", "Jump"), "200");
    EXPECT_EQ(test::ReadKey(kControlsFile, "CONTROLS", "JoyPlusX"), "300");
    // Cancel drops a change that was not saved.
    menu->DoAction(A::AdvancedOptions);
    ClickBox(5);
    HoldKey(45);
    menu->DoAction(A::AdvancedOptionCancel);
    EXPECT_EQ(Codes()[5], 29);
}

// Every key's and button's name fits inside its box's field, 20 to 210 across with the
// name centred at 115.
TEST_F(ControlsPanelTest, EveryNameFitsItsBox) {
    constexpr int kRoom = 190 - 2 * 8;  // the field less its rounded ends
    int widest = 0;
    std::string widestName;
    for (int code = -1; code < 256; ++code) {
        const char* name = nullptr;
        Input::KeyName(static_cast<short>(code), &name);
        if (name == nullptr) continue;
        std::string upper(name);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const int width = menu->ScoreFont.GetTextWidth(1.0, upper.c_str());
        if (width > widest) {
            widest = width;
            widestName = upper;
        }
    }
    EXPECT_LE(widest, kRoom) << widestName;
    EXPECT_LE(menu->ScoreFont.GetTextWidth(1.0, "BUTTON 32"), kRoom);
}

}  // namespace
