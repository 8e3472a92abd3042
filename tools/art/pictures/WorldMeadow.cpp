// World 1's scenery, Frostwick Meadow: a blue winter day. The far strip is sky with
// drifting clouds over pale distant mountains; the near background snowy hills with
// pines at the sides and the village's warm roofs at the right; the ground is snowy
// earth with round stones; soap-bubble snowballs rise and twinkle.
#include <cmath>

#include "WorldArt.h"
#include "kit/Canvas.h"
#include "kit/Random.h"
#include "kit/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace scenery;

toolkit::Image DrawFar() {
    const WorldPalette& world = worlds::kMeadow;
    Canvas canvas(kFarWidth, kFarHeight);
    cairo_t* cr = canvas.cr();
    Sky(cr, {0, 0, kFarWidth, kFarHeight}, Mix(world.skyTop, kSky, 0.35), world.skyHorizon);
    // Distant mountains, pale with the haze of the distance.
    const Colour rock = Mix(kSky, kSnow, 0.35);
    struct Peak { double x, width, height; };
    const Peak peaks[] = {{60, 300, 150}, {250, 260, 110}, {420, 340, 175}, {620, 280, 120},
                          {790, 320, 160}, {960, 240, 105}};
    for (const Peak& p : peaks)
        Wrapped(kFarWidth, [&](double dx) { Mountain(cr, p.x + dx, 330, p.width, p.height, rock, kSnow, 2); });
    // Haze over their feet.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 230, kFarWidth, kFarHeight - 230);
    FillLinear(cr, 0, 230, 0, 330, {{0.0, world.skyHorizon.WithAlpha(0)}, {1.0, world.skyHorizon.WithAlpha(0.85)}});
    cairo_new_path(cr);
    const Ridge hills{322, {{3, 9, 0.4}, {7, 5, 1.9}, {13, 2, 0.3}}};
    RidgeGround(cr, hills, -4, kFarWidth + 4, kFarHeight, Mix(kIce, kSnow, 0.5), kSnowShade, 2);
    // Clouds drift across as the strip scrolls.
    struct Puff { double x, y, width; bool shaded; };
    const Puff puffs[] = {{90, 70, 150, false},  {300, 140, 100, true}, {470, 55, 190, false},
                          {700, 120, 130, true}, {880, 60, 160, false}, {1000, 170, 90, true}};
    for (const Puff& p : puffs)
        Wrapped(kFarWidth, [&](double dx) { Cloud(cr, p.x + dx, p.y, p.width, p.shaded ? Mix(kSnow, kSnowShade, 0.6) : kSnow, 2); });
    return canvas.ToImage();
}

