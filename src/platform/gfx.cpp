#include "platform/gfx.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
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

    // Quads waiting to go out as one geometry call: same texture, filter and blending.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SdlTexture* batchTexture = nullptr;
    Filter batchFilter = Filter::Point;
    SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;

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
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // the blend mode the driver holds for it
    // The texels with any alpha, when they are a rectangle all opaque (a picture in its
    // padding); empty otherwise. Quads that read only these need no blending.
    SDL_Rect opaque{};

    void SetBlend(SDL_BlendMode mode) {
        if (blend == mode) return;
        SDL_SetTextureBlendMode(sdl, mode);
        blend = mode;
    }
};

SdlTexture& Own(DeviceTexture& texture) { return static_cast<SdlTexture&>(texture); }
const SdlTexture& Own(const DeviceTexture& texture) { return static_cast<const SdlTexture&>(texture); }

// A batch longer than this goes out before it grows further.
constexpr std::size_t kMaxBatchQuads = 2048;

void DeviceCore::Flush() {
    if (vertices.empty()) return;
    // The driver takes the blend mode with the call: a batch may change it for the next.
    if (batchTexture != nullptr) batchTexture->SetBlend(batchBlend);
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

// The rectangle of texels with any alpha, when every texel in it is opaque; else empty.
SDL_Rect OpaqueArea(const std::uint32_t* texels, int width, int height) {
    int left = width, top = height, right = -1, bottom = -1;
    std::size_t opaque = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = texels + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha == 0) continue;
            if (alpha != 0xFF) return SDL_Rect{};
            ++opaque;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return SDL_Rect{};
    const SDL_Rect area{left, top, right - left + 1, bottom - top + 1};
    return opaque == static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) ? area : SDL_Rect{};
}

// Puts the corners of an upright rectangle of one colour, its texture coordinates
// upright too, in the order SDL's software renderer turns back into a plain copy: top
// left, then clockwise. Each corner keeps its texture coordinates, so a mirrored quad
// becomes a copy with a flip rather than two triangles: the same picture, drawn a
// fraction of the cost. False, and the quad left as it is, for any other quad.
bool OrderAsUprightCopy(std::array<SDL_Vertex, 4>& quad) {
    float left = quad[0].position.x, right = left, top = quad[0].position.y, bottom = top;
    for (const SDL_Vertex& v : quad) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    std::array<SDL_Vertex, 4> ordered{};
    bool placed[4] = {};
    for (const SDL_Vertex& v : quad) {
        const bool atLeft = v.position.x == left, atTop = v.position.y == top;
        if ((!atLeft && v.position.x != right) || (!atTop && v.position.y != bottom)) return false;
        if (std::memcmp(&v.color, &quad[0].color, sizeof v.color) != 0) return false;
        const int slot = atTop ? (atLeft ? 0 : 1) : (atLeft ? 3 : 2);
        if (placed[slot]) return false;
        placed[slot] = true;
        ordered[slot] = v;
    }
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = ordered;
    if (topLeft.tex_coord.x != bottomLeft.tex_coord.x || topRight.tex_coord.x != bottomRight.tex_coord.x ||
        topLeft.tex_coord.y != topRight.tex_coord.y || bottomLeft.tex_coord.y != bottomRight.tex_coord.y)
        return false;
    quad = ordered;
    return true;
}

// The texels [from, to) that a copy between two texture coordinates reads, cut to whole
// texels the way SDL's software renderer cuts them.
void CopiedTexels(float from, float to, int side, int& first, int& last) {
    const int start = static_cast<int>(from * static_cast<float>(side));
    const int length = static_cast<int>(to * static_cast<float>(side) - static_cast<float>(start));
    first = std::min(start, start + length);
    last = std::max(start, start + length);
}

