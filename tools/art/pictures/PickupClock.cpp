// The hurry-up clock and the ghosts it lets out. The clock is a red alarm clock with
// a face on its dial: it drops in when a level drags on, taps its foot while it ticks,
// and at every Boom it winds up, rings its bells hard and puffs out a chilly ghost.
// Its body is drawn 28 px right of the frame's centre, at x 92, where the game keeps
// its collision box and lets the ghosts out. Ghosts are icy wisps with big eyes,
// drawn centred because the game grows them in about their middle.
#include <algorithm>
#include <cmath>

#include "kit/Canvas.h"
#include "kit/PickupKit.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

namespace art {
namespace {

using namespace palette;
using pickup::Ease;
using pickup::kPi;
using pickup::Wave;

constexpr double kLine = 3.0;  // a 64 px body
constexpr double kCx = 92, kCy = 66;  // the body's middle in its 128 px frame
constexpr double kCase = 26, kDial = 19.5;

ShapeStyle Style(Colour fill, double shade = 0.3, double line = kLine) {
    ShapeStyle s{fill, line};
    s.shade = shade;
    return s;
}

void Fill(cairo_t* cr, const PathFn& path, Colour colour) {
    SavedState saved(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// --- The clock ---------------------------------------------------------------------------

enum class Eyes { Open, Squint, Wide };
enum class Mouth { Set, Grin, Shout };

struct ClockPose {
    double sx = 1, sy = 1;     // squash and stretch about the feet
    double dx = 0, tilt = 0;   // shake
    double hammer = 0;         // the striker's lean: -1 on the left bell, 1 on the right
    double bellShake = 0;      // the bells' jiggle when struck
    double secondHand = 0;     // radians from twelve, clockwise
    double footLift = 0;       // the right foot tapping, 0..1
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Set;
    double look = 0;           // the eyes glance, -1 left to 1 right
};

void Bell(cairo_t* cr, double side, double shake) {
    SavedState saved(cr);
    cairo_translate(cr, kCx + side * 16.5, kCy - 23.5);
    cairo_rotate(cr, side * (0.62 + shake));
    ShapeStyle gold = Style(kGold, 0.35);
    gold.light = 0.6;
    // Knob, then the dome with its lip.
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 0, -11.5, 2.6, 2.6); }, Style(kGold, 0.3, 2.2));
    DrawShape(cr, [](cairo_t* c) {
        cairo_move_to(c, -10, 1.5);
        cairo_curve_to(c, -10.5, -6, -6, -10, 0, -10);
        cairo_curve_to(c, 6, -10, 10.5, -6, 10, 1.5);
        cairo_close_path(c);
    }, gold);
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {-11, 0, 22, 3.6}, 1.8); }, Style(ShadeOf(kGold, 0.15), 0.3, 2.2));
}

void Hammer(cairo_t* cr, double lean) {
    SavedState saved(cr);
    cairo_translate(cr, kCx, kCy - kCase + 2);
    cairo_rotate(cr, lean * 0.55);
    pickup::Stroke(cr, [](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, 0, -13);
    }, kOutline, 5.5);
    pickup::Stroke(cr, [](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, 0, -13);
    }, ShadeOf(kGold, 0.2), 2.2);
    DrawBall(cr, 0, -14.5, 3.4, kGold, 2.0);
}

void Legs(cairo_t* cr, double footLift) {
    for (double side : {-1.0, 1.0}) {
        const double lift = side > 0 ? footLift * 4.5 : 0;
        const double fx = kCx + side * 17, fy = kCy + kCase + 6 - lift;
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, kCx + side * 12, kCy + kCase - 6);
            cairo_line_to(c, fx, fy - 2);
        }, kOutline, 7.5);
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, kCx + side * 12, kCy + kCase - 6);
            cairo_line_to(c, fx, fy - 2);
        }, ShadeOf(kGold, 0.2), 3.0);
        SavedState saved(cr);
        cairo_translate(cr, fx + side * 1.5, fy);
        cairo_rotate(cr, side > 0 ? -lift * 0.05 : 0);
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 0, 0, 6.5, 3.6); }, Style(kGold, 0.35, 2.4));
    }
}

