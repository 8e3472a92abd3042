#pragma once
// Renders a recipe's characters with FreeType into a glyph sheet and the widths of its
// description.
//
// How the widths are chosen: the game advances its pen by w(cur) + w(prev) - cell width
// from one glyph centre to the next, and draws each cell centred on the pen. So each
// glyph is drawn with its advance box centred in its cell, and w = (cell width + a) / 2,
// where a is the glyph's advance plus one outline width plus the tracking: two
// neighbours then sit exactly (a(prev) + a(cur)) / 2 apart, the spacing the face's
// designer gave them, give or take the rounding of w to whole pixels.

#include <string>

#include "FontDescription.h"
#include "ImageFile.h"
#include "Recipe.h"

namespace fontgen {

struct RenderedFont {
    toolkit::Image sheet;
    FontDescription description;
};

// Throws toolkit::ToolError naming the recipe line when the face cannot be read, lacks
// a character, or a glyph does not fit its cell.
RenderedFont RenderFont(const Recipe& recipe, const std::string& facePath);

}  // namespace fontgen
