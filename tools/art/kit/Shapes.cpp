/*
 * Builds paths and paints them with one common light through cairo. The path functions only append
 * to the context's current path; DrawShape turns one into a finished piece by laying down outline,
 * gradient fill, shade, light rim and highlight in that order, each over the last. It takes the
 * path as a function because filling uses a path up and the crescents need it again, in place and
 * moved. Glow, GroundShadow and Specular need no path and drop any the caller had begun.
 */
#include "Shapes.h"

#include <cmath>

#include "Canvas.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Builds the path translated by (dx, dy).
void OffsetPath(cairo_t* cr, const PathFn& path, double dx, double dy) {
    // cairo keeps the path outside its saved state, so the points stay moved once the old origin
    // is back.
    SavedState saved(cr);
    cairo_translate(cr, dx, dy);
    path(cr);
}

// Paints `colour` over the part of the shape that the shape moved by (dx, dy) does not
// cover: a crescent on the side opposite to the move.
void Crescent(cairo_t* cr, const PathFn& path, double dx, double dy, Colour colour) {
    SavedState saved(cr);
    // Drawn in a group: the shape in the colour, less the moved shape, so that shapes
    // made of several overlapping parts shade as one.
    cairo_push_group(cr);
    // The path function runs twice for each crescent and once in DrawShape, five times with both
    // crescents on, so it must add the same shape every time.
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
    // This operator erases by the source's alpha alone, so opaque black cuts the moved shape out
    // fully even when `colour` is translucent. A move of (-5, -5) leaves a strip at the bottom
    // right.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    OffsetPath(cr, path, dx, dy);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace

// Each limit belongs to the thinner step: 24 gives 1.5 but 25 gives 2.5, and 160 gives 3.0 but 161
// gives 3.5.
double OutlineFor(double size) {
    if (size <= 16) return outline::kTiny;
    if (size <= 24) return 1.5;
    if (size <= 64) return outline::kCell;
    if (size <= 160) return 3.0;
    return outline::kLarge;
}

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The target takes the alpha of `c`, so mixing changes the tint and not the transparency.
Colour LightOf(Colour c, double amount) { return Mix(c, palette::kSnow.WithAlpha(c.a), amount); }
Colour ShadeOf(Colour c, double amount) { return Mix(c, palette::kDeepShadow.WithAlpha(c.a), amount); }

void RoundedRectPath(cairo_t* cr, Box b, double r) {
    // Keeps opposite corners from overlapping: a 20 x 10 box asked for radius 8 gets 5.
    r = std::min(r, std::min(b.w, b.h) / 2);
    cairo_new_sub_path(cr);
    // cairo_arc first draws a line from the current point to its own start, which makes the
    // straight sides between corners.
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, kPi / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, kPi / 2, kPi);
    cairo_arc(cr, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    SavedState saved(cr);
    cairo_new_sub_path(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle stretched to the radii, neither of which may be 0, as cairo rejects a zero
    // scale. The scale is undone on return, so a later stroke keeps an even width.
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Outer and inner corners alternate from straight up: 5 points give 10 corners, 36 degrees
        // apart.
        const double a = turn - kPi / 2 + i * kPi / points;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, GradientStops stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Colour c) {
    SavedState saved(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    // Slightly below a straight fade, which would still have 0.55 of the alpha here, so the
    // brightness gathers at the centre.
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    SavedState saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Colour c = palette::kDeepShadow;
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // Well above a straight fade, which would be down to 0.3 here, so the shadow stays dense and
    // softens near its rim.
    cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Specular(cairo_t* cr, Box b, double alpha) {
    SavedState saved(cr);
    cairo_new_path(cr);
    cairo_translate(cr, b.x + b.w * 0.30, b.y + b.h * 0.27);
    cairo_rotate(cr, -0.6);
    EllipsePath(cr, 0, 0, b.w * 0.12, b.h * 0.065);
    SetColour(cr, palette::kSnow.WithAlpha(alpha));
    cairo_fill(cr);
    // A small dot beside the main streak, in the same tilted frame. On a 100 x 100 box the streak
    // is centred at (30, 27) and the dot lies 15 along and 4 across from it.
    EllipsePath(cr, b.w * 0.15, b.h * 0.04, b.w * 0.03, b.h * 0.03);
    cairo_fill(cr);
}

void DrawShape(cairo_t* cr, const PathFn& path, const ShapeStyle& style) {
    SavedState saved(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    const Box box{x0, y0, x1 - x0, y1 - y0};
    if (style.outline > 0) {
        // Stroked at twice the width under the fill: only the outer edge of a shape
        // made of several overlapping parts (a cloud, a hill chain) shows an outline.
        SetColour(cr, style.outlineColour);
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    const Colour top = Mix(style.fill, LightOf(style.fill, 0.5), 0.5);
    FillLinear(cr, x0, y0, x1, y1, {{0.0, top}, {0.55, style.fill}, {1.0, style.fill}});
    // The shade's offset follows the shorter side, with a floor of 1 pixel for tiny shapes: 40
    // gives 5.6. The light moves the other way by 0.45 of that, about 2.5, for a thinner rim.
    const double d = std::max(1.0, std::min(box.w, box.h) * 0.14);
    if (style.shade > 0) Crescent(cr, path, -d, -d, ShadeOf(style.fill, style.shade));
    if (style.light > 0) Crescent(cr, path, d * 0.45, d * 0.45, LightOf(style.fill, style.light).WithAlpha(style.fill.a * 0.8));
    if (style.specular) Specular(cr, box);
    // With shade, light and specular all off, the filled path would still be current and would
    // join the caller's next one.
    cairo_new_path(cr);
}

void DrawBall(cairo_t* cr, double cx, double cy, double r, Colour fill, double outlineWidth) {
    ShapeStyle style;
    style.fill = fill;
    style.outline = outlineWidth;
    style.specular = true;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r, r); }, style);
}

}  // namespace art
