/*
 * Turns wave sums into ridge curves, times the bubble's blink and hands a world's drawing
 * callbacks to the picture registry. RidgeGround samples Ridge::Y for its gradient, its outline
 * and its rim, so they follow one curve. RegisterWorld passes the far and near callbacks on as
 * they are, but wraps the blocks and the bubble frame in lambdas that build the strips.
 */
#include "WorldArt.h"

#include <cmath>

#include "kit/Canvas.h"
#include "kit/Registry.h"

namespace art::scenery {

double Ridge::Y(double x) const {
    double y = base;
    // Subtracted because y grows downwards: a positive term lifts the crest.
    for (const Wave& w : waves) y -= w.amplitude * std::sin(kTwoPi * w.cycles * x / period + w.phase);
    return y;
}

void Wrapped(double period, const std::function<void(double dx)>& draw) {
    for (double dx : {-period, 0.0, period}) draw(dx);
}

void RidgeGround(cairo_t* cr, const Ridge& ridge, double x0, double x1, double bottom, Colour top, Colour low,
                 double outlineWidth) {
    SavedState saved(cr);
    double crest = bottom;
    for (double x = x0; x <= x1; x += 4) crest = std::min(crest, ridge.Y(x));
    auto trace = [&](double offset) {
        cairo_move_to(cr, x0, ridge.Y(x0) + offset);
        for (double x = x0 + 2; x < x1; x += 2) cairo_line_to(cr, x, ridge.Y(x) + offset);
        cairo_line_to(cr, x1, ridge.Y(x1) + offset);
    };
    cairo_new_path(cr);
    trace(0);
    cairo_line_to(cr, x1, bottom);
    cairo_line_to(cr, x0, bottom);
    cairo_close_path(cr);
    if (outlineWidth > 0) {
        SetColour(cr, palette::kOutline);
        // Twice the width, since the fill below covers the inner half of the stroke: 3 asked for
        // leaves 3 showing outside.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    FillLinear(cr, 0, crest, 0, bottom, {{0.0, top}, {1.0, low}});
    cairo_new_path(cr);
    // The rim moves down with the outline: width 3 puts it 3.9 below the crest.
    trace(std::max(2.0, outlineWidth * 1.3));
    SetColour(cr, LightOf(top, 0.6).WithAlpha(0.7));
    cairo_set_line_width(cr, std::max(1.5, outlineWidth));
    cairo_stroke(cr);
}

StripLayout BubbleLayout() { return StripLayout::Of(128, 64, 64, kBubbleRestFrame + 1); }

double BlinkOf(int frame) {
    // The rest frame 7 gives 0 here; frame 0 gives sin(pi/8), about 0.38.
    if (frame < 0 || frame >= kBubbleRestFrame) return 0;
    // Frames 0..6 rise to the brightest at 3 and fall back, so the blink neither
    // starts nor ends with a jump from the resting frame.
    return std::sin((frame + 1) * 3.14159265358979 / (kBubbleRestFrame + 1));
}

bool RegisterWorld(const std::string& key, const WorldPictures& pictures) {
    bool ok = RegisterPicture(key + "-far", pictures.far);
    // The call stands before "&& ok" so that it still runs after an earlier failure.
    ok = RegisterPicture(key + "-near", pictures.near) && ok;
    // Copied so that the lambdas own it and don't refer to the caller's pictures.
    const auto blocks = pictures.blocks;
    ok = RegisterPicture(key + "-blocks", [blocks] { return DrawBlockStrip(blocks()); }) && ok;
    const std::pair<const char*, Diagonal> diagonals[] = {{"-diag-lr-down", Diagonal::LrDown},
                                                          {"-diag-lr-up", Diagonal::LrUp},
                                                          {"-diag-rl-down", Diagonal::RlDown},
                                                          {"-diag-rl-up", Diagonal::RlUp}};
    for (const auto& [suffix, diagonal] : diagonals)
        ok = RegisterPicture(key + suffix, [blocks, d = diagonal] { return DrawDiagonalBlock(blocks(), d); }) && ok;
    const std::string bubbleName = key + "-bubble";
    const auto frame = pictures.bubbleFrame;
    ok = RegisterPicture(bubbleName, [bubbleName, frame] { return DrawStrip(bubbleName, BubbleLayout(), frame); }) && ok;
    return ok;
}

}  // namespace art::scenery
