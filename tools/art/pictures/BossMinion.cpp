// The bosses' minion: a small wind-up imp with a bomb's fuse on its head. Plum body,
// orange horns, white gloves, a gold key in its back and a fizzing fuse whose tip sits
// 20 px above the frame's centre, where the game lets its sparks fly. Every frame is
// 64 x 64 with the feet on the bottom row; the art faces right (the game mirrors it).
// It walks, turns, jumps, falls, freezes into a snowball, shakes off snow, tumbles
// when knocked out, flies when a boss throws it, gets up after landing, and when its
// fuse has burnt down curls up into the bomb it turns into.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kit/BossKit.h"
#include "kit/Canvas.h"
#include "kit/Registry.h"
#include "kit/Strip.h"

namespace art {
namespace {

using boss::kPi;
using boss::Progress;
using boss::Ramp;

constexpr int kCell = 64;
constexpr double kLine = 2.2;

const Colour kBody = palette::kPlum;
const Colour kHorn = palette::kOrange;
const Colour kGlove = palette::kSnow;
const Colour kShoe = ShadeOf(palette::kBerry, 0.15);
const Colour kKey = palette::kGold;
const Colour kCord = ShadeOf(palette::kWood, 0.1);

enum class Mouth { Grin, Open, Oh, Gritted, Dazed, Flat };

struct Pose {
    double facing = 1;     // 1 faces right, 0 faces the viewer (mirrored below 0)
    double squash = 0;     // positive: squashed wide and low; negative: stretched tall
    double lift = 0;       // body raised above its stance (negative sinks it)
    double turn = 0;       // the whole figure turned about `pivot` (radians, clockwise)
    double pivotX = 0, pivotY = -28;
    double shiftX = 0;     // the whole figure moved sideways
    // Feet: offsets from their stance (near foot is the one towards the facing).
    double nearFootX = 0, nearFootY = 0, farFootX = 0, farFootY = 0;
    // Arms: 0 hangs down, pi/2 points forward, pi straight up.
    double nearArm = 0.35, farArm = 0.35;
    double keyAngle = 0;
    double fuse = 1;       // 1 the whole fuse, 0 burnt down to the cap
    double fuseSway = 0;
    double spark = 1;      // 0: the fuse is out
    int sparkPhase = 0;
    double tuck = 0;       // 1: feet and arms drawn in, the imp curled into a bomb
    double glow = 0;       // red heat before the blast
    // Face.
    double lookX = 0.3, lookY = 0;
    double lid = 0, lidTilt = 0.2;
    bool dizzy = false, happy = false, squeeze = false;
    Mouth mouth = Mouth::Grin;
    double eyeScale = 1;
    bool pokingOnly = false;  // only what sticks out of a snowball: the key and the fuse
};

double FootSpacing(const Pose& p) { return 6.5 * (1 - p.tuck) + 2 * p.tuck; }

// The fuse runs from the cap on top of the body up and a little forward.
void FusePoint(const Pose& p, double t, double top, double* x, double* y) {
    const double len = 13.5 * (1 - p.tuck * 0.5);
    const double s = t * len;
    *x = 2.6 * std::sin(t * 4.4) * t + p.fuseSway * s - 1.2 * t;
    *y = top - 2 - s;
}

void Spark(cairo_t* cr, double x, double y, double strength, int phase) {
    if (strength <= 0) return;
    using namespace palette;
    SavedState saved(cr);
    const double r = 4.6 + (phase % 2) * 1.2;
    Glow(cr, x, y, r * 1.45, kGold.WithAlpha(0.55 * strength));
    cairo_new_path(cr);
    StarPath(cr, x, y, r, r * 0.32, 4, phase * 0.4);
    SetColour(cr, kOrange.WithAlpha(strength));
    cairo_fill(cr);
    StarPath(cr, x, y, r * 0.62, r * 0.25, 4, phase * 0.4 + 0.78);
    SetColour(cr, kGold.WithAlpha(strength));
    cairo_fill(cr);
    cairo_arc(cr, x, y, 1.3, 0, 2 * kPi);
    SetColour(cr, kSnow.WithAlpha(strength));
    cairo_fill(cr);
}

void Horn(cairo_t* cr, double bx, double by, double side) {
    ShapeStyle horn{kHorn, kLine};
    horn.shade = 0.35;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, bx - side * 2.6, by + 1.5);
        cairo_curve_to(c, bx - side * 2.2, by - 4.5, bx + side * 0.5, by - 8, bx + side * 4.8, by - 9.5);
        cairo_curve_to(c, bx + side * 2.6, by - 6.5, bx + side * 2.9, by - 2, bx + side * 3.2, by + 2);
        cairo_close_path(c);
    }, horn);
}

