#pragma once
// The controls of play: the six keyboard keys and the controller's settings, copied
// from Controls.ini at every game start (GameResources::LoadControls) and read by the
// hero, the in-game interface and the menu. Key codes are DirectInput key codes and
// buttons count from 0; -1 means none. Read them through Input::IsKeyDown and
// Input::IsJoyButtonPressed, which treat a code outside the states as not pressed.

inline constexpr const char* kControlsPath = "Data\\Config\\Controls.ini";
inline constexpr const char* kControlsSection = "CONTROLS";

struct ControlKeySet {
    short KeyUp = 0;
    short KeyDown = 0;
    short KeyLeft = 0;
    short KeyRight = 0;
    short KeyJump = 0;
    short KeyFire = 0;
};

extern ControlKeySet ControlKeys;

// The stick counts as pushed when an axis (-1000..1000) goes past these.
extern int nJoyPlusX;   // right: X above this
extern int nJoyMinusX;  // left: X below minus this
extern int nJoyPlusY;   // down: Y above this
extern int nJoyMinusY;  // up: Y below minus this
// Controller buttons.
extern int nJoyFire;  // throw
extern int nJoyJump;
extern int nJoyESC;   // Escape in play
