// The bosses' minion: a small wind-up imp with a bomb's fuse on its head. Plum body,
// orange horns, white gloves, a gold key in its back and a fizzing fuse whose tip sits
// 20 px above the frame's centre, where the game lets its sparks fly. Every frame is
// 64 x 64 with the feet on the bottom row; the art faces right (the game mirrors it).
// It walks, turns, jumps, falls, freezes into a snowball, shakes off snow, tumbles
// when knocked out, flies when a boss throws it, gets up after landing, and when its
// fuse has burnt down curls up into the bomb it turns into.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "BossMinionFigure.h"
#include "kit/BossKit.h"
#include "kit/Canvas.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Strip.h"

namespace art {
namespace {

using boss::kPi;
using boss::Progress;
using boss::Ramp;
using namespace minion;

// A sheet 256 wide takes four 64-pixel cells across, so the strips of 5, 6, 8 and 12 frames run on
// into further rows.
toolkit::Image Strip(const char* name, int frames, const std::function<void(cairo_t*, int)>& draw) {
    return DrawStrip(name, StripLayout::Of(256, kCell, kCell, frames), draw);
}

// A walking step: the feet swap over a loop of `frames`.

toolkit::Image DrawRun() {
    // The 8 given to Walking is the loop's length and must equal the strip's frame count, or the
    // step would jump when the strip repeats.
    return Strip("boss-minion-run", 8, [](cairo_t* cr, int k) { DrawImpAt(cr, Walking(k, 8)); });
}

toolkit::Image DrawTurn() {
    return Strip("boss-minion-turn", 6, [](cairo_t* cr, int k) {
        Pose p = Walking(0, 8);
        // Runs from 1 to -1 as 1, 0.81, 0.31, -0.31, -0.81, -1. With six frames the cosine skips
        // 0, so no picture catches the imp exactly edge-on.
        p.facing = std::cos(kPi * k / 5);
        p.lookX = 0.45 * (k < 3 ? 1 : 1);
        p.keyAngle = k * 0.6;
        p.sparkPhase = k;
        p.mouth = Mouth::Grin;
        DrawImpAt(cr, p);
    });
}

toolkit::Image DrawJump() {
    return Strip("boss-minion-jump", 4, [](cairo_t* cr, int k) {
        Pose p;
        // One entry per frame: three frames of deepening crouch, then a stretch as it leaves the
        // ground. The k == 3 tests below switch arms, gaze, mouth and fuse at that same take-off
        // frame.
        const double squash[] = {0.08, 0.2, 0.28, -0.14};
        p.squash = squash[k];
        p.lift = k == 3 ? 1 : 0;
        p.nearArm = k == 3 ? 2.7 : -0.5 - 0.2 * k;
        p.farArm = k == 3 ? 2.5 : -0.5 - 0.2 * k;
        p.lidTilt = 0.35;
        p.lookY = k == 3 ? -0.6 : 0.2;
        p.mouth = k == 3 ? Mouth::Open : Mouth::Gritted;
        p.sparkPhase = k;
        p.keyAngle = k * 0.8;
        p.fuseSway = k == 3 ? -0.05 : 0.1;
        DrawImpAt(cr, p);
    });
}

toolkit::Image DrawAirUp() {
    return Strip("boss-minion-air-up", 4, [](cairo_t* cr, int k) {
        Pose p;
        // Carries on from the jump's last frame: the stretch starts near its -0.14 and eases to
        // -0.01, while the arms start at the same 2.7 and 2.5 and sink a little each frame.
        p.squash = -0.13 + 0.04 * k;
        p.lift = 1.5 - 0.5 * k;
        p.nearFootY = -1;
        p.farFootY = -2;
        p.nearFootX = -1;
        p.farFootX = 1;
        p.nearArm = 2.7 - 0.1 * k;
        p.farArm = 2.5 - 0.1 * k;
        p.lookY = -0.7;
        p.mouth = Mouth::Open;
        p.fuseSway = -0.14 + 0.04 * k;
        p.sparkPhase = k;
        p.keyAngle = 1.2 + k * 0.5;
        DrawImpAt(cr, p);
    });
}

toolkit::Image DrawFall() {
    return Strip("boss-minion-fall", 4, [](cairo_t* cr, int k) {
        Pose p;
        // Divides by the frame count, not by one less, so a fifth frame would equal the first and
        // the loop closes without a doubled picture.
        const double a = 2 * kPi * k / 4;
        p.lift = 2;
        p.squash = -0.04;
        p.nearArm = 2.6 + 0.35 * std::sin(a);
        p.farArm = 2.6 - 0.35 * std::sin(a);
        // The max lets just one foot kick at a time: the near foot rises to -3.5 in frame 1, the
        // far one in frame 3, and both rest at -2 in frames 0 and 2.
        p.nearFootY = -2 - 1.5 * std::max(0.0, std::sin(a));
        p.farFootY = -2 - 1.5 * std::max(0.0, -std::sin(a));
        p.nearFootX = 1.5 * std::cos(a);
        p.farFootX = -1.5 * std::cos(a);
        p.lookY = 0.8;
        p.lookX = 0.2;
        p.eyeScale = 1.1;
        p.mouth = Mouth::Oh;
        p.lidTilt = -0.15;
        p.fuseSway = 0.22 * std::sin(a);
        p.sparkPhase = k;
        p.keyAngle = a;
        DrawImpAt(cr, p);
    });
}

// Snow piled round the imp up to `level` (0 the feet, 1 over the head), as the round
// mound of a snowball.
void SnowShell(cairo_t* cr, double level, double ow) {
    using namespace palette;
    // Needed because at level 0 the front lies on the cell's bottom edge, and the wave's crests,
    // up to 3.4 px high, would still show slivers of snow.
    if (level <= 0) return;
    const double cx = kCell / 2.0, cy = kCell - 22.0, r = 22;
    // The front climbs from the ball's foot at 64 over its height plus 4: level 0.42 gives about
    // 43.8, level 1 gives 16. The extra 4 outweighs the wave's deepest dip of 3.4, so a full ball,
    // whose top is at 20, isn't bitten into.
    const double front = cy + r - level * (2 * r + 4);
    SavedState saved(cr);
    // Everything below the wavy front, as a closed area. It overshoots the cell by 4 px at the
    // sides and bottom so that its straight edges stay out of sight.
    auto wave = [&](cairo_t* c) {
        cairo_move_to(c, -4, kCell + 4);
        for (double x = -4; x <= kCell + 4; x += 2) cairo_line_to(c, x, front + 2.2 * std::sin(x * 0.5) + 1.2 * std::sin(x * 0.23 + 1));
        cairo_line_to(c, kCell + 4, kCell + 4);
        cairo_close_path(c);
    };
    // Clears whatever path the caller left, which would otherwise become part of the clip.
    cairo_new_path(cr);
    wave(cr);
    cairo_clip(cr);
    ShapeStyle snow{kSnow, ow};
    snow.shade = 0.22;
    snow.specular = level >= 1;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r, r); }, snow);
    // A full ball has its own outline all round; a partly risen one is cut open by the clip and
    // needs a line along the cut.
    if (level < 1) {
        // The snow's ragged top edge.
        cairo_new_path(cr);
        // Keeps the edge line within the ball and its outline instead of letting it run across the
        // whole cell. Clips add up in cairo, so the wave still applies and just the half of the
        // stroke below the front shows.
        EllipsePath(cr, cx, cy, r + ow, r + ow);
        cairo_clip(cr);
        cairo_new_path(cr);
        for (double x = -4; x <= kCell + 4; x += 2) {
            // Must stay the same formula as in the wave above, or the line would part from the
            // snow's cut edge.
            const double y = front + 2.2 * std::sin(x * 0.5) + 1.2 * std::sin(x * 0.23 + 1);
            if (x == -4) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
    }
}