// The wind-up key seen from the side: a shaft out of the back and a bow of two loops
// that flips as it turns.
void Key(cairo_t* cr, double x, double y, double dir, double angle) {
    using namespace palette;
    const double c = std::cos(angle);
    ShapeStyle metal{kKey, kLine * 0.9};
    metal.shade = 0.3;
    DrawShape(cr, [&](cairo_t* k) { RoundedRectPath(k, Box{dir > 0 ? x : x - 6, y - 1.6, 6, 3.2}, 1.4); }, metal);
    const double bx = x + dir * 8.5;
    const double h = 4.6 * std::abs(c) + 0.9;
    DrawShape(cr, [&](cairo_t* k) {
        EllipsePath(k, bx, y - h * 0.95, 3.4, h);
        EllipsePath(k, bx, y + h * 0.95, 3.4, h);
        EllipsePath(k, bx, y, 2.4, 2.4);
    }, metal);
    // The holes of the loops.
    if (h > 2.2) {
        cairo_new_path(cr);
        EllipsePath(cr, bx, y - h * 0.95, 1.3, h * 0.45);
        EllipsePath(cr, bx, y + h * 0.95, 1.3, h * 0.45);
        SetColour(cr, ShadeOf(kKey, 0.55));
        cairo_fill(cr);
    }
}

void Glove(cairo_t* cr, double sx, double sy, double angle, double reach) {
    // A raised arm comes from higher up the side and reaches a little further.
    const double up = (1 - std::cos(angle)) / 2;
    sy -= 4 * up;
    sx += 1.5 * up * (std::sin(angle) >= 0 ? 1 : -1);
    reach *= 1 + 0.25 * up;
    // A cartoon glove with no arm, held where the hand would be.
    const double hx = sx + std::sin(angle) * reach, hy = sy + std::cos(angle) * reach;
    ShapeStyle glove{kGlove, kLine * 0.9};
    glove.shade = 0.3;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, hx, hy, 3.4, 3.2); }, glove);
}

void Leg(cairo_t* cr, double x, double y, double legTopY) {
    std::vector<boss::TubePoint> leg;
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        leg.push_back({x - 0.5 + 0.5 * t, legTopY + (y - 2 - legTopY) * t, 2.0});
    }
    boss::Tube(cr, leg, ShadeOf(kBody, 0.4), kLine * 0.8);
}

void Foot(cairo_t* cr, double x, double y) {
    ShapeStyle shoe{kShoe, kLine};
    shoe.shade = 0.3;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - 4, y);
        cairo_curve_to(c, x - 5.2, y - 4.8, x + 2.5, y - 5.5, x + 5.6, y - 2.2);
        cairo_curve_to(c, x + 6.6, y - 0.8, x + 5.5, y, x + 4.5, y);
        cairo_close_path(c);
    }, shoe);
}

void Mouth_(cairo_t* cr, double x, double y, Mouth m, double w) {
    using namespace palette;
    SavedState saved(cr);
    cairo_new_path(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.5);
    switch (m) {
    case Mouth::Grin:
        cairo_move_to(cr, x - w, y - 1.2);
        cairo_curve_to(cr, x - w * 0.4, y + 3.2, x + w * 0.5, y + 3.2, x + w, y - 1.6);
        cairo_close_path(cr);
        SetColour(cr, ShadeOf(kBerry, 0.5));
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline);
        cairo_stroke(cr);
        // One fang.
        cairo_move_to(cr, x + w * 0.25, y + 0.1);
        cairo_line_to(cr, x + w * 0.5, y + 1.9);
        cairo_line_to(cr, x + w * 0.72, y - 0.3);
        cairo_close_path(cr);
        SetColour(cr, kSnow);
        cairo_fill(cr);
        break;
    case Mouth::Open:
    case Mouth::Oh: {
        const double rx = m == Mouth::Oh ? w * 0.45 : w * 0.8, ry = m == Mouth::Oh ? 2.4 : 2.2;
        EllipsePath(cr, x, y + 0.8, rx, ry);
        SetColour(cr, ShadeOf(kBerry, 0.5));
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline);
        cairo_stroke(cr);
        EllipsePath(cr, x, y + 2, rx * 0.55, ry * 0.4);
        SetColour(cr, kRose);
        cairo_fill(cr);
        break;
    }
    case Mouth::Gritted:
        RoundedRectPath(cr, Box{x - w, y - 1.6, 2 * w, 3.6}, 1.5);
        SetColour(cr, kSnow);
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, x - w, y + 0.2);
        cairo_line_to(cr, x + w, y + 0.2);
        for (double k : {-0.35, 0.3}) {
            cairo_move_to(cr, x + w * k, y - 1.6);
            cairo_line_to(cr, x + w * k, y + 2);
        }
        cairo_stroke(cr);
        break;
    case Mouth::Dazed:
        cairo_move_to(cr, x - w, y);
        for (int i = 1; i <= 4; ++i) cairo_line_to(cr, x - w + i * w / 2, y + (i % 2 ? 1.5 : -0.5));
        cairo_stroke(cr);
        break;
    case Mouth::Flat:
        cairo_move_to(cr, x - w * 0.7, y + 0.5);
        cairo_line_to(cr, x + w * 0.7, y + 0.2);
        cairo_stroke(cr);
        break;
    }
}

