// The balloon boss: a wide hot-air balloon with a smug face on its white band, brass
// cannons in its cheeks and sandbags on its sides, and a wicker basket below whose
// sly grin opens to drop minions. Each balloon picture is the LEFT half, 128 px wide,
// its right edge the balloon's middle (the game draws it again mirrored for the right
// half), so everything is drawn symmetric about x = 128 and clipped to the left. The
// cannon's mouth is 84 px left of the middle and 5 px below the centre, where the
// bubbles leave; the basket is its own picture, hung 95 px below the balloon's centre,
// its mouth 105 px below it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/BossKit.h"
#include "kit/Canvas.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Strip.h"

namespace art {
namespace {

using boss::kPi;
using boss::Progress;
using boss::Ramp;

constexpr int kSize = 128;
constexpr double kLine = 3.0;
constexpr double kMiddle = 128;  // the balloon's middle, at the right edge of the half

const Colour kRed = palette::kBerry;
const Colour kStripe = palette::kGold;
const Colour kBand = palette::kSnow;
const Colour kBrass = palette::kGold;
const Colour kWicker = Mix(palette::kWood, palette::kGold, 0.3);

// --- The envelope -------------------------------------------------------------------

void EnvelopePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kMiddle - 26, 104);
    cairo_curve_to(cr, 52, 93, 8, 74, 8, 49);
    cairo_curve_to(cr, 8, 21, 60, 6, kMiddle, 6);
    cairo_curve_to(cr, 256 - 60, 6, 256 - 8, 21, 256 - 8, 49);
    cairo_curve_to(cr, 256 - 8, 74, 256 - 52, 93, kMiddle + 26, 104);
    cairo_close_path(cr);
}

// The envelope's half width at height y, read from its outline.
double HalfWidth(double y) {
    struct P {
        double x, y;
    };
    static const std::vector<P> side = [] {
        std::vector<P> pts;
        auto bez = [&](P a, P b, P c, P d) {
            for (int i = 0; i <= 40; ++i) {
                const double t = i / 40.0, u = 1 - t;
                pts.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                               u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
            }
        };
        bez({kMiddle, 6}, {60, 6}, {8, 21}, {8, 49});
        bez({8, 49}, {8, 74}, {52, 93}, {kMiddle - 26, 104});
        return pts;
    }();
    if (y <= side.front().y) return 0;
    for (size_t i = 1; i < side.size(); ++i) {
        if (side[i].y >= y) {
            const double t = (y - side[i - 1].y) / std::max(1e-6, side[i].y - side[i - 1].y);
            return kMiddle - (side[i - 1].x + (side[i].x - side[i - 1].x) * t);
        }
    }
    return 26;
}

// A band round the envelope between two heights, its edges bowed down in the middle.
double BandEdge(double y0, double x) { return y0 + 5 * (1 - std::pow((x - kMiddle) / 124, 2)); }

struct Pose {
    double lid = 0.42;      // smug half-shut lids; 1 shut
    double squint = 0;      // lower lids up
    double lookY = 0.35;
    double browLift = 0;
    double breathe = 0;     // inhaling: wider and lower
    double cannon = 0;      // how far the cannon is pushed out of the cheek
    double blast = 0;       // the flash as it fires
    double recoil = 0;
    double smoke = 0;
};

void Gores(cairo_t* cr) {
    // Meridians at these angles from the middle split the envelope into gores,
    // red and gold in turn; the middle gore straddles the seam.
    const double bounds[] = {0, 11.25, 33.75, 56.25, 78.75, 90};
    for (int g = 0; g + 1 < static_cast<int>(std::size(bounds)); ++g) {
        const double a0 = bounds[g] * kPi / 180, a1 = bounds[g + 1] * kPi / 180;
        cairo_new_path(cr);
        for (double y = 3; y <= 106; y += 1.5) cairo_line_to(cr, kMiddle - HalfWidth(y) * std::sin(a0) + (g == 0 ? 8 : 0), y);
        for (double y = 106; y >= 3; y -= 1.5) cairo_line_to(cr, kMiddle - HalfWidth(y) * std::sin(a1) - (g == 4 ? 8 : 0), y);
        cairo_close_path(cr);
        SetColour(cr, g % 2 == 0 ? kRed : kStripe);
        cairo_fill(cr);
    }
    // Seams between the gores.
    SetColour(cr, ShadeOf(kRed, 0.5).WithAlpha(0.6));
    cairo_set_line_width(cr, 1.4);
    for (int g = 1; g < 5; ++g) {
        const double a = bounds[g] * kPi / 180;
        cairo_new_path(cr);
        for (double y = 4; y <= 105; y += 1.5) cairo_line_to(cr, kMiddle - HalfWidth(y) * std::sin(a), y);
        cairo_stroke(cr);
    }
}

