// The green monster: a spitting frog-goblin. A wide, squat leaf-green body with two
// eyes bulging on top, pointed goblin ears, pine-green spots, a cream belly and big
// webbed feet. It waddles in little hops, puffs up its throat and spits a bubble
// ball forward or, facing the viewer, straight down.
#include <array>
#include <cmath>

#include "kit/Canvas.h"
#include "kit/MonsterKit.h"
#include "kit/Registry.h"

namespace art {
namespace {

using namespace palette;
using namespace monster;

// Paints the green monster from vector paths and turns it into strips of animation frames.
// DrawGreen builds the whole figure from a Pose, back to front: legs and feet, ears, body, eyes,
// mouth, throat sac, hands. Green() bundles that function with its measurements and rest pose, and
// the frame functions hand the bundle to DrawMonster or to the shared strip helpers. Frames posed
// here start from a fresh copy of the rest pose, so nothing carries over from one frame to the
// next. Registration happens during static initialisation.
const Colour kSkin = kLeaf;
const Colour kDark = kPine;
const Colour kBelly = Mix(kSnow, kGold, 0.35);
const Colour kSac = Mix(kRose, kSnow, 0.55);

// Facing stretches just the toe side: with f at 1 the tip reaches x + 8, with f at 0 it reaches x
// + 6.5, while the heel stays at x - 4.5.
void Foot(cairo_t* cr, double x, double y, double f) {
    DrawShape(cr, [&](cairo_t* c) {
        // Three webbed toes spread forward.
        cairo_move_to(c, x - 4.5, y + 2.2);
        cairo_curve_to(c, x - 5.5, y - 1.5, x - 1, y - 3.2, x + 1.5, y - 2.6);
        cairo_curve_to(c, x + 4 + f, y - 2, x + 6 + f * 1.5, y - 0.5, x + 6.5 + f * 1.5, y + 0.6);
        cairo_curve_to(c, x + 7 + f * 1.5, y + 2.2, x + 5, y + 2.6, x + 3.5, y + 2.2);
        // This curve and the next start and end at y + 2.2 and bulge below it, which leaves the
        // notch between the toes at x.
        cairo_curve_to(c, x + 2.5, y + 2.8, x + 1, y + 2.8, x, y + 2.2);
        cairo_curve_to(c, x - 1.5, y + 2.8, x - 3.5, y + 2.8, x - 4.5, y + 2.2);
        cairo_close_path(c);
    }, Part(ShadeOf(kSkin, 0.25)));
}

// Side is -1 or 1 and multiplies the x offsets, so one outline serves both ears. Droop lowers the
// tip while the root stays put: 0.6 moves the tip from y - 5 to y - 1.4.
void Ear(cairo_t* cr, double x, double y, double side, double droop) {
    const double tx = x + side * 8, ty = y - 5 + droop * 6;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - side * 1, y - 3.8);
        cairo_curve_to(c, x + side * 3, y - 4.5, tx - side * 2, ty - 0.5, tx, ty);
        cairo_curve_to(c, tx - side * 3, ty + 3, x + side * 3, y + 3, x - side * 1, y + 3.2);
        cairo_close_path(c);
    }, Part(kSkin));
    SavedState saved(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + side * 1.5, y - 1.5);
    cairo_curve_to(cr, x + side * 4, y - 2, tx - side * 3, ty + 0.5, tx - side * 1.2, ty + 0.8);
    cairo_curve_to(cr, tx - side * 4, ty + 2.5, x + side * 4, y + 1.5, x + side * 1.5, y + 1.2);
    cairo_close_path(cr);
    SetColour(cr, Mix(kRose, kSkin, 0.5));
    cairo_fill(cr);
}

