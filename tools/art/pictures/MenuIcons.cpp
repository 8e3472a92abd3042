// The menu's round medallions: the five main buttons (play, scores, options, help,
// exit) and the three difficulties. A main button has three pictures: its resting
// look (128 x 128), its hover animation and its title animation (frames 0 to 3 of
// 128 x 128, two to a row); the resting look is frame 0 of both. Under the cursor the
// medallion lifts and glows; as the title of its open page it turns gold and sparkles,
// and unwinds again when the page is left. A difficulty has its resting look and its
// hover animation.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "kit/Canvas.h"
#include "kit/MenuKit.h"
#include "kit/PickupKit.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Strip.h"

namespace art {
namespace {

using namespace palette;
using pickup::Ease;

constexpr int kSide = 128;
constexpr int kFrames = 4;
const StripLayout kAnimation = StripLayout::Of(256, kSide, kSide, kFrames);
constexpr double kCentreX = 64, kRadius = 40;

// An emblem drawn about (0, 0) for a medallion of radius kRadius.
using Emblem = std::function<void(cairo_t* cr, double t)>;

struct Medallion {
    const char* key;    // the picture names: menu-<key>, menu-<key>-hover, menu-<key>-title
    const char* label;  // on the ribbon under it; empty: none
    Colour ring;
    Emblem emblem;
};

// --- Emblems -------------------------------------------------------------------------

void PlayEmblem(cairo_t* cr, double t) {
    // Pomka himself, waving once he is called.
    SavedState saved(cr);
    cairo_translate(cr, 0, 34 - 2 * t);
    DrawPomka(cr, 0, 0, {.height = 70, .look = 0.3, .wave = t > 0.4, .happy = t > 0.8, .shadow = false});
}

void TrophyEmblem(cairo_t* cr, double t) {
    SavedState saved(cr);
    cairo_rotate(cr, 0.08 * std::sin(t * 6.283));
    ShapeStyle gold{kGold, 2.5};
    gold.specular = true;
    // Handles, then the cup over them, the stem and the base.
    for (double side : {-1.0, 1.0}) {
        SavedState handle(cr);
        cairo_new_path(cr);
        cairo_arc(cr, side * 17, -12, 8, 0, 6.283);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        SetColour(cr, ShadeOf(kGold, 0.15));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    DrawShape(cr, [](cairo_t* c) {
        cairo_move_to(c, -20, -26);
        cairo_line_to(c, 20, -26);
        cairo_curve_to(c, 20, -2, 10, 6, 0, 6);
        cairo_curve_to(c, -10, 6, -20, -2, -20, -26);
        cairo_close_path(c);
    }, gold);
    DrawShape(cr, [](cairo_t* c) { cairo_rectangle(c, -4, 5, 8, 10); }, ShapeStyle{ShadeOf(kGold, 0.1), 2.5});
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {-15, 14, 30, 9}, 3); }, ShapeStyle{kWood, 2.5});
    DrawShape(cr, [](cairo_t* c) { StarPath(c, 0, -13, 8, 3.6, 5, -1.5708); }, ShapeStyle{kSnow, 1.5});
    if (t > 0) pickup::Twinkle(cr, 16, -28, 6 * t, kGold, t);
}

void GearEmblem(cairo_t* cr, double t) {
    SavedState saved(cr);
    cairo_rotate(cr, t * 0.8);
    ShapeStyle ice{kIce, 2.5};
    ice.specular = true;
    DrawShape(cr, [](cairo_t* c) {
        // A cog of eight teeth.
        const int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            const double a0 = 6.2832 * i / (teeth * 2), a1 = 6.2832 * (i + 1) / (teeth * 2);
            const double r = i % 2 == 0 ? 27 : 21;
            if (i == 0) cairo_move_to(c, r * std::cos(a0), r * std::sin(a0));
            cairo_line_to(c, r * std::cos(a0), r * std::sin(a0));
            cairo_line_to(c, r * std::cos(a1), r * std::sin(a1));
        }
        cairo_close_path(c);
    }, ice);
    // A snowflake in the hub.
    cairo_new_path(cr);
    EllipsePath(cr, 0, 0, 11, 11);
    SetColour(cr, kMidBlue);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kSnow);
    cairo_set_line_width(cr, 2.2);
    for (int i = 0; i < 3; ++i) {
        const double a = 1.0472 * i;
        cairo_move_to(cr, -8 * std::cos(a), -8 * std::sin(a));
        cairo_line_to(cr, 8 * std::cos(a), 8 * std::sin(a));
    }
    cairo_stroke(cr);
}

void QuestionEmblem(cairo_t* cr, double t) {
    SavedState saved(cr);
    cairo_translate(cr, 0, -3 * std::sin(t * 3.1416));
    cairo_rotate(cr, -0.12 + 0.12 * t);
    TextStyle mark;
    mark.size = 62;
    mark.top = kSnow;
    mark.bottom = kIce;
    mark.outline = 3.5;
    mark.shadow = 2;
    DrawText(cr, "?", 0, 22, mark);
}