void Band(cairo_t* cr, double top, double bottom) {
    using namespace palette;
    cairo_new_path(cr);
    for (double x = -4; x <= kMiddle + 8; x += 2) cairo_line_to(cr, x, BandEdge(top, x));
    for (double x = kMiddle + 8; x >= -4; x -= 2) cairo_line_to(cr, x, BandEdge(bottom, x));
    cairo_close_path(cr);
    FillLinear(cr, 0, top, 0, bottom + 6, {{0.0, kBand}, {0.7, kBand}, {1.0, kSnowShade}});
    cairo_new_path(cr);
    for (double edge : {top, bottom}) {
        cairo_new_path(cr);
        for (double x = -4; x <= kMiddle + 8; x += 2) cairo_line_to(cr, x, BandEdge(edge, x));
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 5.4);
        cairo_stroke_preserve(cr);
        SetColour(cr, kStripe);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
}

void Sandbag(cairo_t* cr, double hangX, double hangY, double x, double y) {
    using namespace palette;
    cairo_new_path(cr);
    cairo_move_to(cr, hangX, hangY);
    cairo_curve_to(cr, hangX - 1, (hangY + y) / 2, x + 1, (hangY + y) / 2, x, y - 7);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, LightOf(kWood, 0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    ShapeStyle sack{Mix(kWood, kGold, 0.45), 2.4};
    sack.shade = 0.3;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - 2.5, y - 7);
        cairo_curve_to(c, x - 9, y - 4, x - 9, y + 8, x, y + 8);
        cairo_curve_to(c, x + 9, y + 8, x + 9, y - 4, x + 2.5, y - 7);
        cairo_close_path(c);
    }, sack);
    boss::CrossStitches(cr, {{x, y + 1.5}}, 2, kSnowShade, 1.1);
}

void Cannon(cairo_t* cr, const Pose& p) {
    using namespace palette;
    const double vx = 52 + p.recoil, vy = 69;
    const double out = 13 * p.cannon;
    if (out > 0.5) {
        // The barrel pushed out of the cheek, pointing outwards, with a band round it.
        ShapeStyle brass{ShadeOf(kBrass, 0.1), kLine};
        brass.shade = 0.35;
        DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, Box{vx - out, vy - 5.5, out + 4, 11}, 3); }, brass);
        ShapeStyle band{kBrass, 2.0};
        DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, Box{vx - out * 0.5 - 1.5, vy - 6.5, 3, 13}, 1.2); }, band);
    }
    const double mx = vx - out;
    ShapeStyle ring{kBrass, kLine};
    ring.shade = 0.35;
    ring.specular = true;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, mx, vy, 7.5 - 1.5 * p.cannon * 0.3, 9.5); }, ring);
    cairo_new_path(cr);
    EllipsePath(cr, mx - 0.5, vy, 3.4 + 1.6 * p.cannon, 5 + 1.2 * p.cannon);
    SetColour(cr, kNight);
    cairo_fill(cr);
    if (p.blast > 0) {
        SavedState s(cr);
        Glow(cr, mx - 8, vy, 24, kSnow.WithAlpha(0.85 * p.blast));
        cairo_new_path(cr);
        StarPath(cr, mx - 9, vy, 17 * p.blast, 6 * p.blast, 8, 0.2);
        SetColour(cr, kIce.WithAlpha(p.blast));
        cairo_fill(cr);
        StarPath(cr, mx - 9, vy, 10 * p.blast, 4 * p.blast, 8, 0.6);
        SetColour(cr, kSnow.WithAlpha(p.blast));
        cairo_fill(cr);
    }
    if (p.smoke > 0) {
        SavedState s(cr);
        cairo_push_group(cr);
        boss::SoftPuff(cr, mx - 9 - p.smoke * 3, vy - 3 - p.smoke * 6, 5 + p.smoke * 3, kSnow, kSnowShade, 61);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.9 * (1 - p.smoke * 0.5));
    }
}

