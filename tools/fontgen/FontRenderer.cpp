#include "FontRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>

#include "OutputFile.h"

namespace fontgen {
namespace {

using toolkit::ToolError;

struct LibraryDeleter {
    void operator()(FT_Library l) const { FT_Done_FreeType(l); }
};
struct FaceDeleter {
    void operator()(FT_Face f) const { FT_Done_Face(f); }
};
struct StrokerDeleter {
    void operator()(FT_Stroker s) const { FT_Stroker_Done(s); }
};
struct GlyphDeleter {
    void operator()(FT_Glyph g) const { FT_Done_Glyph(g); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;
using Stroker = std::unique_ptr<std::remove_pointer_t<FT_Stroker>, StrokerDeleter>;
using Glyph = std::unique_ptr<std::remove_pointer_t<FT_Glyph>, GlyphDeleter>;

// Vertical-only hinting: crisp horizontal strokes, advances as designed.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

std::string Describe(unsigned char c) {
    std::ostringstream s;
    s << "'" << static_cast<char>(c) << "' (" << static_cast<int>(c) << ")";
    return s.str();
}

void Check(FT_Error error, const std::string& where, const std::string& what) {
    if (error) throw ToolError(where, what + " (FreeType error " + std::to_string(error) + ")");
}

// One cell's worth of coverage, 0 to 1 per pixel.
struct Coverage {
    int width = 0, height = 0;
    std::vector<float> a;
    Coverage(int w, int h) : width(w), height(h), a(static_cast<size_t>(w) * h, 0.0f) {}
    float& at(int x, int y) { return a[static_cast<size_t>(y) * width + x]; }
    float at(int x, int y) const { return a[static_cast<size_t>(y) * width + x]; }
    float get(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : at(x, y); }
};

// How far a glyph's pixels reach past the cell's margin on each edge: a glyph too big
// for the recipe's cell would bleed into its neighbours.
struct Spill {
    enum Edge { kLeft, kRight, kTop, kBottom };
    std::array<int, 4> reach{};

    // Counts a pixel at (x, y), grown by `grow` pixels on every side.
    void Add(int x, int y, int grow, int width, int height, int margin) {
        reach[kLeft] = std::max(reach[kLeft], margin - (x - grow));
        reach[kRight] = std::max(reach[kRight], x + grow - (width - 1 - margin));
        reach[kTop] = std::max(reach[kTop], margin - (y - grow));
        reach[kBottom] = std::max(reach[kBottom], y + grow - (height - 1 - margin));
    }
};

// Renders `glyph` with its pen origin at `origin` (26.6, in cell pixels) and the baseline
// on row `baseline`, keeping the larger coverage where `out` already has some.
void RenderInto(FT_Glyph glyph, FT_Vector origin, int baseline, int margin, Coverage& out, Spill& spill,
                const std::string& where) {
    FT_Glyph copy = nullptr;
    Check(FT_Glyph_Copy(glyph, &copy), where, "cannot copy a glyph");
    Glyph owned(copy);
    Check(FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, &origin, 1), where, "cannot render a glyph");
    owned.release();
    owned.reset(copy);
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(copy);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        const int y = baseline - bitmapGlyph->top + static_cast<int>(row);
        for (unsigned col = 0; col < bitmap.width; ++col) {
            if (src[col] == 0) continue;
            const int x = bitmapGlyph->left + static_cast<int>(col);
            spill.Add(x, y, 0, out.width, out.height, margin);
            if (x >= 0 && y >= 0 && x < out.width && y < out.height)
                out.at(x, y) = std::max(out.at(x, y), src[col] / 255.0f);
        }
    }
}

// A box blur of the given radius, once across and once down.
Coverage Blur(const Coverage& in, int radius) {
    if (radius <= 0) return in;
    const float n = static_cast<float>(2 * radius + 1);
    Coverage across(in.width, in.height), down(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) sum += in.get(x + k, y);
            across.at(x, y) = sum / n;
        }
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) sum += across.get(x, y + k);
            down.at(x, y) = sum / n;
        }
    return down;
}

struct Colour {
    float a, r, g, b;  // 0 to 1, not premultiplied
};

