/*
 * Creates, rebuilds and releases the global graphics objects that the drawing classes share.
 * InitD3D and ReInitD3D both create the video system and then go through CreateDeviceAndScene,
 * which makes the device, scene, vertex buffers and font in that order. ReInitD3D first runs
 * Cleanup with a flag that parks the device in keptDevice, so the same device comes back under the
 * new settings. Cleanup releases in the reverse direction, the device and the video system last.
 */
#include "engine/Renderer.h"

#include <algorithm>
#include <string>

#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "platform/dialog.h"

std::unique_ptr<platform::GraphicsSystem> pD3D;
std::unique_ptr<platform::GraphicsDevice> pd3dDevice;
std::unique_ptr<SpriteVertexBuffer> pSpriteVB;
std::unique_ptr<ViewportVertexBuffer> pViewportVB;
std::unique_ptr<platform::SystemFont> pSystemFont;
PresentParameters d3dpp;
int nScreenWidth = 0;
int nScreenHeight = 0;
int nScreenDepth = 0;

namespace {

constexpr const char* kDashes = "-----------------------------------------------";
constexpr const char* kNoDirectX8Text =
    "ERROR_NODIRECTX8\nGame requires DirectX 8 or better installed.\nPlease, update DirectX version from:\n"
    "https://www.libsdl.org/";
constexpr int kSystemFontHeight = 12;

// While the colour-depth switch runs, Cleanup hands the device over to it here instead
// of destroying it.
bool keepDeviceOnCleanup = false;
// Filled only by Cleanup during the switch; ReInitD3D then moves it on or resets it, so it is
// empty again afterwards.
std::unique_ptr<platform::GraphicsDevice> keptDevice;

void LogHeader(const char* title) {
    LogPrintf(pLog, "\n%s\n", kDashes);
    LogPrintf(pLog, "%s\n", title);
    LogPrintf(pLog, "%s\n", kDashes);
}

// Logs "<prefix><error>", shows the error box with the error's name, and fails.
HRESULT Fail(const char* prefix, const char* error, const char* boxText = nullptr) {
    LogPrintf(pLog, "%s%s\n", prefix, error);
    ErrorBox(boxText != nullptr ? boxText : error);
    return E_FAIL;
}

// Any depth other than 16 counts as 32-bit colour, so a 24-bit desktop also gives D3DFMT_X8R8G8B8.
D3DFORMAT FormatOfBits(int bitsPerPixel) { return bitsPerPixel == 16 ? D3DFMT_R5G6B5 : D3DFMT_X8R8G8B8; }

}  // namespace

HRESULT Renderer::InitD3D(int width, int height, int depth, int vsync) {
    nScreenWidth = width;
    nScreenHeight = height;
    nScreenDepth = depth;
    LogHeader("InitD3D");

    if (!platform::ProbeGraphics()) return Fail("InitD3D -> ", "ERROR_NODIRECTX8", kNoDirectX8Text);
    LogPrintf(pLog, "DirectX 8 or better installed\n\n");

    // Stored in the member because ReInitD3D creates the video system through it again; it stays
    // null if the probe above failed.
    Direct3DCreate8 = &platform::GraphicsSystem::Create;
    pD3D = Direct3DCreate8();
    if (!pD3D) return Fail("InitD3D -> ", "ERROR_NODIRECT3D");
    LogPrintf(pLog, "InitD3D -> Direct3DCreate8   OK\n");

    return CreateDeviceAndScene("InitD3D -> ", width, height, depth, vsync, true, nullptr);
}

