/*
 * Draws interface pieces as stacked cairo layers, each painted over the one before: shadow or
 * outline first, then the fill, then the light details. Plaque and DotTrack work inside a saved
 * state, so their colours and line widths stay local.
 */
#include "Panels.h"

#include "Canvas.h"

namespace art {

void Plaque(cairo_t* cr, Box b, double radius, Colour fill, double ow) {
    SavedState saved(cr);
    // The farthest copy goes down first. Each adds 12% shade, so where all three overlap they
    // reach 1 - 0.88^3, about 32%, and the edge fades in steps.
    for (int i = 3; i >= 1; --i) {
        cairo_new_path(cr);
        RoundedRectPath(cr, {b.x + i * 1.5, b.y + i * 2.0, b.w, b.h}, radius);
        SetColour(cr, palette::kDeepShadow.WithAlpha(0.12));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    RoundedRectPath(cr, b, radius);
    SetColour(cr, palette::kOutline);
    // The stroke straddles the edge; the fill then covers its inner half, leaving ow visible
    // outside.
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, 0, b.y, 0, b.y + b.h, {{0.0, LightOf(fill, 0.18)}, {1.0, ShadeOf(fill, 0.18)}});
    cairo_new_path(cr);
    RoundedRectPath(cr, {b.x + ow, b.y + ow, b.w - 2 * ow, b.h - 2 * ow}, radius - ow);
    SetColour(cr, LightOf(fill, 0.5).WithAlpha(0.55 * fill.a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void DotTrack(cairo_t* cr, double firstX, double y, int count, double pitch, Colour groove) {
    SavedState saved(cr);
    const double r = 5.5;
    // The groove reaches 8.5 px past the outer dot centres: 5 dots at pitch 20 give 80 + 17 = 97
    // px.
    const Box box{firstX - r - 3, y - r - 3, pitch * (count - 1) + 2 * (r + 3), 2 * (r + 3)};
    cairo_new_path(cr);
    RoundedRectPath(cr, box, box.h / 2);
    SetColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 2.5 * 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, 0, box.y, 0, box.y + box.h, {{0.0, ShadeOf(groove, 0.35)}, {1.0, groove}});
    for (int i = 0; i < count; ++i) {
        const double x = firstX + pitch * i;
        // A socket lit from the top left: its lower-right rim catches the light.
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 4.2, 4.2);
        FillLinear(cr, x - 4, y - 4, x + 4, y + 4,
                   {{0.0, ShadeOf(groove, 0.75)}, {0.6, ShadeOf(groove, 0.5)}, {1.0, LightOf(groove, 0.3)}});
        cairo_new_path(cr);
    }
}

void ProgressDot(cairo_t* cr, double size) {
    const double c = size / 2;
    DrawBall(cr, c, c, c - 0.75, palette::kGold, outline::kTiny);
}

}  // namespace art
