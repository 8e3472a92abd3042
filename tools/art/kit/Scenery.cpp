/*
 * Paints the pieces of a snowy landscape, from sky and hills to trees, buildings, lights and
 * weather, straight onto a cairo context. Each painting function works from back to front, so the
 * order of its steps decides what hides what, and a caller layers whole pieces the same way. They
 * share no state: each opens a SavedState, and sizes are mostly fractions of the width, height or
 * radius passed in. The y axis points down, so anything above the ground is groundY or baseY minus
 * a height. Scattered pieces take a seed, which makes them repeatable.
 */
#include "Scenery.h"

#include <cmath>
#include <tuple>

#include "Canvas.h"
#include "Random.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A path through the points with rounded corners (each corner cut by a curve).
void RoundedPolygon(cairo_t* cr, const double (*pts)[2], int n, double radius) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        const double* prev = pts[(i + n - 1) % n];
        const double* cur = pts[i];
        const double* next = pts[(i + 1) % n];
        auto towards = [&](const double* to, double* out) {
            const double dx = to[0] - cur[0], dy = to[1] - cur[1];
            const double len = std::hypot(dx, dy);
            // Going at most half way along an edge keeps the cuts at its two ends from crossing.
            // Two points in the same place give a length of 0, and t = 0 then avoids a division by
            // zero.
            const double t = len > 0 ? std::min(radius, len / 2) / len : 0;
            out[0] = cur[0] + dx * t;
            out[1] = cur[1] + dy * t;
        };
        double a[2], b[2];
        towards(prev, a);
        towards(next, b);
        if (i == 0) cairo_move_to(cr, a[0], a[1]);
        else cairo_line_to(cr, a[0], a[1]);
        // Both control points sit on the corner itself, so the curve hugs it: its middle is three
        // quarters corner and one eighth each of a and b.
        cairo_curve_to(cr, cur[0], cur[1], cur[0], cur[1], b[0], b[1]);
    }
    cairo_close_path(cr);
}

// A wavy lower edge of snow lying on something, from x0 to x1 at y, with drips.
void SnowEdge(cairo_t* cr, double x0, double x1, double y, double drip) {
    // The span and drip must have the same sign, and drip must not be 0. Cottage runs from right
    // to left with both negative: for w = h = 100 the span is -120 and drip * 3 is -18, giving 6
    // bumps with a step of -20. Only curves are added, so the caller must already have a current
    // point at the start of the edge.
    const int bumps = std::max(2, static_cast<int>((x1 - x0) / (drip * 3)));
    const double step = (x1 - x0) / bumps;
    for (int i = 0; i < bumps; ++i) {
        const double xa = x0 + step * i, xb = xa + step;
        const double depth = (i % 2 == 0) ? drip : drip * 0.55;
        cairo_curve_to(cr, xa + step * 0.2, y + depth * 1.3, xb - step * 0.2, y + depth * 1.3, xb, y);
    }
}

}  // namespace

