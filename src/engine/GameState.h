#pragma once
// The flags and values that several parts of the program share: the settings read at
// start-up and the state of the current game. Plain globals, as every subsystem reads
// and sets them directly.

// Settings, read once from Config.ini at start-up.
extern int bFullScreen;   // full-screen window and device
extern int bLoadingLog;   // a log line per loaded image
extern int nDepth;        // colour depth 16 or 32
extern int bVSync;        // present on the vertical retrace
extern int bShowFPS;      // draw the frame rate each frame
extern int bDebugCheats;  // short debug codes instead of the typed cheat words

// Modes and level flow.
extern int nGameMode;       // 0 menu, 1 game
extern bool bStartLevel;    // the next game frame sets up a game or a new pack
extern bool bReturnToMenu;  // the menu is to be rebuilt after a game
extern int bQuitToMenu;     // leave the game for the menu at the end of this frame
extern int bLevelComplete;  // the hero finished its level-end sequence
extern int bGameOver;       // the last life is lost
extern int bLevelDone;      // the level-complete or pack-complete panel has closed
extern int bNextPack;       // the coming level start begins a new pack
extern int bLastLevel;      // the current level is the last of its pack
extern int bFirstLevel;     // the current level is level 0 of stage 0
extern int bBossLevel;      // the current level has a boss
extern int bDemoMode;       // the attract demo is running
extern bool bSwitchDepth;   // the options page asks for the other colour depth
extern int bAppActive;      // the window is not minimised
extern int bGamePaused;     // an interface panel stops the game clock

// The current game.
extern int nDifficulty;  // 0 Easy, 1 Normal, 2 Hard
extern int nWorld;       // world 0 to 3 of the current level
extern int nLevelIndex;  // index of the current level in its pack
extern int nScore;
extern int nLives;

// Volumes 0 to 100 at which the sound plays. The music starts at Config.ini's
// DefaultVolume; the player data file then gives both.
extern int nMusicVolume;
extern int nSoundVolume;

// Time, in time units (85 a second).
extern double fGameFrameTime;  // game time of this frame, 0 while paused
extern double fUiFrameTime;    // frame time that runs on while paused
extern double fStepTime;       // length of the current fixed step
extern int bDrawPass;          // 1 while Draw renders, 0 while it only animates

// The settings file of the shell.
inline constexpr const char* kConfigPath = ".\\Data\\Config\\Config.ini";
inline constexpr const char* kConfigSection = "CONFIG";
