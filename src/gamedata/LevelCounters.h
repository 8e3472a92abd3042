#pragma once
// The rule counters that the world's level start moves as well as the game rules: the
// world adds a level to the God and bonus-box counts and clears the per-level ones. The
// game sets them up when a game starts (the rest of the rule counters are in
// gameplay/RuleGlobals.h).

// Levels since the last God bonus.
extern int nLevelsSinceGod;
// Levels since the last bonus box.
extern int nLevelsSinceBonusBox;
// Time of the current level, for the bonus box (time units).
extern double fBonusBoxTimer;
// The GreatKick sound of this level has played.
extern int bGreatKickPlayed;
