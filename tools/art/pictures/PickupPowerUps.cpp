// The five power-ups a knocked monster or a bonus box leaves: Pomka's own hat (an
// extra life), a charged snowball (power), a slingshot (longer throws), a winged skate
// (faster running) and a propeller cap (flight). Each is a 32 px loop of eight frames,
// centred in its cell and resting on the bottom row, because the game draws it 16 px
// above the floor and grows and shrinks it about its centre.
#include <cmath>

#include "kit/Canvas.h"
#include "kit/PickupKit.h"
#include "kit/Shapes.h"

namespace art {
namespace {

using namespace palette;
using pickup::Wave;

constexpr int kFrames = 8;
constexpr double kLine = 2.0;  // outline of a 32 px pickup
const StripLayout kStrip = StripLayout::Of(128, 32, 32, kFrames);

ShapeStyle Style(Colour fill, double shade = 0.3, bool specular = false) {
    ShapeStyle s{fill, kLine};
    s.shade = shade;
    s.specular = specular;
    return s;
}

// A thick stroked stick with an outline, shaded along its length: the slingshot's fork.
void Stick(cairo_t* cr, const PathFn& path, Colour fill, double width) {
    pickup::Stroke(cr, path, kOutline, width + kLine * 2);
    pickup::Stroke(cr, path, fill, width);
    SavedState saved(cr);
    cairo_translate(cr, -width * 0.22, -width * 0.22);
    pickup::Stroke(cr, path, LightOf(fill, 0.45), width * 0.32);
}

// --- Life: Pomka's red knitted hat ---------------------------------------------------

void LifeFrame(cairo_t* cr, int k) {
    const double tilt = 0.07 * Wave(k, kFrames);
    const double bob = 0.8 * Wave(k, kFrames, 0.25);
    // Scaled a little about the brim so the pom-pom clears the top as it bounces,
    // and moved down so the brim lies on the floor.
    cairo_translate(cr, 16, 30);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, 0.92, 0.92);
    cairo_translate(cr, -16, -28 + bob);

    auto dome = [](cairo_t* c) {
        cairo_move_to(c, 6, 22);
        cairo_curve_to(c, 5.5, 13, 9.5, 7.5, 16, 7.5);
        cairo_curve_to(c, 22.5, 7.5, 26.5, 13, 26, 22);
        cairo_close_path(c);
    };
    DrawShape(cr, dome, Style(kBerry));
    {
        // The white knitted stripe, and the knit's little v-stitches.
        SavedState saved(cr);
        cairo_new_path(cr);
        dome(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 13.2, 32, 3.2);
        SetColour(cr, kSnow);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 15.4, 32, 1.0);
        SetColour(cr, kSnowShade);
        cairo_fill(cr);
        for (double x = 8; x <= 24; x += 3.2) {
            cairo_move_to(cr, x - 1, 18.3);
            cairo_line_to(cr, x, 19.6);
            cairo_line_to(cr, x + 1, 18.3);
        }
        SetColour(cr, ShadeOf(kBerry, 0.35));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        pickup::Glint(cr, dome, {5, 7, 22, 15}, (k - 1) / 5.0, 0.6);
    }
    // The ribbed brim.
    auto brim = [](cairo_t* c) { RoundedRectPath(c, {4, 20, 24, 7.5}, 3.6); };
    DrawShape(cr, brim, Style(kSnowShade, 0.28));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        brim(cr);
        cairo_clip(cr);
        for (double x = 7; x < 27; x += 3) {
            cairo_move_to(cr, x, 21);
            cairo_line_to(cr, x, 27);
        }
        SetColour(cr, ShadeOf(kSnowShade, 0.25));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    // The pom-pom bounces a little on its own.
    const double squash = 0.08 * Wave(k, kFrames, 0.1);
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 16.5, 5.2 + squash * 6, 4.6 * (1 + squash), 4.4 * (1 - squash)); },
              Style(kGold, 0.3, true));
}

// --- Power: a snowball charged with a golden bolt, a burst of power turning behind --

