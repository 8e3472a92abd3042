/*
 * Refills the global level grids from the menu's current pack level.
 */
#include "app/LevelSetup.h"

#include "app/Singletons.h"
#include "engine/GameState.h"
#include "gamedata/Level.h"

void CopyLevelGrids() {
    const PackManager& packs = g_Menu->PackManager;
    Level = packs.BuildTileGrid();
    MarkerGrid = packs.BuildMarkerGrid();
    nLevelIndex = packs.nLevel;
    // ObjectGrid still holds its earlier contents while this runs.
    g_World->Reset();
    ObjectGrid = packs.BuildObjectGrid();
}

int WorldOfCurrentLevel() { return g_Menu->PackManager.GetPlayableWorld(); }
