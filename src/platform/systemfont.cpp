#include "platform/systemfont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#ifndef POMKA_SYSTEM_FONT
#define POMKA_SYSTEM_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace platform {

struct SystemFont::Impl {
    TTF_Font* font = nullptr;
    int lineHeight = 0;

    // The picture of the last text drawn.
    std::string text;
    std::uint32_t colour = 0;
    GraphicsDevice* device = nullptr;
    DeviceTexture* picture = nullptr;

    void Forget() {
        if (picture != nullptr) picture->Release();
        picture = nullptr;
        device = nullptr;
        text.clear();
    }
    ~Impl() {
        Forget();
        if (font != nullptr) TTF_CloseFont(font);
        TTF_Quit();
    }
};

SystemFont::SystemFont(std::unique_ptr<Impl> s) : state(std::move(s)) {}
SystemFont::~SystemFont() = default;

std::string SystemFont::DefaultPath() {
    if (const char* named = std::getenv("POMKA_SYSTEM_FONT"); named != nullptr && *named != '\0') return named;
    return POMKA_SYSTEM_FONT;
}

std::unique_ptr<SystemFont> SystemFont::Open(int lineHeight) { return Open(DefaultPath(), lineHeight); }

std::unique_ptr<SystemFont> SystemFont::Open(const std::string& path, int lineHeight) {
    if (TTF_Init() != 0) return nullptr;
    auto impl = std::make_unique<Impl>();  // from here on its destructor balances TTF_Init
    // Sizes are points at 72 dots an inch, so a size's line is a little taller than it.
    for (int size = lineHeight; size > 1 && impl->font == nullptr; --size) {
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (font == nullptr) return nullptr;
        if (TTF_FontHeight(font) <= lineHeight || size == 2) {
            impl->font = font;
            impl->lineHeight = TTF_FontHeight(font);
        } else {
            TTF_CloseFont(font);
        }
    }
    if (impl->font == nullptr) return nullptr;
    return std::unique_ptr<SystemFont>(new SystemFont(std::move(impl)));
}

int SystemFont::LineHeight() const { return state->lineHeight; }

void SystemFont::Reset() { state->Forget(); }

void SystemFont::DrawText(GraphicsDevice& device, std::string_view text, int x, int y, std::uint32_t argb) {
    Impl& s = *state;
    if (text.empty()) return;
    if (s.picture == nullptr || s.device != &device || s.text != text || s.colour != argb) {
        s.Forget();
        const std::string line(text);
        const SDL_Color colour{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                               static_cast<Uint8>(argb >> 24)};
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(s.font, line.c_str(), colour);
        if (rendered == nullptr) return;
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (surface == nullptr) return;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w) * surface->h);
        SDL_LockSurface(surface);
        for (int row = 0; row < surface->h; ++row)
            std::memcpy(&pixels[static_cast<std::size_t>(row) * surface->w],
                        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(row) * surface->pitch,
                        static_cast<std::size_t>(surface->w) * 4);
        SDL_UnlockSurface(surface);
        s.picture = device.CreateTexture(surface->w, surface->h, pixels.data(), TexelDepth::Full);
        SDL_FreeSurface(surface);
        if (s.picture == nullptr) return;
        s.device = &device;
        s.text = line;
        s.colour = argb;
    }
    device.DrawTextureAt(s.picture, x, y);
}

}  // namespace platform
