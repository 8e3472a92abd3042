// World 1's loading picture: the Crystal Caverns. A teal ice cave glowing from deep
// inside, purple rock, icicles, crystal clusters in cyan and rose, and Pomka with a
// snowball ready.
#include <cmath>

#include "LoadingLayout.h"
#include "kit/Canvas.h"
#include "kit/Pomka.h"
#include "kit/Random.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"

namespace art {
namespace {

// The cave's ceiling: rock from the top down to a wavy edge around y = base.
void Ceiling(cairo_t* cr, double base, double amplitude, double phase, Colour rock, double ow) {
    ShapeStyle style{rock, ow};
    style.shade = 0;
    style.light = 0;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, -10, -10);
        cairo_line_to(c, 810, -10);
        for (double x = 810; x >= -10; x -= 4)
            cairo_line_to(c, x, base + amplitude * (std::sin(x / 90 + phase) * 0.6 + std::sin(x / 37 + phase * 2) * 0.4));
        cairo_close_path(c);
    }, style);
}

// A rock pillar rising from the floor at one side of the cave.
void Pillar(cairo_t* cr, double x, double w, double top, Colour rock, double ow) {
    ShapeStyle style{rock, ow};
    style.shade = 0.35;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - w / 2, 610);
        cairo_curve_to(c, x - w * 0.6, 420, x - w * 0.25, top + 60, x - w * 0.1, top);
        cairo_curve_to(c, x + w * 0.05, top - 12, x + w * 0.2, top + 10, x + w * 0.3, top + 50);
        cairo_curve_to(c, x + w * 0.55, 400, x + w * 0.45, 520, x + w / 2, 610);
        cairo_close_path(c);
    }, style);
}

void Cluster(cairo_t* cr, double x, double baseY, double size, Colour colour) {
    Crystal(cr, x - size * 0.35, baseY, size * 0.3, size * 0.6, -0.45, colour, 2.5);
    Crystal(cr, x + size * 0.35, baseY, size * 0.28, size * 0.55, 0.5, colour, 2.5);
    Crystal(cr, x, baseY + 2, size * 0.38, size, 0.05, colour, 2.5);
}

toolkit::Image DrawLoadingCaverns() {
    using namespace palette;
    const WorldPalette& world = worlds::kCaverns;
    Canvas canvas(loading::kWidth, loading::kHeight);
    cairo_t* cr = canvas.cr();
    Sky(cr, {0, 0, 800, 600}, world.skyTop, world.skyHorizon);
    // Light from deep in the cave, behind the plaque.
    Glow(cr, 400, 330, 420, Colour::FromArgb(0xFF7FF5FF).WithAlpha(0.45));

    const Colour purple = world.far;
    const Colour farRock = Mix(purple, world.skyHorizon, 0.2);
    const HillLine back{380, 40, 330, 1.3};
    Hills(cr, back, 800, 600, farRock, ShadeOf(purple, 0.3), 2.5);
    for (auto [x, s] : {std::pair{120.0, 60.0}, {330.0, 46.0}, {520.0, 56.0}, {700.0, 44.0}})
        Cluster(cr, x, back.Y(x) + 10, s, Mix(world.accent, farRock, 0.35));

    Ceiling(cr, 95, 22, 0.4, Mix(purple, world.skyTop, 0.3), 3);
    Random random(11);
    for (double x = 30; x < 800; x += 46 + random.Next() * 30) {
        const double len = 40 + random.Next() * 70;
        const double top = 95 + 22 * (std::sin(x / 90 + 0.4) * 0.6 + std::sin(x / 37 + 0.8) * 0.4) - 6;
        Icicle(cr, x, top, 16 + random.Next() * 10, len, Mix(world.near, kIce, 0.5), 2.5);
    }
    Pillar(cr, 30, 150, 160, purple, 3.5);
    Pillar(cr, 785, 170, 120, purple, 3.5);

    // The icy floor, with light streaks on it.
    const HillLine floor{500, 14, 600, 3.5};
    Hills(cr, floor, 800, 600, world.near, Mix(world.near, world.skyTop, 0.55), 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (auto [x, y, w] : {std::tuple{200.0, 545.0, 90.0}, {430.0, 560.0, 140.0}, {620.0, 585.0, 70.0}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        SetColour(cr, kSnow.WithAlpha(0.55));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    Cluster(cr, 120, floor.Y(120) + 14, 120, world.accent);
    Cluster(cr, 280, floor.Y(280) + 14, 70, world.accentGlow);
    Cluster(cr, 745, floor.Y(745) + 18, 100, world.accentGlow);
    DrawPomka(cr, 600, floor.Y(600) + 30, {.height = 160, .look = -0.7, .holdSnowball = true});

    for (int i = 0; i < 14; ++i) {
        const double a = i * 2.4;
        Sparkle(cr, 400 + std::cos(a) * (120 + i * 19), 280 + std::sin(a * 1.3) * 150, 4 + (i % 3) * 2,
                Mix(kSnow, world.accent, 0.4));
    }
    loading::DrawPlaque(cr, "WORLD 2", "Crystal Caverns", kPlum, kNight);
    return canvas.ToImage();
}

const bool registered = RegisterPicture("loading-caverns", DrawLoadingCaverns);

}  // namespace
}  // namespace art
