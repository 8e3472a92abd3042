#include "gameplay/RuleGlobals.h"

int nLevelsSinceGod = 0;
int nLevelsSinceBonusBox = 0;
int bGreatKickPlayed = 0;
double fBonusBoxTimer = 0.0;
