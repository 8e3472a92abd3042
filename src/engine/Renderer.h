#pragma once
// The picture device of the 800x600 back buffer, the fixed scene state every picture is
// drawn under, the one sprite vertex buffer and the system font of the frame-rate text.
// The device and its resources are globals, so that every class of the engine chain
// (Renderer -> AssetLoader -> SpriteDrawer -> ParticleEmitter) can draw.

#include <array>
#include <memory>

#include "platform/gfx.h"
#include "platform/systemfont.h"
#include "platform/types.h"

using SpriteVertex = platform::SpriteVertex;

// Colour formats of back buffers and textures, by their Direct3D numbers (the log
// shows them).
enum D3DFORMAT : int {
    D3DFMT_UNKNOWN = 0,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_A4R4G4B4 = 26,
};

// Position and colour only: the viewport buffer's vertex.
struct ViewportVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    DWORD diffuse = 0;
};

// A vertex buffer of one quad: four vertices, written whole for every draw.
template <class Vertex>
struct QuadVertexBuffer {
    std::array<Vertex, 4> vertices{};
};
using SpriteVertexBuffer = QuadVertexBuffer<SpriteVertex>;
using ViewportVertexBuffer = QuadVertexBuffer<ViewportVertex>;

// How the device presents, kept for resetting it.
struct PresentParameters {
    int BackBufferWidth = 0;  // 0 in a window: the client area
    int BackBufferHeight = 0;
    D3DFORMAT BackBufferFormat = D3DFMT_UNKNOWN;
    int BackBufferCount = 0;
    int Windowed = 0;
    int FullScreen_RefreshRateInHz = 0;  // 0: the display's own
    int bPresentOnRetrace = 0;           // wait for the vertical retrace
};

// The video system, absent until the device is made.
extern std::unique_ptr<platform::GraphicsSystem> pD3D;
// The device; frames are skipped without it.
extern std::unique_ptr<platform::GraphicsDevice> pd3dDevice;
// The four vertices of the sprite being drawn.
extern std::unique_ptr<SpriteVertexBuffer> pSpriteVB;
// Made and released with the other resources; never drawn with.
extern std::unique_ptr<ViewportVertexBuffer> pViewportVB;
// Bold sans-serif, 12 pixels of line height: the frame-rate text.
extern std::unique_ptr<platform::SystemFont> pSystemFont;
extern PresentParameters d3dpp;
// The back buffer's size and colour depth (16 or 32) as given to Renderer::InitD3D;
// the depth chooses the texture format.
extern int nScreenWidth;
extern int nScreenHeight;
extern int nScreenDepth;

class Renderer {
public:
    // 0 or E_FAIL; every step is logged, and a failure has shown its error box.
    HRESULT InitD3D(int width, int height, int depth, int vsync);
    // The colour-depth switch: everything made again for the new depth. The device
    // itself is kept, so every texture other objects hold stays valid.
    HRESULT ReInitD3D(int width, int height, int depth, int vsync);
    void InitScene(int width, int height);
    HRESULT CreateVB();
    void CreateSystemFont();
    void ResetSystemFont();
    // 1 when this frame must be skipped (no usable device), else 0.
    int CheckDevice();
    // 1 when the display lists a mode of exactly that size and format.
    int IsDisplayModeAvailable(int width, int height, D3DFORMAT format);
    void Cleanup();

    // The entry point that makes the video-system object, found at start-up and used
    // again by the colour-depth switch.
    using CreateFunction = std::unique_ptr<platform::GraphicsSystem> (*)();
    CreateFunction Direct3DCreate8 = nullptr;

private:
    // The steps the first start and the depth switch share: present parameters, device,
    // scene, buffers, font. `prefix` begins every log text.
    HRESULT CreateDeviceAndScene(const char* prefix, int width, int height, int depth, int vsync, bool logCaps,
                                 std::unique_ptr<platform::GraphicsDevice> keptDevice);
};
