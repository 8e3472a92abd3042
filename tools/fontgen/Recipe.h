#pragma once
// A font recipe: one text file per bitmap font, saying which face to render, how large,
// in which colours, which characters, and where the sheet and the description go.
//
//   # comment
//   face        DejaVuSans-Bold.ttf            font file, looked up in the faces folder
//   size        30                             pixel size of the em
//   cell        32 40                          cell width and height in pixels
//   per_row     4                              cells per row of the sheet
//   chars       '0'-'9' '-' 0x20 32-126        character codes: 'c', decimal or 0x hex, ranges a-b
//   fill        FFFFF3B0 FFFFD447 FFFF9A3C     1 to 3 colours (ARGB), top to bottom of the capitals
//   outline     3 FF1B2A4A                     width in pixels (0 for none) and colour
//   shadow      2 2 1 A02C3E6B                 offset x y, blur radius, colour; or "none"
//   tracking    0                              extra pixels between glyphs (may be negative)
//   margin      1                              transparent border every cell keeps
//   baseline    30                             baseline row in the cell (default: capitals centred)
//   sheet       Data/Game/Interface/ScoreFont.dds
//   description Data/Game/Interface/Score.fpt
//
// Output paths are relative to the run folder, with forward slashes.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fontgen {

struct Shadow {
    int dx = 0;
    int dy = 0;
    int blur = 0;
    std::uint32_t colour = 0;
};

struct Recipe {
    std::string path;  // the recipe file, for messages

    std::string face;
    int size = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int perRow = 0;
    std::vector<unsigned char> chars;  // in record order, no duplicates
    std::vector<std::uint32_t> fill;   // 1 to 3 stops, top to bottom
    int outlineWidth = 0;
    std::uint32_t outlineColour = 0xFF1B2A4A;
    std::optional<Shadow> shadow;
    int tracking = 0;
    int margin = 1;
    std::optional<int> baseline;
    std::string sheet;
    std::string description;

    std::vector<std::pair<std::string, int>> keyLines;  // each key given, with its line

    // "recipe.txt:12" for the line a key was given on, or the bare path for a key never
    // given; used to point failures at the line to change.
    std::string Where(const std::string& key) const;
};

// Reads and checks a recipe. Throws toolkit::ToolError naming the file and line.
Recipe ReadRecipe(const std::string& path);
Recipe ParseRecipe(const std::string& path, const std::string& text);

}  // namespace fontgen
