// The red monster: a hot-tempered ember imp. A round berry-red body with a warm
// orange belly, two gold horns, a flickering flame on its crown, a devil's tail and
// stubby dark feet. It walks with a swagger, runs hunched forward, and rolls up into
// a ball along slopes.
#include <array>
#include <cmath>

#include "kit/Canvas.h"
#include "kit/MonsterKit.h"
#include "kit/Registry.h"

namespace art {
namespace {

using namespace palette;
using namespace monster;

// Paints the red monster and its animation strips. DrawRed turns a Pose into the figure in a fixed
// back-to-front order: feet, tail, horns, flame, far arm, body, face, near arm. Red() holds that
// function together with the measurements and rest pose, and the strip functions copy the rest
// pose, change a few fields per frame and pass both to DrawMonster. Time drives the flame and,
// with gait, the tail; gait and stride drive the feet, the bob and the arm swing. The shared
// helpers produce the turning, frozen, knocked, wet and dead strips.
const Colour kSkin = kBerry;
const Colour kDark = ShadeOf(kBerry, 0.55);
const Colour kBelly = Mix(kOrange, kGold, 0.3);
const Colour kHorn = Mix(kGold, kSnow, 0.25);

void Flame(cairo_t* cr, double x, double y, double t, double stretch) {
    // Three tongues that flicker out of step.
    const double w = 2 * kPi * t;
    // Doubling w gives two flickers per unit of time, so a strip whose time runs from 0 towards 1
    // joins up with its start. The offsets 2.1 and 4.2 are about a third and two thirds of a turn.
    const double h0 = (12.5 + 1.8 * std::sin(w * 2)) * stretch;
    const double h1 = (9 + 1.6 * std::sin(w * 2 + 2.1)) * stretch;
    const double h2 = (8 + 1.5 * std::sin(w * 2 + 4.2)) * stretch;
    const double sway = 1.2 * std::sin(w * 2 + 1);
    // The scale s shrinks the flame about (x, y), but the sway and the base line at y + 3 are not
    // scaled.
    auto tongues = [&](cairo_t* c, double s) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - 6 * s, y + 3);
        cairo_curve_to(c, x - 7 * s, y - h2 * 0.4 * s, x - 5 * s + sway, y - h2 * s, x - 4.5 * s + sway, y - h2 * s);
        cairo_curve_to(c, x - 3.5 * s, y - h2 * 0.6 * s, x - 2 * s, y - h0 * 0.5 * s, x + sway * 1.3, y - h0 * s);
        cairo_curve_to(c, x + 2 * s, y - h0 * 0.5 * s, x + 3 * s, y - h1 * 0.5 * s, x + 4.5 * s + sway, y - h1 * s);
        cairo_curve_to(c, x + 6.5 * s, y - h1 * 0.4 * s, x + 7 * s, y, x + 6 * s, y + 3);
        cairo_close_path(c);
    };
    ShapeStyle outer = Part(kOrange);
    outer.shade = 0.15;
    DrawShape(cr, [&](cairo_t* c) { tongues(c, 1.0); }, outer);
    ShapeStyle inner = Part(kGold);
    inner.outline = 0;
    inner.shade = 0;
    SavedState saved(cr);
    // Lowers the inner flame so that its base sits beneath the outer one's. The body, painted
    // later, covers both bases.
    cairo_translate(cr, 0, 1.5);
    DrawShape(cr, [&](cairo_t* c) { tongues(c, 0.55); }, inner);
}

// Side bends the tip outward while the root stays symmetrical. At scale 1.2 the tip is 5.04 out
// and 10.2 up; the root depth of by + 2 does not scale, so it stays tucked behind the body.
void Horn(cairo_t* cr, double bx, double by, double side, double scale) {
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, bx - 2.6 * scale, by + 2);
        cairo_curve_to(c, bx - 2 * scale + side * 1.5, by - 4 * scale, bx + side * 3.5 * scale, by - 6 * scale,
                       bx + side * 4.2 * scale, by - 8.5 * scale);
        cairo_curve_to(c, bx + side * 1.2 * scale, by - 5 * scale, bx + 2.6 * scale, by - 3 * scale, bx + 2.6 * scale,
                       by + 2);
        cairo_close_path(c);
    }, Part(kHorn));
}

