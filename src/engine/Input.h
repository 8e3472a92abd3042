#pragma once
// The input devices and what the game knows about keys: the keyboard, the mouse and
// the first controller (held in globals and read directly by the hero, the interface,
// the menu and the controls page), the names of key codes and controller buttons that
// the controls page shows and stores, and the window of the last 30 typed characters
// in which the cheat words are looked for.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/input.h"
#include "platform/types.h"
#include "platform/window.h"

// Key codes and button numbers as the settings store them; -1 means none.
inline constexpr short kNoKey = -1;
inline constexpr std::size_t kTypedCharsLength = 30;
// Room for every text JoyButtonName writes ("Button 32768" and its terminator).
inline constexpr std::size_t kJoyButtonNameSize = 16;

class Input {
public:
    // Creates the keyboard, the mouse and the first controller that opens, for the
    // window. 0, or the failing step's result; no controller is no failure.
    HRESULT InitDirectInput(const void* instance, platform::WindowHandle window);
    // Acquires (1) or unacquires (0) every device that exists; 0.
    HRESULT AcquireInput(platform::WindowHandle window, int acquire);
    // Whether any of the controller's 32 buttons is down; false without a controller.
    bool IsJoyButtonDown();
    // Unacquires and releases the keyboard, the mouse and the controller, then the
    // input system. Safe to repeat.
    void ReleaseDirectInput();

    // Code -1 names "None", the 100 codes of a key with a name name it; any other code
    // leaves `name` as it was, so callers set it first.
    static void KeyName(short code, const char** name);
    // The code from its text, two hex digits and a blank ("1c "); 1 when the text is
    // one of the named keys' (code set), else 0 and the code is left as it was.
    static int KeyCodeFromText(short* code, const char* text);
    // "None" for -1, else "Button n" counting from 1, written into `buffer`.
    static const char* JoyButtonName(short button, std::span<char> buffer);
    // The button number as the text reads as a number, truncated; always 1.
    static int JoyButtonFromText(short* button, const char* text);

    // Typed-characters window: the oldest character drops out as `c` comes in.
    void PushTypedChar(char c);
    // 1 when the last characters typed are `word` (exact case); the window is then
    // reset, so one typing triggers once.
    int MatchTypedWord(std::string_view word);

    // Whether a key code is down in a keyboard state. Codes come from a settings file
    // that may hold -1, 600 or anything else: a code outside the state is never down.
    static bool IsKeyDown(const platform::KeyboardState& keys, int code);
    // Likewise for a button number of the controller: -1 and numbers past the 32
    // buttons are never pressed.
    static bool IsJoyButtonPressed(const platform::JoystickState& state, int button);
};

// The devices, held for the whole run (absent before start-up and after teardown).
extern std::unique_ptr<platform::InputSystem> pDirectInput;
extern std::unique_ptr<platform::KeyboardDevice> pKeyboard;
extern std::unique_ptr<platform::MouseDevice> pMouse;
extern std::unique_ptr<platform::JoystickDevice> pJoystick;  // absent without a controller

// The last 30 characters typed, initially 30 "0" characters.
extern std::string TypedChars;