void Face(cairo_t* cr, const Pose& p) {
    using namespace palette;
    const double ex = 88, ey = 51;
    boss::Eye eye;
    eye.rx = 11.5;
    eye.ry = 13;
    eye.lookX = 0.25;
    eye.lookY = p.lookY;
    eye.pupil = 0.5;
    eye.lid = p.lid;
    eye.lidTilt = -0.28;  // lower towards the middle: smug
    eye.lowerLid = p.squint;
    eye.outline = 2.6;
    eye.skin = kSnowShade;
    boss::DrawEye(cr, ex, ey, eye);
    // An arched brow, raised on the outside.
    boss::Brow(cr, ex - 13, ey - 15 - p.browLift, ex + 11, ey - 17 + 2 - p.browLift * 0.5, 3.5, 4.2,
               ShadeOf(kRed, 0.45));
    // A blush under the eye.
    cairo_new_path(cr);
    EllipsePath(cr, 80, 70, 8, 4);
    SetColour(cr, kRose.WithAlpha(0.55));
    cairo_fill(cr);
}

void DrawBalloonHalf(cairo_t* cr, const Pose& p) {
    using namespace palette;
    SavedState saved(cr);
    cairo_rectangle(cr, 0, 0, kMiddle, kSize);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Sandbags hang on the far side, behind the envelope's edge.
    Sandbag(cr, 22, 70, 17, 106);
    Sandbag(cr, 50, 88, 44, 114);
    {
        // The skirt at the bottom, over the burner.
        ShapeStyle skirt{Mix(kWood, kGold, 0.5), kLine};
        skirt.shade = 0.3;
        DrawShape(cr, [](cairo_t* c) {
            cairo_move_to(c, kMiddle - 27, 100);
            cairo_line_to(c, kMiddle + 27, 100);
            cairo_line_to(c, kMiddle + 22, 114);
            cairo_line_to(c, kMiddle - 22, 114);
            cairo_close_path(c);
        }, skirt);
    }
    SavedState breathing(cr);
    cairo_translate(cr, kMiddle, 100);
    cairo_scale(cr, 1 + 0.02 * p.breathe, 1 - 0.03 * p.breathe);
    cairo_translate(cr, -kMiddle, -100);
    // The outline and the gores, clipped to the envelope, then its shading on top.
    cairo_new_path(cr);
    EnvelopePath(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, kLine * 2);
    cairo_stroke(cr);
    {
        SavedState s(cr);
        EnvelopePath(cr);
        cairo_clip(cr);
        Gores(cr);
        Band(cr, 30, 74);
        // Light from the top left and shade below, over the whole envelope.
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, 256, kSize);
        cairo_pattern_t* shade = cairo_pattern_create_radial(72, 30, 10, 110, 50, 130);
        cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.28);
        cairo_pattern_add_color_stop_rgba(shade, 0.45, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(shade, 0.8, kDeepShadow.r, kDeepShadow.g, kDeepShadow.b, 0.08);
        cairo_pattern_add_color_stop_rgba(shade, 1, kDeepShadow.r, kDeepShadow.g, kDeepShadow.b, 0.3);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
        // A rim of shade along the bottom of the envelope.
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, -7);
        EnvelopePath(cr);
        cairo_restore(cr);
        cairo_rectangle(cr, 0, 0, 256, kSize);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        SetColour(cr, kDeepShadow.WithAlpha(0.25));
        cairo_fill(cr);
    }
    Specular(cr, Box{20, 6, 90, 60}, 0.75);
    Face(cr, p);
    Cannon(cr, p);
}

// --- The basket (its own picture, hung 95 px below the balloon's centre) ------------

struct BasketPose {
    double open = 0;   // the flaps of its mouth: 0 shut in a smirk, 1 wide open
    double sway = 0;   // radians, about the top of its ropes
    double flame = 0;  // flicker of the burner
    double slam = 0;   // squash as the flaps snap shut
};