// The imp with its feet at (0, 0): body, face, horns, key, fuse and spark.
void DrawImp(cairo_t* cr, const Pose& p) {
    using namespace palette;
    SavedState saved(cr);
    cairo_translate(cr, p.shiftX, 0);
    if (p.turn != 0) {
        cairo_translate(cr, p.pivotX, p.pivotY);
        cairo_rotate(cr, p.turn);
        cairo_translate(cr, -p.pivotX, -p.pivotY);
    }
    const double f = std::abs(p.facing);
    if (p.facing < 0) cairo_scale(cr, -1, 1);

    const double sx = 1 + p.squash * 0.55, sy = 1 - p.squash;
    const double r = 14 + p.tuck;
    const double bodyY = -20 - p.lift + (p.tuck * 4.5) + (1 - sy) * 10;
    const double rx = r * sx, ry = r * sy;
    const double top = bodyY - ry;

    // Behind the body: the key, the far arm, the far foot and the horns' roots.
    const double keySide = -1;
    const double keyX = keySide * (rx - 1) * f;
    if (f > 0.15) Key(cr, keyX, bodyY + 1, keySide, p.keyAngle);
    else Key(cr, 0, bodyY - ry * 0.35, keySide, p.keyAngle);

    const double legTop = bodyY + ry * 0.6;
    const double spacing = FootSpacing(p);
    const double farX = -spacing * (0.4 + 0.6 * f) + p.farFootX + 1.5 * f;
    const double nearX = spacing * (0.4 + 0.6 * f) + p.nearFootX + 1.5 * f;
    const double footDrop = p.tuck * 4;
    if (p.tuck < 0.95 && !p.pokingOnly) {
        // Both legs go behind the body; the far shoe too.
        Leg(cr, farX, p.farFootY - footDrop * 0.3, legTop);
        Leg(cr, nearX, p.nearFootY - footDrop * 0.3, legTop);
        Foot(cr, farX, p.farFootY - footDrop * 0.3);
    }
    if (p.tuck < 0.95 && !p.pokingOnly) Glove(cr, -rx * 0.9 + f * 2, bodyY + 4.5, -p.farArm, 7.5 * (1 - p.tuck * 0.6));
    if (!p.pokingOnly) {
        for (double side : {-1.0, 1.0}) {
            const double a = side * (0.72 - 0.18 * f) + 0.15 * f;
            Horn(cr, std::sin(a) * rx * 0.85, bodyY - std::cos(a) * ry * 0.85, side);
        }
    }

    // The fuse, before the body so that its root hides under the cap.
    double tipX, tipY;
    FusePoint(p, p.fuse, top, &tipX, &tipY);
    if (p.fuse > 0.02) {
        std::vector<boss::TubePoint> cord;
        for (int i = 0; i <= 12; ++i) {
            double x, y;
            FusePoint(p, p.fuse * i / 12.0, top, &x, &y);
            cord.push_back({x, y, 1.15});
        }
        boss::Tube(cr, cord, kCord, kLine * 0.75);
        // Twists of the cord.
        SavedState s(cr);
        SetColour(cr, LightOf(kCord, 0.4));
        cairo_set_line_width(cr, 0.8);
        for (int i = 1; i < 12; i += 3) {
            if (i / 12.0 > p.fuse) break;
            double x, y;
            FusePoint(p, i / 12.0, top, &x, &y);
            cairo_move_to(cr, x - 1.1, y + 0.6);
            cairo_line_to(cr, x + 1.1, y - 0.6);
        }
        cairo_stroke(cr);
    }

    if (p.pokingOnly) {
        Spark(cr, tipX, tipY, p.spark, p.sparkPhase);
        return;
    }

    // Body.
    const Colour fill = Mix(kBody, kBerry, p.glow * 0.75);
    if (p.glow > 0) Glow(cr, 0, bodyY, r * 1.9, kOrange.WithAlpha(0.45 * p.glow));
    ShapeStyle body{fill, kLine};
    body.shade = 0.32;
    body.specular = true;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 0, bodyY, rx, ry); }, body);
    {
        // A seam round the middle with two rivets, like a clockwork toy.
        SavedState s(cr);
        cairo_new_path(cr);
        EllipsePath(cr, 0, bodyY, rx, ry);
        cairo_clip(cr);
        cairo_new_path(cr);
        const double seamY = bodyY + ry * 0.72;
        cairo_move_to(cr, -rx - 1, seamY - 1.5);
        cairo_curve_to(cr, -rx * 0.4, seamY + 2.2, rx * 0.4, seamY + 2.2, rx + 1, seamY - 1.5);
        SetColour(cr, ShadeOf(fill, 0.45));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        DrawBall(cr, (-0.62 + f * 0.2) * rx, seamY - 0.2, 1.1, kGold, 0.6);
    }
    // Fuse cap.
    ShapeStyle cap{kKey, kLine * 0.85};
    cap.shade = 0.3;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, Box{-4.2, top - 3.4, 8.4, 5}, 1.8); }, cap);

    // Face.
    const double fx = 4.6 * f, fy = bodyY - 3.2 - p.tuck * 0.5;
    const double spread = 4.9 + 0.5 * (1 - f);
    for (double side : {-1.0, 1.0}) {
        const double ex = fx + side * spread - (side < 0 ? f * 0.8 : 0);
        const double scale = (side < 0 ? 1 - 0.15 * f : 1) * p.eyeScale;
        if (p.happy || p.squeeze) {
            SavedState s(cr);
            cairo_new_path(cr);
            if (p.happy) cairo_arc(cr, ex, fy + 1, 3, kPi * 1.12, kPi * 1.88);
            else {
                cairo_move_to(cr, ex - side * 3, fy - 2.5);
                cairo_line_to(cr, ex + side * 2.5, fy);
                cairo_line_to(cr, ex - side * 3, fy + 2.5);
            }
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            continue;
        }
        boss::Eye eye;
        eye.rx = 4.2 * scale;
        eye.ry = 5.4 * p.eyeScale;
        eye.lookX = p.lookX;
        eye.lookY = p.lookY;
        eye.pupil = 0.56;
        eye.lid = p.lid;
        eye.lidTilt = -side * p.lidTilt;
        eye.outline = 1.2;
        eye.skin = fill;
        eye.dizzy = p.dizzy;
        boss::DrawEye(cr, ex, fy, eye);
    }
    if (!p.dizzy && !p.happy && !p.squeeze && p.lidTilt > 0.15) {
        for (double side : {-1.0, 1.0}) {
            const double ex = fx + side * spread;
            boss::Brow(cr, ex - 3.4, fy - 6.6 + side * 0.9, ex + 3.4, fy - 6.6 - side * 0.9, 0.4, 1.7);
        }
    }
    Mouth_(cr, fx + 0.8, fy + 8.4, p.mouth, 4.6);

    // In front: the near foot and arm.
    if (p.tuck < 0.95) Foot(cr, nearX, p.nearFootY - footDrop * 0.3);
    if (p.tuck < 0.95) Glove(cr, rx * 0.92 - f * 1.5, bodyY + 5, p.nearArm, 7.5 * (1 - p.tuck * 0.6));

    if (p.fuse > 0.02 || p.spark > 0) Spark(cr, tipX, tipY, p.spark, p.sparkPhase);
}

