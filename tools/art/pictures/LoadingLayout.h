#pragma once
// What the loading pictures share: where the game puts the progress dots, and the
// plaque in the middle that names what is loading and holds the dots' track.

#include <string>

#include "kit/Palette.h"
#include "kit/Shapes.h"

namespace art::loading {

constexpr int kWidth = 800, kHeight = 600;
// The game centres dot i at (kFirstDotX + kDotPitch * i, kDotY), i = 0..11.
constexpr double kFirstDotX = 344, kDotY = 331, kDotPitch = 10;
constexpr int kDots = 12;

// A rounded plaque centred on the dot row with a small caption line (gold capitals)
// and a title line above the dot track.
void DrawPlaque(cairo_t* cr, const std::string& caption, const std::string& title, Colour panel, Colour groove);

}  // namespace art::loading