// Each clump is centre x, centre y and half-width; its half-height is 0.85 of that, so it sits
// slightly flattened. All of them go into one path and are drawn as a single shape.
void SnowClumps(cairo_t* cr, const std::vector<std::array<double, 3>>& clumps) {
    ShapeStyle snow{palette::kSnow, 1.6};
    snow.shade = 0.2;
    DrawShape(cr, [&](cairo_t* c) {
        for (const auto& b : clumps) EllipsePath(c, b[0], b[1], b[2], b[2] * 0.85);
    }, snow);
}

toolkit::Image DrawFrozen() {
    return Strip("boss-minion-frozen", 5, [](cairo_t* cr, int k) {
        const double t = Progress(k, 5);
        Pose p;
        p.lookX = 0;
        p.lookY = -0.3;
        p.eyeScale = 1.15;
        p.mouth = k < 2 ? Mouth::Oh : Mouth::Dazed;
        p.lidTilt = -0.1;
        // The spark dies early: it is down to nothing once t reaches 0.4.
        p.spark = std::max(0.0, 1 - t * 2.5);
        p.nearArm = 0.9;
        p.farArm = 0.9;
        boss::Frost frost;
        frost.box = Box{6, 8, 52, 56};
        // Tint and rise start well above zero, so the imp already looks chilled when the strip
        // begins, and both reach 1 at t = 1.
        frost.tint = 0.35 + 0.65 * t;
        frost.rise = 0.45 + 0.55 * t;
        frost.seed = 7;
        // The clumps are drawn inside this callback so that FreezeOver treats them as one picture
        // with the imp. They grow by 1 px a frame, the larger from 3.2 to 6.2 by frame 3.
        auto imp = [&](cairo_t* c) {
            DrawImpAt(c, p);
            // Snow settles on its head and shoulders.
            SnowClumps(c, {{27.5, 30.5, 3.2 + k}, {36, 31, 2.6 + k}});
            if (k >= 1) SnowClumps(c, {{19.5, 41, 2.8}, {44.5, 42, 2.6}});
        };
        const double shell[] = {0, 0.12, 0.42, 0.7, 1.0};
        // The shell goes on after the frosted imp, so the rising snow hides it from the feet up.
        if (k < 4) {
            boss::FreezeOver(cr, imp, frost);
            SnowShell(cr, shell[k], kLine);
            return;
        }
        // Snowed in: the key and the frozen fuse stick out of the ball.
        Pose out = p;
        out.pokingOnly = true;
        // Drawn before the ball, which then covers the roots of whatever sticks out; the glints
        // come last to lie on top of the snow.
        boss::FreezeOver(cr, [&](cairo_t* c) { DrawImpAt(c, out); }, frost);
        SnowShell(cr, 1.0, kLine);
        boss::Glint(cr, 21, 29, 3.5, 0.9);
        boss::Glint(cr, 44, 54, 2.5, 0.7);
    });
}