void DrawGreen(cairo_t* cr, const Pose& p) {
    const double f = p.facing;
    // Squash widens and flattens together, and a negative value stretches upward. The deepest
    // crouch in Jump, 0.36, gives sx 1.18 and sy 0.80.
    const double sx = 1 + p.squash * 0.5, sy = 1 - p.squash * 0.55;
    const double rx = 18.5 * sx * (1 - 0.08 * f), ry = 12 * sy;
    // The absolute sine peaks twice per gait cycle, at 0.25 and 0.75, so there is one hop per
    // step, 3.2 high at full stride.
    const double hop = p.stride * 3.2 * std::abs(std::sin(2 * kPi * p.gait));
    // Up is negative y. The hip is the underside of the body, and the body, eyes, mouth and hands
    // are placed from it, so lift and hop carry them all.
    const double hip = -(3 + p.lift + hop);
    const double cy = hip - ry;

    // Feet: flat webbed feet, or legs kicked out in a leap or splayed in a tumble.
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        // The feet run half a cycle apart. While sin(phi) is positive the foot is raised and
        // -cos(phi) carries it from back to front; in the other half it slides back along the
        // ground.
        const double phi = 2 * kPi * (p.gait + i * 0.5);
        double fx = side * (9.5 - f * 3) + f * 1.5 - std::cos(phi) * 4 * p.stride;
        double fy = -kLine - 2.4 - std::max(0.0, std::sin(phi)) * 2.5 * p.stride;
        // The sign of legs picks the pose. Either branch overwrites the walking position computed
        // above, so gait moves the feet in the splayed case but not in the leap.
        if (p.legs > 0) {
            // A frog's leap: legs trailing down and back.
            fx = side * (7 - f * 2) - f * 5 * p.legs;
            fy = -kLine - 2.4 + p.legs * 2;
        } else if (p.legs < 0) {
            fx = side * (11 + 6 * -p.legs) + std::sin(phi) * 2;
            fy = -kLine - 4 - 5 * -p.legs + std::cos(phi) * 2;
        } else {
            // The feet follow half of the lift and the body all of it, so the legs lengthen as it
            // rises.
            fy -= p.lift * 0.5;
        }
        // The knee lies inside the body's width and is painted before it, so the body hides the
        // top of the leg.
        const double kneeX = side * (rx - 4) - f * 3, kneeY = hip - 3;
        DrawShape(cr, [&](cairo_t* c) { CapsulePath(c, kneeX, kneeY, 4.5, fx, fy - 1, 2.4); },
                  Part(ShadeOf(kSkin, 0.1)));
        Foot(cr, fx, fy, f);
    }

    // Rotates whatever follows about the point (0, hip). The feet are already painted, so they
    // stay planted while the body leans over them.
    SavedState leaning(cr);
    cairo_translate(cr, 0, hip);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, 0, -hip);

    // The eye domes slide and close up as it turns: facing 0 puts them at -8 and 8, facing 1 at
    // -2.3 and 11.3.
    const double ex = f * 4.5;
    const double domeY = cy - ry * 0.72;
    const double gap = 8 - f * 1.2;
    const double earDroop = p.eyes == Eyes::Squeeze ? 0.6 : 0.0;
    // The ears come before the body so that it covers their roots, which start 2 inside its edge
    // when facing is 0.
    Ear(cr, -rx + 2 + f * 3, cy - 2.5, -1, earDroop);
    Ear(cr, rx - 2 - f * 1, cy - 2.5, 1, earDroop);

    // Body with the two eye domes on top, one shape.
    auto body = [&](cairo_t* c) {
        EllipsePath(c, 0, cy, rx, ry);
        EllipsePath(c, ex - gap, domeY, 6.2 * (1 - 0.12 * f), 6.2 * sy);
        EllipsePath(c, ex + gap, domeY, 6.2, 6.2 * sy);
    };
    DrawShape(cr, body, Part(kSkin, true));
    {
        SavedState saved(cr);
        // The path that drew the body now clips the spots and belly, so nothing spills past the
        // silhouette. The saved state confines the clip to this block.
        cairo_new_path(cr);
        body(cr);
        cairo_clip(cr);
        // Spots on the back, a cream belly in front.
        for (auto [x, y, r] : {std::array{-9.0, -4.0, 2.6}, {-14.0, 2.0, 1.9}, {-3.0, -8.5, 1.8}}) {
            cairo_new_path(cr);
            // The first entry in the list above has to name std::array, since the element type is
            // deduced from it. As facing drops to 0 the spots move: the one at -9 goes to -7.3 and
            // the one at -14 to -10.8.
            EllipsePath(cr, x * (1 - 0.3 * (1 - f)) - (1 - f) * 1, cy + y, r * 1.2, r);
            SetColour(cr, Mix(kDark, kSkin, 0.2));
            cairo_fill(cr);
        }
        ShapeStyle belly = Part(kBelly);
        belly.outline = 0;
        belly.shade = 0.12;
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, f * 5, cy + ry * 0.75, rx * 0.62, ry * 0.55); }, belly);
    }

    // Bulging eyes.
    EyeLook left{p.eyes, p.lookX, p.lookY, kSkin, 1};
    EyeLook right{p.eyes, p.lookX, p.lookY, kSkin, -1};
    left.pupil = right.pupil = 0.5;
    DrawEye(cr, ex - gap, domeY - 0.3, 4.3 * (1 - 0.15 * f), 4.6 * sy, left);
    DrawEye(cr, ex + gap, domeY - 0.3, 4.3, 4.6 * sy, right);

    // A wide frog grin, or the mouth open to spit.
    const double mx = ex + f * 1.5, my = cy + ry * 0.15;
    {
        SavedState saved(cr);
        // Any value up to 0.3 gives the closed grin. At 1 the opening has radii 8 and 6, at 0.5 it
        // has 7 and 3.75.
        if (p.mouth > 0.3) {
            const double w = 6 + p.mouth * 2, h = 1.5 + p.mouth * 4.5;
            cairo_new_path(cr);
            EllipsePath(cr, mx + f * 1, my + h * 0.35, w, h);
            SetColour(cr, kOutline);
            cairo_fill(cr);
            cairo_new_path(cr);
            EllipsePath(cr, mx + f * 1, my + h * 0.9, w * 0.55, h * 0.4);
            SetColour(cr, kRose);
            cairo_fill(cr);
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - 8.5 + f * 1.5, my - 1.8);
            cairo_curve_to(cr, mx - 4, my + 2.6, mx + 4, my + 2.6, mx + 8.5 - f * 0.5, my - 2.2);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 1.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    // The throat sac, puffed before a spit.
    if (p.special > 0.02) {
        // The centre sinks by three quarters of the radius as the sac grows, so it swells downward
        // from the mouth. At special 1 the radius is 8.5 and the top edge is still 0.375 below my.
        const double r = 2 + p.special * 6.5;
        ShapeStyle sac = Part(kSac, true);
        sac.outline = 2.0;
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, mx + f * 1, my + 2.5 + r * 0.75, r * 1.15, r); }, sac);
    }
    // Little hands on the belly.
    const double up = std::max(0.0, p.arms);
    for (double side : {-1.0, 1.0}) {
        // Drops a hand that would cover the puffed sac. Facing right without squash, the mouth is
        // at x 6 and the hands at about 12.4 and -6.4, so the right one goes; facing the viewer
        // they are 10.2 from the mouth and both stay.
        if (p.special > 0.4 && std::abs(side * rx * 0.55 + f * 3 - mx) < 9) continue;
        const double hx = side * (rx * 0.55) + f * 3 + side * up * 6;
        const double hy = hip - 3 - up * 9;
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, hx, hy, 3, 2.6); }, Part(ShadeOf(kSkin, 0.05)));
    }
}

