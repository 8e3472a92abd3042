#pragma once
// Lettering for pictures: DejaVu faces loaded from their files through FreeType (so
// every machine draws the same glyphs, whatever fontconfig would pick), filled with a
// top-to-bottom gradient inside a round navy outline.

#include <cairo.h>

#include <string>

#include "Palette.h"

namespace art {

enum class Face { Bold, Condensed, Regular };

// The file of a face; throws toolkit::ToolError when it is not installed.
std::string FontFile(Face face);

enum class Align { Left, Centre, Right };

struct TextStyle {
    Face face = Face::Bold;
    double size = 24;                      // em size in pixels
    Colour top = palette::kSnow;           // fill at the top of the letters
    Colour bottom = palette::kSnowShade;   // fill at the baseline
    double outline = 3.5;                  // 0: none
    Colour outlineColour = palette::kOutline;
    double shadow = 0;                     // drop of a soft shadow down-right; 0: none
    double spacing = 0;                    // extra pixels between letters
};

// Sets the face and size on the context (for measuring or text paths of one's own).
void UseFace(cairo_t* cr, Face face, double size);

// Width of the text as DrawText lays it out.
double TextWidth(cairo_t* cr, const std::string& utf8, const TextStyle& style);

// Draws one line of UTF-8 text with its baseline at y, aligned on x.
void DrawText(cairo_t* cr, const std::string& utf8, double x, double y, const TextStyle& style,
              Align align = Align::Centre);

}  // namespace art
