// The bird: a round, golden snow owl. An egg-shaped body with a white heart-shaped
// face, big eyes, ear tufts, a little orange beak, chevrons on its pale belly and
// wings tipped with snow. It perches and looks about, crouches, and flies off in
// long flaps.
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

// The owl's colours are all mixes of the shared palette. `kFeather` also goes into the `Kind`
// below as its `colour`, so changing it alters more than the plumage.
const Colour kFeather = Mix(kGold, kOrange, 0.25);
const Colour kWing = Mix(kOrange, kGold, 0.35);
const Colour kBelly = Mix(kSnow, kGold, 0.3);
const Colour kBeak = kOrange;

// A wing from its root, spread outward along `angle` (0 sideways, + up), `spread` 0..1.
void Wing(cairo_t* cr, double x, double y, double side, double angle, double spread, bool nearSide) {
    // Mirroring by `side` comes before the turn, so a positive `angle` lifts the tip on both
    // sides. Cairo's y grows downward, hence the minus in the rotation.
    SavedState saved(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, side, 1);
    cairo_rotate(cr, -angle);
    // The length runs from 7 at spread 0 to 18 at spread 1; a spread of 0.55 gives 13.05.
    const double len = 7 + 11 * spread;
    // The outline is kept as a function because it is traced twice, once to paint the wing and
    // once to clip the snowy tip.
    auto shape = [len](cairo_t* c) {
        // Root, a leading edge out to the tip, then three feathers back along the trailing edge.
        cairo_move_to(c, -1, -4);
        cairo_curve_to(c, len * 0.35, -7.5, len * 0.8, -7.5, len + 1, -3.5);
        cairo_curve_to(c, len + 1.5, 0, len * 0.95, 3.5, len * 0.8, 3.2);
        cairo_curve_to(c, len * 0.75, 6.5, len * 0.55, 7, len * 0.5, 4.8);
        cairo_curve_to(c, len * 0.43, 7.5, len * 0.22, 7.5, len * 0.2, 5);
        cairo_curve_to(c, len * 0.1, 6, -1, 5, -1, 4);
        cairo_close_path(c);
    };
    DrawShape(cr, shape, Part(nearSide ? kWing : ShadeOf(kWing, 0.25)));
    // This second saved state holds the clip. The white ellipse reaches from 0.68 to 1.28 of the
    // length, and the clip cuts off whatever lies beyond the feathers.
    SavedState tips(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    EllipsePath(cr, len * 0.98, 2, len * 0.3, 7);
    SetColour(cr, kSnow);
    cairo_fill(cr);
}

void Talons(cairo_t* cr, double x, double y) {
    SavedState saved(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Three toes fan out from one point 2.5 above the ground contact, the outer ones ending 2.64
    // to either side.
    for (double dx : {-2.2, 0.0, 2.2}) {
        cairo_move_to(cr, x, y - 2.5);
        cairo_line_to(cr, x + dx * 1.2, y);
    }
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 4.2);
    // The path is preserved so that the same toes can be stroked again, thinner. Widths 4.2 and
    // 1.8 leave an outline of 1.2 on each side. The last stroke clears the path for the next foot.
    cairo_stroke_preserve(cr);
    SetColour(cr, kBeak);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

// The origin is the point on the ground under the bird, with up negative. Parts are painted back
// to front: talons, far wing, tufts, body, belly, near wing, face. Reordering them changes what
// covers what.
void DrawBird(cairo_t* cr, const Pose& p) {
    const double f = p.facing;
    // A positive squash widens and flattens, a negative one stretches. At 0.32 the radii 14 and
    // 14.5 become about 16 and 12.2.
    const double sx = 1 + p.squash * 0.45, sy = 1 - p.squash * 0.5;
    const double rx = 14 * sx, ry = 14.5 * sy;
    const double legLen = p.legs > 0 ? 1 : 3.5;
    // The hip is the lowest point of the body, and the centre is measured up from it. A squash
    // therefore lowers the head while the belly keeps its height over the feet.
    const double hip = -(kLine + legLen + p.lift);
    const double cy = hip - ry;
    // Negative `arms` count as no spread here; the raw value is looked at again for the near wing.
    const double spread = std::clamp(p.arms, 0.0, 1.0);

    // Talons under the body, pulled up in flight, kicking in a tumble.
    for (double side : {-1.0, 1.0}) {
        double tx = side * 4.5 + f * 2, ty = -kLine - p.lift;
        // Tucked feet hang from the hip instead of standing on the ground, closer together and
        // trailing behind the facing.
        if (p.legs > 0) ty = hip + 2, tx = side * 3.5 - f * 2;
        if (p.legs < 0) tx = side * 8, ty = hip + 4;
        Talons(cr, tx, ty);
    }

    // The lean turns everything drawn from here on about the hip. The talons are already painted,
    // so they stay level.
    SavedState leaning(cr);
    cairo_translate(cr, 0, hip);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, 0, -hip);

    const double wingY = cy - 1;
    // Painted before the body, which hides the root. The small term in `facing` sets the two wings
    // at slightly different angles, 0.2 radians apart at full facing.
    if (spread > 0) Wing(cr, -rx * 0.85 + f * 2, wingY, -1, p.special + 0.1 * f, spread, false);

    // Ear tufts.
    for (double side : {-1.0, 1.0}) {
        // Turning the head slides both tufts sideways with `facing`, and the left one also moves
        // in or out. Their bases sit low enough for the body to cover them.
        const double bx = f * 3 + side * 7.5 * (side < 0 ? 1 - 0.2 * f : 1), by = cy - ry * 0.8;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, bx - 3.5, by + 2);
            cairo_curve_to(c, bx - 2, by - 3, bx + side * 2, by - 6, bx + side * 4, by - 8);
            cairo_curve_to(c, bx + side * 3, by - 4, bx + 3.5, by - 1, bx + 3.5, by + 2);
            cairo_close_path(c);
        }, Part(ShadeOf(kFeather, 0.12)));
    }

    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 0, cy, rx, ry); }, Part(kFeather, true));
    {
        // The belly ellipse reaches 1.1 body radii below the centre, so it needs this clip to stay
        // inside the body. The block ends the clip before the near wing, which must stick out.
        SavedState saved(cr);
        cairo_new_path(cr);
        EllipsePath(cr, 0, cy, rx, ry);
        cairo_clip(cr);
        // Pale belly with chevrons.
        cairo_new_path(cr);
        EllipsePath(cr, f * 3, cy + ry * 0.55, rx * 0.65, ry * 0.55);
        SetColour(cr, kBelly);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, ShadeOf(kFeather, 0.15));
        for (auto [x, y] : {std::pair{-3.0, 6.0}, {3.0, 6.0}, {0.0, 9.5}, {-5.5, 10.0}, {5.5, 10.0}}) {
            // The marks follow the turn sideways and the squash vertically, staying on the belly
            // as it moves.
            const double px = x + f * 3, py = cy + y * sy;
            cairo_move_to(cr, px - 1.6, py - 0.8);
            cairo_line_to(cr, px, py + 0.6);
            cairo_line_to(cr, px + 1.6, py - 0.8);
        }
        cairo_stroke(cr);
    }

    // Near wing: folded along the side, or spread; tucked out of sight when it lies limp.
    if (p.arms < -0.25) {
    } else if (spread > 0) {
        Wing(cr, rx * 0.85 - f * 2, wingY, 1, p.special - 0.1 * f, spread, true);
    } else {
        // The folded wing is for `arms` from -0.25 up to 0. Below that neither wing appears, since
        // the far one needs a positive spread.
        DrawShape(cr, [&](cairo_t* c) {
            const double wx = rx * 0.8 - f * 1.5;
            cairo_move_to(c, wx - 3, cy - 4);
            cairo_curve_to(c, wx + 4, cy - 5, wx + 5, cy + 6, wx + 1, cy + ry * 0.8);
            cairo_curve_to(c, wx - 2.5, cy + 7, wx - 4, cy + 1, wx - 3, cy - 4);
            cairo_close_path(c);
        }, Part(kWing));
    }

    // Heart-shaped face disc, eyes and beak.
    const double fx = f * 3.5, fy = cy - 3.5 * sy;
    // The lobes stand 4.3 from the middle at facing 1 and 5.3 at facing -1. With radii near 7 they
    // overlap into one heart.
    const double gap = 4.8 - f * 0.5;
    ShapeStyle disc = Part(kSnow);
    disc.outline = 1.6;
    disc.shade = 0.18;
    DrawShape(cr, [&](cairo_t* c) {
        EllipsePath(c, fx - gap, fy, 7 * (1 - 0.15 * f), 7 * sy);
        EllipsePath(c, fx + gap, fy, 7, 7 * sy);
    }, disc);
    EyeLook left{p.eyes, p.lookX, p.lookY, kSnowShade, 1};
    EyeLook right{p.eyes, p.lookX, p.lookY, kSnowShade, -1};
    left.pupil = right.pupil = 0.62;
    // The left eye takes the same width factor as its lobe, so it stays fitted as the head turns.
    DrawEye(cr, fx - gap, fy - 0.5, 3.5 * (1 - 0.15 * f), 4 * sy, left);
    DrawEye(cr, fx + gap, fy - 0.5, 3.5, 4 * sy, right);
    {
        const double bx = fx + f * 1.2, by = fy + 4;
        const double open = p.mouth;
        ShapeStyle beak = Part(kBeak);
        beak.outline = 1.5;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, bx - 1.9, by - 0.5);
            cairo_curve_to(c, bx - 0.8, by - 1.3, bx + 0.8 + f, by - 1.3, bx + 1.9 + f, by - 0.5);
            cairo_curve_to(c, bx + 1.2 + f, by + 1.5, bx + 0.4 + f, by + 3, bx + f, by + 3.6);
            cairo_curve_to(c, bx - 0.6, by + 2.4, bx - 1.4, by + 1.2, bx - 1.9, by - 0.5);
            cairo_close_path(c);
        }, beak);
        // The open mouth begins about at the beak's tip and grows downward: at 1 it spans 3.2 to
        // 7.8 below `by`.
        if (open > 0.3) {
            SavedState saved(cr);
            cairo_new_path(cr);
            EllipsePath(cr, bx + f * 0.6, by + 4.5 + open, 1.8 + open, 1 + open * 1.3);
            SetColour(cr, kOutline);
            cairo_fill(cr);
        }
    }

}

