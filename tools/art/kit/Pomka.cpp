/*
 * Draws a snow figure from a pose, back to front, in its own units with the feet at y = 0 and y
 * growing downward. DrawPomka sets the scale, then paints shadow, streaming scarf, feet, body,
 * head, hat and raised mittens; that order decides what hides what. The feet stay in the ground
 * frame, while body, head and held hands go through the matrix from BodyMatrix. The hat rides on
 * the head's frame and the pom-pom on the hat's. PomkaBodyPoint inverts the same matrix, so a
 * change to BodyMatrix reaches both.
 */
#include "Pomka.h"

#include <cmath>

#include "Canvas.h"
#include "Palette.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Moves a matrix by an offset turning about (px, py).
void Apply(cairo_matrix_t* m, const PomkaOffset& o, double px, double py) {
    // Cairo applies the newest matrix step to a point first, so these calls read backwards: the
    // pivot moves to the origin, the turn happens, the pivot moves back, and the offset comes
    // last. The offset is therefore not turned by its own tilt.
    cairo_matrix_translate(m, o.x, o.y);
    cairo_matrix_translate(m, px, py);
    cairo_matrix_rotate(m, o.tilt);
    cairo_matrix_translate(m, -px, -py);
}

bool Moved(const PomkaOffset& o) { return o.x != 0 || o.y != 0 || o.tilt != 0; }

// Moves the context by an offset; a zero offset leaves the matrix exactly as it was,
// so that the standing figure is drawn as it always was.
void Apply(cairo_t* cr, const PomkaOffset& o, double px, double py) {
    if (!Moved(o)) return;
    cairo_matrix_t m;
    cairo_matrix_init_identity(&m);
    Apply(&m, o, px, py);
    cairo_transform(cr, &m);
}

// The body's frame: moved off the feet, tipped about the hips and squashed or
// stretched about the bottom of the body, keeping its volume.
void BodyMatrix(const PomkaPose& pose, cairo_matrix_t* m) {
    cairo_matrix_init_identity(m);
    // A point is stretched first, then leaned, then tilted and moved by pose.body. Stretching
    // keeps y = -2 fixed: with stretch 1.21 a point at y = -24 goes to -2 - 22 * 1.21 = -28.62,
    // while widths shrink to 1 / 1.1, so width squared times height is unchanged. The stretch must
    // be above 0.
    Apply(m, pose.body, 0, -10);
    Apply(m, PomkaOffset{0, 0, pose.lean}, 0, -10);
    cairo_matrix_translate(m, 0, -2);
    cairo_matrix_scale(m, 1 / std::sqrt(pose.stretch), pose.stretch);
    cairo_matrix_translate(m, 0, 2);
}

void BodyFrame(cairo_t* cr, const PomkaPose& pose) {
    // These tests cover each pose field BodyMatrix reads. A new field used there must be tested
    // here too, or it has no effect while the others are at rest.
    if (!Moved(pose.body) && pose.lean == 0 && pose.stretch == 1) return;
    cairo_matrix_t m;
    BodyMatrix(pose, &m);
    cairo_transform(cr, &m);
}

// An arm of snow from the shoulder to the mitten: a tapering rod with round ends.
void ArmPath(cairo_t* cr, double sx, double sy, double hx, double hy) {
    const double a = std::atan2(hy - sy, hx - sx);
    const double r0 = 6.5, r1 = 5.0;
    // The new sub-path stops cairo from joining the first arc to an earlier point. Angle a points
    // from shoulder to hand, so the first half circle bulges past the hand and the second behind
    // the shoulder. Cairo draws the straight side between the arcs by itself, and closing the path
    // adds the other.
    cairo_new_sub_path(cr);
    cairo_arc(cr, hx, hy, r1, a - kPi / 2, a + kPi / 2);
    cairo_arc(cr, sx, sy, r0, a + kPi / 2, a + 3 * kPi / 2);
    cairo_close_path(cr);
}

void Mitten(cairo_t* cr, double x, double y, double ow) {
    ShapeStyle mitten{palette::kBerry, ow};
    mitten.shade = 0.3;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, x, y, 8, 8.5); }, mitten);
}