toolkit::Image DrawKnock() {
    return Strip("boss-minion-knock", 8, [](cairo_t* cr, int k) {
        Pose p;
        // Eight steps of 45 degrees make one full turn, so the last frame leads back into the
        // first.
        p.turn = 2 * kPi * k / 8;
        // With the feet placed at y = 60 this puts the pivot at 32, the cell's centre. The scaling
        // below is about that same point, so the spin doesn't wobble; move one and the other must
        // follow.
        p.pivotY = -28;
        p.dizzy = true;
        p.mouth = Mouth::Dazed;
        p.spark = 0;
        p.nearArm = 2.0;
        p.farArm = -2.0 + 0.3 * std::sin(k);
        p.nearFootX = 2;
        p.farFootX = -2;
        p.nearFootY = -1.5;
        p.keyAngle = k * 0.9;
        // A little smaller than on its feet, so that it can spin inside its frame.
        cairo_translate(cr, 32, 32);
        // Between the two translations the shrink leaves (32, 32) in place, and the feet at 60
        // land at 57.2.
        cairo_scale(cr, 0.9, 0.9);
        cairo_translate(cr, -32, -32);
        DrawImpAt(cr, p, 32, 60);
    });
}

toolkit::Image DrawWet() {
    return Strip("boss-minion-wet", 8, [](cairo_t* cr, int k) {
        using namespace palette;
        const double t = Progress(k, 8);
        // Starts at rest, since sin(0) is 0, swings by less each time as t grows, and stops dead
        // from frame 6 so that the strip ends in the standing pose.
        const double shake = (k < 6 ? 1 : 0) * 2.6 * std::sin(k * 2.2) * (1 - t);
        Pose p = Walking(0, 8);
        p.shiftX = shake;
        p.turn = shake * 0.03;
        p.pivotY = -4;
        p.squeeze = k < 5;
        p.mouth = k < 5 ? Mouth::Gritted : Mouth::Grin;
        p.lookX = 0.45;
        // Uses the same 2.2 per frame as the shake, so the arms flap in time with the body, one up
        // as the other goes down.
        p.nearArm = k < 5 ? 1.2 + 0.3 * std::sin(k * 2.2) : 0.35;
        p.farArm = k < 5 ? 1.2 - 0.3 * std::sin(k * 2.2) : 0.35;
        p.spark = k < 2 ? 0.3 : 1;
        p.sparkPhase = k;
        DrawImpAt(cr, p);
        // Snow on its head, flying off as it shakes.
        const double on = 1 - Ramp(t, 0.0, 0.75);
        // The clumps are placed in the cell, not on the figure, so the shake is added by hand to
        // keep them on the head. The 0.05 test is needed because the fixed +1 and +0.8 would leave
        // snow behind when `on` is 0.
        if (on > 0.05) SnowClumps(cr, {{30 + shake, 29, 5.5 * on + 1}, {37 + shake, 30, 4.2 * on + 0.8}, {24 + shake, 33, 3.6 * on}});
        if (k >= 1 && k <= 6) {
            const double d = 4 + 4.5 * k;
            SavedState s(cr);
            for (int i = 0; i < 5; ++i) {
                // Five directions fanned 0.55 radians apart around straight up, drifting a little
                // each frame. The flakes fly from 8.5 px out in frame 1 to 31 px in frame 6,
                // shrinking from 2.05 to 1.3.
                const double a = -kPi / 2 + (i - 2) * 0.55 + k * 0.1;
                const double x = 32 + std::cos(a) * d * 0.9, y = 32 + std::sin(a) * d * 0.55;
                const double r = 2.2 - k * 0.15;
                // Keeps a flake from being sliced by the side or top of its cell. The bottom needs
                // no test: the lowest flake gets to about y = 34.
                if (x < 3 || x > 61 || y < 3) continue;
                DrawBall(cr, x, y, r, kSnow, 1.0);
            }
        }
    });
}

