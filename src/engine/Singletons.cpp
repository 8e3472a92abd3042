#include "engine/Singletons.h"

Singleton<AppWindow> g_Window;
Singleton<FrameTimer> g_Timer;

void CreateSingletons() {
    g_Window.Create();
    g_Timer.Create();
}

void DestroySingletons() {
    g_Timer.Destroy();
    g_Window.Destroy();
}
