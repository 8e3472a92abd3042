// SDL's events arrive as the window messages the window procedure handles.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "platform/window.h"
#include "support/Scratch.h"

using namespace platform;

namespace {

// Pushes made-up events into SDL's queue and checks which window messages PeekMessage gives back,
// in what order and with what parameters. The fixture's window uses this procedure, which answers
// 0 to everything, so those tests look at the queue alone. The last two tests call WndProc
// directly and watch the global `bAppActive`. A window has to exist and its first messages have to
// be drained before a test pushes events, because the results are compared by exact count.
LRESULT Ignore(WindowHandle, unsigned, WPARAM, LPARAM) { return 0; }

class WindowMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = CreateAppWindow("test", Ignore, false, 0, 0, 800, 600);
        ASSERT_NE(window, nullptr);
        Message m;
        while (PeekMessage(m, true)) {}  // whatever the window system said on its own
    }
    void TearDown() override {
        DestroyAppWindow(window);
        ShutdownWindowing();
    }

    // The event goes through SDL's own queue, so it is translated on the same path as a real key.
    // It names no window (that field stays 0), yet the messages are expected to carry the
    // fixture's window.
    static void Key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    static void Mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void WindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    // Takes messages off the queue until it is empty and keeps their order, so a second call would
    // find only what was pushed since.
    std::vector<Message> Drain() {
        std::vector<Message> out;
        Message m;
        while (PeekMessage(m, true)) out.push_back(m);
        return out;
    }

    WindowHandle window = nullptr;
};

// Thirteen events go in and eleven messages come out: X with Alt held and F10 give none. The main
// and keypad Enter keys become the same VK_RETURN, and a letter becomes the code of its capital
// with or without Shift.
TEST_F(WindowMessagesTest, KeysBecomeVirtualKeyMessages) {
    Key(SDL_KEYDOWN, SDLK_a);
    Key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT, 1);  // repeats count, letters are always capitals
    Key(SDL_KEYUP, SDLK_a);
    Key(SDL_KEYDOWN, SDLK_7);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Key(SDL_KEYDOWN, SDLK_KP_ENTER);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_PAUSE);
    Key(SDL_KEYDOWN, SDLK_LEFT);
    Key(SDL_KEYDOWN, SDLK_F5);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Key(SDL_KEYDOWN, SDLK_x, KMOD_LALT);  // a system key: never reaches the procedure
    Key(SDL_KEYDOWN, SDLK_F10);
    const std::vector<std::pair<unsigned, WPARAM>> expected = {
        {WM_KEYDOWN, 'A'},       {WM_KEYDOWN, 'A'},      {WM_KEYUP, 'A'},        {WM_KEYDOWN, '7'},
        {WM_KEYDOWN, VK_RETURN}, {WM_KEYDOWN, VK_RETURN}, {WM_KEYDOWN, VK_ESCAPE}, {WM_KEYDOWN, VK_PAUSE},
        {WM_KEYDOWN, VK_LEFT},   {WM_KEYDOWN, VK_F1 + 4}, {WM_KEYDOWN, VK_BACK},
    };
    const auto got = Drain();
    // Must stop the test on a mismatch, as the loop indexes both lists by the same number.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].message, expected[i].first) << i;
        EXPECT_EQ(got[i].wParam, expected[i].second) << i;
        EXPECT_EQ(got[i].window, window);
    }
}

// The right button gives no message, so two remain of three events. The point is packed as on
// Windows, x in the low word and y in the high one: (120, 340) is 340 * 65536 + 120.
TEST_F(WindowMessagesTest, LeftButtonAndMotionCarryTheirPoint) {
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 340);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 799, 599);
    const auto got = Drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(LowWord(got[0].lParam), 120u);
    EXPECT_EQ(HighWord(got[0].lParam), 340u);
    EXPECT_EQ(got[1].message, WM_LBUTTONUP);
    EXPECT_EQ(LowWord(got[1].lParam), 799u);
}

TEST_F(WindowMessagesTest, WindowEventsBecomeActivationAndClose) {
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto got = Drain();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].message, WM_ACTIVATE);
    // Compares the whole parameter, so the high word must be 0 for a mere loss of focus;
    // minimising gives the same low word with a high word that is not 0.
    EXPECT_EQ(got[0].wParam, WPARAM{WA_INACTIVE});
    EXPECT_EQ(got[1].message, WM_ACTIVATE);
    EXPECT_EQ(LowWord(got[1].wParam), WA_INACTIVE);
    EXPECT_NE(HighWord(got[1].wParam), 0u);
    EXPECT_EQ(got[2].wParam, WPARAM{WA_ACTIVE});
    EXPECT_EQ(got[3].message, WM_CLOSE);
}

TEST_F(WindowMessagesTest, PeekWithoutRemovingLeavesTheMessage) {
    Key(SDL_KEYDOWN, SDLK_b);
    Message m;
    ASSERT_TRUE(PeekMessage(m, false));
    ASSERT_TRUE(PeekMessage(m, true));
    EXPECT_EQ(m.wParam, WPARAM{'B'});
    EXPECT_FALSE(PeekMessage(m, true));
}

// Both messages say inactive; only the high word, set by 1 << 16, marks the window as minimised
// and clears `bAppActive`. Activation sets it again.
TEST(WndProcTest, OnlyMinimisingStopsTheFrames) {
    const test::ScratchDir scratch;  // the menu's packs write the player data
    CreateSingletons();
    bAppActive = 1;
    WndProc(nullptr, WM_ACTIVATE, WA_INACTIVE, 0);  // focus lost, still visible
    EXPECT_EQ(bAppActive, 1);
    WndProc(nullptr, WM_ACTIVATE, WA_INACTIVE | (1u << 16), 0);
    EXPECT_EQ(bAppActive, 0);
    WndProc(nullptr, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(bAppActive, 1);
    DestroySingletons();
}

TEST(WndProcTest, CloseStopsTheLoopThroughQuit) {
    WindowHandle window = CreateAppWindow("test", WndProc, false, 0, 0, 800, 600);
    ASSERT_NE(window, nullptr);
    Message m;
    // Emptied first, so that the next message GetMessage finds is the one that closing has queued.
    while (PeekMessage(m, true)) {}
    bAppActive = 1;
    EXPECT_EQ(WndProc(window, WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(bAppActive, 0);
    // As on Windows, GetMessage returns false for WM_QUIT, which is what ends a message loop, but
    // still fills in the message.
    EXPECT_FALSE(GetMessage(m));  // WM_QUIT is waiting: no block
    EXPECT_EQ(m.message, WM_QUIT);
    DestroyAppWindow(window);
    ShutdownWindowing();
}

}  // namespace
