// Pomka's snowballs and what becomes of them: the thrown ball and the power ball, the
// burst where a ball ends and the flakes a ball trails; the big snowball a monster is
// frozen into, the nine pieces it bursts into, and the ice splinters of the bursts.
#include <cmath>
#include <string>
#include <vector>

#include "kit/Canvas.h"
#include "kit/HeroKit.h"
#include "kit/Random.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"
#include "kit/Scenery.h"
#include "kit/Strip.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// --- Thrown snowballs ---------------------------------------------------------------

// A snowball, 16 x 16: packed white with blue shade and a navy edge.
toolkit::Image DrawSnowball() {
    Canvas canvas(16, 16);
    DrawBall(canvas.cr(), 8, 8, 5.4, palette::kSnow, 1.5);
    return canvas.ToImage();
}

// A power snowball, 24 x 24: a bigger ball of blue ice-snow in a cold glow, with a
// frosty swirl and a twinkle.
toolkit::Image DrawPowerSnowball() {
    using namespace palette;
    Canvas canvas(24, 24);
    cairo_t* cr = canvas.cr();
    Glow(cr, 12, 12, 11, kSky.WithAlpha(0.75));
    DrawBall(cr, 12, 12, 7.2, Mix(kSnow, kIce, 0.55), 1.5);
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 12, 12, 7, 0, 2 * kPi);
        cairo_clip(cr);
        SetColour(cr, kMidBlue.WithAlpha(0.55));
        cairo_set_line_width(cr, 1.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_new_path(cr);
        cairo_arc(cr, 12.5, 12.5, 4.2, 0.2, 2.4);
        cairo_stroke(cr);
        cairo_arc(cr, 11.5, 12.5, 2.2, 3.4, 5.4);
        cairo_stroke(cr);
    }
    Specular(cr, Box{4.8, 4.8, 14.4, 14.4}, 0.95);
    Sparkle(cr, 17.5, 6.5, 3.6, kSnow);
    return canvas.ToImage();
}