void Sky(cairo_t* cr, Box b, Colour top, Colour bottom) {
    SavedState saved(cr);
    // cairo's save and restore do not cover the current path, so it is cleared here and again at
    // the end; otherwise a caller's leftover path would join this fill.
    cairo_new_path(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    FillLinear(cr, 0, b.y, 0, b.y + b.h, {{0.0, top}, {1.0, bottom}});
    cairo_new_path(cr);
}

double HillLine::Y(double x) const {
    const double k = 2 * kPi / wavelength;
    // The weights 0.65 and 0.35 add up to 1, so the line stays within amplitude of baseY. The
    // second wave is 2.3 times as fast, so the ridge repeats only after ten wavelengths instead of
    // each one. wavelength must not be 0.
    return baseY - amplitude * (0.65 * std::sin(x * k + phase) + 0.35 * std::sin(x * k * 2.3 + phase * 1.7));
}

void Hills(cairo_t* cr, const HillLine& line, double width, double bottom, Colour top, Colour low,
           double outlineWidth) {
    SavedState saved(cr);
    auto ridge = [&](cairo_t* c) {
        // The shape runs 10 units past 0, width and bottom, which puts the outline's sides and
        // floor outside that area and leaves just the ridge line in view. With steps of 4 the last
        // sample may fall short of width + 10, but by less than 4, so it still lies beyond width.
        cairo_move_to(c, -10, bottom + 10);
        for (double x = -10; x <= width + 10; x += 4) cairo_line_to(c, x, line.Y(x));
        cairo_line_to(c, width + 10, bottom + 10);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    ridge(cr);
    if (outlineWidth > 0) {
        SetColour(cr, palette::kOutline);
        // The stroke is centred on the ridge and the fill then covers its inner half, so a doubled
        // width leaves outlineWidth showing. The fill must come second, and it needs the path that
        // cairo_stroke_preserve keeps.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    FillLinear(cr, 0, line.baseY - line.amplitude, 0, bottom, {{0.0, top}, {1.0, low}});
    // A light rim along the ridge: the sun is up and to the left.
    cairo_new_path(cr);
    for (double x = -10; x <= width + 10; x += 4) {
        // Pushed down to sit on the hill's colour and not on the outline: with outlineWidth 4 the
        // rim's middle is 4.8 below the ridge and its upper edge 2.8 below.
        const double y = line.Y(x) + std::max(2.0, outlineWidth * 1.2);
        if (x == -10) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    SetColour(cr, LightOf(top, 0.6).WithAlpha(0.8));
    cairo_set_line_width(cr, std::max(1.5, outlineWidth));
    cairo_stroke(cr);
}

// The trunk goes first and reaches 2 units up behind the lowest tier, so no gap shows between
// them.
void Pine(cairo_t* cr, double x, double groundY, double height, Colour green, double ow) {
    SavedState saved(cr);
    const double trunkW = height * 0.12, trunkH = height * 0.14;
    ShapeStyle trunk{palette::kWood, ow};
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {x - trunkW / 2, groundY - trunkH - 2, trunkW, trunkH + 2}, 2); },
              trunk);
    // Three tiers from the bottom up, each narrower, each with snow on its shoulders.
    const double tierH = (height - trunkH) * 0.46;
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers rise by 0.62 of their own height, so each one hides the tip of the tier below. For
        // height 100 the bases are about 14, 38.5 and 63 above the ground, the half widths 36,
        // 27.5 and 19, and the last tip is near 102.6 before rounding, a little over the height
        // asked for.
        const double base = groundY - trunkH - tier * tierH * 0.62;
        const double halfW = height * (0.36 - tier * 0.085);
        const double top = base - tierH;
        const double pts[3][2] = {{x, top}, {x + halfW, base}, {x - halfW, base}};
        ShapeStyle leaves{green, ow};
        leaves.shade = 0.35;
        DrawShape(cr, [&](cairo_t* c) { RoundedPolygon(c, pts, 3, halfW * 0.25); }, leaves);
        // The snow: the top of the tier down to a wavy edge.
        const double snowY = top + tierH * 0.5;
        // Half way down a tier its slope is 0.5 * halfW from the middle, so 0.55 lets the snow
        // hang slightly over the sides.
        const double sw = halfW * 0.55;
        cairo_new_path(cr);
        cairo_move_to(cr, x - sw, snowY);
        const int bumps = 3;
        const double step = 2 * sw / bumps;
        for (int i = 0; i < bumps; ++i) {
            const double xa = x - sw + step * i;
            cairo_curve_to(cr, xa + step * 0.25, snowY + tierH * 0.16, xa + step * 0.75, snowY + tierH * 0.16, xa + step,
                           snowY);
        }
        cairo_line_to(cr, x, top + 1);
        cairo_close_path(cr);
        SetColour(cr, palette::kSnow);
        cairo_fill_preserve(cr);
        SetColour(cr, palette::kOutline.WithAlpha(0.55));
        cairo_set_line_width(cr, std::max(1.0, ow * 0.6));
        cairo_stroke(cr);
    }
}

