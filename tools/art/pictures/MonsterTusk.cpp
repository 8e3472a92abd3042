// The tusk: a charging walrus-boar. A bulky brown barrel on four stumpy legs, a dark
// bristly mane, a broad pink snout, two ivory tusks curving up from its jaw and a
// curly tail. When it charges, two little snowy wings pop out of its back and buzz
// it through the air, tusks first, until it crashes into a wall.
#include <algorithm>
#include <array>
#include <cmath>

#include "kit/Canvas.h"
#include "kit/MonsterKit.h"
#include "kit/Registry.h"

namespace art {
namespace {

using namespace palette;
using namespace monster;

// Draws the sprite strips of a four-legged charging monster as cairo vector shapes. DrawTusk turns
// a Pose into the figure, painting from the far side to the near one and blending between front
// and side view by p.facing. TuskKind() pairs it with its measurements and rest pose, and the
// strip functions change copies of that pose by frame number before passing them to DrawMonster.
// The strips of the charge follow on from one another, so the pose values where FlyJump ends and
// Fly begins belong together.
const Colour kHide = kWood;
const Colour kFarHide = ShadeOf(kWood, 0.3);
const Colour kMane = ShadeOf(kWood, 0.6);
const Colour kSnout = Mix(kRose, kWood, 0.35);
const Colour kIvory = Mix(kSnow, kGold, 0.18);
const Colour kHoof = Mix(kDeepShadow, kWood, 0.3);

void Tusk(cairo_t* cr, double x, double y, double f, double scale, bool nearSide) {
    ShapeStyle s = Part(nearSide ? kIvory : ShadeOf(kIvory, 0.2));
    s.outline = 2.0;
    DrawShape(cr, [&](cairo_t* c) {
        // The reach depends on the facing: 7 * scale from the side, 2 * scale from the front, with
        // the tip always 5.5 * scale above the root. The -0.2 passed for the second front tusk
        // gives a reach of 1, so it stands nearly upright.
        const double dx = (2 + 5 * f) * scale;
        cairo_move_to(c, x - 2, y);
        cairo_curve_to(c, x - 1, y + 3.5 * scale, x + dx, y + 3 * scale, x + dx + 1.5 * scale, y - 5.5 * scale);
        cairo_curve_to(c, x + dx - 1, y - 1 * scale, x + 1, y - 0.5, x + 2, y - 2);
        cairo_close_path(c);
    }, s);
}

// A little feathered wing on the back, swept back; `beat` -1..1 sets how far it is
// raised. A buzzing wing leaves a faint copy of itself at the other end of the beat.
void WingShape(cairo_t* cr, double x, double y, double beat, double size, bool nearSide, double alpha) {
    SavedState saved(cr);
    // Everything up to the pop is painted into a group, so alpha fades the finished wing as one
    // picture. Faded separately, fill, outline and feather lines would show through each other.
    // The pop also undoes the translate, rotate and scale below.
    cairo_push_group(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, 0.15 - beat * 0.6);
    cairo_scale(cr, size, size);
    auto shape = [](cairo_t* c) {
        cairo_move_to(c, 2, 1);
        cairo_curve_to(c, 4, -5, 0, -11, -6, -14);
        cairo_curve_to(c, -7, -12, -8, -11, -10, -10.5);
        cairo_curve_to(c, -8, -8.5, -9, -7, -11, -6);
        cairo_curve_to(c, -8.5, -4, -8.5, -2.5, -10, -1.5);
        cairo_curve_to(c, -6, 1, -2, 2, 2, 1);
        cairo_close_path(c);
    };
    ShapeStyle st = Part(nearSide ? kSnow : kSnowShade);
    // cairo_scale thickens lines along with the wing, so dividing by size keeps the outline at
    // kLine while the wings grow. The size must be above 0, which the early return in BackWing
    // sees to.
    st.outline = kLine / size;
    DrawShape(cr, shape, st);
    // Feather lines.
    SetColour(cr, ShadeOf(kSnowShade, 0.25));
    cairo_set_line_width(cr, 1.0 / size);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -1, -1);
    cairo_line_to(cr, -8, -9.5);
    cairo_move_to(cr, -1, 0);
    cairo_line_to(cr, -8, -5);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void BackWing(cairo_t* cr, double x, double y, double beat, double size, bool nearSide) {
    if (size <= 0) return;
    // The faint copy goes first, so the solid wing covers it where they cross.
    WingShape(cr, x, y, -beat, size, nearSide, 0.4);
    WingShape(cr, x, y, beat, size, nearSide, 1.0);
}

void DrawTusk(cairo_t* cr, const Pose& p) {
    const double f = p.facing;
    const double sx = 1 + p.squash * 0.4, sy = 1 - p.squash * 0.5;
    // The sine makes two waves per gait cycle and its negative halves are cut off, so the body
    // rises twice a stride, by 1.8 at gait 0.125 and 0.625 with stride 1, and does not dip in
    // between.
    const double bob = p.stride * 1.8 * std::max(0.0, std::sin(4 * kPi * p.gait));
    const double brx = (12.5 + 4 * f) * sx, bry = 11 * sy;
    const double bx = -3.5 * f;
    const double hip = -(kLine + 5.5 * sy + p.lift + bob);
    const double cy = hip - bry + 3;
    const double wings = p.special2;  // 0 none, 1 out and buzzing

    auto leg = [&](bool front, bool nearSide) {
        // Puts the feet a quarter of a cycle apart: near hind 0, far hind 0.25, near front 0.5,
        // far front 0.75.
        const double offset = (front ? 0.5 : 0.0) + (nearSide ? 0.0 : 0.25);
        const double phi = 2 * kPi * (p.gait + offset);
        const double along = front ? 1 : -1, across = nearSide ? 1 : -1;
        // At facing 1 the hips split into front and hind, with near and far in the same place. At
        // facing 0 they split 6 to either side, and front and hind coincide.
        const double hx = bx + along * brx * 0.55 * f + across * (1 - f) * 6;
        const double hy = cy + bry * 0.55;
        double px = hx + std::sin(phi) * 5 * p.stride * f;
        // cos(phi) is positive just while sin(phi) is growing, so a foot is raised as it swings
        // forward and flat on the ground as it moves back. Changing one without the other would
        // spoil the step.
        double py = -kLine - 2 - std::max(0.0, std::cos(phi)) * 3.5 * p.stride - p.lift * 0.4;
        // A non-zero p.legs replaces the stride. Above 0 the feet are swept back: from the side,
        // legs 1 puts the front feet 7 behind their hips and the hind ones 3. Below 0 they splay:
        // Land's -0.4 moves them 2.8 outwards.
        if (p.legs > 0) {
            px = hx - along * 2 - 5 * p.legs * f;
            py = hy + 5;
        } else if (p.legs < 0) {
            px = hx + (along * f + across * (1 - f)) * 7 * -p.legs;
            py = hy + 4 + std::cos(phi) * 1.5;
        }
        const Colour c = nearSide ? kHide : kFarHide;
        DrawShape(cr, [&](cairo_t* g) { CapsulePath(g, hx, hy, 4.2, px, py - 1.5, 3.4); }, Part(c));
        DrawShape(cr, [&](cairo_t* g) { RoundedRectPath(g, Box{px - 3.6, py - 2.5, 7.2, 4.5}, 2); }, Part(kHoof));
    };

    SavedState pitch(cr);
    // Turns about the centre of the barrel, so p.lean pitches the whole animal, feet included,
    // until the function ends. A positive lean is clockwise on screen, which is nose down for a
    // monster facing right.
    cairo_translate(cr, bx, cy);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, -bx, -cy);

