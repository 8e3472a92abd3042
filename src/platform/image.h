#pragma once
// Pictures decoded from the bytes of a file, the format told by the content: DDS
// (uncompressed with bit masks, DXT1, DXT3, DXT5), BMP, PNG, JPEG and, failing every
// signature, TGA (colour-mapped, true-colour and grey, plain or run-length encoded, in
// any of the four row and column orders).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // ARGB (0xAARRGGBB), width * height, rows from the top
};

// True and the picture in `out` when the bytes hold a picture this module reads; false
// for anything damaged, truncated or unknown. Never reads outside [data, data + size).
bool DecodeImage(const std::uint8_t* data, std::size_t size, Image& out);

}  // namespace platform
