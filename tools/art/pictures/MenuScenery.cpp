// The menu's title scene at dusk, in the look of the loading pictures: a twilight sky
// over far snowy peaks that scrolls slowly to the right (BackGround1, 1024 wide and
// repeating), the village in the snow in front of it (BackGround2, see-through above
// its hills), the frosted panel every page sits on, the game's logo and the cursor.
#include <cmath>

#include "WorldArt.h"
#include "TitleLettering.h"
#include "kit/Canvas.h"
#include "kit/MenuKit.h"
#include "kit/PickupKit.h"
#include "kit/Pomka.h"
#include "kit/Random.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Strip.h"

namespace art {
namespace {

using namespace palette;
using namespace scenery;

constexpr int kStripWidth = 1024, kScreenWidth = 800, kScreenHeight = 600;
const Colour kDusk = Colour::FromArgb(0xFFF2A7B8);
const Colour kGlow = Colour::FromArgb(0xFFFFD29A);

// --- BackGround1: the sky strip --------------------------------------------------------

toolkit::Image DrawSkyStrip() {
    Canvas canvas(kStripWidth, kScreenHeight);
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kStripWidth, kScreenHeight);
    FillLinear(cr, 0, 0, 0, 470, {{0.0, kNight}, {0.42, kMidBlue}, {0.8, kDusk}, {1.0, kGlow}});
    cairo_new_path(cr);
    Random random(11);
    for (int i = 0; i < 120; ++i) {
        const double x = random.Next() * kStripWidth, y = random.Next() * 230, size = random.Next();
        Wrapped(kStripWidth, [&](double dx) {
            if (size > 0.93) {
                Sparkle(cr, x + dx, y, 3 + size * 3, kSnow.WithAlpha(0.85));
            } else {
                cairo_new_path(cr);
                cairo_arc(cr, x + dx, y, 0.6 + size, 0, kTwoPi);
                SetColour(cr, kSnow.WithAlpha(0.3 + size * 0.5 * (1 - y / 300)));
                cairo_fill(cr);
            }
        });
    }
    // Far peaks catching the last light.
    const Colour rock = Mix(kMidBlue, kDusk, 0.35);
    struct Peak { double x, width, height; };
    const Peak peaks[] = {{80, 320, 170}, {300, 250, 120}, {470, 360, 200}, {690, 280, 135}, {880, 330, 180}};
    for (const Peak& p : peaks)
        Wrapped(kStripWidth, [&](double dx) {
            Mountain(cr, p.x + dx, 430, p.width, p.height, rock, Mix(kSnow, kDusk, 0.3), 2);
        });
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 330, kStripWidth, 140);
    FillLinear(cr, 0, 330, 0, 430, {{0.0, kDusk.WithAlpha(0)}, {1.0, kDusk.WithAlpha(0.8)}});
    cairo_new_path(cr);
    const Ridge hills{432, {{3, 10, 0.7}, {7, 5, 2.0}, {15, 2, 0.2}}, kStripWidth};
    RidgeGround(cr, hills, -4, kStripWidth + 4, kScreenHeight, Mix(kIce, kDusk, 0.35), Mix(kMidBlue, kIce, 0.4), 2);
    // Clouds drift across as the strip moves.
    struct Puff { double x, y, width; };
    const Puff puffs[] = {{120, 150, 150}, {380, 90, 120}, {560, 190, 180}, {800, 120, 140}, {960, 210, 100}};
    for (const Puff& p : puffs)
        Wrapped(kStripWidth, [&](double dx) { Cloud(cr, p.x + dx, p.y, p.width, Mix(kRose, kSnow, 0.55), 2); });
    return canvas.ToImage();
}

// --- BackGround2: the village in front ---------------------------------------------

toolkit::Image DrawVillage() {
    Canvas canvas(kScreenWidth, kScreenHeight);
    cairo_t* cr = canvas.cr();
    Moon(cr, 724, 64, 24, 2.5);
    // The village on the hill behind, every window warm; it shows at the sides of the
    // panel and below it.
    const Ridge back{468, {{1, -26, 0}, {3, 6, 0.5}, {7, 2, 1.3}}, 800};
    for (double x : {14.0, 46.0, 760.0, 790.0}) Pine(cr, x, back.Y(x) + 12, 92, Mix(kPine, kNight, 0.3), 2);
    Cottage(cr, 20, back.Y(20) + 18, 70, 66, kBerry, Colour::FromArgb(0xFFFFE6C4), 2.5);
    Cottage(cr, 778, back.Y(778) + 18, 64, 60, kOrange, Colour::FromArgb(0xFFFFE6C4), 2.5);
    RidgeGround(cr, back, -4, kScreenWidth + 4, kScreenHeight, Mix(kIce, kMidBlue, 0.3), kMidBlue, 2.5);
    // The near snow the five buttons stand on: low and quiet in the middle.
    const Ridge field{540, {{1, -40, 0}, {4, 4, 0.9}, {9, 2, 0.2}}, 800};
    RidgeGround(cr, field, -4, kScreenWidth + 4, kScreenHeight, kSnow, Mix(kSnowShade, kRose, 0.15), 3.5);
    Pine(cr, 22, field.Y(22) + 20, 150, kPine, 3);
    Pine(cr, 784, field.Y(784) + 20, 140, kPine, 3);
    for (int i = 0; i < 6; ++i) {
        const double x = 300 + i * 38, y = field.Y(300 + i * 38) + 30 + (i % 2) * 9;
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 7, 3.2);
        SetColour(cr, Mix(kSnowShade, kMidBlue, 0.25));
        cairo_fill(cr);
    }
    Snowfall(cr, {0, 0, 800, 600}, 70, 29, 1.2, 3.0, 0.75);
    return canvas.ToImage();
}