void Face(cairo_t* cr, const ClockPose& pose) {
    const double cx = kCx, cy = kCy;
    // The bezel and the dial.
    ShapeStyle bezel = Style(kGold, 0.35, 0);
    bezel.light = 0.6;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, kDial + 2.6, kDial + 2.6); }, bezel);
    ShapeStyle dial = Style(kSnow, 0.18, 1.6);
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, kDial, kDial); }, dial);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const double r0 = kDial - (i % 3 == 0 ? 4.6 : 3.0), r1 = kDial - 1.6;
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, cx + r0 * std::sin(a), cy - r0 * std::cos(a));
            cairo_line_to(c, cx + r1 * std::sin(a), cy - r1 * std::cos(a));
        }, i % 3 == 0 ? kOutline : kMidBlue, i % 3 == 0 ? 1.8 : 1.1);
    }
    // The red second hand ticks round behind the eyes; the minute hand stands at
    // twelve between them: time is up.
    const double px = cx, py = cy + 3;
    const double s = pose.secondHand;
    pickup::Stroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, px - 4 * std::sin(s), py + 4 * std::cos(s));
        cairo_line_to(c, px + 15 * std::sin(s), py - 15 * std::cos(s));
    }, kBerry, 1.3);
    pickup::Stroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, px, py);
        cairo_line_to(c, px, py - 12);
    }, kOutline, 2.2);
    DrawBall(cr, px, py, 2.0, kBerry, 1.0);

    // Eyes under frowning brows.
    const double look = pose.look * 1.5;
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * 7.5 + look, ey = cy - 6;
        switch (pose.eyes) {
        case Eyes::Squint:
            pickup::Stroke(cr, [&](cairo_t* c) {
                cairo_move_to(c, ex - side * 4, ey - 2.5);
                cairo_line_to(c, ex + side * 3.5, ey);
                cairo_line_to(c, ex - side * 4, ey + 2.5);
            }, kOutline, 2.2);
            break;
        case Eyes::Open:
        case Eyes::Wide: {
            const double grow = pose.eyes == Eyes::Wide ? 1.25 : 1.0;
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, ex, ey, 4.0 * grow, 5.4 * grow); }, kOutline);
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, ex - 1.3, ey - 2.0, 1.7 * grow, 1.9 * grow); }, kSnow);
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, ex + 1.4, ey + 2.1, 0.8, 0.8); }, kSnow);
            break;
        }
        }
        const double lift = pose.eyes == Eyes::Wide ? 2.5 : (pose.eyes == Eyes::Squint ? -1.0 : 0);
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, ex - side * 4.2, ey - 7.6 - lift * 0.7);
            cairo_curve_to(c, ex - side * 1, ey - 9.2 - lift, ex + side * 2.5, ey - 9.6 - lift, ex + side * 4.5, ey - 9.2 - lift);
        }, kOutline, 2.4);
    }
    for (double side : {-1.0, 1.0})
        Fill(cr, [&](cairo_t* c) { EllipsePath(c, cx + side * 12.5, cy + 5.5, 3.2, 2.0); }, kRose.WithAlpha(0.55));
    // Mouth.
    switch (pose.mouth) {
    case Mouth::Set:
        // A cheeky lopsided smile: it knows time is running out.
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, cx - 5, cy + 10.5);
            cairo_curve_to(c, cx - 2.5, cy + 13.2, cx + 2, cy + 13, cx + 5, cy + 9.6);
        }, kOutline, 1.8);
        break;
    case Mouth::Grin:
        DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {cx - 5.5, cy + 9, 11, 5}, 2.2); }, Style(kSnow, 0.1, 1.4));
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, cx - 5, cy + 11.5);
            cairo_line_to(c, cx + 5, cy + 11.5);
            for (double x : {-2.0, 1.5}) {
                cairo_move_to(c, cx + x, cy + 9.3);
                cairo_line_to(c, cx + x, cy + 13.7);
            }
        }, kOutline, 0.9);
        break;
    case Mouth::Shout:
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy + 12, 4.6, 4.2); }, Style(kDeepShadow, 0.0, 1.4));
        Fill(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy + 14, 2.8, 1.6); }, kBerry);
        break;
    }
}

