#include "Pomka.h"

#include <cmath>

#include "Canvas.h"
#include "Palette.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Pomka is drawn on a grid of 100 units from the feet (y = 0) up to the pom-pom
// (y = -100), x = 0 at its middle.
void Body(cairo_t* cr, const PomkaPose& pose, double ow) {
    using namespace palette;
    ShapeStyle snow{kSnow, ow};
    snow.shade = 0.22;
    ShapeStyle feet{kSnowShade, ow};
    feet.shade = 0.25;
    ShapeStyle mitten{kBerry, ow};
    mitten.shade = 0.3;

    // Feet, then the left mitten behind the body.
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, -13, -5, 12, 6.5); }, feet);
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 13, -5, 12, 6.5); }, feet);
    if (!pose.holdSnowball) DrawShape(cr, [](cairo_t* c) { EllipsePath(c, -27, -24, 8, 8.5); }, mitten);

    // Body.
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 0, -24, 25, 22); }, snow);
    if (pose.wave) {
        // The right arm up beside the head, mitten open.
        DrawShape(cr, [](cairo_t* c) {
            cairo_move_to(c, 17, -38);
            cairo_curve_to(c, 28, -42, 36, -50, 40, -60);
            cairo_line_to(c, 48, -57);
            cairo_curve_to(c, 44, -44, 34, -34, 22, -27);
            cairo_close_path(c);
        }, snow);
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 38.5, -67, 3.6, 4.8); }, mitten);
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 45, -64, 8.5, 9); }, mitten);
    } else {
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 27, -24, 8, 8.5); }, mitten);
    }
    if (pose.holdSnowball) {
        DrawBall(cr, -38, -30, 11, kSnow, ow);
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, -31, -22, 8, 7.5); }, mitten);
    }
}

