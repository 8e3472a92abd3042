/*
 * Composes a full 800 x 600 game screen from named pictures, and provides the cairo helpers that
 * do it. FromImage converts a picture into a cairo surface, Paint and Blit place surfaces, and
 * WritePng saves the result. Screen stacks the far backdrop, a layer of bubbles, the near picture,
 * a second bubble layer, the blocks and the status bar, each covering what came before. Bubble
 * positions come from a seeded generator and a simulated run, so a given world number gives the
 * same bubbles each time.
 */
#include "Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "OutputFile.h"
#include "kit/Registry.h"
#include "kit/Strip.h"
#include "pictures/WorldArt.h"

namespace preview {

using art::scenery::kCell;

Surface NewSurface(int w, int h) { return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)); }

toolkit::Image Picture(const std::string& name) {
    // A null result means the name is not registered, and becomes an error naming the picture.
    const art::DrawFunction* draw = art::FindPicture(name);
    if (!draw) throw toolkit::ToolError(name, "no picture of this name");
    return (*draw)();
}

Surface FromImage(const toolkit::Image& image, int x0, int y0, int w, int h,
                  const std::array<std::uint32_t, 4>* corners) {
    // A negative size means the image's full width or height, regardless of x0 and y0, so a
    // partial cut needs its size given.
    if (w < 0) w = image.width;
    if (h < 0) h = image.height;
    Surface s = NewSurface(w, h);
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        // Rows are found through the stride, which is in bytes and may exceed four times the
        // width.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = image.at(x0 + x, y0 + y);
            double a = (p >> 24) / 255.0, r = ((p >> 16) & 0xFF) / 255.0, g = ((p >> 8) & 0xFF) / 255.0,
                   b = (p & 0xFF) / 255.0;
            if (corners) {
                // Corners 0..3: top left, top right, bottom left, bottom right.
                const double u = (x + 0.5) / w, v = (y + 0.5) / h;
                // Bilinear weights, taken at the pixel's centre, that add up to 1. At u = v = 0.25
                // they are 0.5625, 0.1875, 0.1875 and 0.0625, so the nearest corner dominates.
                const double weight[4] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
                double t[4] = {0, 0, 0, 0};
                for (int k = 0; k < 4; ++k) {
                    const std::uint32_t c = (*corners)[k];
                    t[0] += weight[k] * (c >> 24) / 255.0;
                    t[1] += weight[k] * ((c >> 16) & 0xFF) / 255.0;
                    t[2] += weight[k] * ((c >> 8) & 0xFF) / 255.0;
                    t[3] += weight[k] * (c & 0xFF) / 255.0;
                }
                // The blended corner colour multiplies the pixel, so white corners leave it
                // unchanged.
                a *= t[0];
                r *= t[1];
                g *= t[2];
                b *= t[3];
            }
            auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            // The source's colours are independent of alpha, while cairo's ARGB32 wants them
            // premultiplied. Red at alpha 0x80 is therefore stored as 0x80800000.
            row[x] = byte(a) << 24 | byte(r * a) << 16 | byte(g * a) << 8 | byte(b * a);
        }
    }
    // The pixels were written behind cairo's back, so it must be told before the surface is used
    // as a source.
    cairo_surface_mark_dirty(s.get());
    return s;
}

void Paint(cairo_t* cr, cairo_surface_t* s, cairo_filter_t filter) {
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the surface
    // becomes the source. Position and scale come from the caller's matrix.
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint(cr);
}

void Blit(cairo_t* cr, const toolkit::Image& image, double x, double y, int sx, int sy, int w, int h) {
    const Surface s = FromImage(image, sx, sy, w, h);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    Paint(cr, s.get(), CAIRO_FILTER_NEAREST);
    cairo_restore(cr);
}

void WritePng(cairo_surface_t* s, const std::string& path) {
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw toolkit::ToolError(path, "cannot write the preview");
    std::printf("%s\n", path.c_str());
}

