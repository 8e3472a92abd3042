#pragma once
// The resources of a running game: the parameter blocks of every object kind, read
// afresh at each game start.

class GameResources {
public:
    // Reads every parameter file under Data\Config into its parameter block
    // (Parameters.h). Nothing is reported: a missing file, section or key leaves the
    // default, and the game goes on with it.
    void LoadParameters();
};
