#pragma once
// The system font of the frame-rate text: a bold sans-serif TrueType face at about
// 12 pixels of line height. The file is the one named by the environment variable
// POMKA_SYSTEM_FONT, else the one the build was configured with (DejaVu Sans Bold).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx.h"

namespace platform {

class SystemFont {
public:
    // The face at the largest size whose line is at most `lineHeight` pixels high; null
    // when the font file cannot be opened.
    static std::unique_ptr<SystemFont> Open(int lineHeight);
    static std::unique_ptr<SystemFont> Open(const std::string& path, int lineHeight);
    ~SystemFont();
    SystemFont(const SystemFont&) = delete;
    SystemFont& operator=(const SystemFont&) = delete;

    int LineHeight() const;

    // One line of text with its top-left corner at logical pixel (x, y), in the colour
    // (its alpha included), unclipped. The pictures of the last few texts drawn are
    // kept, each for its text, colour and device, so text drawn every frame is rendered
    // once.
    void DrawText(GraphicsDevice& device, std::string_view text, int x, int y, std::uint32_t argb);

    // Forgets the kept pictures.
    void Reset();

    // The font file used when none is named.
    static std::string DefaultPath();

private:
    struct Impl;
    explicit SystemFont(std::unique_ptr<Impl> state);
    std::unique_ptr<Impl> state;
};

}  // namespace platform
