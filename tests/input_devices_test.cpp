// The input devices: the keyboard state from SDL's scancodes, the controller's axes and
// buttons, acquiring, and the zero states without focus.

#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/Input.h"
#include "platform/input.h"

namespace {

// The key codes each scancode sets when it alone is down.
std::vector<int> CodesFor(int scancode) {
    // All scancodes start as up, so whatever code comes out belongs to the one set below. The
    // vector is indexed unchecked: scancode must be at least 0 and below SDL_NUM_SCANCODES.
    std::vector<std::uint8_t> sdl(SDL_NUM_SCANCODES, 0);
    sdl[scancode] = 1;
    platform::KeyboardState keys;
    platform::KeyStateFromScancodes(sdl.data(), SDL_NUM_SCANCODES, keys);
    std::vector<int> codes;
    for (int code = 0; code < platform::kKeyCount; ++code) {
        // A set entry has to equal kDownBit exactly; another nonzero value fails the test instead
        // of counting as a code.
        if (keys[code] == platform::kDownBit) codes.push_back(code);
        else EXPECT_EQ(keys[code], 0);
    }
    return codes;
}

TEST(ScancodeMapTest, EveryNamedKeyComesFromExactlyOneScancode) {
    std::map<int, int> sources;  // key code -> how many scancodes set it
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
        const std::vector<int> codes = CodesFor(s);
        // No code at all is allowed, since SDL has scancodes for keys the table doesn't hold.
        EXPECT_LE(codes.size(), 1u) << "scancode " << s;
        for (int code : codes) ++sources[code];
    }
    int named = 0;
    for (int code = 0; code < platform::kKeyCount; ++code) {
        // Reset for each code, so that a name found for the code before can't be taken for this
        // one's.
        const char* name = nullptr;
        Input::KeyName(static_cast<short>(code), &name);
        if (name == nullptr) continue;
        ++named;
        // Looking up a code no scancode set creates it with 0, so an unreachable key fails here
        // just as one with two sources does.
        EXPECT_EQ(sources[code], 1) << name;
    }
    // Without this count the loop would pass unchecked if KeyName named nothing.
    EXPECT_EQ(named, 100);
}

// Keys that come in pairs lie 128 apart: Return 28 and keypad Enter 156, left Ctrl 29 and right
// Ctrl 157. A mapping that mixes up the two halves fails here.
TEST(ScancodeMapTest, TheKeysOfPlayAndTheMenu) {
    struct Case {
        SDL_Scancode scancode;
        int code;
    } cases[] = {
        {SDL_SCANCODE_UP, 200},     {SDL_SCANCODE_DOWN, 208},   {SDL_SCANCODE_LEFT, 203},
        {SDL_SCANCODE_RIGHT, 205},  {SDL_SCANCODE_LCTRL, 29},   {SDL_SCANCODE_RCTRL, 157},
        {SDL_SCANCODE_SPACE, 57},   {SDL_SCANCODE_RETURN, 28},  {SDL_SCANCODE_KP_ENTER, 156},
        {SDL_SCANCODE_ESCAPE, 1},   {SDL_SCANCODE_1, 2},        {SDL_SCANCODE_A, 30},
        {SDL_SCANCODE_Z, 44},       {SDL_SCANCODE_LSHIFT, 42},  {SDL_SCANCODE_RALT, 184},
        {SDL_SCANCODE_F12, 88},     {SDL_SCANCODE_KP_DIVIDE, 181}, {SDL_SCANCODE_DELETE, 211},
    };
    for (const auto& c : cases) EXPECT_EQ(CodesFor(c.scancode), std::vector<int>{c.code}) << c.code;
    EXPECT_TRUE(CodesFor(SDL_SCANCODE_AUDIOPLAY).empty());
}

TEST(ScancodeMapTest, AShortScancodeArrayIsReadOnlyAsFarAsItGoes) {
    // The size is Up's own scancode, so the last index is one below it and Up is the first key
    // without an entry.
    std::vector<std::uint8_t> sdl(SDL_SCANCODE_UP, 1);  // every key below the arrows down
    platform::KeyboardState keys;
    platform::KeyStateFromScancodes(sdl.data(), static_cast<int>(sdl.size()), keys);
    EXPECT_EQ(keys[30], platform::kDownBit);  // A
    EXPECT_EQ(keys[200], 0);                  // Arrow Up lies past the array
    // The same keys still hold A from the call above, so the 0 shows that old state is cleared
    // even when there is nothing to read.
    platform::KeyStateFromScancodes(nullptr, 0, keys);
    EXPECT_EQ(keys[30], 0);
}

TEST(JoystickAxisTest, ScalesToPlusMinusAThousand) {
    struct Case {
        int raw;
        int scaled;
    } cases[] = {{0, 0}, {32767, 1000}, {-32768, -1000}, {-32767, -1000}, {16384, 500}, {-16384, -500}, {32, 0}};
    // The divisor that fits is 32767: with 32768, 32767 would give 999.97 and lose its fraction to
    // 999. A raw 32 gives 0.98 and must come out as 0, so fractions are dropped, not rounded. The
    // negative side has one step more, and both its ends give -1000.
    for (const auto& c : cases) EXPECT_EQ(platform::ScaleJoystickAxis(c.raw), c.scaled) << c.raw;
}

class InputDevicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Test input goes on before the window and devices are made, and TearDown takes everything
        // down in the reverse order.
        platform::UseTestInput();
        window = platform::CreateAppWindow("test", platform::DefWindowProc, false, 0, 0, 800, 600);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        input.ReleaseDirectInput();
        platform::DestroyAppWindow(window);
        platform::ShutdownWindowing();
        platform::UseRealInput();
    }
    platform::KeyboardState Keys() {
        platform::KeyboardState keys;
        // Neither 0 nor kDownBit fills the buffer, so a read that leaves it untouched can't pass
        // for the zero state.
        keys.fill(0x55);
        pKeyboard->GetDeviceState(keys);
        return keys;
    }
    platform::JoystickState Joystick() {
        platform::JoystickState state;
        // A mark in lX for the same purpose: a later 0 was written by the read. The results of
        // both calls are ignored; the state alone is checked.
        state.lX = 77;
        pJoystick->Poll();
        pJoystick->GetDeviceState(state);
        return state;
    }
    static platform::JoystickState Pushed(int x, int y, int button) {
        platform::JoystickState state;
        state.lX = x;
        state.lY = y;
        // A negative button means none. There is no upper check, so the index must lie within
        // rgbButtons.
        if (button >= 0) state.rgbButtons[button] = platform::kDownBit;
        return state;
    }
    Input input;
    platform::WindowHandle window = nullptr;
};

TEST_F(InputDevicesTest, WithoutAControllerStartUpSucceedsAndNoButtonIsDown) {
    ASSERT_EQ(input.InitDirectInput(nullptr, window), S_OK);
    EXPECT_TRUE(pKeyboard);
    EXPECT_TRUE(pMouse);
    // A missing controller is no error: start-up returns S_OK and leaves pJoystick empty, which
    // IsJoyButtonDown has to cope with.
    EXPECT_FALSE(pJoystick);
    input.AcquireInput(window, 1);
    EXPECT_FALSE(input.IsJoyButtonDown());
}

TEST_F(InputDevicesTest, KeyboardReadsOnlyWhileAcquiredAndFocused) {
    ASSERT_EQ(input.InitDirectInput(nullptr, window), S_OK);
    // Both keys are held before acquiring, so they must show up afterwards without a new press.
    platform::SetTestKey(200, true);
    platform::SetTestKey(29, true);
    EXPECT_EQ(Keys(), platform::KeyboardState{});  // not acquired yet

    input.AcquireInput(window, 1);
    platform::KeyboardState keys = Keys();
    EXPECT_TRUE(Input::IsKeyDown(keys, 200));
    EXPECT_TRUE(Input::IsKeyDown(keys, 29));
    EXPECT_FALSE(Input::IsKeyDown(keys, 208));

    platform::SetTestFocus(false);
    EXPECT_EQ(Keys(), platform::KeyboardState{});
    // Focus comes back before the keyboard is let go with 0, so the last zero state can't be due
    // to lost focus.
    platform::SetTestFocus(true);
    input.AcquireInput(window, 0);
    EXPECT_EQ(Keys(), platform::KeyboardState{});
}

TEST_F(InputDevicesTest, ControllerButtonsAndAxes) {
    platform::AttachTestJoystick(true);
    ASSERT_EQ(input.InitDirectInput(nullptr, window), S_OK);
    ASSERT_TRUE(pJoystick);
    platform::SetTestJoystick(Pushed(-1000, 600, 5));
    EXPECT_FALSE(input.IsJoyButtonDown());  // not acquired: nothing
    EXPECT_EQ(Joystick().lX, 0);

    input.AcquireInput(window, 1);
    EXPECT_TRUE(input.IsJoyButtonDown());
    const platform::JoystickState state = Joystick();
    EXPECT_EQ(state.lX, -1000);
    EXPECT_EQ(state.lY, 600);
    EXPECT_TRUE(Input::IsJoyButtonPressed(state, 5));

    // A high index, to show that the search for a pressed button doesn't stop early.
    platform::SetTestJoystick(Pushed(0, 0, 31));
    EXPECT_TRUE(input.IsJoyButtonDown());
    platform::SetTestJoystick(Pushed(1000, 1000, -1));  // the stick alone presses no button
    EXPECT_FALSE(input.IsJoyButtonDown());

    // Stick and button are both pushed, so each of the two reads without focus has something to
    // hide.
    platform::SetTestJoystick(Pushed(1000, 0, 2));
    platform::SetTestFocus(false);
    EXPECT_FALSE(input.IsJoyButtonDown());
    EXPECT_EQ(Joystick().lX, 0);
    platform::SetTestFocus(true);
    platform::AttachTestJoystick(false);  // unplugged
    EXPECT_FALSE(input.IsJoyButtonDown());
}

TEST_F(InputDevicesTest, ADeviceThatCannotBeMadeFailsAndReleasesTheRest) {
    platform::FailTestDevices(false, true);
    EXPECT_LT(input.InitDirectInput(nullptr, window), 0);
    // A failed start keeps what it had already made. The caller has to call ReleaseDirectInput, as
    // done next.
    EXPECT_TRUE(pKeyboard);
    input.ReleaseDirectInput();
    EXPECT_FALSE(pDirectInput);
    EXPECT_FALSE(pKeyboard);
    EXPECT_FALSE(pMouse);
    input.ReleaseDirectInput();  // again: nothing left to release

    // With the forced failure off, only the null window can make the second start fail, and this
    // time no keyboard is left behind.
    platform::FailTestDevices(false, false);
    EXPECT_LT(input.InitDirectInput(nullptr, nullptr), 0);  // the devices need a window
    EXPECT_FALSE(pKeyboard);
}

}  // namespace
