#pragma once
// The keyboard, the mouse and the first game controller, read as the game's Windows
// build read its input devices: the keyboard as 256 bytes indexed by DirectInput key
// code (DIK), bit 7 set while the key is down; the controller as two axes from -1000
// to 1000 and 32 buttons, bit 7 set while down. A device reads all zeros while it is
// not acquired or while the game's window lacks the keyboard focus (the devices work
// in the foreground only). A test can put states of its own in place of SDL's.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/window.h"

namespace platform {

inline constexpr int kKeyCount = 256;         // one byte per key code
inline constexpr int kJoyButtonCount = 32;    // controller buttons the game reads
inline constexpr std::uint8_t kDownBit = 0x80;
inline constexpr int kJoyAxisRange = 1000;    // axes run from -1000 to 1000

using KeyboardState = std::array<std::uint8_t, kKeyCount>;

struct JoystickState {
    int lX = 0;  // left -1000 .. right 1000
    int lY = 0;  // up -1000 .. down 1000
    std::array<std::uint8_t, kJoyButtonCount> rgbButtons{};
};

class KeyboardDevice {
public:
    explicit KeyboardDevice(WindowHandle window) : window(window) {}
    void Acquire() { acquired = true; }
    void Unacquire() { acquired = false; }
    void GetDeviceState(KeyboardState& out) const;

private:
    WindowHandle window;
    bool acquired = false;
};

// Made, acquired and released with the other devices; the game never reads it.
class MouseDevice {
public:
    void Acquire() { acquired = true; }
    void Unacquire() { acquired = false; }

private:
    bool acquired = false;
};

class JoystickDevice {
public:
    // `source` names the opened controller; negative stands for the test controller.
    JoystickDevice(WindowHandle window, std::int32_t source) : window(window), source(source) {}
    ~JoystickDevice();
    JoystickDevice(const JoystickDevice&) = delete;
    JoystickDevice& operator=(const JoystickDevice&) = delete;

    void Acquire() { acquired = true; }
    void Unacquire() { acquired = false; }
    // Brings the controller's state up to date; call it before each GetDeviceState.
    void Poll();
    // All zeros too once the controller has been unplugged.
    void GetDeviceState(JoystickState& out) const;

private:
    WindowHandle window;
    std::int32_t source;
    bool acquired = false;
};

// The input system the devices come from. It holds SDL's joystick subsystem while it
// lives; a system without one simply finds no controller.
class InputSystem {
public:
    static std::unique_ptr<InputSystem> Create();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The devices work for one window: none is made without it.
    std::unique_ptr<KeyboardDevice> CreateKeyboard(WindowHandle window);
    std::unique_ptr<MouseDevice> CreateMouse(WindowHandle window);
    // The first attached controller that opens; null when there is none.
    std::unique_ptr<JoystickDevice> OpenFirstJoystick(WindowHandle window);

private:
    explicit InputSystem(bool joysticks) : joysticks(joysticks) {}
    bool joysticks;
};

// The keyboard state for SDL's per-scancode key array (`count` entries, nonzero while
// down): each scancode the game has a key code for sets bit 7 of that code's byte.
void KeyStateFromScancodes(const std::uint8_t* scancodeState, int count, KeyboardState& out);

// A raw SDL axis value (-32768..32767) on the game's -1000..1000 scale.
int ScaleJoystickAxis(int raw);

// Test input: while enabled the keyboard reads `SetTestKey`'s bytes, the window counts
// as focused unless told otherwise, and the controller (if attached when the devices
// are made) reads `SetTestJoystick`'s state. Device creation can be told to fail.
void UseTestInput();
void UseRealInput();
void SetTestKey(int code, bool down);
void ClearTestKeys();
void SetTestFocus(bool focused);
void AttachTestJoystick(bool attached);
void SetTestJoystick(const JoystickState& state);
void FailTestDevices(bool keyboard, bool mouse);
// While test input is on, whether the window counts as focused; nothing otherwise.
std::optional<bool> TestInputFocus();

}  // namespace platform