void PowerFrame(cairo_t* cr, int k) {
    // Ten points turn a tenth of a turn over the loop, so the last frame meets the first.
    const double turn = pickup::kTau / 10 * k / kFrames;
    const double pulse = 0.5 + 0.5 * Wave(k, kFrames);
    Glow(cr, 16, 17, 15, kGold.WithAlpha(0.25 + 0.25 * pulse));
    ShapeStyle burst{kOrange, 1.5};
    burst.shade = 0.2;
    burst.light = 0.5;
    DrawShape(cr, [&](cairo_t* c) { StarPath(c, 16, 17, 13.2, 10.2, 10, turn); }, burst);
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        StarPath(cr, 16, 17, 10.9, 8.8, 10, turn);
        SetColour(cr, kGold);
        cairo_fill(cr);
    }
    DrawBall(cr, 16, 17.5, 8.6, kSnow, kLine);
    auto bolt = [](cairo_t* c) {
        cairo_move_to(c, 18.2, 9.5);
        cairo_line_to(c, 11.8, 18.5);
        cairo_line_to(c, 15.5, 18.5);
        cairo_line_to(c, 13.5, 25.5);
        cairo_line_to(c, 20.8, 16);
        cairo_line_to(c, 17.2, 16);
        cairo_line_to(c, 20, 9.5);
        cairo_close_path(c);
    };
    ShapeStyle s{kGold, 1.4};
    s.shade = 0.35;
    s.light = 0.6;
    DrawShape(cr, bolt, s);
    pickup::Glint(cr, bolt, {11, 9, 10, 17}, (k + 0.5) / 6.0, 0.9);
}

// --- Range: a wooden slingshot drawn back with a snowball in its pouch --------------

void RangeFrame(cairo_t* cr, int k) {
    // The band is drawn back and let go: back over six frames, a snap over two.
    const double pull = k < 6 ? pickup::Ease(k / 5.0) : (k == 6 ? 0.3 : 0.0);
    const double pouchY = 15 + pull * 4;
    auto fork = [](cairo_t* c) {
        cairo_move_to(c, 16, 29.5);
        cairo_line_to(c, 16, 19.5);
        cairo_curve_to(c, 11, 18, 7.5, 13, 7, 5);
        cairo_move_to(c, 16, 19.5);
        cairo_curve_to(c, 21, 18, 24.5, 13, 25, 5);
    };
    Stick(cr, fork, Mix(kWood, kOrange, 0.25), 3.6);
    for (double y : {23.5, 26.5}) {
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, 14.5, y + 0.6);
            cairo_line_to(c, 17.5, y - 0.6);
        }, ShadeOf(kWood, 0.55), 1.2);
    }
    // The straps run from the fork's tips down to the pouch, in front of the fork.
    auto band = [&](cairo_t* c) {
        cairo_move_to(c, 7.2, 6.5);
        cairo_line_to(c, 12.5, pouchY);
        cairo_move_to(c, 24.8, 6.5);
        cairo_line_to(c, 19.5, pouchY);
    };
    pickup::Stroke(cr, band, kOutline, 4.2);
    pickup::Stroke(cr, band, kBerry, 2.0);
    // The ball sits in the leather pouch.
    DrawBall(cr, 16, pouchY - 3, 4.6, kSnow, kLine * 0.75);
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, 11.5, pouchY - 1.5);
        cairo_curve_to(c, 12, pouchY + 2.5, 20, pouchY + 2.5, 20.5, pouchY - 1.5);
        cairo_curve_to(c, 18.5, pouchY + 0.3, 13.5, pouchY + 0.3, 11.5, pouchY - 1.5);
        cairo_close_path(c);
    }, Style(ShadeOf(kWood, 0.35), 0.2));
    // A little puff of speed when it snaps.
    if (k >= 6) {
        const double a = k == 6 ? 1.0 : 0.55;
        const double up = (k - 6) * 0.8;
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, 12.5, 7 - up);
            cairo_line_to(c, 13, 4.5 - up);
            cairo_move_to(c, 16, 6.5 - up);
            cairo_line_to(c, 16, 3.5 - up);
            cairo_move_to(c, 19.5, 7 - up);
            cairo_line_to(c, 19, 4.5 - up);
        }, kSnow.WithAlpha(a), 1.3);
    }
}

// --- Speed: a winged ice skate ---------------------------------------------------------

