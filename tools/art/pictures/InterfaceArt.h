#pragma once
// What the in-game interface's pictures share: where the game puts their parts on the
// screen, and the pieces they are built from (the sunken wells that numbers stand in,
// the panels' plaque, the buttons' face).

#include <string>

#include "kit/Palette.h"
#include "kit/Shapes.h"
#include "kit/Text.h"

namespace art::hud {

// The status bar: 13 tiles of 64 from one 1024 x 64 picture along y 540, so only its
// rows 0 to 59 and columns 0 to 799 are on the screen. The near background covers the
// screen down to y 560, the bar's row 20; from there down every pixel must be opaque.
constexpr int kBarWidth = 1024, kBarHeight = 64;
constexpr int kBarShownWidth = 800, kBarShownHeight = 60;
constexpr int kBarOpaqueFrom = 20;
// The game centres the numbers on these points, in the bar's own rows (screen y - 540).
// A centred number's digits stand about half a glyph right of the point.
constexpr double kLevelX = 145, kLevelY = 23;
constexpr double kScoreX = 385, kScoreY = 18;
constexpr double kLivesX = 627, kLivesY = 23;

// Panels are 256 x 256, drawn centred on the screen at (400, 300), so a panel's (0, 0)
// is the screen's (272, 172).
constexpr int kPanelSide = 256;
constexpr double kPanelLeft = 272, kPanelTop = 172;

// Buttons are 64 x 48 pictures with their face where the game tests the mouse: 60 x 32
// starting 4 right of and 12 below the picture's corner.
constexpr int kButtonWidth = 64, kButtonHeight = 48;
constexpr Box kButtonFace{4, 12, 60, 32};

// A sunken, rounded well lit from the top left: its upper edge in shade, its lower rim
// catching the light.
void Well(cairo_t* cr, Box box, double radius, Colour inside);

// The panels' rounded plaque: the loading screen's, with a frost of snow on its top.
void PanelPlaque(cairo_t* cr, Box box, Colour fill);

// Gold capitals, the small line over a title.
TextStyle CaptionStyle(double size);
// The white title lettering of the panels.
TextStyle TitleStyle(double size);
// Small body lettering on a panel.
TextStyle BodyStyle(double size);

// The face of a button in its colour with its word on it, placed on kButtonFace.
void ButtonFace(cairo_t* cr, Colour colour, const std::string& word);

}  // namespace art::hud