    leg(false, false);
    leg(true, false);
    // The far wing gets -p.special and the near one p.special, so the two beat against each other.
    if (wings > 0) BackWing(cr, bx - 1 - f * 3, cy - bry + 4, -p.special, 0.95 * wings, false);

    // Curly tail.
    {
        SavedState saved(cr);
        const double tx = bx - brx * 0.95 * f - (1 - f) * 3, ty = cy - 3;
        cairo_new_path(cr);
        cairo_move_to(cr, tx + 2, ty + 1);
        cairo_curve_to(cr, tx - 4, ty - 1, tx - 5, ty - 6, tx - 2, ty - 6.5);
        cairo_curve_to(cr, tx, ty - 6.8, tx, ty - 3.5, tx - 2.5, ty - 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        SetColour(cr, kHide);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }

    // Bristly mane along the back, then the barrel body and its paler belly.
    DrawShape(cr, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        const int spikes = 6;
        for (int i = 0; i <= spikes * 2; ++i) {
            // The angles run over the top of the barrel from the rear towards the head. Of the 13
            // points the odd ones stand out to 1.3, which makes six spikes. The barrel is painted
            // over them, so only what sticks out shows.
            const double a = kPi * (1.12 + 0.62 * i / (spikes * 2.0));
            const double r = i % 2 == 0 ? 1.0 : 1.3;
            const double x = bx + f * 2 + std::cos(a) * brx * 0.95 * r, y = cy - 1 + std::sin(a) * bry * r;
            if (i == 0) cairo_move_to(c, x, y + 4);
            cairo_line_to(c, x, y);
        }
        cairo_line_to(c, bx + f * 2 + brx * 0.2, cy);
        cairo_close_path(c);
    }, Part(kMane));
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, bx, cy, brx, bry); }, Part(kHide, true));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        EllipsePath(cr, bx, cy, brx, bry);
        cairo_clip(cr);
        cairo_new_path(cr);
        // The pale ellipse reaches 1.3 * bry below the centre, past the edge of the barrel, and
        // the clip trims it there.
        EllipsePath(cr, bx + 2 * f, cy + bry * 0.85, brx * 0.75, bry * 0.45);
        SetColour(cr, LightOf(kHide, 0.35));
        cairo_fill(cr);
    }

    // Seen from the front the head comes before the legs; from the side they are in front.
    const bool headInFront = f < 0.5;
    // The near legs are drawn either here or at the very end, both places testing the same flag,
    // so they appear once in every view.
    if (headInFront) {
        leg(false, true);
        leg(true, true);
    }

    // Head: ear, skull, brow and eyes, snout, tusks.
    const double hx = bx + brx * 0.62 * f + 2.5 * f, hy = cy - 1.5;
    DrawShape(cr, [&](cairo_t* c) {
        const double ex = hx - 3 * f - (1 - f) * 6, ey = hy - 8;
        cairo_move_to(c, ex - 3, ey + 3);
        cairo_line_to(c, ex - 1, ey - 4);
        cairo_line_to(c, ex + 3.5, ey + 2);
        cairo_close_path(c);
    }, Part(kMane));
    if (f < 0.999) {
        DrawShape(cr, [&](cairo_t* c) {
            const double ex = hx + 6 - f * 6, ey = hy - 8;
            cairo_move_to(c, ex - 3.5, ey + 2);
            cairo_line_to(c, ex + 1, ey - 4);
            cairo_line_to(c, ex + 3, ey + 3);
            cairo_close_path(c);
        }, Part(kMane));
    }
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, hx, hy, 10, 9.2 * sy); }, Part(kHide, true));
    const double snx = hx + f * 8.5, sny = hy + 2.5;
    Tusk(cr, snx - 5.5 + (1 - f) * 0.5, sny + 3.2, f, 0.85, false);
    const double ex = hx + f * 3.5, ey = hy - 3.2;
    const double gap = 3.8 - f * 0.6;
    EyeLook left{p.eyes, p.lookX, p.lookY, kHide, 1};
    EyeLook right{p.eyes, p.lookX, p.lookY, kHide, -1};
    DrawEye(cr, ex - gap, ey, 2.8 * (1 - 0.2 * f), 3.3 * sy, left);
    DrawEye(cr, ex + gap, ey, 2.8, 3.3 * sy, right);
    {
        // A heavy brow.
        SavedState saved(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, ex - gap - 3.5, ey - 4.5);
        cairo_curve_to(cr, ex - 1, ey - 2.2, ex + 1, ey - 2.2, ex + gap + 3.5, ey - 4.8);
        SetColour(cr, kMane);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    ShapeStyle snout = Part(kSnout);
    snout.outline = 2.0;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, snx, sny, 3 + 2 * (1 - f) + 1.2 * f, 4.2 * sy); }, snout);
    for (double side : {-1.0, 1.0}) {
        SavedState saved(cr);
        cairo_new_path(cr);
        EllipsePath(cr, snx + side * 1.3 + f * 0.6, sny, 0.8, 1.4);
        SetColour(cr, ShadeOf(kSnout, 0.6));
        cairo_fill(cr);
    }
    if (p.mouth > 0.3) {
        SavedState saved(cr);
        cairo_new_path(cr);
        EllipsePath(cr, snx - 3 * f, sny + 5.5, 2.2 + p.mouth, 1 + p.mouth * 1.6);
        SetColour(cr, kOutline);
        cairo_fill(cr);
    }
    Tusk(cr, snx + 1.5 - (1 - f) * 5, sny + 3.5, f, 1.0, true);
    // Seen from the front, a second near tusk is needed: at facing 0 the pair sits 3.5 left and
    // 4.5 right of the snout's centre.
    if (f < 0.6) Tusk(cr, snx + 4.5 * (1 - f), sny + 3.5, -0.2, 1.0, true);

    if (wings > 0) BackWing(cr, bx + 3 - f * 3, cy - bry + 3, p.special, 1.05 * wings, true);

    if (!headInFront) {
        leg(false, true);
        leg(true, true);
    }
}

