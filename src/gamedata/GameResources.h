#pragma once
// What a game loads when it starts. For now the play controls; the parameter files
// and the texture tables of every object kind join this class later.

class GameResources {
public:
    // Reads Controls.ini into ControlKeys and the joystick settings. A missing file or
    // key gives its default silently: key 2, joystick value -1.
    void LoadControls();
};
