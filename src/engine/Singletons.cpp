/*
 * Builds the window, the timer and the menu, then destroys them in reverse order.
 */
#include "engine/Singletons.h"

Singleton<AppWindow> g_Window;
Singleton<FrameTimer> g_Timer;
Singleton<Menu> g_Menu;

void CreateSingletons() {
    g_Window.Create();
    g_Timer.Create();
    g_Menu.Create();
}

void DestroySingletons() {
    g_Menu.Destroy();
    g_Timer.Destroy();
    g_Window.Destroy();
}
