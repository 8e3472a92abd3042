// fontpreview SCRIPT RUN_DIR OUT.tga|OUT.dds
// Draws sample lines with the game's bitmap fonts the way the game does (each glyph
// cell centred on its pen position), to look at a font before it ships. The script,
// one command a line ('#' starts a comment except on text lines; font paths are
// relative to RUN_DIR):
//   canvas W H ARGB              the picture and its background
//   band Y0 Y1 ARGB [ARGB]       a horizontal stripe, flat or a top-to-bottom gradient
//   font NAME FPT SHEET          a font to use by name
//   text NAME X Y [centred] TEXT the rest of the line is the text
//   sheet NAME X Y               the whole glyph sheet at (X, Y), on a checkerboard

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "OutputFile.h"

namespace {

using toolkit::Image;
using toolkit::ToolError;

std::vector<unsigned char> ReadBytes(const std::string& path) {
    // Binary mode keeps the bytes as stored, which the fixed offsets used by the readers below
    // depend on.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError(path, "cannot open");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
    if (at + 4 > b.size()) throw ToolError("picture", "file is too short");
    // Little-endian. The top byte is widened to unsigned before its shift, because as an int a
    // shift by 24 could reach the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

int I16(const std::vector<unsigned char>& b, size_t at) {
    if (at + 2 > b.size()) throw ToolError("font", "file is too short");
    // The 16-bit cast restores the sign: bytes FF FF give -1, not 65535, so ReadFont can test for
    // a negative count.
    return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}

// Reads the two picture forms the tools write: 32-bit uncompressed DDS and TGA.
Image ReadPicture(const std::string& path) {
    const std::vector<unsigned char> b = ReadBytes(path);
    Image image;
    size_t pixels = 0;
    bool fromTop = true;
    // The length is tested first, so a short file moves on to the TGA test instead of failing
    // inside U32.
    if (b.size() >= 128 && U32(b, 0) == 0x20534444) {
        image = Image(static_cast<int>(U32(b, 16)), static_cast<int>(U32(b, 12)));
        pixels = 128;
    } else if (b.size() >= 18 && b[2] == 2 && b[16] == 32) {
        image = Image(b[12] | b[13] << 8, b[14] | b[15] << 8);
        // An identification field, its length held in byte 0, may stand between the 18-byte TGA
        // header and the pixels.
        pixels = 18 + b[0];
        // Bit 0x20 of the TGA descriptor means the top row is stored first. Without it rows run
        // upwards: in a picture 4 rows high, the first stored row lands in row 3.
        fromTop = (b[17] & 0x20) != 0;
    } else {
        throw ToolError(path, "not a 32-bit uncompressed DDS or TGA");
    }
    // Checked once before the loop, so a truncated picture is reported under its own path.
    if (b.size() < pixels + image.pixels.size() * 4) throw ToolError(path, "file is too short");
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, fromTop ? y : image.height - 1 - y) =
                U32(b, pixels + (static_cast<size_t>(y) * image.width + x) * 4);
    return image;
}

struct Font {
    int cellWidth = 0, cellHeight = 0, perRow = 1;
    std::vector<std::pair<unsigned char, int>> glyphs;  // character, width; index = cell
    Image sheet;

    // Returns the cell number, which is also the index into `glyphs`, or -1. If a character is
    // listed twice, the first cell wins.
    int Find(unsigned char c) const {
        for (size_t i = 0; i < glyphs.size(); ++i)
            if (glyphs[i].first == c) return static_cast<int>(i);
        return -1;
    }
};

Font ReadFont(const std::string& fpt, const std::string& sheet) {
    const std::vector<unsigned char> b = ReadBytes(fpt);
    if (U32(b, 0) != 0x0000463E) throw ToolError(fpt, "no font magic");
    Font font;
    const int count = I16(b, 4);
    font.cellWidth = I16(b, 6);
    font.cellHeight = I16(b, 8);
    font.perRow = I16(b, 10);
    // DrawCell divides by perRow, so zero must not get past this point.
    if (count < 0 || font.perRow <= 0) throw ToolError(fpt, "bad header");
    for (int i = 0; i < count; ++i) {
        // Records of 6 bytes follow a 16-byte header: cell number at 0, character at 2, width at
        // 4. Record 3 starts at 16 + 18 = 34.
        const size_t at = 16 + 6 * static_cast<size_t>(i);
        if (I16(b, at) != i) throw ToolError(fpt, "cell number differs from the record index");
        font.glyphs.emplace_back(b.at(at + 2), I16(b, at + 4));
    }
    font.sheet = ReadPicture(sheet);
    return font;
}

// Straight-alpha blend of `src` over the opaque canvas pixel.
void Blend(std::uint32_t& dst, std::uint32_t src) {
    // Adding 127 before dividing by 255 rounds to nearest. With s = 200, a = 128, d = 100 the sum
    // is 38427, giving 150. Alpha 0 leaves the colour as it was, alpha 255 replaces it.
    const unsigned a = src >> 24;
    std::uint32_t out = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
    }
    dst = out;
}

void DrawCell(Image& canvas, const Font& font, int cell, int left, int top) {
    // Cells run row by row through the sheet: with 16 per row, cell 35 is column 3 of row 2.
    const int sx = (cell % font.perRow) * font.cellWidth, sy = (cell / font.perRow) * font.cellHeight;
    for (int y = 0; y < font.cellHeight; ++y)
        for (int x = 0; x < font.cellWidth; ++x) {
            const int cx = left + x, cy = top + y;
            // Clipping pixel by pixel lets a glyph hang over any edge of the canvas.
            if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
            if (sx + x >= font.sheet.width || sy + y >= font.sheet.height) continue;
            Blend(canvas.at(cx, cy), font.sheet.at(sx + x, sy + y));
        }
}

