/*
 * Defines the shared globals with the values they hold until other code sets them, such as a
 * windowed 32-bit display and menu mode.
 */
#include "engine/GameState.h"

int bFullScreen = 0;
int bLoadingLog = 0;
int nDepth = 32;
int bVSync = 0;
int bShowFPS = 0;
int bDebugCheats = 0;

int nGameMode = 0;
bool bStartLevel = false;
bool bReturnToMenu = false;
int bQuitToMenu = 0;
int bLevelComplete = 0;
int bGameOver = 0;
int bLevelDone = 0;
int bNextPack = 0;
int bLastLevel = 0;
int bFirstLevel = 0;
int bBossLevel = 0;
int bDemoMode = 0;
bool bSwitchDepth = false;
int bAppActive = 0;
int bGamePaused = 0;

int nDifficulty = 0;
int nWorld = 0;
int nLevelIndex = 0;
int nScore = 0;
int nLives = 0;

int nMusicVolume = 50;
int nSoundVolume = 100;

// Both frame times stay 0 through the first timer update, which has no earlier reading to
// subtract.
double fGameFrameTime = 0.0;
double fUiFrameTime = 0.0;
double fStepTime = 0.0;
int bDrawPass = 0;