// The arm and mitten of a held hand; a mitten raised over the head is drawn later, by
// itself, in front of the face.
void HeldHand(cairo_t* cr, double side, const PomkaHand& hand, double ow) {
    ShapeStyle snow{palette::kSnow, ow};
    snow.shade = 0.22;
    // The side is -1 or 1 and mirrors the shoulder. A right hand at (27, -24), where the resting
    // mitten sits, is hypot(9, 9), about 12.7 units away, so it gets no arm.
    const double sx = side * 18, sy = -33;
    // A hand close to the shoulder needs no arm: the mitten sits on the body.
    if (std::hypot(hand.x - sx, hand.y - sy) > 14)
        DrawShape(cr, [&](cairo_t* c) { ArmPath(c, sx, sy, hand.x, hand.y); }, snow);
    if (!hand.overHead) Mitten(cr, hand.x, hand.y, ow);
}

void FrontFoot(cairo_t* cr, const PomkaPose& pose, double ow) {
    ShapeStyle feet{palette::kSnowShade, ow};
    feet.shade = 0.25;
    SavedState saved(cr);
    // The foot turns about its own centre. Its offset is measured from the ground frame, so it
    // does not follow the body's lean or stretch.
    Apply(cr, pose.frontFoot, 13, -5);
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 13, -5, 12, 6.5); }, feet);
}

void Feet(cairo_t* cr, const PomkaPose& pose, double ow) {
    using namespace palette;
    ShapeStyle feet{kSnowShade, ow};
    feet.shade = 0.25;
    {
        SavedState saved(cr);
        Apply(cr, pose.backFoot, -13, -5);
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, -13, -5, 12, 6.5); }, feet);
    }
    if (!pose.frontFootOver) FrontFoot(cr, pose, ow);
}

// Pomka is drawn on a grid of 100 units from the feet (y = 0) up to the pom-pom
// (y = -100), x = 0 at its middle.
void Body(cairo_t* cr, const PomkaPose& pose, double ow) {
    using namespace palette;
    ShapeStyle snow{kSnow, ow};
    snow.shade = 0.22;
    ShapeStyle mitten{kBerry, ow};
    mitten.shade = 0.3;

    // The left mitten behind the body.
    if (pose.backHand) HeldHand(cr, -1, *pose.backHand, ow);
    else if (!pose.holdSnowball) DrawShape(cr, [](cairo_t* c) { EllipsePath(c, -27, -24, 8, 8.5); }, mitten);

    // Body.
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 0, -24, 25, 22); }, snow);
    // A held front hand wins over the wave, and the resting mitten is drawn when neither is set.
    if (pose.frontHand) {
        HeldHand(cr, 1, *pose.frontHand, ow);
    } else if (pose.wave) {
        // The right arm up beside the head, mitten open.
        DrawShape(cr, [](cairo_t* c) {
            cairo_move_to(c, 17, -38);
            cairo_curve_to(c, 28, -42, 36, -50, 40, -60);
            cairo_line_to(c, 48, -57);
            cairo_curve_to(c, 44, -44, 34, -34, 22, -27);
            cairo_close_path(c);
        }, snow);
        // The small ellipse goes first so that the larger one covers its inner side and leaves the
        // rest sticking out like a thumb.
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 38.5, -67, 3.6, 4.8); }, mitten);
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 45, -64, 8.5, 9); }, mitten);
    } else {
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 27, -24, 8, 8.5); }, mitten);
    }
    // The ball is painted over the body and the mitten over the ball, so the hand seems to hold
    // it. This mitten replaces the resting one left out behind the body.
    if (pose.holdSnowball) {
        DrawBall(cr, -38, -30, 11, kSnow, ow);
        DrawShape(cr, [](cairo_t* c) { EllipsePath(c, -31, -22, 8, 7.5); }, mitten);
    }
}

