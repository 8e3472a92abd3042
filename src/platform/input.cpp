/*
 * Turns SDL's keyboard and joystick state into the byte arrays and scaled axes the game reads, or
 * substitutes a state set by a test. An InputSystem makes the devices; a device must then be
 * acquired, and its reads pass through HasFocus before they reach either source. One file-wide
 * TestInput is shared by the factories and the reads. It has no lock, and switching it on or off
 * also affects devices that already exist.
 */
#include "platform/input.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

// The code is a byte, so it can index the 256-entry KeyboardState without a range check.
struct ScancodeKey {
    SDL_Scancode scancode;
    std::uint8_t code;  // DirectInput key code
};

// Every key the game has a key code for: the named keys first, in code order, then
// the few unnamed ones a real keyboard state reports as well.
constexpr ScancodeKey kScancodeKeys[] = {
    {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},
    {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},
    {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_W, 17},
    {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},
    {SDL_SCANCODE_T, 20},
    {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23},
    {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},
    {SDL_SCANCODE_D, 32},
    {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},
    {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_Z, 44},
    {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50},
    {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_CAPSLOCK, 58},
    {SDL_SCANCODE_F1, 59},
    {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},
    {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},
    {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},
    {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69},
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_F11, 87},
    {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_F13, 100},
    {SDL_SCANCODE_F14, 101},
    {SDL_SCANCODE_F15, 102},
    {SDL_SCANCODE_KP_ENTER, 156},
    {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_HOME, 199},
    {SDL_SCANCODE_UP, 200},
    {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203},
    {SDL_SCANCODE_RIGHT, 205},
    {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208},
    {SDL_SCANCODE_PAGEDOWN, 209},
    {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211},
    // Keys without a name.
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_SCROLLLOCK, 70},
    {SDL_SCANCODE_NONUSBACKSLASH, 86},
    {SDL_SCANCODE_PRINTSCREEN, 183},
    {SDL_SCANCODE_PAUSE, 197},
    {SDL_SCANCODE_LGUI, 219},
    {SDL_SCANCODE_RGUI, 220},
    {SDL_SCANCODE_APPLICATION, 221},
};

// SDL numbers opened controllers from 0 up, so -1 can't collide with a real instance id.
constexpr std::int32_t kTestJoystick = -1;

// The defaults describe a focused window, no keys down, no controller and devices that can be
// made; both mode switches return to them by assigning a fresh value.
struct TestInput {
    bool enabled = false;
    KeyboardState keys{};
    bool focused = true;
    bool joystickAttached = false;
    JoystickState joystick{};
    bool keyboardFails = false;
    bool mouseFails = false;
};
TestInput test;

// Foreground devices: only the window with the keyboard focus gets input.
bool HasFocus(WindowHandle window) {
    // In test mode the window isn't looked at, so no real SDL window is needed.
    if (test.enabled) return test.focused;
    // SDL returns null when none of its windows has the focus, so a null window is ruled out
    // before the comparison could match it.
    return window != nullptr && SDL_GetKeyboardFocus() == static_cast<SDL_Window*>(NativeWindow(window));
}

}  // namespace

// Works through the table rather than the scancodes, so keys without an entry are ignored. For
// example, SDL's scancode 30 (the 1 key) sets out[2] to 0x80. Entries at or beyond `count` stay
// up, and a null array gives all keys up.
void KeyStateFromScancodes(const std::uint8_t* scancodeState, int count, KeyboardState& out) {
    out.fill(0);
    if (scancodeState == nullptr) return;
    for (const auto& key : kScancodeKeys)
        if (key.scancode < count && scancodeState[key.scancode] != 0) out[key.code] = kDownBit;
}

// Multiplies before dividing to keep the precision: 16384 gives 16384000 / 32767 = 500. Division
// truncates toward zero, so raw values from -32 to 32 give 0, and -32768 gives -1000.
int ScaleJoystickAxis(int raw) {
    return std::clamp(raw * kJoyAxisRange / SDL_JOYSTICK_AXIS_MAX, -kJoyAxisRange, kJoyAxisRange);
}

void KeyboardDevice::GetDeviceState(KeyboardState& out) const {
    // Cleared before the checks, so an early return leaves no key stuck down from the previous
    // read.
    out.fill(0);
    if (!acquired || !HasFocus(window)) return;
    if (test.enabled) {
        out = test.keys;
        return;
    }
    int count = 0;
    // SDL owns this array and refreshes it as events are pumped; without pumping, the same state
    // is read again.
    const Uint8* state = SDL_GetKeyboardState(&count);
    KeyStateFromScancodes(state, count, out);
}

