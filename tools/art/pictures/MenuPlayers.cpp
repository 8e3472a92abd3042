// The players' pictures: the plate the current player's name stands on, the player
// list (its window, the highlight of the chosen row, the scroll track and its thumb)
// and the three questions over it. The list's geometry is the menu's: rows 22 apart
// from 84 below the window's corner, the highlight drawn 33 above its row, the thumb's
// knob at 6 to 28 across and 7 to 22 down in its picture, travelling 24 rows.
#include "kit/Canvas.h"
#include "kit/MenuKit.h"
#include "kit/Panels.h"
#include "kit/Registry.h"

namespace art {
namespace {

using namespace palette;

// The name is printed with its middle line on this picture's top edge, so it stands on
// the plate, whose label says whose it is.
toolkit::Image DrawPlayerPlate() {
    Canvas canvas(240, 30);
    cairo_t* cr = canvas.cr();
    ShapeStyle plate{kNight, 2.5};
    plate.light = 0.2;
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {3, 4, 234, 20}, 8); }, plate);
    menu::Body(cr, "PLAYER", 120, 19, 11, Align::Centre, kGold, Face::Bold);
    return canvas.ToImage();
}

constexpr double kRowsTop = 84, kRowPitch = 22, kRowsLeft = 10, kRowsRight = 240;

toolkit::Image DrawPlayerWindow() {
    Canvas canvas(250, 180);
    cairo_t* cr = canvas.cr();
    Plaque(cr, {2, 2, 244, 174}, 14, kMidBlue, outline::kLarge);
    menu::Heading(cr, "PLAYERS", 140, 40, 22);
    // The four rows, sunk into the plaque.
    ShapeStyle well{ShadeOf(kMidBlue, 0.45), 2.5};
    well.light = 0.1;
    const Box rows{kRowsLeft - 2, kRowsTop - 4, kRowsRight - kRowsLeft + 4, 4 * kRowPitch + 6};
    DrawShape(cr, [&rows](cairo_t* c) { RoundedRectPath(c, rows, 8); }, well);
    for (int i = 1; i < 4; i += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, kRowsLeft + 2, kRowsTop - 1 + i * kRowPitch, kRowsRight - kRowsLeft - 4, kRowPitch);
        SetColour(cr, kSnow.WithAlpha(0.07));
        cairo_fill(cr);
    }
    return canvas.ToImage();
}

// The highlight: a gold bar on rows 115 to 137, across 10 to 240.
toolkit::Image DrawPlayerSelected() {
    Canvas canvas(250, 140);
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    RoundedRectPath(cr, {kRowsLeft, 116, kRowsRight - kRowsLeft, 21}, 7);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, 0, 116, 0, 137, {{0.0, kGold.WithAlpha(0.75)}, {1.0, kOrange.WithAlpha(0.7)}});
    return canvas.ToImage();
}

// The scroll track the thumb moves in: from 4 to 52 down, at 8 to 26 across.
toolkit::Image DrawScrollbar() {
    Canvas canvas(34, 56);
    cairo_t* cr = canvas.cr();
    ShapeStyle track{kNight, 2};
    track.light = 0.1;
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {9, 4, 16, 48}, 8); }, track);
    return canvas.ToImage();
}

toolkit::Image DrawSlider() {
    Canvas canvas(34, 30);
    cairo_t* cr = canvas.cr();
    ShapeStyle knob{kSnow, 2};
    knob.specular = true;
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {7, 8, 20, 14}, 6); }, knob);
    return canvas.ToImage();
}

// A question over the list: its heading, a sunken field where the game prints a name
// (centred on `nameX`, or from it), and room for the buttons at the bottom.
toolkit::Image DrawQuestion(const char* heading, const char* line, double fieldTop, Colour fill) {
    Canvas canvas(400, 210);
    cairo_t* cr = canvas.cr();
    menu::Dialog(cr, {0, 0, 400, 210}, fill);
    menu::Heading(cr, heading, 196, 42, 24);
    if (line[0] != '\0') menu::Body(cr, line, 196, 66, 14, Align::Centre, kSnow, Face::Bold);
    ShapeStyle field{kNight, 2.5};
    field.light = 0.15;
    DrawShape(cr, [fieldTop](cairo_t* c) { RoundedRectPath(c, {72, fieldTop, 250, 30}, 9); }, field);
    return canvas.ToImage();
}

const bool registered =
    RegisterPicture("menu-player", DrawPlayerPlate) && RegisterPicture("menu-player-window", DrawPlayerWindow) &&
    RegisterPicture("menu-player-selected", DrawPlayerSelected) && RegisterPicture("menu-scrollbar", DrawScrollbar) &&
    RegisterPicture("menu-slider", DrawSlider) &&
    // The name is printed centred at (370, 300) of the screen: 96 to 124 of the picture.
    RegisterPicture("menu-del-player-screen",
                    [] { return DrawQuestion("Delete this player?", "Their progress goes too.", 95, kBerry); }) &&
    // Typed from (260, 300): from x 90 on the field at 90 to 118.
    RegisterPicture("menu-new-player-screen",
                    [] { return DrawQuestion("New player", "Type a name and press Enter", 89, kMidBlue); }) &&
    // The taken name centred at (370, 285): 84 to 114.
    RegisterPicture("menu-alreadyexist",
                    [] { return DrawQuestion("Name taken", "Please choose another name", 84, kPlum); });

}  // namespace
}  // namespace art
