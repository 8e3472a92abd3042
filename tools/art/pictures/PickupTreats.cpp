// The score treats, from the smallest to the grandest: a chocolate-chip cookie, a mug
// of cocoa, a gingerbread star, a present, a frosted cake and a golden trophy. A world
// shows three of them in a row of the six, so each must read on every world's
// background. 32 px loops of eight frames, centred, resting on the bottom row.
#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/Canvas.h"
#include "kit/PickupKit.h"
#include "kit/Shapes.h"

namespace art {
namespace {

using namespace palette;
using pickup::Wave;

// Some frame functions name frames by number (the crumb's 3 to 6, the present's 0 and 7) and the
// glint timings are fixed too, so a new count here means retuning them.
constexpr int kFrames = 8;
constexpr double kLine = 2.0;
const StripLayout kStrip = StripLayout::Of(128, 32, 32, kFrames);

constexpr Colour kCookie = Mix(kWood, kGold, 0.5);
constexpr Colour kChocolate = Mix(kWood, kDeepShadow, 0.55);
constexpr Colour kGinger = Mix(kWood, kOrange, 0.35);

// The outline is kLine wide for the shapes styled here. Small ones, such as the crumb and the
// marshmallows, set up a ShapeStyle of their own, as two pixels would swamp them.
ShapeStyle Style(Colour fill, double shade = 0.3, bool specular = false) {
    ShapeStyle s{fill, kLine};
    s.shade = shade;
    s.specular = specular;
    return s;
}

// Cairo's save and restore leave the current path alone, so the new path is needed: without it,
// any path left over would be filled as well.
void Fill(cairo_t* cr, const PathFn& path, Colour colour) {
    SavedState saved(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// A round disc with a bite out of its top right: each point of the rim is pulled in
// along its ray from the centre to where the ray first enters a bite.
void BittenDisc(cairo_t* cr, double cx, double cy, double r) {
    struct Bite { double x, y, r; };
    // The bites' offsets and radii are in pixels and don't grow with r. They suit the cookie's
    // 11.5: the first bite's centre lies 12.75 from the disc's, just beyond the rim, so it cuts an
    // open notch.
    const Bite bites[] = {{cx + 9.5, cy - 8.5, 3.8}, {cx + 12.5, cy - 3.5, 3.0}};
    constexpr int kSteps = 96;
    cairo_new_sub_path(cr);
    for (int i = 0; i < kSteps; ++i) {
        const double a = pickup::kTau * i / kSteps;
        const double dx = std::cos(a), dy = std::sin(a);
        double reach = r;
        for (const Bite& b : bites) {
            // Solves for the distances at which the ray crosses the bite's circle. A ray through
            // the first bite's centre has along 12.75, gap2 148.06 and disc 14.44, so it enters at
            // 8.95 and leaves at 16.55.
            const double along = dx * (b.x - cx) + dy * (b.y - cy);
            const double gap2 = (b.x - cx) * (b.x - cx) + (b.y - cy) * (b.y - cy) - b.r * b.r;
            const double disc = along * along - gap2;
            if (disc <= 0) continue;
            const double enter = along - std::sqrt(disc), leave = along + std::sqrt(disc);
            // A bite counts only if it straddles the rim found so far: 11.5 lies between 8.95 and
            // 16.55, so the rim moves in to 8.95. A ray pointing away gets two negative distances
            // and fails the second test. The clamp would matter only if a bite covered the centre.
            if (enter < reach && leave > reach) reach = std::max(0.0, enter);
        }
        if (i == 0) cairo_move_to(cr, cx + dx * reach, cy + dy * reach);
        else cairo_line_to(cr, cx + dx * reach, cy + dy * reach);
    }
    cairo_close_path(cr);
}

// --- Score 1: a chocolate-chip cookie with a bite out of it ---------------------------

void CookieFrame(cairo_t* cr, int k) {
    cairo_translate(cr, 0, 0.8 * Wave(k, kFrames));
    auto cookie = [](cairo_t* c) { BittenDisc(c, 16, 17.5, 11.5); };
    DrawShape(cr, cookie, Style(kCookie, 0.3));
    {
        // The clip keeps details off the background: the dimple at (19, 28) reaches 11.6 from the
        // centre, just past the 11.5 rim. It ends with this block because the crumb falls outside
        // the cookie.
        SavedState saved(cr);
        cairo_new_path(cr);
        cookie(cr);
        cairo_clip(cr);
        struct Chip { double x, y, r; };
        const Chip chips[] = {{11, 12.5, 2.0}, {17.5, 15.5, 2.2}, {10.5, 20.5, 1.8}, {16, 23.5, 2.0},
                              {22.5, 20, 2.0}, {14, 8.5, 1.4}, {7, 16.5, 1.3}, {21.5, 26, 1.2}};
        for (const Chip& chip : chips) {
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, chip.x, chip.y, chip.r, chip.r * 0.85); }, kChocolate);
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, chip.x - chip.r * 0.35, chip.y - chip.r * 0.35, chip.r * 0.35, chip.r * 0.3); },
                 LightOf(kChocolate, 0.4));
        }
        // Crumbly dimples.
        for (auto [x, y] : {std::pair{13.5, 18.5}, {20, 11}, {8.5, 24}, {19, 28}}) {
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, x, y, 0.9, 0.7); }, ShadeOf(kCookie, 0.25));
        }
        // The progress is 0 on frame 1 and 1 on frame 6; frames 0 and 7 give -0.2 and 1.2, beyond
        // either end of the sweep.
        pickup::Glint(cr, cookie, {4, 6, 24, 24}, (k - 1) / 5.0, 0.55);
    }
    // A crumb falling off the bite now and then.
    if (k >= 3 && k <= 6) {
        const double t = (k - 3) / 3.0;
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 27.5 + t * 0.5, 16 + t * 10, 1.2, 1.1); }, [] { ShapeStyle s{kCookie, 0.8}; s.shade = 0; return s; }());
    }
}

