// The dog: a leaping frost hound. A blue four-legged runner with a white frosty
// ruff, white muzzle and paws, floppy navy ears and a bushy tail tipped with ice. It
// gallops with its tongue out, sits up to look round after a landing, and crouches
// before it jumps up or hops down through the floor.
#include <array>
#include <cmath>

#include "kit/Canvas.h"
#include "kit/MonsterKit.h"
#include "kit/Registry.h"

namespace art {
namespace {

using namespace palette;
using namespace monster;

const Colour kFur = kMidBlue;
// The far pair of legs takes a darker blue, so that it reads as behind the body where it overlaps
// the near pair.
const Colour kFarFur = ShadeOf(kMidBlue, 0.28);
const Colour kEar = Mix(kNight, kMidBlue, 0.35);
const Colour kWhite = kSnow;

// Hip and paw in the body's own frame, before the pitch is applied: y runs down and 0 is the
// ground line, so points above the floor are negative.
struct Leg {
    double hipX, hipY, pawX, pawY;
};

// The leg narrows from hip to paw and stops 1.5 short of the paw's centre; the paw is drawn second
// to hide that end.
void DrawLeg(cairo_t* cr, const Leg& l, Colour fur) {
    DrawShape(cr, [&](cairo_t* c) { CapsulePath(c, l.hipX, l.hipY, 3.6, l.pawX, l.pawY - 1.5, 2.6); }, Part(fur));
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, l.pawX + 0.8, l.pawY, 3.6, 2.6); }, Part(kWhite));
}

