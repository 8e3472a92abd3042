// The game's own input path: start-up makes and acquires the devices, the window
// procedure follows activation and collects typed keys, teardown releases everything.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "gamedata/Controls.h"
#include "gamedata/GameResources.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "support/Scratch.h"

namespace {

// Runs the real start-up, window procedure and teardown against simulated devices and a test
// clock. The fixture writes this configuration before the application starts; a test then calls
// InitApp and feeds keys and window messages by hand, or lets WinMain run the whole course. The
// device pointers, typed characters and control settings are globals, so the fixture resets or
// releases what it uses around each test.
const char* kWindowedConfig =
    "[CONFIG]\nFullScreen=0\nLoadingLog=0\nDepth=32\nVsync=1\nShowFPS=0\nDebugCheats=0\nDemoMode=0\n";

class GameInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test clock and input are chosen before the singletons and InitApp, so the devices
        // are made on the simulated input.
        platform::UseTestClock(10000);
        platform::UseTestInput();
        CreateSingletons();
        test::WriteFile("Data/Config/Config.ini", kWindowedConfig);
        TypedChars.assign(kTypedCharsLength, '0');
    }
    void TearDown() override {
        // This also runs after the WinMain tests, where the devices are already released, so
        // TeardownApp must cope with having none left.
        TeardownApp();
        DestroySingletons();
        platform::UseRealInput();
        platform::UseRealClock();
    }
    static platform::KeyboardState Keys() {
        platform::KeyboardState keys;
        pKeyboard->GetDeviceState(keys);
        return keys;
    }
    static void KeyDown(platform::WPARAM vk) { WndProc(hMainWnd, platform::WM_KEYDOWN, vk, 0); }
    test::ScratchDir scratch;
};

TEST_F(GameInputTest, PlayControlsReachTheGameThroughTheDevices) {
    test::WriteFile("Data/Config/Controls.ini",
                    "[CONTROLS]\nUp=200\nDown=208\nLeft=203\nRight=205\nJump=57\nFire=29\n"
                    "JoyPlusX=500\nJoyMinusX=500\nJoyPlusY=500\nJoyMinusY=500\nJoyFire=0\nJoyJump=1\nJoyESC=600\n");
    // The stick has to be attached before InitApp, which makes pJoystick.
    platform::AttachTestJoystick(true);
    ASSERT_EQ(InitApp(), S_OK);
    ASSERT_TRUE(pKeyboard);
    ASSERT_TRUE(pJoystick);
    GameResources().LoadControls();

    platform::SetTestKey(57, true);  // Space
    platform::KeyboardState keys = Keys();
    EXPECT_TRUE(Input::IsKeyDown(keys, ControlKeys.KeyJump));
    EXPECT_FALSE(Input::IsKeyDown(keys, ControlKeys.KeyFire));

    platform::JoystickState stick;
    stick.lX = -700;
    stick.rgbButtons[1] = platform::kDownBit;
    platform::SetTestJoystick(stick);
    pJoystick->Poll();
    platform::JoystickState read;
    pJoystick->GetDeviceState(read);
    // The stick stands at -700, past the configured limit of -500.
    EXPECT_LT(read.lX, -nJoyMinusX);
    EXPECT_FALSE(read.lY < -nJoyMinusY || read.lY > nJoyPlusY);  // at rest
    EXPECT_TRUE(Input::IsJoyButtonPressed(read, nJoyJump));
    EXPECT_FALSE(Input::IsJoyButtonPressed(read, nJoyFire));
    // JoyESC is 600 and just button 1 is down, so this must read as not pressed.
    EXPECT_FALSE(Input::IsJoyButtonPressed(read, nJoyESC));
    EXPECT_TRUE(g_Input->IsJoyButtonDown());

    // Minimised: the devices are let go; restored: they read again.
    WndProc(hMainWnd, platform::WM_ACTIVATE, platform::WA_INACTIVE | (1u << 16), 0);
    // The low word of the WM_ACTIVATE parameter is the activation state; the nonzero high word set
    // above means minimised.
    EXPECT_EQ(bAppActive, 0);
    // Space is still held on the simulated keyboard, so the blank state comes from the released
    // device. That is why key 57 reads as down again after activation without being pressed anew.
    EXPECT_EQ(Keys(), platform::KeyboardState{});
    EXPECT_FALSE(g_Input->IsJoyButtonDown());
    WndProc(hMainWnd, platform::WM_ACTIVATE, platform::WA_ACTIVE, 0);
    EXPECT_TRUE(Input::IsKeyDown(Keys(), 57));
    EXPECT_TRUE(g_Input->IsJoyButtonDown());
}

TEST_F(GameInputTest, TypedKeysMakeWords) {
    ASSERT_EQ(InitApp(), S_OK);
    // Virtual key codes of letters equal their upper-case ASCII codes, so the cast works for
    // capitals but not for lower-case letters.
    for (char c : std::string("XTUMBRILOX")) KeyDown(static_cast<platform::WPARAM>(c));
    KeyDown(platform::VK_RETURN);
    // The newest of the 30 characters stands last: nine letters and the return fill positions 20
    // to 29, pushing the leading X to 19.
    EXPECT_EQ(TypedChars.substr(20), "TUMBRILOX\r");
    // The return now ends the buffer, so the word no longer matches until it is typed again.
    EXPECT_EQ(g_Input->MatchTypedWord("TUMBRILOX"), 0);
    for (char c : std::string("TUMBRILOX")) KeyDown(static_cast<platform::WPARAM>(c));
    EXPECT_EQ(g_Input->MatchTypedWord("TUMBRILOX"), 1);
    // Key-ups are no typing.
    WndProc(hMainWnd, platform::WM_KEYUP, 'A', 0);
    // The successful match has reset the buffer to zeros, and an A taken from the key-up would
    // show here.
    EXPECT_EQ(TypedChars, std::string(30, '0'));
}

TEST_F(GameInputTest, InputFailureEndsStartUpAndLeavesNoDevices) {
    platform::FailTestDevices(true, false);
    static const char instance = 0;
    EXPECT_NE(WinMain(&instance), 0);
    EXPECT_FALSE(pDirectInput);
    EXPECT_FALSE(pKeyboard);
    const std::string log = test::ReadFile("PomkaFWT.log");
    // The expected text is exactly 16 characters, so the failure must be the last thing logged,
    // with no newline after it.
    EXPECT_EQ(log.substr(log.size() - 16), "InitApp   FAILED");
}

TEST_F(GameInputTest, TeardownReleasesTheDevices) {
    platform::AttachTestJoystick(true);
    // Pushing an event needs the event subsystem, and holding it here keeps the queued quit alive
    // until WinMain reads it and leaves its loop.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    static const char instance = 0;
    EXPECT_EQ(WinMain(&instance), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // Checked before the fixture's TearDown, so it is WinMain itself that must have released the
    // devices.
    EXPECT_FALSE(pDirectInput);
    EXPECT_FALSE(pKeyboard);
    EXPECT_FALSE(pMouse);
    EXPECT_FALSE(pJoystick);
}

}  // namespace