const Kind& Green() {
    static const Kind kind = [] {
        Kind k;
        k.draw = DrawGreen;
        // These measurements line up with DrawGreen at facing 1 without squash, lift or stride:
        // eye domes centred at x 4.5 and 23.64 up, their tops at 29.84. Revisit them when the
        // proportions there change.
        k.height = 30;
        k.centreY = 16;
        k.backReach = 14;
        k.lieAngle = -kPi;
        k.faceX = 4.5;
        k.faceY = 24;
        k.colour = kSkin;
        k.rest.eyes = Eyes::Open;
        k.rest.lookX = 0.45;
        return k;
    }();
    return kind;
}

Pose At(double time) {
    Pose p = Green().rest;
    p.time = time;
    return p;
}

// Spray of bubble droplets from a spit, flying along (dx, dy).
void Spray(cairo_t* cr, double x, double y, double dx, double dy, double age) {
    const std::array<Colour, 3> tints{Mix(kRose, kSnow, 0.6), Mix(kSky, kSnow, 0.4), Mix(kLeaf, kSnow, 0.5)};
    for (int i = 0; i < 5; ++i) {
        // Spread runs from -0.7 to 0.7 across the five drops and scales an offset at right angles
        // to the flight, so the fan widens with distance.
        const double spread = (i - 2) * 0.35;
        // Speeds per unit of age are 5, 7, 9, 5 and 7, so the middle drop leads, straight along
        // the direction. At age 2 it is 23 from the origin.
        const double d = 5 + age * (5 + i % 3 * 2);
        const double px = x + dx * d - dy * spread * d * 0.6, py = y + dy * d + dx * spread * d * 0.6;
        // Drops lose a quarter of their size per unit of age and would vanish at 4. Both callers
        // stay within 0 to 2.
        const double r = (i % 2 == 0 ? 2.3 : 1.6) * (1 - age * 0.25);
        SavedState saved(cr);
        cairo_new_path(cr);
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        // The outline is stroked first, then the fill covers its inner half.
        SetColour(cr, kOutline.WithAlpha(0.8));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke_preserve(cr);
        SetColour(cr, tints[i % 3]);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, px - r * 0.35, py - r * 0.35, r * 0.35, 0, 2 * kPi);
        SetColour(cr, kSnow);
        cairo_fill(cr);
    }
}

