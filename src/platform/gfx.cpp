#include "platform/gfx.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>

#include "platform/dialog.h"
#include "platform/video.h"

namespace platform {

namespace {

struct SdlTexture;

// What a device and its textures share. It outlives the device while any texture
// handle is held, so a texture released after its device only frees its handle.
struct DeviceCore {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // null once the device or its window is gone
    std::unique_ptr<VideoShare> video;  // keeps the video up while the renderer lives
    std::unordered_set<SdlTexture*> textures;
    int width = kLogicalWidth;  // extent of the device space
    int height = kLogicalHeight;

    // Quads waiting to go out as one geometry call: same texture, same filter.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SdlTexture* batchTexture = nullptr;
    Filter batchFilter = Filter::Point;

    void Flush();
    // Destroys the renderer and every texture of it, then gives up the video share; the
    // handles stay, drawing nothing.
    void Detach();
};

// The devices in use, so that a window going away can take its renderer along. Never
// destroyed: a device left to the program's exit still finds it.
std::vector<std::weak_ptr<DeviceCore>>& LiveCores() {
    static auto* cores = new std::vector<std::weak_ptr<DeviceCore>>();
    return *cores;
}

void ForgetExpiredCores() {
    std::erase_if(LiveCores(), [](const std::weak_ptr<DeviceCore>& c) { return c.expired(); });
}

struct SdlTexture final : DeviceTexture {
    std::shared_ptr<DeviceCore> core;
    SDL_Texture* sdl = nullptr;  // null once the device is gone
    int width = 0;
    int height = 0;
    Filter filter = Filter::Point;  // the scale mode the driver holds for it
};

SdlTexture& Own(DeviceTexture& texture) { return static_cast<SdlTexture&>(texture); }
const SdlTexture& Own(const DeviceTexture& texture) { return static_cast<const SdlTexture&>(texture); }

// A batch longer than this goes out before it grows further.
constexpr std::size_t kMaxBatchQuads = 2048;

void DeviceCore::Flush() {
    if (vertices.empty()) return;
    if (renderer != nullptr)
        SDL_RenderGeometry(renderer, batchTexture != nullptr ? batchTexture->sdl : nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
    batchTexture = nullptr;
}

void DeviceCore::Detach() {
    vertices.clear();
    indices.clear();
    batchTexture = nullptr;
    for (SdlTexture* texture : textures) {
        if (renderer != nullptr) SDL_DestroyTexture(texture->sdl);
        texture->sdl = nullptr;
    }
    textures.clear();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    window = nullptr;
    video.reset();
}

SDL_Color ToSdlColor(std::uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
}

float ClampCoordinate(float t) {
    if (!(t > 0.0f)) return 0.0f;  // NaN too
    return t < 1.0f ? t : 1.0f;
}

std::uint32_t QuantiseToFourBits(std::uint32_t argb) {
    const std::uint32_t high = argb & 0xF0F0F0F0u;
    return high | (high >> 4);
}

}  // namespace

int DeviceTexture::Width() const { return Own(*this).width; }
int DeviceTexture::Height() const { return Own(*this).height; }

void DeviceTexture::Release() {
    SdlTexture* self = &Own(*this);
    DeviceCore& core = *self->core;
    if (core.batchTexture == self) core.Flush();
    if (self->sdl != nullptr && core.renderer != nullptr) SDL_DestroyTexture(self->sdl);
    core.textures.erase(self);
    delete self;
}

struct GraphicsDevice::Impl {
    std::shared_ptr<DeviceCore> core = std::make_shared<DeviceCore>();
};

GraphicsDevice::GraphicsDevice(std::unique_ptr<Impl> s) : state(std::move(s)) {}

GraphicsDevice::~GraphicsDevice() {
    state->core->Detach();
    ForgetExpiredCores();
}

void ReleaseWindowGraphics(WindowHandle window) {
    auto* sdlWindow = static_cast<SDL_Window*>(NativeWindow(window));
    if (sdlWindow == nullptr) return;
    for (const std::weak_ptr<DeviceCore>& weak : LiveCores())
        if (const std::shared_ptr<DeviceCore> core = weak.lock(); core && core->window == sdlWindow) core->Detach();
}

DeviceCaps GraphicsDevice::GetCaps() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(state->core->renderer, &info) != 0) return {};
    return DeviceCaps{info.max_texture_width, info.max_texture_height};
}

