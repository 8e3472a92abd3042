#include "platform/systemfont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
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

    // The pictures of the texts drawn last, the latest first: a text drawn every frame
    // is rendered and uploaded once, even with others drawn between.
    struct Picture {
        std::string text;
        std::uint32_t colour = 0;
        GraphicsDevice* device = nullptr;
        DeviceTexture* texture = nullptr;
    };
    std::array<Picture, 8> pictures;
    std::vector<std::uint32_t> pixels;  // the rows of the picture being made, kept for the next

    void Forget() {
        for (Picture& p : pictures) {
            if (p.texture != nullptr) p.texture->Release();
            p = Picture{};
        }
    }
    // The picture of the text, made in place of the one drawn longest ago when it is
    // not kept; null when it cannot be made.
    DeviceTexture* PictureOf(GraphicsDevice& device, std::string_view text, std::uint32_t argb);
    bool Render(Picture& into, GraphicsDevice& device);

    ~Impl() {
        Forget();
        if (font != nullptr) TTF_CloseFont(font);
        TTF_Quit();
    }
};

DeviceTexture* SystemFont::Impl::PictureOf(GraphicsDevice& device, std::string_view text, std::uint32_t argb) {
    auto kept = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& p) {
        return p.texture != nullptr && p.device == &device && p.colour == argb && p.text == text;
    });
    if (kept == pictures.end()) {
        kept = pictures.end() - 1;
        if (kept->texture != nullptr) kept->texture->Release();
        kept->texture = nullptr;
        kept->text.assign(text);
        kept->colour = argb;
        kept->device = &device;
        if (!Render(*kept, device)) return nullptr;
    }
    std::rotate(pictures.begin(), kept, kept + 1);
    return pictures.front().texture;
}

bool SystemFont::Impl::Render(Picture& into, GraphicsDevice& device) {
    const std::uint32_t argb = into.colour;
    const SDL_Color colour{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                           static_cast<Uint8>(argb >> 24)};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, into.text.c_str(), colour);
    if (rendered == nullptr) return false;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return false;
    pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row)
        std::memcpy(&pixels[static_cast<std::size_t>(row) * surface->w],
                    static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(row) * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    SDL_UnlockSurface(surface);
    into.texture = device.CreateTexture(surface->w, surface->h, pixels.data(), TexelDepth::Full);
    SDL_FreeSurface(surface);
    return into.texture != nullptr;
}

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
    if (text.empty()) return;
    if (DeviceTexture* picture = state->PictureOf(device, text, argb)) device.DrawTextureAt(picture, x, y);
}

}  // namespace platform