// The white puff of a spit leaving the mouth.
void Burst(cairo_t* cr, double x, double y, double r) {
    ShapeStyle s = Part(kSnow);
    s.outline = 1.4;
    s.shade = 0.15;
    DrawShape(cr, [&](cairo_t* c) { StarPath(c, x, y, r, r * 0.55, 7, 0.2); }, s);
}

toolkit::Image Run() {
    return Strip("monster-green-run", 8, [](cairo_t* cr, int k) {
        Pose p = At(k / 8.0);
        // Squash below runs at twice the gait to match the two hops: frames 0 and 4 are on the
        // ground at 0.1, frames 2 and 6 at full height at -0.1.
        p.gait = k / 8.0;
        p.stride = 1;
        // Squashed as each waddle lands, tall at the top of it.
        p.squash = 0.1 * std::cos(4 * kPi * p.gait);
        p.lean = 0.06;
        DrawMonster(cr, Green(), p, 32, kGround);
    });
}

toolkit::Image Fall() {
    return Strip("monster-green-fall", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.gait = k / 4.0;
        p.legs = -0.7;
        p.arms = 0.8 + 0.2 * std::sin(2 * kPi * k / 4.0);
        p.eyes = Eyes::Wide;
        p.mouth = 0.5;
        p.lookY = 0.7;
        p.squash = -0.05;
        DrawMonster(cr, Green(), p, 32, kGround - 3);
    });
}

toolkit::Image Jump() {
    // One entry per frame: three deepening crouches, then the stretch of take-off. The lambda
    // refers to this local array, so it is valid only while Jump is running.
    constexpr std::array<double, 4> squash{0.12, 0.26, 0.36, -0.14};
    return Strip("monster-green-jump", 4, [&](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = squash[k];
        p.lookY = -0.7;
        p.eyes = k == 2 ? Eyes::Angry : Eyes::Open;
        DrawMonster(cr, Green(), p, 32, kGround);
        if (k == 3) {
            DustPuff(cr, 32 - 14, kGround, 3.5, 0.8);
            DustPuff(cr, 32 + 14, kGround, 3.5, 0.8);
        }
    });
}

toolkit::Image AirUp() {
    constexpr std::array<double, 4> squash{-0.24, -0.15, -0.06, 0.0};
    return Strip("monster-green-airup", 4, [&](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = squash[k];
        // Legs go 1, 0.75, 0.5, 0.25. They stay above zero, so every frame takes the leap branch
        // in DrawGreen.
        p.legs = 1 - k * 0.25;
        p.arms = 0.9 - k * 0.2;
        p.lookY = -0.6;
        DrawMonster(cr, Green(), p, 32, kGround - 1);
    });
}