void DrawImpAt(cairo_t* cr, const Pose& p, double x = kCell / 2.0, double ground = kCell) {
    SavedState saved(cr);
    cairo_translate(cr, x, ground - 0.5);
    DrawImp(cr, p);
}

toolkit::Image Strip(const char* name, int frames, const std::function<void(cairo_t*, int)>& draw) {
    return DrawStrip(name, StripLayout::Of(256, kCell, kCell, frames), draw);
}

// A walking step: the feet swap over a loop of `frames`.
Pose Walking(int k, int frames) {
    const double a = 2 * kPi * k / frames;
    Pose p;
    p.nearFootX = 4.5 * std::sin(a);
    p.farFootX = -4.5 * std::sin(a);
    p.nearFootY = -2.6 * std::max(0.0, std::cos(a));
    p.farFootY = -2.6 * std::max(0.0, -std::cos(a));
    p.lift = 1.0 + 1.1 * std::abs(std::sin(a));
    p.nearArm = 0.35 - 0.55 * std::sin(a);
    p.farArm = 0.35 + 0.55 * std::sin(a);
    p.keyAngle = a;
    p.fuseSway = 0.12 * std::sin(a + 1);
    p.sparkPhase = k;
    p.lookX = 0.45;
    return p;
}

toolkit::Image DrawRun() {
    return Strip("boss-minion-run", 8, [](cairo_t* cr, int k) { DrawImpAt(cr, Walking(k, 8)); });
}