// Painted from the chimney forward to the roof snow. The chimney's foot, 0.62 of h above the
// ground, ends behind the roof, so the roof has to be drawn after it. The same goes for the walls,
// whose top edge lies 0.04 of h above the eaves.
void Cottage(cairo_t* cr, double x, double groundY, double w, double h, Colour roof, Colour wall, double ow) {
    SavedState saved(cr);
    const double left = x - w / 2, wallTop = groundY - h * 0.55;
    // Chimney behind the roof.
    ShapeStyle brick{palette::kBerry, ow};
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {x + w * 0.18, groundY - h * 1.02, w * 0.14, h * 0.4}, 2); },
              brick);
    ShapeStyle walls{wall, ow};
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {left + w * 0.06, wallTop, w * 0.88, h * 0.55 + 1}, 3); }, walls);
    // A warm lit window with its glow, and a door.
    Glow(cr, x - w * 0.2, wallTop + h * 0.2, h * 0.32, palette::kGold.WithAlpha(0.55));
    ShapeStyle window{palette::kGold, ow * 0.8};
    window.shade = 0.15;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {x - w * 0.32, wallTop + h * 0.1, w * 0.24, h * 0.2}, 3); },
              window);
    cairo_set_line_width(cr, ow * 0.7);
    SetColour(cr, palette::kWood);
    // The window spans x - 0.32w to x - 0.08w, so x - 0.2w is its middle. The bar stops ow short
    // at both ends to stay off the frame's outline.
    cairo_move_to(cr, x - w * 0.2, wallTop + h * 0.1 + ow);
    cairo_line_to(cr, x - w * 0.2, wallTop + h * 0.3 - ow);
    cairo_stroke(cr);
    ShapeStyle door{ShadeOf(palette::kWood, 0.15), ow * 0.8};
    DrawShape(cr, [&](cairo_t* c) {
        RoundedRectPath(c, {x + w * 0.08, groundY - h * 0.36, w * 0.22, h * 0.36 + 4}, w * 0.1);
    }, door);
    DrawBall(cr, x + w * 0.25, groundY - h * 0.17, std::max(1.5, w * 0.02), palette::kGold, 0);
    // The roof and its blanket of snow.
    const double eave = wallTop + h * 0.04;
    // The eaves reach 0.56w from the middle and the walls 0.44w, an overhang of 0.12w on both
    // sides.
    const double roofPts[3][2] = {{x, groundY - h}, {left + w + w * 0.06, eave}, {left - w * 0.06, eave}};
    ShapeStyle roofStyle{roof, ow};
    DrawShape(cr, [&](cairo_t* c) { RoundedPolygon(c, roofPts, 3, w * 0.08); }, roofStyle);
    ShapeStyle snow{palette::kSnow, ow * 0.9};
    snow.shade = 0.2;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, x, groundY - h - ow * 1.5);
        cairo_curve_to(c, x + w * 0.3, groundY - h * 0.82, x + w * 0.45, eave - h * 0.1, left + w + w * 0.1, eave - h * 0.02);
        SnowEdge(c, left + w + w * 0.1, left - w * 0.1, eave - h * 0.05, -h * 0.06);
        cairo_curve_to(c, x - w * 0.45, eave - h * 0.1, x - w * 0.3, groundY - h * 0.82, x, groundY - h - ow * 1.5);
        cairo_close_path(c);
    }, snow);
}

