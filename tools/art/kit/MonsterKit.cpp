/*
 * Paints the monsters' action strips and the effects that go with them. Each strip starts every
 * frame from a copy of the kind's rest pose, changes it by the frame number and hands it to
 * DrawMonster, which places, turns, mirrors and frosts the figure around the kind's own draw
 * function. Snow, dust, stars and drips are then painted in the same frame, positioned from the
 * kind's measurements, so one set of strips serves different monsters. The order of painting
 * decides what covers what, and cairo groups are used where an effect must touch one layer and
 * leave the rest of the frame alone.
 */
#include "MonsterKit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Canvas.h"
#include "Random.h"
#include "Scenery.h"
#include "Strip.h"

namespace art::monster {
namespace {

using namespace palette;

// Leaves its colour set as the context's source, so whatever is drawn next has to set its own.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c) {
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, rx, ry);
    SetColour(cr, c);
    cairo_fill(cr);
}

// The pose of the kind at rest with what an action changes.
Pose RestWith(const Kind& kind, double time) {
    // A copy, so that one frame's changes reach neither the next frame nor the kind itself.
    Pose p = kind.rest;
    p.time = time;
    return p;
}

}  // namespace

Colour Frosted(Colour c, double amount) { return Mix(c, kIce, amount); }

// A starting style: callers that want a thinner line or a softer shade change the fields of the
// copy they get.
ShapeStyle Part(Colour fill, bool specular) {
    ShapeStyle s;
    s.fill = fill;
    s.outline = kLine;
    s.shade = 0.30;
    s.light = 0.45;
    s.specular = specular;
    return s;
}

// Adds the outline of two circles joined by their outer tangents to the current path; filling or
// stroking is left to the caller.
void CapsulePath(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double d = std::hypot(dx, dy);
    cairo_new_sub_path(cr);
    // When one circle lies within the other there are no outer tangents, so the larger circle
    // stands for the whole: radii 5 and 2 at a distance of 2 give just the circle of 5. The small
    // margin also keeps a distance of 0 out of the division below.
    if (d <= std::abs(r0 - r1) + 1e-6) {
        const bool first = r0 >= r1;
        cairo_arc(cr, first ? x0 : x1, first ? y0 : y1, std::max(r0, r1), 0, 2 * kPi);
        cairo_close_path(cr);
        return;
    }
    const double a = std::atan2(dy, dx);
    // The angle between the axis and the points where the tangents touch. Equal radii give 90
    // degrees and parallel sides; radii 5 and 2 at a distance of 6 give acos(0.5) = 60 degrees.
    const double t = std::acos(std::clamp((r0 - r1) / d, -1.0, 1.0));
    cairo_arc(cr, x1, y1, r1, a - t, a + t);
    // cairo_arc draws a line from the current point to its own start, and that line is one side of
    // the capsule; closing the path draws the other. The two caps together sweep a full turn, 120
    // + 240 degrees in the example above.
    cairo_arc(cr, x0, y0, r0, a + t, a - t + 2 * kPi);
    cairo_close_path(cr);
}