Colour Unpack(std::uint32_t argb) {
    return {((argb >> 24) & 0xFF) / 255.0f, ((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f,
            (argb & 0xFF) / 255.0f};
}

Colour Mix(const Colour& p, const Colour& q, float t) {
    return {p.a + (q.a - p.a) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
}

// A premultiplied pixel being composed, layer over layer.
struct Pixel {
    float a = 0, r = 0, g = 0, b = 0;
    void Over(const Colour& c, float coverage) {
        const float sa = c.a * coverage;
        r = c.r * sa + r * (1 - sa);
        g = c.g * sa + g * (1 - sa);
        b = c.b * sa + b * (1 - sa);
        a = sa + a * (1 - sa);
    }
};

// The font's colours and the rows its fill gradient runs over.
struct Palette {
    std::vector<Colour> fill;  // one to three stops, from the capitals' top to the baseline
    Colour outline{};
    Colour shadow{};
    double gradientTop = 0, gradientBottom = 1;

    Colour FillAt(int row) const {
        const float t = std::clamp(static_cast<float>((row + 0.5 - gradientTop) / (gradientBottom - gradientTop)), 0.0f, 1.0f);
        if (fill.size() == 1) return fill[0];
        if (fill.size() == 2) return Mix(fill[0], fill[1], t);
        return t < 0.5f ? Mix(fill[0], fill[1], t * 2) : Mix(fill[1], fill[2], t * 2 - 1);
    }

    std::uint32_t Pack(const Pixel& p) const {
        auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        const std::uint32_t alpha = byte(p.a);
        // Fully clear pixels keep the outline's colour, so a smoothed (filtered) draw
        // fades the edge towards it rather than towards black.
        if (alpha == 0) return (byte(outline.r) << 16) | (byte(outline.g) << 8) | byte(outline.b);
        return (alpha << 24) | (byte(p.r / p.a) << 16) | (byte(p.g / p.a) << 8) | byte(p.b / p.a);
    }
};

// The three layers of one glyph's cell, bottom to top.
struct CellLayers {
    Coverage shadow, silhouette, fill;  // silhouette: the fill grown by the outline
    CellLayers(int w, int h) : shadow(w, h), silhouette(w, h), fill(w, h) {}
};

// Height of the capitals in pixels, from the H (the face's designers' reference letter).
double CapHeight(FT_Face face) {
    const FT_UInt index = FT_Get_Char_Index(face, 'H');
    if (index != 0 && FT_Load_Glyph(face, index, kLoadFlags) == 0) {
        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        if (box.yMax > 0) return box.yMax / 64.0;
    }
    return std::max(1.0, face->size->metrics.ascender / 64.0 * 0.7);
}

class Renderer {
public:
    Renderer(const Recipe& recipe, const std::string& facePath) : recipe(recipe) {
        const std::string where = recipe.Where("face");
        FT_Library rawLibrary = nullptr;
        Check(FT_Init_FreeType(&rawLibrary), where, "cannot start FreeType");
        library.reset(rawLibrary);
        FT_Face rawFace = nullptr;
        Check(FT_New_Face(library.get(), facePath.c_str(), 0, &rawFace), where, "cannot read the face " + facePath);
        face.reset(rawFace);
        Check(FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(recipe.size)), recipe.Where("size"),
              "the face cannot be set to this size");
        FT_Stroker rawStroker = nullptr;
        Check(FT_Stroker_New(library.get(), &rawStroker), where, "cannot make a stroker");
        stroker.reset(rawStroker);
        FT_Stroker_Set(stroker.get(), recipe.outlineWidth * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);

        // The game's y is the text's middle line and falls on row height / 2 of the
        // cell: by default the capitals are centred on it.
        const double capHeight = CapHeight(face.get());
        baseline = recipe.baseline ? *recipe.baseline
                                   : recipe.cellHeight / 2 + static_cast<int>(std::lround(capHeight / 2));
        for (std::uint32_t c : recipe.fill) palette.fill.push_back(Unpack(c));
        palette.outline = Unpack(recipe.outlineColour);
        if (recipe.shadow) palette.shadow = Unpack(recipe.shadow->colour);
        palette.gradientTop = baseline - capHeight;
        palette.gradientBottom = baseline;
    }

    RenderedFont Render() {
        const int cw = recipe.cellWidth, ch = recipe.cellHeight;
        const int count = static_cast<int>(recipe.chars.size());
        const int rows = (count + recipe.perRow - 1) / recipe.perRow;
        if (static_cast<long>(recipe.perRow) * cw > 32767 || static_cast<long>(rows) * ch > 32767)
            throw ToolError(recipe.Where("per_row"), "the sheet would be larger than 32767 pixels");
        RenderedFont font;
        font.sheet = toolkit::Image(recipe.perRow * cw, rows * ch, palette.Pack(Pixel{}));
        font.description.cellWidth = cw;
        font.description.cellHeight = ch;
        font.description.perRow = recipe.perRow;

        // Per edge: the glyph reaching furthest past the margin, and by how much.
        std::array<std::pair<int, unsigned char>, 4> worst{};
        for (int i = 0; i < count; ++i) {
            const unsigned char c = recipe.chars[static_cast<size_t>(i)];
            Spill spill;
            CellLayers layers(cw, ch);
            font.description.glyphs.push_back({c, RenderGlyph(c, layers, spill)});
            for (size_t edge = 0; edge < 4; ++edge)
                if (spill.reach[edge] > worst[edge].first) worst[edge] = {spill.reach[edge], c};
            Paint(layers, font.sheet, (i % recipe.perRow) * cw, (i / recipe.perRow) * ch);
        }
        if (std::any_of(worst.begin(), worst.end(), [](const auto& w) { return w.first > 0; })) {
            std::ostringstream msg;
            msg << "the glyphs do not fit " << cw << "x" << ch << " cells with a margin of " << recipe.margin << ":";
            const char* edges[4] = {"left", "right", "top", "bottom"};
            for (size_t edge = 0; edge < 4; ++edge)
                if (worst[edge].first > 0)
                    msg << " " << Describe(worst[edge].second) << " reaches " << worst[edge].first << " px past the "
                        << edges[edge] << ";";
            msg << " make the cell larger, the size smaller or move the baseline";
            throw ToolError(recipe.Where("cell"), msg.str());
        }
        return font;
    }

private:
    // Renders one glyph's layers into its cell and returns its width for the description.
    int RenderGlyph(unsigned char c, CellLayers& layers, Spill& spill) {
        const std::string where = recipe.Where("chars");
        const FT_UInt index = FT_Get_Char_Index(face.get(), c);
        if (index == 0) throw ToolError(where, "the face " + recipe.face + " has no glyph for " + Describe(c));
        Check(FT_Load_Glyph(face.get(), index, kLoadFlags), where, "cannot load the glyph for " + Describe(c));
        const double advance = face->glyph->linearHoriAdvance / 65536.0;
        FT_Glyph rawGlyph = nullptr;
        Check(FT_Get_Glyph(face->glyph, &rawGlyph), where, "cannot take the glyph for " + Describe(c));
        Glyph glyph(rawGlyph);

        // One outline width more than the face's advance: neighbours' outlines may meet,
        // but a glyph's outline (drawn after its left neighbour) stays off that
        // neighbour's fill.
        const int cw = recipe.cellWidth;
        const double spacing = advance + recipe.outlineWidth + recipe.tracking;
        const int width = static_cast<int>(std::floor((cw + spacing) / 2 + 0.5));
        if (2 * width - cw < 2)
            throw ToolError(where, Describe(c) + " would not move the pen forward; raise the tracking");
        if (width > cw) {
            std::ostringstream msg;
            msg << Describe(c) << " needs " << static_cast<int>(std::ceil(spacing))
                << " pixels of spacing, more than the cell width " << cw;
            throw ToolError(recipe.Where("cell"), msg.str());
        }

        // The advance box is centred on the column the pen falls on.
        const FT_Vector origin{static_cast<FT_Pos>(std::lround((cw / 2 - advance / 2) * 64)), 0};
        RenderInto(glyph.get(), origin, baseline, recipe.margin, layers.fill, spill, where);
        layers.silhouette = layers.fill;
        if (recipe.outlineWidth > 0) {
            FT_Glyph stroked = nullptr;
            Check(FT_Glyph_Copy(glyph.get(), &stroked), where, "cannot copy a glyph");
            Glyph ownedStroke(stroked);
            Check(FT_Glyph_Stroke(&stroked, stroker.get(), 1), where, "cannot outline " + Describe(c));
            ownedStroke.release();
            ownedStroke.reset(stroked);
            RenderInto(stroked, origin, baseline, recipe.margin, layers.silhouette, spill, where);
        }
        if (recipe.shadow) RenderShadow(layers, spill);
        return width;
    }

    // The shadow is the outlined glyph moved and softened; it must fit the cell too.
    void RenderShadow(CellLayers& layers, Spill& spill) const {
        const Shadow& s = *recipe.shadow;
        const Coverage& silhouette = layers.silhouette;
        Coverage moved(silhouette.width, silhouette.height);
        for (int y = 0; y < moved.height; ++y)
            for (int x = 0; x < moved.width; ++x) {
                moved.at(x, y) = silhouette.get(x - s.dx, y - s.dy);
                if (silhouette.at(x, y) > 0)
                    spill.Add(x + s.dx, y + s.dy, s.blur, moved.width, moved.height, recipe.margin);
            }
        layers.shadow = Blur(moved, s.blur);
    }

    void Paint(const CellLayers& layers, toolkit::Image& sheet, int left, int top) const {
        for (int y = 0; y < recipe.cellHeight; ++y) {
            const Colour fill = palette.FillAt(y);
            for (int x = 0; x < recipe.cellWidth; ++x) {
                Pixel p;
                p.Over(palette.shadow, layers.shadow.at(x, y));
                p.Over(palette.outline, layers.silhouette.at(x, y));
                p.Over(fill, layers.fill.at(x, y));
                sheet.at(left + x, top + y) = palette.Pack(p);
            }
        }
    }

    const Recipe& recipe;
    Library library;
    Face face;
    Stroker stroker;
    int baseline = 0;
    Palette palette;
};

}  // namespace

RenderedFont RenderFont(const Recipe& recipe, const std::string& facePath) {
    return Renderer(recipe, facePath).Render();
}

}  // namespace fontgen
