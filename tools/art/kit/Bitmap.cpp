/*
 * Encodes a picture as a 32-bit bitmap in memory and picks the output format from the path's last
 * four characters. WritePicture checks width and height against the pixel count before it calls
 * EncodeBmp, which depends on that: its size fields come from the pixel vector, while its loops
 * run over width and height.
 */
#include "Bitmap.h"

#include <algorithm>
#include <cctype>

#include "Bytes.h"
#include "OutputFile.h"

namespace art {

using toolkit::Put16;
using toolkit::Put32;

std::vector<std::uint8_t> EncodeBmp(const toolkit::Image& image) {
    constexpr std::uint32_t kFileHeader = 14, kInfoHeader = 108;  // BITMAPV4HEADER
    constexpr std::uint32_t kBitfields = 3;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(image.pixels.size()) * 4;
    std::vector<std::uint8_t> out;
    out.reserve(kFileHeader + kInfoHeader + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kFileHeader + kInfoHeader + pixelBytes);
    Put32(out, 0);
    Put32(out, kFileHeader + kInfoHeader);
    Put32(out, kInfoHeader);
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom row first
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, kBitfields);
    Put32(out, pixelBytes);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0x00FF0000);
    Put32(out, 0x0000FF00);
    Put32(out, 0x000000FF);
    Put32(out, 0xFF000000);
    Put32(out, 0x73524742);  // "sRGB"
    // Nine end point values and three gammas, 48 bytes, bring the header to its declared 108.
    for (int i = 0; i < 12; ++i) Put32(out, 0);  // end points and gamma, unused
    // No row padding is needed, since rows of four-byte pixels end on a four-byte boundary.
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) Put32(out, image.at(x, y));
    return out;
}

void WritePicture(const std::string& path, const toolkit::Image& image) {
    std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext != ".bmp") return toolkit::WriteImage(path, image);
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        throw toolkit::ToolError(path, "picture has no pixels or the wrong number of them");
    toolkit::WriteFileAtomically(path, EncodeBmp(image));
}

}  // namespace art