// The game's pen: the first glyph's centre is at x + w0, each next one w(prev) + w(cur)
// - cell width further; characters without a glyph are skipped.
void DrawText(Image& canvas, const Font& font, int x, int y, bool centred, const std::string& text) {
    // Calls `visit` with each drawable glyph and its centre, and returns the last centre, or 0 if
    // nothing is drawable. With cells 16 wide and widths 10 and 12, the centres are 10 and 10 + 12
    // + 10 - 16 = 16.
    auto walk = [&](auto&& visit) {
        int pen = 0, prev = -1;
        for (unsigned char c : text) {
            const int g = font.Find(c);
            // `prev` stays as it is here, so the glyphs on both sides of a skipped character are
            // spaced as neighbours.
            if (g < 0) continue;
            pen += font.glyphs[static_cast<size_t>(g)].second;
            if (prev >= 0) pen += font.glyphs[static_cast<size_t>(prev)].second - font.cellWidth;
            prev = g;
            visit(g, pen);
        }
        return pen;
    };
    // A first walk that draws nothing measures the line; the second one draws it from the shifted
    // x.
    if (centred) x -= walk([](int, int) {}) / 2;
    // The pen marks a centre while DrawCell wants the top left corner, hence the half cell taken
    // off both ways.
    walk([&](int g, int pen) { DrawCell(canvas, font, g, x + pen - font.cellWidth / 2, y - font.cellHeight / 2); });
}

// A missing or non-hexadecimal word makes stoul throw std::invalid_argument, which Run reports as
// a bad colour.
std::uint32_t Hex(const std::string& s) { return static_cast<std::uint32_t>(std::stoul(s, nullptr, 16)); }

// Mixes all four channels, alpha included. The 0.5 rounds to nearest, as the cast alone would cut
// the fraction off.
std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, double t) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double a = (p >> shift) & 0xFF, b = (q >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>(a + (b - a) * t + 0.5) << shift;
    }
    return out;
}

int Run(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fontpreview SCRIPT RUN_DIR OUT.tga\n");
        return 2;
    }
    const std::filesystem::path script(argv[1]);
    std::ifstream in(script);
    if (!in) throw ToolError(script.string(), "cannot open");
    const std::filesystem::path run(argv[2]);
    auto resolve = [&](const std::string& p) { return (run / p).string(); };

    Image canvas;
    std::map<std::string, Font> fonts;
    std::string line;
    int number = 0;
    // Commands act at once and in order: later ones paint over earlier ones, and a font must be
    // loaded before a line uses it.
    while (std::getline(in, line)) {
        ++number;
        const std::string where = script.string() + ":" + std::to_string(number);
        // A '#' can be part of the sample text, so it is kept when the line has "text" in its very
        // first column.
        if (const auto hash = line.find('#'); hash != std::string::npos && line.rfind("text", 0) != 0)
            line.erase(hash);
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        try {
            if (command == "canvas") {
                int w = 0, h = 0;
                std::string bg;
                words >> w >> h >> bg;
                canvas = Image(w, h, Hex(bg));
            } else if (command == "band") {
                int y0 = 0, y1 = 0;
                std::string top, bottom;
                words >> y0 >> y1 >> top;
                if (!(words >> bottom)) bottom = top;
                // Y1 itself is not painted. The divisor is one less than the height so that the
                // last row gets the full bottom colour: a band from 10 to 15 uses t = 0, 0.25,
                // 0.5, 0.75, 1. A one-row band takes 0 to avoid dividing by zero.
                for (int y = y0; y < y1 && y < canvas.height; ++y)
                    for (int x = 0; x < canvas.width; ++x)
                        canvas.at(x, y) = Lerp(Hex(top), Hex(bottom), y1 - y0 > 1 ? double(y - y0) / (y1 - y0 - 1) : 0);
            } else if (command == "font") {
                std::string name, fpt, sheet;
                words >> name >> fpt >> sheet;
                fonts[name] = ReadFont(resolve(fpt), resolve(sheet));
            } else if (command == "text" || command == "sheet") {
                std::string name;
                int x = 0, y = 0;
                words >> name >> x >> y;
                const auto font = fonts.find(name);
                if (font == fonts.end()) throw ToolError(where, "no font '" + name + "'");
                if (command == "sheet") {
                    const Image& s = font->second.sheet;
                    for (int py = 0; py < s.height; ++py)
                        for (int px = 0; px < s.width; ++px) {
                            if (x + px >= canvas.width || y + py >= canvas.height) continue;
                            std::uint32_t& d = canvas.at(x + px, y + py);
                            // Squares of 8 pixels go down first, so that the transparent parts of
                            // the sheet can be told from its colours.
                            d = ((px / 8 + py / 8) % 2) ? 0xFF9A9A9A : 0xFFC8C8C8;
                            Blend(d, s.at(px, py));
                        }
                    // Goes on to the next script line; what follows is for "text" only.
                    continue;
                }
                std::string rest;
                std::getline(words, rest);
                bool centred = false;
                // Only the 8 characters of " centred" are erased. The space after it stays and is
                // dropped below as the separator, so any further leading spaces belong to the
                // text.
                if (rest.rfind(" centred ", 0) == 0) {
                    centred = true;
                    rest.erase(0, 8);
                }
                if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
                DrawText(canvas, font->second, x, y, centred, rest);
            } else {
                throw ToolError(where, "unknown command '" + command + "'");
            }
        } catch (const std::invalid_argument&) {
            throw ToolError(where, "bad colour");
        }
    }
    // Reached only when the whole script has run, so a faulty line ends the tool before this
    // write.
    toolkit::WriteImage(argv[3], canvas);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return toolkit::RunTool("fontpreview", Run, argc, argv); }
