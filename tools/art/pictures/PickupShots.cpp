// The bosses' and monsters' shots and what they leave behind: the fireball of the fire
// rain (drawn flying left; the game turns it to fall), its glowing trail, the flash of
// its burst and the sparks it bursts into; the bubble ball the green monsters, the
// teapot and the balloon spit (drawn pointing up; the game turns it along its flight),
// and the bubbles and droplets of its trail and burst, in light grey because the game
// tints them pink, blue, green or white.
#include <algorithm>
#include <cmath>

#include "kit/Canvas.h"
#include "kit/PickupKit.h"
#include "kit/Random.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Shapes.h"

namespace art {
namespace {

using namespace palette;
using pickup::Ease;
using pickup::kPi;
using pickup::kTau;
using pickup::Wave;

void Fill(cairo_t* cr, const PathFn& path, Colour colour) {
    SavedState saved(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// A radial fill of the current path from `inner` at (cx, cy) to `outer` at radius r.
void FillRadial(cairo_t* cr, double cx, double cy, double r, GradientStops stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

constexpr Colour kFireCore = Mix(kSnow, kGold, 0.35);
constexpr Colour kFireRed = Mix(kBerry, kOrange, 0.2);

// --- Fireball ------------------------------------------------------------------------------

// The burning head at the left, three tongues of flame streaming right and flickering.
void FlamePath(cairo_t* cr, int k, double scale, double hx, double hy) {
    auto flick = [k](double phase) { return Wave(k, 4, phase); };
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, 0, -7.5);
    cairo_curve_to(cr, 6, -8, 10, -9.5, 16 + 1.5 * flick(0), -8.5 + flick(0.25));
    cairo_curve_to(cr, 14, -6, 12, -4.5, 11, -3.5);
    cairo_curve_to(cr, 15, -3, 17.5, -1, 19.5 + 1.5 * flick(0.33), 0.5 + flick(0.6));
    cairo_curve_to(cr, 17, 1.5, 13, 3, 11, 3.5);
    cairo_curve_to(cr, 12.5, 5, 14.5, 6.5, 15.5 + 1.5 * flick(0.66), 8.5 + flick(0.9));
    cairo_curve_to(cr, 10, 9, 5, 8, 0, 7.5);
    cairo_arc(cr, 0, 0, 7.5, kPi / 2, 3 * kPi / 2);
    cairo_close_path(cr);
}

void FireballHeadFrame(cairo_t* cr, int k) {
    const double hx = 10, hy = 16;
    auto outer = [&](cairo_t* c) {
        SavedState saved(c);
        FlamePath(c, k, 0.92, hx, hy);
    };
    ShapeStyle flame{kFireRed, 1.5};
    flame.shade = 0.15;
    flame.light = 0;
    DrawShape(cr, outer, flame);
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        FlamePath(cr, (k + 1) % 4, 0.66, hx + 0.5, hy);
        SetColour(cr, kOrange);
        cairo_fill(cr);
    }
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        FlamePath(cr, (k + 2) % 4, 0.42, hx + 1, hy);
        SetColour(cr, kGold);
        cairo_fill(cr);
    }
    // The white-hot heart.
    cairo_new_path(cr);
    EllipsePath(cr, hx - 0.5, hy, 4.0, 3.7);
    FillRadial(cr, hx - 1.5, hy - 1, 4.5, {{0.0, kSnow}, {0.6, kFireCore}, {1.0, kGold}});
    cairo_new_path(cr);
}

toolkit::Image FireballTrail() {
    // A soft round glow, yellow at the heart; the game grows, turns and fades it.
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    EllipsePath(cr, 16, 16, 15, 15);
    FillRadial(cr, 16, 16, 15, {{0.0, kFireCore.WithAlpha(0.95)}, {0.3, kGold.WithAlpha(0.8)}, {0.62, kOrange.WithAlpha(0.45)},
                                {1.0, kFireRed.WithAlpha(0)}});
    cairo_new_path(cr);
    return canvas.ToImage();
}

// Where a fireball bursts: a white flash, a starburst, a ring spreading out and the
// embers left drifting. Played once.
void FireSparkFrame(cairo_t* cr, int k) {
    const double cx = 16, cy = 16;
    // Flash and glow, gone by the middle.
    if (k <= 3) Glow(cr, cx, cy, 9 + 3 * k, kGold.WithAlpha(0.9 - 0.2 * k));
    // Starburst rays on frames 1 and 2.
    if (k == 1 || k == 2) {
        const double reach = k == 1 ? 11.5 : 14;
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + (k - 1) * 0.2;
            const double r0 = reach * 0.35, r1 = reach * (i % 2 == 0 ? 1.0 : 0.7);
            pickup::Stroke(cr, [&](cairo_t* c) {
                cairo_move_to(c, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
                cairo_line_to(c, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
            }, kOrange, 2.8);
            pickup::Stroke(cr, [&](cairo_t* c) {
                cairo_move_to(c, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
                cairo_line_to(c, cx + std::cos(a) * r1 * 0.85, cy + std::sin(a) * r1 * 0.85);
            }, kFireCore, 1.2);
        }
    }
    // A ring of heat spreading and thinning.
    if (k >= 3 && k <= 5) {
        const double r = 9 + (k - 3) * 2.6;
        const double alpha = 1 - (k - 3) / 3.0;
        pickup::Stroke(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, kTau); }, kOrange.WithAlpha(alpha), 3.2 - (k - 3) * 0.8);
        pickup::Stroke(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, kTau); }, kGold.WithAlpha(alpha), 1.2);
    }
    // The white-hot core: big at the flash, shrinking away.
    if (k <= 3) {
        const double r = 7 - k * 1.6;
        cairo_new_path(cr);
        EllipsePath(cr, cx, cy, r, r);
        FillRadial(cr, cx, cy, r, {{0.0, kSnow}, {0.6, kFireCore}, {1.0, kGold.WithAlpha(0.7)}});
        cairo_new_path(cr);
    }
    // Embers flying out and cooling, the last ones still glowing.
    if (k >= 2) {
        Random random(77);
        const double alpha = 1 - 0.1 * (k - 2);
        for (int i = 0; i < 7; ++i) {
            const double a = random.Between(0, kTau);
            const double speed = random.Between(0.75, 1.0);
            const double d = (6 + (k - 2) * 1.7) * speed;
            const double r = 1.7 * (1 - (k - 2) * 0.1);
            const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d + (k - 2) * 0.5;
            Glow(cr, x, y, r * 2.4, kOrange.WithAlpha(0.7 * alpha));
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, x, y, r, r); }, Mix(kGold, kFireCore, 0.5).WithAlpha(alpha));
        }
    }
}