// Without a device, Cleanup returns at once and nothing is parked; CreateDeviceAndScene then
// receives an empty pointer and creates a new device.
HRESULT Renderer::ReInitD3D(int width, int height, int depth, int vsync) {
    keepDeviceOnCleanup = true;
    Cleanup();
    // Cleared at once, so that a later Cleanup really destroys the device.
    keepDeviceOnCleanup = false;
    nScreenWidth = width;
    nScreenHeight = height;
    nScreenDepth = depth;
    LogHeader("ReInitD3D");

    if (Direct3DCreate8 != nullptr) pD3D = Direct3DCreate8();
    if (!pD3D) {
        // Nothing else owns the parked device at this point, so it is destroyed before failing.
        keptDevice.reset();
        return Fail("ReInitD3D -> ", "ERROR_NODIRECT3D");
    }
    LogPrintf(pLog, "\nReInitD3D -> Direct3DCreate8   OK\n");

    return CreateDeviceAndScene("ReInitD3D -> ", width, height, depth, vsync, false, std::move(keptDevice));
}

HRESULT Renderer::CreateDeviceAndScene(const char* prefix, int width, int height, int depth, int vsync, bool logCaps,
                                       std::unique_ptr<platform::GraphicsDevice> kept) {
    // Starts from zeros, so the full-screen size of an earlier call does not linger when this one
    // is for a window.
    d3dpp = PresentParameters{};
    platform::DisplayMode desktop;
    if (!pD3D->GetDesktopMode(desktop)) return E_FAIL;

    if (bFullScreen) {
        d3dpp.BackBufferWidth = width;
        d3dpp.BackBufferHeight = height;
        d3dpp.BackBufferCount = 1;
        d3dpp.Windowed = 0;
        d3dpp.FullScreen_RefreshRateInHz = 0;
        d3dpp.bPresentOnRetrace = vsync != 0 ? 1 : 0;
        // Stricter than FormatOfBits: a depth of 24 gives D3DFMT_UNKNOWN, so no device is made
        // below and the start fails with ERROR_NOD3DDEVICE.
        d3dpp.BackBufferFormat = depth == 16 ? D3DFMT_R5G6B5 : depth == 32 ? D3DFMT_X8R8G8B8 : D3DFMT_UNKNOWN;
        LogPrintf(pLog, "%sWindowed = FALSE\n", prefix);
        LogPrintf(pLog, "%sScreen Width = %d\n", prefix, width);
        LogPrintf(pLog, "%sScreen Height = %d\n", prefix, height);
        LogPrintf(pLog, "%sDepth = %d\n", prefix, depth);
        LogPrintf(pLog, "%sVSync = %d\n", prefix, vsync);
        LogPrintf(pLog, "%sBackBufferFormat =  %d\n\n", prefix, static_cast<int>(d3dpp.BackBufferFormat));
    } else {
        d3dpp.Windowed = 1;
        // A window takes the desktop's colour depth; the depth argument plays no part in its
        // back-buffer format.
        d3dpp.BackBufferFormat = FormatOfBits(desktop.bitsPerPixel);
        // A window follows the retrace setting too, rather than drawing frames nobody sees.
        d3dpp.bPresentOnRetrace = vsync != 0 ? 1 : 0;
        LogPrintf(pLog, "%sWindowed = TRUE\n", prefix);
        LogPrintf(pLog, "%sBackBufferFormat =  %d\n", prefix, static_cast<int>(d3dpp.BackBufferFormat));
    }

    // A full-screen device needs one of the two back-buffer formats.
    if (d3dpp.BackBufferFormat != D3DFMT_UNKNOWN) {
        if (kept) {
            // Reusing the device keeps the textures made on it valid. Only the retrace setting has
            // to be applied anew, since CreateDevice is not called.
            pd3dDevice = std::move(kept);
            pd3dDevice->SetVSync(d3dpp.bPresentOnRetrace != 0);
        } else {
            pd3dDevice = pD3D->CreateDevice(hMainWnd, d3dpp.bPresentOnRetrace != 0);
        }
    }
    // One check for both causes: a format that was refused and a creation that failed.
    if (!pd3dDevice) return Fail(prefix, "ERROR_NOD3DDEVICE");
    LogPrintf(pLog, "%spD3D-> CreateDevice   OK\n\n", prefix);

    if (logCaps) {
        const platform::DeviceCaps caps = pd3dDevice->GetCaps();
        LogPrintf(pLog, "Device capabilities:\n");
        LogPrintf(pLog, "MaxTextureSize: %d x %d\n", caps.maxTextureWidth, caps.maxTextureHeight);
        // Any proportion the sizes allow.
        LogPrintf(pLog, "MaxTextureAspectRatio: %d\n\n", std::max(caps.maxTextureWidth, caps.maxTextureHeight));
    }

    // Needed for a kept device as well, because the projection depends on the width and height
    // passed in.
    InitScene(width, height);
    LogPrintf(pLog, "%sInitScene   OK\n", prefix);

    if (CreateVB() < 0) return Fail(prefix, "ERROR_CANTCREATEVB");
    LogPrintf(pLog, "%sCreateVB   OK\n", prefix);

    CreateSystemFont();
    LogPrintf(pLog, "%sCreateSystemFont   OK\n\n", prefix);
    return S_OK;
}

