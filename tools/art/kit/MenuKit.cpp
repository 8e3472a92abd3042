/*
 * Draws the menu's buttons, glyphs and lettering with cairo. PillPicture and RoundPicture each
 * make a canvas of their own and hand back its image, while the other pieces paint on a context
 * the caller supplies. A button's look passes through FillOf for its fill and is then tested again
 * for shadow, light, outline and lettering, so a new look has to be considered in each of those
 * places. Glyphs share one signature and are passed about as functions, which is how a button can
 * draw one without knowing which it is. Their shapes are fractions of the size given, but the
 * outline round them stays 1.5 px at any size.
 */
#include "MenuKit.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Panels.h"
#include "Scenery.h"

namespace art::menu {
namespace {

using namespace palette;

constexpr double kPi = 3.14159265358979323846;

// A stroked path twice: the outline, then the ink over it.
void InkStroke(cairo_t* cr, const PathFn& path, Colour ink, double width) {
    SavedState saved(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Cairo's save and restore do not cover the current path, so a leftover path from the caller
    // would otherwise be inked too.
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, kOutline.WithAlpha(ink.a));
    // Three pixels wider than the ink leaves 1.5 px of outline on each side. The path is preserved
    // because the ink strokes it a second time.
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A filled glyph shape with its outline.
void InkFill(cairo_t* cr, const PathFn& path, Colour ink) {
    SavedState saved(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, kOutline.WithAlpha(ink.a));
    // Half of this stroke falls inside the shape and is covered by the fill that follows, so 1.5
    // px show outside, the same as InkStroke leaves.
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, ink);
    cairo_fill(cr);
}

// The weights add up to 1, so white stays white and a pure red of (1, 0, 0) becomes 0.3 in each
// channel. Alpha is handed on unchanged into the mix.
Colour Grey(Colour c) {
    const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return Mix(Colour{l, l, l, c.a}, kSnowShade, 0.35);
}

}  // namespace

Colour FillOf(Colour fill, Look look) {
    switch (look) {
        case Look::Disabled: return Grey(fill);
        // The caller's fill is dropped here, so a green and a blue button look alike once
        // selected.
        case Look::Selected: return kChoice;
        case Look::Normal: break;
    }
    return fill;
}

// At s = 20 the stroke runs from (-7.6, 0.4) by (-2, 6) to (8, -6.4) about the centre, 4 px wide
// with a 7 px outline under it.
void CheckGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    InkStroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.38, cy + s * 0.02);
        cairo_line_to(c, cx - s * 0.1, cy + s * 0.3);
        cairo_line_to(c, cx + s * 0.4, cy - s * 0.32);
    }, ink, s * 0.2);
}

void CrossGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    // Both bars go into one path, so the whole outline lies under the whole ink. Inked one after
    // the other, the second bar's outline would cut across the first.
    InkStroke(cr, [&](cairo_t* c) {
        const double d = s * 0.3;
        cairo_move_to(c, cx - d, cy - d);
        cairo_line_to(c, cx + d, cy + d);
        cairo_move_to(c, cx + d, cy - d);
        cairo_line_to(c, cx - d, cy + d);
    }, ink, s * 0.2);
}

void PlayGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    InkFill(cr, [&](cairo_t* c) {
        // The triangle reaches 0.42 s to the right but 0.3 s to the left. Its centre of area then
        // lies at -0.06 s; centring it by its width would put that at -0.12 s and make it look
        // pushed to the left.
        cairo_move_to(c, cx - s * 0.3, cy - s * 0.38);
        cairo_line_to(c, cx + s * 0.42, cy);
        cairo_line_to(c, cx - s * 0.3, cy + s * 0.38);
        cairo_close_path(c);
    }, ink);
}

void PlusGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    InkStroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.34, cy);
        cairo_line_to(c, cx + s * 0.34, cy);
        cairo_move_to(c, cx, cy - s * 0.34);
        cairo_line_to(c, cx, cy + s * 0.34);
    }, ink, s * 0.2);
}

