// World 2's scenery, the Crystal Caverns: teal ice caves lit from inside. The far
// strip is the deep cave, distant crystal spires and stalactites in the haze with
// glows drifting past; the near background a purple rock ceiling hung with icicles,
// pillars at the sides and an icy floor with crystal clusters in the corners; the
// ground is clear cyan ice with shards frozen in it; glowing bubbles rise.
#include <cmath>

#include "WorldArt.h"
#include "kit/Canvas.h"
#include "kit/Random.h"
#include "kit/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace scenery;

const Colour kIceBody = Colour::FromArgb(0xFF62CCE0);
const Colour kGlowCyan = Colour::FromArgb(0xFF7FF5FF);

// A ridge hanging from the top: rock above it.
void Ceiling(cairo_t* cr, const Ridge& edge, double x0, double x1, Colour rock, Colour low, double ow) {
    SavedState saved(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, -10);
    for (double x = x0; x <= x1; x += 2) cairo_line_to(cr, x, edge.Y(x));
    cairo_line_to(cr, x1, -10);
    cairo_close_path(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, ow * 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, 0, 0, 0, edge.base + 30, {{0.0, ShadeOf(rock, 0.3)}, {1.0, low}});
    cairo_new_path(cr);
}

toolkit::Image DrawFar() {
    const WorldPalette& world = worlds::kCaverns;
    Canvas canvas(kFarWidth, kFarHeight);
    cairo_t* cr = canvas.cr();
    Sky(cr, {0, 0, kFarWidth, kFarHeight}, Mix(world.skyTop, kNight, 0.25), Mix(world.skyHorizon, world.skyTop, 0.25));
    // Light from deeper in, drifting past as the strip scrolls.
    struct Light { double x, y, r; Colour c; };
    const Light lights[] = {{120, 200, 170, kGlowCyan.WithAlpha(0.22)}, {430, 150, 220, kGlowCyan.WithAlpha(0.18)},
                            {640, 240, 140, kRose.WithAlpha(0.14)},     {860, 170, 200, kGlowCyan.WithAlpha(0.2)}};
    for (const Light& l : lights) Wrapped(kFarWidth, [&](double dx) { Glow(cr, l.x + dx, l.y, l.r, l.c); });
    // Far crystal spires standing in the haze.
    const Colour spire = Mix(world.skyHorizon, kGlowCyan, 0.25);
    struct Spire { double x, w, h, tilt; };
    const Spire spires[] = {{40, 34, 150, -0.08}, {75, 22, 95, 0.2},  {260, 28, 120, 0.05}, {300, 18, 70, 0.35},
                            {520, 40, 175, -0.04}, {560, 24, 100, 0.25}, {490, 20, 80, -0.35}, {760, 30, 130, 0.1},
                            {900, 36, 160, -0.12}, {945, 20, 85, 0.3}};
    for (const Spire& s : spires)
        Wrapped(kFarWidth, [&](double dx) { Crystal(cr, s.x + dx, 330, s.w, s.h, s.tilt, spire.WithAlpha(0.85), 2); });
    // Haze over their feet and the far floor.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 220, kFarWidth, kFarHeight - 220);
    FillLinear(cr, 0, 220, 0, 320, {{0.0, world.skyHorizon.WithAlpha(0)}, {1.0, world.skyHorizon.WithAlpha(0.8)}});
    cairo_new_path(cr);
    const Ridge floor{318, {{4, 8, 0.2}, {9, 4, 2.0}}};
    RidgeGround(cr, floor, -4, kFarWidth + 4, kFarHeight, Mix(world.skyHorizon, kIce, 0.3), world.skyHorizon, 2);
    // Stalactites of the far roof, dim.
    const Colour roof = Mix(world.far, world.skyTop, 0.45);
    const Ridge roofEdge{40, {{5, 14, 0.7}, {11, 6, 2.2}, {2, 8, 1.0}}};
    Ceiling(cr, roofEdge, -10, kFarWidth + 10, roof, roof, 2);  // the edge itself repeats
    Random random(21);
    for (double x = 12; x < kFarWidth - 20; x += 38 + random.Next() * 40) {
        const double len = 30 + random.Next() * 60, w = 12 + random.Next() * 8;
        Wrapped(kFarWidth, [&](double dx) {
            Icicle(cr, x + dx, roofEdge.Y(x) - 4, w, len, Mix(roof, kIce, 0.35), 2);
        });
    }
    return canvas.ToImage();
}

