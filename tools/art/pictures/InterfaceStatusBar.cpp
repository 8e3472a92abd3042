// The status bar of each world: a dashboard along the bottom of the screen in the
// world's colours, with three raised tabs holding sunken wells for the level number,
// the score and the lives (the extra-life hat beside it), their names under them, and the
// world's own emblem at both ends. Snow lies on the tabs as on the world's blocks.
//
// Above the bar body the picture is see-through, so the floor of the level shows
// between the tabs; from the body down every pixel is opaque.
#include <cmath>

#include "InterfaceArt.h"
#include "OutputFile.h"
#include "kit/Canvas.h"
#include "kit/HeroKit.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace hud;

// What a world's bar is made of.
struct BarLook {
    Colour body;     // the bar and its tabs
    Colour well;     // inside the wells
    Colour emblem;   // the ends' emblem
    int world;       // 0 to 3: which emblem
};

constexpr double kBodyTop = 18;  // the bar body's top edge; the tabs rise above it

struct Tab {
    double x, w, top;
    Box well;
    const char* name;
};

// The wells sit where the game's numbers come out: a digit stands about half a glyph
// right of the point the game centres the number on.
const Tab kTabs[] = {
    {86, 126, 5, {118, 9, 72, 29}, "LEVEL"},
    {276, 240, 1, {298, 3, 196, 32}, "SCORE"},
    {548, 138, 5, {604, 9, 68, 29}, "LIVES"},
};

// The body and its tabs as one outline: each tab rises from the body's top edge with a
// soft fillet at its foot and rounded corners at its top.
void BarPath(cairo_t* cr) {
    constexpr double corner = 11, fillet = 6;
    cairo_move_to(cr, -20, kBarHeight + 20);
    cairo_line_to(cr, -20, kBodyTop);
    for (const Tab& tab : kTabs) {
        const double l = tab.x, r = tab.x + tab.w;
        cairo_line_to(cr, l - fillet, kBodyTop);
        cairo_curve_to(cr, l, kBodyTop, l, kBodyTop, l, kBodyTop - fillet);
        cairo_line_to(cr, l, tab.top + corner);
        cairo_curve_to(cr, l, tab.top, l, tab.top, l + corner, tab.top);
        cairo_line_to(cr, r - corner, tab.top);
        cairo_curve_to(cr, r, tab.top, r, tab.top, r, tab.top + corner);
        cairo_line_to(cr, r, kBodyTop - fillet);
        cairo_curve_to(cr, r, kBodyTop, r, kBodyTop, r + fillet, kBodyTop);
    }
    cairo_line_to(cr, kBarWidth + 20, kBodyTop);
    cairo_line_to(cr, kBarWidth + 20, kBarHeight + 20);
    cairo_close_path(cr);
}

// Snow on a tab's top, thinning at its rounded ends.
void SnowCap(cairo_t* cr, const Tab& tab) {
    const double l = tab.x + 10, r = tab.x + tab.w - 10, y = tab.top;
    auto cap = [&](cairo_t* c) {
        cairo_move_to(c, l - 4, y + 4);
        cairo_curve_to(c, l - 2, y - 3, l + 8, y - 4, l + 16, y - 3.5);
        cairo_line_to(c, r - 16, y - 3.5);
        cairo_curve_to(c, r - 8, y - 4, r + 2, y - 3, r + 4, y + 4);
        // Its lower edge, lumpy where it meets the tab.
        const int lumps = static_cast<int>((r - l) / 22);
        for (int i = lumps; i >= 0; --i) {
            const double x = l + (r - l) * i / std::max(lumps, 1);
            cairo_line_to(c, x + 5, y + 3);
            cairo_curve_to(c, x + 3, y + 6.5, x - 3, y + 6.5, x - 5, y + 3);
        }
        cairo_close_path(c);
    };
    ShapeStyle snow{kSnow, 2.0};
    snow.shade = 0.15;
    snow.light = 0.0;
    DrawShape(cr, cap, snow);
}

