#pragma once
// The program's global singletons, in the order they are built:
//   g_Input    the input devices
//   g_D3D      the picture device
//   g_Screen   the screen drawer (scene, present, clear, frame-rate text)
//   g_Window   the main window
//   g_Timer    the frame timer
//   g_Menu     the menu, holding the packs, players and scores
//   g_World    the scenery of the level being played
//   g_Game     the game: the level's objects and its rules
// Later objects of the program join this list in their place as they are written.

#include "engine/AppWindow.h"
#include "engine/FrameTimer.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Singleton.h"
#include "engine/SpriteDrawer.h"
#include "gamedata/World.h"
#include "gameplay/Game.h"
#include "menus/Menu.h"

extern Singleton<Input> g_Input;
extern Singleton<Renderer> g_D3D;
extern Singleton<SpriteDrawer> g_Screen;
extern Singleton<AppWindow> g_Window;
extern Singleton<FrameTimer> g_Timer;
extern Singleton<Menu> g_Menu;
extern Singleton<World> g_World;
// Not yet built: the in-game interface (g_Interface) comes here, before the game.
extern Singleton<Game> g_Game;

// Builds every singleton in order; DestroySingletons runs their destructors in reverse.
void CreateSingletons();
void DestroySingletons();