void Renderer::InitScene(int width, int height) {
    // Orthographic projection of width x height around the centre, no culling, lighting
    // or depth; alpha blending (source alpha over the inverse), texels of alpha 0 not
    // drawn, texture alpha times vertex alpha, point filtering.
    if (pd3dDevice) pd3dDevice->SetupScene(width, height);
}

// Replaces any earlier buffers with new ones whose vertices start at their default values.
HRESULT Renderer::CreateVB() {
    pSpriteVB = std::make_unique<SpriteVertexBuffer>();
    pViewportVB = std::make_unique<ViewportVertexBuffer>();
    return S_OK;
}

// A font that cannot be opened is not an error: pSystemFont stays null, start-up goes on, and code
// using the font must test the pointer, as ResetSystemFont does.
void Renderer::CreateSystemFont() {
    pSystemFont = platform::SystemFont::Open(kSystemFontHeight);
    if (!pSystemFont)
        platform::DebugOutput("No system font at " + platform::SystemFont::DefaultPath() + ": no frame-rate text");
}

void Renderer::ResetSystemFont() {
    if (pSystemFont) pSystemFont->Reset();
}

int Renderer::CheckDevice() {
    if (!pd3dDevice) return 1;
    // An SDL renderer is not lost when the window is minimised or leaves full screen,
    // and its textures stay: there is never a device to reset.
    return 0;
}

// Size and format must both match exactly. Modes of 24 bits and more count as D3DFMT_X8R8G8B8, so
// a 1024x768 mode of 32 bits answers 1 for that format and 0 for D3DFMT_R5G6B5. Without a video
// system the answer is 0.
int Renderer::IsDisplayModeAvailable(int width, int height, D3DFORMAT format) {
    if (!pD3D) return 0;
    for (const platform::DisplayMode& mode : pD3D->ListModes()) {
        const D3DFORMAT modeFormat = mode.bitsPerPixel == 16 ? D3DFMT_R5G6B5
                                     : mode.bitsPerPixel >= 24 ? D3DFMT_X8R8G8B8
                                                               : D3DFMT_UNKNOWN;
        if (mode.width == width && mode.height == height && modeFormat == format) return 1;
    }
    return 0;
}

void Renderer::Cleanup() {
    // Makes a second call harmless, but also means that a video system without a device is left in
    // place.
    if (!pd3dDevice) return;
    LogHeader("Cleanup");
    pSystemFont.reset();
    LogPrintf(pLog, "pSystemFont -> Release\n");
    pSpriteVB.reset();
    LogPrintf(pLog, "pSpriteVB -> Release\n");
    pViewportVB.reset();
    LogPrintf(pLog, "pViewportVB -> Release\n");
    // The move leaves pd3dDevice null just as reset does, so either way the globals read as
    // released and CreateDeviceAndScene can fill them again.
    if (keepDeviceOnCleanup) keptDevice = std::move(pd3dDevice);
    else pd3dDevice.reset();
    LogPrintf(pLog, "pd3dDevice -> Release\n");
    // Released after the device, which was created through it.
    pD3D.reset();
    LogPrintf(pLog, "pD3D -> Release\n");
}
