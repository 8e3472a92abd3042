#include "app/LevelSetup.h"

#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "gamedata/Level.h"

void CopyLevelGrids() {
    const PackManager& packs = g_Menu->PackManager;
    Level = packs.BuildTileGrid();
    MarkerGrid = packs.BuildMarkerGrid();
    nLevelIndex = packs.nLevel;
    g_World->Reset();
    ObjectGrid = packs.BuildObjectGrid();
}

int WorldOfCurrentLevel() {
    const PackManager& packs = g_Menu->PackManager;
    const unsigned world = packs.GetWorld();
    if (world <= 3) return static_cast<int>(world);
    LogPrintf(pLog, "The level's world %u is not one of the worlds 0 to 3: world 0 is used\n", world);
    return 0;
}
