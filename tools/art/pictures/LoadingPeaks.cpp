// World 3's loading picture: Cloudtop Peaks at sunset. Snowy summits above a sea of
// lavender clouds under a pink and orange sky, a string of pennants, and Pomka on the
// summit path with a snowball.
#include <cmath>

#include "LoadingLayout.h"
#include "kit/Canvas.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"

namespace art {
namespace {

// Little flags on a sagging line from (x0, y0) to (x1, y1).
void Pennants(cairo_t* cr, double x0, double y0, double x1, double y1, double sag) {
    using namespace palette;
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
    const int flags = 9;
    for (int i = 0; i < flags; ++i) {
        double xa, ya, xb, yb;
        at((i + 0.15) / flags, xa, ya);
        at((i + 0.85) / flags, xb, yb);
        const double mx = (xa + xb) / 2, my = (ya + yb) / 2 + 22;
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

toolkit::Image DrawLoadingPeaks() {
    using namespace palette;
    const WorldPalette& world = worlds::kPeaks;
    Canvas canvas(loading::kWidth, loading::kHeight);
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillLinear(cr, 0, 0, 0, 600,
               {{0.0, world.skyTop}, {0.35, Colour::FromArgb(0xFFE38BC0)}, {0.62, world.skyHorizon},
                {1.0, Colour::FromArgb(0xFFFFD7A0)}});
    cairo_new_path(cr);
    // The low sun, to the left.
    Sun(cr, 150, 140, 50, Colour::FromArgb(0xFFFFC66A));
    Cloud(cr, 620, 90, 200, Mix(world.far, kSnow, 0.45), 2.5);
    Cloud(cr, 250, 200, 140, Mix(world.far, kSnow, 0.35), 2.5);
    Sparkle(cr, 720, 40, 6, kSnow);
    Sparkle(cr, 80, 60, 5, kSnow);

    const Colour rock = Colour::FromArgb(0xFF9A7BC4);
    Mountain(cr, 400, 470, 420, 330, Mix(rock, world.far, 0.3), kSnow, 3);
    Mountain(cr, 660, 470, 360, 260, rock, kSnow, 3);
    Mountain(cr, 110, 470, 320, 220, Mix(rock, world.far, 0.5), kSnow, 3);
    // The sea of clouds the peaks stand in.
    for (int row = 0; row < 2; ++row) {
        const double y = 445 + row * 40;
        const Colour c = row == 0 ? world.far : Mix(world.far, kSnow, 0.4);
        for (double x = -60 + row * 70; x < 880; x += 150) Cloud(cr, x, y, 190, c, 2.5);
    }
    const HillLine summit{540, 18, 700, 0.2};
    Hills(cr, summit, 800, 600, kSnow, Colour::FromArgb(0xFFF6D8E8), 3.5);
    Pennants(cr, 470, summit.Y(470) - 90, 800, summit.Y(800) - 110, 40);
    ShapeStyle pole{kWood, 2.5};
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {464, summit.Y(470) - 96, 12, 96 + 14}, 4); }, pole);
    DrawPomka(cr, 640, summit.Y(640) + 30, {.height = 165, .look = -0.5, .holdSnowball = true});
    Snowfall(cr, {0, 0, 800, 600}, 40, 31, 1.2, 2.6, 0.75);
    loading::DrawPlaque(cr, "WORLD 4", "Cloudtop Peaks", Mix(kRose, kPlum, 0.55), kNight);
    return canvas.ToImage();
}

const bool registered = RegisterPicture("loading-peaks", DrawLoadingPeaks);

}  // namespace
}  // namespace art
