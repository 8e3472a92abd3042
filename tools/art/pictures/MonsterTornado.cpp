// The tornado: a spinning whirlwind sprite. A turquoise funnel of swirling bands,
// wide at the top where its cheeky face is and narrowing to a tip that twists along
// the ground, with white streaks spinning round it and two wispy curls for arms. It
// winds itself up to fly after the hero and hurls little whirlwinds at him.
#include <algorithm>
#include <array>
#include <cmath>

#include "kit/Canvas.h"
#include "kit/MonsterKit.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Strip.h"

namespace art {
namespace {

using namespace palette;
using namespace monster;

// Draws the monster's sprite strips, and those of the bullet it throws, as cairo vector shapes.
// DrawTornado turns a Pose into a figure, and Tornado() pairs it with its measurements and rest
// pose. A strip function such as Run turns the frame number k into a changed copy of that rest
// pose, hands it to DrawMonster and then lays extras such as GroundSwirl over it. Nothing drawn is
// carried from one frame to the next, so a loop joins only if the formulas in k come round by
// themselves.
const Colour kWind = Mix(Mix(kSky, kPine, 0.42), kLeaf, 0.15);
const Colour kWindDark = ShadeOf(kWind, 0.35);
const Colour kStreak = kSnow;

// Must stay at 2 or more: t is spread over 0..1 by dividing by kBands - 1, and the arms hang on
// bands[1].
constexpr int kBands = 5;

struct Band {
    double x, y, rx, ry;
};

// pose.special is how fast it spins (0..1, it widens too); pose.time turns the streaks.
void DrawTornado(cairo_t* cr, const Pose& p) {
    const double f = p.facing;
    const double spin = p.special;
    // Squash widens and flattens; spin widens a little more and lowers slightly. In the deepest
    // crouch of Jump (frame 2: squash 0.34, special 0.7) sx is 1.153 * 1.084 = 1.25 and sy is 1 -
    // 0.17 - 0.035 = 0.795.
    const double sx = (1 + p.squash * 0.45) * (1 + spin * 0.12), sy = 1 - p.squash * 0.5 - spin * 0.05;
    const double base = -(kLine + 1.5 + p.lift);
    const double height = 36 * sy;
    const double turn = 2 * kPi * p.time;

    std::array<Band, kBands> bands;
    for (int i = 0; i < kBands; ++i) {
        const double t = static_cast<double>(i) / (kBands - 1);  // 0 top .. 1 bottom
        // With height = 36 * sy the top band sits 27 * sy above base and the bottom one 3 * sy
        // above it. That is 6 * sy between neighbours, close enough for them to overlap and fill
        // as one solid shape.
        const double y = base - height + 9 * sy + t * (height - 12 * sy);
        // The factor t pins the top band, where the face is, and gives the lowest the full swing:
        // up to 1.44 with stride 0, 2.88 with stride 1. The sine runs twice while time goes from 0
        // to 1, so the sway loops over a whole unit of time.
        const double sway = std::sin(turn * 2 + t * 2.2) * 2.4 * t * (0.6 + p.stride * 0.6);
        const double trail = -p.lean * 22 * t;  // the tip drags behind when it leans
        bands[i] = {sway + trail + f * 1.5 * (1 - t), y, (16.5 - 11.5 * t) * sx * (1 - 0.04 * f), (6.5 - 2.5 * t) * sy};
    }
    // Only builds the path, on whichever context it is given, because the same outline is needed
    // twice: for DrawShape to fill, then as the clip for the edge lines and streaks.
    auto funnel = [&](cairo_t* c) {
        for (const Band& b : bands) EllipsePath(c, b.x, b.y, b.rx, b.ry);
        // The twisting tip down to the ground.
        const Band& last = bands.back();
        // The tip goes 1.6 times as far sideways as the last band, so the tail whips more than the
        // funnel above it. Its end stays level with base whatever the sway.
        CapsulePath(c, last.x, last.y, last.rx * 0.7, last.x * 1.6 - p.lean * 6, base + 0.3, 1.8);
    };

    // Arms: wispy curls off the second band.
    const double up = std::max(0.0, p.arms);
    // Strokes one curl twice along the same path: 5.5 wide in the outline colour, then 2.6 in a
    // light wind colour, which leaves 1.45 of outline on each side. cairo_stroke_preserve keeps
    // the path for the second pass; a plain cairo_stroke would clear it.
    auto arm = [&](double side) {
        const Band& b = bands[1];
        const double ax = b.x + side * (b.rx - 1.5), ay = b.y + 1;
        const double lift = up * 9 - std::max(0.0, -p.arms) * 3;
        SavedState saved(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, ax, ay);
        cairo_curve_to(cr, ax + side * 5, ay - lift * 0.3, ax + side * 8, ay - lift - 2, ax + side * 5.5, ay - lift - 4);
        cairo_curve_to(cr, ax + side * 4, ay - lift - 5, ax + side * 3, ay - lift - 3, ax + side * 4.5, ay - lift - 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke_preserve(cr);
        SetColour(cr, LightOf(kWind, 0.3));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    };
    // This arm goes down before the body, which covers its root. The other one is drawn last of
    // all and lies over the funnel.
    arm(-1);

    ShapeStyle body = Part(kWind);
    body.shade = 0.28;
    DrawShape(cr, funnel, body);
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        funnel(cr);
        // The clip ends with this block's saved state. Left in force it would cut off the curl on
        // the head and the second arm, which stick out past the funnel.
        cairo_clip(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The lower edge of each band, and white streaks whirling round the front.
        for (int i = 1; i < kBands; ++i) {
            // Starting at 1 and reading i - 1 leaves out the last band, which runs on into the tip
            // and gets no edge line.
            const Band& b = bands[i - 1];
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 0);
            cairo_new_path(cr);
            for (int s = 0; s <= 16; ++s) {
                const double a = kPi * s / 16.0;
                const double x = b.x + b.rx * std::cos(a) * 0.96, y = b.y + b.ry * std::sin(a);
                if (s == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            SetColour(cr, kWindDark.WithAlpha(0.7));
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
        for (int i = 0; i < kBands; ++i) {
            const Band& b = bands[i];
            for (int s = 0; s < 2; ++s) {
                // Two whole turns a strip, so that the loops join.
                const double a0 = std::fmod(turn * 2 + i * 1.1 + s * kPi, 2 * kPi);
                cairo_new_path(cr);
                bool started = false;
                for (int j = 0; j <= 8; ++j) {
                    const double a = a0 + j * 0.12;
                    // A streak spans 8 * 0.12 = 0.96 rad and the hidden stretch is about 2.94 rad,
                    // so a streak can lose its start or its end here but not its middle. The pen
                    // is therefore put down only once, and a wholly hidden streak leaves an empty
                    // path that draws nothing.
                    if (std::sin(a) < -0.1) continue;  // round the back: hidden
                    const double x = b.x + b.rx * 0.9 * std::cos(a), y = b.y + b.ry * 0.6 * std::sin(a) - 1;
                    if (!started) cairo_move_to(cr, x, y);
                    else cairo_line_to(cr, x, y);
                    started = true;
                }
                SetColour(cr, kStreak.WithAlpha(0.85));
                cairo_set_line_width(cr, i == 0 ? 1.8 : 1.5);
                cairo_stroke(cr);
            }
        }
    }

    // A curl of wind on top of its head.
    {
        const Band& top = bands[0];
        const double cx = top.x - 2 + f, cy = top.y - top.ry + 0.5;
        SavedState saved(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 3, cy + 1);
        cairo_curve_to(cr, cx - 4, cy - 5, cx + 5, cy - 7, cx + 5, cy - 2.5);
        cairo_curve_to(cr, cx + 5, cy - 0.5, cx + 1.5, cy, cx + 1.5, cy - 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 5.2);
        cairo_stroke_preserve(cr);
        SetColour(cr, kWind);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }

    // Face on the top band.
    const Band& head = bands[0];
    const double ex = head.x + f * 4.5, ey = head.y + 0.5;
    const double gap = 4.8 - f * 0.5;
    EyeLook left{p.eyes, p.lookX, p.lookY, kWind, 1};
    EyeLook right{p.eyes, p.lookX, p.lookY, kWind, -1};
    DrawEye(cr, ex - gap, ey - 1, 3.6 * (1 - 0.15 * f), 4.4 * sy, left);
    DrawEye(cr, ex + gap, ey - 1, 3.6, 4.4 * sy, right);
    {
        SavedState saved(cr);
        const double mx = ex + 0.5, my = ey + 5.2;
        // Values above 0.3 open the mouth. StartFly's 0.2 still gives the grin, while Stand's 0.4
        // gives an oval with radii 2.84 and 2.
        if (p.mouth > 0.3) {
            cairo_new_path(cr);
            EllipsePath(cr, mx, my + 0.5, 2.2 + p.mouth * 1.6, 1.2 + p.mouth * 2);
            SetColour(cr, kOutline);
            cairo_fill(cr);
        } else {
            // A cheeky lopsided grin.
            cairo_new_path(cr);
            cairo_move_to(cr, mx - 3.5, my - 0.5);
            cairo_curve_to(cr, mx - 1.5, my + 1.8, mx + 2, my + 1.8, mx + 4, my - 1.6);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 1.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    arm(1);
}

// Built on the first call and shared by reference from then on. Code that wants another pose must
// change a copy of rest, which is what At hands out.
const Kind& Tornado() {
    static const Kind kind = [] {
        Kind k;
        k.draw = DrawTornado;
        k.height = 38;
        k.centreY = 20;
        k.backReach = 13;
        k.faceX = 5;
        k.faceY = 29;
        k.colour = kWind;
        k.rest.eyes = Eyes::Open;
        k.rest.lookX = 0.45;
        k.rest.special = 0.2;
        return k;
    }();
    return kind;
}

Pose At(double time) {
    Pose p = Tornado().rest;
    p.time = time;
    return p;
}

// Snow swirling round its tip on the ground: a ring of wind, brighter in front,
// and a few flakes caught in it.
void GroundSwirl(cairo_t* cr, double x, double r, double phase, double alpha) {
    SavedState saved(cr);
    const double y = kGround - 2.5, ry = std::max(1.5, r * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int half = 0; half < 2; ++half) {
        cairo_new_path(cr);
        // Half 0 covers pi to 2 pi, the far side, and half 1 covers 0 to pi, the near side, since
        // y grows downwards. Trimming 0.3 from both ends leaves a gap of 0.6 rad at the left and
        // right.
        const double a0 = half == 0 ? kPi + 0.3 : 0.3, a1 = half == 0 ? 2 * kPi - 0.3 : kPi - 0.3;
        for (int i = 0; i <= 12; ++i) {
            const double a = a0 + (a1 - a0) * i / 12.0;
            const double px = x + r * std::cos(a), py = y + ry * std::sin(a);
            if (i == 0) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
        }
        SetColour(cr, kOutline.WithAlpha(0.5 * alpha));
        cairo_set_line_width(cr, half == 0 ? 2.6 : 3.6);
        cairo_stroke_preserve(cr);
        SetColour(cr, kSnow.WithAlpha(alpha * (half == 0 ? 0.7 : 1.0)));
        cairo_set_line_width(cr, half == 0 ? 1.0 : 1.8);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 3; ++i) {
        // The flakes are a third of a turn apart, and they alone move with phase; the ring stands
        // still. Run adds up to one whole turn over its 8 frames, so its flakes loop.
        const double a = 2 * kPi * (phase + i / 3.0);
        SnowBit(cr, x + std::cos(a) * r * 1.1, y - 3 + std::sin(a) * ry * 2, 1.3, alpha);
    }
}

// The little whirlwind it throws, growing in its curl (the same look as the bullet).
void Whirl(cairo_t* cr, double x, double y, double r, double phase) {
    ShapeStyle s = Part(LightOf(kWind, 0.25), true);
    s.outline = r > 5 ? 2.0 : 1.4;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, x, y, r, r); }, s);
    SavedState saved(cr);
    cairo_new_path(cr);
    // The radius grows evenly from 0 to 0.85 * r while the angle goes through 24 * 0.42 = 10.08
    // rad, about 1.6 turns. A growing phase turns the spiral clockwise on screen; Bullet passes a
    // falling one to turn it the other way.
    for (int i = 0; i <= 24; ++i) {
        const double a = 2 * kPi * phase + i * 0.42;
        const double rr = r * 0.85 * i / 24.0;
        const double px = x + rr * std::cos(a), py = y + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    SetColour(cr, kSnow);
    cairo_set_line_width(cr, std::max(1.0, r * 0.22));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

toolkit::Image Run() {
    return Strip("monster-tornado-run", 8, [](cairo_t* cr, int k) {
        Pose p = At(k / 8.0);
        p.stride = 1;
        p.lean = 0.12;
        p.special = 0.35;
        DrawMonster(cr, Tornado(), p, 32, kGround);
        GroundSwirl(cr, 30, 6, k / 8.0, 0.8);
    });
}

toolkit::Image Stand() {
    // Stops and winds itself up, spinning faster and wider, snow gathering round it.
    return Strip("monster-tornado-stand", 10, [](cairo_t* cr, int k) {
        // Dividing by 9 makes t exactly 1 on the last frame, so the spin ends at 1, the value
        // StartFly begins with.
        const double t = k / 9.0;
        Pose p = At(k / 10.0 * 2);
        p.special = 0.1 + 0.9 * t;
        p.squash = 0.1 * t;
        p.arms = -0.5 + t;
        p.eyes = k < 5 ? Eyes::Open : Eyes::Angry;
        p.mouth = k >= 7 ? 0.4 : 0;
        p.lookX = k < 3 ? 0.4 : 0.8;
        DrawMonster(cr, Tornado(), p, 32, kGround);
        GroundSwirl(cr, 32, 6 + t * 6, k / 5.0, 0.5 + 0.5 * t);
    });
}

toolkit::Image StartFly() {
    // Whirls up off the ground in a ring of snow.
    return Strip("monster-tornado-startfly", 8, [](cairo_t* cr, int k) {
        const double t = k / 7.0;
        Pose p = At(k / 8.0 * 2);
        p.special = 1;
        p.squash = k < 2 ? 0.12 - k * 0.1 : -0.12 * (1 - t);
        // Squaring t makes the take-off slow at first: frame 3 is at 1.84, frame 7 at 10, the
        // height Flying holds.
        p.lift = t * t * 10;
        p.arms = 0.8;
        p.eyes = Eyes::Angry;
        p.mouth = 0.2;
        p.lookX = 0.8;
        DrawMonster(cr, Tornado(), p, 32, kGround);
        GroundSwirl(cr, 32, 8 + t * 10, k / 6.0, 1 - t * 0.8);
    });
}

// Shared by Fly and EndFly, so a change here moves both. StartFly has its own copy of the lift of
// 10, which must be kept in step by hand.
Pose Flying(double time) {
    Pose p = At(time);
    p.special = 1;
    p.lift = 10;
    p.lean = 0.18;
    p.stride = 1;
    p.arms = 0.6;
    p.eyes = Eyes::Angry;
    p.lookX = 0.8;
    p.lookY = 0.3;
    return p;
}

toolkit::Image Fly() {
    return Strip("monster-tornado-fly", 6, [](cairo_t* cr, int k) {
        DrawMonster(cr, Tornado(), Flying(k / 6.0), 32, kGround);
    });
}

toolkit::Image EndFly() {
    // Played backwards by the game: frame 7 flies, frame 0 stands on the ground.
    return Strip("monster-tornado-endfly", 8, [](cairo_t* cr, int k) {
        const double t = k / 7.0;
        // At k = 7 lift, lean, spin, arms and look are all back at Flying's values, so the strip
        // meets the flight without a jump. At k = 0 lift, lean and arms are 0 and the spin is the
        // 0.2 of the rest pose.
        Pose p = Flying(k / 8.0);
        p.lift = 10 * t;
        p.lean = 0.18 * t;
        p.special = 0.2 + 0.8 * t;
        p.squash = k == 0 ? 0.08 : 0;
        p.arms = 0.6 * t;
        p.eyes = k < 2 ? Eyes::Open : Eyes::Angry;
        p.lookY = 0.3 * t;
        p.lookX = 0.45 + 0.35 * t;
        DrawMonster(cr, Tornado(), p, 32, kGround);
        // In playing order, frames 3 down to 0, the ring closes from 12 to 6 and its alpha rises
        // from 0.35 to 0.8 as the tip comes down.
        if (k <= 3) GroundSwirl(cr, 32, 6 + k * 2, k / 4.0, 0.8 - k * 0.15);
    });
}

toolkit::Image Shot() {
    // Gathers a whirlwind in its curl, hurls it at frame 22 (from its upper front,
    // where the bullet starts) and settles.
    return Strip("monster-tornado-shot", 30, [](cairo_t* cr, int k) {
        Pose p = At(k / 30.0 * 3);
        const double ballX = 52, ballY = 19;
        if (k < 22) {
            const double t = k / 21.0;
            p.special = 0.3 + 0.7 * t;
            p.arms = std::min(1.0, t * 2);
            p.lean = -0.12 * t;
            p.eyes = k > 15 ? Eyes::Angry : Eyes::Open;
            p.lookX = 0.8;
            p.lookY = -0.4;
            DrawMonster(cr, Tornado(), p, 32, kGround);
            // Grows from radius 2.95 on frame 4 to 7 on frame 21, by when it has drifted to 50,
            // 20. From frame 22 on it is no longer drawn.
            if (k >= 4) Whirl(cr, ballX - 6 + t * 4, ballY + 3 - t * 2, 2 + 5 * t, k / 6.0);
        } else {
            const double t = (k - 22) / 7.0;
            p.special = 1 - 0.8 * t;
            p.arms = k < 25 ? 0.2 : 0;
            // The lean jumps from -0.12 on frame 21 to 0.22 here, which gives the throw its snap,
            // and dies away to 0 by frame 29.
            p.lean = 0.22 * (1 - t);
            p.mouth = k < 26 ? 0.8 : 0;
            p.eyes = k < 27 ? Eyes::Angry : Tornado().rest.eyes;
            p.lookX = 0.8;
            DrawMonster(cr, Tornado(), p, 32, kGround);
            if (k == 22) {
                ShapeStyle s = Part(kSnow);
                s.outline = 1.4;
                DrawShape(cr, [&](cairo_t* c) { StarPath(c, ballX + 1, ballY, 8, 4, 8, 0.2); }, s);
            }
            if (k <= 24) SpeedLines(cr, 44, 20, 8 - (k - 22) * 2, 4, 3, 1 - (k - 22) * 0.3);
        }
    });
}

toolkit::Image Jump() {
    // One entry per frame. squash[k] is not range checked, so the 4 given to Strip and the size of
    // this array must change together.
    constexpr std::array<double, 4> squash{0.12, 0.25, 0.34, -0.14};
    return Strip("monster-tornado-jump", 4, [&](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = squash[k];
        p.special = 0.4 + k * 0.15;
        p.lookY = -0.7;
        p.arms = k == 3 ? 0.8 : -0.3;
        DrawMonster(cr, Tornado(), p, 32, kGround);
        if (k == 3) GroundSwirl(cr, 32, 9, 0.2, 0.8);
    });
}

toolkit::Image AirUp() {
    return Strip("monster-tornado-airup", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = -0.2 + k * 0.06;
        p.special = 0.6;
        p.arms = 1 - k * 0.15;
        p.lift = 2;
        p.lookY = -0.6;
        p.mouth = 0.4;
        DrawMonster(cr, Tornado(), p, 32, kGround);
    });
}

toolkit::Image Fall() {
    return Strip("monster-tornado-fall", 4, [](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.special = 0.5;
        p.arms = 0.9;
        p.eyes = Eyes::Wide;
        p.mouth = 0.6;
        p.lookY = 0.7;
        p.lift = 3;
        p.stride = 0.8;
        DrawMonster(cr, Tornado(), p, 32, kGround);
    });
}

// The bullet: a little whirlwind spinning as it flies right, wind trailing behind.
toolkit::Image Bullet() {
    return DrawStrip("monster-tornado-bullet", StripLayout::Of(128, 32, 32, 4), [](cairo_t* cr, int k) {
        SavedState saved(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 2; ++i) {
            const double y = 16 + (i == 0 ? -3.5 : 3.5) + (k % 2 == i ? 0.8 : 0);
            cairo_new_path(cr);
            cairo_move_to(cr, 17, y);
            cairo_curve_to(cr, 12, y + (i == 0 ? -2 : 2), 7, y, 3 + (k % 2) * 1.5, y + (i == 0 ? 1.5 : -1.5));
            SetColour(cr, kOutline.WithAlpha(0.55));
            cairo_set_line_width(cr, 3.4);
            cairo_stroke_preserve(cr);
            SetColour(cr, kSnow.WithAlpha(0.95));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        // Drawn after the trails to cover their inner ends. A quarter turn back per frame makes
        // one full turn in four frames, so the loop joins.
        Whirl(cr, 20, 16, 7.5, -k / 4.0);
    });
}

// The bullet bursting: a ring of wind blowing out, curls and a few flakes.
toolkit::Image BulletHit() {
    return DrawStrip("monster-tornado-bullethit", StripLayout::Of(128, 32, 32, 8), [](cairo_t* cr, int k) {
        const double t = k / 7.0;
        // The square root makes the ring burst out fast and then slow down: 4 on frame 0, about
        // 7.8 on frame 1, 14 on frame 7.
        const double r = 4 + 10 * std::sqrt(t);
        const double alpha = 1 - t * 0.75;
        SavedState saved(cr);
        if (k < 2) Whirl(cr, 16, 16, 6 - k * 2, k * 0.3);
        cairo_new_path(cr);
        cairo_arc(cr, 16, 16, r, 0, 2 * kPi);
        SetColour(cr, kOutline.WithAlpha(0.55 * alpha));
        cairo_set_line_width(cr, 4.4 - t * 2.5);
        cairo_stroke_preserve(cr);
        SetColour(cr, LightOf(kWind, 0.4).WithAlpha(alpha));
        cairo_set_line_width(cr, 2.4 - t * 1.3);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 2 + 0.5 + t * 1.2;
            const double d = r * 0.75;
            const double x = 16 + std::cos(a) * d, y = 16 + std::sin(a) * d;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 2 + t, a, a + 3.5);
            SetColour(cr, kSnow.WithAlpha(alpha));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 3; ++i) {
            const double a = i * 2.1 + 1;
            SnowBit(cr, 16 + std::cos(a) * (r + 2), 16 + std::sin(a) * (r + 2), 1.4 - t * 0.5, alpha);
        }
    });
}

// A spark thrown off the flying bullet: a twinkle that shrinks away.
toolkit::Image BulletSpark() {
    return DrawStrip("monster-tornado-spark", StripLayout::Of(64, 16, 16, 4), [](cairo_t* cr, int k) {
        // Four sizes for four frames; a longer strip needs more entries here.
        const double r = std::array{6.5, 5.2, 3.8, 2.4}[k];
        Glow(cr, 8, 8, r + 0.5, kWind.WithAlpha(0.7));
        Sparkle(cr, 8, 8, r, kSnow);
    });
}

toolkit::Image Turn() { return TurnStrip("monster-tornado-turn", Tornado(), 6); }
toolkit::Image Frozen() { return FrozenStrip("monster-tornado-frozen", Tornado()); }
toolkit::Image Knock() { return KnockStrip("monster-tornado-knock", Tornado()); }
toolkit::Image Wet() { return WetStrip("monster-tornado-wet", Tornado()); }
toolkit::Image Dead() { return DeadStrip("monster-tornado-dead", Tornado()); }

// The initialiser runs while the program's statics are set up, and that is what registers the
// strips. The calls are chained with &&, so the first to return false leaves those after it
// unregistered. Statics in one file are initialised in order of definition, so the colours above
// are ready by then.
const bool registered =
    RegisterPicture("monster-tornado-run", Run) && RegisterPicture("monster-tornado-stand", Stand) &&
    RegisterPicture("monster-tornado-fall", Fall) && RegisterPicture("monster-tornado-jump", Jump) &&
    RegisterPicture("monster-tornado-turn", Turn) && RegisterPicture("monster-tornado-airup", AirUp) &&
    RegisterPicture("monster-tornado-frozen", Frozen) && RegisterPicture("monster-tornado-knock", Knock) &&
    RegisterPicture("monster-tornado-wet", Wet) && RegisterPicture("monster-tornado-dead", Dead) &&
    RegisterPicture("monster-tornado-fly", Fly) && RegisterPicture("monster-tornado-startfly", StartFly) &&
    RegisterPicture("monster-tornado-endfly", EndFly) && RegisterPicture("monster-tornado-shot", Shot) &&
    RegisterPicture("monster-tornado-bullet", Bullet) && RegisterPicture("monster-tornado-bullethit", BulletHit) &&
    RegisterPicture("monster-tornado-spark", BulletSpark);

}  // namespace
}  // namespace art