void Ropes(cairo_t* cr) {
    using namespace palette;
    cairo_new_path(cr);
    for (auto [x0, x1] : {std::pair{40.0, 12.0}, {52.0, 38.0}, {76.0, 90.0}, {88.0, 116.0}}) {
        cairo_move_to(cr, x0, 14);
        cairo_line_to(cr, x1, 50);
    }
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, LightOf(kWood, 0.35));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void Burner(cairo_t* cr, double flicker) {
    using namespace palette;
    const double h = 11 + 3 * std::sin(flicker * 2 * kPi);
    Glow(cr, 64, 26, 16, kGold.WithAlpha(0.5));
    ShapeStyle outer{kOrange, 1.8};
    outer.shade = 0;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, 57, 34);
        cairo_curve_to(c, 55, 28, 60 + std::sin(flicker * 6) * 1.5, 30 - h * 0.6, 64, 34 - h - 4);
        cairo_curve_to(c, 68, 30 - h * 0.6, 73, 28, 71, 34);
        cairo_close_path(c);
    }, outer);
    cairo_new_path(cr);
    cairo_move_to(cr, 60.5, 34);
    cairo_curve_to(cr, 60, 30, 62, 31 - h * 0.4, 64, 34 - h * 0.65);
    cairo_curve_to(cr, 66, 31 - h * 0.4, 68, 30, 67.5, 34);
    cairo_close_path(cr);
    SetColour(cr, kGold);
    cairo_fill(cr);
    ShapeStyle metal{Mix(kSnowShade, kMidBlue, 0.3), 2.2};
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, Box{54, 33, 20, 6}, 2.5); }, metal);
}

void BasketBody(cairo_t* cr) {
    using namespace palette;
    auto body = [](cairo_t* c) {
        cairo_move_to(c, 14, 52);
        cairo_line_to(c, 114, 52);
        cairo_curve_to(c, 113, 80, 110, 104, 104, 116);
        cairo_curve_to(c, 90, 121, 38, 121, 24, 116);
        cairo_curve_to(c, 18, 104, 15, 80, 14, 52);
        cairo_close_path(c);
    };
    ShapeStyle wicker{kWicker, kLine};
    wicker.shade = 0.3;
    DrawShape(cr, body, wicker);
    {
        // The weave: rows of short slanted strokes, alternating.
        SavedState s(cr);
        cairo_new_path(cr);
        body(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        SetColour(cr, ShadeOf(kWicker, 0.45).WithAlpha(0.7));
        cairo_set_line_width(cr, 1.5);
        int row = 0;
        for (double y = 58; y < 122; y += 6, ++row) {
            for (double x = 10 + (row % 2) * 5; x < 120; x += 10) {
                cairo_move_to(cr, x - 3, y - 2);
                cairo_curve_to(cr, x - 1, y + 1, x + 1, y + 1, x + 3, y - 2);
            }
        }
        cairo_stroke(cr);
        SetColour(cr, LightOf(kWicker, 0.4).WithAlpha(0.5));
        for (double x = 20; x < 112; x += 10) {
            cairo_move_to(cr, x, 54);
            cairo_line_to(cr, x + (x - 64) * 0.08, 122);
        }
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The rolled rim and a pair of sly eyes peeking above the mouth, painted on.
    ShapeStyle rim{ShadeOf(kWood, 0.05), kLine};
    rim.shade = 0.35;
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, Box{9, 45, 110, 11}, 5.5); }, rim);
    {
        // A gleam along the top of the rolled rim.
        SavedState g(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 18, 47.5);
        cairo_line_to(cr, 46, 47.5);
        SetColour(cr, palette::kSnow.WithAlpha(0.55));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    SavedState s(cr);
    SetColour(cr, LightOf(kWood, 0.5).WithAlpha(0.7));
    cairo_set_line_width(cr, 1.2);
    for (double x = 16; x < 116; x += 7) {
        cairo_move_to(cr, x, 47);
        cairo_line_to(cr, x + 4, 54);
    }
    cairo_stroke(cr);
}

