/*
 * Works out where each frame of an animation strip sits and draws the frames there on one canvas.
 * DrawStrip checks the layout first, because the size and position sums divide by the frame sizes,
 * then hands the callback one clipped cell at a time.
 */
#include "Strip.h"

#include "Canvas.h"
#include "OutputFile.h"

namespace art {

// With width 128, frames of 32 x 48 and 10 of them, a block holds 8; the last holds 2 in one row,
// so the height is 128 + 48 = 176.
int StripLayout::Height() const {
    const int perBlock = FramesPerBlock();
    const int inLast = frameCount - (Blocks() - 1) * perBlock;
    const int rowsInLast = (inLast + framesInLine - 1) / framesInLine;
    return (Blocks() - 1) * width + rowsInLast * frameHeight;
}

int StripLayout::FrameX(int k) const { return (k % FramesPerBlock()) % framesInLine * frameWidth; }

int StripLayout::FrameY(int k) const {
    return k / FramesPerBlock() * width + (k % FramesPerBlock()) / framesInLine * frameHeight;
}

void StripLayout::Check(const std::string& picture) const {
    auto fail = [&](const std::string& what) { throw toolkit::ToolError(picture, "strip layout: " + what); };
    if (width <= 0 || (width & (width - 1)) != 0) fail("the width must be a power of two");
    // A frame taller than the block would make FramesPerBlock zero, and Blocks divides by it.
    if (frameWidth <= 0 || frameHeight <= 0 || frameWidth > width || frameHeight > width)
        fail("frames must be 1 to " + std::to_string(width) + " pixels on each side");
    if (framesInLine != width / frameWidth) fail("FramesInLine must be " + std::to_string(width / frameWidth));
    if (frameCount <= 0) fail("there must be at least one frame");
}

toolkit::Image DrawStrip(const std::string& picture, const StripLayout& layout, const FrameFn& drawFrame) {
    layout.Check(picture);
    Canvas canvas(layout.width, layout.Height());
    cairo_t* cr = canvas.cr();
    for (int k = 0; k < layout.frameCount; ++k) {
        // Undoes the move and the clip after each frame; clips only shrink, so the next cell would
        // otherwise come out empty.
        SavedState saved(cr);
        cairo_translate(cr, layout.FrameX(k), layout.FrameY(k));
        cairo_rectangle(cr, 0, 0, layout.frameWidth, layout.frameHeight);
        cairo_clip(cr);
        cairo_new_path(cr);
        drawFrame(cr, k);
    }
    return canvas.ToImage();
}

}  // namespace art