void DoorEmblem(cairo_t* cr, double t) {
    SavedState saved(cr);
    // The frame, and the door opening onto warm light.
    DrawShape(cr, [](cairo_t* c) {
        cairo_move_to(c, -17, 24);
        cairo_line_to(c, -17, -12);
        cairo_arc(c, 0, -12, 17, 3.1416, 6.2832);
        cairo_line_to(c, 17, 24);
        cairo_close_path(c);
    }, ShapeStyle{Colour::FromArgb(0xFFFFE6A0), 2.5});
    const double open = 0.25 + 0.5 * t;
    ShapeStyle wood{kWood, 2.5};
    DrawShape(cr, [open](cairo_t* c) {
        const double w = 28 * (1 - open);
        cairo_move_to(c, -14, 22);
        cairo_line_to(c, -14, -10);
        cairo_curve_to(c, -14, -20, -14 + w, -24, -14 + w, -18);
        cairo_line_to(c, -14 + w, 24);
        cairo_close_path(c);
    }, wood);
    cairo_new_path(cr);
    EllipsePath(cr, -14 + 28 * (1 - open) - 4, 4, 2, 2);
    SetColour(cr, kGold);
    cairo_fill(cr);
}

// One to three stars: the difficulties.
Emblem Stars(int count) {
    return [count](cairo_t* cr, double t) {
        const double spacing = count == 2 ? 30 : 23;
        for (int i = 0; i < count; ++i) {
            const double x = (i - (count - 1) / 2.0) * spacing;
            const double hop = -5 * std::sin(std::clamp(t * 1.6 - i * 0.3, 0.0, 1.0) * 3.1416);
            const double y = (count == 3 && i == 1 ? -10 : count == 3 ? 4 : 0) + hop;
            const double r = count == 1 ? 24 : count == 2 ? 16 : 13.5;
            SavedState saved(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, 0.25 * t * (i % 2 == 0 ? 1 : -1));
            ShapeStyle star{kGold, 2.5};
            star.specular = true;
            DrawShape(cr, [r](cairo_t* c) { StarPath(c, 0, 0, r, r * 0.46, 5, -1.5708); }, star);
        }
    };
}

// --- The medallion -----------------------------------------------------------------------

// hover: 0 at rest, 1 lifted and glowing; title: 0 plain, 1 gold and sparkling.
void DrawMedallion(cairo_t* cr, const Medallion& m, double hover, double title) {
    // A medallion with a ribbon sits higher, to leave the ribbon room.
    const double centreY = m.label[0] != '\0' ? 56 : 62;
    const double lift = -4 * hover;
    const double grow = 1 + 0.06 * hover + 0.04 * title;
    const Colour ring = Mix(m.ring, kGold, title);
    if (hover > 0 || title > 0)
        Glow(cr, kCentreX, centreY + lift, kRadius + 22, Mix(m.ring, kGold, title).WithAlpha(0.45 * std::max(hover, title)));
    GroundShadow(cr, kCentreX, centreY + kRadius + 10, 34 - 4 * hover, 5, 0.25);
    SavedState saved(cr);
    cairo_translate(cr, kCentreX, centreY + lift);
    cairo_scale(cr, grow, grow);
    // A snowball disc in a coloured ring.
    ShapeStyle rim{ring, outline::kLarge};
    rim.specular = true;
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 0, 0, kRadius, kRadius); }, rim);
    ShapeStyle snow{Mix(kSnow, kIce, 0.25 + 0.25 * title), 2};
    snow.shade = 0.18;
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 0, 0, kRadius - 7, kRadius - 7); }, snow);
    {
        SavedState emblem(cr);
        cairo_new_path(cr);
        EllipsePath(cr, 0, 0, kRadius - 7, kRadius - 7);
        if (std::string(m.key) != "play") cairo_clip(cr);
        m.emblem(cr, std::max(hover, title));
    }
    if (title > 0) {
        // Sparkles running round the ring.
        for (int i = 0; i < 5; ++i) {
            const double a = -1.2 + i * 1.2566 + title * 1.2;
            pickup::Twinkle(cr, std::cos(a) * (kRadius + 2), std::sin(a) * (kRadius + 2), 3 + 3 * title, kGold,
                            Ease(title, i * 0.12, 0.5 + i * 0.1));
        }
    }
    if (m.label[0] != '\0') {
        const Colour band = title > 0.5 ? kGold : m.ring;
        menu::Caption(cr, {-50, kRadius - 12, 100, 30}, m.label, title > 0.5 ? ShadeOf(kOrange, 0.1) : band, 15);
    }
}

toolkit::Image DrawResting(const Medallion& m) {
    Canvas canvas(kSide, kSide);
    DrawMedallion(canvas.cr(), m, 0, 0);
    return canvas.ToImage();
}

bool Register(const Medallion& m, bool withTitle) {
    const std::string key = m.key;
    RegisterPicture("menu-" + key, [m] { return DrawResting(m); });
    pickup::RegisterStrip("menu-" + key + "-hover", kAnimation,
                          [m](cairo_t* cr, int k) { DrawMedallion(cr, m, k / double(kFrames - 1), 0); });
    if (withTitle)
        pickup::RegisterStrip("menu-" + key + "-title", kAnimation,
                              [m](cairo_t* cr, int k) { DrawMedallion(cr, m, 0, k / double(kFrames - 1)); });
    return true;
}

const Medallion kMain[] = {
    {"play", "PLAY", kBerry, PlayEmblem},
    {"highscore", "SCORES", kOrange, TrophyEmblem},
    {"options", "OPTIONS", kMidBlue, GearEmblem},
    {"help", "HELP", kPine, QuestionEmblem},
    {"exit", "EXIT", kPlum, DoorEmblem},
};

const Medallion kDifficulties[] = {
    {"easygame", "", kLeaf, Stars(1)},
    {"normalgame", "", kMidBlue, Stars(2)},
    {"hardgame", "", kBerry, Stars(3)},
};

bool RegisterAll() {
    for (const Medallion& m : kMain) Register(m, true);
    for (const Medallion& m : kDifficulties) Register(m, false);
    return true;
}

const bool registered = RegisterAll();

}  // namespace
}  // namespace art