// A cartoon puff of powder: a ring of round clouds about (cx, cy), white over a pale
// blue shade, with a soft blue rim so that it shows on snow and pale skies too.
void PuffRing(cairo_t* cr, double cx, double cy, double ringR, double puffR, double alpha, bool middle) {
    using namespace palette;
    if (alpha <= 0) return;
    SavedState saved(cr);
    cairo_push_group(cr);
    struct Blob { double x, y, r; };
    std::vector<Blob> blobs;
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.3;
        blobs.push_back({cx + std::cos(a) * ringR, cy + std::sin(a) * ringR * 0.9, puffR * (i % 2 ? 0.85 : 1.0)});
    }
    if (middle) blobs.push_back({cx, cy, puffR * 1.1});
    const Colour rim = Mix(kIce, kMidBlue, 0.45);
    for (const Blob& b : blobs) {
        cairo_new_path(cr);
        cairo_arc(cr, b.x, b.y, b.r + 0.8, 0, 2 * kPi);
        SetColour(cr, rim);
        cairo_fill(cr);
    }
    for (const Blob& b : blobs) {
        cairo_new_path(cr);
        cairo_arc(cr, b.x + 0.4, b.y + 0.5, b.r, 0, 2 * kPi);
        SetColour(cr, kSnowShade);
        cairo_fill(cr);
    }
    for (const Blob& b : blobs) {
        cairo_new_path(cr);
        cairo_arc(cr, b.x - 0.3, b.y - 0.4, b.r * 0.8, 0, 2 * kPi);
        SetColour(cr, kSnow);
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// A snowball bursting where it ends, 6 frames of 32 x 32 played once in about a fifth
// of a second: it squashes flat in a flash, then breaks into chunks that fly out and
// drop inside a ring of powder that spreads and thins away.
toolkit::Image DrawSnowballHit() {
    using namespace palette;
    return DrawStrip("snowball-hit", StripLayout::Of(128, 32, 32, 6), [](cairo_t* cr, int k) {
        const double cx = 16, cy = 16;
        static const double ringR[] = {0, 4.5, 7.5, 9.5, 10.5, 11};
        static const double puffR[] = {0, 3.8, 4.2, 3.9, 3.3, 2.6};
        static const double puffA[] = {0, 1.0, 0.95, 0.75, 0.5, 0.28};
        static const double reach[] = {0, 5, 8, 10, 11.5, 12};
        static const double drop[] = {0, 0.3, 0.8, 1.6, 2.4, 3.2};
        static const double size[] = {0, 2.3, 2.0, 1.6, 1.2, 0.8};
        if (k <= 1) {
            // The flash of the hit: short rays all round.
            const double r0 = k == 0 ? 6.5 : 9.5, r1 = k == 0 ? 12 : 13;
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                for (int i = 0; i < 8; ++i) {
                    const double a = i * kPi / 4 + 0.2;
                    cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
                    cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
                }
                SetColour(cr, pass == 0 ? Mix(kIce, kMidBlue, 0.4).WithAlpha(k == 0 ? 0.9 : 0.5)
                                        : kSnow.WithAlpha(k == 0 ? 1 : 0.6));
                cairo_set_line_width(cr, pass == 0 ? 2.6 : 1.3);
                cairo_stroke(cr);
            }
        }
        if (k == 0) {
            // The ball squashed flat against what it hit.
            ShapeStyle ball{kSnow, 1.5};
            DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy + 0.5, 6.4, 4.2); }, ball);
            SetColour(cr, Mix(kSnowShade, kMidBlue, 0.35));
            cairo_set_line_width(cr, 0.9);
            cairo_move_to(cr, cx - 1, cy - 3.2);
            cairo_line_to(cr, cx + 0.5, cy - 0.5);
            cairo_line_to(cr, cx - 0.5, cy + 1.5);
            cairo_move_to(cr, cx + 0.5, cy - 0.5);
            cairo_line_to(cr, cx + 3.5, cy + 0.5);
            cairo_stroke(cr);
            return;
        }
        PuffRing(cr, cx, cy, ringR[k], puffR[k], puffA[k], k <= 2);
        Random random(31);
        for (int i = 0; i < 6; ++i) {
            const double a = i * 2 * kPi / 6 + random.Between(-0.3, 0.3);
            const double d = reach[k] * random.Between(0.85, 1.05);
            const double r = size[k] * random.Between(0.8, 1.15);
            const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.9 + drop[k];
            if (k <= 3) {
                DrawBall(cr, x, y, r, kSnow, k <= 2 ? 1.0 : 0.8);
            } else {
                Sparkle(cr, x, y, r * 2.2, kSnow.WithAlpha(k == 4 ? 0.9 : 0.6));
            }
        }
    });
}

// A tiny snowflake, 8 x 8, trailing power and long-range balls and knocked monsters.
toolkit::Image DrawSmallSnowflake() {
    Canvas canvas(8, 8);
    // Too small for a navy edge, which would read as a dark speck: a pale blue one.
    hero::Snowflake(canvas.cr(), 4, 4, 2.1, 0, palette::kSnow, 0.4, Mix(palette::kIce, palette::kMidBlue, 0.5));
    return canvas.ToImage();
}

// A snowflake, 16 x 16, trailing a knocked-out monster.
toolkit::Image DrawSnowflakePicture() {
    Canvas canvas(16, 16);
    hero::Snowflake(canvas.cr(), 8, 8, 5.8, 0.26, palette::kSnow, 0.7);
    return canvas.ToImage();
}

// --- Big snowballs ------------------------------------------------------------------

