/*
 * Paints a small horned figure with cairo from one Pose, back to front, so that later shapes cover
 * the roots of earlier ones. DrawImp works out the body's ellipse first, and nearly all other
 * parts are placed from its centre, radii and top edge. The helpers above it each paint one part
 * at the coordinates they are given and keep nothing between calls. DrawImpAt only moves the
 * origin into a frame before calling DrawImp, while Walking paints nothing and returns the Pose
 * for one step of a loop. Coordinates are y-down with the ground at 0, so heights are negative.
 */
#include "BossMinionFigure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/BossKit.h"
#include "kit/Canvas.h"
#include "kit/Palette.h"
#include "kit/Shapes.h"

namespace art::minion {
namespace {

using boss::kPi;

const Colour kBody = palette::kPlum;
const Colour kHorn = palette::kOrange;
const Colour kGlove = palette::kSnow;
const Colour kShoe = ShadeOf(palette::kBerry, 0.15);
const Colour kKey = palette::kGold;
const Colour kCord = ShadeOf(palette::kWood, 0.1);

// Half the stance width, blended by tuck: 6.5 when standing, 4.25 at tuck 0.5 and 2 when fully
// curled.
double FootSpacing(const Pose& p) { return 6.5 * (1 - p.tuck) + 2 * p.tuck; }

// The fuse runs from the cap on top of the body up and a little forward.
void FusePoint(const Pose& p, double t, double top, double* x, double* y) {
    // A full tuck halves the cord, from 13.5 to 6.75. Here t is a fraction of the whole cord, not
    // of what is left unburnt, and the sway grows with s, so the root stays put at (0, top - 2)
    // while the tip swings.
    const double len = 13.5 * (1 - p.tuck * 0.5);
    const double s = t * len;
    *x = 2.6 * std::sin(t * 4.4) * t + p.fuseSway * s - 1.2 * t;
    *y = top - 2 - s;
}

void Spark(cairo_t* cr, double x, double y, double strength, int phase) {
    if (strength <= 0) return;
    using namespace palette;
    SavedState saved(cr);
    // Odd phases give a radius of 5.8 and even ones 4.6, so stepping the phase by one per frame
    // makes the spark flicker as well as spin.
    const double r = 4.6 + (phase % 2) * 1.2;
    Glow(cr, x, y, r * 1.45, kGold.WithAlpha(0.55 * strength));
    cairo_new_path(cr);
    StarPath(cr, x, y, r, r * 0.32, 4, phase * 0.4);
    SetColour(cr, kOrange.WithAlpha(strength));
    cairo_fill(cr);
    // The 0.78 is about an eighth of a turn, which sets the points of the inner star between the
    // four of the outer one.
    StarPath(cr, x, y, r * 0.62, r * 0.25, 4, phase * 0.4 + 0.78);
    SetColour(cr, kGold.WithAlpha(strength));
    cairo_fill(cr);
    cairo_arc(cr, x, y, 1.3, 0, 2 * kPi);
    SetColour(cr, kSnow.WithAlpha(strength));
    cairo_fill(cr);
}

// Multiplying the x offsets by side mirrors the curve, so one path serves both horns. The base
// reaches up to 2 below by, where the body painted later covers it.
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
    // The box is placed by its left edge, so a key pointing left starts 6 further left; either way
    // the shaft has one end at x.
    DrawShape(cr, [&](cairo_t* k) { RoundedRectPath(k, Box{dir > 0 ? x : x - 6, y - 1.6, 6, 3.2}, 1.4); }, metal);
    const double bx = x + dir * 8.5;
    // The loops are 5.5 in half height when face on and 0.9 when edge on. The absolute value makes
    // the picture repeat every half turn.
    const double h = 4.6 * std::abs(c) + 0.9;
    DrawShape(cr, [&](cairo_t* k) {
        EllipsePath(k, bx, y - h * 0.95, 3.4, h);
        EllipsePath(k, bx, y + h * 0.95, 3.4, h);
        EllipsePath(k, bx, y, 2.4, 2.4);
    }, metal);
    // The holes of the loops.
    if (h > 2.2) {
        // Holes are cut only while the cosine is beyond about 0.28 either way; nearer to edge on
        // the loops are too thin to hold them.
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
    // The value of up runs from 0 for a hanging arm to 1 for a raised one. With a reach of 7.5 and
    // an angle of pi, the shoulder rises by 4 and the reach grows to 9.375, so the glove ends
    // 13.375 above sy.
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
        // The leg stops 2 above the foot's y, so its end lies inside the shoe.
        leg.push_back({x - 0.5 + 0.5 * t, legTopY + (y - 2 - legTopY) * t, 2.0});
    }
    boss::Tube(cr, leg, ShadeOf(kBody, 0.4), kLine * 0.8);
}

// The toe extends further towards +x than the heel does towards -x. DrawImp mirrors the whole
// context for a left-facing pose, so this needs no direction of its own.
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

// Here w is half the mouth's width. Filling with the path preserved lets the same outline be
// stroked afterwards, and the colour must be set again in between.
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
        // Four steps of w / 2 run from -w to +w, with y alternating between 1.5 below and 0.5
        // above the line, which gives a wavy zigzag.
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

}  // namespace

