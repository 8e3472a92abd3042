// The window icon: Pomka's head in its hat on a rounded tile of winter sky, 64 x 64,
// see-through around the tile.
#include "kit/Canvas.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

namespace art {
namespace {

toolkit::Image DrawWindowIcon() {
    Canvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    const Box tile{2, 2, 60, 60};
    cairo_new_path(cr);
    RoundedRectPath(cr, tile, 14);
    SetColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 2 * 2);
    cairo_stroke_preserve(cr);
    FillLinear(cr, 0, 2, 0, 62, {{0.0, palette::kSky}, {1.0, palette::kMidBlue}});
    cairo_clip(cr);
    // Pomka drawn large enough that the head and hat fill the tile; the body runs off
    // its bottom edge.
    DrawPomka(cr, 31, 80, {.height = 74, .look = 0.3});
    cairo_reset_clip(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, tile, 14);
    SetColour(cr, palette::kOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return canvas.ToImage();
}

const bool registered = RegisterPicture("window-icon", DrawWindowIcon);

}  // namespace
}  // namespace art