void SpeedFrame(cairo_t* cr, int k) {
    const double bob = 0.6 * Wave(k, kFrames);
    // Drawn a little small about the blade, which lies on the floor.
    cairo_translate(cr, 16.5, 30);
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, -16.5, -28.5);
    // Speed lines streaming back from the heel.
    for (int i = 0; i < 3; ++i) {
        const double y = 13 + i * 4.5;
        const double len = 2.5 + 2 * (0.5 + 0.5 * Wave(k, kFrames, i * 0.33));
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, 5.5 - len * 0.15, y);
            cairo_line_to(c, 5.5 - len, y);
        }, kSnow, 1.6);
    }
    cairo_translate(cr, 0, bob);
    // The wing on the heel, behind the boot: three feathers swept back, beating.
    const double beat = 0.5 + 0.5 * Wave(k, kFrames, 0.15);
    DrawShape(cr, [&](cairo_t* c) {
        const double lift = beat * 2.2;
        cairo_move_to(c, 12, 14);
        cairo_curve_to(c, 8, 13, 4, 11 - lift, 1.5, 7 - lift);
        cairo_curve_to(c, 4, 7.5 - lift, 6, 8, 7, 8.5);
        cairo_curve_to(c, 5.5, 7, 4.5, 5.5 - lift, 4, 3.5 - lift);
        cairo_curve_to(c, 6.5, 4, 8.5, 5, 9.5, 6.5);
        cairo_curve_to(c, 9.5, 5, 9.5, 3.5, 9.8, 2 - lift * 0.6);
        cairo_curve_to(c, 11.5, 4, 12.5, 7, 12.5, 10);
        cairo_close_path(c);
    }, Style(kSnow, 0.3));
    // Blade and its struts.
    for (double x : {11.0, 22.0}) {
        DrawShape(cr, [&](cairo_t* c) { cairo_rectangle(c, x - 1.4, 20, 2.8, 5); }, Style(ShadeOf(kMidBlue, 0.1), 0.2));
    }
    auto blade = [](cairo_t* c) {
        cairo_move_to(c, 5, 27.8);
        cairo_line_to(c, 25.5, 27.8);
        cairo_curve_to(c, 29.5, 27.8, 30.5, 24.5, 28.5, 22.5);
        cairo_curve_to(c, 28.8, 24.8, 27.5, 25.3, 25.5, 25.3);
        cairo_line_to(c, 6, 25.3);
        cairo_curve_to(c, 4.6, 25.3, 4, 27.8, 5, 27.8);
        cairo_close_path(c);
    };
    ShapeStyle steel = Style(LightOf(kMidBlue, 0.35), 0.3);
    steel.light = 0.8;
    DrawShape(cr, blade, steel);
    // The boot: a tall orange-cuffed shaft and the foot pointing right.
    auto boot = [](cairo_t* c) {
        cairo_move_to(c, 9, 5.5);
        cairo_line_to(c, 17.5, 5);
        cairo_curve_to(c, 17.8, 8.5, 17.8, 11.5, 18.5, 13);
        cairo_curve_to(c, 22, 13.5, 27, 15.5, 27.5, 19.5);
        cairo_curve_to(c, 27.8, 21.5, 26.8, 22.5, 25, 22.5);
        cairo_line_to(c, 9.5, 22.5);
        cairo_curve_to(c, 8, 22.5, 7.5, 21.5, 7.8, 19.5);
        cairo_curve_to(c, 8.4, 14, 8.8, 9.5, 9, 5.5);
        cairo_close_path(c);
    };
    DrawShape(cr, boot, Style(kSnow, 0.28));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        boot(cr);
        cairo_clip(cr);
        // Orange cuff, berry sole and laces.
        cairo_rectangle(cr, 0, 3, 32, 5.3);
        SetColour(cr, kOrange);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 20.2, 32, 3);
        SetColour(cr, kBerry);
        cairo_fill(cr);
        cairo_new_path(cr);
        for (double y : {10.0, 12.7, 15.4}) {
            cairo_move_to(cr, 16.5 + (y - 10) * 0.3, y);
            cairo_line_to(cr, 19.5 + (y - 10) * 0.7, y + 1.6);
        }
        SetColour(cr, kBerry);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        pickup::Glint(cr, boot, {7, 5, 21, 18}, (k - 2) / 5.0, 0.7);
    }
}

