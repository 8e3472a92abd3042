/*
 * Turns a picture in memory into the bytes of a DDS or TGA file and writes them out. WriteImage
 * checks the pixel count, picks an encoder by extension and hands the finished buffer to
 * WriteFileAtomically. Each encoder builds its own fixed-size header, then both append the pixels
 * through one shared routine. The encoders check nothing themselves, so a direct caller must
 * supply exactly width * height pixels or header and data will disagree.
 */
#include "ImageFile.h"

#include <algorithm>
#include <cctype>

#include "Bytes.h"
#include "OutputFile.h"

namespace toolkit {
namespace {

void PutPixelsBgra(std::vector<std::uint8_t>& out, const Image& image) {
    // Shifts fix the byte order whatever the host's own: 0xFF102030 goes out as 30 20 10 FF.
    for (std::uint32_t p : image.pixels) {
        out.push_back(static_cast<std::uint8_t>(p));        // blue
        out.push_back(static_cast<std::uint8_t>(p >> 8));   // green
        out.push_back(static_cast<std::uint8_t>(p >> 16));  // red
        out.push_back(static_cast<std::uint8_t>(p >> 24));  // alpha
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeDds(const Image& image) {
    constexpr std::uint32_t DDSD_CAPS = 0x1, DDSD_HEIGHT = 0x2, DDSD_WIDTH = 0x4, DDSD_PITCH = 0x8,
                            DDSD_PIXELFORMAT = 0x1000;
    constexpr std::uint32_t DDPF_ALPHAPIXELS = 0x1, DDPF_RGB = 0x40;
    constexpr std::uint32_t DDSCAPS_TEXTURE = 0x1000;
    std::vector<std::uint8_t> out;
    // The 4-byte magic and the 124-byte header make 128.
    out.reserve(128 + image.pixels.size() * 4);
    Put32(out, 0x20534444);  // "DDS "
    Put32(out, 124);
    Put32(out, DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT);
    Put32(out, static_cast<std::uint32_t>(image.height));
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(image.width) * 4);  // pitch
    Put32(out, 0);                                            // depth
    Put32(out, 0);                                            // mip levels
    for (int i = 0; i < 11; ++i) Put32(out, 0);               // reserved
    Put32(out, 32);                                           // pixel format size
    Put32(out, DDPF_RGB | DDPF_ALPHAPIXELS);
    Put32(out, 0);  // no four-character code
    Put32(out, 32);
    // Red, green, blue and alpha masks, in that order; they must match the byte order
    // PutPixelsBgra writes.
    Put32(out, 0x00FF0000);
    Put32(out, 0x0000FF00);
    Put32(out, 0x000000FF);
    Put32(out, 0xFF000000);
    Put32(out, DDSCAPS_TEXTURE);
    for (int i = 0; i < 4; ++i) Put32(out, 0);  // caps 2 to 4, reserved
    PutPixelsBgra(out, image);
    return out;
}

std::vector<std::uint8_t> EncodeTga(const Image& image) {
    std::vector<std::uint8_t> out;
    out.reserve(18 + image.pixels.size() * 4);
    out.push_back(0);  // no image id
    out.push_back(0);  // no colour map
    out.push_back(2);  // uncompressed true colour
    for (int i = 0; i < 5; ++i) out.push_back(0);  // colour map spec
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<std::uint16_t>(image.width));
    Put16(out, static_cast<std::uint16_t>(image.height));
    out.push_back(32);
    // 0x08 counts the alpha bits and 0x20 marks top-down rows; without 0x20 the picture would load
    // upside down.
    out.push_back(0x28);  // 8 alpha bits, rows from the top
    PutPixelsBgra(out, image);
    return out;
}

void WriteImage(const std::string& path, const Image& image) {
    // Widening the width first keeps the product from overflowing int.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        throw ToolError(path, "picture has no pixels or the wrong number of them");
    // A path under four characters leaves this empty and ends in the unknown-format error.
    std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".dds") WriteFileAtomically(path, EncodeDds(image));
    else if (ext == ".tga") WriteFileAtomically(path, EncodeTga(image));
    else throw ToolError(path, "unknown picture format (use .dds or .tga)");
}

}  // namespace toolkit
