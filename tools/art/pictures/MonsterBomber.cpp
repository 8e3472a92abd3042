// The bomber: a fuse-headed mole. A plum-violet pear of a body under a bomb-shell
// helmet whose fuse fizzes on top, a big pink nose with whiskers, buck teeth, and
// broad digging claws. It scrapes a spot in the snow, pulls a bomb from behind its
// back and plonks it down in front of itself; and the bomb it leaves.
#include <algorithm>
#include <array>
#include <cmath>

#include "kit/Canvas.h"
#include "kit/MonsterKit.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace monster;

const Colour kFur = kPlum;
const Colour kBelly = LightOf(kPlum, 0.5);
const Colour kShell = Mix(kNight, kPlum, 0.55);
const Colour kBand = kGold;
const Colour kNose = kRose;
const Colour kPalm = Mix(kRose, kSnow, 0.45);
const Colour kFuse = kWood;

// The spark at the end of a fuse, flickering through four looks.
void FuseSpark(cairo_t* cr, double x, double y, double t, double size) {
    const int k = static_cast<int>(std::floor(t * 4)) % 4;
    const double r = size * std::array{1.0, 0.8, 1.1, 0.85}[k];
    Glow(cr, x, y, r * 2.4, kGold.WithAlpha(0.55));
    ShapeStyle s = Part(kGold);
    s.outline = 1.0;
    s.shade = 0.15;
    DrawShape(cr, [&](cairo_t* c) { StarPath(c, x, y, r, r * 0.45, 6 + k % 2 * 2, k * 0.4); }, s);
    SavedState saved(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.35, 0, 2 * kPi);
    SetColour(cr, kSnow);
    cairo_fill(cr);
    // Two flying sparks.
    for (int i = 0; i < 2; ++i) {
        const double a = 1.2 * k + i * 2.6;
        cairo_new_path(cr);
        cairo_arc(cr, x + std::cos(a) * r * 1.6, y + std::sin(a) * r * 1.4 - 1, 0.9, 0, 2 * kPi);
        SetColour(cr, kOrange);
        cairo_fill(cr);
    }
}

// A curl of fuse from (x, y) up to its tip, with the spark; returns nothing.
void Fuse(cairo_t* cr, double x, double y, double lean, double t, double sparkSize) {
    const double tx = x + 3 + lean, ty = y - 7;
    SavedState saved(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - 1, y - 3, x + 3 + lean * 0.5, y - 3, tx, ty);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 4.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, kFuse);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    FuseSpark(cr, tx, ty, t, sparkSize);
}

// The bomb, sitting with its bottom on groundY (or held, centred higher).
void DrawBomb(cairo_t* cr, double cx, double groundY, double t, double tilt = 0) {
    const double r = 10;
    const double cy = groundY - kLine - r;
    SavedState saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    GroundShadow(cr, 0, r + kLine - 0.5, r * 0.9, 2, tilt == 0 ? 0.3 : 0);
    ShapeStyle shell = Part(kShell, true);
    shell.light = 0.6;  // a bright rim, so that it stands out on the night world too
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 0, 0, r, r); }, shell);
    // A gold collar where the fuse comes out.
    ShapeStyle band = Part(kBand);
    band.outline = 2.0;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, Box{-4, -r - 3, 8, 5}, 1.5); }, band);
    Fuse(cr, 0.5, -r - 3, 1, t, 3.2);
}

void Claw(cairo_t* cr, double sx, double sy, double angle, double length, bool nearSide) {
    const double hx = sx + std::sin(angle) * length, hy = sy + std::cos(angle) * length;
    DrawShape(cr, [&](cairo_t* c) { CapsulePath(c, sx, sy, 2.8, hx, hy, 3.2); },
              Part(nearSide ? kFur : ShadeOf(kFur, 0.25)));
    // A broad pink palm with three white claws along the angle.
    SavedState saved(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, -angle);
    for (double dx : {-2.6, 0.0, 2.6}) {
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, dx - 1.4, 3);
            cairo_line_to(c, dx, 7.8);
            cairo_line_to(c, dx + 1.4, 3);
            cairo_close_path(c);
        }, [&] {
            ShapeStyle s = Part(kSnow);
            s.outline = 1.2;
            s.shade = 0.2;
            return s;
        }());
    }
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 0, 1.5, 4.8, 3.8); }, Part(kPalm));
}

