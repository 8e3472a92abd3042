// The loading screen's progress dot: a small gold bead, drawn up to twelve times in a
// row ten pixels apart, so it stays under 10 pixels and is see-through around.
#include "kit/Canvas.h"
#include "kit/Panels.h"
#include "kit/Registry.h"

namespace art {
namespace {

toolkit::Image DrawLoadingDot() {
    Canvas canvas(8, 8);
    ProgressDot(canvas.cr(), 8);
    return canvas.ToImage();
}

const bool registered = RegisterPicture("loading-dot", DrawLoadingDot);

}  // namespace
}  // namespace art
