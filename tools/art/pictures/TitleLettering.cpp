/*
 * Draws the title lettering from a left edge and a baseline. Lettering calls BigWord first because
 * the pen position it returns places the two snowballs of the colon; the ribbon comes next and its
 * text last, so that the text lies on the band. Lettering multiplies its offsets by the scale, but
 * Ribbon's tail lengths, arch and stitching are fixed in pixels and keep their size at other
 * scales.
 */
#include "TitleLettering.h"

#include <algorithm>

#include "kit/Canvas.h"
#include "kit/Palette.h"
#include "kit/Shapes.h"
#include "kit/Text.h"

namespace art::title {

double BigWord(cairo_t* cr, const std::string& word, double x, double baseline, double size) {
    TextStyle style;
    style.size = size;
    style.top = palette::kSnow;
    style.bottom = palette::kIce;
    style.outline = 4;
    style.shadow = 4;
    double pen = x;
    for (size_t i = 0; i < word.size(); ++i) {
        // One byte is taken as one letter, so the word must be plain ASCII; a multi-byte character
        // would be split.
        const std::string letter(1, word[i]);
        const double width = TextWidth(cr, letter, style);
        SavedState saved(cr);
        const double bob = (i % 2 == 0 ? -1 : 1) * size * 0.035;
        cairo_translate(cr, pen + width / 2, baseline + bob);
        cairo_rotate(cr, (i % 2 == 0 ? -1 : 1) * 0.05);
        DrawText(cr, letter, 0, 0, style);
        // Letters close up by 2 per cent of the size, 1.6 pixels at 80; the returned pen includes
        // that cut after the last letter too.
        pen += width - size * 0.02;
    }
    return pen;
}

void Ribbon(cairo_t* cr, double x0, double x1, double y, double h) {
    using namespace palette;
    ShapeStyle tail{ShadeOf(kBerry, 0.25), outline::kLarge};
    tail.shade = 0.2;
    for (double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? x0 : x1;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, edge - side * 20, y - h * 0.2);
            cairo_line_to(c, edge + side * 26, y - h * 0.2);
            cairo_line_to(c, edge + side * 14, y + h * 0.35);
            cairo_line_to(c, edge + side * 26, y + h * 0.85);
            cairo_line_to(c, edge - side * 20, y + h * 0.85);
            cairo_close_path(c);
        }, tail);
    }
    ShapeStyle band{kBerry, outline::kLarge};
    band.shade = 0.25;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, x0, y - h / 2);
        // The control points sit 8 above the ends, which lifts the middle by three quarters of
        // that, 6 pixels. The lower edge does the same, so the height stays h.
        cairo_curve_to(c, (x0 * 2 + x1) / 3, y - h / 2 - 8, (x0 + x1 * 2) / 3, y - h / 2 - 8, x1, y - h / 2);
        cairo_line_to(c, x1, y + h / 2);
        cairo_curve_to(c, (x0 + x1 * 2) / 3, y + h / 2 - 8, (x0 * 2 + x1) / 3, y + h / 2 - 8, x0, y + h / 2);
        cairo_close_path(c);
    }, band);
    // Stitching along both edges.
    cairo_new_path(cr);
    const double dashes[] = {5, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    for (double edge : {-1.0, 1.0}) {
        const double ey = y + edge * (h / 2 - 5);
        cairo_move_to(cr, x0 + 6, ey);
        cairo_curve_to(cr, (x0 * 2 + x1) / 3, ey - 7, (x0 + x1 * 2) / 3, ey - 7, x1 - 6, ey);
    }
    SetColour(cr, LightOf(kBerry, 0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // No state is saved here, so the dashes must be turned off by hand or they would carry over to
    // later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Lettering(cairo_t* cr, double x, double baseline, double scale) {
    using namespace palette;
    const double line = std::min(3.5, 3.0 * scale);
    const double end = BigWord(cr, "Pomka", x, baseline, 80 * scale);
    DrawBall(cr, end + 14 * scale, baseline - 36 * scale, 8.5 * scale, kSnow, line);
    DrawBall(cr, end + 14 * scale, baseline - 8 * scale, 8.5 * scale, kSnow, line);
    Ribbon(cr, x + 18 * scale, x + 298 * scale, baseline + 54 * scale, 44 * scale);
    TextStyle tales;
    tales.size = 27 * scale;
    tales.top = kGold;
    tales.bottom = kOrange;
    tales.outline = line;
    tales.spacing = 0.5;
    DrawText(cr, "Frostwick Tales", x + 158 * scale, baseline + 64 * scale, tales);
}

}  // namespace art::title
