#include "engine/Singletons.h"

Singleton<Input> g_Input;
Singleton<AppWindow> g_Window;
Singleton<FrameTimer> g_Timer;

void CreateSingletons() {
    g_Input.Create();
    g_Window.Create();
    g_Timer.Create();
}

void DestroySingletons() {
    g_Timer.Destroy();
    g_Window.Destroy();
    g_Input.Destroy();
}