// A rock pillar rising from the floor, `top` its highest point.
void Pillar(cairo_t* cr, double x, double w, double top, double bottom, Colour rock) {
    ShapeStyle style{rock, outline::kLarge};
    style.shade = 0.3;
    style.light = 0.25;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - w / 2, bottom + 10);
        cairo_curve_to(c, x - w * 0.55, bottom - 120, x - w * 0.3, top + 60, x - w * 0.12, top);
        cairo_curve_to(c, x, top - 10, x + w * 0.2, top + 6, x + w * 0.3, top + 50);
        cairo_curve_to(c, x + w * 0.5, bottom - 140, x + w * 0.45, bottom - 40, x + w / 2, bottom + 10);
        cairo_close_path(c);
    }, style);
}

void Cluster(cairo_t* cr, double x, double baseY, double size, Colour colour, double ow) {
    Crystal(cr, x - size * 0.34, baseY, size * 0.3, size * 0.6, -0.45, colour, ow);
    Crystal(cr, x + size * 0.34, baseY, size * 0.28, size * 0.55, 0.5, colour, ow);
    Crystal(cr, x, baseY + 2, size * 0.38, size, 0.05, colour, ow);
}

toolkit::Image DrawNear() {
    const WorldPalette& world = worlds::kCaverns;
    Canvas canvas(kNearWidth, kNearHeight);
    cairo_t* cr = canvas.cr();
    const Colour purple = world.far;
    const Colour rock = Mix(purple, world.skyHorizon, 0.25);
    // The near floor rises at the sides; its crest stays above the strip's end.
    const Ridge floor{288, {{1, 22, 1.57}, {3, 4, 0.4}, {5, 2, 1.3}}, 800};
    Pillar(cr, 18, 120, 60, 560, purple);
    Pillar(cr, 790, 140, 30, 560, purple);
    Cluster(cr, 120, floor.Y(120) + 8, 54, Mix(world.accent, rock, 0.3), 2.5);
    Cluster(cr, 690, floor.Y(690) + 8, 60, Mix(world.accent, rock, 0.3), 2.5);
    RidgeGround(cr, floor, -4, kNearWidth + 4, kNearHeight, Mix(world.near, world.skyHorizon, 0.45),
                Mix(world.skyHorizon, world.skyTop, 0.5), 3);
    // Streaks of light on the ice, low in the middle.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (auto [x, y, w] : {std::tuple{230.0, 420.0, 90.0}, {420.0, 470.0, 150.0}, {560.0, 400.0, 70.0}, {300.0, 520.0, 60.0}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        SetColour(cr, kSnow.WithAlpha(0.3));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Crystals glowing in the floor's corners.
    Cluster(cr, 60, 552, 110, world.accent, 3);
    Cluster(cr, 175, 556, 60, world.accentGlow, 2.5);
    Cluster(cr, 745, 552, 100, world.accentGlow, 3);
    Cluster(cr, 640, 558, 56, world.accent, 2.5);
    // The roof of the cave with its icicles, lowest at the sides.
    const Ridge roof{34, {{1, -26, 1.57}, {4, 5, 0.3}, {9, 3, 1.1}}, 800};
    Ceiling(cr, roof, -4, kNearWidth + 4, Mix(purple, world.skyTop, 0.3), Mix(purple, world.skyTop, 0.15), 3);
    Random random(12);
    for (double x = 16; x < 790; x += 34 + random.Next() * 30) {
        const double middle = std::abs(x - 400) / 400;  // shorter over the middle of the playfield
        const double len = (18 + random.Next() * 26) * (0.5 + middle);
        Icicle(cr, x, roof.Y(x) - 4, 12 + random.Next() * 6, len, Mix(world.near, kIce, 0.5), 2.5);
    }
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2.4;
        Sparkle(cr, 400 + std::cos(a) * (150 + i * 20), 190 + std::sin(a * 1.3) * 90, 3 + (i % 3) * 1.5,
                Mix(kSnow, world.accent, 0.4).WithAlpha(0.8));
    }
    return canvas.ToImage();
}