bool GraphicsDevice::IsSoftware() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(state->core->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void GraphicsDevice::SetupScene(int width, int height) {
    DeviceCore& core = *state->core;
    core.Flush();
    core.width = width;
    core.height = height;
    SDL_RenderSetLogicalSize(core.renderer, width, height);
    SDL_SetRenderDrawBlendMode(core.renderer, SDL_BLENDMODE_BLEND);
}

void GraphicsDevice::SetVSync(bool vsync) { SDL_RenderSetVSync(state->core->renderer, vsync ? 1 : 0); }

DeviceTexture* GraphicsDevice::CreateTexture(int width, int height, const std::uint32_t* argb, TexelDepth depth) {
    DeviceCore& core = *state->core;
    if (core.renderer == nullptr || width <= 0 || height <= 0 || argb == nullptr) return nullptr;
    SDL_Texture* sdl =
        SDL_CreateTexture(core.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (sdl == nullptr) return nullptr;

    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    int status;
    if (depth == TexelDepth::FourBits) {
        std::vector<std::uint32_t> texels(argb, argb + count);
        for (std::uint32_t& t : texels) t = QuantiseToFourBits(t);
        status = SDL_UpdateTexture(sdl, nullptr, texels.data(), width * 4);
    } else {
        status = SDL_UpdateTexture(sdl, nullptr, argb, width * 4);
    }
    if (status != 0) {
        SDL_DestroyTexture(sdl);
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);

    auto* texture = new SdlTexture();
    texture->core = state->core;
    texture->sdl = sdl;
    texture->width = width;
    texture->height = height;
    core.textures.insert(texture);
    return texture;
}

void GraphicsDevice::DrawQuad(DeviceTexture* texture, const std::array<SpriteVertex, 4>& corners, Filter filter) {
    DeviceCore& core = *state->core;
    SdlTexture* own = texture != nullptr ? &Own(*texture) : nullptr;
    if (own != nullptr && (own->core != state->core || own->sdl == nullptr)) return;

    const bool sameBatch = !core.vertices.empty() && core.batchTexture == own && core.batchFilter == filter;
    if (!sameBatch || core.vertices.size() >= kMaxBatchQuads * 4) core.Flush();

    if (own != nullptr && own->filter != filter) {
        // Draws already queued inside SDL keep the filter they were issued with.
        SDL_RenderFlush(core.renderer);
        SDL_SetTextureScaleMode(own->sdl, filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        own->filter = filter;
    }

    // Device space to SDL's pixels: the half pixel of the device space lands texel
    // centres on pixel centres, so a quad at a whole position covers whole pixels.
    const float halfWidth = static_cast<float>(core.width / 2);
    const float halfHeight = static_cast<float>(core.height / 2);
    const int first = static_cast<int>(core.vertices.size());
    for (const SpriteVertex& c : corners) {
        SDL_Vertex v;
        v.position.x = c.x + halfWidth + 0.5f;
        v.position.y = halfHeight - c.y + 0.5f;
        v.color = ToSdlColor(c.diffuse);
        // SDL refuses a whole geometry call for one coordinate outside the texture.
        v.tex_coord.x = ClampCoordinate(c.u);
        v.tex_coord.y = ClampCoordinate(c.v);
        core.vertices.push_back(v);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) core.indices.push_back(first + i);
    core.batchTexture = own;
    core.batchFilter = filter;
}

void GraphicsDevice::DrawTextureAt(DeviceTexture* texture, int x, int y) {
    DeviceCore& core = *state->core;
    if (texture == nullptr) return;
    SdlTexture& own = Own(*texture);
    if (own.core != state->core || own.sdl == nullptr) return;
    core.Flush();
    const SDL_Rect target{x, y, own.width, own.height};
    SDL_RenderCopy(core.renderer, own.sdl, nullptr, &target);
}

void GraphicsDevice::Clear(std::uint32_t argb) {
    DeviceCore& core = *state->core;
    core.Flush();
    const SDL_Color c = ToSdlColor(argb);
    SDL_SetRenderDrawColor(core.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(core.renderer);
}

void GraphicsDevice::Present() {
    DeviceCore& core = *state->core;
    core.Flush();
    SDL_RenderPresent(core.renderer);
}

std::vector<std::uint32_t> GraphicsDevice::ReadFrame() {
    DeviceCore& core = *state->core;
    core.Flush();
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(core.width) * core.height, 0);
    int outWidth = 0, outHeight = 0;
    if (SDL_GetRendererOutputSize(core.renderer, &outWidth, &outHeight) != 0 || outWidth <= 0 || outHeight <= 0)
        return frame;
    std::vector<std::uint32_t> output(static_cast<std::size_t>(outWidth) * outHeight, 0);
    const SDL_Rect all{0, 0, outWidth, outHeight};
    if (SDL_RenderReadPixels(core.renderer, &all, SDL_PIXELFORMAT_ARGB8888, output.data(), outWidth * 4) != 0)
        return frame;

    // Each logical pixel takes the output pixel under its centre (the letterboxed view
    // may be scaled).
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(core.renderer, &scaleX, &scaleY);
    SDL_Rect view{};
    SDL_RenderGetViewport(core.renderer, &view);
    for (int y = 0; y < core.height; ++y) {
        const int oy = std::clamp(static_cast<int>((view.y + y + 0.5f) * scaleY), 0, outHeight - 1);
        for (int x = 0; x < core.width; ++x) {
            const int ox = std::clamp(static_cast<int>((view.x + x + 0.5f) * scaleX), 0, outWidth - 1);
            frame[static_cast<std::size_t>(y) * core.width + x] = output[static_cast<std::size_t>(oy) * outWidth + ox];
        }
    }
    return frame;
}

std::unique_ptr<GraphicsSystem> GraphicsSystem::Create() {
    std::unique_ptr<VideoShare> video = VideoShare::Take();
    if (!video) return nullptr;
    return std::unique_ptr<GraphicsSystem>(new GraphicsSystem(std::move(video)));
}

GraphicsSystem::GraphicsSystem(std::unique_ptr<VideoShare> share) : video(std::move(share)) {}

GraphicsSystem::~GraphicsSystem() = default;

bool GraphicsSystem::GetDesktopMode(DisplayMode& out) const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    out = DisplayMode{mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format))};
    return true;
}

