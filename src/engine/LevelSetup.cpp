/*
 * Copies the pack manager's level into the global grids, resetting the world before the object
 * grid is built.
 */
#include "engine/LevelSetup.h"

#include "engine/GameState.h"
#include "engine/Singletons.h"
#include "gamedata/Level.h"

void CopyLevelGrids() {
    const PackManager& packs = g_Menu->PackManager;
    Level = packs.BuildTileGrid();
    MarkerGrid = packs.BuildMarkerGrid();
    nLevelIndex = packs.nLevel;
    g_World->Reset();
    ObjectGrid = packs.BuildObjectGrid();
}
