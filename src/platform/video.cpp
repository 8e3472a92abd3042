#include "platform/video.h"

#include <SDL.h>

namespace platform {

namespace {
int shares = 0;
}

std::unique_ptr<VideoShare> VideoShare::Take() {
    // SDL counts the starts of a subsystem: each share is one start and one stop.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    ++shares;
    return std::unique_ptr<VideoShare>(new VideoShare());
}

VideoShare::~VideoShare() {
    --shares;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int VideoShares() { return shares; }

}  // namespace platform
