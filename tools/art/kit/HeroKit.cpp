/*
 * Places the hero in a strip's frames and paints the snow and ice shapes that go with him, along
 * with the easing and looping curves that time them. The hero is drawn from an anchor at the
 * frame's middle and the feet line, and hand targets are converted back through that same anchor.
 * The shapes are built in layers: a dark or tinted edge goes down first, the body covers its inner
 * half, and light and shade come last. Helpers that change the transform, clip or operator do so
 * inside a SavedState, so the caller's settings come back.
 */
#include "HeroKit.h"

#include <cmath>

#include "Canvas.h"
#include "Random.h"
#include "Shapes.h"
#include "Strip.h"

namespace art::hero {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Paints `colour` over the part of the path that the path moved by (dx, dy) leaves
// uncovered: a crescent on the side away from the move.
void Crescent(cairo_t* cr, const PathFn& path, double dx, double dy, Colour colour) {
    SavedState saved(cr);
    // The group gives the shape a layer of its own, so that DEST_OUT erases only this crescent and
    // not the picture beneath. Popping the group also undoes the operator and the move set inside
    // it, so the final paint is an ordinary one.
    cairo_push_group(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The ball's outline: a circle with three low lumps of packed snow that roll with it.
void BallPath(cairo_t* cr, double cx, double cy, double r, double turn) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
    const struct { double at, size; } lumps[] = {{0.3, 0.2}, {2.45, 0.16}, {4.3, 0.22}};
    for (const auto& lump : lumps) {
        const double a = lump.at + turn;
        const double lr = r * lump.size;
        cairo_new_sub_path(cr);
        // The lump's centre sits 0.75 of its radius inside the rim, so a quarter of the radius
        // sticks out: with r 22 and size 0.2, lr is 4.4 and the bump rises 1.1.
        cairo_arc(cr, cx + std::cos(a) * (r - lr * 0.75), cy + std::sin(a) * (r - lr * 0.75), lr, 0, 2 * kPi);
        cairo_close_path(cr);
    }
}

}  // namespace

// The pose is a copy, so the fields forced here do not reach the caller; whatever it set in them
// is overridden.
void DrawHero(cairo_t* cr, PomkaPose pose, double dx, double dy) {
    pose.height = kHeight;
    pose.outline = kLineWidth;
    pose.shadow = false;
    pose.sprite = true;
    DrawPomka(cr, kFrame / 2.0 + dx, kFeetY + dy, pose);
}

// Undoes DrawHero's placement: takes off the anchor and the same dx and dy, then divides by kUnit.
// PomkaBodyPoint then adjusts the point in place for the pose. Pass the offsets given to DrawHero,
// or the hand misses its target by the difference.
PomkaHand HandAt(const PomkaPose& pose, double px, double py, double dx, double dy, bool overHead) {
    double x = (px - kFrame / 2.0 - dx) / kUnit, y = (py - kFeetY - dy) / kUnit;
    PomkaBodyPoint(pose, &x, &y);
    return PomkaHand{x, y, overHead};
}

toolkit::Image HeroStrip(const std::string& picture, int frames, const std::function<void(cairo_t*, int)>& drawFrame) {
    return DrawStrip(picture, StripLayout::Of(kStripWidth, kFrame, kFrame, frames), drawFrame);
}

// The slope is zero at both ends, so movement starts and stops gently: 0.25 gives 0.0625 * 2.5 =
// 0.156, and 0.5 stays 0.5. Values outside 0 to 1 are held at the ends.
double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Divides by frames, not frames - 1, so the step from the last frame back to frame 0 is as large
// as the others and the loop has no doubled frame. The phase counts in turns: 0.25 starts at the
// peak. frames must not be 0.
double Cycle(int frame, int frames, double phase) { return std::sin(2 * kPi * (static_cast<double>(frame) / frames + phase)); }

// A crescent-like streak that is a point at a0 and `width` thick at a1. The outer edge is walked
// from a0 to a1, then the inner edge back again, making one closed shape.
void Swoosh(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width, double alpha) {
    SavedState saved(cr);
    constexpr int kSteps = 14;
    cairo_new_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double a = a0 + (a1 - a0) * t, rr = r + width * t * 0.5;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    for (int i = kSteps; i >= 0; --i) {
        const double t = static_cast<double>(i) / kSteps;
        const double a = a0 + (a1 - a0) * t, rr = r - width * t * 0.5;
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    // The fade runs along the straight line between the two ends, not around the arc. A sweep that
    // nearly closes the circle therefore leaves it very little length to fade over.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r,
                                                     cy + std::sin(a1) * r);
    // White with a pale blue edge, so that it shows on snow and on a pale sky alike.
    const Colour edge = Mix(palette::kIce, palette::kMidBlue, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0, edge.r, edge.g, edge.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, edge.r, edge.g, edge.b, alpha);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for the white fill, which covers the inner half of this 1.2 wide line and
    // leaves 0.6 showing outside.
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(p);
    p = cairo_pattern_create_linear(cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r,
                                    cy + std::sin(a1) * r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawBigSnowball(cairo_t* cr, double cx, double cy, double r, double turn, bool surface) {
    using namespace palette;
    SavedState saved(cr);
    auto path = [&](cairo_t* c) { BallPath(c, cx, cy, r, turn); };
    const double ow = OutlineFor(2 * r);

    cairo_new_path(cr);
    path(cr);
    SetColour(cr, kOutline);
    // Twice the wanted width, since the fill hides the inner half. The fill also hides the parts
    // of the line where the lumps cross the circle inside the ball.
    cairo_set_line_width(cr, ow * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    {
        // The outer circle is wide enough to hold the whole ball: the far lower right rim lies
        // about 1.28 r from its centre, and its radius is 1.35 r. The gradient ignores `turn`, so
        // the light does not roll.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, 0, cx - r * 0.2, cy - r * 0.2, r * 1.35);
        const Colour stops[] = {kSnow, kSnow, kSnowShade, Mix(kSnowShade, kIce, 0.6)};
        const double at[] = {0, 0.35, 0.7, 1};
        for (int i = 0; i < 4; ++i) cairo_pattern_add_color_stop_rgb(p, at[i], stops[i].r, stops[i].g, stops[i].b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }

    if (surface) {
        // Packed-snow seams, a few ice chips and dimples: they turn as the ball rolls.
        SavedState clip(cr);
        // The clip is set before the transform because the path already contains the centre and
        // the turn; after it, both would be applied twice.
        cairo_new_path(cr);
        path(cr);
        cairo_clip(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, turn);
        // The details below are laid out for a ball of radius 22, and line widths scale with them:
        // at r 44 the 1.6 seam comes out 3.2 wide.
        cairo_scale(cr, r / 22.0, r / 22.0);
        const Colour seam = Mix(kSnowShade, kMidBlue, 0.28);
        SetColour(cr, seam);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 1.6);
        cairo_new_path(cr);
        // A spiral of rolled-up layers, broken into strokes.
        cairo_arc(cr, -2, 1, 15, 3.7, 5.3);
        cairo_stroke(cr);
        cairo_arc(cr, 1, -1, 9, 0.4, 2.2);
        cairo_stroke(cr);
        // The middle of this arc runs past radius 22, so the clip trims it at the rim.
        cairo_arc(cr, 3, 4, 19, 0.9, 1.9);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_arc(cr, -4, -3, 5, 3.0, 4.6);
        cairo_stroke(cr);
        // Ice chips frozen into the snow.
        const struct { double x, y, a, s; } chips[] = {{-11, 9, 0.5, 1.0}, {10, -10, 2.1, 0.9}, {12, 8, 4.0, 0.7}};
        for (const auto& chip : chips) {
            // Restored for each chip, so that one chip's move, turn and scale do not carry over to
            // the next.
            SavedState s(cr);
            cairo_translate(cr, chip.x, chip.y);
            cairo_rotate(cr, chip.a);
            cairo_scale(cr, chip.s, chip.s);
            cairo_new_path(cr);
            cairo_move_to(cr, -3.5, 0);
            cairo_line_to(cr, 0, -2.2);
            cairo_line_to(cr, 3.5, 0);
            cairo_line_to(cr, 0, 2.2);
            cairo_close_path(cr);
            SetColour(cr, kSky);
            cairo_fill_preserve(cr);
            SetColour(cr, kMidBlue);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
            cairo_move_to(cr, -1.8, -0.4);
            cairo_line_to(cr, 0, -1.4);
            SetColour(cr, kSnow);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
        SetColour(cr, seam.WithAlpha(0.8));
        for (auto [x, y] : {std::pair{-6.0, -13.0}, {-14.0, -2.0}, {5.0, 14.0}, {15.0, -2.0}}) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 1.1, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }

    // Light stays where it is while the ball turns: blue shade low on the right, a rim
    // of light high on the left, and the specular.
    const double d = r * 0.16;
    // Drawn after the surface details so the shading falls over them, and outside their rotated
    // state so it keeps its direction. A move up and left leaves the low right side uncovered, and
    // a move down and right leaves the high left. At r 22, d is 3.52.
    Crescent(cr, path, -d, -d, Mix(kIce, kMidBlue, 0.45).WithAlpha(0.85));
    Crescent(cr, path, -d * 0.45, -d * 0.45, Mix(kIce, kMidBlue, 0.7).WithAlpha(0.5));
    Crescent(cr, path, d * 0.4, d * 0.4, kSnow.WithAlpha(0.9));
    Specular(cr, Box{cx - r, cy - r, 2 * r, 2 * r}, 0.95);
    // The current path is not part of cairo's saved state, so it is cleared by hand to keep it out
    // of the caller's next shape.
    cairo_new_path(cr);
}

void Snowflake(cairo_t* cr, double cx, double cy, double r, double turn, Colour colour, double outline, Colour edge) {
    SavedState saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Below radius 5 the side branches would be under 1.6 long, hardly more than the arm is thick,
    // so only the six plain arms are drawn.
    const bool branches = r >= 5;
    const double arm = std::max(0.9, r * 0.2);
    auto flake = [&] {
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            const double ux = std::cos(a), uy = std::sin(a);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, ux * r, uy * r);
            if (branches) {
                const double b = r * 0.55, l = r * 0.32;
                for (double s : {-1.0, 1.0}) {
                    const double ba = a + s * kPi / 3.2;
                    cairo_move_to(cr, ux * b, uy * b);
                    cairo_line_to(cr, ux * b + std::cos(ba) * l, uy * b + std::sin(ba) * l);
                }
            }
        }
    };
    flake();
    SetColour(cr, edge);
    // Wider by `outline` on each side of the arm; the hub below grows by the same amount. At r 10
    // and outline 1 the edge arms are 4 wide, under coloured arms 2 wide.
    cairo_set_line_width(cr, arm + 2 * outline);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r * 0.28 + outline, 0, 2 * kPi);
    cairo_fill(cr);
    // Stroking and filling used up the path, so the flake is built again for the colour pass.
    flake();
    SetColour(cr, colour);
    cairo_set_line_width(cr, arm);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r * 0.28, 0, 2 * kPi);
    cairo_fill(cr);
}

void IceShard(cairo_t* cr, double cx, double cy, double length, double width, double turn, double outline) {
    using namespace palette;
    SavedState saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    const double h = length / 2, w = width / 2;
    // A sharp point at one end, a broken-off edge at the other.
    const double pts[][2] = {{h, 0}, {h * 0.15, -w}, {-h * 0.8, -w * 0.7}, {-h, w * 0.1}, {-h * 0.7, w * 0.55},
                             {-h * 0.1, w * 0.75}};
    auto shard = [&](cairo_t* c) {
        for (int i = 0; i < 6; ++i) {
            if (i == 0) cairo_move_to(c, pts[i][0], pts[i][1]);
            else cairo_line_to(c, pts[i][0], pts[i][1]);
        }
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    shard(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // Mitred joins keep the tip sharp, while a limit of 3 bevels corners under about 39 degrees,
    // so a very thin shard does not grow a long dark spike.
    cairo_set_miter_limit(cr, 3);
    cairo_stroke_preserve(cr);
    // This gradient stays bare at the broken end, which neither facet covers, and shows faintly
    // through the upper one.
    FillLinear(cr, 0, -w, 0, w, {{0.0, kIce}, {1.0, kSky}});
    cairo_new_path(cr);
    // Facets: the lit upper face and the shaded lower one, split along the ridge.
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    cairo_line_to(cr, pts[1][0], pts[1][1]);
    cairo_line_to(cr, pts[2][0], pts[2][1]);
    cairo_line_to(cr, -h * 0.45, w * 0.05);
    cairo_close_path(cr);
    SetColour(cr, kSnow.WithAlpha(0.9));
    cairo_fill(cr);
    // Shares the ridge line with the upper face, so the two meet without a gap. Both faces turn
    // with the shard: half a turn puts the lit one underneath.
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    cairo_line_to(cr, -h * 0.45, w * 0.05);
    cairo_line_to(cr, pts[4][0], pts[4][1]);
    cairo_line_to(cr, pts[5][0], pts[5][1]);
    cairo_close_path(cr);
    SetColour(cr, Mix(kSky, kMidBlue, 0.45));
    cairo_fill(cr);
}

}  // namespace art::hero