// Clear ice with shards and fine cracks frozen in it and a glint or two, one layout
// per cell.
void IcePattern(cairo_t* cr) {
    struct Shard { double x, y, length, width, angle; };
    const Shard shards[] = {{13, 15, 15, 5, -0.6}, {31, 31, 11, 4, 0.7}};
    // A fine crack meeting its own ends in the next cells.
    Tiled([&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, dx + 0, dy + 28);
        cairo_line_to(cr, dx + 9, dy + 25);
        cairo_line_to(cr, dx + 17, dy + 30);
        SetColour(cr, LightOf(kIceBody, 0.4).WithAlpha(0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
    for (const Shard& s : shards) {
        Tiled([&](double dx, double dy) {
            SavedState turned(cr);
            cairo_translate(cr, s.x + dx, s.y + dy);
            cairo_rotate(cr, s.angle);
            const double l = s.length / 2, w = s.width / 2;
            cairo_new_path(cr);
            cairo_move_to(cr, -l, 0);
            cairo_line_to(cr, -l + w, -w);
            cairo_line_to(cr, l - w, -w);
            cairo_line_to(cr, l, 0);
            cairo_line_to(cr, l - w, w);
            cairo_line_to(cr, -l + w, w);
            cairo_close_path(cr);
            SetColour(cr, Mix(kIceBody, kPlum, 0.25).WithAlpha(0.6));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke_preserve(cr);
            SetColour(cr, LightOf(kIceBody, 0.25));
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, -l + w, -w * 0.3);
            cairo_line_to(cr, l - w, -w * 0.3);
            SetColour(cr, kSnow.WithAlpha(0.85));
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        });
    }
    Tiled([&](double dx, double dy) { Sparkle(cr, 5 + dx, 8 + dy, 2.5, kSnow.WithAlpha(0.85)); });
}

void HangIcicle(cairo_t* cr, double x, double y, double length) {
    Icicle(cr, x, y, 7, length, Mix(kIceBody, kSnow, 0.45), 1.5);
}

BlockLook Blocks() {
    BlockLook look;
    look.body = kIceBody;
    look.light = kSnow.WithAlpha(0.6);
    look.shade = Mix(kIceBody, kPlum, 0.6).WithAlpha(0.8);
    look.pattern = IcePattern;
    look.capTop = kSnow;
    look.capLow = Mix(kIce, kIceBody, 0.35);
    look.capLine = Mix(kOutline, kMidBlue, 0.3).WithAlpha(0.7);
    look.capDepth = 6;
    look.capWave = 0.8;
    look.drips = {{9, 4.5, 2.8}, {24, 3, 2.4}, {33, 2, 2.2}};
    look.hang = HangIcicle;
    return look;
}

// A glowing bubble: a clear skin round a soft light that swells as it blinks.
void DrawBubble(cairo_t* cr, int frame) {
    const double blink = BlinkOf(frame);
    const double cx = 32, cy = 32, r = 17;
    Glow(cr, cx, cy, r + 9 + 5 * blink, kGlowCyan.WithAlpha(0.35 + 0.35 * blink));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, kTwoPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55 + 0.4 * blink);
    cairo_pattern_add_color_stop_rgba(p, 0.45, kGlowCyan.r, kGlowCyan.g, kGlowCyan.b, 0.25 + 0.2 * blink);
    cairo_pattern_add_color_stop_rgba(p, 0.9, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.9);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Mix(kMidBlue, kGlowCyan, 0.3).WithAlpha(0.75));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 4.5, kTwoPi * 0.57, kTwoPi * 0.69);
    SetColour(cr, kSnow.WithAlpha(0.95));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (blink > 0) {
        Sparkle(cr, cx, cy, 5 + 8 * blink, kSnow.WithAlpha(0.4 + 0.6 * blink));
    }
}

const bool registered = RegisterWorld("caverns", {DrawFar, DrawNear, Blocks, DrawBubble});

}  // namespace
}  // namespace art
