#pragma once
// A picture being drawn: a cairo image surface of the size the game shows it, and its
// drawing context. Pictures start fully transparent; ToImage gives the pixels in the
// form the game's files hold (straight alpha, 0xAARRGGBB, rows from the top).

#include <cairo.h>

#include "ImageFile.h"

namespace art {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Flushes the drawing and converts it; throws toolkit::ToolError("picture", ...)
    // when cairo reports a failure (out of memory, a bad matrix, ...).
    toolkit::Image ToImage() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Paints the rectangle `source` of a finished picture (straight alpha, as ToImage gives
// it) with its top-left corner at (x, y) of the context, scaled by `scale`, smoothly:
// one picture reusing another.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};
void PaintImage(cairo_t* cr, const toolkit::Image& image, PixelRect source, double x, double y,
                double scale = 1.0);
// The same with the whole picture.
void PaintImage(cairo_t* cr, const toolkit::Image& image, double x, double y, double scale = 1.0);

// Saves the cairo state on construction and restores it on destruction, so a helper
// can change the source, transform or clip without leaking it to its caller.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cr_;
};

}  // namespace art