void DrawEye(cairo_t* cr, double cx, double cy, double rx, double ry, const EyeLook& look) {
    SavedState saved(cr);
    // The line follows the smaller radius but never falls under 1 px: radii of 5 and 6 give 1.6.
    const double line = std::max(1.0, std::min(rx, ry) * 0.32);
    auto stroke = [&](double width) {
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    switch (look.eyes) {
    // Closed, happy and squeezed eyes are a single line and return before the white and its clip
    // are set up.
    case Eyes::Closed:
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, cy);
        cairo_curve_to(cr, cx - rx * 0.5, cy + ry * 0.55, cx + rx * 0.5, cy + ry * 0.55, cx + rx, cy);
        stroke(line * 1.4);
        return;
    case Eyes::Happy:
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, cy + ry * 0.25);
        cairo_curve_to(cr, cx - rx * 0.5, cy - ry * 0.6, cx + rx * 0.5, cy - ry * 0.6, cx + rx, cy + ry * 0.25);
        stroke(line * 1.4);
        return;
    case Eyes::Squeeze: {
        // A chevron pointing toward the middle of the face.
        const double s = look.lidTilt >= 0 ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * rx * 0.8, cy - ry * 0.7);
        cairo_line_to(cr, cx + s * rx * 0.7, cy);
        cairo_line_to(cr, cx - s * rx * 0.8, cy + ry * 0.7);
        stroke(line * 1.4);
        return;
    }
    default:
        break;
    }
    // The white, with a soft shade along the bottom.
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, rx, ry);
    SetColour(cr, kOutline);
    // The stroke is centred on the edge and the white covers its inner half, so one line width
    // shows outside.
    cairo_set_line_width(cr, line * 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, cx, cy - ry, cx, cy + ry, {{0.0, kSnow}, {0.6, kSnow}, {1.0, kSnowShade}});
    // The clip uses the same path, so FillLinear has to leave it in place. From here on the pupil,
    // spiral and lid are cut off at the edge of the white, until the saved state is restored.
    cairo_clip(cr);
    if (look.eyes == Eyes::Dizzy) {
        cairo_new_path(cr);
        const double r = std::min(rx, ry);
        for (int i = 0; i <= 40; ++i) {
            // Forty steps of 0.45 radians make 18 radians, nearly three turns, while the radius
            // grows evenly to 0.92 of the eye. The factors rx / r and ry / r stretch the spiral to
            // the eye's shape.
            const double a = i * 0.45;
            const double rr = r * 0.92 * i / 40.0;
            const double x = cx + rr * std::cos(a) * rx / r, y = cy + rr * std::sin(a) * ry / r;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        stroke(line * 0.9);
        return;
    }
    const double size = look.eyes == Eyes::Wide ? look.pupil * 0.7 : look.pupil;
    // The factor (1 - size) is the room the pupil has to move. With rx = 5, size 0.6 and lookX = 1
    // it shifts by 1.8 and its edge stops at 4.8, still inside the white; this holds for looks
    // from -1 to 1.
    const double px = cx + look.lookX * rx * (1 - size) * 0.9;
    const double py = cy + look.lookY * ry * (1 - size) * 0.8 + ry * 0.08;
    Ellipse(cr, px, py, rx * size, ry * size, look.iris);
    Ellipse(cr, px + rx * size * 0.1, py + ry * size * 0.35, rx * size * 0.7, ry * size * 0.5,
            Mix(look.iris, kDeepShadow, 0.6).WithAlpha(0.6));
    Ellipse(cr, px - rx * size * 0.38, py - ry * size * 0.4, rx * size * 0.42, ry * size * 0.38, kSnow);
    Ellipse(cr, px + rx * size * 0.4, py + ry * size * 0.35, rx * size * 0.17, ry * size * 0.15, kSnow);
    if (look.eyes == Eyes::Angry) {
        // A lid in the skin colour coming down toward the middle of the face.
        const double t = look.lidTilt;
        // With a tilt of 1 and ry = 6 the lid's edge runs from 3.6 above the centre on the left to
        // 3 below it on the right, so it is lowest on the side the sign points to. A tilt of 0
        // gives a level lid.
        const double yl = cy - ry * (0.05 + 0.55 * t), yr = cy - ry * (0.05 - 0.55 * t);
        cairo_new_path(cr);
        // The lid overshoots the eye by 2 px at the sides and top and leaves it to the clip to
        // trim it.
        cairo_move_to(cr, cx - rx - 2, yl);
        cairo_line_to(cr, cx + rx + 2, yr);
        cairo_line_to(cr, cx + rx + 2, cy - ry - 2);
        cairo_line_to(cr, cx - rx - 2, cy - ry - 2);
        cairo_close_path(cr);
        SetColour(cr, look.lid);
        cairo_fill(cr);
        cairo_move_to(cr, cx - rx - 2, yl);
        cairo_line_to(cr, cx + rx + 2, yr);
        stroke(line * 1.2);
    }
}

