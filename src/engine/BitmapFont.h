#pragma once
// Bitmap fonts: a glyph sheet (one cell per character, in rows) and a description file
// (.fpt) that lists each character's cell and width. Texts are drawn glyph by glyph as
// sprites of the sheet, measured, or laid out into positioned cells without drawing.
//
// Description (.fpt), little-endian: uint32 magic 0x0000463E, int16 glyph count,
// int16 cell width, int16 cell height, int16 cells per row, int16 spare, 2 bytes
// unused; then one 6-byte record per glyph: int16 cell number, the character, 1 byte
// unused, int16 width.
//
// The pen rule: walking the text, each glyph moves the pen by its width plus (the
// previous glyph's width - the cell width); the glyph's cell is drawn centred at
// x + pen x scale. A character the font lacks is skipped without a gap.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SpriteDrawer.h"
#include "engine/Texture.h"

// One glyph as the description stores it.
struct GlyphRecord {
    std::int16_t Cell = 0;       // the sheet cell, counted row by row; also its place in the list
    unsigned char Character = 0;
    std::int16_t Width = 0;      // the pen rule's width
};

// One glyph of a laid-out text: its centre and its rectangle on the sheet.
struct GlyphQuad {
    double x = 0.0;
    double y = 0.0;
    RECT cell{};
};

// What FindGlyph answers for a character the font lacks.
inline constexpr int kNoGlyph = 1000;

class BitmapFont : public SpriteDrawer {
public:
    BitmapFont() = default;
    ~BitmapFont() = default;

    // The sheet (its error box when it fails), then the description unless its path is
    // empty. The sheet is released by the font's owner.
    void LoadFont(std::string sheetPath, std::string descriptionPath);
    // From the archives, else from disk. A description that is missing or lacks the
    // magic changes nothing; a short or damaged one gives the glyphs it holds whole.
    void LoadFontDescription(std::string path);

    // The cell of the first glyph of character c, or kNoGlyph.
    int FindGlyph(char c);

    // y is the text's middle line; centred moves the text left by half its width.
    void PrintText(const char* text, int x, int y, double scale, int smooth, int centred, DWORD colour);
    int GetTextWidth(double scale, const char* text);
    // The glyphs PrintText would draw, appended to `out`; smooth and colour are unused.
    void LayoutText(const char* text, int x, int y, double scale, int smooth, int centred, DWORD colour,
                    std::vector<GlyphQuad>& out);

    Texture texFont;    // the glyph sheet
    RECT rcGlyph{};     // the cell of the glyph being drawn
    int nCellWidth = 0;
    int nCellHeight = 0;
    int nCellsPerRow = 0;
    int nSpare = 0;     // kept from the header, unused by the drawing
    std::vector<GlyphRecord> Glyphs;  // in file order

private:
    // Takes a header and the records that follow it, as far as `size` bytes hold them.
    void TakeDescription(const std::uint8_t* bytes, std::size_t size);
    // The glyph's cell rectangle into rcGlyph; false when the cell lies outside the sheet.
    bool CellOnSheet(int cell);
    // Walks the text by the pen rule, giving each glyph's cell and x to `visit`.
    template <class Visit>
    int WalkText(const char* text, int x, double scale, Visit visit);
};
