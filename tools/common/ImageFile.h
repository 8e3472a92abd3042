#pragma once
// Pictures as the game loads them: width x height pixels, 32-bit ARGB (0xAARRGGBB),
// rows from the top. Alpha 0 is transparent; the game has no colour key.

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, row by row from the top

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    std::uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Uncompressed 32-bit DDS (BGRA in memory, alpha mask 0xFF000000), one mip level.
std::vector<std::uint8_t> EncodeDds(const Image& image);
// Uncompressed 32-bit TGA (type 2), rows stored from the top (descriptor bit 5 set).
std::vector<std::uint8_t> EncodeTga(const Image& image);

// Writes the picture in the format its extension names (.dds or .tga), whole or not at all.
void WriteImage(const std::string& path, const Image& image);

}  // namespace toolkit
