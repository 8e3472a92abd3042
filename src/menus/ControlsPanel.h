#pragma once
// The controls page (the menu's Aditional page): the boxes that bind the keys and
// controller buttons of play. The menu makes it at its first Init and keeps it for
// the whole run; its pictures are loaded and released with the menu's.

#include "engine/BitmapFont.h"
#include "engine/SpriteDrawer.h"

class ControlsPanel : public SpriteDrawer {
public:
    // The menu's font, which the panel prints its key names with but does not own.
    void Init(BitmapFont* font);
    // Controls.ini: the bindings read back (changes dropped), written, or the
    // built-in set restored and written at once.
    void LoadControls();
    void SaveControls();
    void ResetToDefault();
    // The frame's update while the page is not shown.
    void FadeOut();
    void Release();

    bool bDrawn = false;  // drawn this frame; the menu clears it every frame
    BitmapFont* pFont = nullptr;
};
