#pragma once
// The menu: the game's whole front end, which also holds the packs, players and
// scores for the rest of the program. For now it holds the PackManager alone; the
// menu's pages, pictures and buttons join it when the menu is built.

#include "gamedata/PackManager.h"

class Menu {
public:
    ::PackManager PackManager;
};
