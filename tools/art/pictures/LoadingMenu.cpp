// The picture shown while the menu is rebuilt after a game: Pomka heading home to the
// village at dusk, windows lit.
#include "LoadingLayout.h"
#include "kit/Canvas.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"

namespace art {
namespace {

// Paints the scene back to front on one canvas: sky, far hills with their trees and cottages, near
// snow, footprints, Pomka, falling snow and the plaque. Later steps paint over earlier ones, so
// the order decides what hides what. Whatever stands on the ground takes its height from the Y of
// its own hill line, so it moves with the slope if that line is changed.
toolkit::Image DrawLoadingMenu() {
    using namespace palette;
    Canvas canvas(loading::kWidth, loading::kHeight);
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillLinear(cr, 0, 0, 0, 460,
               {{0.0, kNight}, {0.45, kMidBlue}, {0.8, Colour::FromArgb(0xFFF2A7B8)}, {1.0, Colour::FromArgb(0xFFFFD29A)}});
    cairo_new_path(cr);
    Stars(cr, {0, 0, 800, 200}, 70, 41);
    Moon(cr, 110, 90, 26, 2.5);
    Cloud(cr, 300, 170, 130, Mix(kRose, kSnow, 0.55), 2.5);
    Cloud(cr, 660, 130, 170, Mix(kRose, kSnow, 0.45), 2.5);

    const HillLine far{410, 20, 600, 1.1};
    Hills(cr, far, 800, 600, Mix(kIce, kMidBlue, 0.35), kMidBlue, 2.5);
    for (double x : {30.0, 70.0, 330.0, 760.0}) Pine(cr, x, far.Y(x) + 14, 78, Mix(kPine, kNight, 0.3), 2);
    // The village: a row of cottages, every window warm.
    struct House { double x, w, h; Colour roof; };
    // Y grows downward, so a base placed 18 below the far line sits in the slope and not on its
    // edge.
    for (const House& house : {House{150, 110, 100, kBerry}, House{250, 86, 82, kOrange}, House{480, 100, 110, kPlum},
                               House{600, 120, 96, kBerry}, House{715, 90, 84, kOrange}})
        Cottage(cr, house.x, far.Y(house.x) + 18, house.w, house.h, house.roof, Colour::FromArgb(0xFFFFE6C4), 2.5);

    const HillLine near{520, 14, 900, 2.0};
    Hills(cr, near, 800, 600, kSnow, Mix(kSnowShade, kRose, 0.15), 3.5);
    // A trail of footprints into the village.
    for (int i = 0; i < 7; ++i) {
        // Odd prints lie 10 lower, as the other foot, and each step adds 3: below the near line
        // the offsets run 34, 47, 40, 53 and end at 52.
        const double x = 420 + i * 34, y = near.Y(420 + i * 34) + 34 + (i % 2) * 10 + i * 3;
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 7, 3.5);
        SetColour(cr, Mix(kSnowShade, kMidBlue, 0.25));
        cairo_fill(cr);
    }
    DrawPomka(cr, 370, near.Y(370) + 30, {.height = 150, .look = -0.8, .happy = true, .flip = true});
    Snowfall(cr, {0, 0, 800, 600}, 60, 47, 1.2, 3.0, 0.8);
    loading::DrawPlaque(cr, "FROSTWICK TALES", "Heading Home", kMidBlue, kNight);
    return canvas.ToImage();
}

const bool registered = RegisterPicture("loading-menu", DrawLoadingMenu);

}  // namespace
}  // namespace art
