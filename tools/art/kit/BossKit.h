#pragma once
// Pieces shared by the pictures of the bosses and their minion: big cartoon eyes and
// brows, frost and ice that creep over a figure as it freezes, cracks that grow frame
// by frame, soft smoke puffs, tubes (spouts, handles, ropes) and cutting a drawing into
// the pieces a boss bursts into.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ImageFile.h"
#include "Palette.h"
#include "Shapes.h"

namespace art::boss {

constexpr double kPi = 3.14159265358979323846;

// Draws something at (0, 0) of the context: a frame, a figure, a whole boss.
using DrawFn = std::function<void(cairo_t*)>;

// t from 0 to 1 over an animation of `frames` frames: frame 0 gives 0, the last gives 1.
inline double Progress(int frame, int frames) { return frames > 1 ? static_cast<double>(frame) / (frames - 1) : 1.0; }
// Smooth start and stop.
double Ease(double t);
// 0 below a, 1 above b, smooth between.
double Ramp(double t, double a, double b);

// A big cartoon eye: a white with a navy pupil and two sparkles, lids in the skin's
// colour that close from above (`lid`) and from below (`lowerLid`), the upper lid's
// edge tilted by `lidTilt` (positive lowers the edge towards +x: an angry or sly look
// on the eye right of the face's middle).
struct Eye {
    double rx = 6, ry = 7;
    double lookX = 0, lookY = 0;  // where the pupil looks, -1 to 1 each way
    double pupil = 0.58;          // pupil radius as a share of rx
    double lid = 0;               // 0 open, 1 shut
    double lowerLid = 0;          // 0 open, 1 up to the middle
    double lidTilt = 0;
    double outline = outline::kCell;
    Colour white = palette::kSnow;
    Colour iris = palette::kOutline;
    Colour skin = palette::kSnowShade;
    bool sparkle = true;
    bool dizzy = false;           // a spiral instead of the pupil
};
void DrawEye(cairo_t* cr, double cx, double cy, const Eye& eye);

// A thick rounded brow from (x0, y0) to (x1, y1), bowed up by `bend` pixels.
void Brow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width,
          Colour colour = palette::kOutline);

// The cracks of freezing ice inside a box: a fixed web for a seed that grows with
// `amount` (0 none, 1 all of it), so that each frame of a strip shows the last one's
// cracks and a little more. White lines with a thin dark edge.
void Cracks(cairo_t* cr, Box box, double amount, std::uint32_t seed, double width);

// How far a figure has frozen: `tint` is how icy its colours are, `rise` how far the
// frost has climbed from the bottom of `box` to its top (1 covers all), `cracks` how far
// the cracks have spread, `sparkle` a few glints of frost.
struct Frost {
    Box box;
    double tint = 0;
    double rise = 1;
    double cracks = 0;
    double sparkle = 0;
    std::uint32_t seed = 1;
    double crackWidth = 1.5;
    Box crackBox;  // where the cracks run, when not over the whole box (w > 0)
};
// Draws the figure with the frost laid over it: the frost only touches the figure's
// own pixels, outlines included, never the transparent ground around it.
void FreezeOver(cairo_t* cr, const DrawFn& figure, const Frost& frost);

// A block of clear ice around a figure, risen from the bottom of `box` by `level`
// (0 none, 1 the whole block), with a frosty rim, highlights and facets.
void IceBlock(cairo_t* cr, Box box, double level, std::uint32_t seed, double outlineWidth);

// A four-pointed glint of light on ice or metal.
void Glint(cairo_t* cr, double x, double y, double r, double alpha = 1);

// A soft round puff of smoke or steam made of a few overlapping balls, brighter at
// the top left; no hard outline, so that it can be grown large and faded.
void SoftPuff(cairo_t* cr, double cx, double cy, double r, Colour light, Colour shade, std::uint32_t seed);

// A round tube through points (x, y) with radius r at each, painted as overlapping
// discs in order: an outline pass, then the fill with light from the top left. The
// disc at the last point is painted last (on top).
struct TubePoint {
    double x, y, r;
};
void Tube(cairo_t* cr, const std::vector<TubePoint>& points, Colour fill, double outlineWidth);

// A piece of a picture: the part of `whole` (drawn into a width x height canvas) that
// lies in the cell (column, row) of a grid of pieceW x pieceH cells, drawn into a
// canvas of outW x outH with the piece at its top left.
toolkit::Image CutPiece(const DrawFn& whole, int column, int row, int pieceW, int pieceH, int outW, int outH);

// Stitches: short white cross stitches along a path's length, for patches and seams.
void CrossStitches(cairo_t* cr, const std::vector<std::pair<double, double>>& at, double size, Colour colour,
                   double width);

}  // namespace art::boss