namespace {

// --- The ambient bubbles, moved the way the world moves them -------------------------

class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    int operator()(int n) {
        state_ = state_ * 214013u + 2531011u;
        // Fifteen bits of the state give 0 to 32767, reduced to 0 to n - 1; `n` must be above 0.
        // Each call advances the state, so adding, dropping or reordering rolls changes every
        // later result.
        return static_cast<int>((state_ >> 16) & 0x7FFF) % n;
    }

private:
    std::uint32_t state_;
};

struct Bubble {
    double x, y, scale, vy, scaleSpeed, wobbleAmplitude, wobblePhase;
    std::array<std::uint32_t, 4> corners;
    bool flipX, upsideDown;
    int frame;
};

Bubble Spawn(int world, Dice& dice) {
    Bubble b{};
    b.x = dice(800);
    // Worlds 1 and 2 start bubbles below the screen and send them up at 0.5 to 1.0 pixels a step,
    // growing from a tenth of full size. The others start above and fall at the same speeds.
    if (world <= 2) {
        b.y = 700;
        b.vy = -(dice(6) + 5) * 0.1;
        b.scale = 0.1;
        b.scaleSpeed = 0.001;
    } else {
        b.y = -100;
        b.vy = (dice(6) + 5) * 0.1;
        // A negative scale turns the picture half a turn about its centre. The growth speed stays
        // 0 here, so the size is fixed: 0.4 to 1.0 in world 3, 0.1 to 0.7 in world 4.
        b.scale = world == 3 ? -(dice(7) + 4) * 0.1 : -(dice(7) + 1) * 0.1;
    }
    b.wobbleAmplitude = dice(51) + 50;
    b.wobblePhase = dice(100);
    // The result is dropped, but the roll still moves the sequence on; removing it would change
    // the rest of this bubble and the ones after it.
    dice(61);
    const int k = dice(4), t = dice(4);
    // Or-ing a full channel into grey gives a pale tint: t = 0 yields 0xFFFF7D7D. With t = 3 the
    // result is plain white, which tints nothing.
    const std::uint32_t tint = 0xFF7D7D7Du | (t == 0 ? 0xFF0000u : t == 1 ? 0xFF00u : t == 2 ? 0xFFu : 0xFFFFFFu);
    b.corners = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    if (k == 0) b.corners[0] = tint;
    if (k == 1) b.corners[1] = b.corners[2] = tint;
    if (k == 3) b.corners[3] = tint;
    if (world >= 3) {
        b.flipX = dice(2) == 0;
        b.upsideDown = dice(2) == 0;
    }
    b.frame = dice(5) == 0 ? 3 : art::scenery::kBubbleRestFrame;  // a few caught mid-blink
    return b;
}

std::vector<Bubble> Layer(int world, Dice& dice) {
    const size_t count = world == 4 ? 10 : 5;
    std::vector<Bubble> layer;
    // The slowest bubble needs about 1500 steps for its 750 pixels, so 3000 steps replace the
    // first batch, which started in a row, and leave the layer spread out.
    for (int step = 0; step < 3000; ++step) {
        while (layer.size() < count) layer.push_back(Spawn(world, dice));
        for (size_t i = 0; i < layer.size();) {
            Bubble& b = layer[i];
            b.y += b.vy;
            b.scale = std::min(1.0, b.scale + b.scaleSpeed);
            // After an erase the next bubble slides into position i, so the index advances only
            // when nothing was removed.
            if ((world <= 2 && b.y < -50) || (world >= 3 && b.y > 650)) layer.erase(layer.begin() + i);
            else ++i;
        }
    }
    while (layer.size() < count) layer.push_back(Spawn(world, dice));
    return layer;
}

void DrawBubbles(cairo_t* cr, const std::vector<Bubble>& layer, const toolkit::Image& strip) {
    const art::StripLayout layout = art::scenery::BubbleLayout();
    for (const Bubble& b : layer) {
        const Surface s = FromImage(strip, layout.FrameX(b.frame), layout.FrameY(b.frame), layout.frameWidth,
                                    layout.frameHeight, &b.corners);
        cairo_save(cr);
        // The phase does not change during the simulation, so this is a fixed sideways shift, at
        // most 100 pixels either way.
        const double wobble = std::sin((b.wobblePhase * 3.14 - 1.57) * 0.33) * b.wobbleAmplitude;
        cairo_translate(cr, b.x + wobble, b.y);
        if (b.upsideDown) cairo_rotate(cr, 3.14);
        cairo_scale(cr, b.scale * (b.flipX ? -1 : 1), b.scale);
        // Matrix calls apply to the picture in reverse order: it is centred on the origin first,
        // so mirroring, scaling and turning all happen about its middle.
        cairo_translate(cr, -layout.frameWidth / 2.0, -layout.frameHeight / 2.0);
        Paint(cr, s.get(), CAIRO_FILTER_BILINEAR);
        cairo_restore(cr);
    }
}