// --- Score 2: a mug of cocoa with marshmallows, steaming -------------------------------

void CocoaFrame(cairo_t* cr, int k) {
    // Steam: two wisps rising and fading, one after the other.
    for (int w = 0; w < 2; ++w) {
        // The wisps are half a loop apart: on frame 5 the second has 0.625 + 0.5, which wraps to
        // 0.125.
        const double t = std::fmod(k / double(kFrames) + w * 0.5, 1.0);
        const double x = 12 + w * 6, y = 10 - t * 8;
        // The opacity is 0 at t = 0 and falls back towards it as t nears 1, which hides the jump
        // from the top back to the bottom.
        const double alpha = std::sin(t * pickup::kPi) * 0.85;
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, x, y + 4);
            cairo_curve_to(c, x - 2.2, y + 2.5, x + 2.2, y + 0.5, x, y - 1.5);
        }, kSnow.WithAlpha(alpha), 1.8);
    }
    // Handle, then the mug.
    pickup::Stroke(cr, [](cairo_t* c) { cairo_arc(c, 23.5, 19.5, 4.2, -1.4, 1.4); }, kOutline, 6.5);
    // The same arc, narrower: 2.6 over 6.5 leaves 1.95 pixels of outline on each side, close to
    // kLine.
    pickup::Stroke(cr, [](cairo_t* c) { cairo_arc(c, 23.5, 19.5, 4.2, -1.4, 1.4); }, kBerry, 2.6);
    auto mug = [](cairo_t* c) {
        cairo_move_to(c, 6, 12);
        cairo_line_to(c, 24, 12);
        cairo_line_to(c, 23, 26);
        cairo_curve_to(c, 22.8, 28.5, 21, 29, 19, 29);
        cairo_line_to(c, 11, 29);
        cairo_curve_to(c, 9, 29, 7.2, 28.5, 7, 26);
        cairo_close_path(c);
    };
    DrawShape(cr, mug, Style(kBerry, 0.3));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        mug(cr);
        cairo_clip(cr);
        // A white snowflake on the side.
        pickup::Stroke(cr, [](cairo_t* c) {
            // Each line runs right through the centre, so three of them, 60 degrees apart, make
            // six arms. The dots below use the same angles over a full turn, to land on the tips.
            for (int i = 0; i < 3; ++i) {
                const double a = i * pickup::kPi / 3 + pickup::kPi / 2;
                cairo_move_to(c, 14.5 - 4 * std::cos(a), 20.5 - 4 * std::sin(a));
                cairo_line_to(c, 14.5 + 4 * std::cos(a), 20.5 + 4 * std::sin(a));
            }
        }, kSnow, 1.2);
        for (int i = 0; i < 6; ++i) {
            const double a = i * pickup::kPi / 3 + pickup::kPi / 2;
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, 14.5 + 4 * std::cos(a), 20.5 + 4 * std::sin(a), 0.9, 0.9); }, kSnow);
        }
        pickup::Glint(cr, mug, {6, 12, 18, 17}, (k - 2) / 5.0, 0.5);
    }
    // The cocoa's surface and two marshmallows bobbing on it.
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 15, 12, 9, 2.6); }, Style(kChocolate, 0.0));
    for (int m = 0; m < 2; ++m) {
        const double bob = 0.6 * Wave(k, kFrames, m * 0.4);
        const double x = 11.5 + m * 6.5, y = 10.8 + bob - m * 0.4;
        ShapeStyle s{kSnow, 1.3};
        s.shade = 0.25;
        DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {x - 2.6, y - 2.3, 5.2, 4.2}, 1.4); }, s);
    }
}

