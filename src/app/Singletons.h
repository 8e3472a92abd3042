#pragma once
// The program's global singletons, in the order they are built:
//   g_Input    the input devices
//   g_D3D      the picture device
//   g_Screen   the screen drawer (scene, present, clear, frame-rate text)
//   g_Window   the main window
//   g_Timer    the frame timer
//   g_Menu     the menu, holding the packs, players and scores
//   g_World    the scenery of the level being played
//   g_Interface the in-game interface over a running level
//   g_Game     the game: the level's objects and its rules
// The first five are the engine's (engine/EngineSingletons.h). Later objects of the
// program join this list in their place as they are written.

#include "engine/EngineSingletons.h"
#include "engine/Singleton.h"
#include "gamedata/World.h"
#include "gameplay/Game.h"
#include "gameplay/GameInterface.h"
#include "menus/Menu.h"

extern Singleton<Menu> g_Menu;
extern Singleton<World> g_World;
extern Singleton<GameInterface> g_Interface;
extern Singleton<Game> g_Game;

// Builds every singleton in order; DestroySingletons runs their destructors in reverse.
void CreateSingletons();
void DestroySingletons();
