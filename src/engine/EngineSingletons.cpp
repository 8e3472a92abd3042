/*
 * Defines the engine-wide holders that the header declares extern.
 */
#include "engine/EngineSingletons.h"

Singleton<Input> g_Input;
Singleton<Renderer> g_D3D;
Singleton<SpriteDrawer> g_Screen;
Singleton<AppWindow> g_Window;
Singleton<FrameTimer> g_Timer;