// Built once, on first use, and shared by every strip. The measurements are plain numbers, so they
// do not follow changes to the proportions in `DrawBird`.
const Kind& Bird() {
    static const Kind kind = [] {
        Kind k;
        k.draw = DrawBird;
        k.height = 35;
        k.centreY = 20;
        k.backReach = 14;
        k.faceX = 4.5;
        k.faceY = 24;
        k.colour = kFeather;
        k.rest.eyes = Eyes::Open;
        k.rest.lookX = 0.35;
        return k;
    }();
    return kind;
}

// Returns a copy of the rest pose, so callers may alter it without touching the shared kind.
Pose At(double time) {
    Pose p = Bird().rest;
    p.time = time;
    return p;
}

// In flight at wing beat `beat` turns through the flap.
Pose Flying(double beat) {
    Pose p = At(beat);
    const double w = 2 * kPi * beat;
    p.arms = 1;
    // Wings are highest at beat 0, level at 0.25 and lowest at 0.5. Lift peaks at 5.5 at 0.25, in
    // the middle of the down stroke.
    p.special = 0.95 * std::cos(w);   // up, down and up again
    p.lift = 3 + 2.5 * std::sin(w);  // the body rises on the down stroke
    p.legs = 1;
    p.lean = 0.18;
    p.eyes = Eyes::Angry;
    p.lookX = 0.6;
    return p;
}