toolkit::Image DrawTurn() {
    return Strip("boss-minion-turn", 6, [](cairo_t* cr, int k) {
        Pose p = Walking(0, 8);
        p.facing = std::cos(kPi * k / 5);
        p.lookX = 0.45 * (k < 3 ? 1 : 1);
        p.keyAngle = k * 0.6;
        p.sparkPhase = k;
        p.mouth = Mouth::Grin;
        DrawImpAt(cr, p);
    });
}

toolkit::Image DrawJump() {
    return Strip("boss-minion-jump", 4, [](cairo_t* cr, int k) {
        Pose p;
        const double squash[] = {0.08, 0.2, 0.28, -0.14};
        p.squash = squash[k];
        p.lift = k == 3 ? 1 : 0;
        p.nearArm = k == 3 ? 2.7 : -0.5 - 0.2 * k;
        p.farArm = k == 3 ? 2.5 : -0.5 - 0.2 * k;
        p.lidTilt = 0.35;
        p.lookY = k == 3 ? -0.6 : 0.2;
        p.mouth = k == 3 ? Mouth::Open : Mouth::Gritted;
        p.sparkPhase = k;
        p.keyAngle = k * 0.8;
        p.fuseSway = k == 3 ? -0.05 : 0.1;
        DrawImpAt(cr, p);
    });
}

toolkit::Image DrawAirUp() {
    return Strip("boss-minion-air-up", 4, [](cairo_t* cr, int k) {
        Pose p;
        p.squash = -0.13 + 0.04 * k;
        p.lift = 1.5 - 0.5 * k;
        p.nearFootY = -1;
        p.farFootY = -2;
        p.nearFootX = -1;
        p.farFootX = 1;
        p.nearArm = 2.7 - 0.1 * k;
        p.farArm = 2.5 - 0.1 * k;
        p.lookY = -0.7;
        p.mouth = Mouth::Open;
        p.fuseSway = -0.14 + 0.04 * k;
        p.sparkPhase = k;
        p.keyAngle = 1.2 + k * 0.5;
        DrawImpAt(cr, p);
    });
}

toolkit::Image DrawFall() {
    return Strip("boss-minion-fall", 4, [](cairo_t* cr, int k) {
        Pose p;
        const double a = 2 * kPi * k / 4;
        p.lift = 2;
        p.squash = -0.04;
        p.nearArm = 2.6 + 0.35 * std::sin(a);
        p.farArm = 2.6 - 0.35 * std::sin(a);
        p.nearFootY = -2 - 1.5 * std::max(0.0, std::sin(a));
        p.farFootY = -2 - 1.5 * std::max(0.0, -std::sin(a));
        p.nearFootX = 1.5 * std::cos(a);
        p.farFootX = -1.5 * std::cos(a);
        p.lookY = 0.8;
        p.lookX = 0.2;
        p.eyeScale = 1.1;
        p.mouth = Mouth::Oh;
        p.lidTilt = -0.15;
        p.fuseSway = 0.22 * std::sin(a);
        p.sparkPhase = k;
        p.keyAngle = a;
        DrawImpAt(cr, p);
    });
}

// Snow piled round the imp up to `level` (0 the feet, 1 over the head), as the round
// mound of a snowball.
void SnowShell(cairo_t* cr, double level, double ow) {
    using namespace palette;
    if (level <= 0) return;
    const double cx = kCell / 2.0, cy = kCell - 22.0, r = 22;
    const double front = cy + r - level * (2 * r + 4);
    SavedState saved(cr);
    auto wave = [&](cairo_t* c) {
        cairo_move_to(c, -4, kCell + 4);
        for (double x = -4; x <= kCell + 4; x += 2) cairo_line_to(c, x, front + 2.2 * std::sin(x * 0.5) + 1.2 * std::sin(x * 0.23 + 1));
        cairo_line_to(c, kCell + 4, kCell + 4);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    wave(cr);
    cairo_clip(cr);
    ShapeStyle snow{kSnow, ow};
    snow.shade = 0.22;
    snow.specular = level >= 1;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r, r); }, snow);
    if (level < 1) {
        // The snow's ragged top edge.
        cairo_new_path(cr);
        EllipsePath(cr, cx, cy, r + ow, r + ow);
        cairo_clip(cr);
        cairo_new_path(cr);
        for (double x = -4; x <= kCell + 4; x += 2) {
            const double y = front + 2.2 * std::sin(x * 0.5) + 1.2 * std::sin(x * 0.23 + 1);
            if (x == -4) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
    }
}

