#include "gamedata/Controls.h"

// What play uses before the first game start has read the file.
ControlKeySet ControlKeys;
int nJoyPlusX = 100;
int nJoyMinusX = 100;
int nJoyPlusY = 100;
int nJoyMinusY = 100;
int nJoyFire = 0;
int nJoyJump = 0;
int nJoyESC = 0;
