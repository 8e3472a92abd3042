// World 4's scenery, Cloudtop Peaks: high above a sea of clouds at sunset. The far
// strip is the pink and orange sky with lavender clouds drifting past far summits;
// the near background the low sun, snowy peaks rising at both sides, the cloud sea
// and a snowfield with a string of pennants; the ground is pale cloud-white rock lit
// pink; big soft snowflakes tumble down.
#include <cmath>

#include "WorldArt.h"
#include "kit/Canvas.h"
#include "kit/Random.h"
#include "kit/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace scenery;

const Colour kRock = Colour::FromArgb(0xFFEBC3E2);
const Colour kPeakRock = Colour::FromArgb(0xFF9A7BC4);

void SunsetSky(cairo_t* cr, double width, double height) {
    const WorldPalette& world = worlds::kPeaks;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    FillLinear(cr, 0, 0, 0, 330,
               {{0.0, Mix(world.skyTop, kSnow, 0.1)}, {0.45, Colour::FromArgb(0xFFE895C6)}, {0.8, world.skyHorizon},
                {1.0, Colour::FromArgb(0xFFFFD2A0)}});
    cairo_new_path(cr);
}

toolkit::Image DrawFar() {
    const WorldPalette& world = worlds::kPeaks;
    Canvas canvas(kFarWidth, kFarHeight);
    cairo_t* cr = canvas.cr();
    SunsetSky(cr, kFarWidth, kFarHeight);
    // Far summits, hazy lavender.
    const Colour far = Mix(kPeakRock, world.skyHorizon, 0.45);
    struct Peak { double x, width, height; };
    const Peak peaks[] = {{90, 260, 150}, {300, 300, 190}, {520, 240, 120}, {720, 320, 175}, {930, 260, 135}};
    for (const Peak& p : peaks)
        Wrapped(kFarWidth, [&](double dx) { Mountain(cr, p.x + dx, 320, p.width, p.height, far, Mix(kSnow, world.skyHorizon, 0.25), 2); });
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 200, kFarWidth, kFarHeight - 200);
    FillLinear(cr, 0, 200, 0, 320, {{0.0, world.skyHorizon.WithAlpha(0)}, {1.0, Colour::FromArgb(0xFFFFD2A0).WithAlpha(0.8)}});
    cairo_new_path(cr);
    // Cloud banks low down and single clouds higher up, drifting across.
    const Colour bank = Mix(world.far, kSnow, 0.35);
    for (double x = 0; x < kFarWidth; x += 128)
        Wrapped(kFarWidth, [&](double dx) { Cloud(cr, x + dx + 40, 300 + 10 * std::sin(x * 0.02), 170, bank, 2); });
    struct Puff { double x, y, width; };
    const Puff puffs[] = {{120, 80, 140}, {380, 150, 110}, {600, 60, 170}, {850, 130, 120}};
    for (const Puff& p : puffs)
        Wrapped(kFarWidth, [&](double dx) { Cloud(cr, p.x + dx, p.y, p.width, Mix(world.far, kSnow, 0.5), 2); });
    Random random(31);
    for (int i = 0; i < 12; ++i) {
        const double x = random.Next() * kFarWidth, y = random.Next() * 120, size = 2.5 + (i % 3);
        Wrapped(kFarWidth, [&](double dx) { Sparkle(cr, x + dx, y, size, kSnow.WithAlpha(0.7)); });
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 330, kFarWidth, kFarHeight - 330);
    SetColour(cr, bank);
    cairo_fill(cr);
    return canvas.ToImage();
}

// Little flags on a sagging line from (x0, y0) to (x1, y1).
void Pennants(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags) {
    auto at = [&](double t, double& x, double& y) {
        x = x0 + (x1 - x0) * t;
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        double x, y;
        at(i / 40.0, x, y);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Colour colours[] = {kBerry, kGold, kLeaf, kSky, kRose};
    for (int i = 0; i < flags; ++i) {
        double xa, ya, xb, yb;
        at((i + 0.15) / flags, xa, ya);
        at((i + 0.85) / flags, xb, yb);
        const double mx = (xa + xb) / 2, my = (ya + yb) / 2 + 18;
        ShapeStyle style{colours[i % 5], 2};
        style.shade = 0.2;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, xa, ya);
            cairo_line_to(c, xb, yb);
            cairo_line_to(c, mx, my);
            cairo_close_path(c);
        }, style);
    }
}

void Pole(cairo_t* cr, double x, double groundY, double height) {
    ShapeStyle pole{kWood, 2.5};
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {x - 5, groundY - height, 10, height + 6}, 4); }, pole);
    DrawBall(cr, x, groundY - height - 3, 5, kGold, 2);
}