toolkit::Image Fly() {
    return Strip("monster-bird-fly", 6, [](cairo_t* cr, int k) {
        // Six frames divide one beat, and the seventh would equal the first, so the strip loops
        // without a doubled frame.
        DrawMonster(cr, Bird(), Flying(k / 6.0), 32, kGround - 4);
    });
}

toolkit::Image Jump() {
    // Crouches, wings lifting, and springs.
    constexpr std::array<double, 4> squash{0.12, 0.25, 0.32, -0.15};
    // The frame count must match the length of `squash`, which is indexed without a check.
    return Strip("monster-bird-jump", 4, [&](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = squash[k];
        // Spread goes 0, 0.55, 0.75, 0.95, so the first frame still has folded wings.
        p.arms = k == 0 ? 0 : 0.35 + k * 0.2;
        p.special = k == 3 ? 0.9 : 0.3;
        p.lookY = -0.5;
        p.eyes = k >= 2 ? Eyes::Angry : Eyes::Open;
        DrawMonster(cr, Bird(), p, 32, kGround);
        if (k == 3) {
            DustPuff(cr, 32 - 12, kGround, 3.5, 0.8);
            DustPuff(cr, 32 + 12, kGround, 3.5, 0.8);
        }
    });
}

toolkit::Image Land() {
    // Wings up to brake, touch down with a squash, fold up.
    constexpr std::array<double, 4> squash{-0.1, 0.25, 0.08, 0.0};
    constexpr std::array<double, 4> arms{1, 0.8, 0.4, 0};
    return Strip("monster-bird-land", 4, [&](cairo_t* cr, int k) {
        Pose p = At(k / 4.0);
        p.squash = squash[k];
        p.arms = arms[k];
        // The angle can stay raised throughout: on the last frame the spread is 0 and the folded
        // wing ignores it.
        p.special = 0.9;
        p.lift = k == 0 ? 3 : 0;
        p.lookY = k == 0 ? 0.7 : 0;
        DrawMonster(cr, Bird(), p, 32, kGround);
        if (k == 1) {
            DustPuff(cr, 32 - 13, kGround, 3.5, 0.8);
            DustPuff(cr, 32 + 13, kGround, 3.5, 0.8);
        }
    });
}