// Whether an upright copy (corners in OrderAsUprightCopy's order) of one opaque colour
// reads only opaque texels, so that blending would change nothing. Smoothing reads a
// texel beyond the edge as well.
bool CopiesOnlyOpaque(const SdlTexture& texture, const std::array<SDL_Vertex, 4>& quad, Filter filter) {
    const SDL_Rect& area = texture.opaque;
    if (area.w <= 0 || quad[0].color.a != 0xFF) return false;
    int x0, x1, y0, y1;
    CopiedTexels(quad[0].tex_coord.x, quad[2].tex_coord.x, texture.width, x0, x1);
    CopiedTexels(quad[0].tex_coord.y, quad[2].tex_coord.y, texture.height, y0, y1);
    const int margin = filter == Filter::Linear ? 1 : 0;
    return x0 - margin >= area.x && x1 + margin <= area.x + area.w && y0 - margin >= area.y &&
           y1 + margin <= area.y + area.h;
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
    std::vector<std::uint32_t> quantised;
    if (depth == TexelDepth::FourBits) {
        quantised.assign(argb, argb + count);
        for (std::uint32_t& t : quantised) t = QuantiseToFourBits(t);
    }
    const std::uint32_t* texels = quantised.empty() ? argb : quantised.data();
    if (SDL_UpdateTexture(sdl, nullptr, texels, width * 4) != 0) {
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
    texture->opaque = OpaqueArea(texels, width, height);
    core.textures.insert(texture);
    return texture;
}

void GraphicsDevice::DrawQuad(DeviceTexture* texture, const std::array<SpriteVertex, 4>& corners, Filter filter) {
    DeviceCore& core = *state->core;
    SdlTexture* own = texture != nullptr ? &Own(*texture) : nullptr;
    if (own != nullptr && (own->core != state->core || own->sdl == nullptr)) return;

    // Device space to SDL's pixels: the half pixel of the device space lands texel
    // centres on pixel centres, so a quad at a whole position covers whole pixels.
    const float halfWidth = static_cast<float>(core.width / 2);
    const float halfHeight = static_cast<float>(core.height / 2);
    std::array<SDL_Vertex, 4> quad;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const SpriteVertex& c = corners[i];
        SDL_Vertex& v = quad[i];
        v.position.x = c.x + halfWidth + 0.5f;
        v.position.y = halfHeight - c.y + 0.5f;
        v.color = ToSdlColor(c.diffuse);
        // SDL refuses a whole geometry call for one coordinate outside the texture.
        v.tex_coord.x = ClampCoordinate(c.u);
        v.tex_coord.y = ClampCoordinate(c.v);
    }
    const bool upright = OrderAsUprightCopy(quad);
    const SDL_BlendMode blend =
        upright && own != nullptr && CopiesOnlyOpaque(*own, quad, filter) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;

    const bool sameBatch = !core.vertices.empty() && core.batchTexture == own && core.batchFilter == filter &&
                           core.batchBlend == blend;
    if (!sameBatch || core.vertices.size() >= kMaxBatchQuads * 4) core.Flush();

    if (own != nullptr && own->filter != filter) {
        // Draws already queued inside SDL keep the filter they were issued with.
        SDL_RenderFlush(core.renderer);
        SDL_SetTextureScaleMode(own->sdl, filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        own->filter = filter;
    }

    const int first = static_cast<int>(core.vertices.size());
    core.vertices.insert(core.vertices.end(), quad.begin(), quad.end());
    for (int i : {0, 1, 2, 0, 2, 3}) core.indices.push_back(first + i);
    core.batchTexture = own;
    core.batchFilter = filter;
    core.batchBlend = blend;
}

void GraphicsDevice::DrawTextureAt(DeviceTexture* texture, int x, int y) {
    DeviceCore& core = *state->core;
    if (texture == nullptr) return;
    SdlTexture& own = Own(*texture);
    if (own.core != state->core || own.sdl == nullptr) return;
    core.Flush();
    own.SetBlend(SDL_BLENDMODE_BLEND);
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
