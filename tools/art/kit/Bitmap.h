#pragma once
// Windows bitmaps for the one picture that is not a texture: the window icon. 32 bits
// with an alpha mask (a version 4 header), rows stored from the bottom.

#include <cstdint>
#include <string>
#include <vector>

#include "ImageFile.h"

namespace art {

std::vector<std::uint8_t> EncodeBmp(const toolkit::Image& image);

// Writes the picture as .bmp, or through toolkit::WriteImage for .dds and .tga; whole
// or not at all.
void WritePicture(const std::string& path, const toolkit::Image& image);

}  // namespace art