toolkit::Image Attack() {
    // Rears back puffing its throat, spits at frame 10, and settles.
    return Strip("monster-green-attack", 16, [](cairo_t* cr, int k) {
        Pose p = At(k / 16.0);
        if (k < 10) {
            // Dividing by 9 makes t reach exactly 1 on frame 9, with the sac fullest just before
            // the spit.
            const double t = k / 9.0;
            p.special = t;
            p.lean = -0.22 * t;
            p.squash = 0.1 * t;
            p.eyes = k >= 7 ? Eyes::Squeeze : Eyes::Angry;
        } else if (k < 13) {
            p.special = 0;
            p.lean = 0.28 - (k - 10) * 0.06;
            p.squash = -0.12;
            p.mouth = 1 - (k - 10) * 0.2;
            p.eyes = Eyes::Wide;
            Pose drawn = p;
            DrawMonster(cr, Green(), drawn, 32, kGround);
            // Burst and drops go on after the monster so they lie in front of it, hence the
            // separate draw and early return. The drops age 0, 1, 2 over frames 10 to 12.
            if (k == 10) Burst(cr, 47, 49, 6);
            Spray(cr, 46, 49, 1, -0.12, k - 10);
            return;
        } else {
            // t is 1/3, 2/3, 1, so the lean is back to zero and the eyes to their rest look on the
            // last frame.
            const double t = (k - 12) / 3.0;
            p.lean = 0.1 * (1 - t);
            p.eyes = k == 15 ? Green().rest.eyes : Eyes::Happy;
        }
        DrawMonster(cr, Green(), p, 32, kGround);
    });
}

toolkit::Image AttackDown() {
    // Facing the viewer: looks down, puffs, spits straight down at frame 15.
    return Strip("monster-green-attackdown", 20, [](cairo_t* cr, int k) {
        Pose p = At(k / 20.0);
        // Facing 0 centres the face and takes out the sideways shifts in DrawGreen.
        p.facing = 0;
        p.lookX = 0;
        p.lookY = k < 16 ? 0.9 : 0.3;
        if (k < 5) {
            // Replaces the value set above: the gaze sinks from 0.2 to 0.92 over five frames and
            // then holds at 0.9.
            p.lookY = 0.2 + k * 0.18;
            p.eyes = Eyes::Open;
        } else if (k < 15) {
            const double t = (k - 4) / 10.0;
            p.special = t;
            p.squash = 0.06 + 0.2 * t;
            p.eyes = k >= 12 ? Eyes::Squeeze : Eyes::Angry;
        } else if (k < 18) {
            p.squash = -0.16 + (k - 15) * 0.06;
            p.mouth = 1 - (k - 15) * 0.25;
            p.eyes = Eyes::Wide;
            DrawMonster(cr, Green(), p, 32, kGround);
            if (k == 15) Burst(cr, 32, 56, 6);
            Spray(cr, 32, 54, 0, 1, k - 15);
            return;
        } else {
            p.eyes = k == 19 ? Green().rest.eyes : Eyes::Happy;
            p.lookY = 0;
        }
        DrawMonster(cr, Green(), p, 32, kGround);
    });
}

toolkit::Image Turn() { return TurnStrip("monster-green-turn", Green(), 31); }
toolkit::Image Frozen() { return FrozenStrip("monster-green-frozen", Green()); }
toolkit::Image Knock() { return KnockStrip("monster-green-knock", Green()); }
toolkit::Image Wet() { return WetStrip("monster-green-wet", Green()); }
toolkit::Image Dead() { return DeadStrip("monster-green-dead", Green()); }

// The && chain stops at the first registration that returns false, and the names after it are then
// not registered. Each name repeats the one its function passes to the strip helper.
const bool registered =
    RegisterPicture("monster-green-run", Run) && RegisterPicture("monster-green-fall", Fall) &&
    RegisterPicture("monster-green-jump", Jump) && RegisterPicture("monster-green-turn", Turn) &&
    RegisterPicture("monster-green-airup", AirUp) && RegisterPicture("monster-green-frozen", Frozen) &&
    RegisterPicture("monster-green-knock", Knock) && RegisterPicture("monster-green-wet", Wet) &&
    RegisterPicture("monster-green-attack", Attack) && RegisterPicture("monster-green-attackdown", AttackDown) &&
    RegisterPicture("monster-green-dead", Dead);

}  // namespace
}  // namespace art