Glyph ArrowGlyph(int dx, int dy) {
    // The direction is captured by value because the returned function outlives this call.
    return [dx, dy](cairo_t* cr, double cx, double cy, double s, Colour ink) {
        SavedState saved(cr);
        cairo_translate(cr, cx, cy);
        // With y running down the screen, atan2 fits cairo's clockwise turn: (0, 1) gives a
        // quarter turn and points down, (-1, 0) a half turn and points left. The move to the
        // centre comes first so that the arrow turns about its own middle.
        cairo_rotate(cr, std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
        InkFill(cr, [&](cairo_t* c) {
            // A chunky arrow pointing along +x.
            cairo_move_to(c, s * 0.42, 0);
            cairo_line_to(c, -s * 0.02, -s * 0.4);
            cairo_line_to(c, -s * 0.02, -s * 0.17);
            cairo_line_to(c, -s * 0.4, -s * 0.17);
            cairo_line_to(c, -s * 0.4, s * 0.17);
            cairo_line_to(c, -s * 0.02, s * 0.17);
            cairo_line_to(c, -s * 0.02, s * 0.4);
            cairo_close_path(c);
        }, ink);
    };
}

void PersonGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    InkFill(cr, [&](cairo_t* c) {
        EllipsePath(c, cx, cy - s * 0.16, s * 0.2, s * 0.2);
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.36, cy + s * 0.42);
        // The shoulders peak at 0.25 * 0.42 + 0.75 * 0.08 = 0.165 s below the centre and the head
        // ends at 0.04 s. At s = 20 that gap is 2.5 px, which the two 1.5 px outlines close into a
        // neck line.
        cairo_curve_to(c, cx - s * 0.36, cy + s * 0.08, cx + s * 0.36, cy + s * 0.08, cx + s * 0.36, cy + s * 0.42);
        cairo_close_path(c);
    }, ink);
}

void FilmGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    const Box frame{cx - s * 0.42, cy - s * 0.3, s * 0.84, s * 0.6};
    InkFill(cr, [&](cairo_t* c) { RoundedRectPath(c, frame, s * 0.08); }, ink);
    SavedState saved(cr);
    SetColour(cr, kOutline);
    for (int i = 0; i < 4; ++i) {
        // Four holes at a pitch of 0.19 s end at 0.75 s of the frame's 0.84 s, leaving nearly the
        // same margin at both ends.
        const double x = frame.x + s * 0.1 + i * s * 0.19;
        cairo_rectangle(cr, x, frame.y + s * 0.05, s * 0.08, s * 0.07);
        cairo_rectangle(cr, x, frame.y + frame.h - s * 0.12, s * 0.08, s * 0.07);
    }
    cairo_fill(cr);
    PlayGlyph(cr, cx + s * 0.02, cy, s * 0.3, kSnow);
}

void PadGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    InkFill(cr, [&](cairo_t* c) {
        RoundedRectPath(c, {cx - s * 0.45, cy - s * 0.22, s * 0.9, s * 0.44}, s * 0.2);
    }, ink);
    SavedState saved(cr);
    SetColour(cr, kOutline);
    // The two bars of the cross share the centre (cx - 0.23 s, cy). They are filled as one path,
    // and under cairo's default winding rule their overlap stays solid.
    cairo_rectangle(cr, cx - s * 0.33, cy - s * 0.04, s * 0.2, s * 0.08);
    cairo_rectangle(cr, cx - s * 0.27, cy - s * 0.1, s * 0.08, s * 0.2);
    cairo_fill(cr);
    for (double dx : {0.2, 0.32}) {
        cairo_new_path(cr);
        // The 0.25 lies between the two offsets and tells the buttons apart: the left one is lower
        // and berry, the right one higher and gold.
        EllipsePath(cr, cx + s * dx, cy + (dx < 0.25 ? s * 0.05 : -s * 0.05), s * 0.05, s * 0.05);
        SetColour(cr, dx < 0.25 ? kBerry : kGold);
        cairo_fill(cr);
    }
}

void ResetGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    // The arc runs clockwise from -63 to 234 degrees, which leaves a gap of 63 degrees at the top.
    InkStroke(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, s * 0.28, -kPi * 0.35, kPi * 1.3); }, ink, s * 0.14);
    // The arrow head at the arc's start.
    const double a = -kPi * 0.35;
    // The point where the arc starts, about (2.5, -5) from the centre at s = 20. The head is drawn
    // after the arc and so covers its round end.
    const double hx = cx + std::cos(a) * s * 0.28, hy = cy + std::sin(a) * s * 0.28;
    InkFill(cr, [&](cairo_t* c) {
        cairo_move_to(c, hx + s * 0.2, hy - s * 0.05);
        cairo_line_to(c, hx - s * 0.06, hy - s * 0.2);
        cairo_line_to(c, hx - s * 0.02, hy + s * 0.12);
        cairo_close_path(c);
    }, ink);
}

void BulbGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    InkFill(cr, [&](cairo_t* c) {
        // The glass sweeps 252 degrees over the top and ends at the lower right, so the neck has
        // to continue with its right corner. Starting with the left one would cross the sides.
        cairo_arc(c, cx, cy - s * 0.1, s * 0.28, kPi * 0.8, kPi * 2.2);
        cairo_line_to(c, cx + s * 0.12, cy + s * 0.26);
        cairo_line_to(c, cx - s * 0.12, cy + s * 0.26);
        cairo_close_path(c);
    }, ink);
    InkFill(cr, [&](cairo_t* c) { cairo_rectangle(c, cx - s * 0.12, cy + s * 0.3, s * 0.24, s * 0.12); }, kSnowShade);
}

