// The small pieces of the in-game interface: the boss bar's badge and its life units
// (white, so the game's green-to-red tint shows in them), the Yes, No and Ok buttons,
// and the mouse cursor the interface draws over its panels.
#include "InterfaceArt.h"
#include "kit/Canvas.h"
#include "kit/PickupKit.h"
#include "kit/Registry.h"
#include "kit/Strip.h"

namespace art {
namespace {

using namespace palette;
using namespace hud;

// --- The boss bar ---------------------------------------------------------------------

// The badge at the bar's left end: a berry-red boss face under a gold crown.
toolkit::Image DrawBossBadge() {
    Canvas canvas(40, 40);
    cairo_t* cr = canvas.cr();
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 20, 23.5, 14.5, 14); }, {kBerry, 2.5, kOutline, 0.3, 0.45, true});
    // Angry brows over white eyes.
    for (double side : {-1.0, 1.0}) {
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 20 + side * 5.5, 24, 3.6, 4.2); }, {kSnow, 1.5, kOutline, 0, 0});
        cairo_new_path(cr);
        EllipsePath(cr, 20 + side * 4.8, 25, 1.7, 2.1);
        SetColour(cr, kOutline);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 20 + side * 9.5, 17.5);
        cairo_line_to(cr, 20 + side * 2.5, 20.5);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 15, 32.5);
    cairo_curve_to(cr, 18, 30.5, 22, 30.5, 25, 32.5);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The crown.
    auto crown = [](cairo_t* c) {
        cairo_move_to(c, 9, 13);
        cairo_line_to(c, 8, 3.5);
        cairo_line_to(c, 14, 8);
        cairo_line_to(c, 20, 1.5);
        cairo_line_to(c, 26, 8);
        cairo_line_to(c, 32, 3.5);
        cairo_line_to(c, 31, 13);
        cairo_close_path(c);
    };
    DrawShape(cr, crown, {kGold, 2.0});
    DrawBall(cr, 20, 9.5, 1.8, kBerry, 1.0);
    return canvas.ToImage();
}

// A life unit: a rounded gem 16 x 24, white and shaded so the tint colours it. The
// empty one is a dim, hollow socket of the same shape.
toolkit::Image DrawLifeUnit(bool full) {
    Canvas canvas(16, 24);
    cairo_t* cr = canvas.cr();
    const Box gem{2, 2, 12, 20};
    if (full) {
        ShapeStyle style{kSnow, 1.5};
        style.shade = 0.35;
        style.light = 0.0;
        style.specular = true;
        DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, gem, 5.5); }, style);
    } else {
        cairo_new_path(cr);
        RoundedRectPath(cr, gem, 5.5);
        SetColour(cr, kOutline.WithAlpha(0.85));
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        FillLinear(cr, 0, gem.y, 0, gem.y + gem.h,
                   {{0.0, Mix(kDeepShadow, kSnowShade, 0.25).WithAlpha(0.75)},
                    {1.0, Mix(kDeepShadow, kSnowShade, 0.45).WithAlpha(0.75)}});
    }
    return canvas.ToImage();
}

toolkit::Image DrawFullUnit() { return DrawLifeUnit(true); }
toolkit::Image DrawEmptyUnit() { return DrawLifeUnit(false); }

// --- The buttons ----------------------------------------------------------------------

toolkit::Image DrawButton(Colour colour, const std::string& word) {
    Canvas canvas(kButtonWidth, kButtonHeight);
    ButtonFace(canvas.cr(), colour, word);
    return canvas.ToImage();
}

toolkit::Image DrawYes() { return DrawButton(Mix(kLeaf, kPine, 0.35), "Yes"); }
toolkit::Image DrawNo() { return DrawButton(kBerry, "No"); }
toolkit::Image DrawOk() { return DrawButton(kMidBlue, "OK"); }

// --- The cursor -----------------------------------------------------------------------

// Four 32 x 32 frames, two to a row: the snow-white arrow at rest (frame 0) turns gold
// and lights a twinkle at its tip over a button (frame 3). Its tip is the frame's
// top-left pixel, where the game puts the mouse.
const StripLayout kCursorStrip = StripLayout::Of(64, 32, 32, 4);

void CursorFrame(cairo_t* cr, int k) {
    const double t = k / 3.0;
    auto arrow = [](cairo_t* c) {
        cairo_move_to(c, 1.5, 1.5);
        cairo_line_to(c, 1.5, 21);
        cairo_line_to(c, 6.5, 16.5);
        cairo_line_to(c, 10.5, 25);
        cairo_line_to(c, 14.5, 23);
        cairo_line_to(c, 10.5, 15);
        cairo_line_to(c, 17, 15);
        cairo_close_path(c);
    };
    ShapeStyle style{Mix(kSnow, kGold, t), 1.5};
    style.shade = 0.25;
    style.light = 0.5;
    DrawShape(cr, arrow, style);
    if (k > 0) pickup::Twinkle(cr, 20, 8, 2.5 + 2.0 * t, kGold, 0.4 + 0.6 * t);
}

const bool registered = RegisterPicture("boss-life-badge", DrawBossBadge) &&
                        RegisterPicture("boss-life-full", DrawFullUnit) &&
                        RegisterPicture("boss-life-empty", DrawEmptyUnit) &&
                        RegisterPicture("button-yes", DrawYes) && RegisterPicture("button-no", DrawNo) &&
                        RegisterPicture("button-ok", DrawOk) &&
                        pickup::RegisterStrip("cursor", kCursorStrip, CursorFrame);

}  // namespace
}  // namespace art