void SnowClump(cairo_t* cr, double cx, double cy, double r) {
    ShapeStyle s = Part(kSnow);
    s.outline = r < 4 ? 1.0 : 1.5;
    s.shade = 0.22;
    // The three lobes form one path, so they are styled as one lump and not as three balls.
    DrawShape(cr, [&](cairo_t* c) {
        EllipsePath(c, cx - r * 0.5, cy + r * 0.15, r * 0.68, r * 0.6);
        EllipsePath(c, cx + r * 0.5, cy + r * 0.2, r * 0.62, r * 0.55);
        EllipsePath(c, cx, cy - r * 0.2, r * 0.72, r * 0.66);
    }, s);
}

void SnowBit(cairo_t* cr, double cx, double cy, double r, double alpha) {
    SavedState saved(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, kOutline.WithAlpha(0.75 * alpha));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, kSnow.WithAlpha(alpha));
    cairo_fill(cr);
}

void Drip(cairo_t* cr, double cx, double cy, double r, double alpha) {
    SavedState saved(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r * 2.2);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 1.2, cx + r, cy - r * 0.6, cx + r, cy);
    // With y running down, 0 to pi goes through the bottom. (cx, cy) is the middle of the round
    // end and the tip is 2.2 r above it, so a drip of r = 1.6 is about 5 px tall.
    cairo_arc(cr, cx, cy, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.4, cy - r * 1.2, cx, cy - r * 2.2);
    cairo_close_path(cr);
    SetColour(cr, kOutline.WithAlpha(0.8 * alpha));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, LightOf(kSky, 0.35).WithAlpha(alpha));
    cairo_fill(cr);
    Ellipse(cr, cx - r * 0.35, cy - r * 0.3, r * 0.3, r * 0.35, kSnow.WithAlpha(0.9 * alpha));
}

void DizzyStars(cairo_t* cr, double cx, double cy, double rx, double ry, double phase, int count) {
    struct Star { double x, y, s, depth; };
    std::vector<Star> stars;
    for (int i = 0; i < count; ++i) {
        // The phase is in turns. Three stars at phase 0 stand at 0, 120 and 240 degrees, and a
        // third of a turn later the same places are filled again.
        const double a = 2 * kPi * (phase + static_cast<double>(i) / count);
        // The sine is the depth as well: below the centre counts as nearer, and the size runs from
        // 1.7 at the back to 3.5 in front.
        stars.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a), 2.6 + 0.9 * std::sin(a), std::sin(a)});
    }
    // Farther stars are painted first so that nearer ones overlap them.
    std::sort(stars.begin(), stars.end(), [](const Star& a, const Star& b) { return a.depth < b.depth; });
    ShapeStyle s = Part(kGold);
    s.outline = 1.0;
    s.shade = 0.2;
    for (const Star& st : stars)
        DrawShape(cr, [&](cairo_t* c) { StarPath(c, st.x, st.y, st.s, st.s * 0.48, 5, phase * 3); }, s);
}