void SnowClumps(cairo_t* cr, const std::vector<std::array<double, 3>>& clumps) {
    ShapeStyle snow{palette::kSnow, 1.6};
    snow.shade = 0.2;
    DrawShape(cr, [&](cairo_t* c) {
        for (const auto& b : clumps) EllipsePath(c, b[0], b[1], b[2], b[2] * 0.85);
    }, snow);
}

toolkit::Image DrawFrozen() {
    return Strip("boss-minion-frozen", 5, [](cairo_t* cr, int k) {
        const double t = Progress(k, 5);
        Pose p;
        p.lookX = 0;
        p.lookY = -0.3;
        p.eyeScale = 1.15;
        p.mouth = k < 2 ? Mouth::Oh : Mouth::Dazed;
        p.lidTilt = -0.1;
        p.spark = std::max(0.0, 1 - t * 2.5);
        p.nearArm = 0.9;
        p.farArm = 0.9;
        boss::Frost frost;
        frost.box = Box{6, 8, 52, 56};
        frost.tint = 0.35 + 0.65 * t;
        frost.rise = 0.45 + 0.55 * t;
        frost.seed = 7;
        auto imp = [&](cairo_t* c) {
            DrawImpAt(c, p);
            // Snow settles on its head and shoulders.
            SnowClumps(c, {{27.5, 30.5, 3.2 + k}, {36, 31, 2.6 + k}});
            if (k >= 1) SnowClumps(c, {{19.5, 41, 2.8}, {44.5, 42, 2.6}});
        };
        const double shell[] = {0, 0.12, 0.42, 0.7, 1.0};
        if (k < 4) {
            boss::FreezeOver(cr, imp, frost);
            SnowShell(cr, shell[k], kLine);
            return;
        }
        // Snowed in: the key and the frozen fuse stick out of the ball.
        Pose out = p;
        out.pokingOnly = true;
        boss::FreezeOver(cr, [&](cairo_t* c) { DrawImpAt(c, out); }, frost);
        SnowShell(cr, 1.0, kLine);
        boss::Glint(cr, 21, 29, 3.5, 0.9);
        boss::Glint(cr, 44, 54, 2.5, 0.7);
    });
}

toolkit::Image DrawKnock() {
    return Strip("boss-minion-knock", 8, [](cairo_t* cr, int k) {
        Pose p;
        p.turn = 2 * kPi * k / 8;
        p.pivotY = -28;
        p.dizzy = true;
        p.mouth = Mouth::Dazed;
        p.spark = 0;
        p.nearArm = 2.0;
        p.farArm = -2.0 + 0.3 * std::sin(k);
        p.nearFootX = 2;
        p.farFootX = -2;
        p.nearFootY = -1.5;
        p.keyAngle = k * 0.9;
        // A little smaller than on its feet, so that it can spin inside its frame.
        cairo_translate(cr, 32, 32);
        cairo_scale(cr, 0.9, 0.9);
        cairo_translate(cr, -32, -32);
        DrawImpAt(cr, p, 32, 60);
    });
}

toolkit::Image DrawWet() {
    return Strip("boss-minion-wet", 8, [](cairo_t* cr, int k) {
        using namespace palette;
        const double t = Progress(k, 8);
        const double shake = (k < 6 ? 1 : 0) * 2.6 * std::sin(k * 2.2) * (1 - t);
        Pose p = Walking(0, 8);
        p.shiftX = shake;
        p.turn = shake * 0.03;
        p.pivotY = -4;
        p.squeeze = k < 5;
        p.mouth = k < 5 ? Mouth::Gritted : Mouth::Grin;
        p.lookX = 0.45;
        p.nearArm = k < 5 ? 1.2 + 0.3 * std::sin(k * 2.2) : 0.35;
        p.farArm = k < 5 ? 1.2 - 0.3 * std::sin(k * 2.2) : 0.35;
        p.spark = k < 2 ? 0.3 : 1;
        p.sparkPhase = k;
        DrawImpAt(cr, p);
        // Snow on its head, flying off as it shakes.
        const double on = 1 - Ramp(t, 0.0, 0.75);
        if (on > 0.05) SnowClumps(cr, {{30 + shake, 29, 5.5 * on + 1}, {37 + shake, 30, 4.2 * on + 0.8}, {24 + shake, 33, 3.6 * on}});
        if (k >= 1 && k <= 6) {
            const double d = 4 + 4.5 * k;
            SavedState s(cr);
            for (int i = 0; i < 5; ++i) {
                const double a = -kPi / 2 + (i - 2) * 0.55 + k * 0.1;
                const double x = 32 + std::cos(a) * d * 0.9, y = 32 + std::sin(a) * d * 0.55;
                const double r = 2.2 - k * 0.15;
                if (x < 3 || x > 61 || y < 3) continue;
                DrawBall(cr, x, y, r, kSnow, 1.0);
            }
        }
    });
}

