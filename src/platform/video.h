#pragma once
// SDL's video subsystem and who keeps it up. The main window, the video-system object
// and every device (for its renderer) each hold one share; the subsystem starts with the
// first share and stops only when the last one goes. So no order of making and releasing
// them can stop the video under a renderer still in use: a device's renderer is its own,
// and goes when the device or its window goes, never with the subsystem.

#include <memory>

namespace platform {

class VideoShare {
public:
    // Null when the video subsystem cannot start.
    static std::unique_ptr<VideoShare> Take();
    ~VideoShare();
    VideoShare(const VideoShare&) = delete;
    VideoShare& operator=(const VideoShare&) = delete;

private:
    VideoShare() = default;
};

// The shares held now.
int VideoShares();

}  // namespace platform
