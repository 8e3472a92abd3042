#include "gamedata/GameResources.h"

#include "gamedata/Controls.h"
#include "platform/profile.h"

namespace {

struct ControlKeyRow {
    const char* key;
    short ControlKeySet::*field;
};

struct JoystickRow {
    const char* key;
    int* setting;
};

// In the file's reading order, which is not the record's.
constexpr ControlKeyRow kKeyRows[] = {
    {"Up", &ControlKeySet::KeyUp},     {"Down", &ControlKeySet::KeyDown},   {"Jump", &ControlKeySet::KeyJump},
    {"Left", &ControlKeySet::KeyLeft}, {"Right", &ControlKeySet::KeyRight}, {"Fire", &ControlKeySet::KeyFire},
};

const JoystickRow kJoystickRows[] = {
    {"JoyPlusX", &nJoyPlusX}, {"JoyMinusX", &nJoyMinusX}, {"JoyPlusY", &nJoyPlusY}, {"JoyMinusY", &nJoyMinusY},
    {"JoyFire", &nJoyFire},   {"JoyJump", &nJoyJump},     {"JoyESC", &nJoyESC},
};

constexpr int kDefaultKey = 2;
constexpr int kDefaultJoystick = -1;

}  // namespace

void GameResources::LoadControls() {
    for (const auto& row : kKeyRows)
        ControlKeys.*row.field =
            static_cast<short>(platform::ProfileGetInt(kControlsSection, row.key, kDefaultKey, kControlsPath));
    for (const auto& row : kJoystickRows)
        *row.setting = platform::ProfileGetInt(kControlsSection, row.key, kDefaultJoystick, kControlsPath);
}