toolkit::Image DrawDead() {
    return Strip("boss-minion-dead", 8, [](cairo_t* cr, int k) {
        using namespace palette;
        Pose p;
        p.dizzy = true;
        p.mouth = Mouth::Dazed;
        p.spark = 0;
        p.keyAngle = 0.3;
        // Tumbling in, a bump on the ground, a small bounce, then sitting slumped and dazed.
        const double turn[] = {-0.9, -0.45, 0, 0.15, -0.25, -0.35, -0.35, -0.35};
        const double drop[] = {-13, -5, 0, -2.5, 0, 0, 0, 0};
        const double squash[] = {0, 0, 0.3, -0.1, 0.12, 0.05, 0.05, 0.05};
        p.turn = turn[k];
        p.pivotY = k < 2 ? -26 : -6;
        p.squash = squash[k];
        p.fuseSway = k < 2 ? 0.3 : -0.45;
        if (k >= 4) {
            p.nearFootX = 5;
            p.farFootX = 4;
            p.nearFootY = -1.5;
            p.nearArm = 0.15;
            p.farArm = 0.1;
        } else {
            p.nearArm = 2.4;
            p.farArm = 2.2;
        }
        DrawImpAt(cr, p, k < 2 ? 31 : 34, 64 + drop[k]);
        if (k >= 4) {
            // Stars circling over its head, and a wisp of smoke from the fuse.
            SavedState s(cr);
            for (int i = 0; i < 3; ++i) {
                const double a = (k - 4) * 0.9 + i * 2 * kPi / 3;
                const double sx = 27 + std::cos(a) * 11, sy = 22 + std::sin(a) * 3.5;
                ShapeStyle star{kGold, 1.0};
                star.shade = 0.2;
                DrawShape(cr, [&](cairo_t* c) { StarPath(c, sx, sy, 3.4, 1.5, 5, a); }, star);
            }
            boss::SoftPuff(cr, 20 - (k - 4) * 0.8, 15 - (k - 4) * 1.5, 3 + (k - 4) * 0.5, LightOf(kSnowShade, 0.3),
                           Mix(kSnowShade, kMidBlue, 0.3), 3 + k);
        }
    });
}

toolkit::Image DrawFly() {
    return Strip("boss-minion-fly", 4, [](cairo_t* cr, int k) {
        using namespace palette;
        Pose p;
        p.turn = kPi / 2 * k;
        p.pivotY = -28;
        p.happy = true;
        p.mouth = Mouth::Open;
        p.nearArm = 2.2;
        p.farArm = -2.2 + kPi;
        p.nearFootX = 3;
        p.farFootX = -3;
        p.nearFootY = -1;
        p.farFootY = -1;
        p.keyAngle = k * 1.57;
        p.sparkPhase = k;
        p.fuseSway = -0.1;
        // Speed swirls behind it.
        SavedState s(cr);
        cairo_new_path(cr);
        SetColour(cr, kSnow.WithAlpha(0.7));
        cairo_set_line_width(cr, 1.6);
        for (int i = 0; i < 2; ++i) {
            const double a0 = k * kPi / 2 + i * kPi + 1.2;
            cairo_new_sub_path(cr);
            cairo_arc(cr, 32, 32, 28, a0, a0 + 0.9);
        }
        cairo_stroke(cr);
        cairo_translate(cr, 32, 32);
        cairo_scale(cr, 0.9, 0.9);
        cairo_translate(cr, -32, -32);
        DrawImpAt(cr, p, 32, 60);
    });
}

toolkit::Image DrawPrep() {
    return Strip("boss-minion-prep", 8, [](cairo_t* cr, int k) {
        Pose p = Walking(0, 8);
        switch (k) {
        case 0:
            p.squash = 0.36;
            p.squeeze = true;
            p.mouth = Mouth::Gritted;
            p.nearArm = 1.9;
            p.farArm = 1.9;
            p.lift = 0;
            break;
        case 1:
            p.squash = -0.12;
            p.lift = 1.5;
            p.mouth = Mouth::Oh;
            p.lookY = -0.5;
            p.nearArm = 2.6;
            p.farArm = 2.5;
            break;
        case 2:
            p.squash = 0.08;
            p.lift = 0;
            p.mouth = Mouth::Flat;
            break;
        case 3:
            p.lookX = -1;
            p.facing = 0.7;
            p.mouth = Mouth::Flat;
            break;
        case 4:
            p.lookX = 1;
            p.mouth = Mouth::Flat;
            break;
        case 5:
        case 6:
            p.keyAngle = k == 5 ? 1.2 : 2.6;
            p.nearArm = 2.8;
            p.farArm = 0.2;
            p.lidTilt = 0.4;
            p.mouth = Mouth::Grin;
            p.lift = k == 5 ? 1.5 : 2.5;
            p.squash = k == 5 ? 0.04 : -0.04;
            break;
        default:
            break;  // the walking stance
        }
        p.sparkPhase = k == 7 ? 0 : k;
        DrawImpAt(cr, p);
    });
}