// --- The level's blocks -------------------------------------------------------------

int Code(const Blocks& level, int c, int r) {  // c 1..20, r 1..14; 0 outside
    // Cells beyond the border count as empty, so edge blocks join nothing there and callers need
    // no bounds checks.
    if (c < 1 || c > 20 || r < 1 || r > 14) return 0;
    return level[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
}

int TileIndex(const Blocks& level, int c, int r) {
    auto in = [](int code, std::initializer_list<int> set) {
        for (int s : set) {
            if (code == s) return true;
        }
        return false;
    };
    // A full block, code 1, joins on every side, and each diagonal, 2 to 5, on two. Code 3, for
    // instance, counts when it lies above or to the right, but not below or to the left.
    const art::scenery::Joins want{in(Code(level, c, r - 1), {1, 3, 5}), in(Code(level, c, r + 1), {1, 2, 4}),
                                   in(Code(level, c - 1, r), {1, 2, 5}), in(Code(level, c + 1, r), {1, 3, 4})};
    for (int i = 0; i < art::scenery::kTiles; ++i) {
        const auto& j = art::scenery::kTileJoins[i];
        if (j.up == want.up && j.down == want.down && j.left == want.left && j.right == want.right) return i;
    }
    // Reached when the tile table lacks a combination of joins, so the table has to cover each one
    // a level can produce.
    throw std::logic_error("no tile for a neighbourhood");
}

}  // namespace

Surface Screen(const std::string& key, int number, const Blocks& blocks, double scroll) {
    // All pictures are fetched before drawing starts, so a missing one throws before any surface
    // is created.
    const toolkit::Image far = Picture(key + "-far"), near = Picture(key + "-near");
    const toolkit::Image tiles = Picture(key + "-blocks"), bubble = Picture(key + "-bubble");
    const toolkit::Image diagonals[4] = {Picture(key + "-diag-lr-down"), Picture(key + "-diag-lr-up"),
                                         Picture(key + "-diag-rl-down"), Picture(key + "-diag-rl-up")};
    Surface screen = NewSurface(800, 600);
    const Context context(cairo_create(screen.get()));
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // Two copies side by side cover the width for any scroll from 0 to 1024: at 300 they start at
    // -724 and 300.
    for (double x : {scroll - 1024, scroll}) Blit(cr, far, x, 0, 0, 0, 1024, art::scenery::kFarShown);
    Dice dice(1234u + number);
    // Both layers draw from the same dice in this order, so a change to the back layer also moves
    // the front one.
    const std::vector<Bubble> back = Layer(number, dice), front = Layer(number, dice);
    DrawBubbles(cr, back, bubble);
    Blit(cr, near, 0, 0);
    DrawBubbles(cr, front, bubble);
    for (int r = 1; r <= 14; ++r) {
        for (int c = 1; c <= 20; ++c) {
            const int code = Code(blocks, c, r);
            const double x = (c - 1) * kCell, y = (r - 1) * kCell;
            if (code == 1) Blit(cr, tiles, x, y, kCell * TileIndex(blocks, c, r), 0, kCell, kCell);
            else if (code >= 2) Blit(cr, diagonals[code - 2], x, y);
        }
    }
    // The status bar's place.
    cairo_rectangle(cr, 0, 560, 800, 40);
    // Filled last, so the bar hides whatever backdrop and bubbles reach into the bottom 40 pixels.
    cairo_set_source_rgb(cr, 0.106, 0.165, 0.29);
    cairo_fill(cr);
    return screen;
}

}  // namespace preview
