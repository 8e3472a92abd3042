#pragma once
// A window and the game's picture device on SDL's software renderer (headless), set up
// through Renderer::InitD3D as the game does it, with helpers to look at the frame.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SpriteDrawer.h"
#include "platform/image.h"

namespace test {

class DrawingDevice {
public:
    // Windowed, the given colour depth, no vertical sync. The device's frame starts
    // cleared to opaque black.
    explicit DrawingDevice(int depth = 32);
    ~DrawingDevice();
    DrawingDevice(const DrawingDevice&) = delete;
    DrawingDevice& operator=(const DrawingDevice&) = delete;

    bool Ready() const { return ready; }
    SpriteDrawer& drawer() { return screen; }

    void Clear();
    // The 800x600 frame drawn so far.
    std::vector<std::uint32_t> Frame();

private:
    SpriteDrawer screen;
    bool ready = false;
};

// The pixel at (x, y) of an 800x600 frame.
inline std::uint32_t PixelAt(const std::vector<std::uint32_t>& frame, int x, int y) {
    return frame[static_cast<std::size_t>(y) * 800 + x];
}

// Compares the frame inside the rectangle (x, y, w, h) with the expected pixels (row by
// row); outside it every pixel must be `background`. Returns a description of the first
// few differences, empty when the frame matches.
std::string CompareFrame(const std::vector<std::uint32_t>& frame, int x, int y, int w, int h,
                         const std::vector<std::uint32_t>& expected, std::uint32_t background = 0xFF000000);

// A picture whose every pixel is a distinct opaque colour made from its position.
platform::Image PositionPicture(int width, int height);

// Keeps an 800x600 frame as a picture (.tga) named `name` in the folder that
// POMKA_FRAMES_DIR names, to look at; nothing without it.
void KeepFrame(const std::vector<std::uint32_t>& frame, const std::string& name);

// Writes a picture file (.dds or .tga by extension) under the working directory.
void WritePicture(const std::string& path, const platform::Image& image);

}  // namespace test