// The angle is measured from straight down, and positive turns towards +x: 0 hangs the hand below
// the shoulder, half of pi holds it level.
void Arm(cairo_t* cr, double sx, double sy, double angle, double length) {
    const double hx = sx + std::sin(angle) * length, hy = sy + std::cos(angle) * length;
    DrawShape(cr, [&](cairo_t* c) { CapsulePath(c, sx, sy, 2.2, hx, hy, 3.0); }, Part(ShadeOf(kSkin, 0.12)));
}

void DrawRed(cairo_t* cr, const Pose& p) {
    const double f = p.facing;
    const double sx = 1 + p.squash * 0.45, sy = 1 - p.squash * 0.5;
    const double rx = 15 * sx, ry = 14.5 * sy;
    // The bob is zero at gait 0 and 0.5, when the feet are furthest apart, and 1.6 at 0.25 and
    // 0.75, when they pass each other. Stride scales it.
    const double bob = p.stride * 1.6 * (0.5 - 0.5 * std::cos(4 * kPi * p.gait));
    const double hip = -(3.5 + p.lift + bob);
    const double cy = hip - ry;

    // Feet, both under the body.
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        const double phi = 2 * kPi * (p.gait + i * 0.5);
        double fx = side * (5.8 - f * 1.2) - std::cos(phi) * 6.5 * p.stride + f * 1.5;
        double fy = -kLine - 3.2 - std::max(0.0, std::sin(phi)) * 4.5 * p.stride;
        if (p.legs > 0) {
            fx = side * 4.5 * (1 - p.legs * 0.3) + f * 1.5;
            // Blends from the standing height at legs 0 to just inside the body at legs 1, where
            // the second term drops out and fy is exactly hip - 1.
            fy = hip - 1 + (1 - p.legs) * (-kLine - 3.2 - hip + 1);
        } else if (p.legs < 0) {
            // The feet spread and circle, and both effects grow with the size of legs. Gait turns
            // the circle, half a turn apart for the two feet.
            fx = side * (6 + 6 * -p.legs) + std::sin(phi) * 2 * -p.legs;
            fy = -kLine - 3.2 - 3 * -p.legs + std::cos(phi) * 2 * -p.legs;
        } else {
            // Unlike the body's bob, lift is passed on to the feet in full, so a raised monster
            // keeps its leg length.
            fy -= p.lift;
        }
        // Leaves out the leg when the foot is within 1 of the hip. A full tuck lands exactly on
        // that limit, so the curled-up ball shows feet but no legs.
        if (fy < hip - 1 || fy > hip + 1) {
            DrawShape(cr, [&](cairo_t* c) { CapsulePath(c, side * 4, hip - 2, 2.6, fx, fy, 2.4); }, Part(kDark));
        }
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, fx + f * 1.2, fy, 5.2, 3.2); }, Part(kDark));
    }

    // Everything from here on tilts about the hip, while the feet above keep their place on the
    // ground.
    SavedState leaning(cr);
    cairo_translate(cr, 0, hip);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, 0, -hip);

    // The tail behind, swishing.
    {
        // Time counts twice and gait once. In Run both go from 0 towards 1, which makes three
        // whole swishes per strip, so the loop closes.
        const double swish = std::sin(2 * kPi * (p.time * 2 + p.gait)) * 2.5;
        // The root moves from 7 behind the middle when facing the viewer to three quarters of rx,
        // 11.25 without squash, when side on.
        const double bx = -rx * 0.75 * f - (1 - f) * 7, by = cy + ry * 0.45;
        const double ex = bx - 8 - 2 * f, ey = cy - 4 + swish;
        SavedState saved(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx - 8, by + 2, ex - 3, ey + 8, ex, ey);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 6);
        // One path is stroked twice, wide and dark, then narrow and coloured, leaving a 1.8
        // outline on each side. The first stroke has to preserve the path for the second.
        cairo_stroke_preserve(cr);
        SetColour(cr, ShadeOf(kSkin, 0.15));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, ex, ey + 1);
            cairo_curve_to(c, ex - 4.5, ey + 1, ex - 4.5, ey - 3, ex - 1, ey - 6);
            cairo_curve_to(c, ex + 3.5, ey - 3, ex + 3.5, ey + 1, ex, ey + 1);
            cairo_close_path(c);
        }, Part(ShadeOf(kSkin, 0.15)));
    }

    // Horns and the crown flame behind the head.
    const double hornY = cy - ry * 0.72;
    // Turning sideways brings the far horn closer in and shrinks it from 1.2 to 1.05; the near one
    // keeps its size.
    Horn(cr, f * 3 - 9 * (1 - 0.15 * f), hornY, -1, 1.2 - 0.15 * f);
    Horn(cr, f * 3 + 9, hornY, 1, 1.2);
    // Painted after the horns and before the body, so it overlaps the one and rises from behind
    // the other. Special stretches it: 0.8 in Fall gives 1.28, -0.4 in Roll gives 0.86.
    Flame(cr, f * 2.5 - 0.5, cy - ry + 2.5, p.time, 1 + p.special * 0.35);

    // Arms at the sides: the far one behind the body, the near one clear of the mouth.
    const double swing = std::sin(2 * kPi * p.gait) * 0.9 * p.stride;
    const double up = std::max(0.0, p.arms), back = std::max(0.0, -p.arms);
    // At arms 1 this is 2.8 radians, almost straight up; at -1 it is -0.3, which tucks the hands
    // inward. Splitting arms into up and back lets the two directions have different ranges.
    const double raise = 0.3 + up * 2.5 - back * 0.6;
    const double nearX = rx * (0.86 - 0.08 * f), nearY = cy + 3 + 2 * f;
    Arm(cr, -rx * 0.86 + f * 4, cy + 3, -raise - swing + f * 0.3, 6 + up * 1.5);

    // Body and belly.
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 0, cy, rx, ry); }, Part(kSkin, true));
    {
        SavedState saved(cr);
        // Clips the belly to the body outline, since its ellipse reaches down to the body's lower
        // edge and is shifted forward with facing.
        cairo_new_path(cr);
        EllipsePath(cr, 0, cy, rx, ry);
        cairo_clip(cr);
        ShapeStyle belly = Part(kBelly);
        belly.outline = 0;
        belly.light = 0.3;
        belly.shade = 0.1;
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, f * 4.5, cy + ry * 0.5, rx * 0.62, ry * 0.5); }, belly);
    }

    // Face.
    const double ex = f * 5.5;
    const double ey = cy - ry * 0.22;
    const double gap = 5.4 - f * 0.6;
    EyeLook left{p.eyes, p.lookX, p.lookY, kSkin, 1};
    EyeLook right{p.eyes, p.lookX, p.lookY, kSkin, -1};
    DrawEye(cr, ex - gap, ey, 4.2 * (1 - 0.15 * f), 5.1 * sy, left);
    DrawEye(cr, ex + gap, ey, 4.2, 5.1 * sy, right);
    // The other looks get no brows. The outer ends sit higher than the inner ones, which makes the
    // scowl; Wide raises the outer ends by 2.5 and the inner by 1.25, so the slant stays.
    if (p.eyes == Eyes::Open || p.eyes == Eyes::Angry || p.eyes == Eyes::Wide) {
        // Heavy brows: it is always cross.
        SavedState saved(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, kDark);
        cairo_set_line_width(cr, 2.2);
        const double lift = p.eyes == Eyes::Wide ? -2.5 : 0;
        cairo_new_path(cr);
        cairo_move_to(cr, ex - gap - 4, ey - 7 + lift);
        cairo_line_to(cr, ex - gap + 3, ey - 5.2 + lift * 0.5);
        cairo_move_to(cr, ex + gap + 4, ey - 7 + lift);
        cairo_line_to(cr, ex + gap - 3, ey - 5.2 + lift * 0.5);
        cairo_stroke(cr);
    }
    {
        SavedState saved(cr);
        const double mx = ex + 0.5, my = cy + ry * 0.32;
        if (p.mouth > 0.3) {
            cairo_new_path(cr);
            EllipsePath(cr, mx, my + 0.5, 3 + p.mouth * 1.5, 1.6 + p.mouth * 2.4);
            SetColour(cr, kOutline);
            cairo_fill(cr);
        } else {
            cairo_new_path(cr);
            // A mouth value too small to open it still lifts the left corner: 0.15 in Run raises
            // it by 0.3, which turns the line into a sneer.
            cairo_move_to(cr, mx - 4.5, my - 0.5 - p.mouth * 2);
            cairo_curve_to(cr, mx - 2, my + 2, mx + 2, my + 2, mx + 4.5, my - 1);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 1.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        // One little fang.
        cairo_new_path(cr);
        // Drawn over either mouth, open or closed. The fill follows the stroke and hides the inner
        // half of its outline.
        cairo_move_to(cr, mx + 1, my + 0.6);
        cairo_line_to(cr, mx + 3.4, my + 0.2);
        cairo_line_to(cr, mx + 2.4, my + 3.2);
        cairo_close_path(cr);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 1);
        cairo_stroke_preserve(cr);
        SetColour(cr, kSnow);
        cairo_fill(cr);
    }

    // Near arm in front.
    Arm(cr, nearX, nearY, raise - swing, 6 + up * 1.5);
}

