// The menu's plain buttons: the pills that confirm, go back or open something, the
// round arrows, the start levels in their three looks and the ranks beside the high
// scores. Sizes follow MenuButtons.ini: a button with a disabled or selected look has
// it at the same size, no taller than wide.
#include <string>

#include "kit/Canvas.h"
#include "kit/MenuKit.h"
#include "kit/Registry.h"

namespace art {
namespace {

using namespace palette;
using menu::Look;

// Pills with a glyph and a label.
struct PillRow {
    const char* name;
    int width, height;
    const char* label;
    Colour fill;
    menu::Glyph glyph;
    Look look;
};

const PillRow kPills[] = {
    {"menu-ok", 104, 48, "OK", menu::kGo, menu::CheckGlyph, Look::Normal},
    {"menu-cancel", 104, 48, "BACK", menu::kBack, menu::CrossGlyph, Look::Normal},
    {"menu-yes", 104, 48, "YES", menu::kGo, menu::CheckGlyph, Look::Normal},
    {"menu-no", 104, 48, "NO", menu::kBack, menu::CrossGlyph, Look::Normal},
    {"menu-start", 104, 48, "START", kOrange, menu::PlayGlyph, Look::Normal},
    {"menu-start-dis", 104, 48, "START", kOrange, menu::PlayGlyph, Look::Disabled},
    {"menu-movie", 180, 44, "WATCH DEMO", kPlum, menu::FilmGlyph, Look::Normal},
    {"menu-controls-setup", 170, 48, "CONTROLS", menu::kMove, menu::PadGlyph, Look::Normal},
    {"menu-default", 150, 48, "DEFAULTS", menu::kMove, menu::ResetGlyph, Look::Normal},
    {"menu-change-player", 130, 44, "CHANGE", menu::kMove, menu::PersonGlyph, Look::Normal},
    {"menu-new-player", 150, 44, "NEW", menu::kGo, menu::PlusGlyph, Look::Normal},
    {"menu-del-player", 150, 44, "DELETE", menu::kBack, menu::CrossGlyph, Look::Normal},
    {"menu-del-player-dis", 150, 44, "DELETE", menu::kBack, menu::CrossGlyph, Look::Disabled},
    {"menu-send-score", 150, 44, "SCORE TIPS", kPlum, menu::BulbGlyph, Look::Normal},
    {"menu-send-score-dis", 150, 44, "SCORE TIPS", kPlum, menu::BulbGlyph, Look::Disabled},
};

bool RegisterPills() {
    for (const PillRow& row : kPills)
        RegisterPicture(row.name, [row] {
            return menu::PillPicture(row.width, row.height, row.label, row.fill, row.glyph, row.look);
        });
    return true;
}

// Round buttons: the arrows of the pages, and the player list's scrolling.
struct RoundRow {
    const char* name;
    int side;
    int dx, dy;
    Look look;
};

const RoundRow kRounds[] = {
    {"menu-previous", 56, -1, 0, Look::Normal}, {"menu-next", 56, 1, 0, Look::Normal},
    {"menu-m-previous", 56, -1, 0, Look::Disabled}, {"menu-m-next", 56, 1, 0, Look::Disabled},
    {"menu-scroll-up", 40, 0, -1, Look::Normal}, {"menu-scroll-down", 40, 0, 1, Look::Normal},
};

bool RegisterRounds() {
    for (const RoundRow& row : kRounds)
        RegisterPicture(row.name, [row] {
            return menu::RoundPicture(row.side, menu::kMove, menu::ArrowGlyph(row.dx, row.dy), row.look);
        });
    return true;
}

// The start levels of a stage: its three groups of seven levels and its boss, each in
// its normal, disabled and selected look.
struct StartLevel {
    const char* key;
    const char* label;
};

constexpr StartLevel kStartLevels[] = {{"1-7", "1 - 7"}, {"8-14", "8 - 14"}, {"15-21", "15 - 21"}, {"boss", "BOSS"}};

bool RegisterStartLevels() {
    for (const StartLevel& start : kStartLevels) {
        const bool boss = std::string(start.key) == "boss";
        // The boss's button carries a star.
        const menu::Glyph glyph = boss ? menu::Glyph([](cairo_t* cr, double cx, double cy, double s, Colour) {
            DrawShape(cr, [&](cairo_t* c) { StarPath(c, cx, cy, s * 0.42, s * 0.2, 5, -1.5708); },
                      ShapeStyle{kGold, 1.5});
        })
                                       : menu::Glyph();
        const Colour fill = boss ? kBerry : menu::kMove;
        for (const auto& [suffix, look] : {std::pair{"", Look::Normal}, std::pair{"-dis", Look::Disabled},
                                           std::pair{"-act", Look::Selected}}) {
            const std::string name = std::string("menu-level-button-") + start.key + suffix;
            const std::string label = start.label;
            RegisterPicture(name, [label, fill, glyph, look] {
                Canvas canvas(112, 48);
                cairo_t* cr = canvas.cr();
                menu::Pill(cr, {0, 0, 112, 48}, label, fill, glyph, look, 17);
                if (look == Look::Disabled) menu::LockGlyph(cr, 98, 14, 16, Mix(kSnowShade, kMidBlue, 0.3));
                return canvas.ToImage();
            });
        }
    }
    return true;
}

// The ranks beside the high-score table: gold, silver and bronze medals for the first
// three rows, numbers for the rest, one row each 22 pixels from y 14.
toolkit::Image DrawScoreboard() {
    Canvas canvas(44, 226);
    cairo_t* cr = canvas.cr();
    const Colour medals[3] = {kGold, Colour::FromArgb(0xFFD5DEE8), Colour::FromArgb(0xFFD9935A)};
    for (int i = 0; i < 10; ++i) {
        const double y = 14 + 22 * i;
        if (i < 3) {
            // A ribbon under the medal.
            DrawShape(cr, [&](cairo_t* c) {
                cairo_move_to(c, 14, y - 10);
                cairo_line_to(c, 20, y - 10);
                cairo_line_to(c, 23, y);
                cairo_line_to(c, 17, y);
                cairo_close_path(c);
            }, ShapeStyle{i == 0 ? kBerry : i == 1 ? menu::kMove : kLeaf, 1.5});
            DrawBall(cr, 24, y + 1, 8.5, medals[i], 2);
            menu::Body(cr, std::to_string(i + 1), 24, y + 5, 11, Align::Centre, ShadeOf(medals[i], 0.6), Face::Bold);
        } else {
            menu::Heading(cr, std::to_string(i + 1), 26, y + 6, 15, Align::Centre, kSnow, kIce);
        }
    }
    return canvas.ToImage();
}

const bool registered = RegisterPills() && RegisterRounds() && RegisterStartLevels() &&
                        RegisterPicture("menu-scoreboard", DrawScoreboard);

}  // namespace
}  // namespace art