void Clock(cairo_t* cr, const ClockPose& pose) {
    SavedState saved(cr);
    const double footY = kCy + kCase + 9;
    cairo_translate(cr, kCx + pose.dx, footY);
    cairo_rotate(cr, pose.tilt);
    cairo_scale(cr, pose.sx, pose.sy);
    cairo_translate(cr, -kCx, -footY);
    Legs(cr, pose.footLift);
    Hammer(cr, pose.hammer);
    for (double side : {-1.0, 1.0}) Bell(cr, side, side * pose.bellShake);
    // The red case, its winding key peeking out at the left.
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {kCx - kCase - 4, kCy - 4, 7, 8}, 2); }, Style(kGold, 0.3, 2.2));
    ShapeStyle body = Style(kBerry, 0.32);
    body.light = 0.5;
    body.specular = true;
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, kCx, kCy, kCase, kCase); }, body);
    Face(cr, pose);
}

// Rings of sound round the bells; `t` 0..1 how far they have spread.
void RingWaves(cairo_t* cr, double t, double strength) {
    if (strength <= 0) return;
    for (double side : {-1.0, 1.0}) {
        const double bx = kCx + side * 22, by = kCy - 30;
        for (int i = 0; i < 3; ++i) {
            const double r = 6 + (t + i) * 6.5;
            if (side > 0 && bx + r * 0.75 > 121) continue;
            const double alpha = strength * (1 - (t + i) / 3.2);
            if (alpha <= 0) continue;
            const double mid = side < 0 ? -2.35 : -0.8;
            pickup::Stroke(cr, [&](cairo_t* c) { cairo_arc(c, bx, by, r, mid - 0.55, mid + 0.55); },
                           kOutline.WithAlpha(alpha * 0.6), 4.0);
            pickup::Stroke(cr, [&](cairo_t* c) { cairo_arc(c, bx, by, r, mid - 0.55, mid + 0.55); },
                           kGold.WithAlpha(alpha), 2.0);
        }
    }
}

// The loudest ring: rays of light bursting round the bells.
void BellFlash(cairo_t* cr, double strength) {
    for (double side : {-1.0, 1.0}) {
        const double bx = kCx + side * 20, by = kCy - 30;
        for (int i = 0; i < 3; ++i) {
            const double a = (side < 0 ? -2.3 : -0.85) + (i - 1) * 0.62;
            const double r0 = 15, r1 = 15 + 7 * strength;
            const double x0 = bx + std::cos(a) * r0, y0 = by + std::sin(a) * r0;
            const double x1 = bx + std::cos(a) * r1, y1 = by + std::sin(a) * r1;
            if (std::max(x0, x1) > 122 || std::min(y0, y1) < 3) continue;
            pickup::Stroke(cr, [&](cairo_t* c) {
                cairo_move_to(c, x0, y0);
                cairo_line_to(c, x1, y1);
            }, kOutline.WithAlpha(0.7), 4.2);
            pickup::Stroke(cr, [&](cairo_t* c) {
                cairo_move_to(c, x0, y0);
                cairo_line_to(c, x1, y1);
            }, LightOf(kGold, 0.3), 2.2);
        }
    }
}

// The chilly puff a ghost comes out in, rising from the dial.
void GhostPuff(cairo_t* cr, double t) {
    if (t <= 0 || t >= 1) return;
    const double alpha = 1 - Ease(t, 0.35, 1.0);
    const double rise = t * 17;
    const double grow = 0.6 + t * 0.75;
    ShapeStyle mist{kIce.WithAlpha(0.9 * alpha), 2.4};
    mist.outlineColour = kOutline.WithAlpha(0.7 * alpha);
    mist.shade = 0.2;
    mist.light = 0.5;
    DrawShape(cr, [&](cairo_t* c) {
        const double x = kCx, y = kCy - 30 - rise;
        EllipsePath(c, x, y, 11 * grow, 8 * grow);
        EllipsePath(c, x - 9 * grow, y + 4 * grow, 7 * grow, 6 * grow);
        EllipsePath(c, x + 9 * grow, y + 4 * grow, 7 * grow, 6 * grow);
        EllipsePath(c, x, y - 6 * grow, 7 * grow, 6 * grow);
    }, mist);
    for (int i = 0; i < 4; ++i) {
        const double a = -kPi / 2 + (i - 1.5) * 0.8;
        const double d = 14 + t * 22;
        pickup::Twinkle(cr, kCx + std::cos(a) * d, kCy - 26 - rise * 0.5 + std::sin(a) * d, 3.5 * alpha, kSky, alpha);
    }
}

constexpr int kStandFrames = 8;

