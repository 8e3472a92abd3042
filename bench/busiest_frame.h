#pragma once
// A frame drawn the way the game draws its busiest one, on the game's own pictures: set
// up after the busy-effects frame (it draws those effects too), torn down before it.

class SpriteDrawer;

// Loads the scenery of the first world and the interface's score font, lays out a
// level of blocks and registers the benchmark; false when a picture does not load.
bool SetUpBusiestFrame(SpriteDrawer& drawer);
void TearDownBusiestFrame();