const Kind& Red() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid and all strips share one copy. Callers copy rest before changing it.
    static const Kind kind = [] {
        Kind k;
        k.draw = DrawRed;
        // The numbers follow DrawRed at facing 1 without squash, lift or stride: the hip is 3.5
        // up, the body centre 18, the crown 32.5, and the eyes sit at x 5.5, about 21.2 up.
        k.height = 33;
        k.centreY = 18;
        k.backReach = 15.5;
        k.faceX = 5.5;
        k.faceY = 21;
        k.colour = kSkin;
        k.rest.eyes = Eyes::Angry;
        k.rest.lookX = 0.4;
        return k;
    }();
    return kind;
}

toolkit::Image Run() {
    return Strip("monster-red-run", 8, [](cairo_t* cr, int k) {
        Pose p = Red().rest;
        p.time = k / 8.0;
        p.gait = k / 8.0;
        p.stride = 1;
        p.lean = 0.14;
        p.mouth = 0.15;
        p.lookX = 0.6;
        DrawMonster(cr, Red(), p, 32, kGround);
        // Frames 1 and 5, so one puff per step, placed behind the monster.
        if (k % 4 == 1) DustPuff(cr, 32 - 14, kGround, 3.5, 0.8);
    });
}

toolkit::Image Walk() {
    return Strip("monster-red-walk", 12, [](cairo_t* cr, int k) {
        Pose p = Red().rest;
        p.time = k / 12.0;
        p.gait = k / 12.0;
        p.stride = 0.55;
        // A period of 6 frames in a strip of 12 gives one sway per step. The lean stays between
        // about 0.01 and 0.07, so it never tips backward.
        p.lean = 0.04 + 0.03 * std::sin(2 * kPi * k / 6.0);
        p.eyes = Eyes::Open;
        DrawMonster(cr, Red(), p, 32, kGround);
    });
}