// Ticking: the second hand steps an eighth of a turn a frame, the case rocks tick-tock
// and the right foot taps, impatient.
ClockPose StandPose(int k) {
    ClockPose pose;
    pose.secondHand = k * kPi / 4;
    pose.tilt = 0.05 * Wave(k, kStandFrames / 2);
    pose.sy = 1 - 0.02 * std::abs(Wave(k, kStandFrames / 2, 0.25));
    pose.sx = 2 - pose.sy;
    pose.footLift = std::max(0.0, Wave(k, kStandFrames / 2, 0.0));
    pose.look = 0.6 * Wave(k, kStandFrames);
    pose.bellShake = 0.03 * Wave(k, kStandFrames / 2);
    return pose;
}

void StandFrame(cairo_t* cr, int k) { Clock(cr, StandPose(k)); }

constexpr int kBoomFrames = 24;

// The Boom: wind-up (0-3), a stretch (4-5), ringing with the hammer flying between the
// bells (6-16, the loudest at 12), the ghost puffed out (16-21), settling back into the
// ticking pose (20-23).
void BoomFrame(cairo_t* cr, int k) {
    const ClockPose rest = StandPose(0);
    ClockPose pose = rest;
    double rings = 0, ringPhase = 0;
    if (k <= 3) {
        const double t = Ease(k / 3.0);
        pose.sy = 1 - 0.12 * t;
        pose.sx = 1 + 0.1 * t;
        pose.eyes = Eyes::Squint;
        pose.mouth = Mouth::Grin;
        pose.hammer = -0.8 * t;
    } else if (k <= 5) {
        pose.sy = k == 4 ? 1.1 : 1.05;
        pose.sx = k == 4 ? 0.93 : 0.97;
        pose.eyes = Eyes::Wide;
        pose.mouth = Mouth::Shout;
        pose.hammer = k == 4 ? 0.4 : 1.0;
        pose.bellShake = k == 5 ? 0.12 : 0;
        rings = k == 5 ? 0.5 : 0;
    } else if (k <= 16) {
        const double side = k % 2 == 0 ? -1 : 1;
        const double loud = k == 12 ? 1.25 : (k >= 14 ? 1 - (k - 14) * 0.25 : 1.0);
        pose.hammer = side;
        pose.bellShake = side * 0.14 * loud;
        pose.dx = side * 1.8 * loud;
        pose.tilt = side * 0.045 * loud;
        pose.sy = k == 12 ? 1.06 : 1.0;
        pose.sx = k == 12 ? 0.95 : 1.0;
        pose.eyes = k == 12 ? Eyes::Squint : Eyes::Wide;
        pose.mouth = Mouth::Shout;
        rings = loud;
        ringPhase = (k % 3) / 3.0;
    } else if (k <= 19) {
        // The ghost leaves: the clock leans back, eyes wide, rings dying away.
        const double t = (k - 16) / 3.0;
        pose.eyes = Eyes::Wide;
        pose.mouth = Mouth::Shout;
        pose.sy = 1.04 - 0.04 * t;
        pose.sx = 2 - pose.sy;
        pose.hammer = 0.3 * (1 - t);
        rings = 0.3 * (1 - t);
        ringPhase = 0.6;
    } else {
        // Back to ticking, with a little settle.
        const double t = (k - 20) / 3.0;
        pose.sy = rest.sy - 0.04 * std::sin(t * kPi);
        pose.sx = rest.sx + 0.04 * std::sin(t * kPi);
        pose.mouth = k < 22 ? Mouth::Grin : Mouth::Set;
    }
    // The ghost's puff rises from behind the bells.
    if (k >= 16) GhostPuff(cr, (k - 15.5) / 6.5);
    RingWaves(cr, ringPhase, rings);
    if (k == 12 || k == 13) BellFlash(cr, k == 12 ? 1.0 : 0.55);
    Clock(cr, pose);
}

// --- Ghosts ---------------------------------------------------------------------------------

constexpr int kGhostFrames = 8;

