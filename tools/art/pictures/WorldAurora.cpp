// World 3's scenery, Aurora Night: a starry navy-violet sky with green and pink
// ribbons drifting across it in the far strip; in the near background the moon,
// night-blue snow hills with pines at the sides, a lit cottage and lanterns in gold;
// the ground is dark stone bricks under frost, warmed by lantern light on their open
// sides; glittering stars fall.
#include <cmath>

#include "WorldArt.h"
#include "kit/Canvas.h"
#include "kit/Random.h"
#include "kit/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace scenery;

const Colour kStone = Colour::FromArgb(0xFF545A9A);

// An aurora ribbon that repeats across the strip: whole waves over its width.
void Ribbon(cairo_t* cr, double y, double amplitude, double height, Colour colour, int cycles, double phase) {
    SavedState saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (double x = 0; x < kFarWidth; x += 2) {
        const double t = x / kFarWidth;
        const double edge = y + amplitude * std::sin(kTwoPi * cycles * t + phase) +
                            amplitude * 0.3 * std::sin(kTwoPi * (cycles * 3 + 1) * t + phase * 2);
        // The curtain's folds: brightness ripples along it.
        const double fold = 0.55 + 0.45 * std::pow(std::sin(kTwoPi * (cycles * 4 + 3) * t + phase * 3), 2);
        const double top = edge - height * (0.7 + 0.3 * fold);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, edge);
        cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.75, colour.r, colour.g, colour.b, colour.a * 0.3 * fold);
        cairo_pattern_add_color_stop_rgba(p, 0.96, colour.r, colour.g, colour.b, colour.a * 0.7 * fold);
        cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, x, top, 2, edge - top + 2);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

toolkit::Image DrawFar() {
    const WorldPalette& world = worlds::kAurora;
    Canvas canvas(kFarWidth, kFarHeight);
    cairo_t* cr = canvas.cr();
    Sky(cr, {0, 0, kFarWidth, 330}, world.skyTop, world.skyHorizon);
    Sky(cr, {0, 330, kFarWidth, kFarHeight - 330}, world.skyHorizon, world.skyHorizon);
    // Stars, each drawn again across the ends so the strip joins.
    Random random(5);
    for (int i = 0; i < 150; ++i) {
        const double x = random.Next() * kFarWidth, y = random.Next() * 280, size = random.Next();
        const Colour c = Mix(kSnow, kGold, random.Next() * 0.5);
        Wrapped(kFarWidth, [&](double dx) {
            if (size > 0.94) {
                Sparkle(cr, x + dx, y, 4 + size * 3, c.WithAlpha(0.8));
            } else {
                cairo_new_path(cr);
                cairo_arc(cr, x + dx, y, 0.6 + size * 1.0, 0, kTwoPi);
                SetColour(cr, c.WithAlpha(0.35 + size * 0.45));
                cairo_fill(cr);
            }
        });
    }
    Ribbon(cr, 150, 34, 120, world.accent.WithAlpha(0.7), 2, 0.3);
    Ribbon(cr, 110, 24, 90, kRose.WithAlpha(0.45), 3, 2.1);
    Ribbon(cr, 190, 20, 70, Colour::FromArgb(0xFF7FF5FF).WithAlpha(0.35), 1, 4.0);
    // Far hills, dark against the glow.
    const Ridge hills{300, {{3, 14, 0.6}, {8, 6, 2.2}, {17, 2, 0.4}}};
    RidgeGround(cr, hills, -4, kFarWidth + 4, kFarHeight, Mix(world.far, world.skyHorizon, 0.35), world.far, 2);
    return canvas.ToImage();
}

// A lantern on a wooden post standing on the ground at (x, groundY).
void LanternPost(cairo_t* cr, double x, double groundY, double height, bool flip) {
    const double arm = flip ? -22 : 22;
    ShapeStyle wood{kWood, 2.5};
    DrawShape(cr, [&](cairo_t* c) {
        RoundedRectPath(c, {x - 4, groundY - height, 8, height + 4}, 3);
        RoundedRectPath(c, {std::min(x - 4, x + arm), groundY - height, 26, 7}, 3);
    }, wood);
    Lantern(cr, x + arm * 0.72, groundY - height + 6, 32, 2.5);
    cairo_save(cr);
    cairo_translate(cr, x + arm * 0.72, groundY + 6);
    cairo_scale(cr, 3, 1);
    Glow(cr, 0, 0, 22, kGold.WithAlpha(0.3));
    cairo_restore(cr);
}