// --- The Screen panel ----------------------------------------------------------------

// Frosted ice: the sky shows faintly through it; snow lies along its top edge and
// icicles hang from the bottom. The game stretches its corners into each page's shape.
toolkit::Image DrawScreenPanel() {
    constexpr double w = 700, h = 450;
    Canvas canvas(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = canvas.cr();
    const Box body{6, 12, w - 12, h - 30};
    cairo_new_path(cr);
    RoundedRectPath(cr, {body.x + 2, body.y + 5, body.w, body.h}, 26);
    SetColour(cr, kDeepShadow.WithAlpha(0.3));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, body, 26);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, outline::kLarge * 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, 0, body.y, 0, body.y + body.h,
               {{0.0, Mix(kIce, kSnow, 0.45).WithAlpha(0.9)}, {0.5, kIce.WithAlpha(0.84)},
                {1.0, Mix(kIce, kSky, 0.5).WithAlpha(0.88)}});
    // Frost crystals in the corners.
    Random random(7);
    for (int i = 0; i < 40; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? body.x + 20 + random.Next() * 90 : body.x + body.w - 20 - random.Next() * 90;
        const double y = body.y + body.h - 20 - random.Next() * 80;
        Sparkle(cr, x, y, 2 + random.Next() * 4, kSnow.WithAlpha(0.5));
    }
    // A light inner rim.
    cairo_new_path(cr);
    RoundedRectPath(cr, {body.x + 5, body.y + 5, body.w - 10, body.h - 10}, 21);
    SetColour(cr, kSnow.WithAlpha(0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Snow heaped along the top in soft lumps, thinning towards the rounded ends.
    ShapeStyle snow{kSnow, 3};
    snow.shade = 0.15;
    DrawShape(cr, [&](cairo_t* c) {
        const double left = body.x + 14, right = body.x + body.w - 14;
        cairo_move_to(c, left, body.y + 6);
        for (double x = left; x <= right; x += 3) {
            const double u = (x - left) / (right - left);
            const double ends = std::sin(u * 3.14159);
            const double lumps = 4 + 3 * std::sin(x * 0.045) + 2.5 * std::sin(x * 0.11 + 1.3);
            cairo_line_to(c, x, body.y + 2 - lumps * std::pow(ends, 0.35));
        }
        cairo_line_to(c, right, body.y + 6);
        for (double x = right; x >= left; x -= 3)
            cairo_line_to(c, x, body.y + 8 + 3 * std::pow(std::sin(x * 0.037 + 0.5), 2));
        cairo_close_path(c);
    }, snow);
    // Icicles under the bottom edge.
    for (int i = 0; i < 14; ++i) {
        const double x = body.x + 40 + i * 46 + (i % 3) * 7;
        Icicle(cr, x, body.y + body.h - 2, 9 + (i % 2) * 3, 10 + ((i * 7) % 5) * 3, Mix(kIce, kSnow, 0.4), 2);
    }
    return canvas.ToImage();
}

// --- The logo ------------------------------------------------------------------------

toolkit::Image DrawLogo() {
    Canvas canvas(600, 300);
    cairo_t* cr = canvas.cr();
    {
        SavedState saved(cr);
        cairo_translate(cr, 330, 140);
        cairo_scale(cr, 2.0, 1.0);
        Glow(cr, 0, 0, 140, kSnow.WithAlpha(0.45));
    }
    Sparkle(cr, 214, 34, 12, kSnow);
    Sparkle(cr, 560, 58, 9, kGold);
    Sparkle(cr, 548, 246, 8, kSnow);
    Sparkle(cr, 190, 200, 6, kGold);
    title::Lettering(cr, 204, 150, 1.2);
    ShapeStyle drift{kSnow, outline::kLarge};
    drift.shade = 0.2;
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 104, 280, 94, 15); }, drift);
    DrawPomka(cr, 102, 282, {.height = 250, .look = 0.7, .wave = true});
    return canvas.ToImage();
}

const bool registered = RegisterPicture("menu-background", DrawSkyStrip) &&
                        RegisterPicture("menu-village", DrawVillage) &&
                        RegisterPicture("menu-screen", DrawScreenPanel) && RegisterPicture("menu-logo", DrawLogo);

}  // namespace
}  // namespace art