// The mouth: two wicker flaps meeting in a lopsided smirk; opening, the top flap lifts
// and the bottom one drops, showing the dark inside where minions wait.
void BasketMouth(cairo_t* cr, const BasketPose& p) {
    using namespace palette;
    const double cx = 64, cy = 74;
    const double gap = 15 * p.open;
    const double w = 28 + 4 * p.open;
    const double top = cy - gap * 0.2, bottom = cy + gap;
    // The inside.
    if (gap > 0.5) {
        SavedState s(cr);
        cairo_new_path(cr);
        EllipsePath(cr, cx, (top + bottom) / 2 + 1, w, (bottom - top) / 2 + 2);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        FillLinear(cr, 0, cy - gap, 0, cy + gap, {{0.0, kNight}, {1.0, ShadeOf(kPlum, 0.55)}});
        cairo_new_path(cr);
        if (p.open > 0.5) {
            const double a = Ramp(p.open, 0.5, 1.0);
            for (double x : {-10.0, -4.0, 7.0, 13.0}) {
                EllipsePath(cr, cx + x, (top + bottom) / 2 + 1, 1.8, 2.6 * a);
                SetColour(cr, kGold.WithAlpha(a));
                cairo_fill(cr);
            }
        }
    }
    // The lips: a smirk that curls up on the right.
    auto lip = [&](double dy, double curl) {
        cairo_move_to(cr, cx - w, cy + dy + 1);
        cairo_curve_to(cr, cx - w * 0.4, cy + dy + 4 - curl, cx + w * 0.4, cy + dy + 3 - curl, cx + w, cy + dy - 4);
    };
    SavedState s(cr);
    cairo_new_path(cr);
    lip(top - cy, 2 * p.open);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (gap > 0.5) {
        cairo_new_path(cr);
        lip(bottom - cy, -3 * p.open);
        cairo_stroke(cr);
    } else {
        // A dimple at the smirk's end.
        cairo_new_path(cr);
        cairo_arc(cr, cx + w + 1, cy - 5, 3, kPi * 0.2, kPi * 0.9);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
}

void BasketEyes(cairo_t* cr, const BasketPose& p) {
    for (double side : {-1.0, 1.0}) {
        boss::Eye eye;
        eye.rx = 6;
        eye.ry = 5.5;
        eye.lookX = 0.6;
        eye.lookY = 0.2;
        eye.lid = 0.5 - 0.2 * p.open;
        eye.lidTilt = side * 0.25;
        eye.outline = 2.0;
        eye.skin = kWicker;
        boss::DrawEye(cr, 64 + side * 17, 63, eye);
    }
}

void DrawBasket(cairo_t* cr, const BasketPose& p) {
    SavedState saved(cr);
    cairo_translate(cr, 64, 10);
    cairo_rotate(cr, p.sway);
    cairo_translate(cr, -64, -10);
    Ropes(cr);
    Burner(cr, p.flame);
    SavedState squash(cr);
    cairo_translate(cr, 64, 120);
    cairo_scale(cr, 1 + 0.03 * p.slam, 1 - 0.04 * p.slam);
    cairo_translate(cr, -64, -120);
    BasketBody(cr);
    BasketEyes(cr, p);
    BasketMouth(cr, p);
}

// --- Strips -------------------------------------------------------------------------

toolkit::Image Strip(const char* name, int frames, const std::function<void(cairo_t*, int)>& draw) {
    return DrawStrip(name, StripLayout::Of(kSize, kSize, kSize, frames), draw);
}

toolkit::Image DrawBalloonStand() {
    return Strip("boss-balloon-stand", 6, [](cairo_t* cr, int k) {
        // A blink; the last frame is the resting look.
        const double lid[] = {0.6, 0.88, 1.0, 1.0, 0.64, 0.42};
        Pose p;
        p.lid = lid[k];
        DrawBalloonHalf(cr, p);
    });
}

toolkit::Image DrawBalloonAttack() {
    return Strip("boss-balloon-attack", 14, [](cairo_t* cr, int k) {
        Pose p;
        if (k <= 10) {
            // Taking aim: a deep breath, the cannon pushed out, the eyes narrowed.
            const double t = k / 10.0;
            p.breathe = boss::Ease(t);
            p.cannon = Ramp(t, 0.1, 0.7);
            p.squint = 0.45 * Ramp(t, 0.0, 0.5);
            p.lid = 0.42 + 0.12 * t;
            p.browLift = -2 * t;
            p.lookY = 0.1;
        } else {
            // Fire on frame 11, then the recoil settles.
            const double t = (k - 11) / 2.0;
            p.breathe = -0.3 * (1 - t);
            p.cannon = 1 - 0.6 * t;
            p.blast = k == 11 ? 1 : 0;
            p.recoil = 3 * (1 - t);
            p.smoke = k == 11 ? 0 : t + 0.4;
            p.squint = 0.2 * (1 - t);
            p.lid = 0.42;
            p.browLift = 3 * (1 - t);
        }
        DrawBalloonHalf(cr, p);
    });
}

toolkit::Image DrawBasketStand() {
    return Strip("boss-basket-stand", 4, [](cairo_t* cr, int k) {
        BasketPose p;
        p.sway = 0.025 * std::sin(k * kPi / 2);
        p.flame = k / 4.0;
        DrawBasket(cr, p);
    });
}

toolkit::Image DrawBasketOpen() {
    return Strip("boss-basket-open", 6, [](cairo_t* cr, int k) {
        const double open[] = {0.1, 0.3, 0.55, 0.8, 1.05, 1.0};
        BasketPose p;
        p.open = open[k];
        p.flame = k / 6.0;
        DrawBasket(cr, p);
    });
}

toolkit::Image DrawBasketClose() {
    return Strip("boss-basket-close", 6, [](cairo_t* cr, int k) {
        // Snapping shut with a bounce.
        const double open[] = {0.8, 0.5, 0.15, 0, 0, 0};
        const double slam[] = {0, 0, 0, 1, -0.4, 0};
        BasketPose p;
        p.open = open[k];
        p.slam = slam[k];
        p.flame = k / 6.0;
        DrawBasket(cr, p);
    });
}

// Icicles along the bottom of the envelope, growing as it freezes.
void EnvelopeIcicles(cairo_t* cr, double grow) {
    if (grow <= 0) return;
    const double xs[] = {26, 40, 56, 72, 88};
    const double ys[] = {80, 88, 94, 98, 101};
    for (int i = 0; i < 5; ++i) Icicle(cr, xs[i], ys[i] - 2, 7, (6 + (i % 2) * 5) * grow, palette::kIce, 2.0);
}

void DrawBalloonDying(cairo_t* cr, int k) {
    const double t = Progress(k, 12);
    Pose p;
    p.lid = 0.05;
    p.lookY = -0.3;
    p.browLift = 4;
    boss::Frost frost;
    frost.box = Box{4, 2, 140, 124};
    frost.tint = Ramp(t, 0.0, 0.7);
    frost.rise = Ramp(t, 0.0, 0.75);
    frost.cracks = Ramp(t, 0.55, 1.0);
    frost.crackWidth = 2;
    frost.seed = 51;
    frost.sparkle = Ramp(t, 0.75, 1.0);
    boss::FreezeOver(cr, [&](cairo_t* c) { DrawBalloonHalf(c, p); }, frost);
    SavedState s(cr);
    cairo_rectangle(cr, 0, 0, kMiddle, kSize);
    cairo_clip(cr);
    EnvelopeIcicles(cr, Ramp(t, 0.3, 0.9));
}

void DrawBasketDying(cairo_t* cr, int k) {
    const double t = Progress(k, 8);
    BasketPose p;
    p.open = 0;
    boss::Frost frost;
    frost.box = Box{6, 8, 116, 116};
    frost.tint = Ramp(t, 0.0, 0.7);
    frost.rise = Ramp(t, 0.0, 0.8);
    frost.cracks = Ramp(t, 0.5, 1.0);
    frost.crackWidth = 1.8;
    frost.seed = 63;
    frost.sparkle = Ramp(t, 0.7, 1.0);
    boss::FreezeOver(cr, [&](cairo_t* c) {
        DrawBasket(c, p);
    }, frost);
    const double grow = Ramp(t, 0.3, 1.0);
    for (double x : {30.0, 48.0, 66.0, 84.0, 100.0}) Icicle(cr, x, 115 - std::abs(x - 64) * 0.1, 6, 8 * grow, palette::kIce, 2.0);
}

toolkit::Image DrawBalloonDead() { return Strip("boss-balloon-dead", 12, DrawBalloonDying); }
toolkit::Image DrawBasketDead() { return Strip("boss-basket-dead", 8, DrawBasketDying); }

toolkit::Image DrawBalloonPart(int i) {
    return boss::CutPiece([](cairo_t* cr) { DrawBalloonDying(cr, 11); }, i % 4, i / 4, 32, 32, 32, 32);
}
toolkit::Image DrawBasketPart(int i) {
    return boss::CutPiece([](cairo_t* cr) { DrawBasketDying(cr, 7); }, i % 4, i / 4, 32, 32, 32, 32);
}

bool RegisterAll() {
    bool ok = RegisterPicture("boss-balloon-attack", DrawBalloonAttack) &&
              RegisterPicture("boss-balloon-stand", DrawBalloonStand) &&
              RegisterPicture("boss-basket-stand", DrawBasketStand) &&
              RegisterPicture("boss-basket-close", DrawBasketClose) &&
              RegisterPicture("boss-basket-open", DrawBasketOpen) && RegisterPicture("boss-balloon-dead", DrawBalloonDead) &&
              RegisterPicture("boss-basket-dead", DrawBasketDead);
    for (int i = 0; i < 16; ++i) {
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
        ok = RegisterPicture("boss-balloon-part-" + number, [i] { return DrawBalloonPart(i); }) && ok;
        ok = RegisterPicture("boss-basket-part-" + number, [i] { return DrawBasketPart(i); }) && ok;
    }
    return ok;
}

const bool registered = RegisterAll();

}  // namespace
}  // namespace art