// --- God: a propeller cap, the propeller whirring -------------------------------------

void GodFrame(cairo_t* cr, int k) {
    const double bob = 0.8 * Wave(k, kFrames);
    cairo_translate(cr, 0, -bob);
    // The cap: four coloured panels and a berry band round its rim.
    auto dome = [](cairo_t* c) {
        cairo_move_to(c, 4.5, 25);
        cairo_curve_to(c, 4, 17, 9, 13, 16, 13);
        cairo_curve_to(c, 23, 13, 27.5, 17, 27, 25);
        cairo_curve_to(c, 20, 27, 12, 27, 4.5, 25);
        cairo_close_path(c);
    };
    DrawShape(cr, dome, Style(kGold));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        dome(cr);
        cairo_clip(cr);
        const Colour panels[] = {kBerry, kGold, kMidBlue, kLeaf, kBerry};
        const double xs[] = {-6, 4, 12, 20, 28, 38};
        for (int i = 0; i < 5; ++i) {
            if (i == 1) continue;  // the gold panel is the dome's own fill
            cairo_new_path(cr);
            cairo_move_to(cr, 16, 12);
            cairo_line_to(cr, xs[i], 28);
            cairo_line_to(cr, xs[i + 1], 28);
            cairo_close_path(cr);
            SetColour(cr, panels[i]);
            cairo_fill(cr);
        }
        // The dome's light and shade again over the panels.
        cairo_pattern_t* p = cairo_pattern_create_radial(11, 15, 1, 16, 20, 13);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 0.75, kDeepShadow.r, kDeepShadow.g, kDeepShadow.b, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 1, kDeepShadow.r, kDeepShadow.g, kDeepShadow.b, 0.45);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_new_path(cr);
        for (double x : {4.0, 12.0, 20.0, 28.0}) {
            cairo_move_to(cr, 16, 13);
            cairo_line_to(cr, x, 28);
        }
        SetColour(cr, kOutline.WithAlpha(0.4));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    DrawShape(cr, [](cairo_t* c) {
        cairo_move_to(c, 4.5, 23);
        cairo_curve_to(c, 12, 25, 20, 25, 27, 23);
        cairo_line_to(c, 27.2, 26);
        cairo_curve_to(c, 20, 28.5, 12, 28.5, 4.3, 26);
        cairo_close_path(c);
    }, Style(kBerry, 0.3));
    // Stem.
    DrawShape(cr, [](cairo_t* c) { cairo_rectangle(c, 15, 7, 2, 6.5); }, Style(kWood, 0.2));
    // The propeller turns 3/8 of a turn a frame: a blurred disc, then the two blades,
    // the far one first.
    const double a = k * 3 * pickup::kPi / 8;
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        EllipsePath(cr, 16, 7, 12.5, 2.2);
        SetColour(cr, kSnow.WithAlpha(0.4));
        cairo_fill(cr);
    }
    const double reach = 11.5;
    for (int pass = 0; pass < 2; ++pass) {
        for (int blade = 0; blade < 2; ++blade) {
            const double angle = a + blade * pickup::kPi;
            const bool near = std::sin(angle) >= 0;
            if (near != (pass == 1)) continue;
            const double tip = reach * std::cos(angle);
            const double half = std::max(1.3, std::abs(tip) / 2);
            const Colour colour = blade == 0 ? kBerry : kMidBlue;
            DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 16 + tip / 2, 7, half, 2.0); }, Style(colour, 0.25));
        }
    }
    DrawBall(cr, 16, 6.8, 2.4, kGold, 1.2);
}

const bool registered = pickup::RegisterStrip("bonus-life", kStrip, LifeFrame) &&
                        pickup::RegisterStrip("bonus-power", kStrip, PowerFrame) &&
                        pickup::RegisterStrip("bonus-range", kStrip, RangeFrame) &&
                        pickup::RegisterStrip("bonus-speed", kStrip, SpeedFrame) &&
                        pickup::RegisterStrip("bonus-god", kStrip, GodFrame);

}  // namespace
}  // namespace art
