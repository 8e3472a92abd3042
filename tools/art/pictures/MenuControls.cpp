// The controls page's binding box and its two blinking prompts. The menu draws the box
// with its corner at a binding's place and prints the key's name centred 115 across,
// its middle line 130 down, and clicks land 20 to 235 across and 105 to 135 down; a
// waiting box shows its prompt with the prompt's corner 64 across and 64 down instead
// of the name, so the prompt's lettering sits on the box's field.
#include <algorithm>

#include "kit/Canvas.h"
#include "kit/MenuKit.h"
#include "kit/Registry.h"

namespace art {
namespace {

using namespace palette;

// The field the name is printed on: centred on the name, which the menu's font draws
// with its capitals a little above the middle line it is given.
constexpr Box kField{20, 108, 190, 34};
constexpr double kNameX = 115;
// The keycap at the field's end says the box takes a key.
constexpr Box kCap{213, 114, 22, 22};
// Where the prompt's picture lies over the box.
constexpr double kPromptDx = 64, kPromptDy = 64;

toolkit::Image DrawKeyBox() {
    Canvas canvas(240, 146);
    cairo_t* cr = canvas.cr();
    ShapeStyle field{ShadeOf(kMidBlue, 0.45), 2.5};
    field.light = 0.15;
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, kField, 11); }, field);
    // The keycap: a light key on a darker base.
    ShapeStyle base{ShadeOf(kIce, 0.35), 2};
    base.light = 0;
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, kCap, 5); }, base);
    ShapeStyle top{kSnow, 0};
    top.shade = 0.15;
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {kCap.x + 3, kCap.y + 2, kCap.w - 6, kCap.h - 8}, 4); }, top);
    return canvas.ToImage();
}

// The prompt in gold, as large as fits between the prompt's left edge and the field's
// right end, centred on the name's place where it can be.
toolkit::Image DrawPrompt(const char* text) {
    Canvas canvas(150, 80);
    cairo_t* cr = canvas.cr();
    const double right = kField.x + kField.w - 8 - kPromptDx;  // the field's end, in the prompt
    double size = 16;
    TextStyle style;
    style.outline = 2.5;
    style.spacing = 0.5;
    for (;; size -= 0.5) {
        style.size = size;
        if (TextWidth(cr, text, style) <= right - 4 || size <= 9) break;
    }
    const double width = TextWidth(cr, text, style);
    const double centre = std::max(kNameX - kPromptDx, 2 + width / 2);
    menu::Heading(cr, text, centre, kField.cy() + size * 0.36 - kPromptDy, size, Align::Centre, kGold, kOrange);
    return canvas.ToImage();
}

const bool registered = RegisterPicture("menu-key", DrawKeyBox) &&
                        RegisterPicture("menu-press-a-key", [] { return DrawPrompt("PRESS A KEY"); }) &&
                        RegisterPicture("menu-press-a-button", [] { return DrawPrompt("PRESS A BUTTON"); });

}  // namespace
}  // namespace art
