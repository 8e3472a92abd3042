#pragma once
// One screen of a world laid out the way the game draws it (the far strip scrolled part
// way, the back bubbles, the near background, the front bubbles, a level's blocks
// auto-tiled, the status bar's place), and the cairo helpers the preview sheets share.

#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "kit/Bitmap.h"

namespace preview {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

Surface NewSurface(int w, int h);
// A registered picture, drawn.
toolkit::Image Picture(const std::string& name);
// A cairo surface holding part of the image (premultiplied), optionally multiplied by
// four corner colours blended across it, as the game tints its sprites.
Surface FromImage(const toolkit::Image& image, int x0 = 0, int y0 = 0, int w = -1, int h = -1,
                  const std::array<std::uint32_t, 4>* corners = nullptr);
// Paints the surface with its top-left at (0, 0) of the current transform.
void Paint(cairo_t* cr, cairo_surface_t* s, cairo_filter_t filter);
void Blit(cairo_t* cr, const toolkit::Image& image, double x, double y, int sx = 0, int sy = 0, int w = -1,
          int h = -1);
void WritePng(cairo_surface_t* s, const std::string& path);

// A level's blocks: 14 rows of 20 cell codes (0 empty, 1 block, 2 to 5 the diagonal
// blocks), top row first.
using Blocks = std::array<std::array<int, 20>, 14>;

// An 800 x 600 screen of the world with this key (meadow, caverns, aurora, peaks) and
// number (1 to 4, as the game's world folders count), the far strip scrolled by
// `scroll` pixels.
Surface Screen(const std::string& key, int number, const Blocks& blocks, double scroll);

}  // namespace preview