void GhostFrame(cairo_t* cr, int k) {
    const double bob = 1.6 * Wave(k, kGhostFrames);
    const double sway = Wave(k, kGhostFrames, 0.25);
    cairo_translate(cr, 0, bob);
    const Colour body = Mix(kSnow, kIce, 0.35);
    Glow(cr, 32, 28, 26, kSky.WithAlpha(0.35));
    // A wisp: a round head and a tail that curls and flicks from side to side.
    auto wisp = [&](cairo_t* c) {
        const double tip = 9 * sway;
        cairo_move_to(c, 32, 9);
        cairo_curve_to(c, 44, 9, 50, 18, 48.5, 29);
        cairo_curve_to(c, 47.5, 37, 42 + tip * 0.4, 43, 38 + tip * 0.7, 47);
        cairo_curve_to(c, 35 + tip, 51, 33 + tip * 1.3, 55, 29 + tip * 1.5, 58);
        cairo_curve_to(c, 30 + tip * 1.1, 53, 28 + tip * 0.8, 50, 25 + tip * 0.5, 47.5);
        cairo_curve_to(c, 22 + tip * 0.3, 45, 17, 40, 15.8, 33);
        cairo_curve_to(c, 14, 20, 20, 9, 32, 9);
        cairo_close_path(c);
    };
    ShapeStyle s{body.WithAlpha(0.95), outline::kCell};
    s.shade = 0.2;
    s.light = 0.5;
    // Little arms flapping, behind the body.
    const double flap = 2.5 * Wave(k, kGhostFrames, 0.1);
    for (double side : {-1.0, 1.0}) {
        DrawShape(cr, [&](cairo_t* c) {
            const double x = 32 + side * 15, y = 31;
            cairo_move_to(c, x - side * 3, y - 3.5);
            cairo_curve_to(c, x + side * 3, y - 4 - flap, x + side * 7.5, y - 2 - flap * 1.4, x + side * 8, y + 0.5 - flap);
            cairo_curve_to(c, x + side * 5, y + 3.5, x + side * 1, y + 4.5, x - side * 3, y + 3.5);
            cairo_close_path(c);
        }, s);
    }
    DrawShape(cr, wisp, s);
    {
        // The tail fades into icy blue.
        SavedState saved(cr);
        cairo_new_path(cr);
        wisp(cr);
        cairo_clip(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 30, 0, 58);
        cairo_pattern_add_color_stop_rgba(p, 0, kSky.r, kSky.g, kSky.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, kSky.r, kSky.g, kSky.b, 0.75);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    // The face: big eyes glancing, cheeky brows, an "ooh" of cold breath.
    const double look = 1.2 * Wave(k, kGhostFrames, 0.5);
    for (double side : {-1.0, 1.0}) {
        const double ex = 32 + side * 6.5 + look, ey = 24;
        Fill(cr, [&](cairo_t* c) { EllipsePath(c, ex, ey, 3.6, 5.0); }, kOutline);
        Fill(cr, [&](cairo_t* c) { EllipsePath(c, ex - 1.1, ey - 1.9, 1.5, 1.7); }, kSnow);
        Fill(cr, [&](cairo_t* c) { EllipsePath(c, ex + 1.2, ey + 1.9, 0.7, 0.7); }, kSnow);
        pickup::Stroke(cr, [&](cairo_t* c) {
            cairo_move_to(c, ex - side * 3.5, ey - 7.5);
            cairo_line_to(c, ex + side * 3, ey - 8.8);
        }, kOutline, 1.7);
        Fill(cr, [&](cairo_t* c) { EllipsePath(c, ex + side * 3.2, ey + 5.5, 2.8, 1.6); }, kSky.WithAlpha(0.6));
    }
    const double o = 0.25 * Wave(k, kGhostFrames, 0.3);
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 32 + look, 34, 2.6 * (1 - o), 3.2 * (1 + o)); },
              [] { ShapeStyle m{kDeepShadow, 1.2}; m.shade = 0; m.light = 0; return m; }());
    // Frost glittering round it.
    for (int i = 0; i < 3; ++i) {
        const double t = std::max(0.0, Wave(k, kGhostFrames, -i / 3.0));
        const double spots[][2] = {{13, 14}, {52, 18}, {49, 44}};
        pickup::Twinkle(cr, spots[i][0], spots[i][1] - bob, 3.2 * t, kSky, t);
    }
}

const bool registered =
    pickup::RegisterStrip("clock-stand", StripLayout::Of(128, 128, 128, kStandFrames), StandFrame) &&
    pickup::RegisterStrip("clock-boom", StripLayout::Of(128, 128, 128, kBoomFrames), BoomFrame) &&
    pickup::RegisterStrip("ghost-fly", StripLayout::Of(256, 64, 64, kGhostFrames), GhostFrame);

}  // namespace
}  // namespace art
