// World 0's loading picture: Frostwick Meadow on a bright winter day. Snowy hills
// under a blue sky, pines, the village's warm orange roofs, and Pomka waving.
#include "LoadingLayout.h"
#include "kit/Canvas.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"

namespace art {
namespace {

toolkit::Image DrawLoadingMeadow() {
    using namespace palette;
    const WorldPalette& world = worlds::kMeadow;
    Canvas canvas(loading::kWidth, loading::kHeight);
    cairo_t* cr = canvas.cr();
    Sky(cr, {0, 0, 800, 600}, world.skyTop, world.skyHorizon);
    // The sun is up to the left, like every light in the game.
    Sun(cr, 90, 70, 34, Colour::FromArgb(0xFFFFF0A8));
    Cloud(cr, 250, 110, 150, kSnow, 2.5);
    Cloud(cr, 640, 80, 190, kSnow, 2.5);
    Cloud(cr, 470, 165, 100, kSnowShade, 2);

    Mountain(cr, 130, 390, 380, 230, Colour::FromArgb(0xFF9CC4E8), kSnow, 2.5);
    Mountain(cr, 690, 390, 420, 260, Colour::FromArgb(0xFF8DB6E0), kSnow, 2.5);
    Mountain(cr, 440, 390, 300, 170, Colour::FromArgb(0xFFA9CDEE), kSnow, 2.5);

    const HillLine far{400, 22, 520, 0.8};
    Hills(cr, far, 800, 600, world.far, kSnowShade, 2.5);
    for (double x : {40.0, 75.0, 300.0, 560.0, 595.0, 760.0}) Pine(cr, x, far.Y(x) + 14, 70, kPine, 2);

    const HillLine village{455, 28, 700, 2.6};
    Hills(cr, village, 800, 600, kSnow, kSnowShade, 3);
    Cottage(cr, 560, village.Y(560) + 12, 96, 92, kOrange, Colour::FromArgb(0xFFFFF1DC), 2.5);
    Cottage(cr, 680, village.Y(680) + 14, 110, 104, kBerry, Colour::FromArgb(0xFFFFE6C4), 2.5);
    Pine(cr, 470, village.Y(470) + 14, 96, kPine, 2.5);
    Pine(cr, 765, village.Y(765) + 14, 120, kPine, 2.5);

    const HillLine near{540, 16, 900, 4.1};
    Hills(cr, near, 800, 600, kSnow, kIce, 3.5);
    // A pile of snowballs, ready for monsters.
    const double pileY = near.Y(330) + 30;
    GroundShadow(cr, 330, pileY, 46, 7);
    for (auto [dx, dy] : {std::pair{-22.0, -16.0}, {22.0, -16.0}, {0.0, -46.0}}) DrawBall(cr, 330 + dx, pileY + dy, 17, kSnow, 2.5);
    DrawPomka(cr, 150, near.Y(150) + 22, {.height = 170, .look = 0.6, .wave = true});
    Snowfall(cr, {0, 0, 800, 600}, 90, 7, 1.5, 3.5, 0.85);
    loading::DrawPlaque(cr, "WORLD 1", "Frostwick Meadow", kMidBlue, kNight);
    return canvas.ToImage();
}

const bool registered = RegisterPicture("loading-meadow", DrawLoadingMeadow);

}  // namespace
}  // namespace art
