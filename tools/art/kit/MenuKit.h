#pragma once
// The menu's pieces: pill and round buttons in their three looks (normal, disabled,
// selected), the little glyphs on them, captions and headings, body text for the help
// pages and the question plaques. A button's colour says what it does: green goes on,
// berry red goes back, blue moves about, gold is the choice made.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "Palette.h"
#include "Shapes.h"
#include "Text.h"

namespace art::menu {

enum class Look {
    Normal,
    Disabled,  // greyed, flat, no light: it cannot be pressed now
    Selected,  // gold, with a glow: the choice made
};

constexpr Colour kGo = palette::kLeaf;
constexpr Colour kBack = palette::kBerry;
constexpr Colour kMove = palette::kMidBlue;
constexpr Colour kChoice = palette::kGold;
// Body text on the frosted panel.
constexpr Colour kInk = palette::kNight;

// A glyph drawn centred at (cx, cy) about `size` pixels across, in `ink` with its
// outline: check marks, arrows and the like.
using Glyph = std::function<void(cairo_t* cr, double cx, double cy, double size, Colour ink)>;

void CheckGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);
void CrossGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);
void PlayGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);
void PlusGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);
// An arrow pointing `dx`, `dy` (one of them 0, the other 1 or -1).
Glyph ArrowGlyph(int dx, int dy);
// A small figure's head and shoulders: a player.
void PersonGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);
// A film strip: the demo.
void FilmGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);
// A gamepad: the controls.
void PadGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);
// A curled arrow: back to the defaults.
void ResetGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);
// A light bulb: tips.
void BulbGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);
// A padlock.
void LockGlyph(cairo_t* cr, double cx, double cy, double size, Colour ink);

// The colour a look gives a button's fill.
Colour FillOf(Colour fill, Look look);

// A rounded pill filling `box` (its shadow inside the box), a glyph at its left when
// given and the label on the rest of it.
void Pill(cairo_t* cr, Box box, const std::string& label, Colour fill, const Glyph& glyph, Look look,
          double labelSize = 17);
// A pill button as a picture of its own size.
toolkit::Image PillPicture(int width, int height, const std::string& label, Colour fill, const Glyph& glyph,
                           Look look, double labelSize = 17);
// A round button, a snowball-like disc with a glyph, filling the picture.
toolkit::Image RoundPicture(int side, Colour fill, const Glyph& glyph, Look look);

// A ribbon-ended caption plaque with centred lettering.
void Caption(cairo_t* cr, Box box, const std::string& text, Colour fill, double size);
// White lettering with a navy outline and a soft shadow: page and section titles.
void Heading(cairo_t* cr, const std::string& text, double x, double baseline, double size, Align align = Align::Centre,
             Colour top = palette::kSnow, Colour bottom = palette::kIce);
// Plain lettering for reading, in ink and without an outline.
void Body(cairo_t* cr, const std::string& text, double x, double baseline, double size, Align align = Align::Left,
          Colour ink = kInk, Face face = Face::Regular);
// Lines of body text, `leading` apart, from the first baseline down.
void Paragraph(cairo_t* cr, const std::vector<std::string>& lines, double x, double baseline, double size,
               double leading, Align align = Align::Left, Colour ink = kInk);
// A plaque for a question or a message, lighter than the page behind it.
void Dialog(cairo_t* cr, Box box, Colour fill);

}  // namespace art::menu
