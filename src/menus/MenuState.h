#pragma once
// The front end's values that live for the whole run rather than in one Menu::Init:
// the screen fade, the background's scroll, the cursor's pointing flag, the playlist's
// place and whether the menu has been built before; the high-score entry's working
// copy and the controller's repeat lock.

#include <array>
#include <cstdint>
#include <string>

#include "gamedata/PackManager.h"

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

// The high-score entry: set until the first menu frame after a game has looked at the
// score, and the working copy of the table being edited (names and scores of one
// difficulty, kept for the whole run).
extern int bEntryFirstCall;
extern std::array<std::string, PackManager::kTableSize> HighscoreEditRows;
extern std::array<int, PackManager::kTableSize> HighscoreEditScores;
// The controller's repeat lock: a posted key blocks the next one for a moment.
extern bool bJoyRepeatLock;
extern std::uint32_t JoyRepeatTime;