// The imp with its feet at (0, 0): body, face, horns, key, fuse and spark.
void DrawImp(cairo_t* cr, const Pose& p) {
    using namespace palette;
    SavedState saved(cr);
    // The shift comes before the turn, so the pivot travels with the figure.
    cairo_translate(cr, p.shiftX, 0);
    if (p.turn != 0) {
        cairo_translate(cr, p.pivotX, p.pivotY);
        cairo_rotate(cr, p.turn);
        cairo_translate(cr, -p.pivotX, -p.pivotY);
    }
    const double f = std::abs(p.facing);
    // Mirroring is set last and so acts on the points first: a positive turn stays clockwise, and
    // pivotX keeps its side, whichever way the figure faces. From here on, f alone says how far it
    // is in profile, from 0 for the front view to 1.
    if (p.facing < 0) cairo_scale(cr, -1, 1);

    const double sx = 1 + p.squash * 0.55, sy = 1 - p.squash;
    const double r = 14 + p.tuck;
    // A squash lowers the centre as well as flattening the body, so most of the height is lost at
    // the top: at 0.2 the top drops from -34 to -29.2 while the bottom only moves from -6 to -6.8.
    // A full tuck brings the bottom to -0.5, almost onto the ground.
    const double bodyY = -20 - p.lift + (p.tuck * 4.5) + (1 - sy) * 10;
    const double rx = r * sx, ry = r * sy;
    const double top = bodyY - ry;

    // Behind the body: the key, the far arm, the far foot and the horns' roots.
    const double keySide = -1;
    const double keyX = keySide * (rx - 1) * f;
    // The key slides in towards the axis as the figure turns to the viewer. Near the front view it
    // is drawn from the axis itself and higher up.
    if (f > 0.15) Key(cr, keyX, bodyY + 1, keySide, p.keyAngle);
    else Key(cr, 0, bodyY - ry * 0.35, keySide, p.keyAngle);

    const double legTop = bodyY + ry * 0.6;
    const double spacing = FootSpacing(p);
    // In profile the feet stand at -5 and 8, and from the front at -2.6 and 2.6, before the pose's
    // own offsets.
    const double farX = -spacing * (0.4 + 0.6 * f) + p.farFootX + 1.5 * f;
    const double nearX = spacing * (0.4 + 0.6 * f) + p.nearFootX + 1.5 * f;
    const double footDrop = p.tuck * 4;
    // From a tuck of 0.95 the limbs are left out altogether. The near foot and glove below test
    // the same limit, so the values must change together.
    if (p.tuck < 0.95 && !p.pokingOnly) {
        // Both legs go behind the body; the far shoe too.
        Leg(cr, farX, p.farFootY - footDrop * 0.3, legTop);
        Leg(cr, nearX, p.nearFootY - footDrop * 0.3, legTop);
        Foot(cr, farX, p.farFootY - footDrop * 0.3);
    }
    // The far arm's angle is negated, so equal angles in the pose send the two gloves to opposite
    // sides.
    if (p.tuck < 0.95 && !p.pokingOnly) Glove(cr, -rx * 0.9 + f * 2, bodyY + 4.5, -p.farArm, 7.5 * (1 - p.tuck * 0.6));
    if (!p.pokingOnly) {
        for (double side : {-1.0, 1.0}) {
            // The angle is measured from straight up: 0.72 to each side from the front, but -0.39
            // and 0.69 in profile, so both horns shift towards the facing. The factor 0.85 below
            // sets their roots inside the body's edge.
            const double a = side * (0.72 - 0.18 * f) + 0.15 * f;
            Horn(cr, std::sin(a) * rx * 0.85, bodyY - std::cos(a) * ry * 0.85, side);
        }
    }

    // The fuse, before the body so that its root hides under the cap.
    double tipX, tipY;
    // The tip is worked out even when no cord is drawn, because the spark needs it; a burnt-down
    // fuse puts it at the root.
    FusePoint(p, p.fuse, top, &tipX, &tipY);
    if (p.fuse > 0.02) {
        std::vector<boss::TubePoint> cord;
        for (int i = 0; i <= 12; ++i) {
            double x, y;
            // The points divide only the remaining length, so the last one lands exactly on the
            // tip where the spark sits.
            FusePoint(p, p.fuse * i / 12.0, top, &x, &y);
            cord.push_back({x, y, 1.15});
        }
        boss::Tube(cr, cord, kCord, kLine * 0.75);
        // Twists of the cord.
        SavedState s(cr);
        SetColour(cr, LightOf(kCord, 0.4));
        cairo_set_line_width(cr, 0.8);
        for (int i = 1; i < 12; i += 3) {
            // The twists keep fixed places on the whole cord, so they vanish one by one as it
            // burns instead of sliding down. At a fuse of 0.5 those at 1/12 and 4/12 are drawn and
            // 7/12 ends the loop.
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
    // The halo must be painted before the body, or it would veil it.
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
        // The seam overshoots the body by 1 on both sides and is cut off by this clip. The
        // enclosing block ends the clip before the cap and face are drawn.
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
    // The cap spans from 3.4 above the top edge to 1.6 below it, covering the cord's root at 2
    // above.
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, Box{-4.2, top - 3.4, 8.4, 5}, 1.8); }, cap);

    // Face.
    const double fx = 4.6 * f, fy = bodyY - 3.2 - p.tuck * 0.5;
    const double spread = 4.9 + 0.5 * (1 - f);
    for (double side : {-1.0, 1.0}) {
        const double ex = fx + side * spread - (side < 0 ? f * 0.8 : 0);
        // The far eye narrows by up to 15 % in profile; its height is not reduced.
        const double scale = (side < 0 ? 1 - 0.15 * f : 1) * p.eyeScale;
        // Closed eyes are plain strokes that replace the whole eye, so gaze, lid and dizzy have no
        // effect on them. If both flags are set, happy wins.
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
        // The sign flips with the side so that the two lids slant as a mirrored pair.
        eye.lidTilt = -side * p.lidTilt;
        eye.outline = 1.2;
        eye.skin = fill;
        eye.dizzy = p.dizzy;
        boss::DrawEye(cr, ex, fy, eye);
    }
    if (!p.dizzy && !p.happy && !p.squeeze && p.lidTilt > 0.15) {
        for (double side : {-1.0, 1.0}) {
            const double ex = fx + side * spread;
            // Both brows drop by 1.8 from their outer to their inner end, which gives the frown.
            boss::Brow(cr, ex - 3.4, fy - 6.6 + side * 0.9, ex + 3.4, fy - 6.6 - side * 0.9, 0.4, 1.7);
        }
    }
    Mouth_(cr, fx + 0.8, fy + 8.4, p.mouth, 4.6);

    // In front: the near foot and arm.
    if (p.tuck < 0.95) Foot(cr, nearX, p.nearFootY - footDrop * 0.3);
    if (p.tuck < 0.95) Glove(cr, rx * 0.92 - f * 1.5, bodyY + 5, p.nearArm, 7.5 * (1 - p.tuck * 0.6));

    // The spark comes last so that nothing covers it. It still burns at the cap after the cord is
    // gone, as long as its strength is above 0.
    if (p.fuse > 0.02 || p.spark > 0) Spark(cr, tipX, tipY, p.spark, p.sparkPhase);
}

