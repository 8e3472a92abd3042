// The title shown at start-up: "Pomka: Frostwick Tales" with Pomka beside it, on a
// transparent ground (the screen behind it is black). The loading dots are drawn in a
// row below the ribbon, centred on (202 + 10 i, 244) of this picture.
#include "kit/Canvas.h"
#include "kit/Panels.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Text.h"
#include "TitleLettering.h"

namespace art {
namespace {

constexpr int kWidth = 512, kHeight = 256;
// MenuSurfaces.ini's [Name] places the picture's centre; the dots go at centre + (10 i - 54, 116).
constexpr double kFirstDotX = kWidth / 2 - 54, kDotY = kHeight / 2 + 116;

toolkit::Image DrawTitleName() {
    using namespace palette;
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    // A soft winter glow behind it all, so the navy outlines read on the black screen.
    {
        SavedState saved(cr);
        cairo_translate(cr, 270, 128);
        cairo_scale(cr, 1.9, 1.0);
        Glow(cr, 0, 0, 128, kSky.WithAlpha(0.35));
    }
    Snowfall(cr, {150, 10, 350, 200}, 26, 3, 1.2, 2.6, 0.9);
    Sparkle(cr, 196, 30, 9, kSnow);
    Sparkle(cr, 488, 46, 7, kGold);
    Sparkle(cr, 470, 214, 6, kSnow);

    title::Lettering(cr, 182, 116, 1.0);

    DotTrack(cr, kFirstDotX, kDotY, 12, 10, kNight);
    // A drift of snow for Pomka to stand on.
    ShapeStyle drift{kSnow, outline::kLarge};
    drift.shade = 0.2;
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 94, 238, 84, 14); }, drift);
    DrawPomka(cr, 92, 240, {.height = 208, .look = 0.7, .wave = true});
    return canvas.ToImage();
}

const bool registered = RegisterPicture("title-name", DrawTitleName);

}  // namespace
}  // namespace art