void DustPuff(cairo_t* cr, double cx, double groundY, double r, double alpha) {
    // Callers let puffs shrink and fade by frame number, so a size or alpha that has run out
    // simply draws nothing.
    if (alpha <= 0 || r <= 0) return;
    SavedState saved(cr);
    // The puff is painted opaque into a group and faded once as a whole. Fading its parts singly
    // would let the outline show through the fill.
    cairo_push_group(cr);
    ShapeStyle s = Part(kSnow);
    s.outline = 1.2;
    s.shade = 0.35;
    DrawShape(cr, [&](cairo_t* c) {
        EllipsePath(c, cx - r * 0.7, groundY - r * 0.55, r * 0.6, r * 0.55);
        EllipsePath(c, cx + r * 0.6, groundY - r * 0.5, r * 0.55, r * 0.5);
        EllipsePath(c, cx, groundY - r * 0.85, r * 0.7, r * 0.65);
    }, s);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void SpeedLines(cairo_t* cr, double x, double y, double length, double spacing, int count, double alpha) {
    SavedState saved(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // The lines are spread evenly about y: three at a spacing of 6 lie at -6, 0 and 6.
        const double yy = y + (i - (count - 1) / 2.0) * spacing;
        const double len = length * (i % 2 == 0 ? 1.0 : 0.7);
        // Odd lines are shorter and set back by 3 px. At a length of 10 the even ones run from x -
        // 10 to x and the odd ones from x - 10 to x - 3.
        const double x0 = x - len - (i % 2) * 3;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, yy);
        cairo_line_to(cr, x - (i % 2) * 3, yy);
        SetColour(cr, kOutline.WithAlpha(0.55 * alpha));
        cairo_set_line_width(cr, 3.6);
        cairo_stroke_preserve(cr);
        SetColour(cr, kSnow.WithAlpha(alpha));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
}

void BigBall(cairo_t* cr, double cx, double groundY) {
    const double r = kBallRadius - 0.5;
    // The ball is lifted by the line width so that its outline has room above the ground.
    const double cy = groundY - kLine - r;
    ShapeStyle s = Part(kSnow, true);
    s.shade = 0.32;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r, r); }, s);
    // A few packed-snow dimples so it reads as snow and not as a pearl.
    SavedState saved(cr);
    for (auto [dx, dy, rr] : {std::array{7.0, 9.0, 2.2}, {-9.0, 5.0, 1.6}, {2.0, -6.0, 1.3}, {12.0, -2.0, 1.2}}) {
        Ellipse(cr, cx + dx, cy + dy, rr * 1.3, rr, kSnowShade.WithAlpha(0.9));
    }
}

