#pragma once
// The picture device: every picture of the game is a textured quad of four vertices,
// given in the device space the game computes (origin at the centre of the back buffer,
// y growing upwards, pixel centres half a pixel off), drawn with alpha blending into
// one 800x600 logical picture that is letterboxed into the window. A quad that reads
// only opaque texels goes without blending, and an upright one (mirrored or not) as a
// plain copy where the video driver has one: the same pixels at a fraction of the cost.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/window.h"

namespace platform {

class VideoShare;

// One corner of a sprite quad: device-space position (z is always 1), ARGB colour that
// modulates the texel, texture coordinates (0..1 over the texture's side).
struct SpriteVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::uint32_t diffuse = 0;
    float u = 0.0f;
    float v = 0.0f;
};
static_assert(sizeof(SpriteVertex) == 24, "a sprite vertex is six 32-bit fields");

// How a texture's texels are kept: as given, or each channel cut to its top 4 bits and
// widened again (the look of a 16-bit display, where alpha below 16 vanishes).
enum class TexelDepth { Full, FourBits };

// Texture sampling of one quad: point (pixel-exact) or linear (smoothed).
enum class Filter { Point, Linear };

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

struct DeviceCaps {
    int maxTextureWidth = 0;   // 0: no limit known
    int maxTextureHeight = 0;
};

// A texture made by a GraphicsDevice. It stays a valid handle after its device is gone
// (it then draws nothing), so objects may release their textures in any order.
class DeviceTexture {
public:
    int Width() const;
    int Height() const;
    // Frees the texture; the handle is gone afterwards.
    void Release();

protected:
    DeviceTexture() = default;
    ~DeviceTexture() = default;
};

class GraphicsDevice {
public:
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    DeviceCaps GetCaps() const;
    bool IsSoftware() const;

    // The back buffer's logical size (the device space's extent) and the default state:
    // alpha blending, point filtering.
    void SetupScene(int width, int height);
    void SetVSync(bool vsync);

    // A width x height texture from ARGB pixels, rows from the top. Null on failure.
    // Whether its texels are an opaque picture in clear padding is found out here, once.
    DeviceTexture* CreateTexture(int width, int height, const std::uint32_t* argb, TexelDepth depth);

    // One quad, corners top-left, top-right, bottom-right, bottom-left; a null texture
    // draws the vertex colours alone. Consecutive quads of one texture and filter may be
    // sent to the video driver together: the picture is the same.
    void DrawQuad(DeviceTexture* texture, const std::array<SpriteVertex, 4>& corners, Filter filter);
    // A texture at its own size with its top-left corner at logical pixel (x, y).
    void DrawTextureAt(DeviceTexture* texture, int x, int y);

    void Clear(std::uint32_t argb);
    void Present();

    // The logical picture drawn so far, width x height ARGB pixels from the top.
    std::vector<std::uint32_t> ReadFrame();

private:
    friend class GraphicsSystem;
    struct Impl;
    explicit GraphicsDevice(std::unique_ptr<Impl> state);
    std::unique_ptr<Impl> state;
};

// The video system of the machine: what the program asks before it makes its device.
// It holds a share of the video subsystem (video.h) while it lives, as every device
// does, so releasing it never takes a device's renderer along.
class GraphicsSystem {
public:
    // Null when the video system cannot start.
    static std::unique_ptr<GraphicsSystem> Create();
    ~GraphicsSystem();
    GraphicsSystem(const GraphicsSystem&) = delete;
    GraphicsSystem& operator=(const GraphicsSystem&) = delete;

    bool GetDesktopMode(DisplayMode& out) const;
    std::vector<DisplayMode> ListModes() const;

    // A device drawing into the window: hardware-accelerated where possible, else the
    // software renderer (always the software renderer when running headless, so that
    // pictures read back are exact). Null when neither can be made.
    std::unique_ptr<GraphicsDevice> CreateDevice(WindowHandle window, bool vsync);

private:
    explicit GraphicsSystem(std::unique_ptr<VideoShare> video);
    std::unique_ptr<VideoShare> video;
};

// Whether the machine has a video system the game can draw with at all.
bool ProbeGraphics();

// For the window module, before a window goes: the renderer of a device drawing into it
// goes too, and the device and its textures draw nothing from then on.
void ReleaseWindowGraphics(WindowHandle window);

}  // namespace platform