// --- Score 3: an iced gingerbread star ------------------------------------------------

void GingerStarFrame(cairo_t* cr, int k) {
    // Turns the canvas about (16, 17) instead of its corner; the three calls act on a point from
    // last to first. A turn of 0.12 is about 7 degrees.
    cairo_translate(cr, 16, 17);
    cairo_rotate(cr, 0.12 * Wave(k, kFrames));
    cairo_translate(cr, -16, -17);
    auto star = [](cairo_t* c) { StarPath(c, 16, 17.5, 12.8, 6.5, 5); };
    ShapeStyle s = Style(kGinger, 0.3);
    DrawShape(cr, star, s);
    {
        // Dotted icing round the edge and a swirl in the middle.
        SavedState saved(cr);
        cairo_new_path(cr);
        StarPath(cr, 16, 17.5, 9.0, 4.6, 5);
        // The dots are dashes 0.1 long: the round caps of a 1.6 line swell each to about 1.7, with
        // 0.8 clear before the next. Flat caps would leave thin slivers. The saved state drops the
        // dash pattern again before later strokes.
        const double dashes[] = {0.1, 2.4};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, kSnow);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    DrawBall(cr, 16, 17.5, 2.8, kBerry, 1.1);
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        star(cr);
        cairo_clip(cr);
        pickup::Glint(cr, star, {3, 3, 26, 25}, (k - 1) / 5.0, 0.55);
    }
}

// --- Score 4: a present with a berry-red bow ------------------------------------------

void PresentFrame(cairo_t* cr, int k) {
    // A little hop: a squash on frames 0 and 7, up in between.
    const double hop = std::max(0.0, Wave(k, kFrames, -0.125)) * 1.5;
    const double squash = k == 0 ? 0.06 : (k == 7 ? 0.03 : 0.0);
    // Scales about (16, 29), the middle of the box's bottom edge, so the base stays on the ground
    // while the sides bulge. The hop is subtracted because y grows downwards.
    cairo_translate(cr, 16, 29);
    cairo_scale(cr, 1 + squash, 1 - squash);
    cairo_translate(cr, -16, -29 - hop);
    auto box = [](cairo_t* c) { RoundedRectPath(c, {5.5, 14, 21, 15}, 2); };
    auto lid = [](cairo_t* c) { RoundedRectPath(c, {4, 10.5, 24, 5.5}, 1.8); };
    DrawShape(cr, box, Style(kMidBlue, 0.3));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        box(cr);
        cairo_clip(cr);
        for (auto [x, y] : {std::pair{9.0, 18.0}, {22.0, 18.5}, {10.5, 25.5}, {22.5, 25.0}}) {
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, x, y, 1.1, 1.1); }, LightOf(kMidBlue, 0.6));
        }
        // The band is drawn over the full height and cut to the box by the clip. The lid then
        // hides its top, which is why the lid repeats the same band below.
        cairo_rectangle(cr, 14, 0, 4, 32);
        SetColour(cr, kBerry);
        cairo_fill(cr);
        pickup::Glint(cr, box, {5, 14, 21, 15}, (k - 2) / 5.0, 0.5);
    }
    DrawShape(cr, lid, Style(LightOf(kMidBlue, 0.15), 0.3));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        lid(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, 14, 0, 4, 32);
        SetColour(cr, kBerry);
        cairo_fill(cr);
    }
    // The bow: two loops that flap a little, and the knot.
    const double flap = 0.15 * Wave(k, kFrames, 0.2);
    for (double side : {-1.0, 1.0}) {
        SavedState saved(cr);
        cairo_translate(cr, 16, 10);
        // The sign mirrors the turn, so both tips dip and rise together about the knot.
        cairo_rotate(cr, side * flap);
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, 0, 0);
            cairo_curve_to(c, side * 3, -6, side * 9.5, -5.5, side * 8, -1);
            cairo_curve_to(c, side * 7, 1.5, side * 3, 1, 0, 0);
            cairo_close_path(c);
        }, Style(kBerry, 0.3));
    }
    // Drawn last, to hide the point where the two loops meet.
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 16, 10.2, 2.4, 2.2); }, Style(ShadeOf(kBerry, 0.1), 0.3));
}