// Draws back to front, since nothing is sorted later: far legs, tail, body, ruff, far ear, head,
// near ear, muzzle, eyes, near legs. p.facing blends two views, 0 seen from the front and 1 from
// the side; terms with f fade in towards the side view, those with (1 - f) towards the front.
void DrawDog(cairo_t* cr, const Pose& p) {
    const double f = p.facing;
    const double sx = 1 + p.squash * 0.4, sy = 1 - p.squash * 0.5;
    const double sit = p.special;  // 0 standing .. 1 sitting up on its haunches
    // One bound a gait cycle: the body rises 2.2 at gait 0.25 and the max keeps it down for the
    // whole second half.
    const double bob = p.stride * 2.2 * std::max(0.0, std::sin(2 * kPi * p.gait));
    const double legLen = 8 * sy - sit * 2;
    // From the front the body is foreshortened: half-width 10.5, against 14.5 from the side,
    // before squash. Positive squash widens it as it lowers it; 0.2 gives 1.08 across and 0.9 in
    // height.
    const double brx = (10.5 + 4 * f) * sx, bry = 9.2 * sy;
    const double bx = -2.5 * f;
    const double hip = -(kLine + legLen + p.lift + bob);
    // The belly hangs 2 below the hip line, so that no gap opens between body and legs.
    const double cy = hip - bry + 2;
    // A positive angle puts the nose down. Sitting takes off up to 0.5 radians, which raises the
    // chest, and less as the dog turns to the front.
    const double pitch = p.lean - sit * 0.5 * f + 0.08 * std::sin(2 * kPi * p.gait) * p.stride;

    // Legs: where each paw is, front and back, near and far.
    auto legAt = [&](bool front, bool nearSide) {
        // Front legs run half a cycle behind the back ones, and the near leg of a pair 0.12 ahead
        // of the far one, so that no two legs overlap exactly in the gallop.
        const double offset = (front ? 0.5 : 0.0) + (nearSide ? 0.12 : 0.0);
        const double phi = 2 * kPi * (p.gait + offset);
        const double across = nearSide ? 1 : -1;
        const double along = front ? 1 : -1;
        Leg l;
        // From the side the hips spread along the body, 8.4 either way at rest; from the front
        // they spread across it by 5.5 and the front and back pairs line up.
        l.hipX = bx + along * brx * 0.58 * f + across * (1 - f) * 5.5;
        l.hipY = cy + bry * 0.45;
        if (!front) l.hipY += sit * 3;
        const double reach = std::sin(phi) * 7 * p.stride;
        l.pawX = l.hipX + reach * f + along * 1.5 * f;
        // Height goes by the cosine where reach goes by the sine, so a paw is in the air while it
        // swings forward and on the floor while it pushes back.
        l.pawY = -kLine - 2.2 - std::max(0.0, std::cos(phi)) * 4.5 * p.stride;
        if (p.legs > 0) {
            // Tucked in a leap: front paws forward, back paws back.
            l.pawX = l.hipX + along * 6 * p.legs * f;
            l.pawY = l.hipY + 6 - p.legs * 1.5;
        } else if (p.legs < 0) {
            // Splayed in a fall: legs = -0.5 sends the paws 4 outwards, and the sine and cosine
            // paddle them in a small circle. Stride plays no part, so gait alone keeps them
            // moving.
            l.pawX = l.hipX + (along * f + across * (1 - f)) * 8 * -p.legs + std::sin(phi) * 1.5;
            l.pawY = l.hipY + 5 + std::cos(phi) * 1.5;
        } else {
            // The hips rise by the full lift but the paws by 0.4 of it, so the legs stretch: a
            // lift of 5 raises the paws by 2.
            l.pawY -= p.lift * 0.4;
        }
        // Comes after the leg modes because it blends whatever paw position they chose. At sit 0.5
        // the paw keeps half its old offset and gains 2 forward; at 1 it is 4 ahead of the hip.
        if (!front && sit > 0) {
            // Folded under the haunch.
            l.pawX = l.hipX + 4 * f * sit + (1 - sit) * (l.pawX - l.hipX);
        }
        return l;
    };

    // Held to the end of the function, so everything below, legs and head included, pitches
    // together.
    SavedState body(cr);
    // The body pitches about its middle.
    cairo_translate(cr, bx, cy);
    cairo_rotate(cr, pitch);
    cairo_translate(cr, -bx, -cy);

    // Far legs, then the tail, behind the body.
    DrawLeg(cr, legAt(false, false), kFarFur);
    DrawLeg(cr, legAt(true, false), kFarFur);
    {
        // Two wags for each unit of time, plus one for each gait cycle; whole numbers, so a
        // looping strip joins up without a jerk.
        const double wag = std::sin(2 * kPi * (p.time * 2 + p.gait)) * 0.25;
        const double tx = bx - brx * 0.85 * f - (1 - f) * 2, ty = cy - 2;
        SavedState saved(cr);
        cairo_translate(cr, tx, ty);
        cairo_rotate(cr, -0.55 + wag - f * 0.3);
        auto plume = [](cairo_t* c) {
            // A bushy plume curling over at the tip.
            cairo_move_to(c, 3, 3);
            cairo_curve_to(c, -3, -1, -5, -8, -2, -14);
            cairo_curve_to(c, 0, -17, 5, -17, 6.5, -14);
            cairo_curve_to(c, 4, -13, 3, -11, 4.5, -9);
            cairo_curve_to(c, 7, -6, 7, -1, 5, 2);
            cairo_close_path(c);
        };
        DrawShape(cr, plume, Part(kFur));
        // A second saved state keeps the clip to the plume, so the white ellipse can be larger
        // than the tip without spilling over its edge.
        SavedState tip(cr);
        cairo_new_path(cr);
        plume(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        EllipsePath(cr, 1.5, -15, 6.5, 5.5);
        SetColour(cr, kWhite);
        cairo_fill(cr);
    }

    // Body with a white belly, then the frosty ruff round the neck.
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, bx, cy, brx, bry); }, Part(kFur, true));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        EllipsePath(cr, bx, cy, brx, bry);
        cairo_clip(cr);
        cairo_new_path(cr);
        // This ellipse reaches below the body; the clip above trims it to the belly's curve.
        EllipsePath(cr, bx + 2 * f, cy + bry * 0.85, brx * 0.7, bry * 0.45);
        SetColour(cr, LightOf(kFur, 0.7));
        cairo_fill(cr);
    }
    // Lying belly up the head drops level with the body, so that it rests on the floor.
    const double hx = f * 12.5 - (1 - f) * 0.5 + (p.lying ? 1.5 : 0), hy = cy - 9.5 + sit * 1 + (p.lying ? 9 : 0);
    DrawShape(cr, [&](cairo_t* c) {
        // A spiky ruff of frosty fur on the chest.
        StarPath(c, hx - 2.5 * f, hy + 8.5, 7.5, 5.2, 9, 0.2);
    }, Part(kWhite));

    // Head between two pointed husky ears.
    const double flop = std::sin(2 * kPi * p.gait) * 0.12 * p.stride + (p.legs > 0 ? -0.25 : 0);
    // Blends a front-view value into a side-view one: lerp(6, -0.5) is 6 at f = 0, about 2.4 at f
    // = 0.55 and -0.5 at f = 1.
    auto lerp = [f](double front, double side) { return front + (side - front) * f; };
    // Draws one ear about its base at (ex, ey), so that tilt and flop swing the tip; the pink
    // inside shares the same transform and moves with it.
    auto ear = [&](double ex, double ey, double tilt, bool nearSide) {
        SavedState saved(cr);
        cairo_translate(cr, ex, ey);
        cairo_rotate(cr, tilt + flop);
        auto shape = [](cairo_t* g) {
            cairo_move_to(g, -4.2, 2);
            cairo_curve_to(g, -4, -3, -2, -7, 0.5, -9.5);
            cairo_curve_to(g, 2.5, -6.5, 4.5, -3, 4.2, 2);
            cairo_close_path(g);
        };
        DrawShape(cr, shape, Part(nearSide ? kEar : ShadeOf(kEar, 0.2)));
        cairo_new_path(cr);
        cairo_move_to(cr, -2, 1);
        cairo_curve_to(cr, -2, -2, -1, -5, 0.4, -6.5);
        cairo_curve_to(cr, 1.5, -4.5, 2.4, -2, 2.2, 1);
        cairo_close_path(cr);
        SetColour(cr, Mix(kRose, kIce, 0.5));
        cairo_fill(cr);
    };
    // The far ear goes before the head, which hides its base; the near one goes after and sits on
    // top.
    ear(hx + lerp(-6, -5), hy - 6.5, lerp(-0.35, -0.45), false);
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, hx, hy, 10, 9.3 * sy); }, Part(kFur, true));
    ear(hx + lerp(6, -0.5), hy - 7, lerp(0.35, -0.2), true);
    // Muzzle: white, pointing along the facing; at the front view it sits low.
    const double mzx = hx + f * 7.5, mzy = hy + 3.2;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, mzx, mzy, 4.5 + 2.2 * f, 3.8); }, Part(kWhite));
    {
        SavedState saved(cr);
        // Nose, mouth and a panting tongue.
        const double nx = mzx + f * 5.5, ny = mzy - 2.2 + (1 - f) * 0.6;
        // The tongue lengthens with p.mouth and is drawn before the mouth line, which then crosses
        // its root.
        if (p.mouth > 0.15) {
            cairo_new_path(cr);
            const double tx = mzx + f * 2 - (1 - f) * 0.5, ty = mzy + 3.2;
            cairo_move_to(cr, tx - 2.2, ty - 1);
            cairo_curve_to(cr, tx - 2.4, ty + 3 + p.mouth * 2, tx + 2.4, ty + 3 + p.mouth * 2, tx + 2.2, ty - 1);
            cairo_close_path(cr);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 2);
            cairo_stroke_preserve(cr);
            SetColour(cr, kRose);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, mzx - 3 + f * 1, mzy + 1.6);
        cairo_curve_to(cr, mzx - 1 + f, mzy + 3, mzx + 1.5 + f * 2, mzy + 3, mzx + 3.5 + f * 2.5, mzy + 0.8);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 1.3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        DrawBall(cr, nx, ny, 2.3, kNight, 1.2);
    }
    const double ex = hx + f * 4, ey = hy - 2.5;
    const double gap = 3.9 - f * 0.7;
    EyeLook left{p.eyes, p.lookX, p.lookY, kFur, 1};
    EyeLook right{p.eyes, p.lookX, p.lookY, kFur, -1};
    // This eye is on the far side when the dog is side-on, so it narrows by up to a fifth.
    DrawEye(cr, ex - gap, ey, 3.2 * (1 - 0.2 * f), 4 * sy, left);
    DrawEye(cr, ex + gap, ey, 3.2, 4 * sy, right);

    // Near legs in front.
    DrawLeg(cr, legAt(false, true), kFur);
    DrawLeg(cr, legAt(true, true), kFur);
}

