// World 2's loading picture: Aurora Night. Green and pink ribbons over a starry
// navy-violet sky, a big moon, night-blue snow with pines, lanterns in gold along the
// path, and Pomka gazing up, delighted.
#include "LoadingLayout.h"
#include "kit/Canvas.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"

namespace art {
namespace {

// A lantern on a wooden post standing on the ground at (x, groundY).
void LanternPost(cairo_t* cr, double x, double groundY, double height) {
    ShapeStyle wood{palette::kWood, 2.5};
    DrawShape(cr, [&](cairo_t* c) {
        RoundedRectPath(c, {x - 4, groundY - height, 8, height + 4}, 3);
        RoundedRectPath(c, {x - 4, groundY - height, 26, 7}, 3);
    }, wood);
    Lantern(cr, x + 16, groundY - height + 6, 38, 2.5);
}

toolkit::Image DrawLoadingAurora() {
    using namespace palette;
    const WorldPalette& world = worlds::kAurora;
    Canvas canvas(loading::kWidth, loading::kHeight);
    cairo_t* cr = canvas.cr();
    Sky(cr, {0, 0, 800, 600}, world.skyTop, world.skyHorizon);
    Stars(cr, {0, 0, 800, 380}, 170, 5);
    Aurora(cr, 800, 200, 40, 150, world.accent.WithAlpha(0.85), 0.3);
    Aurora(cr, 800, 150, 30, 110, kRose.WithAlpha(0.6), 2.1);
    Aurora(cr, 800, 240, 25, 90, Colour::FromArgb(0xFF7FF5FF).WithAlpha(0.45), 4.0);
    Moon(cr, 120, 100, 42, 3);

    const Colour nightSnow = Mix(world.near, world.far, 0.45);
    const HillLine far{420, 30, 560, 2.0};
    Hills(cr, far, 800, 600, Mix(nightSnow, world.far, 0.45), world.far, 2.5);
    for (double x : {60.0, 100.0, 250.0, 470.0, 650.0, 690.0, 740.0})
        Pine(cr, x, far.Y(x) + 14, 80, Mix(kPine, kNight, 0.45), 2);
    Cottage(cr, 560, far.Y(560) + 12, 80, 76, kPlum, Colour::FromArgb(0xFFB9B4D8), 2.5);

    const HillLine near{520, 20, 800, 0.9};
    Hills(cr, near, 800, 600, nightSnow, Mix(nightSnow, world.far, 0.5), 3.5);
    LanternPost(cr, 260, near.Y(260) + 16, 90);
    LanternPost(cr, 620, near.Y(620) + 16, 100);
    // The lanterns' light on the snow.
    for (double x : {276.0, 636.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, near.Y(x) + 24);
        cairo_scale(cr, 3, 1);
        Glow(cr, 0, 0, 24, kGold.WithAlpha(0.35));
        cairo_restore(cr);
    }
    DrawPomka(cr, 150, near.Y(150) + 26, {.height = 165, .look = 0.4, .happy = true});
    Snowfall(cr, {0, 0, 800, 600}, 45, 23, 1.2, 2.8, 0.7);
    loading::DrawPlaque(cr, "WORLD 3", "Aurora Night", Mix(kNight, kPlum, 0.35), ShadeOf(kNight, 0.4));
    return canvas.ToImage();
}

const bool registered = RegisterPicture("loading-aurora", DrawLoadingAurora);

}  // namespace
}  // namespace art
