// The controls of play, read from Controls.ini at a game start.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Input.h"
#include "gamedata/Controls.h"
#include "gamedata/GameResources.h"
#include "support/Scratch.h"

namespace {

// The loaded controls live in globals that outlast a test, so each test starts by overwriting them
// and then loads its own Controls.ini through a temporary GameResources.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Values no read gives, so every field shows that it was written.
        ControlKeys = ControlKeySet{77, 77, 77, 77, 77, 77};
        // 77 is neither default (2 for keys, -1 for the controller) and appears in no file these
        // tests write, so a field still holding it was skipped by the load.
        nJoyPlusX = nJoyMinusX = nJoyPlusY = nJoyMinusY = nJoyFire = nJoyJump = nJoyESC = 77;
    }
    void Load(const std::string& file) {
        test::WriteFile("Data/Config/Controls.ini", file);
        GameResources().LoadControls();
    }
    // A missing keyboard entry becomes 2, which is a code inside the 256-key state, while a
    // missing controller entry becomes -1, which no button index matches.
    static void ExpectDefaults() {
        for (short key : {ControlKeys.KeyUp, ControlKeys.KeyDown, ControlKeys.KeyLeft, ControlKeys.KeyRight,
                          ControlKeys.KeyJump, ControlKeys.KeyFire})
            EXPECT_EQ(key, 2);
        for (int value : {nJoyPlusX, nJoyMinusX, nJoyPlusY, nJoyMinusY, nJoyFire, nJoyJump, nJoyESC})
            EXPECT_EQ(value, -1);
    }
    test::ScratchDir scratch;
};

TEST_F(ControlsTest, MissingFileOrSectionGivesTheDefaults) {
    GameResources().LoadControls();
    ExpectDefaults();

    // The first load has already left the defaults in the globals. Without resetting them to 77,
    // the second check would pass even if the load wrote nothing.
    SetUp();
    // These entries have valid names under the wrong section, so a reader that ignored section
    // headers would pick up 200 and 3 and fail.
    Load("[OTHER]\nUp=200\nJoyFire=3\n");
    ExpectDefaults();
}

// No number repeats among the six keys or among the seven controller values, so two swapped fields
// cannot go unnoticed.
TEST_F(ControlsTest, KeysGoIntoTheRecordInItsOwnOrder) {
    Load("[controls]\n"  // the section is found whatever its case
         "Up=1\nDown=3\nJump=5\nLeft=7\nRight=9\nFire=11\n"
         "JoyPlusX=100\nJoyMinusX=200\nJoyPlusY=300\nJoyMinusY=400\nJoyFire=4\nJoyJump=5\nJoyESC=6\n");
    EXPECT_EQ(ControlKeys.KeyUp, 1);
    EXPECT_EQ(ControlKeys.KeyDown, 3);
    EXPECT_EQ(ControlKeys.KeyLeft, 7);
    EXPECT_EQ(ControlKeys.KeyRight, 9);
    EXPECT_EQ(ControlKeys.KeyJump, 5);
    EXPECT_EQ(ControlKeys.KeyFire, 11);
    EXPECT_EQ(nJoyPlusX, 100);
    EXPECT_EQ(nJoyMinusX, 200);
    EXPECT_EQ(nJoyPlusY, 300);
    EXPECT_EQ(nJoyMinusY, 400);
    EXPECT_EQ(nJoyFire, 4);
    EXPECT_EQ(nJoyJump, 5);
    EXPECT_EQ(nJoyESC, 6);
}

// Defaults apply entry by entry: finding Left does not stop Up and Fire from falling back to 2.
TEST_F(ControlsTest, EachMissingKeyTakesItsOwnDefault) {
    Load("[CONTROLS]\nLeft=203\nJoyJump=1\n");
    EXPECT_EQ(ControlKeys.KeyLeft, 203);
    EXPECT_EQ(ControlKeys.KeyUp, 2);
    EXPECT_EQ(ControlKeys.KeyFire, 2);
    EXPECT_EQ(nJoyJump, 1);
    EXPECT_EQ(nJoyFire, -1);
    EXPECT_EQ(nJoyMinusX, -1);
}