// Built once, on the first call, and shared by all the strips here; poses start from a copy of its
// rest pose.
const Kind& Dog() {
    static const Kind kind = [] {
        Kind k;
        k.draw = DrawDog;
        k.height = 36;
        k.centreY = 19;
        k.backReach = 11;
        // Half a turn, belly up; DrawDog lowers the head to match when p.lying is set.
        k.lieAngle = -kPi;
        k.lieX = -3;
        k.faceX = 14;
        k.faceY = 30;
        k.colour = kFur;
        k.rest.eyes = Eyes::Open;
        k.rest.lookX = 0.5;
        // Above the 0.15 that shows the tongue, so a pose that leaves the mouth alone still pants.
        k.rest.mouth = 0.3;
        return k;
    }();
    return kind;
}

// Sets only the clock, which drives the tail; gait stays at rest unless the caller sets it too.
Pose At(double time) {
    Pose p = Dog().rest;
    p.time = time;
    return p;
}

// Frames step by 1/8 and stop at 7/8, so the loop does not show its first pose twice.
toolkit::Image Run() {
    return Strip("monster-dog-run", 8, [](cairo_t* cr, int k) {
        Pose p = At(k / 8.0);
        p.gait = k / 8.0;
        p.stride = 1;
        p.mouth = 0.6;
        p.eyes = Eyes::Angry;
        p.lookX = 0.7;
        // Stretches the body while it is up in the bound and flattens it in the grounded half.
        p.squash = -0.06 * std::sin(2 * kPi * p.gait);
        DrawMonster(cr, Dog(), p, 32, kGround);
        // The far back paw comes down at frame 2 and the far front paw at frame 6, each at its
        // furthest reach.
        if (k == 2 || k == 6) DustPuff(cr, 32 - 16, kGround, 3, 0.7);
    });
}

