#pragma once
// The game's title lettering, shared by the start-up title and the menu's logo: the
// big word piled up like snow, letter by letter, and the red ribbon banner.

#include <cairo.h>

#include <string>

namespace art::title {

// The word letter by letter, each tilted a little and bobbing, with its baseline at
// y; returns where the pen ends.
double BigWord(cairo_t* cr, const std::string& word, double x, double baseline, double size);

// A ribbon banner with folded tails and stitched edges, from x0 to x1, its middle at y.
void Ribbon(cairo_t* cr, double x0, double x1, double y, double h);

// The whole title: "Pomka" from x with its baseline at y, a colon of two snowballs, and
// "Frostwick Tales" on the ribbon below; at scale 1 the word is 80 pixels high.
void Lettering(cairo_t* cr, double x, double baseline, double scale);

}  // namespace art::title
