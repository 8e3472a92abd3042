#pragma once
// The program's global singletons, in the order they are built:
//   g_Input    the input devices
//   g_Window   the main window
//   g_Timer    the frame timer
// Later objects of the program join this list in their place as they are written.

#include "engine/AppWindow.h"
#include "engine/FrameTimer.h"
#include "engine/Input.h"
#include "engine/Singleton.h"

extern Singleton<Input> g_Input;
extern Singleton<AppWindow> g_Window;
extern Singleton<FrameTimer> g_Timer;

// Builds every singleton in order; DestroySingletons runs their destructors in reverse.
void CreateSingletons();
void DestroySingletons();
