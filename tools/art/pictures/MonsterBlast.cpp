// A bomb's blast, shared by the bomber's bombs and the boss minion's: the cartoon
// explosion (a white flash, a spiky fireball, puffs turning to smoke), the shell
// splinters it flings out and the grey smoke puff that rises after it.
#include <algorithm>
#include <array>
#include <cmath>

#include "kit/Canvas.h"
#include "kit/MonsterKit.h"
#include "kit/Random.h"
#include "kit/Registry.h"

namespace art {
namespace {

using namespace palette;
using namespace monster;

const Colour kShell = Mix(kNight, kPlum, 0.55);
const Colour kSmoke = Mix(kSnowShade, kDeepShadow, 0.42);

// A spiky cartoon burst of radius r with uneven points.
void BurstPath(cairo_t* cr, double cx, double cy, double r, double turn, std::uint32_t seed) {
    Random rnd(seed);
    const int points = 11;
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + i * kPi / points;
        const double rr = i % 2 == 0 ? r * rnd.Between(0.85, 1.0) : r * rnd.Between(0.55, 0.68);
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a) * 0.92;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// A lumpy cloud of puffs of radius r.
void PuffPath(cairo_t* cr, double cx, double cy, double r, double turn) {
    EllipsePath(cr, cx, cy, r * 0.62, r * 0.6);
    for (int i = 0; i < 6; ++i) {
        const double a = turn + i * kPi / 3;
        EllipsePath(cr, cx + std::cos(a) * r * 0.52, cy + std::sin(a) * r * 0.46, r * 0.42, r * 0.4);
    }
}

void Fill(cairo_t* cr, const PathFn& path, Colour c, double outline, double alpha = 1) {
    SavedState saved(cr);
    cairo_push_group(cr);
    ShapeStyle s = Part(c);
    s.outline = outline;
    s.shade = 0.25;
    DrawShape(cr, path, s);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

toolkit::Image Explosion() {
    // Sized and coloured frame by frame: flash, fireball, puffs, smoke, wisps.
    constexpr std::array<double, 12> radius{9, 17, 23, 27, 27, 26, 24, 21, 17, 13, 9, 6};
    return Strip("monster-bomb-explosion", 12, [&](cairo_t* cr, int k) {
        const double r = radius[k];
        const double cx = 32, cy = 38 - std::max(0, k - 5) * 1.6;
        if (k <= 3) {
            const double turn = k * 0.2;
            Fill(cr, [&](cairo_t* c) { BurstPath(c, cx, cy, r, turn, 7); }, kBerry, 2.5);
            Fill(cr, [&](cairo_t* c) { BurstPath(c, cx, cy, r * 0.78, turn + 0.15, 8); }, kOrange, 0);
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r * 0.48, r * 0.45); }, kGold, 0);
            if (k <= 2) Fill(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r * 0.28, r * 0.26); }, kSnow, 0);
            // Sparks flying out.
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4 + 0.3;
                const double d = r + 3 + k * 2;
                SnowBit(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, 1.5, 1);
                SavedState saved(cr);
                cairo_new_path(cr);
                cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, 1.1, 0, 2 * kPi);
                SetColour(cr, kGold);
                cairo_fill(cr);
            }
        } else if (k <= 5) {
            const double turn = k * 0.3;
            Fill(cr, [&](cairo_t* c) { PuffPath(c, cx, cy, r, turn); }, Mix(kBerry, kOrange, 0.3), 2.5);
            Fill(cr, [&](cairo_t* c) { PuffPath(c, cx + 1, cy + 1, r * 0.7, turn + 0.5); }, kOrange, 0);
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy + 2, r * 0.35, r * 0.3); }, kGold, 0);
            if (k == 5) {
                // Smoke creeping in over the top.
                Fill(cr, [&](cairo_t* c) { PuffPath(c, cx - 3, cy - r * 0.45, r * 0.55, 0.4); }, kSmoke, 2.0);
            }
        } else {
            const double alpha = std::min(1.0, 1.15 - (k - 6) * 0.15);
            const double turn = k * 0.35;
            Fill(cr, [&](cairo_t* c) { PuffPath(c, cx, cy, r, turn); }, kSmoke, 2.0, alpha);
            // Embers still glowing under the smoke.
            Random rnd(31 + k);
            for (int i = 0; i < 4; ++i) {
                const double ex = cx + rnd.Between(-r, r) * 0.7, ey = cy + rnd.Between(-0.2, 0.8) * r * 0.6;
                Glow(cr, ex, ey, 3.5, kOrange.WithAlpha(0.8 * alpha));
                SavedState saved(cr);
                cairo_new_path(cr);
                cairo_arc(cr, ex, ey, 1.2, 0, 2 * kPi);
                SetColour(cr, kGold.WithAlpha(alpha));
                cairo_fill(cr);
            }
        }
    });
}

toolkit::Image Splinter() {
    // A jagged piece of the bomb's shell, still glowing at its broken edge.
    Canvas canvas(16, 16);
    cairo_t* cr = canvas.cr();
    auto shard = [](cairo_t* c) {
        cairo_move_to(c, 3, 9);
        cairo_line_to(c, 6.5, 2.5);
        cairo_line_to(c, 9, 5);
        cairo_line_to(c, 13, 4);
        cairo_line_to(c, 11.5, 10.5);
        cairo_line_to(c, 7, 13);
        cairo_close_path(c);
    };
    Glow(cr, 9, 8, 7.5, kOrange.WithAlpha(0.55));
    ShapeStyle s = Part(kShell, false);
    s.outline = outline::kTiny;
    DrawShape(cr, shard, s);
    SavedState saved(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 5);
    cairo_line_to(cr, 13, 4);
    cairo_line_to(cr, 11.5, 10.5);
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipsePath(cr, 6.5, 6.5, 1.1, 0.8);
    SetColour(cr, kSnow.WithAlpha(0.8));
    cairo_fill(cr);
    return canvas.ToImage();
}

toolkit::Image Smoke() {
    // A soft grey puff; the game grows it and fades it out.
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.cr();
    ShapeStyle s = Part(kSmoke);
    s.outline = 1.5;
    s.outlineColour = Mix(kOutline, kSmoke, 0.35);
    s.shade = 0.25;
    s.light = 0.5;
    DrawShape(cr, [](cairo_t* c) {
        EllipsePath(c, 11, 18, 7.5, 7);
        EllipsePath(c, 20.5, 18.5, 7, 6.5);
        EllipsePath(c, 16, 12, 8, 7.5);
    }, s);
    return canvas.ToImage();
}

const bool registered = RegisterPicture("monster-bomb-explosion", Explosion) &&
                        RegisterPicture("monster-bomb-splinter", Splinter) && RegisterPicture("monster-bomb-smoke", Smoke);

}  // namespace
}  // namespace art
