#pragma once
// What a game loads when it starts: the parameter blocks of every object kind and the
// play controls. The texture tables of the object kinds join this class later.

class GameResources {
public:
    // Reads every parameter file under Data\Config into its parameter block
    // (Parameters.h). Nothing is reported: a missing file, section or key leaves the
    // default, and the game goes on with it.
    void LoadParameters();

    // Reads Controls.ini into ControlKeys and the joystick settings. A missing file or
    // key gives its default silently: key 2, joystick value -1.
    void LoadControls();
};
