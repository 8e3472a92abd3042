/*
 * Opens a hidden-size-independent test window and device, and compares, keeps and writes pictures
 * for the drawing tests. The constructor fills the game's window and device globals and the
 * destructor takes them down again, so one device should live at a time. Frames are 800 x 600
 * pixels, row by row.
 */
#include "support/DrawingDevice.h"

#include <cstdlib>
#include <sstream>

#include "ImageFile.h"
#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "platform/paths.h"
#include "platform/window.h"

namespace test {

DrawingDevice::DrawingDevice(int depth) {
    bFullScreen = 0;
    hMainWnd = platform::CreateAppWindow("drawing test", nullptr, false, 0, 0, 800, 600);
    // Leaves `ready` false, which a test can ask through Ready().
    if (hMainWnd == nullptr) return;
    ready = screen.InitD3D(800, 600, depth, 0) == S_OK;
    if (ready) Clear();
}

// The device goes before the window it draws to, and the window before the windowing system.
DrawingDevice::~DrawingDevice() {
    screen.Cleanup();
    platform::DestroyAppWindow(hMainWnd);
    hMainWnd = nullptr;
    platform::ShutdownWindowing();
    CloseArchives();
    fBrightness = 100.0;
    bShake = 0;
}

void KeepFrame(const std::vector<std::uint32_t>& frame, const std::string& name) {
    const char* folder = std::getenv("POMKA_FRAMES_DIR");
    if (folder == nullptr) return;
    toolkit::Image image(800, 600);
    image.pixels = frame;
    toolkit::WriteImage(std::string(folder) + "/" + name + ".tga", image);
}

void DrawingDevice::Clear() { screen.ClearScreen(0xFF000000); }

std::vector<std::uint32_t> DrawingDevice::Frame() { return pd3dDevice->ReadFrame(); }

// Pixel (px, py) is compared with entry (py - y) * w + (px - x) of `expected`, which must
// therefore hold w * h pixels.
std::string CompareFrame(const std::vector<std::uint32_t>& frame, int x, int y, int w, int h,
                         const std::vector<std::uint32_t>& expected, std::uint32_t background) {
    std::ostringstream out;
    int differences = 0;
    for (int py = 0; py < 600; ++py) {
        for (int px = 0; px < 800; ++px) {
            const bool inside = px >= x && px < x + w && py >= y && py < y + h;
            const std::uint32_t want =
                inside ? expected[static_cast<std::size_t>(py - y) * w + (px - x)] : background;
            const std::uint32_t got = PixelAt(frame, px, py);
            if (got == want) continue;
            // Only the first five differences are spelled out; the rest are just counted.
            if (++differences <= 5)
                out << "(" << px << "," << py << ") is " << std::hex << got << " not " << want << std::dec << "; ";
        }
    }
    if (differences > 0) out << differences << " pixels differ";
    return out.str();
}

// Pixel (10, 20) is 0xFF143C40: red 20, green 60, blue 64. Colours stay distinct up to 128 x 86,
// where x * 2 and y * 3 still fit a byte.
platform::Image PositionPicture(int width, int height) {
    platform::Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels[static_cast<std::size_t>(y) * width + x] =
                0xFF000000u | (static_cast<std::uint32_t>(x * 2) << 16) | (static_cast<std::uint32_t>(y * 3) << 8) | 0x40u;
    return image;
}

void WritePicture(const std::string& path, const platform::Image& image) {
    toolkit::Image out(image.width, image.height);
    out.pixels = image.pixels;
    toolkit::WriteImage(path, out);
    // Listings read before the write would lack the new file.
    platform::ForgetDirectoryListings();
}

}  // namespace test