void Mountain(cairo_t* cr, double cx, double baseY, double w, double h, Colour rock, Colour snow, double ow) {
    SavedState saved(cr);
    const double pts[3][2] = {{cx, baseY - h}, {cx + w / 2, baseY}, {cx - w / 2, baseY}};
    ShapeStyle body{rock, ow};
    // Shade and light are off because the facet below supplies the mountain's shading.
    body.shade = 0;
    body.light = 0;
    auto outlinePath = [&](cairo_t* c) { RoundedPolygon(c, pts, 3, w * 0.06); };
    DrawShape(cr, outlinePath, body);
    {
        // The face away from the sun, in shade.
        SavedState facet(cr);
        cairo_new_path(cr);
        outlinePath(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, baseY - h);
        cairo_curve_to(cr, cx + w * 0.02, baseY - h * 0.6, cx - w * 0.05, baseY - h * 0.3, cx + w * 0.06, baseY);
        cairo_line_to(cr, cx + w, baseY);
        cairo_line_to(cr, cx + w, baseY - h);
        cairo_close_path(cr);
        SetColour(cr, ShadeOf(rock, 0.22));
        cairo_fill(cr);
    }
    // The snow cap follows the slopes down a third of the way, then a zigzag edge.
    const double capY = baseY - h * 0.64;
    // At 0.36 of the way down the slope is 0.36 of the half width from the middle, so this factor
    // and the 0.64 in capY must change together or the cap leaves the slopes.
    const double half = w / 2 * 0.36;
    ShapeStyle cap{snow, std::max(1.0, ow * 0.7)};
    cap.shade = 0.2;
    DrawShape(cr, [&](cairo_t* c) {
        // t is the share of a slope that RoundedPolygon cuts off at the peak. Starting at 0.9 of
        // it keeps the cap close to the rounded tip: with w = 200 and h = 100, t is about 0.085
        // and the cap starts about 7.6 across and 7.6 down from the sharp peak.
        const double t = w * 0.06 / std::hypot(w / 2, h);
        cairo_move_to(c, cx - (w / 2) * t * 0.9, baseY - h + h * t * 0.9);
        cairo_curve_to(c, cx, baseY - h - 1, cx, baseY - h - 1, cx + (w / 2) * t * 0.9, baseY - h + h * t * 0.9);
        cairo_line_to(c, cx + half, capY);
        const int teeth = 4;
        const double step = 2 * half / teeth;
        for (int i = 0; i < teeth; ++i) {
            const double xa = cx + half - step * i;
            cairo_line_to(c, xa - step * 0.5, capY + h * (i % 2 == 0 ? 0.09 : 0.05));
            // The last tooth returns to capY exactly, at cx - half, so that closing the path
            // follows the left slope.
            cairo_line_to(c, xa - step, capY + (i == teeth - 1 ? 0 : h * 0.01));
        }
        cairo_close_path(c);
    }, cap);
}

void Cloud(cairo_t* cr, double cx, double cy, double w, Colour fill, double ow) {
    SavedState saved(cr);
    ShapeStyle style{fill, ow};
    style.shade = 0.18;
    style.light = 0.3;
    // The puffs and the bar beneath them form one path, drawn in a single call with one style.
    // Together they span about 0.93 of w.
    DrawShape(cr, [&](cairo_t* c) {
        EllipsePath(c, cx - w * 0.26, cy + w * 0.04, w * 0.2, w * 0.15);
        EllipsePath(c, cx - w * 0.05, cy - w * 0.08, w * 0.24, w * 0.2);
        EllipsePath(c, cx + w * 0.2, cy - w * 0.01, w * 0.18, w * 0.15);
        EllipsePath(c, cx + w * 0.32, cy + w * 0.07, w * 0.15, w * 0.1);
        RoundedRectPath(c, {cx - w * 0.44, cy + w * 0.02, w * 0.9, w * 0.14}, w * 0.07);
    }, style);
}

void Crystal(cairo_t* cr, double x, double baseY, double w, double h, double tilt, Colour colour, double ow) {
    SavedState saved(cr);
    // Placed before the translate and rotate, so it is in the caller's units: the sine moves it
    // sideways to the middle of the leaning crystal. Its height ignores the tilt, which is close
    // enough for small angles.
    Glow(cr, x + std::sin(tilt) * h * 0.5, baseY - h * 0.5, h * 0.75, colour.WithAlpha(0.35));
    cairo_translate(cr, x, baseY);
    cairo_rotate(cr, tilt);
    // From here the origin is the middle of the base, with the tip at -h. The facets and the
    // sparkle use the same axes and so lean with the body.
    const double pts[5][2] = {{0, -h}, {w / 2, -h * 0.72}, {w / 2, 0}, {-w / 2, 0}, {-w / 2, -h * 0.72}};
    ShapeStyle body{colour, ow};
    body.shade = 0;
    body.light = 0.25;
    DrawShape(cr, [&](cairo_t* c) { RoundedPolygon(c, pts, 5, w * 0.08); }, body);
    // Facets: the right half in shade, a light stripe on the left.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -h + ow);
    cairo_line_to(cr, w / 2 - ow * 0.7, -h * 0.72);
    cairo_line_to(cr, w / 2 - ow * 0.7, -ow * 0.5);
    cairo_line_to(cr, w * 0.08, -ow * 0.5);
    cairo_line_to(cr, w * 0.08, -h * 0.72);
    cairo_close_path(cr);
    SetColour(cr, ShadeOf(colour, 0.3).WithAlpha(0.7));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.28, -h * 0.7);
    cairo_line_to(cr, -w * 0.28, -h * 0.12);
    SetColour(cr, palette::kSnow.WithAlpha(0.75));
    cairo_set_line_width(cr, std::max(1.5, w * 0.1));
    cairo_stroke(cr);
    Sparkle(cr, -w * 0.15, -h * 0.8, w * 0.3, palette::kSnow);
}