void Head(cairo_t* cr, const PomkaPose& pose, double ow) {
    using namespace palette;
    ShapeStyle snow{kSnow, ow};
    snow.shade = 0.22;
    snow.specular = true;
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 0, -60, 31, 28); }, snow);

    // Scarf: a band round the neck and a striped tail falling to the right.
    ShapeStyle scarf{kOrange, ow};
    scarf.shade = 0.3;
    auto tail = [](cairo_t* c) {
        cairo_move_to(c, 8, -38);
        cairo_curve_to(c, 16, -30, 18, -20, 16, -8);
        cairo_line_to(c, 28, -10);
        cairo_curve_to(c, 28, -22, 24, -32, 20, -40);
        cairo_close_path(c);
    };
    DrawShape(cr, tail, scarf);
    auto band = [](cairo_t* c) {
        cairo_move_to(c, -26, -44);
        cairo_curve_to(c, -10, -36, 10, -36, 26, -44);
        cairo_curve_to(c, 28, -40, 28, -36, 25, -32);
        cairo_curve_to(c, 10, -25, -10, -25, -25, -32);
        cairo_curve_to(c, -28, -36, -28, -40, -26, -44);
        cairo_close_path(c);
    };
    DrawShape(cr, band, scarf);
    {
        // Pine-green stripes, clipped to the scarf.
        SavedState saved(cr);
        tail(cr);
        cairo_clip(cr);
        SetColour(cr, kPine);
        cairo_set_line_width(cr, 3.2);
        for (double y : {-26.0, -18.0}) {
            cairo_move_to(cr, 10, y - 3);
            cairo_line_to(cr, 30, y + 1);
        }
        cairo_stroke(cr);
    }
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        band(cr);
        cairo_clip(cr);
        SetColour(cr, kPine);
        cairo_set_line_width(cr, 3.2);
        for (double x : {-16.0, -4.0, 8.0, 20.0}) {
            cairo_move_to(cr, x, -46);
            cairo_line_to(cr, x - 3, -24);
        }
        cairo_stroke(cr);
    }
    // Fringe at the end of the tail.
    SetColour(cr, kOrange);
    cairo_set_line_width(cr, 2.2);
    for (int i = 0; i < 4; ++i) {
        const double x = 17 + i * 3.4;
        cairo_move_to(cr, x, -9 - i * 0.4);
        cairo_line_to(cr, x + 0.5, -3 - i * 0.4);
    }
    cairo_stroke(cr);

    // Face.
    const double look = pose.look * 3;
    for (double side : {-1.0, 1.0}) {
        const double ex = side * 11 + look;
        if (pose.happy) {
            cairo_new_path(cr);
            cairo_arc(cr, ex, -55, 6, kPi * 1.1, kPi * 1.9);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 3.2);
            cairo_stroke(cr);
        } else {
            cairo_new_path(cr);
            EllipsePath(cr, ex, -57, 6.8, 9.4);
            SetColour(cr, kOutline);
            cairo_fill(cr);
            EllipsePath(cr, ex + 0.4, -53.5, 4.6, 4.8);
            SetColour(cr, kDeepShadow);
            cairo_fill(cr);
            EllipsePath(cr, ex - 2.2, -60.8, 2.8, 3.1);
            EllipsePath(cr, ex + 2.4, -53.5, 1.2, 1.2);
            SetColour(cr, kSnow);
            cairo_fill(cr);
        }
        EllipsePath(cr, side * 21 + look * 0.5, -46.5, 5.5, 3.4);
        SetColour(cr, kRose.WithAlpha(0.65));
        cairo_fill(cr);
    }
    // Nose and smile.
    ShapeStyle nose{kOrange, ow * 0.7};
    nose.light = 0.5;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, look, -48.5, 3.2, 2.6); }, nose);
    cairo_new_path(cr);
    cairo_move_to(cr, look - 5, -44.5);
    cairo_curve_to(cr, look - 2.3, -41, look + 2.3, -41, look + 5, -44.5);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void Hat(cairo_t* cr, double ow) {
    using namespace palette;
    ShapeStyle knit{kBerry, ow};
    knit.shade = 0.32;
    auto dome = [](cairo_t* c) {
        cairo_move_to(c, -27, -74);
        cairo_curve_to(c, -28, -96, -12, -102, 0, -102);
        cairo_curve_to(c, 12, -102, 28, -96, 27, -74);
        cairo_close_path(c);
    };
    DrawShape(cr, dome, knit);
    {
        // Knitted ribs and a white band of stitches.
        SavedState saved(cr);
        cairo_new_path(cr);
        dome(cr);
        cairo_clip(cr);
        SetColour(cr, kSnow);
        cairo_rectangle(cr, -30, -92, 60, 5);
        cairo_fill(cr);
        SetColour(cr, ShadeOf(kBerry, 0.35).WithAlpha(0.7));
        cairo_set_line_width(cr, 1.4);
        for (double x = -20; x <= 20; x += 6.5) {
            cairo_move_to(cr, x * 1.1, -74);
            cairo_curve_to(cr, x * 1.05, -86, x * 0.8, -96, x * 0.45, -104);
        }
        cairo_stroke(cr);
    }
    ShapeStyle brim{kSnowShade, ow};
    brim.shade = 0.25;
    auto brimPath = [](cairo_t* c) {
        cairo_move_to(c, -30, -78);
        cairo_curve_to(c, -12, -82, 12, -82, 30, -78);
        cairo_curve_to(c, 32, -74, 32, -70, 30, -67);
        cairo_curve_to(c, 12, -71, -12, -71, -30, -67);
        cairo_curve_to(c, -32, -70, -32, -74, -30, -78);
        cairo_close_path(c);
    };
    DrawShape(cr, brimPath, brim);
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        brimPath(cr);
        cairo_clip(cr);
        SetColour(cr, ShadeOf(kSnowShade, 0.3).WithAlpha(0.8));
        cairo_set_line_width(cr, 1.3);
        for (double x = -27; x <= 27; x += 4.5) {
            cairo_move_to(cr, x, -82);
            cairo_line_to(cr, x, -66);
        }
        cairo_stroke(cr);
    }
    DrawBall(cr, 2, -103, 8.5, kGold, ow);
}

}  // namespace

void DrawPomka(cairo_t* cr, double x, double groundY, const PomkaPose& pose) {
    SavedState saved(cr);
    cairo_translate(cr, x, groundY);
    const double unit = pose.height / 112.0;
    cairo_scale(cr, pose.flip ? -unit : unit, unit);
    // Outlines keep their size in pixels whatever the height.
    const double ow = OutlineFor(pose.height) / unit;
    GroundShadow(cr, 2, 0, 34, 6, 0.3);
    Body(cr, pose, ow);
    Head(cr, pose, ow);
    Hat(cr, ow);
}

}  // namespace art
