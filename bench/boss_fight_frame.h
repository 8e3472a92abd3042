#pragma once
// The boss-fight frame of the drawing benchmark: a game played on the run folder's data
// until its balloon fight is in full swing, then stepped and drawn frame by frame. Set
// up once the picture device is there, torn down before it goes.

class SpriteDrawer;

// Plays the fight's opening and registers the two benchmarks; false when the data does
// not load or the fight is not on. `rendererName` labels the drawing figures.
bool SetUpBossFightFrame(SpriteDrawer& drawer, const char* rendererName);
void TearDownBossFightFrame();