void DrawBomber(cairo_t* cr, const Pose& p) {
    const double f = p.facing;
    const double sx = 1 + p.squash * 0.45, sy = 1 - p.squash * 0.5;
    const double rx = 13.5 * sx, ry = 14.5 * sy;
    const double bob = p.stride * 1.5 * (0.5 - 0.5 * std::cos(4 * kPi * p.gait));
    const double hip = -(kLine + 3 + p.lift + bob);
    const double cy = hip - ry;

    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        const double phi = 2 * kPi * (p.gait + i * 0.5);
        double fx = side * (5.5 - f * 1.5) - std::cos(phi) * 5.5 * p.stride + f * 1.5;
        double fy = -kLine - 2.6 - std::max(0.0, std::sin(phi)) * 4 * p.stride;
        if (p.legs > 0) fx = side * 4, fy = hip;
        if (p.legs < 0) fx = side * 11, fy = hip - 1 + std::cos(phi) * 2;
        if (p.legs == 0) fy -= p.lift;
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, fx + f * 1.5, fy, 4.8, 2.8); }, Part(kPalm));
    }

    SavedState leaning(cr);
    cairo_translate(cr, 0, hip);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, 0, -hip);

    // Claws: p.arms > 0 raises them, p.special reaches the near one forward and down
    // (scraping), p.special2 reaches both behind the back.
    const double swing = std::sin(2 * kPi * p.gait) * 0.8 * p.stride;
    const double up = std::max(0.0, p.arms), down = std::max(0.0, -p.arms);
    const double raise = 0.35 + up * 2.45 - down * 0.3 - p.special2 * 0.9;
    Claw(cr, -rx * 0.85 + f * 3.5, cy + 6, -raise - swing + f * 0.3, 4.5, false);

    // Body and belly.
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 0, cy, rx, ry); }, Part(kFur, true));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        EllipsePath(cr, 0, cy, rx, ry);
        cairo_clip(cr);
        cairo_new_path(cr);
        EllipsePath(cr, f * 4, cy + ry * 0.55, rx * 0.62, ry * 0.5);
        SetColour(cr, kBelly);
        cairo_fill(cr);
    }

    // The bomb-shell helmet and its fuse.
    const double capY = cy - ry * 0.5;
    const double capR = rx * 0.92;
    {
        auto dome = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, 0, capY + 1, capR, kPi, 2 * kPi);
            cairo_curve_to(c, capR, capY + 3.5, -capR, capY + 3.5, -capR, capY + 1);
            cairo_close_path(c);
        };
        SavedState saved(cr);
        cairo_translate(cr, f * 1, capY);
        cairo_scale(cr, 1, 0.72);
        cairo_translate(cr, 0, -capY);
        DrawShape(cr, dome, Part(kShell, true));
    }
    ShapeStyle band = Part(kBand);
    band.outline = 1.8;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, Box{-capR - 1 + f, capY, 2 * capR + 2, 3}, 1.5); }, band);
    Fuse(cr, f * 2, capY - capR * 0.72 + 1, 1 + p.lean * 6, p.time * 2, 3.4);

    // Face under the rim: eyes, the long snout, whiskers, teeth.
    const double ex = f * 4.5, ey = capY + 6.5;
    const double gap = 4.3 - f * 0.5;
    EyeLook left{p.eyes, p.lookX, p.lookY, kFur, 1};
    EyeLook right{p.eyes, p.lookX, p.lookY, kFur, -1};
    DrawEye(cr, ex - gap, ey, 3.2 * (1 - 0.15 * f), 3.8 * sy, left);
    DrawEye(cr, ex + gap, ey, 3.2, 3.8 * sy, right);
    const double nx = ex + f * 9, ny = ey + 5;
    DrawShape(cr, [&](cairo_t* c) { CapsulePath(c, ex + f * 1, ny + 1, 3.6, nx - f * 1.5, ny, 2.6); },
              Part(kBelly));
    {
        SavedState saved(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, kOutline.WithAlpha(0.85));
        cairo_set_line_width(cr, 1.0);
        for (double side : {-1.0, 1.0}) {
            for (double dy : {-1.0, 1.2}) {
                cairo_move_to(cr, nx + side * 2.5, ny + dy * 0.6);
                cairo_line_to(cr, nx + side * 8, ny + dy * 1.8);
            }
        }
        cairo_stroke(cr);
        // Mouth and buck teeth.
        const double mx = ex + f * 3.5, my = ny + 4;
        if (p.mouth > 0.3) {
            cairo_new_path(cr);
            EllipsePath(cr, mx, my + 1, 2.2 + p.mouth, 1.2 + p.mouth * 1.8);
            SetColour(cr, kOutline);
            cairo_fill(cr);
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - 3, my - 0.4);
            cairo_curve_to(cr, mx - 1, my + 1.2, mx + 1, my + 1.2, mx + 3, my - 0.4);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_rectangle(cr, mx - 1.8, my + 0.4, 3.6, 2.6);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke_preserve(cr);
        SetColour(cr, kSnow);
        cairo_fill(cr);
        cairo_move_to(cr, mx, my + 0.4);
        cairo_line_to(cr, mx, my + 3);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    ShapeStyle nose = Part(kNose, true);
    nose.outline = 2.0;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, nx, ny, 3.2, 2.8); }, nose);

    // Near claw in front: at the side, reaching forward and down when it scrapes.
    const double reach = p.special;
    const double nearAngle = raise - swing + 0.2 - f * 0.1 + reach * 0.9;
    Claw(cr, rx * 0.8 - f * 1, cy + 6.5 + f * 1.5, nearAngle, 4.5 + reach * 2, true);
}

