/*
 * Keeps the input devices in globals and a fixed-length tail of typed characters beside them.
 * InitDirectInput creates the system and then each device from it, AcquireInput switches them on
 * or off together, and ReleaseDirectInput undoes it all. The static queries check a code's range
 * before they index a device state.
 */
#include "engine/Input.h"

std::unique_ptr<platform::InputSystem> pDirectInput;
std::unique_ptr<platform::KeyboardDevice> pKeyboard;
std::unique_ptr<platform::MouseDevice> pMouse;
std::unique_ptr<platform::JoystickDevice> pJoystick;

std::string TypedChars(kTypedCharsLength, '0');

HRESULT Input::InitDirectInput(const void*, platform::WindowHandle window) {
    pDirectInput = platform::InputSystem::Create();
    if (!pDirectInput) return E_FAIL;

    // An early return from here on leaves what was already created in the globals, where
    // ReleaseDirectInput can still free it.
    pKeyboard = pDirectInput->CreateKeyboard(window);
    if (!pKeyboard) return E_FAIL;

    pMouse = pDirectInput->CreateMouse(window);
    if (!pMouse) return E_FAIL;

    // A missing controller is no failure: the game then reads nothing from it.
    pJoystick = pDirectInput->OpenFirstJoystick(window);
    return S_OK;
}

HRESULT Input::AcquireInput(platform::WindowHandle, int acquire) {
    // Generic because the three device pointers differ in type; an absent device is skipped.
    auto apply = [acquire](auto& device) {
        if (!device) return;
        if (acquire != 0) device->Acquire();
        else device->Unacquire();
    };
    apply(pKeyboard);
    apply(pMouse);
    apply(pJoystick);
    return S_OK;
}

bool Input::IsJoyButtonDown() {
    if (!pJoystick) return false;
    // Polling comes before the read so that the state is current.
    pJoystick->Poll();
    platform::JoystickState state;
    pJoystick->GetDeviceState(state);
    for (int n = 0; n < platform::kJoyButtonCount; ++n)
        if (IsJoyButtonPressed(state, n)) return true;
    return false;
}

void Input::ReleaseDirectInput() {
    if (!pDirectInput) return;
    if (pKeyboard) pKeyboard->Unacquire();
    pKeyboard.reset();
    if (pMouse) pMouse->Unacquire();
    pMouse.reset();
    if (pJoystick) pJoystick->Unacquire();
    pJoystick.reset();
    // The system goes last because the devices were created from it.
    pDirectInput.reset();
}

void Input::PushTypedChar(char c) {
    // Dropping one character for each one added keeps the length constant.
    TypedChars.erase(0, 1);
    TypedChars.push_back(c);
}

int Input::MatchTypedWord(std::string_view word) {
    if (word.size() > TypedChars.size()) return 0;
    // Only the tail counts: after "abc", "bc" matches and "ab" does not.
    if (!TypedChars.ends_with(word)) return 0;
    // Used up: the next word has to be typed afresh.
    TypedChars.assign(kTypedCharsLength, '0');
    return 1;
}

bool Input::IsKeyDown(const platform::KeyboardState& keys, int code) {
    if (code < 0 || code >= platform::kKeyCount) return false;
    return (keys[code] & platform::kDownBit) != 0;
}

bool Input::IsJoyButtonPressed(const platform::JoystickState& state, int button) {
    if (button < 0 || button >= platform::kJoyButtonCount) return false;
    return (state.rgbButtons[button] & platform::kDownBit) != 0;
}
