/*
 * Turns UTF-8 text into placed glyphs and paints them as outlined, gradient-filled shapes. UseFace
 * puts a cached face on the context, Layout places the glyphs with the context's current font, and
 * LaidWidth measures the result; TextWidth and DrawText both take this path, so measured and drawn
 * widths agree. Faces load on first use and are shared by every later call.
 */
#include "Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <filesystem>
#include <vector>

#include "Canvas.h"
#include "OutputFile.h"
#include "Shapes.h"

namespace art {
namespace {

// In the order of the Face values, which index both this table and the cached faces.
constexpr std::array<const char*, 3> kFaceFiles{"DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf",
                                                "DejaVuSans.ttf"};
// Searched in this order; the first folder that has the file wins.
constexpr std::array<const char*, 2> kFontFolders{"/usr/share/fonts/truetype/dejavu",
                                                  "/usr/share/fonts/dejavu"};

// One FreeType library and one cairo face per font file, made on first use and kept
// for the life of the tool (they are reachable to the end, never leaked).
struct FaceCache {
    FT_Library library = nullptr;
    // A null entry means the face has not been loaded yet.
    std::array<cairo_font_face_t*, kFaceFiles.size()> faces{};
};

FaceCache& Cache() {
    static FaceCache cache;
    return cache;
}

// cairo tells user data apart by the key's address, so it needs a fixed place but no value.
cairo_user_data_key_t kFtFaceKey;

void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// Returns a face the cache owns, so callers must not destroy it. A face is stored only once
// everything has worked, so a failed load is tried again on the next call.
cairo_font_face_t* LoadFace(Face face) {
    FaceCache& cache = Cache();
    const auto index = static_cast<size_t>(face);
    if (cache.faces[index]) return cache.faces[index];
    const std::string file = FontFile(face);
    if (!cache.library && FT_Init_FreeType(&cache.library) != 0)
        throw toolkit::ToolError(file, "FreeType could not start");
    FT_Face ftFace = nullptr;
    if (FT_New_Face(cache.library, file.c_str(), 0, &ftFace) != 0)
        throw toolkit::ToolError(file, "not a font FreeType can read");
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    // cairo may keep the face past our last use of it: it frees the FreeType face
    // when it lets go.
    if (cairo_font_face_set_user_data(cairoFace, &kFtFaceKey, ftFace, DoneFace) != CAIRO_STATUS_SUCCESS) {
        // The callback was not attached, so both faces are released by hand, the cairo one first
        // because it refers to the FreeType one.
        cairo_font_face_destroy(cairoFace);
        FT_Done_Face(ftFace);
        throw toolkit::ToolError(file, "cairo could not take the font");
    }
    cache.faces[index] = cairoFace;
    return cairoFace;
}

// Lays the text out glyph by glyph, spacing included, starting at (x, y).
std::vector<cairo_glyph_t> Layout(cairo_t* cr, const std::string& utf8, double x, double y, double spacing) {
    // This font reflects the face, size and options now on the context, so UseFace has to come
    // first.
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // A null array with a count of 0 makes cairo allocate the glyphs, which are copied and freed
    // below.
    if (cairo_scaled_font_text_to_glyphs(font, x, y, utf8.c_str(), static_cast<int>(utf8.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        throw toolkit::ToolError("text", "cannot lay out \"" + utf8 + "\"");
    std::vector<cairo_glyph_t> out(glyphs, glyphs + count);
    cairo_glyph_free(glyphs);
    // The shift grows with each glyph: spacing 2 moves the first by 0 and the fourth by 6, and
    // adds nothing after the last.
    for (int i = 0; i < count; ++i) out[i].x += spacing * i;
    return out;
}

double LaidWidth(cairo_t* cr, const std::vector<cairo_glyph_t>& glyphs) {
    if (glyphs.empty()) return 0;
    cairo_text_extents_t last;
    cairo_glyph_extents(cr, &glyphs.back(), 1, &last);
    // Glyphs at 0, 12 and 24 with a last advance of 10 give 34. Outline and shadow are not
    // counted.
    return glyphs.back().x + last.x_advance - glyphs.front().x;
}

}  // namespace

std::string FontFile(Face face) {
    const char* name = kFaceFiles[static_cast<size_t>(face)];
    for (const char* folder : kFontFolders) {
        std::filesystem::path path = std::filesystem::path(folder) / name;
        if (std::filesystem::exists(path)) return path.string();
    }
    throw toolkit::ToolError(name, "font not found (install fonts-dejavu-core)");
}

// The settings stay on the context, so callers who want their old font back must save the state
// around this.
void UseFace(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, LoadFace(face));
    cairo_set_font_size(cr, size);
    // Unhinted outlines: the same shapes at every size and on every machine.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Keeps advances from being rounded to whole pixels, so text widths scale evenly with size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
    SavedState saved(cr);
    UseFace(cr, style.face, style.size);
    return LaidWidth(cr, Layout(cr, utf8, 0, 0, style.spacing));
}

void DrawText(cairo_t* cr, const std::string& utf8, double x, double y, const TextStyle& style, Align align) {
    SavedState saved(cr);
    UseFace(cr, style.face, style.size);
    // Laid out at the origin first, because centring and right alignment need the width before the
    // start is known.
    std::vector<cairo_glyph_t> glyphs = Layout(cr, utf8, 0, 0, style.spacing);
    const double width = LaidWidth(cr, glyphs);
    // For a width of 80 and x = 100 the text starts at 100, 60 or 20 for Left, Centre or Right.
    const double left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    for (auto& g : glyphs) {
        g.x += left;
        g.y += y;
    }
    const int n = static_cast<int>(glyphs.size());
    cairo_new_path(cr);
    if (style.shadow > 0) {
        SavedState shadowState(cr);
        cairo_translate(cr, style.shadow * 0.6, style.shadow);
        cairo_glyph_path(cr, glyphs.data(), n);
        SetColour(cr, palette::kDeepShadow.WithAlpha(0.45));
        // As wide as the letters' own outline, so the shadow matches the outlined shape and not
        // just the bare letters.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    // Built afresh at the unshifted place, since filling the shadow used up its path.
    cairo_glyph_path(cr, glyphs.data(), n);
    if (style.outline > 0) {
        // Stroked at twice the width under the fill, so the letters keep their weight.
        SetColour(cr, style.outlineColour);
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // Runs from three quarters of the em size above the baseline, 18 pixels at size 24, down to
    // the baseline. Beyond its ends the gradient holds the end colours, so descenders are painted
    // in `bottom`.
    FillLinear(cr, 0, y - style.size * 0.75, 0, y, {{0.0, style.top}, {1.0, style.bottom}});
    // FillLinear keeps the path, which would otherwise run into whatever the caller draws next.
    cairo_new_path(cr);
}

}  // namespace art