// --- Score 5: a frosted cake with a cherry --------------------------------------------

void CakeFrame(cairo_t* cr, int k) {
    // Plate.
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 16, 27.5, 13, 2.5); }, Style(kSnowShade, 0.3));
    auto cake = [](cairo_t* c) {
        cairo_move_to(c, 5.5, 15);
        cairo_curve_to(c, 5.5, 11.5, 26.5, 11.5, 26.5, 15);
        cairo_line_to(c, 26.5, 25);
        cairo_curve_to(c, 26.5, 28.5, 5.5, 28.5, 5.5, 25);
        cairo_close_path(c);
    };
    DrawShape(cr, cake, Style(kRose, 0.3));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        cake(cr);
        cairo_clip(cr);
        // A jam layer, then the white frosting dripping down.
        cairo_new_path(cr);
        // The jam and the frosting run past the cake's sides at 5.5 and 26.5, and the clip trims
        // them.
        cairo_move_to(cr, 0, 21);
        cairo_curve_to(cr, 10, 23.5, 22, 23.5, 32, 21);
        SetColour(cr, kBerry);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 32, 0);
        cairo_line_to(cr, 32, 15);
        // The tips of the drips, which must stay in order from right to left, as the outline
        // arrives from the right edge.
        const double drips[][2] = {{24.5, 19.5}, {20.5, 16.5}, {16.5, 20}, {12, 17}, {8, 19.5}};
        double x = 27;
        for (const auto& d : drips) {
            // Down to the tip, then back up: the first drip reaches (24.5, 19.5) and climbs to
            // (22, 15.8), and x becomes 22 for the next. The control points level with the tip on
            // both sides make it round.
            cairo_curve_to(cr, x - 0.5, 16, d[0] + 1.5, d[1], d[0], d[1]);
            cairo_curve_to(cr, d[0] - 1.5, d[1], d[0] - 1.5, 16, d[0] - 2.5, 15.8);
            x = d[0] - 2.5;
        }
        cairo_line_to(cr, 0, 16);
        cairo_close_path(cr);
        SetColour(cr, kSnow);
        cairo_fill(cr);
        pickup::Glint(cr, cake, {5, 11, 21, 17}, (k - 2) / 5.0, 0.55);
    }
    // The frosting's top.
    ShapeStyle top{kSnow, 0};
    top.shade = 0.15;
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 16, 14.2, 10.3, 2.6); }, top);
    // The cherry wobbles on its stalk.
    const double wobble = 0.18 * Wave(k, kFrames);
    SavedState saved(cr);
    cairo_translate(cr, 16, 14.6);
    cairo_rotate(cr, wobble);
    pickup::Stroke(cr, [](cairo_t* c) {
        cairo_move_to(c, 0.5, -4);
        cairo_curve_to(c, 1, -7, 3, -9, 5, -10);
    }, kOutline, 2.6);
    pickup::Stroke(cr, [](cairo_t* c) {
        cairo_move_to(c, 0.5, -4);
        cairo_curve_to(c, 1, -7, 3, -9, 5, -10);
    }, kPine, 1.1);
    DrawShape(cr, [](cairo_t* c) {
        cairo_move_to(c, 4.5, -9.5);
        cairo_curve_to(c, 6.5, -11.5, 9, -11, 9.5, -9.5);
        cairo_curve_to(c, 7.5, -8.3, 6, -8.3, 4.5, -9.5);
        cairo_close_path(c);
    }, [] { ShapeStyle s{kLeaf, 1.2}; s.shade = 0.3; return s; }());
    // Drawn after the stalk, whose lower end at y -4 is hidden inside the ball, which reaches up
    // to -5.5.
    DrawBall(cr, 0, -1.5, 4, kBerry, 1.5);
}