toolkit::Image DrawNear() {
    const WorldPalette& world = worlds::kMeadow;
    Canvas canvas(kNearWidth, kNearHeight);
    cairo_t* cr = canvas.cr();
    // The sun, up to the left like every light in the game.
    Sun(cr, 70, 62, 30, Colour::FromArgb(0xFFFFF0A8));
    // A far line of hills: small pines along it at the sides and the village's warm
    // roofs at the right.
    const Ridge back{294, {{1, 12, 2.1}, {3, 6, 0.3}, {5, 3, 1.2}}, 800};
    const Colour farPine = Mix(kPine, kSky, 0.35);
    for (double x : {22.0, 52.0, 88.0, 772.0}) Pine(cr, x, back.Y(x) + 10, 46, farPine, 1.5);
    Cottage(cr, 668, back.Y(668) + 8, 58, 54, kOrange, Colour::FromArgb(0xFFFFF1DC), 2);
    Cottage(cr, 726, back.Y(726) + 8, 50, 48, kBerry, Colour::FromArgb(0xFFFFE6C4), 2);
    Pine(cr, 622, back.Y(622) + 10, 40, farPine, 1.5);
    RidgeGround(cr, back, -4, kNearWidth + 4, kNearHeight, Mix(world.far, kSnow, 0.35), kSnowShade, 2);
    // The nearer snowfield rises at both sides and lies low and quiet in the middle;
    // big pines stand behind its crest at the edges.
    const Ridge field{400, {{1, 40, 1.57}, {2, -18, 0}, {4, 4, 0.9}}, 800};
    Pine(cr, 40, field.Y(40) + 14, 120, kPine, 2.5);
    Pine(cr, 110, field.Y(110) + 14, 84, kPine, 2.5);
    Pine(cr, 772, field.Y(772) + 14, 116, kPine, 2.5);
    Pine(cr, 712, field.Y(712) + 14, 76, kPine, 2.5);
    RidgeGround(cr, field, -4, kNearWidth + 4, kNearHeight, kSnow, Mix(kSnowShade, kIce, 0.4), 2.5);
    // Soft drifts and their blue shadows on the field.
    for (auto [x, y, w] : {std::tuple{180.0, 470.0, 150.0}, {420.0, 510.0, 220.0}, {650.0, 462.0, 120.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, w / 2, 9);
        cairo_arc(cr, 0, 0, 1, 0, kTwoPi);
        cairo_restore(cr);
        FillLinear(cr, 0, y - 9, 0, y + 9, {{0.0, kSnow.WithAlpha(0)}, {0.6, kSnowShade.WithAlpha(0.7)}, {1.0, kIce.WithAlpha(0.8)}});
        cairo_new_path(cr);
    }
    return canvas.ToImage();
}

// The earth: warm brown with a few round stones set in it, one layout per cell.
void EarthPattern(cairo_t* cr) {
    const Colour stone = Mix(Mix(kSnowShade, kMidBlue, 0.25), kWood, 0.25);
    const Colour speck = ShadeOf(kWood, 0.22);
    struct Pebble { double x, y, rx, ry; };
    const Pebble stones[] = {{10, 25, 5.5, 4.2}, {31, 35, 4.2, 3.4}};
    const Pebble specks[] = {{27, 17, 1.6, 1.3}, {4, 37, 1.4, 1.2}, {19, 33, 1.2, 1}, {36, 8, 1.5, 1.2}};
    for (const Pebble& p : specks) {
        Tiled([&](double dx, double dy) {
            cairo_new_path(cr);
            EllipsePath(cr, p.x + dx, p.y + dy, p.rx, p.ry);
            SetColour(cr, speck);
            cairo_fill(cr);
        });
    }
    ShapeStyle style{stone, 1.2, ShadeOf(kWood, 0.55)};
    style.shade = 0.3;
    style.light = 0.5;
    for (const Pebble& p : stones) {
        Tiled([&](double dx, double dy) {
            DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, p.x + dx, p.y + dy, p.rx, p.ry); }, style);
        });
    }
}

BlockLook Blocks() {
    BlockLook look;
    look.body = kWood;
    look.light = LightOf(kWood, 0.4).WithAlpha(0.8);
    look.shade = ShadeOf(kWood, 0.45).WithAlpha(0.85);
    look.pattern = EarthPattern;
    look.capTop = kSnow;
    look.capLow = Mix(kSnowShade, kIce, 0.5);
    look.capLine = kOutline.WithAlpha(0.6);
    look.capDepth = 7;
    look.drips = {{11, 3.5, 4}, {27, 2, 3.5}};
    return look;
}

// A soap-bubble snowball: clear in the middle, a bright rim, a window of light.
// The blink sends a twinkle across its shine.
void DrawBubble(cairo_t* cr, int frame) {
    const double blink = BlinkOf(frame);
    const double cx = 32, cy = 32, r = 19;
    Glow(cr, cx, cy, r + 6, kIce.WithAlpha(0.25 + 0.3 * blink));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, kTwoPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 5, cy - 6, 2, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(p, 0.7, kIce.r, kIce.g, kIce.b, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 0.92, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.95);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, kMidBlue.WithAlpha(0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The shine: a curved window of light at the top left, a dot below it.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 5, kTwoPi * 0.56, kTwoPi * 0.7);
    SetColour(cr, kSnow.WithAlpha(0.95));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx + 8, cy + 9, 2, 0, kTwoPi);
    SetColour(cr, kSnow.WithAlpha(0.7));
    cairo_fill(cr);
    if (blink > 0) Sparkle(cr, cx - 10, cy - 11, 4 + 9 * blink, kSnow.WithAlpha(0.5 + 0.5 * blink));
}

const bool registered = RegisterWorld("meadow", {DrawFar, DrawNear, Blocks, DrawBubble});

}  // namespace
}  // namespace art