// The controller is looked up by id instead of through a kept pointer, because shutting down the
// joystick subsystem may already have closed it. The device can therefore outlive its InputSystem.
JoystickDevice::~JoystickDevice() {
    if (source == kTestJoystick || SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
    if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(source)) SDL_JoystickClose(joystick);
}

void JoystickDevice::Poll() {
    if (source != kTestJoystick && SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_JoystickUpdate();
}

void JoystickDevice::GetDeviceState(JoystickState& out) const {
    out = JoystickState{};
    if (!acquired || !HasFocus(window)) return;
    if (source == kTestJoystick) {
        // Checked at each read, so detaching the test controller or leaving test mode silences a
        // device already made.
        if (test.enabled && test.joystickAttached) out = test.joystick;
        return;
    }
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(source);
    if (joystick == nullptr || !SDL_JoystickGetAttached(joystick)) return;
    // SDL reports a negative count on failure, which leaves the axes at 0 here and skips the
    // button loop below.
    const int axes = SDL_JoystickNumAxes(joystick);
    if (axes > 0) out.lX = ScaleJoystickAxis(SDL_JoystickGetAxis(joystick, 0));
    if (axes > 1) out.lY = ScaleJoystickAxis(SDL_JoystickGetAxis(joystick, 1));
    const int buttons = std::min(SDL_JoystickNumButtons(joystick), kJoyButtonCount);
    for (int n = 0; n < buttons; ++n)
        out.rgbButtons[n] = SDL_JoystickGetButton(joystick, n) != 0 ? kDownBit : 0;
}

// Never returns null: a failed joystick start is only remembered in the flag. Test mode leaves
// SDL's subsystem alone and passes false, so the destructor has nothing to undo.
std::unique_ptr<InputSystem> InputSystem::Create() {
    if (test.enabled) return std::unique_ptr<InputSystem>(new InputSystem(false));
    return std::unique_ptr<InputSystem>(new InputSystem(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0));
}

InputSystem::~InputSystem() {
    // SDL counts subsystem starts, so only a successful one may be paired with a quit; an extra
    // quit could end another user's share.
    if (joysticks) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

std::unique_ptr<KeyboardDevice> InputSystem::CreateKeyboard(WindowHandle window) {
    if (window == nullptr || (test.enabled && test.keyboardFails)) return nullptr;
    return std::make_unique<KeyboardDevice>(window);
}

// The window is only a precondition here; the mouse device doesn't keep it.
std::unique_ptr<MouseDevice> InputSystem::CreateMouse(WindowHandle window) {
    if (window == nullptr || (test.enabled && test.mouseFails)) return nullptr;
    return std::make_unique<MouseDevice>();
}

std::unique_ptr<JoystickDevice> InputSystem::OpenFirstJoystick(WindowHandle window) {
    if (window == nullptr) return nullptr;
    if (test.enabled)
        return test.joystickAttached ? std::make_unique<JoystickDevice>(window, kTestJoystick) : nullptr;
    if (!joysticks) return nullptr;
    // The index i is only a position in the current list and can shift as controllers come and go,
    // so the device keeps the instance id. From then on its destructor is responsible for closing
    // the controller.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_Joystick* joystick = SDL_JoystickOpen(i))
            return std::make_unique<JoystickDevice>(window, SDL_JoystickInstanceID(joystick));
    return nullptr;
}

// Starts from a fresh state, so keys, focus, controller and failure settings must be set after
// this call, not before.
void UseTestInput() {
    test = TestInput{};
    test.enabled = true;
}

void UseRealInput() { test = TestInput{}; }

// Codes outside 0 to 255 are ignored, so -1 for a key without a code does no harm.
void SetTestKey(int code, bool down) {
    if (code >= 0 && code < kKeyCount) test.keys[code] = down ? kDownBit : 0;
}

void ClearTestKeys() { test.keys.fill(0); }
void SetTestFocus(bool focused) { test.focused = focused; }
void AttachTestJoystick(bool attached) { test.joystickAttached = attached; }
void SetTestJoystick(const JoystickState& state) { test.joystick = state; }

// The empty result lets a caller tell test input being off from a test window without focus.
std::optional<bool> TestInputFocus() {
    if (!test.enabled) return std::nullopt;
    return test.focused;
}

// Sets both flags at once, so (true, false) also lets mice be made again. They are consulted only
// when a device is created; existing ones keep working.
void FailTestDevices(bool keyboard, bool mouse) {
    test.keyboardFails = keyboard;
    test.mouseFails = mouse;
}

}  // namespace platform
