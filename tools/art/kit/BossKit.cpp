/*
 * Draws parts of cartoon figures and their ice effects with cairo, and supplies the easing curves
 * and the tile cutter that go with them. Shapes are layered from back to front, usually a dark
 * outline first and the fill over it. FreezeOver takes a figure as a callback, tints it below a
 * wavy front, then adds cracks and glints through the same functions callers can use directly;
 * IceBlock shares that front. Random details come from a seed and not from the progress values, so
 * an effect can advance from picture to picture without its pattern jumping about.
 */
#include "BossKit.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Random.h"

namespace art::boss {

double Ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Stays 0 up to a, is 1 from b on and eases between them: Ramp(3, 2, 4) is Ease(0.5) = 0.5. If b
// is not above a, it becomes a plain step at a, which avoids a division by zero.
double Ramp(double t, double a, double b) { return b > a ? Ease((t - a) / (b - a)) : (t >= a ? 1.0 : 0.0); }

// Works from the back: outline, white, iris or dizzy spiral, then the lids over them. The white's
// ellipse remains the clip to the end, so a pupil looking far aside and the oversized lid shapes
// are cut off at the eye's edge.
void DrawEye(cairo_t* cr, double cx, double cy, const Eye& e) {
    using namespace palette;
    SavedState saved(cr);
    cairo_new_path(cr);
    auto white = [&] { EllipsePath(cr, cx, cy, e.rx, e.ry); };
    white();
    if (e.outline > 0) {
        SetColour(cr, kOutline);
        // The stroke is centred on the ellipse and the white covers its inner half, so a doubled
        // width leaves e.outline visible outside.
        cairo_set_line_width(cr, e.outline * 2);
        cairo_stroke_preserve(cr);
    }
    FillLinear(cr, cx, cy - e.ry, cx, cy + e.ry, {{0.0, e.white}, {0.6, e.white}, {1.0, Mix(e.white, kSnowShade, 0.8)}});
    // Needs FillLinear to leave the ellipse as the current path; without it the clip would be
    // empty and nothing after it would show.
    cairo_clip(cr);
    cairo_new_path(cr);

    const double pr = e.rx * e.pupil;
    // A look of 1 pushes the pupil slightly past the edge. With rx 20 and pupil 0.5, pr is 10 and
    // the shift 11.5, so the pupil reaches 21.5 and the clip trims 1.5.
    const double px = cx + e.lookX * (e.rx - pr * 0.85), py = cy + e.lookY * (e.ry - pr * 0.9);
    if (e.dizzy) {
        SetColour(cr, e.iris);
        cairo_set_line_width(cr, std::max(1.0, e.rx * 0.2));
        // Just over two turns, the radius growing evenly with the angle up to 0.85 of rx. The
        // factor ry / rx on y fits the spiral to the eye's shape.
        for (double a = 0; a < 4.2 * kPi; a += 0.15) {
            const double r = e.rx * 0.85 * a / (4.2 * kPi);
            const double x = cx + r * std::cos(a), y = cy + r * std::sin(a) * e.ry / e.rx;
            if (a == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    } else {
        EllipsePath(cr, px, py, pr, pr * 1.12);
        SetColour(cr, e.iris);
        cairo_fill(cr);
        EllipsePath(cr, px + pr * 0.1, py + pr * 0.35, pr * 0.62, pr * 0.55);
        SetColour(cr, Mix(e.iris, kMidBlue, 0.35));
        cairo_fill(cr);
        if (e.sparkle) {
            SetColour(cr, kSnow);
            EllipsePath(cr, px - pr * 0.38, py - pr * 0.42, pr * 0.36, pr * 0.38);
            cairo_fill(cr);
            EllipsePath(cr, px + pr * 0.38, py + pr * 0.36, pr * 0.15, pr * 0.15);
            cairo_fill(cr);
        }
    }

    // Lids in the skin's colour, each with a navy edge.
    const double lineW = std::max(1.0, e.outline * 0.9);
    if (e.lid > 0) {
        // The lid's edge travels from the eye's top at 0 to its bottom at 1: with cy 50 and ry 10,
        // a lid of 0.5 puts it at 50. A full lid goes 2 further down.
        const double edge = cy - e.ry + 2 * e.ry * std::min(e.lid, 1.0) + (e.lid >= 1 ? 2 : 0);
        // The lid overhangs the eye by 4 on each side. Its ends move by tilt in opposite
        // directions, so it pivots about the eye's middle, and a positive angle lowers the right
        // end.
        const double dx = e.rx + 4, tilt = std::tan(e.lidTilt) * dx;
        cairo_move_to(cr, cx - dx, cy - e.ry - 4);
        cairo_line_to(cr, cx + dx, cy - e.ry - 4);
        cairo_line_to(cr, cx + dx, edge + tilt);
        cairo_curve_to(cr, cx + dx * 0.3, edge + tilt * 0.3 + e.ry * 0.18, cx - dx * 0.3, edge - tilt * 0.3 + e.ry * 0.18,
                       cx - dx, edge - tilt);
        cairo_close_path(cr);
        FillLinear(cr, cx, cy - e.ry, cx, edge, {{0.0, LightOf(e.skin, 0.25)}, {1.0, e.skin}});
        cairo_new_path(cr);
        cairo_move_to(cr, cx + dx, edge + tilt);
        cairo_curve_to(cr, cx + dx * 0.3, edge + tilt * 0.3 + e.ry * 0.18, cx - dx * 0.3, edge - tilt * 0.3 + e.ry * 0.18,
                       cx - dx, edge - tilt);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, lineW);
        cairo_stroke(cr);
        if (e.lid >= 0.95) {
            // Shut: the lashes' line across the middle.
            cairo_move_to(cr, cx - e.rx * 0.85, cy - e.ry * 0.05);
            cairo_curve_to(cr, cx - e.rx * 0.3, cy + e.ry * 0.45, cx + e.rx * 0.3, cy + e.ry * 0.45, cx + e.rx * 0.85,
                           cy - e.ry * 0.05);
            cairo_set_line_width(cr, std::max(1.2, e.outline * 1.1));
            cairo_stroke(cr);
        }
    }
    if (e.lowerLid > 0) {
        // Unlike the upper lid, a full lower lid brings its edge only to the eye's centre line:
        // with cy 50 and ry 10, 0.5 gives 55. The curve then bulges a little above that in the
        // middle.
        const double edge = cy + e.ry - e.ry * std::min(e.lowerLid, 1.0);
        const double dx = e.rx + 4;
        cairo_move_to(cr, cx - dx, cy + e.ry + 4);
        cairo_line_to(cr, cx + dx, cy + e.ry + 4);
        cairo_line_to(cr, cx + dx, edge + 1);
        cairo_curve_to(cr, cx + dx * 0.3, edge - e.ry * 0.2, cx - dx * 0.3, edge - e.ry * 0.2, cx - dx, edge + 1);
        cairo_close_path(cr);
        SetColour(cr, e.skin);
        cairo_fill(cr);
        cairo_move_to(cr, cx + dx, edge + 1);
        cairo_curve_to(cr, cx + dx * 0.3, edge - e.ry * 0.2, cx - dx * 0.3, edge - e.ry * 0.2, cx - dx, edge + 1);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, lineW * 0.8);
        cairo_stroke(cr);
    }
}

void Brow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width, Colour colour) {
    SavedState saved(cr);
    cairo_new_path(cr);
    // Positive bend arches the brow upwards, since y grows downwards. The curve covers only three
    // quarters of the way to its control points, so a bend of 8 lifts the middle by 6.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 - bend;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx - (x1 - x0) * 0.2, my, mx + (x1 - x0) * 0.2, my, x1, y1);
    SetColour(cr, colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Generates the full pattern whatever the amount, and filters it only when drawing. The random
// draws therefore don't depend on amount, and raising it with the same seed lengthens the same
// cracks. Skipping generation of unborn segments would shift later draws and move the cracks.
void Cracks(cairo_t* cr, Box box, double amount, std::uint32_t seed, double width) {
    if (amount <= 0) return;
    struct Segment {
        // The segment shows once amount reaches birth.
        double x0, y0, x1, y1, birth;
    };
    std::vector<Segment> segments;
    Random rng(seed * 2654435761u + 17);
    const int cracks = 4;
    const double size = std::max(box.w, box.h);
    for (int c = 0; c < cracks; ++c) {
        // Each crack starts a little later than the one before and runs in a wandering
        // line, with a branch or two.
        const double start = c * 0.18;
        double x = box.x + box.w * rng.Between(0.25, 0.75), y = box.y + box.h * rng.Between(0.25, 0.75);
        double heading = rng.Between(0, 2 * kPi);
        const int steps = 6 + static_cast<int>(rng.Next() * 4);
        for (int s = 0; s < steps; ++s) {
            const double len = size * rng.Between(0.05, 0.09);
            heading += rng.Between(-0.6, 0.6);
            const double nx = x + std::cos(heading) * len, ny = y + std::sin(heading) * len;
            // Spreads births evenly from the crack's start to just below 1. For c = 2 and 7 steps,
            // start is 0.36, the first segment appears at 0.36 + 0.64 / 8 = 0.44 and the last at
            // 0.92. Branches follow 0.08 later, capped at 1 so that a full amount shows them too.
            const double birth = start + (1 - start) * (s + 1.0) / (steps + 1.0);
            segments.push_back({x, y, nx, ny, birth});
            if (rng.Next() < 0.35) {
                const double bh = heading + (rng.Next() < 0.5 ? -1 : 1) * rng.Between(0.7, 1.2);
                const double bl = len * rng.Between(0.6, 1.0);
                segments.push_back({nx, ny, nx + std::cos(bh) * bl, ny + std::sin(bh) * bl, std::min(1.0, birth + 0.08)});
            }
            x = nx;
            y = ny;
        }
    }
    SavedState saved(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The first pass lays a wider dark copy, shifted 0.7 right and down, and the second puts the
    // pale line over it. Each pass strokes one combined path, so the translucent shadow doesn't
    // darken where segments meet.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (const Segment& s : segments) {
            if (s.birth > amount) continue;
            const double o = pass == 0 ? 0.7 : 0;
            cairo_move_to(cr, s.x0 + o, s.y0 + o);
            cairo_line_to(cr, s.x1 + o, s.y1 + o);
        }
        if (pass == 0) {
            SetColour(cr, palette::kDeepShadow.WithAlpha(0.75));
            cairo_set_line_width(cr, width + 1);
        } else {
            SetColour(cr, palette::kSnow);
            cairo_set_line_width(cr, width);
        }
        cairo_stroke(cr);
    }
}

void Glint(cairo_t* cr, double x, double y, double r, double alpha) {
    if (alpha <= 0) return;
    SavedState saved(cr);
    cairo_new_path(cr);
    Glow(cr, x, y, r * 0.9, palette::kSnow.WithAlpha(0.5 * alpha));
    StarPath(cr, x, y, r, r * 0.22, 4);
    SetColour(cr, palette::kSnow.WithAlpha(alpha));
    cairo_fill(cr);
}

namespace {

// The frost's front: a gentle wave across the box at height y.
void FrontPath(cairo_t* cr, Box box, double y, double phase) {
    // Extends 8 beyond the box at the sides and bottom, so a clip made from it doesn't cut the box
    // there. The outline is added to the current path, so callers clear that first.
    const double left = box.x - 8, right = box.x + box.w + 8, bottom = box.y + box.h + 8;
    cairo_move_to(cr, left, bottom);
    // The two waves together move the edge by at most 3.5, and phase shifts only the first of
    // them.
    for (double x = left; x <= right + 0.1; x += 2) cairo_line_to(cr, x, y + 2.2 * std::sin(x * 0.42 + phase) + 1.3 * std::sin(x * 0.17));
    cairo_line_to(cr, right, bottom);
    cairo_close_path(cr);
}

}  // namespace

// The figure is rendered once into a pattern that serves both as the picture and as the mask for
// the tint. Frosting happens in a second group, so the blend operators see the figure alone and
// not what is already on the caller's surface.
void FreezeOver(cairo_t* cr, const DrawFn& figure, const Frost& f) {
    SavedState saved(cr);
    cairo_push_group(cr);
    figure(cr);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    const Box b = f.box;
    // Rise 0 puts the front on the box's bottom edge, and rise 1 puts it 10 above the top, more
    // than the wave's 3.5, so the box is fully covered. With b.y 0 and b.h 90, a rise of 0.5 gives
    // 90 - 50 = 40.
    const double front = b.y + b.h - f.rise * (b.h + 10);

    cairo_push_group(cr);
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    if (f.tint > 0) {
        // Under the frost's front the colours go icy: multiplied towards a cold blue
        // (so the outlines stay dark), then washed a little paler.
        cairo_save(cr);
        cairo_new_path(cr);
        FrontPath(cr, b, front, f.seed * 0.7);
        cairo_clip(cr);
        // Colours lose most of their strength and go pale and icy; the outlines stay
        // darker than the rest.
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        // Grey has no saturation, so this drains the colours but keeps their brightness; the alpha
        // sets how far, 0.75 at full tint.
        cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.75 * f.tint);
        // The mask matters, because these blend modes would also paint the source where the group
        // is still transparent.
        cairo_mask(cr, shape);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        SetColour(cr, Mix(palette::kSnow, Colour{0.82, 0.92, 1.0, 1}, f.tint));
        cairo_mask(cr, shape);
        // ATOP paints only where the group already has coverage, so the rectangle and the gleams
        // may overshoot the figure without colouring the space around it.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_new_path(cr);
        cairo_rectangle(cr, b.x - 10, b.y - 10, b.w + 20, b.h + 20);
        SetColour(cr, Mix(palette::kIce, palette::kSky, 0.2).WithAlpha(0.45 * f.tint));
        cairo_fill_preserve(cr);
        SetColour(cr, palette::kSnow.WithAlpha(0.1 * f.tint));
        cairo_fill(cr);
        // Diagonal gleams.
        SetColour(cr, palette::kSnow.WithAlpha(0.35 * f.tint));
        cairo_set_line_width(cr, std::max(2.0, b.w * 0.05));
        for (double k : {0.22, 0.34, 0.72}) {
            const double x = b.x + b.w * k;
            cairo_move_to(cr, x - b.h * 0.35, b.y + b.h * 0.85);
            cairo_line_to(cr, x + b.h * 0.35, b.y + b.h * 0.15);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        if (f.rise < 1) {
            // Frosty white along the front.
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            cairo_new_path(cr);
            FrontPath(cr, b, front, f.seed * 0.7);
            cairo_clip(cr);
            cairo_new_path(cr);
            // cairo_clip consumed the path, so the front is built again for the stroke. The clip
            // hides the stroke's upper half, leaving about 1.5 of its width below the front.
            FrontPath(cr, b, front, f.seed * 0.7);
            SetColour(cr, palette::kSnow.WithAlpha(0.85 * f.tint));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    if (f.cracks > 0) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        // Cracks sets no operator of its own, so the ATOP set here keeps its lines on the figure.
        // A crackBox without width means the whole box.
        Cracks(cr, f.crackBox.w > 0 ? f.crackBox : b, f.cracks, f.seed, f.crackWidth);
        cairo_restore(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // cairo_pop_group handed over this reference, so it is released here, after its last use as a
    // mask.
    cairo_pattern_destroy(shape);
    // Glints come after the group, straight on the caller's surface, so they can reach past the
    // figure's outline. Their places depend on the seed and the box, and stay put while sparkle
    // changes.
    if (f.sparkle > 0) {
        Random rng(f.seed + 99);
        for (int i = 0; i < 4; ++i) {
            const double x = b.x + b.w * rng.Between(0.15, 0.85), y = b.y + b.h * rng.Between(0.1, 0.8);
            const double r = std::max(2.5, std::min(b.w, b.h) * rng.Between(0.05, 0.09));
            Glint(cr, x, y, r, f.sparkle * (i % 2 == 0 ? 1.0 : 0.7));
        }
    }
}

// A wavy clip uncovers the block from the bottom as level grows; the layers are always laid out
// for the whole block and cut by it. The corners depend on the seed, not on level, so the shape
// holds still while it rises.
void IceBlock(cairo_t* cr, Box box, double level, std::uint32_t seed, double ow) {
    if (level <= 0) return;
    using namespace palette;
    SavedState saved(cr);
    Random rng(seed * 7919u + 3);
    // A chunky block: eight corners cut at an angle, each nudged a little.
    const double c = std::min(box.w, box.h) * 0.16;
    std::vector<std::pair<double, double>> corners = {
        {box.x + c, box.y},         {box.x + box.w - c, box.y},     {box.x + box.w, box.y + c},
        {box.x + box.w, box.y + box.h - c * 0.4}, {box.x + box.w - c * 0.4, box.y + box.h},
        {box.x + c * 0.4, box.y + box.h}, {box.x, box.y + box.h - c * 0.4}, {box.x, box.y + c}};
    for (auto& [x, y] : corners) {
        x += rng.Between(-c * 0.15, c * 0.15);
        // The two corners on the base fail this test and keep their height, so the block stands
        // flat.
        if (y < box.y + box.h - 1) y += rng.Between(-c * 0.2, c * 0.2);
    }
    auto block = [&](cairo_t* k) {
        cairo_new_sub_path(k);
        for (size_t i = 0; i < corners.size(); ++i) {
            if (i == 0) cairo_move_to(k, corners[i].first, corners[i].second);
            else cairo_line_to(k, corners[i].first, corners[i].second);
        }
        cairo_close_path(k);
    };
    // Level 1 puts the front 6 above the box, beyond the wave's 3.5. With box.y 0 and box.h 94, a
    // level of 0.5 gives 94 - 50 = 44.
    const double top = box.y + box.h - level * (box.h + 6);
    cairo_new_path(cr);
    FrontPath(cr, box, top, seed * 1.3);
    cairo_clip(cr);

    cairo_new_path(cr);
    block(cr);
    SetColour(cr, Mix(kMidBlue, kOutline, 0.45));
    // The fill over this stroke is translucent, so its inner half still shows through as a darker
    // border.
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, box.x, box.y, box.x + box.w, box.y + box.h,
               {{0.0, LightOf(kIce, 0.6).WithAlpha(0.34)}, {0.5, kIce.WithAlpha(0.2)}, {1.0, Mix(kIce, kMidBlue, 0.35).WithAlpha(0.36)}});
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Facets: pale planes from the corners towards the middle.
    SetColour(cr, kSnow.WithAlpha(0.14));
    const double mx = box.cx() + rng.Between(-c, c) * 0.5, my = box.cy() + rng.Between(-c, c) * 0.5;
    // Steps over every second edge, so the eight corners give four facets with gaps between them.
    for (size_t i = 0; i < corners.size(); i += 2) {
        cairo_move_to(cr, corners[i].first, corners[i].second);
        cairo_line_to(cr, mx, my);
        cairo_line_to(cr, corners[(i + 1) % corners.size()].first, corners[(i + 1) % corners.size()].second);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // The rim: light along the top and left inner edges, shade along the bottom right.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, box.cx(), box.cy());
    cairo_scale(cr, 0.9, 0.9);
    cairo_translate(cr, -box.cx(), -box.cy());
    block(cr);
    // Restoring before the stroke keeps the pen at its full width. The path survives the restore
    // with its points already shrunk to 90 percent about the box's centre: a corner 50 away now
    // lies 45 away.
    cairo_restore(cr);
    SetColour(cr, kSnow.WithAlpha(0.55));
    cairo_set_line_width(cr, ow * 1.2);
    cairo_stroke(cr);
    // Two long gleams across the face.
    SetColour(cr, kSnow.WithAlpha(0.5));
    cairo_set_line_width(cr, std::max(2.5, box.w * 0.045));
    cairo_move_to(cr, box.x + box.w * 0.12, box.y + box.h * 0.42);
    cairo_line_to(cr, box.x + box.w * 0.38, box.y + box.h * 0.12);
    cairo_move_to(cr, box.x + box.w * 0.14, box.y + box.h * 0.6);
    cairo_line_to(cr, box.x + box.w * 0.26, box.y + box.h * 0.46);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Frost along the rising top.
    if (level < 1) {
        cairo_new_path(cr);
        cairo_save(cr);
        block(cr);
        cairo_clip(cr);
        // The front's outline runs 8 past the box, and the block's clip keeps the white line off
        // that part.
        cairo_new_path(cr);
        FrontPath(cr, box, top, seed * 1.3);
        SetColour(cr, kSnow.WithAlpha(0.9));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void SoftPuff(cairo_t* cr, double cx, double cy, double r, Colour light, Colour shade, std::uint32_t seed) {
    SavedState saved(cr);
    Random rng(seed);
    struct Ball {
        double x, y, r;
    };
    // One soft body and a few gentle lumps round its top, merged in a group.
    std::vector<Ball> balls = {{cx, cy + r * 0.05, r * 0.78}};
    const int around = 4;
    for (int i = 0; i < around; ++i) {
        // Negative angles point up, so the lumps sit over the top half: before the jitter they are
        // at -171, -117, -63 and -9 degrees.
        const double a = -kPi * 0.95 + kPi * 0.9 * i / (around - 1) + rng.Between(-0.15, 0.15);
        const double d = r * rng.Between(0.3, 0.36);
        balls.push_back({cx + std::cos(a) * d, cy + std::sin(a) * d, r * rng.Between(0.5, 0.58)});
    }
    cairo_push_group(cr);
    for (const Ball& b : balls) {
        // The gradient's inner centre is moved up and left, which puts the highlight there. Alpha
        // falls to 0 at the rim, so the balls melt together without a visible circle. The alphas
        // of light and shade themselves are not used.
        cairo_pattern_t* p = cairo_pattern_create_radial(b.x - b.r * 0.3, b.y - b.r * 0.35, 0, b.x, b.y, b.r);
        const Colour mid = Mix(light, shade, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.5, mid.r, mid.g, mid.b, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.8, shade.r, shade.g, shade.b, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 0);
        cairo_set_source(cr, p);
        cairo_new_path(cr);
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// All the outline discs are filled before the first body disc, so no outline crosses the inside of
// the tube. Later points cover earlier ones, so their order decides which end lies in front, and
// widely spaced points show as separate balls.
void Tube(cairo_t* cr, const std::vector<TubePoint>& points, Colour fill, double ow) {
    SavedState saved(cr);
    cairo_new_path(cr);
    if (ow > 0) {
        SetColour(cr, palette::kOutline);
        for (const TubePoint& p : points) {
            // Without a new sub-path, cairo would join each arc to the previous disc with a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x, p.y, p.r + ow, 0, 2 * kPi);
        }
        cairo_fill(cr);
    }
    const Colour light = LightOf(fill, 0.5), shade = ShadeOf(fill, 0.35);
    for (const TubePoint& p : points) {
        cairo_pattern_t* g = cairo_pattern_create_radial(p.x - p.r * 0.4, p.y - p.r * 0.45, 0, p.x, p.y, p.r);
        cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.45, fill.r, fill.g, fill.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, shade.r, shade.g, shade.b, 1);
        cairo_set_source(cr, g);
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, p.r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// The callback draws in the coordinates of the whole picture, and the shift brings the wanted cell
// to the origin: column 2, row 1 of 64 by 32 pieces moves it by -128 and -32.
toolkit::Image CutPiece(const DrawFn& whole, int column, int row, int pieceW, int pieceH, int outW, int outH) {
    Canvas canvas(outW, outH);
    cairo_t* cr = canvas.cr();
    // Set before the translation, so the window is in output coordinates. It keeps neighbouring
    // cells out when the output is larger than the piece.
    cairo_rectangle(cr, 0, 0, pieceW, pieceH);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_translate(cr, -column * pieceW, -row * pieceH);
    whole(cr);
    return canvas.ToImage();
}

void CrossStitches(cairo_t* cr, const std::vector<std::pair<double, double>>& at, double size, Colour colour,
                   double width) {
    SavedState saved(cr);
    cairo_new_path(cr);
    for (auto [x, y] : at) {
        cairo_move_to(cr, x - size, y - size);
        cairo_line_to(cr, x + size, y + size);
        cairo_move_to(cr, x + size, y - size);
        cairo_line_to(cr, x - size, y + size);
    }
    SetColour(cr, palette::kOutline);
    cairo_set_line_width(cr, width + 1.2);
    // Keeping the path lets the thinner coloured stroke run over the same lines, which leaves 0.6
    // of outline on each side. With all crosses in one path, no cross's outline covers another's
    // colour.
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace art::boss