toolkit::Image DrawNear() {
    const WorldPalette& world = worlds::kAurora;
    Canvas canvas(kNearWidth, kNearHeight);
    cairo_t* cr = canvas.cr();
    Moon(cr, 78, 70, 34, 3);
    const Colour nightSnow = Mix(world.near, world.far, 0.5);
    // A far line of hills with pines, the village's cottage at the right.
    const Ridge back{292, {{1, 14, 1.9}, {3, 6, 0.6}, {6, 3, 0.1}}, 800};
    for (double x : {30.0, 64.0, 104.0, 680.0, 716.0, 770.0})
        Pine(cr, x, back.Y(x) + 12, 66, Mix(kPine, kNight, 0.5), 2);
    Cottage(cr, 610, back.Y(610) + 12, 74, 70, kPlum, Colour::FromArgb(0xFFB9B4D8), 2.5);
    RidgeGround(cr, back, -4, kNearWidth + 4, kNearHeight, Mix(nightSnow, world.far, 0.4), Mix(nightSnow, world.far, 0.6), 2.5);
    // The near snow, rising at the sides, with pines and lanterns there.
    const Ridge field{430, {{1, 50, 1.57}, {3, 5, 0.8}}, 800};
    Pine(cr, 36, field.Y(36) + 14, 120, Mix(kPine, kNight, 0.3), 2.5);
    Pine(cr, 770, field.Y(770) + 14, 130, Mix(kPine, kNight, 0.3), 2.5);
    RidgeGround(cr, field, -4, kNearWidth + 4, kNearHeight, nightSnow, Mix(nightSnow, world.far, 0.45), 3);
    LanternPost(cr, 110, field.Y(110) + 16, 86, false);
    LanternPost(cr, 690, field.Y(690) + 16, 90, true);
    Snowfall(cr, {0, 0, 800, 300}, 26, 23, 1.0, 2.2, 0.6);
    return canvas.ToImage();
}

// Stone bricks in two courses a cell, the lower course shifted half a brick, with
// frost on a few of them.
void BrickPattern(cairo_t* cr) {
    const Colour mortar = ShadeOf(kStone, 0.5);
    struct Brick { double x, y, w; int tone; };
    const Brick bricks[] = {{0, 0, 20, 0}, {20, 0, 20, 1}, {-10, 20, 20, 1}, {10, 20, 20, 0}, {30, 20, 20, 1}};
    cairo_new_path(cr);
    cairo_rectangle(cr, -kCell, -kCell, 3 * kCell, 3 * kCell);
    SetColour(cr, mortar);
    cairo_fill(cr);
    for (const Brick& b : bricks) {
        const Colour face = b.tone ? Mix(kStone, kPlum, 0.2) : kStone;
        Tiled([&](double dx, double dy) {
            const Box box{b.x + dx + 1, b.y + dy + 1, b.w - 2, 18};
            cairo_new_path(cr);
            RoundedRectPath(cr, box, 3.5);
            SetColour(cr, face);
            cairo_fill(cr);
            // The brick's own light edge and shade.
            cairo_new_path(cr);
            cairo_move_to(cr, box.x + 2, box.y + box.h - 2);
            cairo_line_to(cr, box.x + 2, box.y + 2);
            cairo_line_to(cr, box.x + box.w - 2, box.y + 2);
            SetColour(cr, LightOf(face, 0.28));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, box.x + box.w - 1.5, box.y + 3);
            cairo_line_to(cr, box.x + box.w - 1.5, box.y + box.h - 1.5);
            cairo_line_to(cr, box.x + 3, box.y + box.h - 1.5);
            SetColour(cr, ShadeOf(face, 0.3));
            cairo_stroke(cr);
        });
    }
    // Frost in the corners of two bricks.
    for (auto [x, y] : {std::pair{5.0, 26.0}, {27.0, 5.0}}) {
        Tiled([&](double dx, double dy) {
            cairo_new_path(cr);
            cairo_arc(cr, x + dx, y + dy, 1.3, 0, kTwoPi);
            cairo_arc(cr, x + dx + 3.5, y + dy + 1, 0.9, 0, kTwoPi);
            SetColour(cr, kSnowShade.WithAlpha(0.85));
            cairo_fill(cr);
        });
    }
}