// The scarf's tail streaming back from the far side of the neck: a ribbon along a
// waving line, from hanging down (blow 0) to straight back (blow 1).
void StreamingTail(cairo_t* cr, const PomkaPose& pose, double ow) {
    using namespace palette;
    constexpr int kSteps = 12;
    // With y pointing down, blow 0 gives 0.62 pi (about 112 degrees), down and slightly back, and
    // blow 1 gives pi, straight back. Stronger blow lifts the tail above level, up to 1.38 pi at
    // the cap of 2.
    const double angle = kPi * (0.62 + 0.38 * std::min(2.0, pose.scarfBlow));
    const double length = 34;
    double cx[kSteps + 1], cy[kSteps + 1], nx[kSteps + 1], ny[kSteps + 1], w[kSteps + 1];
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double s = t * length;
        // The swing grows with t, so the neck end stays fixed and the free end moves up to 4.5
        // units to either side. It is laid off along (-dy, dx), at right angles to the tail's
        // direction.
        const double wave = std::sin(pose.scarfWave + t * 5.0) * 4.5 * t;
        const double dx = std::cos(angle), dy = std::sin(angle);
        // A droop: the far end falls a little under its own weight.
        cx[i] = -20 + dx * s - dy * wave;
        // Squaring t keeps the droop near the tip: at blow 1 the middle falls 1.5 units and the
        // end 6.
        cy[i] = -36 + dy * s + dx * wave + t * t * 6 * std::min(1.0, pose.scarfBlow);
        w[i] = 7.0 - 1.5 * t;
    }
    for (int i = 0; i <= kSteps; ++i) {
        // The direction at each point comes from its two neighbours, and at the ends from the one
        // that exists. The normal is that direction turned by 90 degrees; the small floor on the
        // length avoids dividing by zero if points coincide.
        const int a = std::max(0, i - 1), b = std::min(kSteps, i + 1);
        const double tx = cx[b] - cx[a], ty = cy[b] - cy[a];
        const double l = std::max(1e-6, std::hypot(tx, ty));
        nx[i] = -ty / l;
        ny[i] = tx / l;
    }
    // The outline runs out along one side and back along the other, so w is a half width: the
    // ribbon narrows from 14 units to 11. The same path serves for the fill and for the clip
    // below.
    auto ribbon = [&](cairo_t* c) {
        cairo_move_to(c, cx[0] + nx[0] * w[0], cy[0] + ny[0] * w[0]);
        for (int i = 1; i <= kSteps; ++i) cairo_line_to(c, cx[i] + nx[i] * w[i], cy[i] + ny[i] * w[i]);
        for (int i = kSteps; i >= 0; --i) cairo_line_to(c, cx[i] - nx[i] * w[i], cy[i] - ny[i] * w[i]);
        cairo_close_path(c);
    };
    ShapeStyle scarf{kOrange, ow};
    scarf.shade = 0.3;
    DrawShape(cr, ribbon, scarf);
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        ribbon(cr);
        cairo_clip(cr);
        SetColour(cr, kPine);
        cairo_set_line_width(cr, 3.4);
        // The stripes cross at t = 0.5 and 0.75. They reach 8 units each way, past the half widths
        // of 6.25 and about 5.9, so the clip cuts them flush with the edges.
        for (int i : {6, 9}) {
            cairo_move_to(cr, cx[i] + nx[i] * 8, cy[i] + ny[i] * 8);
            cairo_line_to(cr, cx[i] - nx[i] * 8, cy[i] - ny[i] * 8);
        }
        cairo_stroke(cr);
    }
    // Fringe at the end.
    const int e = kSteps;
    const double ex = cx[e] - cx[e - 1], ey = cy[e] - cy[e - 1];
    const double el = std::max(1e-6, std::hypot(ex, ey));
    SetColour(cr, kOrange);
    cairo_set_line_width(cr, 2.2);
    for (int k = -1; k <= 2; ++k) {
        // The four threads start at -4.8, -1.6, 1.6 and 4.8 across the end, inside its half width
        // of 5.5, and run on along the last segment's direction.
        const double off = (k - 0.5) * 3.2;
        const double bx = cx[e] + nx[e] * off, by = cy[e] + ny[e] * off;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + ex / el * 5.5, by + ey / el * 5.5);
    }
    cairo_stroke(cr);
}