// --- Score 6: a golden trophy ---------------------------------------------------------

void TrophyFrame(cairo_t* cr, int k) {
    // Handles.
    for (double side : {-1.0, 1.0}) {
        auto arc = [side](cairo_t* c) {
            // The left angles mirror the right ones: pi + 1.8 points the same way as -1.34, and pi
            // - 1.7 is 1.44. The left arc has to run in the negative direction to pass through the
            // outer side; cairo_arc would take the side facing the cup.
            if (side > 0) cairo_arc(c, 24, 10.5, 3.3, -1.8, 1.7);
            else cairo_arc_negative(c, 8, 10.5, 3.3, -1.34, 1.44);
        };
        pickup::Stroke(cr, arc, kOutline, 5.8);
        pickup::Stroke(cr, arc, ShadeOf(kGold, 0.15), 2.4);
    }
    ShapeStyle gold = Style(kGold, 0.35);
    gold.light = 0.6;
    // Base: a wooden plinth with a gold plate, the stem.
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {8.5, 24.5, 15, 5}, 1.5); }, Style(kWood, 0.3));
    Fill(cr, [](cairo_t* c) { cairo_rectangle(c, 12.5, 26, 7, 2); }, kGold);
    DrawShape(cr, [](cairo_t* c) {
        cairo_move_to(c, 14.5, 17);
        cairo_line_to(c, 17.5, 17);
        cairo_curve_to(c, 17.5, 21, 19, 22.5, 21, 24.8);
        cairo_line_to(c, 11, 24.8);
        cairo_curve_to(c, 13, 22.5, 14.5, 21, 14.5, 17);
        cairo_close_path(c);
    }, gold);
    // The cup.
    auto cup = [](cairo_t* c) {
        cairo_move_to(c, 6.5, 5);
        cairo_line_to(c, 25.5, 5);
        cairo_curve_to(c, 25.5, 13, 22, 18.5, 16, 18.5);
        cairo_curve_to(c, 10, 18.5, 6.5, 13, 6.5, 5);
        cairo_close_path(c);
    };
    DrawShape(cr, cup, gold);
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 16, 5, 9.5, 1.8); }, [] {
        ShapeStyle s{ShadeOf(kGold, 0.3), 1.3};
        s.shade = 0;
        s.light = 0;
        return s;
    }());
    // A star on the cup.
    ShapeStyle star{kSnow, 0};
    star.shade = 0.15;
    DrawShape(cr, [](cairo_t* c) { StarPath(c, 16, 11.5, 4, 1.9, 5); }, star);
    {
        SavedState saved(cr);
        pickup::Glint(cr, cup, {6, 5, 19, 14}, (k - 0.5) / 4.5, 0.8);
    }
    // A twinkle at the rim.
    const double tw = std::max(0.0, Wave(k, kFrames, -0.2));
    // Both the size and the opacity follow tw, which is held at 0 while the wave is negative.
    pickup::Twinkle(cr, 24.5, 4.5, 3.6 * tw, kGold, tw);
}

// Initialising this constant hands the six frame functions to the kit. The && stops at the first
// false, so a failed registration leaves the later strips unregistered.
const bool registered = pickup::RegisterStrip("bonus-score1", kStrip, CookieFrame) &&
                        pickup::RegisterStrip("bonus-score2", kStrip, CocoaFrame) &&
                        pickup::RegisterStrip("bonus-score3", kStrip, GingerStarFrame) &&
                        pickup::RegisterStrip("bonus-score4", kStrip, PresentFrame) &&
                        pickup::RegisterStrip("bonus-score5", kStrip, CakeFrame) &&
                        pickup::RegisterStrip("bonus-score6", kStrip, TrophyFrame);

}  // namespace
}  // namespace art