toolkit::Image DrawDead() {
    return Strip("boss-minion-dead", 8, [](cairo_t* cr, int k) {
        using namespace palette;
        Pose p;
        p.dizzy = true;
        p.mouth = Mouth::Dazed;
        p.spark = 0;
        p.keyAngle = 0.3;
        // Tumbling in, a bump on the ground, a small bounce, then sitting slumped and dazed.
        const double turn[] = {-0.9, -0.45, 0, 0.15, -0.25, -0.35, -0.35, -0.35};
        const double drop[] = {-13, -5, 0, -2.5, 0, 0, 0, 0};
        const double squash[] = {0, 0, 0.3, -0.1, 0.12, 0.05, 0.05, 0.05};
        p.turn = turn[k];
        // In the air it rolls about the middle of its body; once down it tips about a point near
        // its feet, so they stay put while it slumps.
        p.pivotY = k < 2 ? -26 : -6;
        p.squash = squash[k];
        p.fuseSway = k < 2 ? 0.3 : -0.45;
        if (k >= 4) {
            p.nearFootX = 5;
            p.farFootX = 4;
            p.nearFootY = -1.5;
            p.nearArm = 0.15;
            p.farArm = 0.1;
        } else {
            p.nearArm = 2.4;
            p.farArm = 2.2;
        }
        // The drop is added to the ground line at 64: the feet are at 51, then 59, touch down at
        // 64, bounce to 61.5 and settle.
        DrawImpAt(cr, p, k < 2 ? 31 : 34, 64 + drop[k]);
        if (k >= 4) {
            // Stars circling over its head, and a wisp of smoke from the fuse.
            SavedState s(cr);
            for (int i = 0; i < 3; ++i) {
                // Three stars a third of a turn apart, moving 0.9 radians a frame on an ellipse 11
                // by 3.5, flat enough to read as a ring seen from the side.
                const double a = (k - 4) * 0.9 + i * 2 * kPi / 3;
                const double sx = 27 + std::cos(a) * 11, sy = 22 + std::sin(a) * 3.5;
                ShapeStyle star{kGold, 1.0};
                star.shade = 0.2;
                DrawShape(cr, [&](cairo_t* c) { StarPath(c, sx, sy, 3.4, 1.5, 5, a); }, star);
            }
            // From frame 4 to 7 the puff drifts from (20, 15) to (17.6, 10.5) and swells from 3 to
            // 4.5.
            boss::SoftPuff(cr, 20 - (k - 4) * 0.8, 15 - (k - 4) * 1.5, 3 + (k - 4) * 0.5, LightOf(kSnowShade, 0.3),
                           Mix(kSnowShade, kMidBlue, 0.3), 3 + k);
        }
    });
}

