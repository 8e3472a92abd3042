#pragma once
// Animation strips laid out the way the game's loader cuts them: the image is W wide
// and is read as square blocks of W x W stacked from the top; each block holds
// (W / FrameWidth) x (W / FrameHeight) frames, row by row, FramesInLine to a row.
// FramesInLine must be W / FrameWidth, or the later frames of a block fall below it.

#include <cairo.h>

#include <functional>
#include <string>

#include "ImageFile.h"

namespace art {

struct StripLayout {
    int width = 0;         // W, the side of every block (a power of two)
    int frameWidth = 0;    // FrameWidth of the animation record
    int frameHeight = 0;   // FrameHeight
    int framesInLine = 0;  // FramesInLine
    int frameCount = 0;    // NumFrames + 1: the record's NumFrames is the last index

    // A strip of `count` frames of fw x fh in blocks of side w, FramesInLine = w / fw.
    static StripLayout Of(int w, int fw, int fh, int count) { return {w, fw, fh, fw > 0 ? w / fw : 0, count}; }

    int FramesPerBlock() const { return (width / frameWidth) * (width / frameHeight); }
    int Blocks() const { return (frameCount + FramesPerBlock() - 1) / FramesPerBlock(); }
    // Height of the image: full blocks, the last one cut below its last row of frames.
    int Height() const;
    // Top-left pixel of frame k in the image.
    int FrameX(int k) const;
    int FrameY(int k) const;

    // Throws toolkit::ToolError(picture, ...) when the game could not show every frame.
    void Check(const std::string& picture) const;
};

// Draws every frame into its cell: drawFrame gets the context translated so that the
// cell's top-left is (0, 0) and clipped to the cell (FrameWidth x FrameHeight).
using FrameFn = std::function<void(cairo_t* cr, int frame)>;
toolkit::Image DrawStrip(const std::string& picture, const StripLayout& layout, const FrameFn& drawFrame);

}  // namespace art
