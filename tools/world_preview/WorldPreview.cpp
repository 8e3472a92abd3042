// pomka_world_preview: one screen of each world laid out the way the game draws it,
// to look at the scenery together while drawing it.
//
//     pomka_world_preview <folder> [world-key ...]
//
// For each world (meadow, caverns, aurora, peaks) it writes <key>-screen.png (the far
// strip scrolled part way, the back bubbles, the near background, the front bubbles,
// a sample level's blocks auto-tiled, and Pomka where the level marks him),
// <key>-zoom.png (a corner of that screen enlarged three times), <key>-tiles.png
// (the sixteen tiles and four diagonal blocks enlarged) and <key>-bubbles.png (the
// ambient sprite's frames, plain and tinted).

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "OutputFile.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Strip.h"
#include "pictures/WorldArt.h"

namespace {

using art::scenery::kCell;

// A sample level: 14 rows of 20 cells. '.' empty, '#' block, '2' to '5' the diagonal
// blocks by their cell codes, 'P' Pomka standing in an empty cell.
using Sample = std::array<const char*, 14>;

struct World {
    const char* key;
    int number;  // 1..4, as the game's world folders count
    Sample level;
};

const World kWorlds[] = {
    {"meadow", 1,
     {"....................",
      "....................",
      "..P.................",
      ".######......######.",
      ".2####4......2####4.",
      ".........P..........",
      ".........##.........",
      "......5######3......",
      "##...##########...##",
      "###3............5###",
      "####3..........5####",
      "#####..........#####",
      "#####...5##3...#####",
      "#####..5####3..#####"}},
    {"caverns", 2,
     {"#####4........2#####",
      "####4..........2####",
      "##4..............2##",
      "#..................#",
      "#.....########.....#",
      "#.....2######4.....#",
      "#..................#",
      "###3............5###",
      "####3..P.......5####",
      "#####..........#####",
      "......##....##......",
      "...........P........",
      "####....####....####",
      "####....####....####"}},
    {"aurora", 3,
     {"....................",
      "....................",
      "..#####......#####..",
      "..2###4......2###4..",
      "....................",
      "........####........",
      "#.......2##4.......#",
      "##3..............5##",
      "###3....P.......5###",
      "####............####",
      "....................",
      ".......5####3.......",
      "##....5######3..P.##",
      "####################"}},
    {"peaks", 4,
     {"....................",
      "...P................",
      ".#####.........####.",
      ".....#.........#....",
      ".....#...5#3...#....",
      ".....#..5###3..#....",
      ".....#..#####..#....",
      "..####....P....####.",
      "..........#.........",
      "#####....###....####",
      "....#...........#...",
      "....#3.........5#...",
      "....##3...P...5##...",
      "####################"}},
};

// --- Pictures as cairo surfaces ------------------------------------------------------

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

Surface NewSurface(int w, int h) { return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)); }

toolkit::Image Picture(const std::string& name) {
    const art::DrawFunction* draw = art::FindPicture(name);
    if (!draw) throw toolkit::ToolError(name, "no picture of this name");
    return (*draw)();
}