// The world's emblem, standing on the bar's lower part at x.
void Emblem(cairo_t* cr, double x, const BarLook& look, bool mirrored) {
    SavedState saved(cr);
    const double ground = 56;
    switch (look.world) {
        case 0:  // Frostwick Meadow: two snowy pines
            Pine(cr, x - 11, ground, 36, kPine, 2);
            Pine(cr, x + 12, ground + 1, 28, Mix(kPine, kLeaf, 0.2), 2);
            break;
        case 1:  // Crystal Caverns: a cluster of glowing crystals
            Glow(cr, x, ground - 14, 26, look.emblem.WithAlpha(0.45));
            Crystal(cr, x - 10, ground, 11, 26, mirrored ? 0.3 : -0.3, kRose, 2);
            Crystal(cr, x + 2, ground, 13, 38, 0.05, look.emblem, 2);
            Crystal(cr, x + 13, ground, 10, 22, mirrored ? -0.35 : 0.35, look.emblem, 2);
            break;
        case 2:  // Aurora Night: the moon and a twinkle
            Glow(cr, x, 34, 24, kGold.WithAlpha(0.3));
            Moon(cr, x, 34, 13, 2);
            Sparkle(cr, x + (mirrored ? -22 : 22), 22, 5, kSnow);
            Sparkle(cr, x + (mirrored ? 18 : -18), 48, 3.5, look.emblem);
            break;
        default: {  // Cloudtop Peaks: a pennant on a summit
            Mountain(cr, x, ground + 2, 64, 34, Mix(kPlum, kSnow, 0.45), kSnow, 2);
            cairo_new_path(cr);
            cairo_move_to(cr, x, ground - 31);
            cairo_line_to(cr, x, ground - 49);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            const double dir = mirrored ? -1 : 1;
            auto flag = [&](cairo_t* c) {
                cairo_move_to(c, x, ground - 49);
                cairo_line_to(c, x + dir * 17, ground - 44.5);
                cairo_line_to(c, x, ground - 40);
                cairo_close_path(c);
            };
            DrawShape(cr, flag, {kOrange, 2});
            break;
        }
    }
}

toolkit::Image DrawStatusBar(const BarLook& look) {
    Canvas canvas(kBarWidth, kBarHeight);
    cairo_t* cr = canvas.cr();

    // The body and its tabs, one outlined shape.
    cairo_new_path(cr);
    BarPath(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, outline::kLarge * 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, 0, 0, 0, kBarHeight,
               {{0.0, LightOf(look.body, 0.28)}, {0.35, look.body}, {1.0, ShadeOf(look.body, 0.3)}});
    // A light rim just inside the top edges.
    {
        SavedState clip(cr);
        cairo_new_path(cr);
        BarPath(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_translate(cr, 0, 2.5);
        BarPath(cr);
        SetColour(cr, LightOf(look.body, 0.6).WithAlpha(0.75));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }

    for (const Tab& tab : kTabs) {
        SnowCap(cr, tab);
        Well(cr, tab.well, 10, look.well);
        TextStyle name = CaptionStyle(12);
        name.outline = 2.0;
        DrawText(cr, tab.name, tab.well.cx(), 53, name);
    }
    // A snowflake beside the level, and beside the lives Pomka's hat, the picture of
    // the extra-life bonus.
    hero::Snowflake(cr, 102, 23, 9, 0.2, kSnow, 1.5);
    const DrawFunction* life = FindPicture("bonus-life");
    if (life == nullptr) throw toolkit::ToolError("status-bar", "the extra-life bonus is not drawn");
    PaintImage(cr, (*life)(), {0, 0, 32, 32}, 560, 6);

    Emblem(cr, 44, look, false);
    Emblem(cr, 752, look, true);
    return canvas.ToImage();
}

toolkit::Image DrawMeadowBar() { return DrawStatusBar({kMidBlue, kNight, kPine, 0}); }
toolkit::Image DrawCavernsBar() {
    return DrawStatusBar({Colour::FromArgb(0xFF2A8C9A), Colour::FromArgb(0xFF2A2258), worlds::kCaverns.accent, 1});
}
toolkit::Image DrawAuroraBar() {
    return DrawStatusBar({Colour::FromArgb(0xFF4A3A8A), Colour::FromArgb(0xFF141C44), worlds::kAurora.accent, 2});
}
toolkit::Image DrawPeaksBar() {
    return DrawStatusBar({Colour::FromArgb(0xFFB06AB8), Colour::FromArgb(0xFF4A2A62), kOrange, 3});
}

const bool registered = RegisterPicture("status-bar-meadow", DrawMeadowBar) &&
                        RegisterPicture("status-bar-caverns", DrawCavernsBar) &&
                        RegisterPicture("status-bar-aurora", DrawAuroraBar) &&
                        RegisterPicture("status-bar-peaks", DrawPeaksBar);

}  // namespace
}  // namespace art
