#pragma once
// A frame of the attract demo: the whole program started on a copy of the game's data
// with the demo asked for, then one AppFrame a benchmark iteration on a test clock. The
// program makes its own window, so this runs when no other window is open.

// Registers the benchmark.
void RegisterDemoFrame();