toolkit::Image DrawFly() {
    return Strip("boss-minion-fly", 4, [](cairo_t* cr, int k) {
        using namespace palette;
        Pose p;
        // Quarter turns, so four frames close the loop. The swirls below step by the same angle
        // and keep their place behind the body.
        p.turn = kPi / 2 * k;
        p.pivotY = -28;
        p.happy = true;
        p.mouth = Mouth::Open;
        p.nearArm = 2.2;
        p.farArm = -2.2 + kPi;
        p.nearFootX = 3;
        p.farFootX = -3;
        p.nearFootY = -1;
        p.farFootY = -1;
        p.keyAngle = k * 1.57;
        p.sparkPhase = k;
        p.fuseSway = -0.1;
        // Speed swirls behind it.
        SavedState s(cr);
        cairo_new_path(cr);
        SetColour(cr, kSnow.WithAlpha(0.7));
        cairo_set_line_width(cr, 1.6);
        for (int i = 0; i < 2; ++i) {
            const double a0 = k * kPi / 2 + i * kPi + 1.2;
            // Without a new sub-path cairo would join the second arc to the first by a straight
            // line across the imp.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 32, 32, 28, a0, a0 + 0.9);
        }
        // Stroked before the scaling and before the imp, so the swirls keep their full radius and
        // width and lie behind it.
        cairo_stroke(cr);
        cairo_translate(cr, 32, 32);
        cairo_scale(cr, 0.9, 0.9);
        cairo_translate(cr, -32, -32);
        DrawImpAt(cr, p, 32, 60);
    });
}

toolkit::Image DrawPrep() {
    return Strip("boss-minion-prep", 8, [](cairo_t* cr, int k) {
        // Each frame starts afresh from the walk's first pose, and a case sets just what differs;
        // a field it leaves out keeps its walking value, not the previous frame's.
        Pose p = Walking(0, 8);
        switch (k) {
        case 0:
            p.squash = 0.36;
            p.squeeze = true;
            p.mouth = Mouth::Gritted;
            p.nearArm = 1.9;
            p.farArm = 1.9;
            p.lift = 0;
            break;
        case 1:
            p.squash = -0.12;
            p.lift = 1.5;
            p.mouth = Mouth::Oh;
            p.lookY = -0.5;
            p.nearArm = 2.6;
            p.farArm = 2.5;
            break;
        case 2:
            p.squash = 0.08;
            p.lift = 0;
            p.mouth = Mouth::Flat;
            break;
        case 3:
            p.lookX = -1;
            p.facing = 0.7;
            p.mouth = Mouth::Flat;
            break;
        case 4:
            p.lookX = 1;
            p.mouth = Mouth::Flat;
            break;
        case 5:
        case 6:
            p.keyAngle = k == 5 ? 1.2 : 2.6;
            p.nearArm = 2.8;
            p.farArm = 0.2;
            p.lidTilt = 0.4;
            p.mouth = Mouth::Grin;
            p.lift = k == 5 ? 1.5 : 2.5;
            p.squash = k == 5 ? 0.04 : -0.04;
            break;
        default:
            break;  // the walking stance
        }
        // The last frame goes back to spark phase 0, the phase the turn strip also opens with.
        p.sparkPhase = k == 7 ? 0 : k;
        DrawImpAt(cr, p);
    });
}

// The imp curled into a bomb; frame 0 of the bomb is the last frame of its fuse
// burning down.
Pose BombPose(int phase) {
    Pose p;
    p.tuck = 1;
    p.fuse = 0.32;
    // Odd phases glow at 0.8 and bulge by 0.04, even ones sit at 0.55 and no bulge, which makes
    // the bomb throb as the phase counts up.
    p.glow = 0.55 + 0.25 * (phase % 2);
    p.squeeze = true;
    p.mouth = Mouth::Gritted;
    p.spark = 1;
    p.sparkPhase = phase;
    p.squash = 0.04 * (phase % 2);
    p.keyAngle = phase * 0.7;
    p.lift = 0;
    return p;
}

