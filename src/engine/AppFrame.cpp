#include "engine/App.h"
#include "engine/GameState.h"
#include "engine/Singletons.h"

void AppFrame() {
    // Not yet built: the colour-depth switch and the lost-device check.

    g_Timer->UpdateFrameTimer();

    bLastLevel = g_Menu->PackManager.IsLastLevel() ? 1 : 0;

    // Not yet built: advancing the screen shakes.

    // Without a device there is nothing to draw: the frame ends here. Not yet built:
    // the device, the menu frame, the game frame and the present.
}