void Eye(cairo_t* cr, const PomkaPose& pose, PomkaEyes eyes, double ex, double narrow) {
    using namespace palette;
    const double up = -pose.lookUp * 2.5;
    switch (eyes) {
    case PomkaEyes::Happy:
        cairo_new_path(cr);
        // As y grows downward, the angles from 1.1 pi to 1.9 pi pass over the top of the circle,
        // so the closed eye arches upward.
        cairo_arc(cr, ex, -55, 6, kPi * 1.1, kPi * 1.9);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
        return;
    case PomkaEyes::Shut: {
        // ">" and "<": squeezed toward the nose.
        const double s = ex < pose.turn * 9 + pose.look * 3 ? 1 : -1;
        // The sign s is 1 for the eye left of the face's centre and -1 for the other, which puts
        // the tip on the nose side. The centre must be the same shift that Head adds to the
        // features: at rest the left eye is at -11 and its tip at -7.
        cairo_new_path(cr);
        cairo_move_to(cr, ex - s * 5, -62);
        cairo_line_to(cr, ex + s * 4, -56.5);
        cairo_line_to(cr, ex - s * 5, -51);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 3.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        return;
    }
    case PomkaEyes::Dizzy:
        cairo_new_path(cr);
        // The two passes draw opposite diagonals, which makes a cross.
        for (double d : {-1.0, 1.0}) {
            cairo_move_to(cr, ex - 5, -57 - d * 5);
            cairo_line_to(cr, ex + 5, -57 + d * 5);
        }
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 3.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    case PomkaEyes::Open:
        break;
    case PomkaEyes::Determined:
        break;
    }
    const double grow = pose.sprite ? 1.1 : 1.0;
    const double rx = 6.8 * grow * narrow, ry = 9.4 * grow;
    // The dark ellipse stays in place while the softer glow and the white lights move with up, so
    // lookUp = 1 raises the gaze by 2.5 units without shifting the eye itself.
    cairo_new_path(cr);
    EllipsePath(cr, ex, -57, rx, ry);
    SetColour(cr, kOutline);
    cairo_fill(cr);
    EllipsePath(cr, ex + 0.4, -53.5 + up, 4.6 * narrow, 4.8);
    SetColour(cr, pose.sprite ? Mix(kDeepShadow, kMidBlue, 0.5) : kDeepShadow);
    cairo_fill(cr);
    EllipsePath(cr, ex - 2.2 * narrow, -60.8 + up, 2.8 * grow * narrow, 3.1 * grow);
    EllipsePath(cr, ex + 2.4 * narrow, -53.5 + up, 1.2, 1.2);
    SetColour(cr, kSnow);
    cairo_fill(cr);
    if (eyes == PomkaEyes::Determined) {
        // The upper lid cuts the eye flat, slanting down toward the nose.
        const double s = ex < pose.turn * 9 + pose.look * 3 ? 1 : -1;
        // The lid is painted in the head's snow colour. On the left eye its lower edge runs from y
        // = -63.5 on the outside to -58.5 by the nose. Its top at -70 clears the eye's top, which
        // is at about -67.3 even when enlarged for a sprite.
        cairo_new_path(cr);
        cairo_move_to(cr, ex - rx - 2, -70);
        cairo_line_to(cr, ex + rx + 2, -70);
        cairo_line_to(cr, ex + rx + 2, -61 + s * 2.5);
        cairo_line_to(cr, ex - rx - 2, -61 - s * 2.5);
        cairo_close_path(cr);
        SetColour(cr, kSnow);
        cairo_fill(cr);
    }
}

