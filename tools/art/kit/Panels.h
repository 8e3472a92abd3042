#pragma once
// Interface pieces drawn into pictures: rounded plaques and the track of sockets the
// loading screen's progress dots fill.

#include <cairo.h>

#include "Palette.h"
#include "Shapes.h"

namespace art {

// A rounded panel: a soft drop shadow, the fill fading from `fill` to a shade of it,
// a light inner rim and the outline.
void Plaque(cairo_t* cr, Box box, double radius, Colour fill, double outlineWidth);

// The loading screen draws its dots centred at (firstX + pitch * i, y) for i = 0..count-1;
// this draws the sunken sockets they sit in, on a rounded groove.
void DotTrack(cairo_t* cr, double firstX, double y, int count, double pitch, Colour groove);

// The progress dot itself, `size` pixels square, centred in its picture.
void ProgressDot(cairo_t* cr, double size);

}  // namespace art