const Kind& Bomber() {
    static const Kind kind = [] {
        Kind k;
        k.draw = DrawBomber;
        k.height = 34;
        k.centreY = 19;
        k.backReach = 14.5;
        k.faceX = 5;
        k.faceY = 21;
        k.colour = kFur;
        k.rest.eyes = Eyes::Open;
        k.rest.lookX = 0.4;
        return k;
    }();
    return kind;
}

Pose At(double time) {
    Pose p = Bomber().rest;
    p.time = time;
    return p;
}

toolkit::Image Run() {
    return Strip("monster-bomber-run", 8, [](cairo_t* cr, int k) {
        Pose p = At(k / 8.0);
        p.gait = k / 8.0;
        p.stride = 1;
        p.lean = 0.1;
        p.lookX = 0.7;
        DrawMonster(cr, Bomber(), p, 32, kGround);
    });
}

toolkit::Image Fall() {
    return Strip("monster-bomber-fall", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.gait = k / 4.0;
        p.legs = -0.6;
        p.arms = 0.85 + 0.15 * std::sin(2 * kPi * k / 4.0);
        p.eyes = Eyes::Wide;
        p.mouth = 0.6;
        p.lookY = 0.7;
        DrawMonster(cr, Bomber(), p, 32, kGround - 2);
    });
}

toolkit::Image Crouch(const std::string& name, bool down) {
    constexpr std::array<double, 4> squash{0.12, 0.25, 0.34, -0.12};
    return Strip(name, 4, [down, &squash](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = squash[k];
        p.arms = k < 3 ? -0.6 : 0.7;
        p.lookY = down ? 0.9 : -0.8;
        p.lean = down ? 0.12 : -0.04;
        p.eyes = k == 2 ? Eyes::Angry : Eyes::Open;
        DrawMonster(cr, Bomber(), p, 32, kGround);
        if (k == 3) {
            DustPuff(cr, 32 - 12, kGround, 3.5, 0.8);
            DustPuff(cr, 32 + 12, kGround, 3.5, 0.8);
        }
    });
}

toolkit::Image AirUp() {
    return Strip("monster-bomber-airup", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = -0.22 + k * 0.07;
        p.legs = 0.4 + k * 0.2;
        p.arms = 1 - k * 0.15;
        p.lookY = -0.6;
        DrawMonster(cr, Bomber(), p, 32, kGround);
    });
}

// Planting a bomb: the mole (SetBomb) and, drawn under it 24 px ahead, the bomb and
// the spot it goes on (BombDrop). Both run frame for frame together; a bomb in front
// of the mole is drawn by BombDrop, one over or behind it by SetBomb.
constexpr int kPlantFrames = 12;
constexpr double kAhead = 24;

struct Carried {
    bool shown;
    double x, ground, tilt;  // x from the mole's middle, the bomb's bottom above the ground
};

Carried BombAt(int k) {
    switch (k) {
    case 6: return {true, -2, 31, -0.3};
    case 7: return {true, 9, 26, 0.25};
    case 8: return {true, 19, 8, 0.15};
    case 9: return {true, kAhead, 2.5, -0.06};
    default: return {k >= 10, kAhead, 0, 0};
    }
}

