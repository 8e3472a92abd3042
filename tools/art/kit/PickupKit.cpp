/*
 * Supplies timing curves and small light effects for animated pictures, and wraps a per-frame
 * drawing function as a registered strip. The curves turn a frame number or time into a plain
 * value; the effects take such values as position, size or opacity.
 */
#include "PickupKit.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Registry.h"
#include "Scenery.h"

namespace art::pickup {

// Frame 2 of 8 is a quarter turn, so with phase 0 it gives sin(90 degrees) = 1.
double Wave(int k, int frames, double phase) { return std::sin(kTau * (double(k) / frames + phase)); }

// The range ends must differ, since their difference is the divisor. With the range 0 to 1, t =
// 0.25 gives 0.0625 * 2.5, about 0.156.
double Ease(double t, double from, double to) {
    const double u = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

void Glint(cairo_t* cr, const PathFn& path, Box box, double t, double alpha) {
    if (t <= 0 || t >= 1) return;
    SavedState saved(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // The band runs from bottom left to top right and travels along the other diagonal.
    const double span = box.w + box.h;
    // In a 20 x 20 box span is 40, so t = 0.5 gives c = 20, the box's centre.
    const double c = -span * 0.25 + t * span * 1.5;  // distance along x + y from the box's corner
    const double half = std::max(2.0, span * 0.09);
    cairo_pattern_t* p = cairo_pattern_create_linear(box.x + (c - half) / 2, box.y + (c - half) / 2,
                                                     box.x + (c + half) / 2, box.y + (c + half) / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void Twinkle(cairo_t* cr, double x, double y, double r, Colour colour, double alpha) {
    if (r <= 0 || alpha <= 0) return;
    Sparkle(cr, x, y, r, colour.WithAlpha(colour.a * alpha));
    Sparkle(cr, x, y, r * 0.55, palette::kSnow.WithAlpha(alpha));
}

void Stroke(cairo_t* cr, const PathFn& path, Colour colour, double width) {
    SavedState saved(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

bool RegisterStrip(const std::string& name, StripLayout layout, FrameFn drawFrame) {
    // The closure holds its own copies, so it does not depend on the caller's arguments.
    return RegisterPicture(name, [name, layout, drawFrame = std::move(drawFrame)] {
        return DrawStrip(name, layout, drawFrame);
    });
}

}  // namespace art::pickup
