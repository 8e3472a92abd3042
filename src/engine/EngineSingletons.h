#pragma once
// The engine's own singletons, the first five of the program's list (app/Singletons.h
// builds and destroys the whole list in its order):
//   g_Input    the input devices
//   g_D3D      the picture device
//   g_Screen   the screen drawer (scene, present, clear, frame-rate text)
//   g_Window   the main window
//   g_Timer    the frame timer
// They are declared here so that engine code such as the loading screen can reach them.

#include "engine/AppWindow.h"
#include "engine/FrameTimer.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Singleton.h"
#include "engine/SpriteDrawer.h"

extern Singleton<Input> g_Input;
extern Singleton<Renderer> g_D3D;
extern Singleton<SpriteDrawer> g_Screen;
extern Singleton<AppWindow> g_Window;
extern Singleton<FrameTimer> g_Timer;