toolkit::Image DrawNear() {
    const WorldPalette& world = worlds::kPeaks;
    Canvas canvas(kNearWidth, kNearHeight);
    cairo_t* cr = canvas.cr();
    Sun(cr, 92, 118, 36, Colour::FromArgb(0xFFFFC66A));
    // Summits rising at both sides, the middle left open to the sky.
    Mountain(cr, -10, 340, 300, 260, Mix(kPeakRock, world.far, 0.3), kSnow, 3);
    Mountain(cr, 90, 340, 200, 150, kPeakRock, kSnow, 3);
    Mountain(cr, 800, 340, 320, 290, Mix(kPeakRock, world.far, 0.3), kSnow, 3);
    Mountain(cr, 700, 340, 210, 160, kPeakRock, kSnow, 3);
    // The sea of clouds the summits stand in, solid below its billows.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 300, kNearWidth, kNearHeight - 300);
    SetColour(cr, Mix(world.far, world.skyTop, 0.3));
    cairo_fill(cr);
    for (int row = 0; row < 2; ++row) {
        const double y = 290 + row * 34;
        const Colour c = row == 0 ? Mix(world.far, world.skyHorizon, 0.25) : Mix(world.far, world.skyTop, 0.3);
        for (double x = -50 + row * 65; x < 880; x += 130) Cloud(cr, x, y + 6 * std::sin(x), 170, c, 2.5);
    }
    // The snowfield, lit pink by the low sun.
    const Ridge field{396, {{1, 36, 1.57}, {3, 5, 0.5}}, 800};
    // Strings of pennants between posts at both sides.
    const double posts[][2] = {{34, 92}, {176, 70}, {624, 70}, {766, 92}};
    for (const auto& p : posts) Pole(cr, p[0], field.Y(p[0]) + 10, p[1]);
    RidgeGround(cr, field, -4, kNearWidth + 4, kNearHeight, Mix(kSnow, kSnowShade, 0.5), Mix(kSnowShade, world.far, 0.45), 3);
    for (int side = 0; side < 2; ++side) {
        const auto& a = posts[side * 2];
        const auto& b = posts[side * 2 + 1];
        Pennants(cr, a[0], field.Y(a[0]) + 14 - a[1], b[0], field.Y(b[0]) + 14 - b[1], 16, 5);
    }
    // Rosy light and blue shade in the snow's hollows.
    for (auto [x, y, w] : {std::tuple{250.0, 470.0, 180.0}, {520.0, 505.0, 240.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, w / 2, 10);
        cairo_arc(cr, 0, 0, 1, 0, kTwoPi);
        cairo_restore(cr);
        FillLinear(cr, 0, y - 10, 0, y + 10, {{0.0, kSnow.WithAlpha(0)}, {0.6, kRose.WithAlpha(0.18)}, {1.0, kSky.WithAlpha(0.3)}});
        cairo_new_path(cr);
    }
    return canvas.ToImage();
}

// Cloud-white rock: soft rounded lumps and a seam of strata, one layout per cell.
void RockPattern(cairo_t* cr) {
    struct Lump { double x, y, r; };
    const Lump lumps[] = {{11, 13, 8}, {30, 28, 9}, {33, 5, 5}, {6, 34, 5.5}};
    for (const Lump& l : lumps) {
        Tiled([&](double dx, double dy) {
            const double x = l.x + dx, y = l.y + dy;
            // Shade below right, pink light above left, like the block itself.
            cairo_new_path(cr);
            cairo_arc(cr, x + 1.5, y + 1.5, l.r, 0, kTwoPi);
            SetColour(cr, ShadeOf(kRock, 0.2));
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, l.r, 0, kTwoPi);
            SetColour(cr, LightOf(kRock, 0.2));
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x - l.r * 0.15, y - l.r * 0.15, l.r * 0.7, kTwoPi * 0.55, kTwoPi * 0.8);
            SetColour(cr, Mix(kRose, kSnow, 0.55).WithAlpha(0.9));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        });
    }
    // A thin seam across the cell, rippling with it.
    Tiled([&](double dx, double dy) {
        cairo_new_path(cr);
        for (double x = 0; x <= 40; x += 2) {
            const double y = 21 + 2 * std::sin(kTwoPi * x / 40) + dy;
            if (x == 0) cairo_move_to(cr, x + dx, y);
            else cairo_line_to(cr, x + dx, y);
        }
        SetColour(cr, ShadeOf(kRock, 0.25).WithAlpha(0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
}

BlockLook Blocks() {
    BlockLook look;
    look.body = kRock;
    look.light = Mix(kRose, kSnow, 0.3).WithAlpha(0.75);
    look.shade = ShadeOf(kRock, 0.45).WithAlpha(0.8);
    look.pattern = RockPattern;
    look.capTop = kSnow;
    look.capLow = Mix(kSnowShade, kRose, 0.22);
    look.capLine = kOutline.WithAlpha(0.55);
    look.capDepth = 7;
    look.drips = {{14, 3, 4.5}, {30, 2.5, 4}};
    return look;
}

// A big soft snowflake: six rounded arms with side twigs, a navy edge so it reads on
// the pale snow; it glints as it blinks. Six arms look the same turned or mirrored.
void DrawBubble(cairo_t* cr, int frame) {
    const double blink = BlinkOf(frame);
    const double cx = 32, cy = 32, r = 17;
    Glow(cr, cx, cy, r + 6, kSnow.WithAlpha(0.3 + 0.4 * blink));
    auto arms = [&](double width, Colour colour) {
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            const double a = i * kTwoPi / 6 - kTwoPi / 4;
            const double ux = std::cos(a), uy = std::sin(a);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + ux * r, cy + uy * r);
            for (double side : {-1.0, 1.0}) {
                const double b = a + side * 0.9;
                const double bx = cx + ux * r * 0.55, by = cy + uy * r * 0.55;
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + std::cos(b) * r * 0.35, by + std::sin(b) * r * 0.35);
            }
        }
        SetColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    };
    arms(6.5, Mix(kOutline, kPlum, 0.3).WithAlpha(0.55));
    arms(3.5, kSnow);
    DrawBall(cr, cx, cy, 4.5, kSnow, 1.2);
    if (blink > 0) Sparkle(cr, cx - 6, cy - 7, 3 + 8 * blink, kSnow.WithAlpha(0.4 + 0.6 * blink));
}

const bool registered = RegisterWorld("peaks", {DrawFar, DrawNear, Blocks, DrawBubble});

}  // namespace
}  // namespace art
