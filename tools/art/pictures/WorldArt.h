#pragma once
// What the four worlds' scenery shares: the sizes the game draws it at, strips that
// repeat seamlessly, the block strip's auto-tiles and the diagonal blocks drawn from
// one description of a world's ground, the ambient sprite's strip, and the one call
// that registers a world's pictures.

#include <cairo.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "kit/Palette.h"
#include "kit/Shapes.h"
#include "kit/Strip.h"

namespace art::scenery {

// The far background: a strip 1024 wide that repeats and scrolls; the game shows its
// top 320 rows only.
constexpr int kFarWidth = 1024, kFarHeight = 512, kFarShown = 320;
// The near background covers the playfield; only above kNearSkyEnd may it be
// see-through (the screen is never cleared below).
constexpr int kNearWidth = 800, kNearHeight = 560, kNearSkyEnd = 320;
// Blocks: one cell, and the sixteen auto-tiles side by side.
constexpr int kCell = 40, kTiles = 16;

constexpr double kTwoPi = 6.28318530717958647692;

// --- Strips that repeat ---------------------------------------------------------

// One sine term of a ridge: `cycles` whole waves over the period, so it repeats.
struct Wave {
    int cycles;
    double amplitude, phase;
};

// A skyline that repeats every `period` pixels (mountain ranges, hills, cloud banks
// of the far strip): its height at x is base minus the sum of the waves.
struct Ridge {
    double base;
    std::vector<Wave> waves;
    double period = kFarWidth;
    double Y(double x) const;
};

// Calls draw(dx) for dx = -period, 0 and +period: a shape that crosses one end of a
// repeating strip comes back in at the other, so x = 0 and x = period - 1 join.
void Wrapped(double period, const std::function<void(double dx)>& draw);

// Ground below a ridge from x0 to x1 down to `bottom`: `top` at the crest fading to
// `low`, outlined along the crest, a light rim just under it.
void RidgeGround(cairo_t* cr, const Ridge& ridge, double x0, double x1, double bottom, Colour top, Colour low,
                 double outlineWidth);

// --- Blocks ------------------------------------------------------------------------

// The sides on which a tile of the block strip meets solid ground: tile i is drawn
// for a block whose neighbours are solid on exactly these sides.
struct Joins {
    bool up, down, left, right;
};
extern const std::array<Joins, kTiles> kTileJoins;

// The four diagonal blocks: which triangle is filled.
enum class Diagonal {
    LrDown,  // the upper-right half: a slanted ceiling, solid along the top and right
    LrUp,    // the lower-left half: a slope from the top-left down to the bottom-right
    RlDown,  // the upper-left half: a slanted ceiling, solid along the top and left
    RlUp,    // the lower-right half: a slope from the bottom-left up to the top-right
};

// A world's ground as the block pictures draw it. The body is one material that
// repeats every cell, so that any tiles side by side merge; open sides get the rim.
struct BlockLook {
    Colour body;                 // the flat colour of the material
    Colour light;                // the rim of an open left side (light from the top left)
    Colour shade;                // the rim of an open right side and the underside
    // Detail of the material in the cell's own coordinates (0..40), repeating every
    // cell in both directions (each piece drawn through Tiled, so that pieces crossing
    // an edge come back in at the other).
    std::function<void(cairo_t*)> pattern;
    Colour capTop, capLow;       // the snow (frost, crust) lying on an open top
    Colour capLine;              // the line between the cap and the material
    double capDepth = 8;         // how far the cap reaches down the side
    double capWave = 1.2;        // the ripple of its lower edge
    // Drips of the cap's lower edge: x in the cell, how far down, how wide.
    struct Drip {
        double x, depth, width;
    };
    std::vector<Drip> drips;
    // Optional: sparkles or crystals on the cap, given the cap's left and right ends.
    std::function<void(cairo_t*, double x0, double x1)> capDetail;
    // Optional: something hanging under a slanted ceiling at (x, y), e.g. an icicle.
    std::function<void(cairo_t*, double x, double y, double length)> hang;
};

// Calls draw(dx, dy) for the nine copies of one piece of a cell pattern around the
// cell. Draw the pieces one after the other, each through Tiled on its own, so that
// they overlap in the same order in every cell.
void Tiled(const std::function<void(double dx, double dy)>& draw);

toolkit::Image DrawBlockStrip(const BlockLook& look);
toolkit::Image DrawDiagonalBlock(const BlockLook& look, Diagonal diagonal);

// --- The ambient sprite -----------------------------------------------------------

// Eight 64 x 64 frames, two to a row of a 128-wide strip: frames 0..6 are the blink,
// the sprite rests on frame 7 (the record's NumFrames and starting Frame).
StripLayout BubbleLayout();
constexpr int kBubbleRestFrame = 7;
// How far into its blink a frame is: 0 at rest, rising to 1 mid-blink and back.
double BlinkOf(int frame);

// --- Registration -----------------------------------------------------------------

struct WorldPictures {
    std::function<toolkit::Image()> far;
    std::function<toolkit::Image()> near;
    std::function<BlockLook()> blocks;
    std::function<void(cairo_t*, int frame)> bubbleFrame;
};

// Registers "<key>-far", "<key>-near", "<key>-blocks", "<key>-diag-lr-down",
// "<key>-diag-lr-up", "<key>-diag-rl-down", "<key>-diag-rl-up" and "<key>-bubble".
bool RegisterWorld(const std::string& key, const WorldPictures& pictures);

}  // namespace art::scenery