const Kind& TuskKind() {
    static const Kind kind = [] {
        Kind k;
        k.draw = DrawTusk;
        k.height = 31;
        k.centreY = 17;
        k.backReach = 10;
        k.lieAngle = -kPi;
        k.faceX = 12;
        k.faceY = 22;
        k.colour = kHide;
        k.rest.eyes = Eyes::Angry;
        k.rest.lookX = 0.6;
        return k;
    }();
    return kind;
}

Pose At(double time) {
    Pose p = TuskKind().rest;
    p.time = time;
    return p;
}

// Steam snorted from the snout.
void Snort(cairo_t* cr, double x, double y, double age) {
    for (int i = 0; i < 2; ++i) {
        // age counts frames since the snort. The strength 1 - age * 0.28 is down to 0.16 at age 3
        // and would be negative at 4, so callers keep to 0..3.
        const double d = age * 4 + i * 3;
        DustPuff(cr, x + d, y - i * 3 - age, 2.2 + age * 0.8 - i * 0.5, 1 - age * 0.28);
    }
}

toolkit::Image Run() {
    // Three strides; it snorts in the last.
    return Strip("monster-tusk-run", 24, [](cairo_t* cr, int k) {
        Pose p = At(k / 24.0);
        // The gait wraps every 8 frames, which gives three strides in the 24 while time goes round
        // once.
        p.gait = (k % 8) / 8.0;
        p.stride = 1;
        p.lean = 0.04 * std::sin(2 * kPi * p.gait);
        DrawMonster(cr, TuskKind(), p, 32, kGround);
        if (k >= 18 && k <= 21) Snort(cr, 56, 48, k - 18);
        if (k % 8 == 3) DustPuff(cr, 32 - 17, kGround, 3, 0.7);
    });
}

