/*
 * Moves pictures between cairo's premultiplied pixels and the toolkit's straight-alpha images. A
 * surface and its context are made together, drawn on through the context, then unpacked pixel by
 * pixel into an image. Painting goes the opposite way: part of an image is packed into a temporary
 * surface, which cairo scales onto the target context. A bad size, a cairo error or a source
 * rectangle outside its image ends in a ToolError.
 */
#include "Canvas.h"

#include <string>

#include "OutputFile.h"

namespace art {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    // Checked before cairo allocates anything, because a constructor that throws gets no
    // destructor call to free the surface.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        throw toolkit::ToolError("picture", "size " + std::to_string(width) + "x" + std::to_string(height) +
                                                " is out of range (1..4096)");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

toolkit::Image Canvas::ToImage() const {
    // A cairo context keeps its first error and ignores later drawing, so one check here covers
    // all the drawing before it.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        throw toolkit::ToolError("picture", std::string("cairo failed: ") + cairo_status_to_string(cairo_status(cr_)));
    cairo_surface_flush(surface_);
    toolkit::Image image(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            // cairo keeps premultiplied colour; the game's files keep it straight.
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0) {
                image.at(x, y) = 0;
                continue;
            }
            auto channel = [&](int shift) {
                const std::uint32_t c = (p >> shift) & 0xFF;
                // Rounds to nearest: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
                // The clamp below catches a stored colour greater than its alpha.
                const std::uint32_t v = (c * 255 + a / 2) / a;
                return v > 255 ? 255u : v;
            };
            image.at(x, y) = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
    return image;
}

void PaintImage(cairo_t* cr, const toolkit::Image& image, PixelRect source, double x, double y, double scale) {
    if (source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 || source.x + source.w > image.width ||
        source.y + source.h > image.height)
        throw toolkit::ToolError("picture", "a painted rectangle lies outside its picture");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, source.w, source.h);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < source.h; ++row) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(row) * stride);
        for (int column = 0; column < source.w; ++column) {
            // Straight colour in, premultiplied for cairo.
            const std::uint32_t p = image.at(source.x + column, source.y + row);
            const std::uint32_t a = p >> 24;
            // The inverse of ToImage's division: 128 at alpha 128 is stored as 16511 / 255 = 64,
            // which ToImage turns back into 128.
            auto channel = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
            out[column] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
    cairo_surface_mark_dirty(surface);
    SavedState saved(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface, 0, 0);
    // The filter belongs to the pattern that the call above has just made, so it must be set after
    // it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // Drops only this function's reference; the context's source holds its own until the saved
    // state is restored.
    cairo_surface_destroy(surface);
}

void PaintImage(cairo_t* cr, const toolkit::Image& image, double x, double y, double scale) {
    PaintImage(cr, image, PixelRect{0, 0, image.width, image.height}, x, y, scale);
}

}  // namespace art