void LockGlyph(cairo_t* cr, double cx, double cy, double s, Colour ink) {
    // The shackle's ends lie on the body's top edge, and the body is painted afterwards to hide
    // their round caps.
    InkStroke(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy - s * 0.08, s * 0.22, kPi, 2 * kPi); }, kSnowShade, s * 0.1);
    InkFill(cr, [&](cairo_t* c) { RoundedRectPath(c, {cx - s * 0.34, cy - s * 0.08, s * 0.68, s * 0.5}, s * 0.08); },
            ink);
    SavedState saved(cr);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy + s * 0.12, s * 0.07, s * 0.07);
    SetColour(cr, kOutline);
    cairo_fill(cr);
}

void Pill(cairo_t* cr, Box box, const std::string& label, Colour fill, const Glyph& glyph, Look look,
          double labelSize) {
    SavedState saved(cr);
    const Colour colour = FillOf(fill, look);
    // Room for the outline and the drop shadow inside the picture.
    const Box body{box.x + 3, box.y + 3, box.w - 6, box.h - 8};
    const double r = body.h / 2;
    if (look == Look::Selected) {
        SavedState glow(cr);
        cairo_translate(cr, body.cx(), body.cy());
        // Stretching x turns the round glow into an ellipse of the pill's proportions: for a 154 x
        // 32 body it reaches 115.5 px sideways and 24 px up and down. The scale ends with this
        // block, before the shadow is drawn.
        cairo_scale(cr, body.w / body.h, 1.0);
        Glow(cr, 0, 0, body.h * 0.75, kGold.WithAlpha(0.55));
    }
    cairo_new_path(cr);
    RoundedRectPath(cr, {body.x + 1, body.y + 4, body.w, body.h}, r);
    SetColour(cr, kDeepShadow.WithAlpha(look == Look::Disabled ? 0.15 : 0.3));
    cairo_fill(cr);
    ShapeStyle style{colour, 2.5};
    style.light = look == Look::Disabled ? 0.2 : 0.5;
    style.shade = look == Look::Disabled ? 0.1 : 0.28;
    style.outlineColour = look == Look::Disabled ? Mix(kOutline, kSnowShade, 0.45) : kOutline;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, body, r); }, style);
    if (look != Look::Disabled) {
        // A glossy band on the upper half.
        cairo_new_path(cr);
        RoundedRectPath(cr, {body.x + r * 0.5, body.y + 3, body.w - r, body.h * 0.36}, body.h * 0.18);
        SetColour(cr, kSnow.WithAlpha(0.28));
        cairo_fill(cr);
    }

    const Colour ink = look == Look::Disabled ? Mix(kSnow, kSnowShade, 0.5) : kSnow;
    double textLeft = body.x + r * 0.6, textRight = body.x + body.w - r * 0.6;
    if (glyph) {
        const double g = body.h * 0.62;
        glyph(cr, body.x + r + 2, body.cy(), g, look == Look::Disabled ? Grey(kSnow) : kSnow);
        // With a 32 px body the glyph is 19.8 px across about x = 18 and so ends near 28; the
        // label's space starts at about 31. The label is centred in what remains, not on the whole
        // pill.
        textLeft = body.x + r + g * 0.55 + 4;
    }
    if (!label.empty()) {
        TextStyle text;
        text.size = labelSize;
        text.top = ink;
        text.bottom = look == Look::Selected ? Mix(kSnow, kGold, 0.3) : Mix(ink, kIce, 0.6);
        text.outline = look == Look::Disabled ? 1.6 : 2.5;
        text.outlineColour = style.outlineColour;
        // The label shrinks in half-pixel steps until it fits or reaches 9 px. One that is still
        // too wide at 9 px is drawn at that size all the same.
        const double available = textRight - textLeft;
        while (text.size > 9 && TextWidth(cr, label, text) > available) text.size -= 0.5;
        // The baseline lies 0.36 of the size below the middle, which centres letters 0.72 of the
        // size high. It uses the size after shrinking, so a reduced label stays centred.
        DrawText(cr, label, (textLeft + textRight) / 2, body.cy() + text.size * 0.36, text);
    }
}

toolkit::Image PillPicture(int width, int height, const std::string& label, Colour fill, const Glyph& glyph,
                           Look look, double labelSize) {
    Canvas canvas(width, height);
    Pill(canvas.cr(), {0, 0, static_cast<double>(width), static_cast<double>(height)}, label, fill, glyph, look,
         labelSize);
    return canvas.ToImage();
}