toolkit::Image FireSplinterHead() {
    // A hot spark: a white heart in a gold and orange glow with four short points.
    Canvas canvas(16, 16);
    cairo_t* cr = canvas.cr();
    Glow(cr, 8, 8, 7.5, kOrange.WithAlpha(0.8));
    Sparkle(cr, 8, 8, 6.5, kGold);
    cairo_new_path(cr);
    EllipsePath(cr, 8, 8, 3.2, 3.2);
    FillRadial(cr, 8, 8, 3.2, {{0.0, kSnow}, {0.55, kFireCore}, {1.0, kGold}});
    cairo_new_path(cr);
    return canvas.ToImage();
}

toolkit::Image WhiteGlow(int size) {
    // White, because the game tints it.
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0, r = size / 2.0 - 0.5;
    cairo_new_path(cr);
    EllipsePath(cr, c, c, r, r);
    FillRadial(cr, c, c, r, {{0.0, kSnow}, {0.35, kSnow.WithAlpha(0.8)}, {1.0, kSnow.WithAlpha(0)}});
    cairo_new_path(cr);
    return canvas.ToImage();
}

// --- Bubble ball -------------------------------------------------------------------------

// A shiny bubble: a see-through fill, a rainbow sheen round its rim and a window
// highlight. `grey` draws it in light grey for the tinted trail and burst bubbles.
void Bubble(cairo_t* cr, double cx, double cy, double rx, double ry, bool grey, double line) {
    auto shape = [&](cairo_t* c) { EllipsePath(c, cx, cy, rx, ry); };
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        shape(cr);
        SetColour(cr, grey ? Mix(kOutline, kSnowShade, 0.35) : kOutline);
        cairo_set_line_width(cr, line * 2);
        cairo_stroke_preserve(cr);
        const Colour body = grey ? kSnowShade : Mix(kIce, kLeaf, 0.25);
        FillRadial(cr, cx - rx * 0.25, cy - ry * 0.25, std::max(rx, ry) * 1.1,
                   {{0.0, body.WithAlpha(0.75)}, {0.7, body.WithAlpha(0.88)}, {1.0, kSnow}});
        cairo_clip(cr);
        // The sheen: rose and leaf bands hugging the lower right rim.
        if (!grey) {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, std::min(rx, ry) * 0.82, 0.1, 1.7);
            SetColour(cr, kRose.WithAlpha(0.75));
            cairo_set_line_width(cr, std::min(rx, ry) * 0.22);
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy, std::min(rx, ry) * 0.6, 0.3, 1.5);
            SetColour(cr, kLeaf.WithAlpha(0.6));
            cairo_set_line_width(cr, std::min(rx, ry) * 0.16);
            cairo_stroke(cr);
        } else {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, std::min(rx, ry) * 0.8, 0.1, 1.7);
            SetColour(cr, Mix(kSnowShade, kMidBlue, 0.25).WithAlpha(0.6));
            cairo_set_line_width(cr, std::min(rx, ry) * 0.2);
            cairo_stroke(cr);
        }
    }
    // The window highlight and a dot.
    SavedState saved(cr);
    cairo_new_path(cr);
    cairo_translate(cr, cx - rx * 0.38, cy - ry * 0.4);
    cairo_rotate(cr, -0.7);
    EllipsePath(cr, 0, 0, rx * 0.32, ry * 0.17);
    SetColour(cr, kSnow);
    cairo_fill(cr);
    EllipsePath(cr, rx * 0.42, ry * 0.24, rx * 0.09, ry * 0.09);
    cairo_fill(cr);
}

