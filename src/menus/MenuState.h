#pragma once
// The front end's values that live for the whole run rather than in one Menu::Init:
// the screen fade, the background's scroll, the cursor's pointing flag, the playlist's
// place and whether the menu has been built before.

// 0 to 100: the brightness of the whole menu while it fades in, or out as a game starts.
extern double fMenuFade;
// 0 to 1024: how far the background strip has moved to the right.
extern double fBackgroundScroll;
// Set by every widget the cursor is over while it updates; the cursor then points.
extern bool bCursorOverButton;
// The next track of the gameplay playlist; games go on where the last one stopped.
extern int nMusicTrack;
// 1 until the first Menu::Init of the run: that one takes the stage from the profile.
extern int bFirstMenuInit;