toolkit::Image Fly() {
    // Level through the air, tusks first, wings buzzing.
    return Strip("monster-tusk-fly", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.legs = 1;
        p.special2 = 1;
        // The beat flips on every frame. The strip needs an even number of frames, or the wings
        // would hold still for a frame where the loop joins.
        p.special = k % 2 == 0 ? 1 : -0.6;
        p.squash = -0.08;
        p.lean = 0.06;
        p.lift = 2 + (k % 2) * 1.0;
        p.mouth = 0.5;
        p.lookX = 0.9;
        SpeedLines(cr, 12, 40 + (k % 2), 9 + (k % 2) * 3, 5, 3, 0.9);
        DrawMonster(cr, TuskKind(), p, 32, kGround);
    });
}

toolkit::Image FlyJump() {
    // Paws the ground and snorts, then leaps with its wings popping out.
    return Strip("monster-tusk-flyjump", 6, [](cairo_t* cr, int k) {
        Pose p = At(k / 6.0);
        if (k < 3) {
            p.squash = 0.1 + k * 0.08;
            p.lean = 0.1 + k * 0.04;
            // At gait 0.25 the near front foot is at sin -1 and so slides 5 * 0.6 = 3 back. Frames
            // 0 and 2 stand at gait 0, where it is level with its hip, and this makes the pawing.
            p.gait = k == 1 ? 0.25 : 0;
            p.stride = 0.6;
            p.eyes = Eyes::Angry;
            DrawMonster(cr, TuskKind(), p, 32, kGround);
            Snort(cr, 55, 50, k);
            if (k == 1) DustPuff(cr, 32 - 16, kGround, 3.5, 0.8);
        } else {
            // t is 0, 0.5 and 1 over frames 3 to 5. At 1 squash is -0.08, lean 0.06, legs 1 and
            // the wings full size, the values Fly holds; change them together or the join will
            // jump.
            const double t = (k - 3) / 2.0;
            p.squash = -0.15 + t * 0.07;
            p.lean = -0.12 + t * 0.18;
            p.legs = 0.5 + t * 0.5;
            p.special2 = 0.4 + 0.6 * t;
            p.special = k % 2 == 0 ? 1 : -0.6;
            p.lift = 2 + t * 2;
            p.mouth = 0.5;
            DrawMonster(cr, TuskKind(), p, 32, kGround);
            if (k == 3) DustPuff(cr, 32 - 14, kGround, 4.5, 0.9);
        }
    });
}