// The big snowball, 16 frames of 64 x 64: one full roll to the right (the game plays it
// backwards for the left), the ball resting on the bottom edge, about 44 px across.
toolkit::Image DrawBigSnowballStrip() {
    return hero::HeroStrip("big-snowball", 16, [](cairo_t* cr, int k) {
        hero::DrawBigSnowball(cr, 32, hero::kBallCentreY, hero::kBallRadius, 2 * kPi * k / 16);
    });
}

// One of the nine 16 px pieces a big snowball bursts into: the part of its first frame
// under cell `piece` of a 3 x 3 grid (in reading order, centred 17 px left of and 12
// px above the frame's middle at the top left, 16 px apart, where the game sets them),
// broken off along a ragged crack with its own navy edge.
toolkit::Image DrawBigSnowballPart(int piece) {
    using namespace palette;
    Canvas ball(hero::kFrame, hero::kFrame);
    hero::DrawBigSnowball(ball.cr(), 32, hero::kBallCentreY, hero::kBallRadius, 0);
    cairo_surface_flush(cairo_get_target(ball.cr()));

    Canvas canvas(16, 16);
    cairo_t* cr = canvas.cr();
    const double cellX = 32 + 16 * (piece % 3) - 17 - 8, cellY = 32 + 16 * (piece / 3) - 12 - 8;
    cairo_translate(cr, -cellX, -cellY);
    // A ragged outline just inside the cell: corners and edge midpoints jittered.
    Random random(101 + piece);
    auto crack = [&](cairo_t* c) {
        // Inside the cell by the edge's width at least, so nothing reaches its border.
        const double x0 = cellX + 2, y0 = cellY + 2, s = 16 - 4;
        const double pts[][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}};
        for (int i = 0; i < 8; ++i) {
            const double in = i % 2 == 1 ? random.Between(0, 1.8) : random.Between(0, 1.1);
            const double x = x0 + pts[i][0] * s + (pts[i][0] == 0 ? in : pts[i][0] == 1 ? -in : random.Between(-2, 2));
            const double y = y0 + pts[i][1] * s + (pts[i][1] == 0 ? in : pts[i][1] == 1 ? -in : random.Between(-2, 2));
            if (i == 0) cairo_move_to(c, x, y);
            else cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
    };
    // The navy edge along the crack, only where there is ball.
    cairo_push_group(cr);
    cairo_new_path(cr);
    crack(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, cairo_get_target(ball.cr()), 0, 0);
    // The snow inside it.
    cairo_new_path(cr);
    crack(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, cairo_get_target(ball.cr()), 0, 0);
    cairo_paint(cr);
    return canvas.ToImage();
}

// Ice splinters of the bursts, 16 x 16 each, spun by the game: a big one, a middle one
// and a small one.
toolkit::Image DrawIceSplinter(double length, double width) {
    Canvas canvas(16, 16);
    hero::IceShard(canvas.cr(), 8, 8, length, width, -0.65, 0.8);
    return canvas.ToImage();
}

const bool registered = [] {
    bool ok = RegisterPicture("snowball", DrawSnowball) && RegisterPicture("power-snowball", DrawPowerSnowball) &&
              RegisterPicture("snowball-hit", DrawSnowballHit) &&
              RegisterPicture("small-snowflake", DrawSmallSnowflake) &&
              RegisterPicture("snowflake", DrawSnowflakePicture) &&
              RegisterPicture("big-snowball", DrawBigSnowballStrip) &&
              RegisterPicture("ice-splinter", [] { return DrawIceSplinter(13, 6.5); }) &&
              RegisterPicture("ice-splinter2", [] { return DrawIceSplinter(11.5, 5.2); }) &&
              RegisterPicture("ice-splinter3", [] { return DrawIceSplinter(8.5, 4.2); });
    for (int piece = 0; piece < 9; ++piece)
        ok = RegisterPicture("big-snowball-part" + std::to_string(piece + 1), [piece] { return DrawBigSnowballPart(piece); }) && ok;
    return ok;
}();

}  // namespace
}  // namespace art
