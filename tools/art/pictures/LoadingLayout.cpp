/*
 * Paints the loading pictures' shared plaque back to front: the panel, then caption and title,
 * then the dot track over it.
 */
#include "LoadingLayout.h"

#include "kit/Canvas.h"
#include "kit/Panels.h"
#include "kit/Text.h"

namespace art::loading {

void DrawPlaque(cairo_t* cr, const std::string& caption, const std::string& title, Colour panel, Colour groove) {
    SavedState saved(cr);
    const Box box{262, 250, 276, 104};
    Plaque(cr, box, 22, panel, outline::kLarge);
    TextStyle small;
    small.size = 15;
    small.top = palette::kGold;
    small.bottom = palette::kOrange;
    small.outline = 2.5;
    small.spacing = 2;
    DrawText(cr, caption, 400, 276, small);
    TextStyle big;
    big.size = 29;
    big.outline = 3.5;
    big.top = palette::kSnow;
    big.bottom = palette::kIce;
    big.shadow = 2;
    DrawText(cr, title, 400, 308, big);
    // Twelve dots span x = 344 to 344 + 11 * 10 = 454, so their middle, 399, nearly matches the
    // box's centre, 262 + 276 / 2 = 400.
    DotTrack(cr, kFirstDotX, kDotY, kDots, kDotPitch, groove);
}

}  // namespace art::loading