toolkit::Image DrawPrepExpl() {
    return Strip("boss-minion-prep-expl", 12, [](cairo_t* cr, int k) {
        const double t = Progress(k, 12);
        // Taken straight from BombPose so that the hand-over to the bomb strip is exact, whatever
        // the formulas below would give.
        if (k == 11) {
            DrawImpAt(cr, BombPose(0));
            return;
        }
        Pose p = Walking(0, 8);
        const double tuck = Ramp(t, 0.45, 1.0);
        p.tuck = tuck;
        // Heads for BombPose's 0.32 at t = 1, as the glow heads for 0.55, the lift for 0 and the
        // tuck for 1. Change these ends together, or the last frame will jump.
        p.fuse = 1 - 0.68 * t;
        p.glow = 0.55 * Ramp(t, 0.2, 1.0);
        // A shiver: odd frames to the right, even ones to the left, widening with t up to 1.4 px.
        p.shiftX = (k % 2 ? 1 : -1) * 1.4 * t;
        // The eyes widen to as much as 1.25 in fright, then shrink back to normal as the body
        // curls up.
        p.eyeScale = 1 + 0.25 * Ramp(t, 0.0, 0.3) * (1 - tuck);
        p.lookX = k < 3 ? 0 : 0.1 * std::sin(k);
        p.lookY = -0.8;
        p.mouth = k < 4 ? Mouth::Oh : Mouth::Gritted;
        p.squeeze = k >= 6;
        p.nearArm = 0.35 - 0.25 * tuck;
        p.farArm = 0.35 - 0.25 * tuck;
        p.lift = 1 - tuck;
        p.sparkPhase = k;
        p.keyAngle = k * 1.1;
        DrawImpAt(cr, p);
    });
}

toolkit::Image DrawBomb() {
    // Four is an even count, so the throb, which repeats every two phases, runs on smoothly when
    // the strip loops.
    return Strip("boss-minion-bomb", 4, [](cairo_t* cr, int k) { DrawImpAt(cr, BombPose(k)); });
}

// The fuse's spark as the game flings it: a bright star that cools to an ember.
toolkit::Image DrawBombSpark() {
    return DrawStrip("bomb-spark", StripLayout::Of(64, 16, 16, 4), [](cairo_t* cr, int k) {
        using namespace palette;
        const double r = 5.8 - k * 0.9;
        // The 3.0 matters: with whole numbers the quotient would stay 0 until the last frame and
        // the colour would jump instead of cooling.
        const Colour hot = Mix(kGold, kBerry, k / 3.0);
        // The cap keeps the glow inside the 16-pixel cell, whose centre is 8 from each edge: in
        // frame 0, 5.8 * 1.3 = 7.54 is cut to 7.2.
        Glow(cr, 8, 8, std::min(7.2, r * 1.3), Mix(kOrange, kBerry, k / 3.0).WithAlpha(0.6 - k * 0.1));
        cairo_new_path(cr);
        StarPath(cr, 8, 8, r, r * 0.3, 4, k * 0.5);
        SetColour(cr, hot);
        cairo_fill(cr);
        // The white core shrinks through 1.8, 1.4 and 1.0; the floor holds it at 0.8 in the last
        // frame, where the formula gives 0.6.
        cairo_arc(cr, 8, 8, std::max(0.8, 1.8 - k * 0.4), 0, 2 * kPi);
        SetColour(cr, Mix(kSnow, kGold, k / 3.0));
        cairo_fill(cr);
    });
}

// Registration happens as a side effect of initialising this constant. The && chain stops at the
// first failure, so the pictures after it are not registered.
const bool registered = RegisterPicture("boss-minion-run", DrawRun) && RegisterPicture("boss-minion-fall", DrawFall) &&
                        RegisterPicture("boss-minion-jump", DrawJump) && RegisterPicture("boss-minion-turn", DrawTurn) &&
                        RegisterPicture("boss-minion-air-up", DrawAirUp) &&
                        RegisterPicture("boss-minion-frozen", DrawFrozen) &&
                        RegisterPicture("boss-minion-knock", DrawKnock) && RegisterPicture("boss-minion-wet", DrawWet) &&
                        RegisterPicture("boss-minion-dead", DrawDead) && RegisterPicture("boss-minion-fly", DrawFly) &&
                        RegisterPicture("boss-minion-prep", DrawPrep) &&
                        RegisterPicture("boss-minion-prep-expl", DrawPrepExpl) &&
                        RegisterPicture("boss-minion-bomb", DrawBomb) && RegisterPicture("bomb-spark", DrawBombSpark);

}  // namespace
}  // namespace art
