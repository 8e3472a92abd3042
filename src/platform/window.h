#pragma once
// The main window and its message loop. SDL's events reach the game as the window
// messages its window procedure handles, with Windows' message numbers and virtual-key
// codes, so the procedure and the loop keep their shape. Mouse positions are in the
// one 800x600 logical space, whatever the window's real size.

#include <cstdint>

#include "platform/types.h"

namespace platform {

// Every picture and every mouse position is in this one logical space.
constexpr int kLogicalWidth = 800;
constexpr int kLogicalHeight = 600;

struct Window;
using WindowHandle = Window*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using WindowProcedure = LRESULT (*)(WindowHandle, unsigned, WPARAM, LPARAM);

// Message numbers.
constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_QUIT = 0x0012;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;

// Low word of WM_ACTIVATE's wParam; its high word is nonzero when the window is minimised.
constexpr unsigned WA_INACTIVE = 0;
constexpr unsigned WA_ACTIVE = 1;

// Virtual-key codes (letters and top-row digits are their capital ASCII characters).
constexpr unsigned VK_BACK = 0x08;
constexpr unsigned VK_TAB = 0x09;
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_SHIFT = 0x10;
constexpr unsigned VK_CONTROL = 0x11;
constexpr unsigned VK_PAUSE = 0x13;
constexpr unsigned VK_CAPITAL = 0x14;
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_SPACE = 0x20;
constexpr unsigned VK_PRIOR = 0x21;
constexpr unsigned VK_NEXT = 0x22;
constexpr unsigned VK_END = 0x23;
constexpr unsigned VK_HOME = 0x24;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;
constexpr unsigned VK_INSERT = 0x2D;
constexpr unsigned VK_DELETE = 0x2E;
constexpr unsigned VK_NUMPAD0 = 0x60;
constexpr unsigned VK_MULTIPLY = 0x6A;
constexpr unsigned VK_ADD = 0x6B;
constexpr unsigned VK_SUBTRACT = 0x6D;
constexpr unsigned VK_DECIMAL = 0x6E;
constexpr unsigned VK_DIVIDE = 0x6F;
constexpr unsigned VK_F1 = 0x70;
constexpr unsigned VK_OEM_1 = 0xBA;       // ;
constexpr unsigned VK_OEM_PLUS = 0xBB;    // =
constexpr unsigned VK_OEM_COMMA = 0xBC;   // ,
constexpr unsigned VK_OEM_MINUS = 0xBD;   // -
constexpr unsigned VK_OEM_PERIOD = 0xBE;  // .
constexpr unsigned VK_OEM_2 = 0xBF;       // /
constexpr unsigned VK_OEM_3 = 0xC0;       // `
constexpr unsigned VK_OEM_4 = 0xDB;       // [
constexpr unsigned VK_OEM_5 = 0xDC;       // backslash
constexpr unsigned VK_OEM_6 = 0xDD;       // ]
constexpr unsigned VK_OEM_7 = 0xDE;       // '

constexpr unsigned LowWord(std::uintptr_t v) { return static_cast<unsigned>(v & 0xFFFF); }
constexpr unsigned HighWord(std::uintptr_t v) { return static_cast<unsigned>((v >> 16) & 0xFFFF); }
constexpr LPARAM MakePointParam(int x, int y) {
    return static_cast<LPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) | static_cast<std::uint32_t>(x & 0xFFFF));
}

struct Message {
    WindowHandle window = nullptr;
    unsigned message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Creates the main window, hidden, with the system cursor hidden over it: a framed
// window whose client area is width x height, or a borderless one covering the desktop
// (the picture letterboxed into it). Null when no window could be made.
WindowHandle CreateAppWindow(const char* title, WindowProcedure procedure, bool fullScreen, int x, int y,
                             int width, int height);
// Shows the window and, as Windows does, activates it at once (WM_ACTIVATE is sent).
void ShowAppWindow(WindowHandle window);
void DestroyAppWindow(WindowHandle window);
// Ends the windowing system after the last window is gone: the messages still queued
// go, and SDL ends unless something else still holds a part of it (see video.h).
void ShutdownWindowing();

// The main window's underlying handle for the other platform modules (an SDL_Window*).
void* NativeWindow(WindowHandle window);

bool PeekMessage(Message& out, bool remove);
// Waits for a message; false when it is WM_QUIT.
bool GetMessage(Message& out);
LRESULT DispatchMessage(const Message& message);
LRESULT DefWindowProc(WindowHandle window, unsigned message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Queues a key message for the active window; dropped when the game has no focus, as a
// message posted to no active window is.
void PostKeyMessage(unsigned message, WPARAM virtualKey);
bool HasKeyboardFocus();

// The cursor in logical coordinates, clamped to the picture.
POINT GetCursorPos();
void SetCursorPos(int x, int y);
void ShowSystemCursor(bool show);

}  // namespace platform
