/*
 * Draws building blocks for interface pictures straight onto the caller's cairo context, layering
 * each from back to front: outline, body, then shading or snow, and for a button its word last.
 * The lettering functions draw nothing; they return a filled-in TextStyle that the caller may
 * still adjust, as the button code does with the title style.
 */
#include "InterfaceArt.h"

#include "kit/Canvas.h"
#include "kit/Panels.h"

namespace art::hud {

using namespace palette;

void Well(cairo_t* cr, Box b, double radius, Colour inside) {
    SavedState saved(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, b, radius);
    SetColour(cr, kOutline);
    // A stroke straddles its path, and the fill that follows covers the inner half, so twice the
    // width leaves 2.5 visible outside the box.
    cairo_set_line_width(cr, 2.5 * 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, 0, b.y, 0, b.y + b.h, {{0.0, ShadeOf(inside, 0.45)}, {0.35, inside}, {1.0, LightOf(inside, 0.12)}});
    // The upper edge lies in the well's own shadow, the lower rim catches the light.
    cairo_new_path(cr);
    RoundedRectPath(cr, {b.x + 1.5, b.y + 1.5, b.w - 3, b.h - 3}, radius - 1.5);
    // This clip and the even-odd rule set below stay in force for the rest of the function, so new
    // drawing outside the inset shape has to come before them.
    cairo_clip(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {b.x + 1.5, b.y + 4.5, b.w - 3, b.h - 3}, radius - 1.5);
    // With the even-odd rule, the large rectangle minus the rounded one, set 3 lower than the
    // clip, leaves a shadow only along the top.
    cairo_rectangle(cr, b.x - 10, b.y - 10, b.w + 20, b.h + 20);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, kDeepShadow.WithAlpha(0.55));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {b.x + 1.5, b.y - 2.5, b.w - 3, b.h + 1}, radius - 1.5);
    cairo_rectangle(cr, b.x - 10, b.y - 10, b.w + 20, b.h + 20);
    SetColour(cr, LightOf(inside, 0.6).WithAlpha(0.6));
    cairo_fill(cr);
}

void PanelPlaque(cairo_t* cr, Box b, Colour fill) {
    SavedState saved(cr);
    Plaque(cr, b, 24, fill, outline::kLarge);
    // A drift of snow along the top, dripping a little over the edge.
    auto drift = [&](cairo_t* c) {
        // The radius matches the plaque's corners; a box narrower than 48 would make the top edge
        // double back.
        const double top = b.y - 5, edge = b.y + 9, r = 24;
        cairo_move_to(c, b.x + 6, edge);
        cairo_curve_to(c, b.x + 2, top + 8, b.x + r * 0.4, top, b.x + r, top + 1);
        cairo_line_to(c, b.x + b.w - r, top + 1);
        cairo_curve_to(c, b.x + b.w - r * 0.4, top, b.x + b.w - 2, top + 8, b.x + b.w - 6, edge);
        // Drips under the edge, every so often.
        const int drips = static_cast<int>(b.w / 34);
        // The outline returns from right to left, so the drips are counted down. A box 256 wide
        // gets 7, spaced 32 apart and 16 wide; one under 34 gets none.
        for (int i = drips; i >= 1; --i) {
            const double x = b.x + b.w * i / (drips + 1.0);
            const double depth = (i % 3 == 0) ? 9 : (i % 2 == 0 ? 5 : 7);
            cairo_line_to(c, x + 8, edge);
            // The curve reaches three quarters of its control depth, so 9 hangs 6.75 below the
            // edge.
            cairo_curve_to(c, x + 6, edge + depth, x - 6, edge + depth, x - 8, edge);
        }
        cairo_close_path(c);
    };
    ShapeStyle snow{kSnow, outline::kCell};
    snow.shade = 0.2;
    snow.light = 0.0;
    DrawShape(cr, drift, snow);
}

TextStyle CaptionStyle(double size) {
    TextStyle s;
    s.size = size;
    s.top = kGold;
    s.bottom = kOrange;
    s.outline = size >= 14 ? 2.5 : 2.0;
    s.spacing = size >= 14 ? 2 : 1;
    return s;
}

TextStyle TitleStyle(double size) {
    TextStyle s;
    s.size = size;
    s.top = kSnow;
    s.bottom = kIce;
    s.outline = size >= 24 ? 3.5 : 3.0;
    s.shadow = 2;
    return s;
}

TextStyle BodyStyle(double size) {
    TextStyle s;
    s.size = size;
    s.top = kSnow;
    s.bottom = kSnowShade;
    s.outline = 2.0;
    return s;
}

void ButtonFace(cairo_t* cr, Colour colour, const std::string& word) {
    SavedState saved(cr);
    const Box face{kButtonFace.x + 1.5, kButtonFace.y + 1.5, kButtonFace.w - 3, kButtonFace.h - 4};
    // The button stands on a darker lip of its own colour.
    cairo_new_path(cr);
    // The lip's outline ends at 13.5 + 3 + 28 + 2.5 = 47, inside the 48 rows of the picture.
    RoundedRectPath(cr, {face.x, face.y + 3, face.w, face.h}, 11);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 2.5 * 2);
    cairo_stroke_preserve(cr);
    SetColour(cr, ShadeOf(colour, 0.45));
    cairo_fill(cr);
    ShapeStyle style{colour, 2.5};
    style.light = 0.55;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, face, 11); }, style);
    // A gloss over the upper half.
    cairo_new_path(cr);
    RoundedRectPath(cr, {face.x + 5, face.y + 3, face.w - 10, face.h * 0.36}, 6);
    SetColour(cr, kSnow.WithAlpha(0.28));
    cairo_fill(cr);
    TextStyle text = TitleStyle(17);
    // At size 17 the title style gives an outline of 3 and a shadow of 2, both reduced here.
    text.outline = 2.5;
    text.shadow = 1;
    DrawText(cr, word, face.cx(), face.y + face.h / 2 + 6, text);
}

}  // namespace art::hud
