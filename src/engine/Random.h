#pragma once
// The game's one random-number generator: every random draw of the program comes from
// it, in a fixed order, so a seeded run repeats exactly. state = state * 214013 +
// 2531011 (mod 2^32); each draw gives bits 16 to 30 of the new state (0 to 32767).

// The next number, 0 to 32767.
int GameRand();
// Restarts the sequence from `seed`.
void GameSrand(unsigned seed);