// The controls page writes -1 for a key it took away and 600 for a key it never had.
TEST_F(ControlsTest, CodesOutsideTheStatesAreNeverPressed) {
    Load("[CONTROLS]\nUp=-1\nDown=600\nJump=256\nLeft=0\nRight=255\nFire=70000\n"
         "JoyFire=32\nJoyJump=600\nJoyESC=-1\n");
    platform::KeyboardState keys;
    // With every key and button held down, only the range check can make a reader answer false.
    // Codes 0 and 255 are the ends of the keyboard range and 256 is the first one past it; button
    // 32 is likewise one past the last.
    keys.fill(platform::kDownBit);
    platform::JoystickState joystick;
    joystick.rgbButtons.fill(platform::kDownBit);

    EXPECT_FALSE(Input::IsKeyDown(keys, ControlKeys.KeyUp));
    EXPECT_FALSE(Input::IsKeyDown(keys, ControlKeys.KeyDown));
    EXPECT_FALSE(Input::IsKeyDown(keys, ControlKeys.KeyJump));
    EXPECT_TRUE(Input::IsKeyDown(keys, ControlKeys.KeyLeft));
    EXPECT_TRUE(Input::IsKeyDown(keys, ControlKeys.KeyRight));
    // 70000 - 65536 = 4464, still above 255 and so never pressed. Wrapping alone gives no such
    // protection: 65565 would become 29, an ordinary key code.
    EXPECT_EQ(ControlKeys.KeyFire, static_cast<short>(70000));  // stored in 16 bits: 4464
    EXPECT_FALSE(Input::IsKeyDown(keys, ControlKeys.KeyFire));
    EXPECT_FALSE(Input::IsJoyButtonPressed(joystick, nJoyFire));
    EXPECT_FALSE(Input::IsJoyButtonPressed(joystick, nJoyJump));
    EXPECT_FALSE(Input::IsJoyButtonPressed(joystick, nJoyESC));
}

// 0xFF has the top bit set and counts as pressed, while 0x7F has every bit but that one and does
// not.
TEST(StateReadersTest, OnlyBitSevenPressesAndOnlyInsideTheState) {
    platform::KeyboardState keys{};
    keys[0] = 0x80;
    keys[255] = 0xFF;
    keys[10] = 0x7F;
    EXPECT_TRUE(Input::IsKeyDown(keys, 0));
    EXPECT_TRUE(Input::IsKeyDown(keys, 255));
    EXPECT_FALSE(Input::IsKeyDown(keys, 10));
    // The outermost codes are the limits of a 16-bit short, the type the stored keys are narrowed
    // to.
    for (int code : {-32768, -1, 256, 600, 32767}) EXPECT_FALSE(Input::IsKeyDown(keys, code)) << code;

    platform::JoystickState joystick;
    joystick.rgbButtons[0] = 0x80;
    joystick.rgbButtons[31] = 0x80;
    joystick.rgbButtons[3] = 0x01;
    EXPECT_TRUE(Input::IsJoyButtonPressed(joystick, 0));
    EXPECT_TRUE(Input::IsJoyButtonPressed(joystick, 31));
    EXPECT_FALSE(Input::IsJoyButtonPressed(joystick, 3));
    for (int button : {-1, 32, 127, 600}) EXPECT_FALSE(Input::IsJoyButtonPressed(joystick, button)) << button;
}

// The file the game ships: arrows and left Ctrl, buttons 1, 0 and 2, and thresholds
// that leave a stick at rest unpushed (nothing ever writes them, so they must be there).
TEST_F(ControlsTest, ShippedFileSetsArrowsCtrlAndRestingThresholds) {
    // copy_file does not create missing folders, so the destination folder has to exist first.
    std::filesystem::create_directories("Data/Config");
    std::filesystem::copy_file(std::filesystem::path(POMKA_RUN_DIR) / "Data/Config/Controls.ini",
                               "Data/Config/Controls.ini");
    GameResources().LoadControls();
    EXPECT_EQ(ControlKeys.KeyUp, 200);
    EXPECT_EQ(ControlKeys.KeyDown, 208);
    EXPECT_EQ(ControlKeys.KeyLeft, 203);
    EXPECT_EQ(ControlKeys.KeyRight, 205);
    // Jump has the same code as Up, so one arrow key serves both actions.
    EXPECT_EQ(ControlKeys.KeyJump, 200);
    EXPECT_EQ(ControlKeys.KeyFire, 29);
    EXPECT_EQ(nJoyJump, 1);
    EXPECT_EQ(nJoyFire, 0);
    EXPECT_EQ(nJoyESC, 2);
    for (int threshold : {nJoyPlusX, nJoyMinusX, nJoyPlusY, nJoyMinusY}) {
        // A threshold missing from the file would load as -1 and fail here, so this also proves
        // that all four entries are present.
        EXPECT_GT(threshold, 0);
        EXPECT_LT(threshold, 1000);  // a full push still counts
    }
}

}  // namespace
