#pragma once
// The loading screen: while a level, a new pack or the menu is being loaded, a loading
// picture with a row of progress dots, drawn and presented on its own each time the
// loading code reports a step from 1 to 12. At start-up the game's name picture is
// shown as well.

#include "engine/Texture.h"

// One progress dot; the loading pictures of worlds 0 to 3; the menu's loading picture
// (shown while the menu is rebuilt after a game); the name picture of start-up.
extern Texture texProgress;
extern Texture texLoading[4];
extern Texture texLoadingMenu;
extern Texture texName;

// The number of dots shown, 0 to 12.
extern int nLoadingStep;

// Loads the progress dot and the five loading pictures; one that fails stays empty
// (its error box has been shown).
void LoadLoadingScreens();
// The same in two halves: the dot, and the world and menu pictures.
void LoadProgressDot();
void LoadLoadingPictures();
// Releases every loading picture that is loaded, the name picture included.
void ReleaseLoadingScreens();

// Clears the screen and draws, each when it applies: the world's loading picture and
// its dots while a level is set up (bStartLevel), the menu's while the menu is rebuilt
// (bReturnToMenu), and the name picture with its own dots when asked for and loaded.
// Then presents.
void DrawLoadingScreen(bool withName);
// Steps 1 to 12 set the dots and redraw, with the name picture; any other is ignored.
void SetLoadingStep(int step);
