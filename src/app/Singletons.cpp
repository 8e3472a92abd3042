/*
 * Defines the menu, world, interface and game holders; RunProgram creates the objects before
 * WinMain and destroys them after.
 */
#include "app/Singletons.h"

Singleton<Menu> g_Menu;
Singleton<World> g_World;
Singleton<GameInterface> g_Interface;
Singleton<Game> g_Game;

void CreateSingletons() {
    g_Input.Create();
    g_D3D.Create();
    g_Screen.Create();
    g_Window.Create();
    g_Timer.Create();
    g_Menu.Create();
    g_World.Create();
    g_Interface.Create();
    g_Game.Create();
}

void DestroySingletons() {
    // The game's destructor runs while g_Menu and the engine singletons still exist.
    g_Game.Destroy();
    g_Interface.Destroy();
    g_World.Destroy();
    g_Menu.Destroy();
    g_Timer.Destroy();
    g_Window.Destroy();
    g_Screen.Destroy();
    g_D3D.Destroy();
    g_Input.Destroy();
}