toolkit::Image RoundPicture(int side, Colour fill, const Glyph& glyph, Look look) {
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    // At side = 48 the radius is 20: the disc, raised by 1 px, spans 3 to 43 from top to bottom,
    // and the shadow ends at 47, just inside the picture.
    const double c = side / 2.0, r = side / 2.0 - 4;
    cairo_new_path(cr);
    EllipsePath(cr, c + 1, c + 3, r, r);
    SetColour(cr, kDeepShadow.WithAlpha(look == Look::Disabled ? 0.12 : 0.28));
    cairo_fill(cr);
    ShapeStyle style{FillOf(fill, look), 2.5};
    style.specular = look != Look::Disabled;
    style.light = look == Look::Disabled ? 0.2 : 0.5;
    style.shade = look == Look::Disabled ? 0.1 : 0.3;
    style.outlineColour = look == Look::Disabled ? Mix(kOutline, kSnowShade, 0.45) : kOutline;
    DrawShape(cr, [&](cairo_t* p) { EllipsePath(p, c, c - 1, r, r); }, style);
    // Calling an empty std::function throws, so a button without a glyph has to skip this.
    if (glyph) glyph(cr, c, c - 1, r * 1.15, look == Look::Disabled ? Grey(kSnow) : kSnow);
    return canvas.ToImage();
}

void Caption(cairo_t* cr, Box box, const std::string& text, Colour fill, double size) {
    SavedState saved(cr);
    const Box body{box.x + 10, box.y + 3, box.w - 20, box.h - 8};
    // Folded ribbon tails behind both ends.
    ShapeStyle tail{ShadeOf(fill, 0.3), 2.5};
    tail.light = 0.2;
    // The side mirrors one outline for both ends. Each tail reaches 10 px out, the margin the body
    // left in the box, and 12 px in, where the band drawn afterwards covers it.
    for (double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? body.x : body.x + body.w;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, edge - side * 12, body.y + body.h * 0.25);
            cairo_line_to(c, edge + side * 10, body.y + body.h * 0.25);
            cairo_line_to(c, edge + side * 4, body.y + body.h * 0.62);
            cairo_line_to(c, edge + side * 10, body.y + body.h + 3);
            cairo_line_to(c, edge - side * 12, body.y + body.h + 3);
            cairo_close_path(c);
        }, tail);
    }
    ShapeStyle band{fill, 2.5};
    band.shade = 0.22;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, body, 6); }, band);
    TextStyle style;
    style.size = size;
    style.outline = 2.5;
    style.top = kSnow;
    style.bottom = Mix(kSnow, LightOf(fill, 0.6), 0.5);
    style.spacing = 1;
    while (style.size > 9 && TextWidth(cr, text, style) > body.w - 16) style.size -= 0.5;
    DrawText(cr, text, body.cx(), body.cy() + style.size * 0.36, style);
}

void Heading(cairo_t* cr, const std::string& text, double x, double baseline, double size, Align align, Colour top,
             Colour bottom) {
    TextStyle style;
    style.size = size;
    style.top = top;
    style.bottom = bottom;
    // Small lettering gets the thinner outline and shadow, as the heavy ones would close up the
    // gaps in its letters. Nothing is shrunk to fit here, unlike in Pill and Caption.
    style.outline = size >= 24 ? 3.5 : 2.5;
    style.shadow = size >= 24 ? 2 : 1;
    style.spacing = 0.5;
    DrawText(cr, text, x, baseline, style, align);
}

void Body(cairo_t* cr, const std::string& text, double x, double baseline, double size, Align align, Colour ink,
          Face face) {
    TextStyle style;
    style.face = face;
    style.size = size;
    // Equal top and bottom colours make the lettering's gradient flat.
    style.top = ink;
    style.bottom = ink;
    style.outline = 0;
    DrawText(cr, text, x, baseline, style, align);
}

void Paragraph(cairo_t* cr, const std::vector<std::string>& lines, double x, double baseline, double size,
               double leading, Align align, Colour ink) {
    // Lines are not wrapped, so the caller breaks them. With a baseline of 100 and a leading of 20
    // they sit at 100, 120 and 140; an empty string still takes up its line.
    for (std::size_t i = 0; i < lines.size(); ++i) Body(cr, lines[i], x, baseline + leading * i, size, align, ink);
}

void Dialog(cairo_t* cr, Box box, Colour fill) {
    Plaque(cr, {box.x + 4, box.y + 4, box.w - 12, box.h - 14}, 20, fill, outline::kLarge);
}

}  // namespace art::menu
