#pragma once
// Setting up the current level's grids, as a game start, the next level and the
// next-level cheat all do it.

// Copies the current level's layers from the packs, in the order the world and the
// game's level set-up rely on: the tile grid into Level, the marker grid into MarkerGrid
// and the level index into nLevelIndex; then the world's level start (block tiles and
// point lists); then the object grid into ObjectGrid, which the game's set-up reads.
void CopyLevelGrids();

// The world of the current level for nWorld: 0 to 3 (PackManager::GetPlayableWorld).
int WorldOfCurrentLevel();
