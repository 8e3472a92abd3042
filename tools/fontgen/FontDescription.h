#pragma once
// The game's bitmap-font description (.fpt), little-endian:
//   header (16 bytes): uint32 magic 0x0000463E, int16 glyph count, int16 cell width,
//   int16 cell height, int16 cells per row, int16 spare (0), 2 bytes unused (0);
//   then one 6-byte record per glyph: int16 cell number (= the record's index),
//   uint8 character, 1 byte unused (0), int16 width.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fontgen {

constexpr std::uint32_t kFontMagic = 0x0000463E;

struct GlyphRecord {
    unsigned char character = 0;
    int width = 0;  // the pen rule's width: (cell width + advance) / 2
};

struct FontDescription {
    int cellWidth = 0;
    int cellHeight = 0;
    int perRow = 0;
    std::vector<GlyphRecord> glyphs;  // record i draws cell i
};

std::vector<std::uint8_t> EncodeFontDescription(const FontDescription& font);

}  // namespace fontgen
