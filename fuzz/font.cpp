// The bitmap font description (.fpt) from disk: whatever its counts and cell numbers,
// text is measured and laid out from glyphs that exist, in cells on the sheet.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/BitmapFont.h"

namespace {

constexpr const char* kDescription = "Data\\Game\\Fuzz\\font.fpt";
constexpr int kSheetSide = 256;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartInScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteGameFile(kDescription, data, size);
    BitmapFont font;
    // A sheet the size of the game's font sheets, without its picture: layout only.
    font.texFont.Width = font.texFont.Height = kSheetSide;
    font.LoadFontDescription(kDescription);

    std::string text;
    for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
    font.GetTextWidth(1.0, text.c_str());
    std::vector<GlyphQuad> quads;
    font.LayoutText(text.c_str(), 400, 300, 2.0, 0, 1, 0xFFFFFFFF, quads);
    for (const GlyphQuad& quad : quads) {
        const RECT& cell = quad.cell;
        FUZZ_EXPECT(cell.left >= 0 && cell.top >= 0 && cell.right <= kSheetSide && cell.bottom <= kSheetSide,
                    "a glyph cell off the sheet");
    }
    for (char c : text) {
        const int glyph = font.FindGlyph(c);
        FUZZ_EXPECT(glyph == kNoGlyph || (glyph >= 0 && static_cast<std::size_t>(glyph) < font.Glyphs.size()),
                    "a glyph outside the list");
    }
    return 0;
}