// A cairo surface holding the image (premultiplied), optionally multiplied by four
// corner colours blended across it, as the game tints its sprites.
Surface FromImage(const toolkit::Image& image, int x0 = 0, int y0 = 0, int w = -1, int h = -1,
                  const std::array<std::uint32_t, 4>* corners = nullptr) {
    if (w < 0) w = image.width;
    if (h < 0) h = image.height;
    Surface s = NewSurface(w, h);
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = image.at(x0 + x, y0 + y);
            double a = (p >> 24) / 255.0, r = ((p >> 16) & 0xFF) / 255.0, g = ((p >> 8) & 0xFF) / 255.0,
                   b = (p & 0xFF) / 255.0;
            if (corners) {
                // Corners 0..3: top left, top right, bottom left, bottom right.
                const double u = (x + 0.5) / w, v = (y + 0.5) / h;
                const double weight[4] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
                double t[4] = {0, 0, 0, 0};
                for (int k = 0; k < 4; ++k) {
                    const std::uint32_t c = (*corners)[k];
                    t[0] += weight[k] * (c >> 24) / 255.0;
                    t[1] += weight[k] * ((c >> 16) & 0xFF) / 255.0;
                    t[2] += weight[k] * ((c >> 8) & 0xFF) / 255.0;
                    t[3] += weight[k] * (c & 0xFF) / 255.0;
                }
                a *= t[0];
                r *= t[1];
                g *= t[2];
                b *= t[3];
            }
            auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            row[x] = byte(a) << 24 | byte(r * a) << 16 | byte(g * a) << 8 | byte(b * a);
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

// Paints the surface with its top-left at (0, 0) of the current transform.
void Paint(cairo_t* cr, cairo_surface_t* s, cairo_filter_t filter) {
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint(cr);
}

void Blit(cairo_t* cr, const toolkit::Image& image, double x, double y, int sx = 0, int sy = 0, int w = -1,
          int h = -1) {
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

// --- The ambient bubbles, moved the way the world moves them -------------------------

class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    int operator()(int n) {
        state_ = state_ * 214013u + 2531011u;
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
    if (world <= 2) {
        b.y = 700;
        b.vy = -(dice(6) + 5) * 0.1;
        b.scale = 0.1;
        b.scaleSpeed = 0.001;
    } else {
        b.y = -100;
        b.vy = (dice(6) + 5) * 0.1;
        b.scale = world == 3 ? -(dice(7) + 4) * 0.1 : -(dice(7) + 1) * 0.1;
    }
    b.wobbleAmplitude = dice(51) + 50;
    b.wobblePhase = dice(100);
    dice(61);
    const int k = dice(4), t = dice(4);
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
    for (int step = 0; step < 3000; ++step) {
        while (layer.size() < count) layer.push_back(Spawn(world, dice));
        for (size_t i = 0; i < layer.size();) {
            Bubble& b = layer[i];
            b.y += b.vy;
            b.scale = std::min(1.0, b.scale + b.scaleSpeed);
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
        const double wobble = std::sin((b.wobblePhase * 3.14 - 1.57) * 0.33) * b.wobbleAmplitude;
        cairo_translate(cr, b.x + wobble, b.y);
        if (b.upsideDown) cairo_rotate(cr, 3.14);
        cairo_scale(cr, b.scale * (b.flipX ? -1 : 1), b.scale);
        cairo_translate(cr, -layout.frameWidth / 2.0, -layout.frameHeight / 2.0);
        Paint(cr, s.get(), CAIRO_FILTER_BILINEAR);
        cairo_restore(cr);
    }
}

// --- The level's blocks -------------------------------------------------------------

int Code(const Sample& level, int c, int r) {  // c 1..20, r 1..14; 0 outside
    if (c < 1 || c > 20 || r < 1 || r > 14) return 0;
    const char ch = level[r - 1][c - 1];
    if (ch == '#') return 1;
    if (ch >= '2' && ch <= '5') return ch - '0';
    return 0;
}

int TileIndex(const Sample& level, int c, int r) {
    auto in = [](int code, std::initializer_list<int> set) {
        for (int s : set) {
            if (code == s) return true;
        }
        return false;
    };
    const art::scenery::Joins want{in(Code(level, c, r - 1), {1, 3, 5}), in(Code(level, c, r + 1), {1, 2, 4}),
                                   in(Code(level, c - 1, r), {1, 2, 5}), in(Code(level, c + 1, r), {1, 3, 4})};
    for (int i = 0; i < art::scenery::kTiles; ++i) {
        const auto& j = art::scenery::kTileJoins[i];
        if (j.up == want.up && j.down == want.down && j.left == want.left && j.right == want.right) return i;
    }
    throw std::logic_error("no tile for a neighbourhood");
}

void CheckSample(const World& world) {
    for (const char* row : world.level) {
        if (std::string(row).size() != 20) throw toolkit::ToolError(world.key, "a sample row is not 20 cells wide");
    }
}

// --- Sheets ---------------------------------------------------------------------------

Surface Screen(const World& world, double scroll) {
    const std::string key = world.key;
    const toolkit::Image far = Picture(key + "-far"), near = Picture(key + "-near");
    const toolkit::Image blocks = Picture(key + "-blocks"), bubble = Picture(key + "-bubble");
    const toolkit::Image diagonals[4] = {Picture(key + "-diag-lr-down"), Picture(key + "-diag-lr-up"),
                                         Picture(key + "-diag-rl-down"), Picture(key + "-diag-rl-up")};
    Surface screen = NewSurface(800, 600);
    const Context context(cairo_create(screen.get()));
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    for (double x : {scroll - 1024, scroll}) Blit(cr, far, x, 0, 0, 0, 1024, art::scenery::kFarShown);
    Dice dice(1234u + world.number);
    const std::vector<Bubble> back = Layer(world.number, dice), front = Layer(world.number, dice);
    DrawBubbles(cr, back, bubble);
    Blit(cr, near, 0, 0);
    DrawBubbles(cr, front, bubble);
    for (int r = 1; r <= 14; ++r) {
        for (int c = 1; c <= 20; ++c) {
            const int code = Code(world.level, c, r);
            const double x = (c - 1) * kCell, y = (r - 1) * kCell;
            if (code == 1) Blit(cr, blocks, x, y, kCell * TileIndex(world.level, c, r), 0, kCell, kCell);
            else if (code >= 2) Blit(cr, diagonals[code - 2], x, y);
        }
    }
    for (int r = 1; r <= 14; ++r) {
        for (int c = 1; c <= 20; ++c) {
            if (world.level[r - 1][c - 1] == 'P') art::DrawPomka(cr, (c - 1) * kCell + 20, r * kCell, {.height = 52, .look = 0.5});
        }
    }
    // The status bar's place.
    cairo_rectangle(cr, 0, 560, 800, 40);
    cairo_set_source_rgb(cr, 0.106, 0.165, 0.29);
    cairo_fill(cr);
    return screen;
}

void Zoom(cairo_surface_t* screen, double x, double y, double w, double h, int factor, const std::string& path) {
    const Surface out = NewSurface(static_cast<int>(w * factor), static_cast<int>(h * factor));
    {
        const Context cr(cairo_create(out.get()));
        cairo_scale(cr.get(), factor, factor);
        cairo_translate(cr.get(), -x, -y);
        Paint(cr.get(), screen, CAIRO_FILTER_NEAREST);
    }
    WritePng(out.get(), path);
}

// A checked backdrop, so that see-through pixels show.
void Checks(cairo_t* cr, int w, int h, int size) {
    for (int y = 0; y < h; y += size) {
        for (int x = 0; x < w; x += size) {
            const double v = ((x / size + y / size) % 2) ? 0.78 : 0.62;
            cairo_set_source_rgb(cr, v, v * 0.9, v);
            cairo_rectangle(cr, x, y, size, size);
            cairo_fill(cr);
        }
    }
}

void Tiles(const World& world, const std::string& folder) {
    const std::string key = world.key;
    const toolkit::Image blocks = Picture(key + "-blocks");
    const char* names[4] = {"-diag-lr-down", "-diag-lr-up", "-diag-rl-down", "-diag-rl-up"};
    const int z = 4, gap = 12;
    const int w = 8 * (kCell * z + gap) + gap, h = 3 * (kCell * z + gap) + gap;
    const Surface out = NewSurface(w, h);
    const Context context(cairo_create(out.get()));
    cairo_t* cr = context.get();
    Checks(cr, w, h, 8);
    auto put = [&](const toolkit::Image& image, int sx, int col, int row) {
        const Surface s = FromImage(image, sx, 0, kCell, kCell);
        cairo_save(cr);
        cairo_translate(cr, gap + col * (kCell * z + gap), gap + row * (kCell * z + gap));
        cairo_scale(cr, z, z);
        Paint(cr, s.get(), CAIRO_FILTER_NEAREST);
        cairo_restore(cr);
    };
    for (int i = 0; i < art::scenery::kTiles; ++i) put(blocks, i * kCell, i % 8, i / 8);
    for (int d = 0; d < 4; ++d) put(Picture(key + names[d]), 0, d, 2);
    WritePng(out.get(), folder + "/" + key + "-tiles.png");
}

void Bubbles(const World& world, const std::string& folder) {
    const toolkit::Image strip = Picture(std::string(world.key) + "-bubble");
    const art::StripLayout layout = art::scenery::BubbleLayout();
    const int z = 2, cell = layout.frameWidth * z;
    const int w = layout.frameCount * cell, h = 3 * cell;
    const Surface out = NewSurface(w, h);
    const Context context(cairo_create(out.get()));
    cairo_t* cr = context.get();
    const double backs[3][3] = {{0.13, 0.19, 0.37}, {0.56, 0.83, 1.0}, {0.13, 0.19, 0.37}};
    for (int row = 0; row < 3; ++row) {
        cairo_set_source_rgb(cr, backs[row][0], backs[row][1], backs[row][2]);
        cairo_rectangle(cr, 0, row * cell, w, cell);
        cairo_fill(cr);
        const std::array<std::uint32_t, 4> tint = {0xFFFF7D7Du, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF7D7DFFu};
        for (int k = 0; k < layout.frameCount; ++k) {
            const Surface s = FromImage(strip, layout.FrameX(k), layout.FrameY(k), layout.frameWidth,
                                        layout.frameHeight, row == 2 ? &tint : nullptr);
            cairo_save(cr);
            cairo_translate(cr, k * cell, row * cell);
            cairo_scale(cr, z, z);
            Paint(cr, s.get(), CAIRO_FILTER_NEAREST);
            cairo_restore(cr);
        }
    }
    WritePng(out.get(), folder + "/" + world.key + "-bubbles.png");
}

int Preview(int argc, char** argv) {
    if (argc < 2) throw toolkit::ToolError("arguments", "usage: pomka_world_preview <folder> [world-key ...]");
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const World& world : kWorlds) {
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i) wanted = wanted || world.key == std::string(argv[i]);
        if (!wanted) continue;
        CheckSample(world);
        const Surface screen = Screen(world, 300);
        WritePng(screen.get(), folder + "/" + world.key + "-screen.png");
        Zoom(screen.get(), 0, 280, 266, 186, 3, folder + "/" + world.key + "-zoom.png");
        Tiles(world, folder);
        Bubbles(world, folder);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return toolkit::RunTool("pomka_world_preview", Preview, argc, argv); }