toolkit::Image Land() {
    // Smacks into the wall ahead, bounces back off it seeing stars, drops to its feet
    // and shakes its head.
    constexpr std::array<double, 8> shift{-6, -8, -9, -8, -6, -4, -2, 0};
    // One entry per frame, like shift. The lift reaches 0 on frame 5, and the landing squash of
    // 0.18, the legs' return to 0 and the dust puff below are all timed to that frame.
    constexpr std::array<double, 8> lift{2, 3, 5, 4, 2, 0, 0, 0};
    return Strip("monster-tusk-land", 8, [&](cairo_t* cr, int k) {
        Pose p = At(k / 8.0);
        p.squash = k == 0 ? 0.3 : (k == 5 ? 0.18 : 0);
        p.eyes = k < 6 ? Eyes::Dizzy : (k == 6 ? Eyes::Squeeze : Eyes::Angry);
        p.legs = k < 5 ? -0.4 : 0;
        p.lift = lift[k];
        p.lean = k == 0 ? -0.05 : (k < 4 ? -0.25 + k * 0.04 : 0);
        p.mouth = k < 5 ? 0.6 : 0;
        p.special2 = k < 3 ? 1 - k * 0.35 : 0;
        p.shiver = k == 6 ? 1.2 : (k == 7 ? -0.5 : 0);
        if (k == 0) {
            // The blow: a white burst at the wall.
            ShapeStyle s = Part(kSnow);
            s.outline = 1.5;
            DrawShape(cr, [](cairo_t* c) { StarPath(c, 54, 42, 9, 4.5, 8, 0.15); }, s);
        }
        DrawMonster(cr, TuskKind(), p, 32 + shift[k], kGround);
        if (k >= 1 && k <= 5) DizzyStars(cr, 30 + shift[k], 20, 9, 3, k * 0.12, 3);
        if (k == 5) DustPuff(cr, 32 - 14, kGround, 4, 0.8);
    });
}

toolkit::Image Jump() {
    // The lambda below holds this array by reference and reads squash[k] unchecked, so it needs an
    // entry for each of the 4 frames.
    constexpr std::array<double, 4> squash{0.1, 0.22, 0.3, -0.1};
    return Strip("monster-tusk-jump", 4, [&](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = squash[k];
        p.lean = k == 3 ? -0.2 : -0.05;
        p.lookY = -0.8;
        DrawMonster(cr, TuskKind(), p, 32, kGround);
        if (k == 3) DustPuff(cr, 32 - 15, kGround, 3.5, 0.8);
    });
}

toolkit::Image AirUp() {
    return Strip("monster-tusk-airup", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.legs = 0.5 + k * 0.15;
        p.squash = -0.15 + k * 0.05;
        p.lean = -0.2 + k * 0.06;
        p.lookY = -0.6;
        DrawMonster(cr, TuskKind(), p, 32, kGround - 1);
    });
}

toolkit::Image Fall() {
    return Strip("monster-tusk-fall", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        // A quarter cycle per frame hands each foot the phase of another, so all four paddle 1.5
        // up and down and are back where they began after four frames.
        p.gait = k / 4.0;
        p.legs = -0.5;
        p.eyes = Eyes::Wide;
        p.mouth = 0.6;
        p.lookY = 0.8;
        p.lean = 0.12;
        DrawMonster(cr, TuskKind(), p, 32, kGround - 3);
    });
}

toolkit::Image Turn() { return TurnStrip("monster-tusk-turn", TuskKind(), 6); }
toolkit::Image Frozen() { return FrozenStrip("monster-tusk-frozen", TuskKind()); }
toolkit::Image Knock() { return KnockStrip("monster-tusk-knock", TuskKind()); }
toolkit::Image Wet() { return WetStrip("monster-tusk-wet", TuskKind()); }
toolkit::Image Dead() { return DeadStrip("monster-tusk-dead", TuskKind()); }

// Registration happens as a side effect of initialising this constant. With && the chain stops at
// the first call that returns false, and the strips after it are not registered.
const bool registered =
    RegisterPicture("monster-tusk-fly", Fly) && RegisterPicture("monster-tusk-flyjump", FlyJump) &&
    RegisterPicture("monster-tusk-land", Land) && RegisterPicture("monster-tusk-airup", AirUp) &&
    RegisterPicture("monster-tusk-fall", Fall) && RegisterPicture("monster-tusk-run", Run) &&
    RegisterPicture("monster-tusk-jump", Jump) && RegisterPicture("monster-tusk-turn", Turn) &&
    RegisterPicture("monster-tusk-frozen", Frozen) && RegisterPicture("monster-tusk-knock", Knock) &&
    RegisterPicture("monster-tusk-wet", Wet) && RegisterPicture("monster-tusk-dead", Dead);

}  // namespace
}  // namespace art