void Mouth(cairo_t* cr, const PomkaPose& pose, double mx) {
    using namespace palette;
    cairo_new_path(cr);
    switch (pose.mouth) {
    case PomkaMouth::Smile:
        cairo_move_to(cr, mx - 5, -44.5);
        cairo_curve_to(cr, mx - 2.3, -41, mx + 2.3, -41, mx + 5, -44.5);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        return;
    case PomkaMouth::Open:
        EllipsePath(cr, mx, -41.5, 3.6, 4.2);
        SetColour(cr, kOutline);
        cairo_fill(cr);
        EllipsePath(cr, mx + 0.4, -39.5, 2.2, 1.6);
        SetColour(cr, kRose);
        cairo_fill(cr);
        return;
    case PomkaMouth::Grin: {
        auto grin = [&](cairo_t* c) {
            cairo_move_to(c, mx - 7.5, -45);
            cairo_curve_to(c, mx - 3, -44.2, mx + 3, -44.2, mx + 7.5, -45);
            cairo_curve_to(c, mx + 6.5, -36, mx - 6.5, -36, mx - 7.5, -45);
            cairo_close_path(c);
        };
        grin(cr);
        SetColour(cr, kOutline);
        cairo_fill(cr);
        SavedState saved(cr);
        // Filling used up the path, so it is built again as a clip. The tongue's ellipse reaches
        // below the mouth and would otherwise spill onto the chin.
        grin(cr);
        cairo_clip(cr);
        EllipsePath(cr, mx + 0.5, -37, 4.6, 3.4);
        SetColour(cr, kRose);
        cairo_fill(cr);
        return;
    }
    case PomkaMouth::Effort:
        cairo_move_to(cr, mx - 5.5, -43);
        cairo_curve_to(cr, mx - 3, -45.5, mx - 1.5, -40.5, mx, -43);
        cairo_curve_to(cr, mx + 1.5, -45.5, mx + 3, -40.5, mx + 5.5, -43);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
}

void Head(cairo_t* cr, const PomkaPose& pose, double ow) {
    using namespace palette;
    ShapeStyle snow{kSnow, ow};
    snow.shade = 0.22;
    snow.specular = true;
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 0, -60, 31, 28); }, snow);

    // Scarf: a band round the neck and a striped tail falling to the right.
    ShapeStyle scarf{kOrange, ow};
    scarf.shade = 0.3;
    auto tail = [](cairo_t* c) {
        cairo_move_to(c, 8, -38);
        cairo_curve_to(c, 16, -30, 18, -20, 16, -8);
        cairo_line_to(c, 28, -10);
        cairo_curve_to(c, 28, -22, 24, -32, 20, -40);
        cairo_close_path(c);
    };
    // The hanging tail and the streaming one exclude each other: any blow above 0 hands the tail
    // to StreamingTail.
    const bool hanging = pose.scarfBlow == 0 && !pose.headOnly;
    // The hanging tail turns about its knot when it swings.
    auto swing = [&] {
        if (pose.scarfSwing == 0) return;
        cairo_translate(cr, 14, -38);
        cairo_rotate(cr, pose.scarfSwing);
        cairo_translate(cr, -14, 38);
    };
    if (hanging) {
        SavedState saved(cr);
        // The tail, its stripes and its fringe each need the same swing in their own saved state,
        // because the neck band is drawn between them and must not turn. Painting the band after
        // the tail hides the knot end.
        swing();
        DrawShape(cr, tail, scarf);
    }
    auto band = [](cairo_t* c) {
        cairo_move_to(c, -26, -44);
        cairo_curve_to(c, -10, -36, 10, -36, 26, -44);
        cairo_curve_to(c, 28, -40, 28, -36, 25, -32);
        cairo_curve_to(c, 10, -25, -10, -25, -25, -32);
        cairo_curve_to(c, -28, -36, -28, -40, -26, -44);
        cairo_close_path(c);
    };
    DrawShape(cr, band, scarf);
    if (hanging) {
        // Pine-green stripes, clipped to the scarf.
        SavedState saved(cr);
        swing();
        tail(cr);
        cairo_clip(cr);
        SetColour(cr, kPine);
        cairo_set_line_width(cr, 3.2);
        for (double y : {-26.0, -18.0}) {
            cairo_move_to(cr, 10, y - 3);
            cairo_line_to(cr, 30, y + 1);
        }
        cairo_stroke(cr);
    }
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        band(cr);
        cairo_clip(cr);
        SetColour(cr, kPine);
        cairo_set_line_width(cr, 3.2);
        // Sprite poses get two thicker stripes in place of four thin ones.
        if (pose.sprite) {
            cairo_set_line_width(cr, 4.2);
            for (double x : {-12.0, 10.0}) {
                cairo_move_to(cr, x, -46);
                cairo_line_to(cr, x - 3, -24);
            }
        } else {
            for (double x : {-16.0, -4.0, 8.0, 20.0}) {
                cairo_move_to(cr, x, -46);
                cairo_line_to(cr, x - 3, -24);
            }
        }
        cairo_stroke(cr);
    }
    if (hanging) {
        // Fringe at the end of the tail.
        SavedState saved(cr);
        swing();
        SetColour(cr, kOrange);
        cairo_set_line_width(cr, 2.2);
        for (int i = 0; i < 4; ++i) {
            const double x = 17 + i * 3.4;
            cairo_move_to(cr, x, -9 - i * 0.4);
            cairo_line_to(cr, x + 0.5, -3 - i * 0.4);
        }
        cairo_stroke(cr);
    }

    // Face. Turned toward the facing side, the features shift that way and the far
    // eye narrows.
    const double look = pose.look * 3 + pose.turn * 9;
    // The happy flag overrides whatever eyes the pose asks for.
    const PomkaEyes eyes = pose.happy ? PomkaEyes::Happy : pose.eyes;
    for (double side : {-1.0, 1.0}) {
        // The left side is the far one, since a turn shifts the features to the right. At turn 1
        // with look 0 the far eye is 0.78 as wide and sits at -11 * 0.85 + 9 = -0.35, while the
        // near eye moves from 11 to 20.
        const double narrow = side < 0 ? 1 - 0.22 * pose.turn : 1;
        const double ex = side * 11 * (side < 0 ? 1 - 0.15 * pose.turn : 1) + look;
        Eye(cr, pose, eyes, ex, narrow);
        const double cheek = side * 21 * (side < 0 ? 1 - 0.2 * pose.turn : 1) + look * 0.5 + pose.turn * 2;
        SavedState saved(cr);
        if (pose.turn != 0) {
            // A turned face keeps its near cheek on the head.
            cairo_new_path(cr);
            // At turn 1 the near cheek is centred at 27.5, where the head's edge is about 27 units
            // out. The clip ellipse is slightly smaller than the head, so the blush does not cover
            // the outline either. The state is saved per side, so the clip does not reach the next
            // eye.
            EllipsePath(cr, 0, -60, 29, 26.5);
            cairo_clip(cr);
        }
        EllipsePath(cr, cheek, -46.5, 5.5 * narrow, 3.4);
        SetColour(cr, kRose.WithAlpha(pose.sprite ? 0.85 : 0.65));
        cairo_fill(cr);
    }
    // Nose and smile.
    const double nx = look + pose.turn * 4;
    ShapeStyle nose{kOrange, ow * 0.7};
    nose.light = 0.5;
    DrawShape(cr, [&](cairo_t* c) {
        EllipsePath(c, nx + pose.turn * 1.5, -48.5, 3.2 + pose.turn * 1.6, 2.6);
    }, nose);
    Mouth(cr, pose, look);
}