void HangIcicle(cairo_t* cr, double x, double y, double length) {
    Icicle(cr, x, y, 6, length, Mix(kSnowShade, kIce, 0.5), 1.5);
}

BlockLook Blocks() {
    BlockLook look;
    look.body = ShadeOf(kStone, 0.5);
    // Light on the open left sides is the lanterns' warm glow.
    look.light = Mix(kGold, kSnow, 0.2).WithAlpha(0.38);
    look.shade = ShadeOf(kStone, 0.7).WithAlpha(0.85);
    look.pattern = BrickPattern;
    look.capTop = kSnow;
    look.capLow = Mix(kSnowShade, kPlum, 0.25);
    look.capLine = kOutline.WithAlpha(0.7);
    look.capDepth = 7;
    look.drips = {{12, 3, 3.5}, {29, 3.5, 3}};
    look.capDetail = [](cairo_t* cr, double x0, double x1) {
        // A warm glint of lantern light on the frost, once a cell.
        for (double x = std::floor(x0 / kCell) * kCell; x < x1; x += kCell) {
            if (x + 20 < x0 || x + 20 > x1) continue;
            Sparkle(cr, x + 20, 6, 2.6, Mix(kGold, kSnow, 0.4));
        }
    };
    look.hang = HangIcicle;
    return look;
}

// A falling star: a four-pointed twinkle in a soft halo with a ring of dust; it
// flashes as it blinks. It looks the same turned over or mirrored.
void DrawBubble(cairo_t* cr, int frame) {
    const double blink = BlinkOf(frame);
    const double cx = 32, cy = 32;
    Glow(cr, cx, cy, 16 + 8 * blink, Mix(kSnow, kGold, 0.3).WithAlpha(0.45 + 0.35 * blink));
    // Dust sparkling round it.
    for (int i = 0; i < 6; ++i) {
        const double a = i * kTwoPi / 6 + 0.3;
        const double d = 13 + 3 * blink;
        cairo_new_path(cr);
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 1.1 + 0.5 * (i % 2), 0, kTwoPi);
        SetColour(cr, kSnow.WithAlpha(0.55 + 0.4 * blink));
        cairo_fill(cr);
    }
    // The star: a navy-edged twinkle so it reads on pale snow too.
    const double r = 11 + 9 * blink;
    auto star = [&](cairo_t* c, double s) {
        cairo_move_to(c, cx, cy - s);
        cairo_curve_to(c, cx + s * 0.14, cy - s * 0.14, cx + s * 0.14, cy - s * 0.14, cx + s, cy);
        cairo_curve_to(c, cx + s * 0.14, cy + s * 0.14, cx + s * 0.14, cy + s * 0.14, cx, cy + s);
        cairo_curve_to(c, cx - s * 0.14, cy + s * 0.14, cx - s * 0.14, cy + s * 0.14, cx - s, cy);
        cairo_curve_to(c, cx - s * 0.14, cy - s * 0.14, cx - s * 0.14, cy - s * 0.14, cx, cy - s);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    star(cr, r);
    SetColour(cr, Mix(kOutline, kPlum, 0.3).WithAlpha(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    SetColour(cr, Mix(kSnow, kGold, 0.25));
    cairo_fill(cr);
    cairo_new_path(cr);
    star(cr, r * 0.55);
    SetColour(cr, kSnow);
    cairo_fill(cr);
}

const bool registered = RegisterWorld("aurora", {DrawFar, DrawNear, Blocks, DrawBubble});

}  // namespace
}  // namespace art