std::vector<DisplayMode> GraphicsSystem::ListModes() const {
    std::vector<DisplayMode> modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) == 0)
            modes.push_back(DisplayMode{mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format))});
    }
    return modes;
}

std::unique_ptr<GraphicsDevice> GraphicsSystem::CreateDevice(WindowHandle window, bool vsync) {
    auto* sdlWindow = static_cast<SDL_Window*>(NativeWindow(window));
    if (sdlWindow == nullptr) return nullptr;
    std::unique_ptr<VideoShare> video = VideoShare::Take();
    if (!video) return nullptr;
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = nullptr;
    if (IsHeadless()) {
        // Headless, the software renderer draws into a plain memory surface: no video
        // driver is loaded to show it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED | sync);
    }
    if (renderer == nullptr) renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE | sync);
    if (renderer == nullptr) return nullptr;

    auto impl = std::make_unique<GraphicsDevice::Impl>();
    impl->core->window = sdlWindow;
    impl->core->renderer = renderer;
    impl->core->video = std::move(video);
    ForgetExpiredCores();
    LiveCores().push_back(impl->core);
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice(std::move(impl)));
    device->SetupScene(kLogicalWidth, kLogicalHeight);
    return device;
}

bool ProbeGraphics() { return VideoShare::Take() != nullptr; }

}  // namespace platform