void Aurora(cairo_t* cr, double width, double y, double amplitude, double height, Colour colour, double phase) {
    SavedState saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // The curtain is built from upright strips 2 units wide, each with its own gradient, because
    // both its edge and its brightness change along x. width is a divisor and must not be 0.
    for (double x = -4; x < width + 4; x += 2) {
        const double edge = y + amplitude * std::sin(x / width * 2.6 * kPi + phase) +
                            amplitude * 0.3 * std::sin(x / width * 7.1 * kPi + phase * 2.0);
        // The curtain's folds: brightness ripples along it.
        const double fold = 0.55 + 0.45 * std::pow(std::sin(x / width * 11 * kPi + phase * 3.1), 2);
        // fold runs from 0.55 to 1, so the brightest folds are also the tallest: the full height,
        // against about 0.865 of it at the dimmest.
        const double top = edge - height * (0.7 + 0.3 * fold);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, edge);
        cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.75, colour.r, colour.g, colour.b, colour.a * 0.35 * fold);
        cairo_pattern_add_color_stop_rgba(p, 0.96, colour.r, colour.g, colour.b, colour.a * 0.8 * fold);
        cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, x, top, 2, edge - top + 2);
        cairo_fill(cr);
        // cairo_set_source holds its own reference, so this one is released for every strip;
        // without that each pass would leak a pattern.
        cairo_pattern_destroy(p);
    }
}

void Sun(cairo_t* cr, double cx, double cy, double r, Colour colour) {
    SavedState saved(cr);
    Glow(cr, cx, cy, r * 5.5, Mix(colour, palette::kSnow, 0.5).WithAlpha(0.55));
    Glow(cr, cx, cy, r * 2, Mix(colour, palette::kSnow, 0.3).WithAlpha(0.6));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The gradient's bright centre sits up and to the left, matching the light on the hills, while
    // its outer circle is the disc itself.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    const Colour heart = Mix(colour, palette::kSnow, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, heart.r, heart.g, heart.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Mix(colour, palette::kOrange, 0.5).WithAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Moon(cairo_t* cr, double cx, double cy, double r, double ow) {
    SavedState saved(cr);
    const Colour face = Colour::FromArgb(0xFFFFF1C0);
    Glow(cr, cx, cy, r * 3, face.WithAlpha(0.3));
    ShapeStyle style{face, ow};
    style.shade = 0.12;
    style.light = 0.5;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r, r); }, style);
    // Each entry is an offset and a radius as fractions of r. Offset plus radius stays below 0.64,
    // so the craters keep well inside the face. Only the first entry has to name std::tuple, as
    // the list takes its type from that one.
    for (auto [dx, dy, cr0] : {std::tuple{-0.3, -0.25, 0.17}, {0.32, 0.4, 0.12}, {0.42, -0.3, 0.1}, {-0.1, 0.45, 0.08}}) {
        cairo_new_path(cr);
        EllipsePath(cr, cx + dx * r, cy + dy * r, cr0 * r, cr0 * r * 0.85);
        SetColour(cr, Colour::FromArgb(0xFFE8D49A).WithAlpha(0.75));
        cairo_fill(cr);
    }
}