// The imp curled into a bomb; frame 0 of the bomb is the last frame of its fuse
// burning down.
Pose BombPose(int phase) {
    Pose p;
    p.tuck = 1;
    p.fuse = 0.32;
    p.glow = 0.55 + 0.25 * (phase % 2);
    p.squeeze = true;
    p.mouth = Mouth::Gritted;
    p.spark = 1;
    p.sparkPhase = phase;
    p.squash = 0.04 * (phase % 2);
    p.keyAngle = phase * 0.7;
    p.lift = 0;
    return p;
}

toolkit::Image DrawPrepExpl() {
    return Strip("boss-minion-prep-expl", 12, [](cairo_t* cr, int k) {
        const double t = Progress(k, 12);
        if (k == 11) {
            DrawImpAt(cr, BombPose(0));
            return;
        }
        Pose p = Walking(0, 8);
        const double tuck = Ramp(t, 0.45, 1.0);
        p.tuck = tuck;
        p.fuse = 1 - 0.68 * t;
        p.glow = 0.55 * Ramp(t, 0.2, 1.0);
        p.shiftX = (k % 2 ? 1 : -1) * 1.4 * t;
        p.eyeScale = 1 + 0.25 * Ramp(t, 0.0, 0.3) * (1 - tuck);
        p.lookX = k < 3 ? 0 : 0.1 * std::sin(k);
        p.lookY = -0.8;
        p.mouth = k < 4 ? Mouth::Oh : Mouth::Gritted;
        p.squeeze = k >= 6;
        p.nearArm = 0.35 - 0.25 * tuck;
        p.farArm = 0.35 - 0.25 * tuck;
        p.lift = 1 - tuck;
        p.sparkPhase = k;
        p.keyAngle = k * 1.1;
        DrawImpAt(cr, p);
    });
}

toolkit::Image DrawBomb() {
    return Strip("boss-minion-bomb", 4, [](cairo_t* cr, int k) { DrawImpAt(cr, BombPose(k)); });
}

// The fuse's spark as the game flings it: a bright star that cools to an ember.
toolkit::Image DrawBombSpark() {
    return DrawStrip("bomb-spark", StripLayout::Of(64, 16, 16, 4), [](cairo_t* cr, int k) {
        using namespace palette;
        const double r = 5.8 - k * 0.9;
        const Colour hot = Mix(kGold, kBerry, k / 3.0);
        Glow(cr, 8, 8, std::min(7.2, r * 1.3), Mix(kOrange, kBerry, k / 3.0).WithAlpha(0.6 - k * 0.1));
        cairo_new_path(cr);
        StarPath(cr, 8, 8, r, r * 0.3, 4, k * 0.5);
        SetColour(cr, hot);
        cairo_fill(cr);
        cairo_arc(cr, 8, 8, std::max(0.8, 1.8 - k * 0.4), 0, 2 * kPi);
        SetColour(cr, Mix(kSnow, kGold, k / 3.0));
        cairo_fill(cr);
    });
}

const bool registered = RegisterPicture("boss-minion-run", DrawRun) && RegisterPicture("boss-minion-fall", DrawFall) &&
                        RegisterPicture("boss-minion-jump", DrawJump) && RegisterPicture("boss-minion-turn", DrawTurn) &&
                        RegisterPicture("boss-minion-air-up", DrawAirUp) &&
                        RegisterPicture("boss-minion-frozen", DrawFrozen) &&
                        RegisterPicture("boss-minion-knock", DrawKnock) && RegisterPicture("boss-minion-wet", DrawWet) &&
                        RegisterPicture("boss-minion-dead", DrawDead) && RegisterPicture("boss-minion-fly", DrawFly) &&
                        RegisterPicture("boss-minion-prep", DrawPrep) &&
                        RegisterPicture("boss-minion-prep-expl", DrawPrepExpl) &&
                        RegisterPicture("boss-minion-bomb", DrawBomb) && RegisterPicture("bomb-spark", DrawBombSpark);

}  // namespace
}  // namespace art
