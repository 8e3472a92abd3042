/*
 * Turns a FontDescription into the bytes of its file: a fixed header, then one record per glyph in
 * vector order.
 */
#include "FontDescription.h"

namespace fontgen {
namespace {

void Put16(std::vector<std::uint8_t>& out, int v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    out.push_back(static_cast<std::uint8_t>(u));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
}

}  // namespace

std::vector<std::uint8_t> EncodeFontDescription(const FontDescription& font) {
    std::vector<std::uint8_t> out;
    // 16 header bytes and 6 per glyph, so 10 glyphs take 76 bytes.
    out.reserve(16 + 6 * font.glyphs.size());
    // Lowest byte first: 0x0000463E goes out as 3E 46 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(kFontMagic >> (8 * i)));
    Put16(out, static_cast<int>(font.glyphs.size()));
    Put16(out, font.cellWidth);
    Put16(out, font.cellHeight);
    Put16(out, font.perRow);
    Put16(out, 0);  // spare
    Put16(out, 0);  // unused
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        // The index is the cell number, so reordering glyphs renumbers the cells.
        Put16(out, static_cast<int>(i));  // cell number: the game indexes widths by it
        out.push_back(font.glyphs[i].character);
        out.push_back(0);
        Put16(out, font.glyphs[i].width);
    }
    return out;
}

}  // namespace fontgen