void Sparkle(cairo_t* cr, double x, double y, double r, Colour colour) {
    SavedState saved(cr);
    Glow(cr, x, y, r * 0.9, colour.WithAlpha(colour.a * 0.5));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    // Both control points lie close to the centre, which pulls the sides inward into four thin
    // points: for r = 10 the waist passes about 2.15 right of and 2.15 above the middle.
    cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
    cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
    cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
    cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void Stars(cairo_t* cr, Box b, int count, std::uint32_t seed) {
    SavedState saved(cr);
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Each star takes four numbers in a fixed order: x, y, size, tint. Adding, removing or
        // swapping a draw changes the whole picture for a given seed, whereas raising count keeps
        // the earlier stars as they were.
        const double x = b.x + random.Next() * b.w, y = b.y + random.Next() * b.h;
        const double size = random.Next();
        const Colour c = Mix(palette::kSnow, palette::kGold, random.Next() * 0.5);
        // About 7 in 100 stars become sparkles, with radii from 8.7 to 9. The rest are dots of 0.7
        // to about 1.8, the larger ones also more opaque.
        if (size > 0.93) {
            Sparkle(cr, x, y, 5 + size * 4, c);
        } else {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 0.7 + size * 1.2, 0, 2 * kPi);
            SetColour(cr, c.WithAlpha(0.5 + size * 0.5));
            cairo_fill(cr);
        }
    }
}

void Snowfall(cairo_t* cr, Box b, int count, std::uint32_t seed, double rMin, double rMax, double alpha) {
    SavedState saved(cr);
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Three numbers per flake, in the order x, y, radius. Only the centres are held to the
        // box, so flakes and their glow can spill over its edge.
        const double x = b.x + random.Next() * b.w, y = b.y + random.Next() * b.h;
        const double r = random.Between(rMin, rMax);
        Glow(cr, x, y, r * 1.8, palette::kSnow.WithAlpha(alpha * 0.35));
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColour(cr, palette::kSnow.WithAlpha(alpha));
        cairo_fill(cr);
    }
}

void Icicle(cairo_t* cr, double x, double topY, double w, double len, Colour colour, double ow) {
    SavedState saved(cr);
    ShapeStyle style{colour, ow};
    style.shade = 0.28;
    style.light = 0.55;
    DrawShape(cr, [&](cairo_t* c) {
        // The root starts 4 units above topY, to be tucked into whatever it hangs from; the tip is
        // at topY + len.
        cairo_move_to(c, x - w / 2, topY - 4);
        cairo_curve_to(c, x - w * 0.45, topY + len * 0.4, x - w * 0.1, topY + len * 0.8, x, topY + len);
        cairo_curve_to(c, x + w * 0.1, topY + len * 0.8, x + w * 0.45, topY + len * 0.4, x + w / 2, topY - 4);
        cairo_close_path(c);
    }, style);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.22, topY + len * 0.08);
    cairo_curve_to(cr, x - w * 0.2, topY + len * 0.35, x - w * 0.1, topY + len * 0.55, x - w * 0.04, topY + len * 0.7);
    SetColour(cr, palette::kSnow.WithAlpha(0.7));
    cairo_set_line_width(cr, std::max(1.2, w * 0.09));
    cairo_stroke(cr);
}

void Lantern(cairo_t* cr, double x, double y, double size, double ow) {
    SavedState saved(cr);
    Glow(cr, x, y + size * 0.55, size * 1.6, palette::kGold.WithAlpha(0.45));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - size * 0.2);
    cairo_line_to(cr, x, y);
    SetColour(cr, palette::kOutline);
    cairo_set_line_width(cr, ow);
    cairo_stroke(cr);
    ShapeStyle cap{palette::kDeepShadow, ow};
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {x - size * 0.32, y, size * 0.64, size * 0.18}, size * 0.06); },
              cap);
    ShapeStyle glass{palette::kGold, ow};
    glass.light = 0.6;
    DrawShape(cr, [&](cairo_t* c) {
        RoundedRectPath(c, {x - size * 0.26, y + size * 0.16, size * 0.52, size * 0.66}, size * 0.14);
    }, glass);
    // The second glow is painted over the glass to look like a flame inside; the base comes after
    // it and stays crisp.
    Glow(cr, x, y + size * 0.5, size * 0.3, palette::kSnow.WithAlpha(0.9));
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {x - size * 0.32, y + size * 0.8, size * 0.64, size * 0.16}, size * 0.06); },
              cap);
}

}  // namespace art
