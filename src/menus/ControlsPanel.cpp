#include "menus/ControlsPanel.h"

void ControlsPanel::Init(BitmapFont* font) {
    pFont = font;
    // Not yet built: the nine boxes' places, the bindings of Controls.ini and the
    // pictures of the box and its prompts.
}

void ControlsPanel::LoadControls() {
    // Not yet built: the nine bindings read from Controls.ini, with their names.
}

void ControlsPanel::SaveControls() {
    // Not yet built: the nine bindings written to Controls.ini.
}

void ControlsPanel::ResetToDefault() {
    // Not yet built: the built-in bindings, saved and read back at once.
}

void ControlsPanel::FadeOut() {
    // Not yet built: the boxes and their names fading out.
}

void ControlsPanel::Release() {
    // Not yet built: releasing the box's and the prompts' pictures.
}