void Hat(cairo_t* cr, const PomkaPose& pose, double ow) {
    using namespace palette;
    ShapeStyle knit{kBerry, ow};
    knit.shade = 0.32;
    auto dome = [](cairo_t* c) {
        cairo_move_to(c, -27, -74);
        cairo_curve_to(c, -28, -96, -12, -102, 0, -102);
        cairo_curve_to(c, 12, -102, 28, -96, 27, -74);
        cairo_close_path(c);
    };
    DrawShape(cr, dome, knit);
    {
        // Knitted ribs and a white band of stitches.
        SavedState saved(cr);
        cairo_new_path(cr);
        dome(cr);
        cairo_clip(cr);
        SetColour(cr, kSnow);
        cairo_rectangle(cr, -30, -92, 60, 5);
        cairo_fill(cr);
        if (!pose.sprite) {
            SetColour(cr, ShadeOf(kBerry, 0.35).WithAlpha(0.7));
            cairo_set_line_width(cr, 1.4);
            // The shrinking factors draw the ribs together toward the crown: the one at x = 19
            // starts near 20.9 and ends near 8.6. They overshoot the top, and the clip trims them.
            for (double x = -20; x <= 20; x += 6.5) {
                cairo_move_to(cr, x * 1.1, -74);
                cairo_curve_to(cr, x * 1.05, -86, x * 0.8, -96, x * 0.45, -104);
            }
            cairo_stroke(cr);
        }
    }
    ShapeStyle brim{kSnowShade, ow};
    brim.shade = 0.25;
    auto brimPath = [](cairo_t* c) {
        cairo_move_to(c, -30, -78);
        cairo_curve_to(c, -12, -82, 12, -82, 30, -78);
        cairo_curve_to(c, 32, -74, 32, -70, 30, -67);
        cairo_curve_to(c, 12, -71, -12, -71, -30, -67);
        cairo_curve_to(c, -32, -70, -32, -74, -30, -78);
        cairo_close_path(c);
    };
    // The brim is painted after the dome so that it covers the dome's lower edge at y = -74.
    DrawShape(cr, brimPath, brim);
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        brimPath(cr);
        cairo_clip(cr);
        SetColour(cr, ShadeOf(kSnowShade, 0.3).WithAlpha(pose.sprite ? 0.45 : 0.8));
        cairo_set_line_width(cr, pose.sprite ? 2.0 : 1.3);
        const double step = pose.sprite ? 9 : 4.5;
        for (double x = -27; x <= 27; x += step) {
            cairo_move_to(cr, x, -82);
            cairo_line_to(cr, x, -66);
        }
        cairo_stroke(cr);
    }
    {
        SavedState saved(cr);
        // This offset comes on top of the hat's and head's, so the pom-pom can lag or bounce while
        // staying with the hat.
        Apply(cr, pose.pompom, 2, -103);
        DrawBall(cr, 2, -103, 8.5, kGold, ow);
    }
}

}  // namespace

