#include "engine/BitmapFont.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/files.h"

namespace {

constexpr std::uint32_t kFontMagic = 0x0000463E;
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kRecordSize = 6;
// The most records a description can hold: its count is an int16. A larger file is
// not a description.
constexpr std::size_t kMaxDescriptionSize = kHeaderSize + kRecordSize * 32767;

}  // namespace

void BitmapFont::LoadFont(std::string sheetPath, std::string descriptionPath) {
    LoadTexture(&texFont, sheetPath.c_str());
    if (!descriptionPath.empty()) LoadFontDescription(descriptionPath);
}

void BitmapFont::LoadFontDescription(std::string path) {
    DWORD size = 0;
    if (auto bytes = LoadFromArchive(path, &size)) {
        TakeDescription(bytes.get(), size);
        return;
    }
    if (const auto bytes = platform::ReadWholeFile(path, kMaxDescriptionSize))
        TakeDescription(bytes->data(), bytes->size());
}

void BitmapFont::TakeDescription(const std::uint8_t* bytes, std::size_t size) {
    if (size < kHeaderSize || platform::ReadU32(bytes) != kFontMagic) return;
    const int cellWidth = platform::ReadI16(bytes + 6), cellHeight = platform::ReadI16(bytes + 8), perRow = platform::ReadI16(bytes + 10);
    // Cells without a size, or a sheet without columns, cannot be cut: no glyph of such
    // a font could be drawn.
    if (cellWidth <= 0 || cellHeight <= 0 || perRow <= 0) return;
    nCellWidth = cellWidth;
    nCellHeight = cellHeight;
    nCellsPerRow = perRow;
    nSpare = platform::ReadI16(bytes + 12);

    // The count is the file's word; only the records it really holds are taken.
    const std::size_t stated = static_cast<std::size_t>(std::max<int>(platform::ReadI16(bytes + 4), 0));
    const std::size_t count = std::min(stated, (size - kHeaderSize) / kRecordSize);
    Glyphs.clear();
    Glyphs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* record = bytes + kHeaderSize + kRecordSize * i;
        Glyphs.push_back(GlyphRecord{platform::ReadI16(record), record[2], platform::ReadI16(record + 4)});
    }
}

int BitmapFont::FindGlyph(char c) {
    const auto wanted = static_cast<unsigned char>(c);
    for (const GlyphRecord& glyph : Glyphs) {
        if (glyph.Character != wanted) continue;
        // The cell number also picks the glyph's width from the list: one that lies
        // outside it names no glyph.
        if (glyph.Cell < 0 || static_cast<std::size_t>(glyph.Cell) >= Glyphs.size()) continue;
        return glyph.Cell;
    }
    return kNoGlyph;
}

bool BitmapFont::CellOnSheet(int cell) {
    const long long column = cell % nCellsPerRow, row = cell / nCellsPerRow;
    const long long left = column * nCellWidth, top = row * nCellHeight;
    const long long right = left + nCellWidth, bottom = top + nCellHeight;
    if (right > texFont.Width || bottom > texFont.Height) return false;
    rcGlyph = RECT{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
    return true;
}

template <class Visit>
int BitmapFont::WalkText(const char* text, int x, double scale, Visit visit) {
    int pen = 0;
    int previous = kNoGlyph;
    for (const char* p = text; *p != '\0'; ++p) {
        const int cell = FindGlyph(*p);
        if (cell == kNoGlyph) continue;
        pen += Glyphs[static_cast<std::size_t>(cell)].Width;
        if (previous != kNoGlyph) pen += Glyphs[static_cast<std::size_t>(previous)].Width - nCellWidth;
        previous = cell;
        visit(cell, x + static_cast<int>(pen * scale));
    }
    return pen;
}

int BitmapFont::GetTextWidth(double scale, const char* text) {
    const int pen = WalkText(text, 0, scale, [](int, int) {});
    return static_cast<int>(pen * scale);
}

void BitmapFont::PrintText(const char* text, int x, int y, double scale, int smooth, int centred, DWORD colour) {
    if (centred) x -= GetTextWidth(scale, text) / 2;
    const float factors[2] = {static_cast<float>(scale), static_cast<float>(scale)};
    WalkText(text, x, scale, [&](int cell, int at) {
        // A cell past the sheet's edge (a description that does not match its sheet)
        // has no picture: the pen moves on without drawing it.
        if (!CellOnSheet(cell)) return;
        DrawSprite(texFont, at, y, 0, 1, colour, nullptr, &rcGlyph, factors, nullptr, 0.0f, smooth, nullptr);
    });
}

void BitmapFont::LayoutText(const char* text, int x, int y, double scale, int /*smooth*/, int centred,
                            DWORD /*colour*/, std::vector<GlyphQuad>& out) {
    if (centred) x -= GetTextWidth(scale, text) / 2;
    WalkText(text, x, scale, [&](int cell, int at) {
        if (!CellOnSheet(cell)) return;
        out.push_back(GlyphQuad{static_cast<double>(at), static_cast<double>(y), rcGlyph});
    });
}
