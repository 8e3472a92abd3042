/*
 * Holds the single definitions of the shared rule counters and flags, all zero until other code
 * sets them.
 */
#include "gameplay/RuleGlobals.h"

int nDropsToPowerUp = 0;
int nGodInterval = 0;
int nLevelsForBonusBox = 0;
int nBonusBoxTime = 0;
int bCheatPowerUpDrops = 0;
int bCheatAlwaysGod = 0;
int bFirstSnowballHintShown = 0;
int nBossMaxLife = 0;
int nBossLife = 0;
int nBossMinionCap = 0;
double fBossBarBlinkTime = 0.0;
int nBossBarBlinks = 0;
int nClimbingMonsters = 0;
int BombsNum = 0;
