#pragma once
// Pictures decoded from the bytes of a file, the format told by the content: DDS
// (uncompressed with bit masks, DXT1, DXT3, DXT5), BMP, PNG, JPEG and, failing every
// signature, TGA (colour-mapped, true-colour and grey, plain or run-length encoded, in
// any of the four row and column orders).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// The largest picture the decoder takes, whatever its header claims: no side over 8192
// pixels and no more than 4 megapixels (the game's largest picture, 1024 x 512, is half
// a megapixel), so that no file can make one load take more than a few tens of MB.
inline constexpr int kMaxImageSide = 8192;
inline constexpr std::uint64_t kMaxImagePixels = std::uint64_t{1} << 22;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // ARGB (0xAARRGGBB), width * height, rows from the top
};

// True and the picture in `out` when the bytes hold a picture this module reads; false
// for anything damaged, truncated, unknown or larger than the bounds above, refused
// from its header before any pixel is decoded. Never reads outside [data, data + size).
bool DecodeImage(const std::uint8_t* data, std::size_t size, Image& out);

}  // namespace platform