// Pointing up, the way it flies: wobbling as it goes, a wake of little bubbles
// under it.
void BubbleballHeadFrame(cairo_t* cr, int k) {
    const double wobble = 0.08 * Wave(k, 4);
    const double rx = 9.8 * (1 + wobble), ry = 9.8 * (1 - wobble);
    const double wake[][3] = {{11.5, 26.6, 1.8}, {20, 27.8, 1.2}};
    for (int i = 0; i < 2; ++i) {
        const double y = wake[i][1] + 0.6 * Wave(k, 4, i * 0.5);
        Bubble(cr, wake[i][0], y, wake[i][2], wake[i][2], false, 0.9);
    }
    Bubble(cr, 16, 13.8, rx, ry, false, 1.8);
}

// A bubble that grows and pops; `from`..`to` its radius over frames 0..5.
void GreyBubbleFrame(cairo_t* cr, int k, double from, double to, double wobble) {
    const double cx = 16, cy = 16;
    if (k <= 5) {
        const double r = from + (to - from) * Ease(k / 5.0);
        const double w = wobble * Wave(k, 4);
        Bubble(cr, cx, cy, r * (1 + w), r * (1 - w), true, r > 6 ? 1.3 : 1.0);
        return;
    }
    // Pop: a broken ring bursting out, then droplets flying off.
    const double r = std::min(to * 1.15, 11.5);
    const double alpha = k == 6 ? 1.0 : 0.6;
    const Colour drop = kSnowShade.WithAlpha(alpha);
    const Colour edge = Mix(kOutline, kSnowShade, 0.35).WithAlpha(alpha);
    if (k == 6) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * kTau / 6 + 0.3;
            pickup::Stroke(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, a, a + 0.55); }, edge, 2.8);
            pickup::Stroke(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, a, a + 0.55); }, drop, 1.2);
        }
    }
    for (int i = 0; i < 6; ++i) {
        const double a = i * kTau / 6 + 0.3 + 0.27;
        const double d = std::min(r + (k == 6 ? 1.5 : 3.5), 11.5);
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d + (k == 6 ? 0 : 1.2);
        const double s = k == 6 ? 1.5 : 1.1;
        ShapeStyle st{drop, 0.8};
        st.outlineColour = edge;
        st.shade = 0;
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, x, y, s, s); }, st);
    }
}

