// The title shown at start-up: "Pomka: Frostwick Tales" with Pomka beside it, on a
// transparent ground (the screen behind it is black). The loading dots are drawn in a
// row below the ribbon, centred on (202 + 10 i, 244) of this picture.
#include <cmath>
#include <string>

#include "kit/Canvas.h"
#include "kit/Panels.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Text.h"

namespace art {
namespace {

constexpr int kWidth = 512, kHeight = 256;
// MenuSurfaces.ini's [Name] places the picture's centre; the dots go at centre + (10 i - 54, 116).
constexpr double kFirstDotX = kWidth / 2 - 54, kDotY = kHeight / 2 + 116;

// The big word, letter by letter, each tilted a little and bobbing, like snow piled
// into letters.
// Returns where the pen ends.
double BigWord(cairo_t* cr, const std::string& word, double x, double baseline, double size) {
    TextStyle style;
    style.size = size;
    style.top = palette::kSnow;
    style.bottom = palette::kIce;
    style.outline = 4;
    style.shadow = 4;
    double pen = x;
    for (size_t i = 0; i < word.size(); ++i) {
        const std::string letter(1, word[i]);
        const double width = TextWidth(cr, letter, style);
        SavedState saved(cr);
        const double bob = (i % 2 == 0 ? -1 : 1) * size * 0.035;
        cairo_translate(cr, pen + width / 2, baseline + bob);
        cairo_rotate(cr, (i % 2 == 0 ? -1 : 1) * 0.05);
        DrawText(cr, letter, 0, 0, style);
        pen += width - size * 0.02;
    }
    return pen;
}

// A ribbon banner with folded tails, from x0 to x1, its middle at y.
void Ribbon(cairo_t* cr, double x0, double x1, double y, double h) {
    using namespace palette;
    ShapeStyle tail{ShadeOf(kBerry, 0.25), outline::kLarge};
    tail.shade = 0.2;
    for (double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? x0 : x1;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, edge - side * 20, y - h * 0.2);
            cairo_line_to(c, edge + side * 26, y - h * 0.2);
            cairo_line_to(c, edge + side * 14, y + h * 0.35);
            cairo_line_to(c, edge + side * 26, y + h * 0.85);
            cairo_line_to(c, edge - side * 20, y + h * 0.85);
            cairo_close_path(c);
        }, tail);
    }
    ShapeStyle band{kBerry, outline::kLarge};
    band.shade = 0.25;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, x0, y - h / 2);
        cairo_curve_to(c, (x0 * 2 + x1) / 3, y - h / 2 - 8, (x0 + x1 * 2) / 3, y - h / 2 - 8, x1, y - h / 2);
        cairo_line_to(c, x1, y + h / 2);
        cairo_curve_to(c, (x0 + x1 * 2) / 3, y + h / 2 - 8, (x0 * 2 + x1) / 3, y + h / 2 - 8, x0, y + h / 2);
        cairo_close_path(c);
    }, band);
    // Stitching along both edges.
    cairo_new_path(cr);
    const double dashes[] = {5, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    for (double edge : {-1.0, 1.0}) {
        const double ey = y + edge * (h / 2 - 5);
        cairo_move_to(cr, x0 + 6, ey);
        cairo_curve_to(cr, (x0 * 2 + x1) / 3, ey - 7, (x0 + x1 * 2) / 3, ey - 7, x1 - 6, ey);
    }
    SetColour(cr, LightOf(kBerry, 0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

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

    const double end = BigWord(cr, "Pomka", 182, 116, 80);
    // The colon is a pair of snowballs.
    DrawBall(cr, end + 14, 80, 8.5, kSnow, 3);
    DrawBall(cr, end + 14, 108, 8.5, kSnow, 3);

    Ribbon(cr, 200, 480, 170, 44);
    TextStyle tales;
    tales.size = 27;
    tales.top = kGold;
    tales.bottom = kOrange;
    tales.outline = 3;
    tales.spacing = 0.5;
    DrawText(cr, "Frostwick Tales", 340, 180, tales);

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