toolkit::Image Fall() {
    return Strip("monster-dog-fall", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.gait = k / 4.0;
        p.legs = -0.5;
        p.eyes = Eyes::Wide;
        p.mouth = 0.5;
        p.lookY = 0.8;
        p.lean = 0.15;
        DrawMonster(cr, Dog(), p, 32, kGround - 3);
    });
}

// The lambda holds squash by reference, so it may be called only while Crouch is still running.
toolkit::Image Crouch(const std::string& name, bool down) {
    // Jump: low and looking up; JumpDown: low and looking down past its paws.
    constexpr std::array<double, 4> squash{0.12, 0.24, 0.32, -0.1};
    return Strip(name, 4, [down, &squash](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = squash[k];
        p.lean = down ? 0.12 + k * 0.05 : -0.1 - k * 0.04;
        p.lookY = down ? 0.9 : -0.8;
        p.mouth = 0.2;
        p.eyes = k == 3 ? Eyes::Angry : Eyes::Open;
        // Replaces the steady lean for the last frame, where the squash also turns negative: the
        // dog springs out of the crouch, tipping further than the steps before (0.32 rather than
        // 0.27 going down).
        if (k == 3) p.lean = down ? 0.32 : -0.25;
        DrawMonster(cr, Dog(), p, 32, kGround);
        if (k == 3) DustPuff(cr, 32 - 16, kGround, 3.5, 0.8);
    });
}

// The legs tuck from 0.5 to about 1 while the stretch eases to none and the nose comes down
// towards level.
toolkit::Image AirUp() {
    return Strip("monster-dog-airup", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.legs = 0.5 + k * 0.17;
        p.squash = -0.18 + k * 0.06;
        p.lean = -0.3 + k * 0.08;
        p.lookY = -0.6;
        p.mouth = 0.4;
        DrawMonster(cr, Dog(), p, 32, kGround - 1);
    });
}

// Both tables are indexed by frame, so their length and the strip's frame count must change
// together.
toolkit::Image Stand() {
    // Lands, sits up, looks back, blinks, looks ahead and gets up to run.
    constexpr std::array<double, 10> sit{0, 0.5, 1, 1, 1, 1, 1, 1, 0.5, 0};
    constexpr std::array<double, 10> look{0.4, 0.4, 0.3, -0.9, -0.9, 0, 0.9, 0.9, 0.6, 0.5};
    return Strip("monster-dog-stand", 10, [&](cairo_t* cr, int k) {
        Pose p = At(k / 10.0);
        p.special = sit[k];
        p.squash = k == 0 ? 0.2 : 0;
        p.lookX = look[k];
        p.lookY = k == 3 || k == 4 ? -0.2 : 0;
        p.eyes = k == 5 ? Eyes::Closed : Eyes::Open;
        p.mouth = k >= 6 ? 0.4 : 0.15;
        // While it looks back the whole dog turns about halfway to the front view, not just its
        // eyes.
        p.facing = k == 3 || k == 4 ? 0.55 : 1;
        DrawMonster(cr, Dog(), p, 32, kGround);
    });
}

toolkit::Image Jump() { return Crouch("monster-dog-jump", false); }
toolkit::Image JumpDown() { return Crouch("monster-dog-jumpdown", true); }
toolkit::Image Turn() { return TurnStrip("monster-dog-turn", Dog(), 6); }
toolkit::Image Frozen() { return FrozenStrip("monster-dog-frozen", Dog()); }
toolkit::Image Knock() { return KnockStrip("monster-dog-knock", Dog()); }
toolkit::Image Wet() { return WetStrip("monster-dog-wet", Dog()); }
toolkit::Image Dead() { return DeadStrip("monster-dog-dead", Dog()); }

// Runs as the program starts. The && chain stops at the first call that returns false, leaving the
// later pictures unregistered. Each name also appears in the function that draws it, so rename
// both together.
const bool registered =
    RegisterPicture("monster-dog-run", Run) && RegisterPicture("monster-dog-fall", Fall) &&
    RegisterPicture("monster-dog-jump", Jump) && RegisterPicture("monster-dog-jumpdown", JumpDown) &&
    RegisterPicture("monster-dog-stand", Stand) && RegisterPicture("monster-dog-turn", Turn) &&
    RegisterPicture("monster-dog-airup", AirUp) && RegisterPicture("monster-dog-frozen", Frozen) &&
    RegisterPicture("monster-dog-knock", Knock) && RegisterPicture("monster-dog-wet", Wet) &&
    RegisterPicture("monster-dog-dead", Dead);

}  // namespace
}  // namespace art
