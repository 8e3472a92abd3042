// pomka_world_preview: one screen of each world laid out the way the game draws it,
// to look at the scenery together while drawing it; or sheets of every level of level
// sources, to look at while designing them.
//
//     pomka_world_preview <folder> [world-key ...]
//     pomka_world_preview <folder> --levels <source.lvl> ...
//
// For each world (meadow, caverns, aurora, peaks) it writes <key>-screen.png (the far
// strip scrolled part way, the back bubbles, the near background, the front bubbles,
// a sample level's blocks auto-tiled, and Pomka where the level marks him),
// <key>-zoom.png (a corner of that screen enlarged three times), <key>-tiles.png
// (the sixteen tiles and four diagonal blocks enlarged) and <key>-bubbles.png (the
// ambient sprite's frames, plain and tinted). With --levels it writes the sheets of
// LevelSheets.h for each source.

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

#include "LevelSheets.h"
#include "OutputFile.h"
#include "Scenery.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Strip.h"
#include "pictures/WorldArt.h"

namespace {

using art::scenery::kCell;
using preview::Context;
using preview::FromImage;
using preview::NewSurface;
using preview::Paint;
using preview::Picture;
using preview::Surface;
using preview::WritePng;

// A sample level: 14 rows of 20 cells. '.' empty, '#' block, '2' to '5' the diagonal
// blocks by their cell codes, 'P' Pomka standing in an empty cell.
using Sample = std::array<const char*, 14>;

// The key does three jobs: it is matched against the command line, it prefixes the names of the
// world's pictures, and it prefixes the files written. Changing it means renaming the registered
// pictures too.
struct World {
    const char* key;
    int number;  // 1..4, as the game's world folders count
    // Holds bare pointers to the rows, so the type fixes the number of rows but not their width;
    // CheckSample tests the width at run time.
    Sample level;
};

// Worlds are written in this order, whatever the order of the keys on the command line.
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

// Must run before BlocksOf and Screen, which read columns 0 to 19 of each row without looking for
// the end of the string.
void CheckSample(const World& world) {
    for (const char* row : world.level) {
        if (std::string(row).size() != 20) throw toolkit::ToolError(world.key, "a sample row is not 20 cells wide");
    }
}

// --- Sheets ---------------------------------------------------------------------------

preview::Blocks BlocksOf(const Sample& sample) {
    // Turns the drawn sample into the cell codes that preview::Screen takes.
    preview::Blocks blocks{};
    for (std::size_t r = 0; r < 14; ++r) {
        for (std::size_t c = 0; c < 20; ++c) {
            const char ch = sample[r][c];
            // '#' gives 1 and a digit from '2' to '5' gives its own value, so '4' becomes 4.
            // Anything else gives 0, so a 'P' cell counts as empty when the blocks are tiled.
            blocks[r][c] = ch == '#' ? 1 : (ch >= '2' && ch <= '5') ? ch - '0' : 0;
        }
    }
    return blocks;
}

// Adds Pomka on top of the finished scene from preview::Screen. The blocks alone cannot place him,
// since BlocksOf drops the 'P' marks, so the sample text is read again here.
Surface Screen(const World& world, double scroll) {
    Surface screen = preview::Screen(world.key, world.number, BlocksOf(world.level), scroll);
    const Context context(cairo_create(screen.get()));
    // Counting from 1 makes r * kCell the bottom edge of the row. The meadow's first 'P', at
    // indices 2 and 2, has r = 3 and c = 3, so it is drawn at x = 2 * kCell + 20 and y = 3 *
    // kCell, the top of the block beneath it.
    for (int r = 1; r <= 14; ++r) {
        for (int c = 1; c <= 20; ++c) {
            if (world.level[r - 1][c - 1] == 'P')
                art::DrawPomka(context.get(), (c - 1) * kCell + 20, r * kCell, {.height = 52, .look = 0.5});
        }
    }
    return screen;
}

// Enlarges the w by h part of the screen whose top-left is (x, y). The output surface is exactly
// that part times the factor, so whatever lies outside it is clipped away.
void Zoom(cairo_surface_t* screen, double x, double y, double w, double h, int factor, const std::string& path) {
    const Surface out = NewSurface(static_cast<int>(w * factor), static_cast<int>(h * factor));
    {
        // The inner block ends the drawing context before the surface is written out.
        const Context cr(cairo_create(out.get()));
        cairo_scale(cr.get(), factor, factor);
        // Coming after the scale, this shift is measured in screen pixels, not enlarged ones.
        cairo_translate(cr.get(), -x, -y);
        // Nearest filtering keeps each source pixel a hard-edged square instead of blurring it.
        Paint(cr.get(), screen, CAIRO_FILTER_NEAREST);
    }
    WritePng(out.get(), path);
}

// A checked backdrop, so that see-through pixels show.
void Checks(cairo_t* cr, int w, int h, int size) {
    for (int y = 0; y < h; y += size) {
        for (int x = 0; x < w; x += size) {
            // The parity of column plus row picks the shade. With size 8, the square at (8, 0)
            // sums to 1 and is light, while the one at (8, 8) sums to 2 and is dark.
            const double v = ((x / size + y / size) % 2) ? 0.78 : 0.62;
            cairo_set_source_rgb(cr, v, v * 0.9, v);
            cairo_rectangle(cr, x, y, size, size);
            cairo_fill(cr);
        }
    }
}

// Lays the tiles out in a grid of eight columns and three rows: the block strip fills the first
// two rows, and the diagonal blocks start the third.
void Tiles(const World& world, const std::string& folder) {
    const std::string key = world.key;
    const toolkit::Image blocks = Picture(key + "-blocks");
    const char* names[4] = {"-diag-lr-down", "-diag-lr-up", "-diag-rl-down", "-diag-rl-up"};
    const int z = 4, gap = 12;
    // One gap goes before each cell, and the extra one closes the right and bottom edges.
    const int w = 8 * (kCell * z + gap) + gap, h = 3 * (kCell * z + gap) + gap;
    const Surface out = NewSurface(w, h);
    const Context context(cairo_create(out.get()));
    cairo_t* cr = context.get();
    Checks(cr, w, h, 8);
    // Cuts one cell out of the image at sx, in source pixels, and draws it enlarged at a grid
    // position.
    auto put = [&](const toolkit::Image& image, int sx, int col, int row) {
        const Surface s = FromImage(image, sx, 0, kCell, kCell);
        cairo_save(cr);
        // Moving before scaling keeps the gaps in output pixels; the save and restore around it
        // stop one cell's transform from carrying into the next.
        cairo_translate(cr, gap + col * (kCell * z + gap), gap + row * (kCell * z + gap));
        cairo_scale(cr, z, z);
        Paint(cr, s.get(), CAIRO_FILTER_NEAREST);
        cairo_restore(cr);
    };
    // Tile 9, for example, is cut at 9 * kCell and lands in column 1 of row 1.
    for (int i = 0; i < art::scenery::kTiles; ++i) put(blocks, i * kCell, i % 8, i / 8);
    // Each diagonal block is a picture of its own, so it is cut from x = 0.
    for (int d = 0; d < 4; ++d) put(Picture(key + names[d]), 0, d, 2);
    WritePng(out.get(), folder + "/" + key + "-tiles.png");
}

// Draws the same frames in three rows: plain on dark, plain on light, then tinted on dark.
void Bubbles(const World& world, const std::string& folder) {
    const toolkit::Image strip = Picture(std::string(world.key) + "-bubble");
    const art::StripLayout layout = art::scenery::BubbleLayout();
    // The frame width sets the row height as well, so the sheet suits frames no taller than they
    // are wide.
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
        // The two middle corners are full in every channel, so multiplying by them leaves the
        // picture's colours as they are there.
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
    if (argc < 2)
        throw toolkit::ToolError("arguments",
                                 "usage: pomka_world_preview <folder> [world-key ...] | <folder> --levels <source.lvl> ...");
    const std::string folder = argv[1];
    // Creates missing parent folders too and accepts one that already exists; the PNG files need
    // it in place first.
    std::filesystem::create_directories(folder);
    // The switch counts only directly after the folder; anywhere later it is compared as a world
    // key.
    if (argc > 2 && std::string(argv[2]) == "--levels") {
        for (int i = 3; i < argc; ++i) preview::WriteLevelSheets(folder, argv[i]);
        return 0;
    }
    for (const World& world : kWorlds) {
        // With no keys given, each world is drawn. Otherwise one match is enough, so a repeated
        // key still writes its world once, and a key that matches no world selects nothing.
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i) wanted = wanted || world.key == std::string(argv[i]);
        if (!wanted) continue;
        CheckSample(world);
        const Surface screen = Screen(world, 300);
        WritePng(screen.get(), folder + "/" + world.key + "-screen.png");
        // The part spans y from 280 to 466 at the left edge, and comes out as 798 by 558 pixels.
        Zoom(screen.get(), 0, 280, 266, 186, 3, folder + "/" + world.key + "-zoom.png");
        Tiles(world, folder);
        Bubbles(world, folder);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return toolkit::RunTool("pomka_world_preview", Preview, argc, argv); }