toolkit::Image Fall() {
    return Strip("monster-red-fall", 4, [](cairo_t* cr, int k) {
        Pose p = Red().rest;
        p.time = k / 4.0;
        p.gait = k / 4.0;
        p.legs = -0.6;
        // Arms go 0.85, 1, 0.85, 0.7, a flapping motion that stays well above the shoulders.
        p.arms = 0.85 + 0.15 * std::sin(2 * kPi * k / 4.0);
        p.eyes = Eyes::Wide;
        p.mouth = 0.6;
        p.lookY = 0.6;
        p.special = 0.8;
        p.squash = -0.06;
        DrawMonster(cr, Red(), p, 32, kGround - 2);
    });
}

toolkit::Image Jump() {
    constexpr std::array<double, 4> squash{0.12, 0.26, 0.36, -0.12};
    // The arms swing further back as the crouch deepens, then are thrown up on the take-off frame.
    // Both arrays need one entry per frame.
    constexpr std::array<double, 4> arms{-0.2, -0.6, -0.9, 0.7};
    return Strip("monster-red-jump", 4, [&](cairo_t* cr, int k) {
        Pose p = Red().rest;
        p.time = k / 4.0;
        p.squash = squash[k];
        p.arms = arms[k];
        p.lookY = k < 3 ? -0.5 : -0.8;
        DrawMonster(cr, Red(), p, 32, kGround);
        if (k == 3) {
            DustPuff(cr, 32 - 12, kGround, 3.5, 0.8);
            DustPuff(cr, 32 + 12, kGround, 3.5, 0.8);
        }
    });
}