void PomkaBodyPoint(const PomkaPose& pose, double* x, double* y) {
    cairo_matrix_t m;
    // The result is the point to give a held hand so that, once the body's frame is applied, it
    // lands on the point passed in. With only pose.body.x = 5, (40, -60) becomes (35, -60). Both
    // are in figure units, before DrawPomka's scale and flip. If the matrix cannot be inverted,
    // the point stays as it was.
    BodyMatrix(pose, &m);
    if (cairo_matrix_invert(&m) == CAIRO_STATUS_SUCCESS) cairo_matrix_transform_point(&m, x, y);
}

void DrawPomka(cairo_t* cr, double x, double groundY, const PomkaPose& pose) {
    SavedState saved(cr);
    cairo_translate(cr, x, groundY);
    // The pom-pom's top is at 103 + 8.5 = 111.5 units, so 112 makes pose.height span the whole
    // figure.
    const double unit = pose.height / 112.0;
    cairo_scale(cr, pose.flip ? -unit : unit, unit);
    // Outlines keep their size in pixels whatever the height.
    const double ow = (pose.outline > 0 ? pose.outline : OutlineFor(pose.height)) / unit;
    if (pose.shadow && !pose.headOnly) GroundShadow(cr, 2, 0, 34, 6, 0.3);
    SavedState body(cr);
    if (!pose.headOnly) {
        if (pose.scarfBlow > 0) {
            // The streaming tail goes behind everything, from the head's neck.
            SavedState saved(cr);
            // The tail must take the same two steps as the head does later, or it would come loose
            // from the neck band.
            BodyFrame(cr, pose);
            Apply(cr, pose.head, 0, -40);
            StreamingTail(cr, pose, ow);
        }
        Feet(cr, pose, ow);
        {
            SavedState saved(cr);
            BodyFrame(cr, pose);
            Body(cr, pose, ow);
        }
        // The body's saved state has ended here, so the foot is still placed from the ground, only
        // painted later.
        if (pose.frontFootOver) FrontFoot(cr, pose, ow);
        // This frame stays in force for the head, the hat and the raised mittens below.
        BodyFrame(cr, pose);
    } else {
        BodyFrame(cr, pose);
    }
    {
        SavedState saved(cr);
        Apply(cr, pose.head, 0, -40);
        Head(cr, pose, ow);
        // The hat's offset is added to the head's, turning about the brim. The onHat callback
        // draws in this frame too, and receives the outline width in figure units.
        Apply(cr, pose.hat, 0, -74);
        Hat(cr, pose, ow);
        if (pose.onHat) pose.onHat(cr, ow);
    }
    // Mittens raised in front of the face and hat.
    if (!pose.headOnly) {
        // The head's state is already restored, so these mittens share the body frame their arms
        // were drawn in and meet the arm ends even when the head tilts.
        for (const auto& hand : {pose.backHand, pose.frontHand})
            if (hand && hand->overHead) Mitten(cr, hand->x, hand->y, ow);
    }
}

}  // namespace art