void DrawMonster(cairo_t* cr, const Kind& kind, const Pose& pose, double x, double groundY, double angle,
                 double frost) {
    SavedState saved(cr);
    // Puts the feet at the origin, with the body at negative y. The shiver is added before the
    // turn and the mirroring, so its direction on the screen does not depend on either.
    cairo_translate(cr, x + pose.shiver, groundY);
    if (angle != 0) {
        // Turns the figure about its middle, centreY above the feet. With centreY = 20 and half a
        // turn the feet end up 40 px above the ground point.
        cairo_translate(cr, 0, -kind.centreY);
        cairo_rotate(cr, angle);
        cairo_translate(cr, 0, kind.centreY);
    }
    // The tint must fall on the monster alone, so it is first drawn into an empty group. Painted
    // straight onto the frame, the tint would colour what is already there as well.
    if (frost > 0) cairo_push_group(cr);
    {
        SavedState mirror(cr);
        Pose p = pose;
        // A figure facing left is the right-facing one flipped, so the kind's draw function is
        // never given a negative facing: -0.4 arrives as 0.4 in mirrored coordinates.
        if (p.facing < 0) {
            cairo_scale(cr, -1, 1);
            p.facing = -p.facing;
        }
        kind.draw(cr, p);
    }
    if (frost > 0) {
        // ATOP colours only where the group already has paint. Popping the group brings back the
        // earlier operator, so the last paint lays the figure on the frame in the usual way. Frost
        // beyond 1 counts as 1, and even that tints by just 0.65.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        SetColour(cr, kIce.WithAlpha(std::min(1.0, frost) * 0.65));
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
}

toolkit::Image Strip(const std::string& picture, int frames, const std::function<void(cairo_t*, int)>& drawFrame) {
    return DrawStrip(picture, StripLayout::Of(kStripWidth, kFrame, kFrame, frames), drawFrame);
}

toolkit::Image TurnStrip(const std::string& picture, const Kind& kind, int frames) {
    return Strip(picture, frames, [&](cairo_t* cr, int k) {
        // A single frame would divide by zero, so it stays at the start of the turn. Five frames
        // give facings of 1, 0.5, 0, -0.5 and -1.
        const double t = frames > 1 ? static_cast<double>(k) / (frames - 1) : 0;
        Pose p = RestWith(kind, t);
        // From facing right through facing the viewer to facing left, bobbing up in
        // the middle of the turn with the feet kept on the floor.
        p.facing = 1 - 2 * t;
        // A rounding error just under 0 would make DrawMonster flip the frame that faces the
        // viewer.
        if (std::abs(p.facing) < 1e-9) p.facing = 0;
        const double mid = std::sin(kPi * t);
        p.squash = 0.06 * (1 - mid) - 0.07 * mid;
        p.lookX = 0.3;
        p.arms = 0.25 * mid;
        DrawMonster(cr, kind, p, kFrame / 2.0, kGround);
    });
}

toolkit::Image WetStrip(const std::string& picture, const Kind& kind) {
    // Covered in snow after the hit, it shakes from side to side, throwing the snow
    // off, and ends standing as it was.
    constexpr std::array<double, 8> shake{0, -2.5, 2.5, -2, 2, -1, 0.5, 0};
    return Strip(picture, 8, [&](cairo_t* cr, int k) {
        Pose p = RestWith(kind, k / 7.0);
        // The table has one entry for each of the strip's eight frames, so the two lengths must
        // change together.
        p.shiver = shake[k];
        p.lean = shake[k] * 0.06;
        p.squash = k == 0 ? 0.12 : (k < 5 ? 0.05 : 0);
        // From frame 5 the face and arms are back at rest, and the shake and squash reach 0 by the
        // last frame, so the figure ends in its rest pose.
        p.eyes = k <= 4 ? Eyes::Squeeze : kind.rest.eyes;
        p.arms = k <= 4 ? 0.5 + 0.3 * (k % 2) : kind.rest.arms;
        p.mouth = k <= 4 ? 0.25 : kind.rest.mouth;
        DrawMonster(cr, kind, p, kFrame / 2.0, kGround);

        // Includes the shiver, so the clumps and drips move with the body.
        const double cx = kFrame / 2.0 + p.shiver;
        const double top = kGround - kind.height;
        const double mid = kGround - kind.centreY;
        // Clumps still sticking, fewer as it shakes.
        const int clumps = std::array{4, 3, 3, 2, 1, 0, 0, 0}[k];
        const std::array<std::array<double, 3>, 4> at{{{kind.faceX * 0.3 - 2, top + 2, 5.0},
                                                       {-kind.faceX * 0.2 - 8, mid - 2, 3.8},
                                                       {kind.faceX + 5, mid + 4, 3.4},
                                                       {6, top + 5, 3.2}}};
        // Clumps fall off from the end of the list, so the one on top of the head stays longest,
        // until frame 4.
        for (int i = 0; i < clumps; ++i) SnowClump(cr, cx + at[i][0], at[i][1], at[i][2]);
        // Bits thrown off, flying outwards from the frame each was thrown in.
        Random rnd(91);
        // The generator starts from the same seed in every frame, and an angle is drawn for each
        // bit before the age test can skip it. Each bit therefore keeps its angle from frame to
        // frame; testing first would shift the sequence and make the bits jump.
        for (int emit = 1; emit <= 4; ++emit) {
            for (int i = 0; i < 3; ++i) {
                const double side = (emit % 2 == 0 ? 1 : -1) * (i == 2 ? -1 : 1);
                const double a = rnd.Between(-0.9, 0.5);
                const double age = k - emit;
                if (age < 0 || age > 2) continue;
                // Over its three frames a bit is 14, 21 and 28 px out, sinks by a further 0, 1.5
                // and 6 px, and shrinks from 2.2 to 1.2. It is measured from the frame's middle
                // without the shiver, as it has left the body.
                const double dist = 14 + age * 7;
                const double bx = kFrame / 2.0 + side * (dist * std::cos(a));
                const double by = mid - 6 + dist * std::sin(a) + age * age * 1.5;
                SnowBit(cr, bx, by, 2.2 - age * 0.5, 1 - age * 0.3);
            }
        }
        if (k >= 5) Drip(cr, cx + kind.faceX + 4, kGround - 8 + (k - 5) * 3, 1.6, 1 - (k - 5) * 0.3);
        if (k >= 6) Drip(cr, cx - 10, kGround - 14 + (k - 6) * 4, 1.4, 0.9);
    });
}

toolkit::Image FrozenStrip(const std::string& picture, const Kind& kind) {
    return Strip(picture, 5, [&](cairo_t* cr, int k) {
        Pose p = RestWith(kind, k / 4.0);
        p.eyes = k == 2 ? Eyes::Squeeze : Eyes::Wide;
        p.arms = k == 0 ? 0.6 : 0.2;
        p.mouth = k < 2 ? 0.35 : 0.1;
        p.squash = 0.04 * k;
        p.shiver = k < 3 ? (k % 2 == 0 ? 0.6 : -0.6) : 0;
        const double cx = kFrame / 2.0;
        const double ballCy = kGround - kLine - kBallRadius;
        const double frost = 0.18 + 0.16 * k;
        if (k < 4) DrawMonster(cr, kind, p, cx, kGround, 0, frost);

        if (k == 1 || k == 2) {
            // Snow heaped round it, up to the knees, then to the chest.
            const double level = k == 1 ? kGround - 15 : kGround - 29;
            const double r = kBallRadius;
            const double dy = level - ballCy;
            // Half the width of the ball at the snow's level: a ball of radius 20 cut 12 px from
            // its centre gives 16. The max keeps the root from a negative number if the level lies
            // outside the ball.
            const double dx = std::sqrt(std::max(0.0, r * r - dy * dy));
            DrawShape(cr, [&](cairo_t* c) {
                // The arc runs from the right end of the cut through the bottom to the left end.
                // In the example above that is 37 to 143 degrees below the centre, or -37 to 217
                // when the level is above it.
                const double a0 = std::atan2(dy, dx), a1 = kPi - a0;
                cairo_new_sub_path(c);
                cairo_arc(c, cx, ballCy, r, a0, a1);
                // A lumpy top edge, left to right.
                const int bumps = 5;
                const double w = 2 * dx / bumps;
                for (int i = 0; i < bumps; ++i) {
                    const double x0 = cx - dx + i * w;
                    // Each bump starts where the last ended and rises 2.4 px at its middle, three
                    // quarters of the control points' 3.2.
                    cairo_curve_to(c, x0 + w * 0.15, level - 3.2, x0 + w * 0.85, level - 3.2, x0 + w, level);
                }
                cairo_close_path(c);
            }, Part(kSnow));
        }
        if (k == 3) {
            // Nearly closed: the face peeps out of a hole in the ball.
            SavedState saved(cr);
            // The hole is cut in a group that holds just the ball. Cut directly in the frame, it
            // would erase the monster drawn behind as well.
            cairo_push_group(cr);
            BigBall(cr, cx, kGround);
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            cairo_new_path(cr);
            EllipsePath(cr, cx + kind.faceX, kGround - kind.faceY, 9.5, 6.5);
            cairo_fill(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
            cairo_new_path(cr);
            EllipsePath(cr, cx + kind.faceX, kGround - kind.faceY, 9.5, 6.5);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        if (k == 4) {
            // Fully encased: the big snowball, with the monster a shadow inside it.
            BigBall(cr, cx, kGround);
            SavedState saved(cr);
            cairo_new_path(cr);
            // The clip is 3 px smaller than the ball, so a kind wider than that cannot darken its
            // edge or show outside it.
            EllipsePath(cr, cx, ballCy, kBallRadius - 3, kBallRadius - 3);
            cairo_clip(cr);
            // The monster is drawn in full and then faded as one picture; at 0.16 its parts do not
            // show through one another.
            cairo_push_group(cr);
            DrawMonster(cr, kind, p, cx, kGround - 2, 0, 1.0);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.16);
        }
        // Snow caps on top while the monster still shows.
        if (k < 3) {
            // The cap grows from 4.2 to 5.4 and 6.6 px, while the clump at the side grows too and
            // slips down 1 px a frame.
            SnowClump(cr, cx + kind.faceX * 0.3 - 1, kGround - kind.height + 1.5, 4.2 + k * 1.2);
            SnowClump(cr, cx - 9, kGround - kind.centreY - 3 + k, 3.0 + k * 0.7);
        }
        if (k >= 2) {
            Sparkle(cr, cx - 11, ballCy + 8, 3.2, kSnow);
            Sparkle(cr, cx + 13, ballCy - 10, 2.4, kSnow);
        }
    });
}

toolkit::Image KnockStrip(const std::string& picture, const Kind& kind) {
    return Strip(picture, 8, [&](cairo_t* cr, int k) {
        Pose p = RestWith(kind, k / 8.0);
        p.eyes = Eyes::Dizzy;
        p.legs = -1;
        p.arms = 1;
        p.mouth = 0.7;
        p.stride = 0;
        // Dividing by 8 and not 7 stops the last frame at 315 degrees, so a loop goes on to frame
        // 0 with the same 45 degree step.
        const double angle = 2 * kPi * k / 8.0;
        // The middle of the monster on the middle of the frame.
        DrawMonster(cr, kind, p, kFrame / 2.0, kFrame / 2.0 + kind.centreY, angle);
        // A swoosh trailing the spin.
        SavedState saved(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 2; ++i) {
            // Two arcs half a turn apart start 0.2 radians behind the angle and run back another
            // 0.9, so they trail the clockwise spin.
            const double a = angle + i * kPi - 0.2;
            cairo_new_path(cr);
            cairo_arc_negative(cr, 32, 32, 27, a, a - 0.9);
            SetColour(cr, kOutline.WithAlpha(0.45));
            cairo_set_line_width(cr, 3.6);
            cairo_stroke_preserve(cr);
            SetColour(cr, kSnow.WithAlpha(0.9));
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
        }
    });
}

toolkit::Image DeadStrip(const std::string& picture, const Kind& kind) {
    // It lands on its back, bounces twice and lies there seeing stars.
    constexpr std::array<double, 8> lift{0, 6, 2.5, 0, 1.5, 0, 0, 0};
    constexpr std::array<double, 8> turn{0.32, -0.18, 0.12, 0, -0.05, 0, 0, 0};
    constexpr std::array<double, 8> squash{0.28, -0.06, 0.06, 0.16, 0.0, 0.06, 0.03, 0.03};
    return Strip(picture, 8, [&](cairo_t* cr, int k) {
        Pose p = RestWith(kind, k / 7.0);
        p.eyes = Eyes::Dizzy;
        p.lying = true;
        p.squash = squash[k];
        // For the first three frames the limbs keep the values KnockStrip gives them, so the fall
        // carries on from the spin.
        p.legs = k < 3 ? -1 : 0.5;
        p.arms = k < 3 ? 1 : -0.5;
        p.mouth = 0.45;
        const double groundY = kGround - lift[k];
        // Lying on its back, its middle is backReach above the ground.
        const double centreY = groundY - kind.backReach * (1 - p.squash * 0.5);
        const double x = kFrame / 2.0 + kind.lieX;
        const double angle = kind.lieAngle + turn[k];
        // DrawMonster turns about the point centreY above the ground it is given, so adding it
        // here puts that point on the middle worked out above.
        DrawMonster(cr, kind, p, x, centreY + kind.centreY, angle);
        if (k <= 2) {
            DustPuff(cr, kFrame / 2.0 - 15 - k * 2, kGround, 6 - k, 1 - k * 0.3);
            DustPuff(cr, kFrame / 2.0 + 15 + k * 2, kGround, 5.5 - k, 1 - k * 0.3);
        }
        if (k >= 3) {
            // Turning by lieAngle carries a point above the middle sideways by its distance times
            // the sine; 0.55 takes it a little over halfway to the top of the head.
            const double headX = x + std::sin(kind.lieAngle) * (kind.height - kind.centreY) * 0.55;
            // A sine beyond 0.5 means tipped more than 30 degrees, and then the back's reach gives
            // the height of the body; otherwise centreY does.
            const double topY = std::abs(std::sin(kind.lieAngle)) > 0.5 ? centreY - kind.backReach
                                                                          : centreY - kind.centreY;
            DizzyStars(cr, headX, topY - 6, 10, 3.2, (k - 3) * 0.11, 3);
        }
    });
}

}  // namespace art::monster