toolkit::Image AirUp() {
    constexpr std::array<double, 4> squash{-0.26, -0.16, -0.06, 0.0};
    // The feet are drawn up step by step until they are fully tucked at 1, while the body relaxes
    // from its stretch to its normal shape.
    constexpr std::array<double, 4> legs{0.35, 0.65, 0.85, 1.0};
    return Strip("monster-red-airup", 4, [&](cairo_t* cr, int k) {
        Pose p = Red().rest;
        p.time = k / 4.0;
        p.squash = squash[k];
        p.legs = legs[k];
        p.arms = 1 - k * 0.15;
        p.lookY = -0.6;
        // Below the 0.3 threshold in DrawRed, so the mouth stays closed with its corner raised.
        p.mouth = 0.2;
        DrawMonster(cr, Red(), p, 32, kGround);
    });
}

toolkit::Image Roll() {
    // Curled into a ball, spinning forward.
    return Strip("monster-red-roll", 8, [](cairo_t* cr, int k) {
        Pose p = Red().rest;
        p.time = k / 8.0;
        // Legs at 1 and arms at -1 pull the limbs in against the body, so the figure reads as a
        // ball while it spins.
        p.legs = 1;
        p.arms = -1;
        p.squash = 0.05;
        p.eyes = Eyes::Squeeze;
        p.mouth = 0.1;
        p.special = -0.4;
        // Drawn before the monster, so the ball covers any lines that reach it. The dust below is
        // drawn after it and shifts by 3 on alternate frames.
        SpeedLines(cr, 16, 44, 12, 6, 3, 0.85);
        // Spun round its middle, which sits 17 px up so the ball touches the ground.
        DrawMonster(cr, Red(), p, 33, kGround - 17 + Red().centreY, 2 * kPi * k / 8.0);
        DustPuff(cr, 18 - (k % 2) * 3, kGround, 3.5 + (k % 2), 0.8);
    });
}

toolkit::Image Turn() { return TurnStrip("monster-red-turn", Red(), 6); }
toolkit::Image Frozen() { return FrozenStrip("monster-red-frozen", Red()); }
toolkit::Image Knock() { return KnockStrip("monster-red-knock", Red()); }
toolkit::Image Wet() { return WetStrip("monster-red-wet", Red()); }
toolkit::Image Dead() { return DeadStrip("monster-red-dead", Red()); }

// Evaluated left to right during static initialisation; a false result skips the remaining
// registrations. The unnamed namespace is what lets this file reuse names such as Run, Fall and
// kSkin from the green monster.
const bool registered = RegisterPicture("monster-red-run", Run) && RegisterPicture("monster-red-walk", Walk) &&
                        RegisterPicture("monster-red-fall", Fall) && RegisterPicture("monster-red-jump", Jump) &&
                        RegisterPicture("monster-red-turn", Turn) && RegisterPicture("monster-red-airup", AirUp) &&
                        RegisterPicture("monster-red-frozen", Frozen) &&
                        RegisterPicture("monster-red-knock", Knock) && RegisterPicture("monster-red-wet", Wet) &&
                        RegisterPicture("monster-red-dead", Dead) && RegisterPicture("monster-red-roll", Roll);

}  // namespace
}  // namespace art