void DrawImpAt(cairo_t* cr, const Pose& p, double x, double ground) {
    SavedState saved(cr);
    // With the default arguments the figure's origin lands at (32, 63.5).
    cairo_translate(cr, x, ground - 0.5);
    DrawImp(cr, p);
}

Pose Walking(int k, int frames) {
    // One loop is a full circle, and frames must not be zero. The figure walks on the spot, so the
    // caller has to move it.
    const double a = 2 * kPi * k / frames;
    Pose p;
    // Each foot moves forward while lifted and back while on the ground, half a loop apart from
    // the other. In a loop of 8, frame 0 has the near foot 2.6 up at its stance, and frame 2 has
    // it down and 4.5 forward.
    p.nearFootX = 4.5 * std::sin(a);
    p.farFootX = -4.5 * std::sin(a);
    p.nearFootY = -2.6 * std::max(0.0, std::cos(a));
    p.farFootY = -2.6 * std::max(0.0, -std::cos(a));
    // The absolute value makes the body bob twice per loop, highest when the feet are furthest
    // apart.
    p.lift = 1.0 + 1.1 * std::abs(std::sin(a));
    p.nearArm = 0.35 - 0.55 * std::sin(a);
    p.farArm = 0.35 + 0.55 * std::sin(a);
    // Exactly one turn per loop, so the key joins up when the last frame is followed by the first.
    p.keyAngle = a;
    p.fuseSway = 0.12 * std::sin(a + 1);
    p.sparkPhase = k;
    p.lookX = 0.45;
    return p;
}

}  // namespace art::minion