toolkit::Image SetBomb() {
    return Strip("monster-bomber-setbomb", kPlantFrames, [](cairo_t* cr, int k) {
        Pose p = At(k / 12.0);
        if (k == 0) {
            p.squash = 0.08;
            p.lookY = 0.6;
        } else if (k <= 3) {
            p.special = k % 2 == 1 ? 1 : 0.4;  // scraping the spot ahead
            p.lean = 0.12;
            p.lookY = 0.8;
            p.eyes = Eyes::Angry;
        } else if (k <= 5) {
            p.special2 = 1;  // reaching behind its back
            p.lean = -0.1;
            p.lookX = -0.5;
            p.lookY = -0.2;
        } else if (k <= 7) {
            p.arms = k == 6 ? 1 : 0.6;
            p.lean = k == 6 ? -0.08 : 0.08;
            p.lookY = -0.6;
            p.eyes = Eyes::Wide;
        } else if (k <= 9) {
            p.special = 0.8;
            p.squash = 0.1;
            p.lean = 0.16;
            p.lookY = 0.7;
        } else {
            p.eyes = k == 10 ? Eyes::Happy : Bomber().rest.eyes;
            p.squash = k == 10 ? -0.04 : 0;
        }
        const Carried b = BombAt(k);
        // Held up over its head the bomb is behind the raised claws; swung down, in front.
        const bool behind = b.shown && b.x < 0;
        if (behind) DrawBomb(cr, 32 + b.x, kGround - b.ground, (k + 1) / 4.0, b.tilt);
        DrawMonster(cr, Bomber(), p, 32, kGround);
        if (b.shown && b.x >= 0 && b.x < 4) DrawBomb(cr, 32 + b.x, kGround - b.ground, (k + 1) / 4.0, b.tilt);
    });
}

toolkit::Image BombDrop() {
    return Strip("monster-bomber-bombdrop", kPlantFrames, [](cairo_t* cr, int k) {
        const double spotX = 32;  // this frame is drawn 24 px ahead of the mole
        if (k < 10) {
            // The scraped spot in the snow, and flecks thrown up while it scrapes.
            const double fade = k <= 8 ? 1 : 0.5;
            GroundShadow(cr, spotX, kGround - 1.5, 10, 2.2, 0.35 * fade);
            cairo_new_path(cr);
            EllipsePath(cr, spotX, kGround - 2, 7, 1.4);
            SetColour(cr, kSnowShade.WithAlpha(0.9 * fade));
            cairo_fill(cr);
        }
        if (k >= 1 && k <= 4) {
            for (int i = 0; i < 3; ++i) {
                const double age = k - 1 - (i % 2) * 0.5;
                if (age < 0) continue;
                const double bx = spotX - 6 + i * 5 + age * 3, by = kGround - 4 - age * 5 + age * age * 1.2;
                SnowBit(cr, bx, by, 1.8, 1 - age * 0.25);
            }
        }
        const Carried b = BombAt(k);
        if (b.shown && b.x >= 4) DrawBomb(cr, spotX + b.x - kAhead, kGround - b.ground, (k + 1) / 4.0, b.tilt);
        if (k == 9) DustPuff(cr, spotX - 12, kGround, 3, 0.7);
    });
}

toolkit::Image Bomb() {
    // Sitting on the floor, fuse fizzing; frame 0 is the last frame of BombDrop.
    return Strip("monster-bomber-bomb", 4, [](cairo_t* cr, int k) { DrawBomb(cr, 32, kGround, (k + 12) / 4.0); });
}

toolkit::Image Jump() { return Crouch("monster-bomber-jump", false); }
toolkit::Image JumpDown() { return Crouch("monster-bomber-jumpdown", true); }
toolkit::Image Turn() { return TurnStrip("monster-bomber-turn", Bomber(), 6); }
toolkit::Image Frozen() { return FrozenStrip("monster-bomber-frozen", Bomber()); }
toolkit::Image Knock() { return KnockStrip("monster-bomber-knock", Bomber()); }
toolkit::Image Wet() { return WetStrip("monster-bomber-wet", Bomber()); }
toolkit::Image Dead() { return DeadStrip("monster-bomber-dead", Bomber()); }

const bool registered =
    RegisterPicture("monster-bomber-run", Run) && RegisterPicture("monster-bomber-fall", Fall) &&
    RegisterPicture("monster-bomber-jump", Jump) && RegisterPicture("monster-bomber-jumpdown", JumpDown) &&
    RegisterPicture("monster-bomber-turn", Turn) && RegisterPicture("monster-bomber-airup", AirUp) &&
    RegisterPicture("monster-bomber-frozen", Frozen) && RegisterPicture("monster-bomber-knock", Knock) &&
    RegisterPicture("monster-bomber-wet", Wet) && RegisterPicture("monster-bomber-dead", Dead) &&
    RegisterPicture("monster-bomber-setbomb", SetBomb) && RegisterPicture("monster-bomber-bombdrop", BombDrop) &&
    RegisterPicture("monster-bomber-bomb", Bomb);

}  // namespace
}  // namespace art
