#pragma once
// Counters and flags of the game rules that live across objects and levels. The game
// sets them up when a game starts and the rules move them during play. Those that the
// world's level start moves too are in gamedata/LevelCounters.h; whether the level has
// a boss, bBossLevel, is shared wider and lives in GameState.h.

#include "gamedata/LevelCounters.h"

// Bonus drops left until the next power-up.
extern int nDropsToPowerUp;
// Levels between two God bonuses.
extern int nGodInterval;
// Levels that must pass between two bonus boxes.
extern int nLevelsForBonusBox;
// Level time after which a bonus box may come.
extern int nBonusBoxTime;
// Debug-cheat toggles: every drop a power-up; every power-up God.
extern int bCheatPowerUpDrops;
extern int bCheatAlwaysGod;
// The FirstSnowball hint was shown in this level.
extern int bFirstSnowballHintShown;
// The boss's full life and its life now (for the status bar), and the most minions it
// throws at a time.
extern int nBossMaxLife;
extern int nBossLife;
extern int nBossMinionCap;
// The boss life bar blinks after a hit.
extern double fBossBarBlinkTime;
extern int nBossBarBlinks;
// Monsters whose climb or drop timer runs.
extern int nClimbingMonsters;
// Bomber bombs on the field, counted by the bomb rule every step.
extern int BombsNum;