// A droplet, wobbling, then splashing into specks.
void DropletFrame(cairo_t* cr, int k) {
    const double cx = 16, cy = 16;
    const Colour edge = Mix(kOutline, kSnowShade, 0.35);
    if (k <= 5) {
        const double w = 0.12 * Wave(k, 3);
        SavedState saved(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1 + w, 1 - w);
        ShapeStyle st{kSnowShade, 1.3};
        st.outlineColour = edge;
        st.shade = 0.25;
        st.light = 0.5;
        st.specular = true;
        DrawShape(cr, [](cairo_t* c) {
            cairo_move_to(c, 0, -9);
            cairo_curve_to(c, 2.5, -5, 6.5, -1.5, 6.5, 2.5);
            cairo_curve_to(c, 6.5, 6.5, 3.5, 8.5, 0, 8.5);
            cairo_curve_to(c, -3.5, 8.5, -6.5, 6.5, -6.5, 2.5);
            cairo_curve_to(c, -6.5, -1.5, -2.5, -5, 0, -9);
            cairo_close_path(c);
        }, st);
        return;
    }
    const double spread = k == 6 ? 5 : 8;
    const double alpha = k == 6 ? 1 : 0.6;
    for (int i = 0; i < 4; ++i) {
        const double a = -kPi / 2 + (i - 1.5) * 0.9;
        const double x = cx + std::cos(a) * spread, y = cy + 3 + std::sin(a) * spread * 0.7;
        ShapeStyle st{kSnowShade.WithAlpha(alpha), 0.9};
        st.outlineColour = edge.WithAlpha(alpha);
        st.shade = 0;
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, x, y, 1.8, 1.8); }, st);
    }
}

const StripLayout kHeadStrip = StripLayout::Of(128, 32, 32, 4);
const StripLayout kBurstStrip = StripLayout::Of(128, 32, 32, 8);

const bool registered =
    pickup::RegisterStrip("fireball-head", kHeadStrip, FireballHeadFrame) &&
    RegisterPicture("fireball-trail", FireballTrail) &&
    pickup::RegisterStrip("fireball-spark", kBurstStrip, FireSparkFrame) &&
    RegisterPicture("firesplinter-head", FireSplinterHead) &&
    RegisterPicture("firesplinter-trail", [] { return WhiteGlow(16); }) &&
    pickup::RegisterStrip("bubbleball-head", kHeadStrip, BubbleballHeadFrame) &&
    pickup::RegisterStrip("bubbleball-trail", kBurstStrip, [](cairo_t* cr, int k) { GreyBubbleFrame(cr, k, 3, 9, 0.04); }) &&
    pickup::RegisterStrip("bubbleball-splinter-big", kBurstStrip,
                          [](cairo_t* cr, int k) { GreyBubbleFrame(cr, k, 8.5, 10.5, 0.1); }) &&
    pickup::RegisterStrip("bubbleball-splinter-small", kBurstStrip, DropletFrame);

}  // namespace
}  // namespace art