toolkit::Image Turn() {
    // Turning round in the air, wings out.
    return Strip("monster-bird-turn", 6, [](cairo_t* cr, int k) {
        Pose p = Flying(k / 6.0);
        // Dividing by 5, not 6, lets the last frame reach -1: 1, 0.6, 0.2, -0.2, -0.6, -1. The
        // lean follows, passing from 0.18 to -0.18.
        p.facing = 1 - 2 * k / 5.0;
        p.lean = 0.18 * p.facing;
        p.eyes = Eyes::Open;
        p.lookX = 0.3;
        DrawMonster(cr, Bird(), p, 32, kGround - 4);
    });
}

toolkit::Image Stand() {
    // Perched: settles, looks ahead, swivels its head back, blinks, ruffles, gets ready.
    constexpr std::array<double, 10> facing{1, 1, 1, 0.35, 0.35, 0.35, 1, 1, 1, 1};
    constexpr std::array<double, 10> look{0.4, 0.6, 0.6, -0.9, -0.9, -0.3, 0.5, 0.6, 0.4, 0.5};
    return Strip("monster-bird-stand", 10, [&](cairo_t* cr, int k) {
        Pose p = At(k / 10.0);
        p.facing = facing[k];
        p.lookX = look[k];
        p.squash = k == 0 ? 0.15 : (k == 8 ? 0.1 : (k == 9 ? 0.06 : 0));
        // The blink falls on the last frame of the turned head, just before it swings forward
        // again.
        p.eyes = k == 5 ? Eyes::Closed : Eyes::Open;
        p.lookY = k == 6 || k == 7 ? -0.5 : 0;
        if (k == 8) {
            p.arms = 0.35;
            p.special = 0.2;
        }
        DrawMonster(cr, Bird(), p, 32, kGround);
    });
}

// These four strips get only a name and the kind, whose `draw` is `DrawBird`; their poses are not
// chosen here.
toolkit::Image Frozen() { return FrozenStrip("monster-bird-frozen", Bird()); }
toolkit::Image Knock() { return KnockStrip("monster-bird-knock", Bird()); }
toolkit::Image Wet() { return WetStrip("monster-bird-wet", Bird()); }
toolkit::Image Dead() { return DeadStrip("monster-bird-dead", Bird()); }

// Registration runs during static initialisation. The chain stops at the first call that returns
// false, leaving the later pictures unregistered.
const bool registered =
    RegisterPicture("monster-bird-fly", Fly) && RegisterPicture("monster-bird-jump", Jump) &&
    RegisterPicture("monster-bird-land", Land) && RegisterPicture("monster-bird-turn", Turn) &&
    RegisterPicture("monster-bird-stand", Stand) && RegisterPicture("monster-bird-frozen", Frozen) &&
    RegisterPicture("monster-bird-knock", Knock) && RegisterPicture("monster-bird-wet", Wet) &&
    RegisterPicture("monster-bird-dead", Dead);

}  // namespace
}  // namespace art
