/*
 * Defines the storage of the rule counters, each starting at zero.
 */
#include "gamedata/LevelCounters.h"

int nLevelsSinceGod = 0;
int nLevelsSinceBonusBox = 0;
double fBonusBoxTimer = 0.0;
int bGreatKickPlayed = 0;
