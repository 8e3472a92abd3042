#pragma once
// Counters and flags of the game rules that live across objects and levels. The game
// sets them up when a game starts and the rules move them during play; the world's
// level start advances the level counters and clears the per-level state.

// Levels since the last God bonus.
extern int nLevelsSinceGod;
// Levels since the last bonus box.
extern int nLevelsSinceBonusBox;
// The GreatKick sound of this level has played.
extern int bGreatKickPlayed;
// Time of the current level, for the bonus box (time units).
extern double fBonusBoxTimer;
