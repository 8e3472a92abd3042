/*
 * Turns the bytes of a picture file into rows of ARGB pixels, top row first. DecodeImage picks a
 * decoder by the opening signature: DDS and TGA are unpacked here, while BMP, PNG and JPEG go
 * through SDL once their stated size has been read from the header. Every path checks the
 * dimensions with SizeIsSane before memory for the pixels is taken, and the two local decoders
 * also weigh the bytes left in a Reader against what the picture needs. Decoders may leave a
 * half-filled Image behind on failure, so DecodeImage gives them a scratch one and hands it over
 * only on success.
 */
#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/bytes.h"

namespace platform {

namespace {

// The area is multiplied in 64 bits, so the product cannot wrap before it is compared. A zero side
// is refused too, which lets the decoders take at least one row and one column for granted.
bool SizeIsSane(std::uint32_t width, std::uint32_t height) {
    constexpr auto kSide = static_cast<std::uint32_t>(kMaxImageSide);
    return width > 0 && height > 0 && width <= kSide && height <= kSide && std::uint64_t{width} * height <= kMaxImagePixels;
}

// Expects dimensions that passed SizeIsSane, since they are narrowed to int here. Every pixel
// starts as 0, transparent black.
void Allocate(Image& out, std::uint32_t width, std::uint32_t height) {
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.assign(static_cast<std::size_t>(width) * height, 0);
}

// Each argument must already lie in 0..255; a larger one would spill into the channel above it.
std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A bounded little-endian view of the file's bytes.
class Reader {
public:
    // Keeps the pointer without copying, so the file's bytes must outlive the reader and every
    // pointer Take returns.
    Reader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    // Cannot wrap, because Skip and Take never move pos beyond size.
    std::size_t Left() const { return size - pos; }
    bool Skip(std::size_t n) {
        // Compared with what is left rather than as pos + n > size, a sum that could overflow for
        // a huge n. A refused request leaves the position where it was.
        if (n > Left()) return false;
        pos += n;
        return true;
    }
    // The next n bytes, or null when fewer are left.
    const std::uint8_t* Take(std::size_t n) {
        if (n > Left()) return nullptr;
        const std::uint8_t* p = data + pos;
        pos += n;
        return p;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

// --- DDS --------------------------------------------------------------------------

constexpr std::uint32_t kDdsMagic = 0x20534444;  // "DDS "
constexpr std::uint32_t DDPF_ALPHAPIXELS = 0x1, DDPF_ALPHA = 0x2, DDPF_FOURCC = 0x4, DDPF_RGB = 0x40,
                        DDPF_LUMINANCE = 0x20000;

// The first character lands in the lowest byte, matching a code read from the file by ReadU32. The
// casts through uint8_t keep a negative char from setting the higher bits.
constexpr std::uint32_t FourCc(char a, char b, char c, char d) {
    return std::uint32_t(std::uint8_t(a)) | (std::uint32_t(std::uint8_t(b)) << 8) |
           (std::uint32_t(std::uint8_t(c)) << 16) | (std::uint32_t(std::uint8_t(d)) << 24);
}

// One channel of a masked pixel widened to 8 bits; `absent` when the mask is empty.
struct MaskChannel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    // Finds the lowest set bit and the largest value of the channel: mask 0xF800 gives shift 11
    // and max 31. An empty mask must return early, as the search for a set bit would never end.
    explicit MaskChannel(std::uint32_t m) : mask(m) {
        if (mask == 0) return;
        while (((mask >> shift) & 1u) == 0) ++shift;
        max = mask >> shift;
    }
    // Scales 0..max to 0..255, rounding to nearest through the added max / 2. With max 31, a
    // stored 16 becomes (16 * 255 + 15) / 31 = 132 and 31 becomes 255. The product is taken in 64
    // bits because a mask may be up to 32 bits wide.
    std::uint32_t Get(std::uint32_t pixel, std::uint32_t absent) const {
        if (mask == 0) return absent;
        return static_cast<std::uint32_t>((std::uint64_t{(pixel & mask) >> shift} * 255 + max / 2) / max);
    }
};

// Decodes uncompressed pixels whose channels are described by bit masks, in the order red, green,
// blue, alpha. It reads tightly packed rows of one picture and ignores whatever follows them.
bool DecodeDdsMasked(Reader& in, std::uint32_t width, std::uint32_t height, std::uint32_t flags,
                     std::uint32_t bits, const std::uint32_t (&masks)[4], Image& out) {
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const std::uint32_t bytes = bits / 8;
    const std::uint64_t rowBytes = std::uint64_t{width} * bytes;
    // Having all the rows present up front is what allows the loops below to use Take's result
    // without a null check.
    if (rowBytes * height > in.Left()) return false;

    const bool luminance = (flags & DDPF_LUMINANCE) != 0;
    const bool alphaOnly = (flags & (DDPF_RGB | DDPF_LUMINANCE)) == 0 && (flags & DDPF_ALPHA) != 0;
    // Luminance is read through the red mask alone, so the green and blue masks are dropped for
    // it, as they are for alpha-only pixels.
    const MaskChannel r(masks[0]), g(luminance || alphaOnly ? 0 : masks[1]), b(luminance || alphaOnly ? 0 : masks[2]);
    // Without an alpha flag the mask is ignored, even if the file fills it in; Get then returns
    // the absent value 255 and the picture is opaque.
    const MaskChannel a((flags & (DDPF_ALPHAPIXELS | DDPF_ALPHA)) != 0 ? masks[3] : 0);
    Allocate(out, width, height);
    // The common layout, 32-bit ARGB with alpha, is the pixels' own: taken row by row.
    if (bits == 32 && !luminance && !alphaOnly && masks[0] == 0x00FF0000u && masks[1] == 0x0000FF00u &&
        masks[2] == 0x000000FFu && a.mask == 0xFF000000u) {
        for (std::uint32_t y = 0; y < height; ++y) {
            const std::uint8_t* row = in.Take(static_cast<std::size_t>(rowBytes));
            std::uint32_t* target = out.pixels.data() + static_cast<std::size_t>(y) * width;
            for (std::uint32_t x = 0; x < width; ++x) target[x] = ReadU32(row + 4 * x);
        }
        return true;
    }
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = in.Take(static_cast<std::size_t>(rowBytes));
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = row + x * bytes;
            std::uint32_t v = 0;
            // Gathers 1 to 4 bytes with the lowest first, so the masks apply to any pixel size:
            // bytes 10 20 30 (hex) become 0x302010.
            for (std::uint32_t i = 0; i < bytes; ++i) v |= std::uint32_t{p[i]} << (8 * i);
            std::uint32_t pixel;
            if (alphaOnly) {
                // Alpha-only pictures have no colour of their own and come out as black with
                // varying opacity.
                pixel = Argb(a.Get(v, 255), 0, 0, 0);
            } else if (luminance) {
                const std::uint32_t l = r.Get(v, 0);
                pixel = Argb(a.Get(v, 255), l, l, l);
            } else {
                pixel = Argb(a.Get(v, 255), r.Get(v, 0), g.Get(v, 0), b.Get(v, 0));
            }
            out.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    }
    return true;
}

// The four colours of a DXT colour block; `threeColour` allows the transparent mode
// of DXT1 when the first endpoint is not above the second.
void DxtPalette(const std::uint8_t* block, bool allowThreeColour, std::array<std::uint32_t, 4>& colours) {
    const std::uint16_t c0 = ReadU16(block), c1 = ReadU16(block + 2);
    // Widens 5:6:5 colour to 8 bits by repeating the top bits at the bottom, so both ends of the
    // range are kept: 31 becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
    auto expand = [](std::uint16_t c, std::uint32_t& r, std::uint32_t& g, std::uint32_t& b) {
        r = (c >> 11) & 31;
        g = (c >> 5) & 63;
        b = c & 31;
        r = (r << 3) | (r >> 2);
        g = (g << 2) | (g >> 4);
        b = (b << 3) | (b >> 2);
    };
    std::uint32_t r0, g0, b0, r1, g1, b1;
    expand(c0, r0, g0, b0);
    expand(c1, r1, g1, b1);
    colours[0] = Argb(255, r0, g0, b0);
    colours[1] = Argb(255, r1, g1, b1);
    // The order of the raw 16-bit endpoints selects the mode; equal endpoints count as
    // three-colour. DXT3 and DXT5 pass false, because their alpha is stored apart and they always
    // use four colours.
    if (c0 > c1 || !allowThreeColour) {
        colours[2] = Argb(255, (2 * r0 + r1) / 3, (2 * g0 + g1) / 3, (2 * b0 + b1) / 3);
        colours[3] = Argb(255, (r0 + 2 * r1) / 3, (g0 + 2 * g1) / 3, (b0 + 2 * b1) / 3);
    } else {
        colours[2] = Argb(255, (r0 + r1) / 2, (g0 + g1) / 2, (b0 + b1) / 2);
        colours[3] = 0;  // transparent black
    }
}

// Unpacks 4x4 blocks from left to right and top to bottom. kind is the digit of the DXT code: 1
// has a bare 8-byte colour block, 3 and 5 put 8 bytes of alpha in front of it.
bool DecodeDxt(Reader& in, std::uint32_t width, std::uint32_t height, int kind, Image& out) {
    // Rounded up, since a partly covered block is still stored whole: a width of 5 takes 2 blocks.
    const std::uint32_t blocksWide = (width + 3) / 4, blocksHigh = (height + 3) / 4;
    const std::size_t blockBytes = kind == 1 ? 8 : 16;
    if (std::uint64_t{blocksWide} * blocksHigh * blockBytes > in.Left()) return false;
    Allocate(out, width, height);
    for (std::uint32_t by = 0; by < blocksHigh; ++by) {
        for (std::uint32_t bx = 0; bx < blocksWide; ++bx) {
            const std::uint8_t* block = in.Take(blockBytes);
            std::array<std::uint32_t, 16> alpha{};
            alpha.fill(255);
            const std::uint8_t* colourBlock = block;
            if (kind == 3) {
                for (int i = 0; i < 16; ++i) {
                    // Four bits of alpha per texel, the low half of each byte first. Multiplying
                    // by 17 spreads 0..15 evenly over 0..255, so 8 becomes 136 and 15 becomes 255.
                    const std::uint32_t nibble = (block[i / 2] >> ((i % 2) * 4)) & 0xF;
                    alpha[i] = nibble * 17;
                }
                colourBlock = block + 8;
            } else if (kind == 5) {
                const std::uint32_t a0 = block[0], a1 = block[1];
                std::array<std::uint32_t, 8> levels{a0, a1};
                // With a0 above a1 there are six steps between them: 200 and 60 give 180 for level
                // 2 and 80 for level 7. Otherwise there are four steps, and the last two levels
                // are fixed at fully clear and fully opaque.
                if (a0 > a1) {
                    for (std::uint32_t i = 1; i <= 6; ++i) levels[1 + i] = ((7 - i) * a0 + i * a1) / 7;
                } else {
                    for (std::uint32_t i = 1; i <= 4; ++i) levels[1 + i] = ((5 - i) * a0 + i * a1) / 5;
                    levels[6] = 0;
                    levels[7] = 255;
                }
                std::uint64_t bits = 0;
                // Sixteen 3-bit indices fill these 48 bits exactly, and some straddle a byte
                // boundary, so they are joined into one number before being split.
                for (int i = 0; i < 6; ++i) bits |= std::uint64_t{block[2 + i]} << (8 * i);
                for (int i = 0; i < 16; ++i) alpha[i] = levels[(bits >> (3 * i)) & 7];
                colourBlock = block + 8;
            }
            std::array<std::uint32_t, 4> colours{};
            DxtPalette(colourBlock, kind == 1, colours);
            // Two bits per texel, lowest first, row by row: a low byte of 0xE4 picks colours 0, 1,
            // 2, 3 for the block's top row.
            const std::uint32_t indices = ReadU32(colourBlock + 4);
            for (int i = 0; i < 16; ++i) {
                const std::uint32_t x = bx * 4 + i % 4, y = by * 4 + i / 4;
                // Texels of an edge block that fall outside the picture are padding and have no
                // place in out.
                if (x >= width || y >= height) continue;
                std::uint32_t c = colours[(indices >> (2 * i)) & 3];
                if (kind != 1) c = (c & 0x00FFFFFFu) | (alpha[i] << 24);
                out.pixels[static_cast<std::size_t>(y) * width + x] = c;
            }
        }
    }
    return true;
}

// Reads the fixed 128 bytes, a 4-byte magic and a 124-byte header, then passes the reader on
// standing at the first pixel data. Height comes before width in this header.
bool DecodeDds(const std::uint8_t* data, std::size_t size, Image& out) {
    Reader in(data, size);
    const std::uint8_t* h = in.Take(128);
    if (h == nullptr || ReadU32(h) != kDdsMagic || ReadU32(h + 4) != 124) return false;
    const std::uint32_t height = ReadU32(h + 12), width = ReadU32(h + 16);
    if (!SizeIsSane(width, height)) return false;
    const std::uint8_t* pf = h + 76;  // the pixel format record
    const std::uint32_t flags = ReadU32(pf + 4);
    // A four-character code takes precedence over the masks, and one other than the three DXT
    // kinds fails instead of falling through to the masked decoder.
    if ((flags & DDPF_FOURCC) != 0) {
        const std::uint32_t code = ReadU32(pf + 8);
        if (code == FourCc('D', 'X', 'T', '1')) return DecodeDxt(in, width, height, 1, out);
        if (code == FourCc('D', 'X', 'T', '3')) return DecodeDxt(in, width, height, 3, out);
        if (code == FourCc('D', 'X', 'T', '5')) return DecodeDxt(in, width, height, 5, out);
        return false;
    }
    if ((flags & (DDPF_RGB | DDPF_LUMINANCE | DDPF_ALPHA)) == 0) return false;
    const std::uint32_t masks[4] = {ReadU32(pf + 16), ReadU32(pf + 20), ReadU32(pf + 24), ReadU32(pf + 28)};
    return DecodeDdsMasked(in, width, height, flags, ReadU32(pf + 12), masks, out);
}

// --- TGA --------------------------------------------------------------------------

struct TgaHeader {
    std::uint8_t idLength, colourMapType, imageType;
    std::uint16_t mapFirst, mapLength;
    std::uint8_t mapEntryBits;
    std::uint16_t width, height;
    std::uint8_t pixelBits, descriptor;
};

// One stored TGA colour (15/16, 24 or 32 bits, little-endian BGR(A)) as ARGB.
std::uint32_t TgaColour(const std::uint8_t* p, int bits, bool alphaBit) {
    switch (bits) {
        case 15:
        case 16: {
            const std::uint16_t v = ReadU16(p);
            std::uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
            r = (r << 3) | (r >> 2);
            g = (g << 3) | (g >> 2);
            b = (b << 3) | (b >> 2);
            // The top bit counts as alpha only for 16-bit colours whose header declares attribute
            // bits; otherwise the colour is opaque.
            const std::uint32_t a = (bits == 16 && alphaBit) ? ((v & 0x8000) ? 255 : 0) : 255;
            return Argb(a, r, g, b);
        }
        case 24: return Argb(255, p[2], p[1], p[0]);
        default: return Argb(p[3], p[2], p[1], p[0]);
    }
}

bool DecodeTga(const std::uint8_t* data, std::size_t size, Image& out) {
    Reader in(data, size);
    const std::uint8_t* h = in.Take(18);
    if (h == nullptr) return false;
    // Multi-byte fields are read one by one because they sit at odd offsets in the file. Bytes 8
    // to 11, the picture's position on a screen, are passed over.
    const TgaHeader hd{h[0], h[1], h[2], ReadU16(h + 3), ReadU16(h + 5), h[7], ReadU16(h + 12), ReadU16(h + 14), h[16], h[17]};

    // Bit 3 marks run-length packing and the rest names the pixel kind: 1 mapped, 2 true colour, 3
    // grey. Type 10 is thus packed true colour. As TGA has no opening signature, these header
    // checks are what turns away unrelated data.
    const int baseType = hd.imageType & ~8;
    const bool rle = (hd.imageType & 8) != 0;
    if (hd.colourMapType > 1) return false;
    if (baseType != 1 && baseType != 2 && baseType != 3) return false;
    if (!SizeIsSane(hd.width, hd.height)) return false;
    const bool mapped = baseType == 1;
    if (mapped && (hd.colourMapType != 1 || (hd.pixelBits != 8 && hd.pixelBits != 16))) return false;
    if (baseType == 2 && hd.pixelBits != 15 && hd.pixelBits != 16 && hd.pixelBits != 24 && hd.pixelBits != 32)
        return false;
    if (baseType == 3 && hd.pixelBits != 8 && hd.pixelBits != 16) return false;
    const int mapBits = hd.mapEntryBits;
    if (hd.colourMapType == 1 && mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32) return false;
    const int attributeBits = hd.descriptor & 0x0F;

    if (!in.Skip(hd.idLength)) return false;
    std::vector<std::uint32_t> palette;
    if (hd.colourMapType == 1) {
        const std::size_t entryBytes = static_cast<std::size_t>((mapBits + 7) / 8);
        // The map is taken even when the pixels do not use it, because the pixel data starts after
        // it. Entries of 15 bits occupy 2 bytes.
        const std::uint8_t* map = in.Take(entryBytes * hd.mapLength);
        if (map == nullptr) return false;
        if (mapped) {
            palette.resize(hd.mapLength);
            for (std::size_t i = 0; i < palette.size(); ++i)
                palette[i] = TgaColour(map + i * entryBytes, mapBits, attributeBits > 0);
        }
    }

    const std::size_t pixelBytes = static_cast<std::size_t>((hd.pixelBits + 7) / 8);
    const std::uint64_t count = std::uint64_t{hd.width} * hd.height;
    // A run packet of 1 + pixelBytes bytes makes at most 128 pixels.
    if (!rle && count * pixelBytes > in.Left()) return false;
    // Bounds the allocation of the pixel buffer by the file's real length: 1000 bytes left can
    // never justify more than 128000 pixels. Truncated packets are still caught in the loop.
    if (rle && count > std::uint64_t{in.Left()} * 128) return false;

    // Converts one stored pixel, and fails only for a mapped index outside the palette. Map
    // indices count from mapFirst: with mapFirst 16, index 18 reads palette[2]. Testing the lower
    // bound first keeps the unsigned subtraction from wrapping.
    auto toArgb = [&](const std::uint8_t* p, std::uint32_t& pixel) {
        if (mapped) {
            const std::uint32_t index = (pixelBytes == 1 ? p[0] : ReadU16(p));
            if (index < hd.mapFirst || index - hd.mapFirst >= palette.size()) return false;
            pixel = palette[index - hd.mapFirst];
        } else if (baseType == 3) {
            const std::uint32_t l = p[0];
            pixel = Argb(pixelBytes == 2 ? p[1] : 255, l, l, l);
        } else {
            pixel = TgaColour(p, hd.pixelBits, attributeBits > 0);
        }
        return true;
    };

    // Pixels in stored order; placed by the origin bits afterwards.
    std::vector<std::uint32_t> stored(static_cast<std::size_t>(count));
    std::size_t done = 0;
    while (done < count) {
        if (!rle) {
            // Cannot be null here, since the length of unpacked data was checked before the loop.
            const std::uint8_t* p = in.Take(pixelBytes);
            if (!toArgb(p, stored[done])) return false;
            ++done;
            continue;
        }
        const std::uint8_t* packet = in.Take(1);
        if (packet == nullptr) return false;
        // The low seven bits hold the count less one, and the top bit tells a repeated pixel from
        // literal ones: 0x83 repeats one pixel 4 times, 0x03 is followed by 4 separate pixels.
        const std::size_t run = (packet[0] & 0x7F) + 1u;
        // Keeps writes inside stored. Only the whole picture limits a run, so one that continues
        // past the end of a row is accepted.
        if (run > count - done) return false;
        if (packet[0] & 0x80) {
            const std::uint8_t* p = in.Take(pixelBytes);
            std::uint32_t pixel = 0;
            if (p == nullptr || !toArgb(p, pixel)) return false;
            for (std::size_t i = 0; i < run; ++i) stored[done++] = pixel;
        } else {
            for (std::size_t i = 0; i < run; ++i) {
                const std::uint8_t* p = in.Take(pixelBytes);
                if (p == nullptr || !toArgb(p, stored[done])) return false;
                ++done;
            }
        }
    }

    const bool rightToLeft = (hd.descriptor & 0x10) != 0;
    const bool topToBottom = (hd.descriptor & 0x20) != 0;
    Allocate(out, hd.width, hd.height);
    for (std::uint32_t row = 0; row < hd.height; ++row) {
        // Unless bit 0x20 is set, the first stored row is the bottom one: in a picture 3 rows
        // high, row 0 goes to y = 2.
        const std::uint32_t y = topToBottom ? row : hd.height - 1 - row;
        for (std::uint32_t column = 0; column < hd.width; ++column) {
            const std::uint32_t x = rightToLeft ? hd.width - 1 - column : column;
            out.pixels[static_cast<std::size_t>(y) * hd.width + x] =
                stored[static_cast<std::size_t>(row) * hd.width + column];
        }
    }
    return true;
}

// --- BMP, PNG, JPEG through SDL ----------------------------------------------------

bool FromSurface(SDL_Surface* surface, Image& out) {
    if (surface == nullptr) return false;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(surface, SDL_FreeSurface);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    // Checks the size of the surface actually decoded, which need not be taken on the header's
    // word.
    if (argb == nullptr || !SizeIsSane(static_cast<std::uint32_t>(argb->w), static_cast<std::uint32_t>(argb->h)))
        return false;
    Allocate(out, static_cast<std::uint32_t>(argb->w), static_cast<std::uint32_t>(argb->h));
    if (SDL_LockSurface(argb.get()) != 0) return false;
    // Copied by rows because a surface's pitch may be larger than its width times 4, while
    // out.pixels has no gaps.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * argb->w],
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb.get());
    return true;
}

// The size a BMP, PNG or JPEG header states, read before SDL allocates for it: SDL and
// SDL_image take the header's word and ask for the whole picture at once.
struct StatedSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::optional<StatedSize> BmpSize(const std::uint8_t* data, std::size_t size) {
    // The file header (14 bytes), then the info header, which starts with its own size.
    if (size < 26) return std::nullopt;
    const std::uint32_t infoSize = ReadU32(data + 14);
    // This header holds 16-bit sides; the later ones hold signed 32-bit sides at offsets 18 and
    // 22, which end at byte 26, the minimum length required above.
    if (infoSize == 12) return StatedSize{ReadU16(data + 18), ReadU16(data + 20)};  // the oldest header
    if (infoSize < 16) return std::nullopt;
    const auto width = static_cast<std::int32_t>(ReadU32(data + 18));
    const auto height = static_cast<std::int32_t>(ReadU32(data + 22));  // negative: rows from the top
    // INT32_MIN is refused because negating it below would overflow. A height of -480 is reported
    // as 480.
    if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    return StatedSize{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height < 0 ? -height : height)};
}

std::optional<StatedSize> PngSize(const std::uint8_t* data, std::size_t size) {
    // The signature, then the header chunk, which must come first.
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    // The header chunk's data begins at 16: 8 bytes of signature, 4 of chunk length and 4 of chunk
    // type come before it.
    return StatedSize{ReadU32BigEndian(data + 16), ReadU32BigEndian(data + 20)};
}

std::optional<StatedSize> JpegSize(const std::uint8_t* data, std::size_t size) {
    // The segments after the start marker, up to the frame header, which comes before
    // the first scan.
    std::size_t at = 2;
    // Each pass handles one marker and ends at the next one, or returns when the data runs out or
    // breaks the pattern.
    while (true) {
        if (at >= size || data[at] != 0xFF) return std::nullopt;
        while (at < size && data[at] == 0xFF) ++at;  // fill bytes
        if (at >= size) return std::nullopt;
        const std::uint8_t marker = data[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA || size - at < 2) return std::nullopt;  // no frame header
        const std::uint16_t length = ReadU16BigEndian(data + at);
        // The length counts its own two bytes, so a value below 2 is malformed; refusing it also
        // means each step moves forward. Comparing with size - at keeps the jump inside the data.
        if (length < 2 || size - at < length) return std::nullopt;
        // The frame headers share the range C0 to CF with three other segments, C4, C8 and CC,
        // which are skipped by their length like any other.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Precision, height, width, components; a height of 0 is given later, which
            // SDL_image does not read. Grey, colour and CMYK are all it decodes.
            if (length < 8) return std::nullopt;
            const std::uint8_t components = data[at + 7];
            if (components < 1 || components > 4) return std::nullopt;
            return StatedSize{ReadU16BigEndian(data + at + 5), ReadU16BigEndian(data + at + 3)};
        }
        at += length;
    }
}

enum class Kind { Bmp, Png, Jpeg };

bool DecodeWithSdl(const std::uint8_t* data, std::size_t size, Kind kind, Image& out) {
    // SDL_RWFromConstMem takes its size as an int, so anything longer could not be passed on
    // intact.
    if (size > static_cast<std::size_t>(INT32_MAX)) return false;
    const std::optional<StatedSize> stated = kind == Kind::Bmp   ? BmpSize(data, size)
                                             : kind == Kind::Png ? PngSize(data, size)
                                                                 : JpegSize(data, size);
    if (!stated || !SizeIsSane(stated->width, stated->height)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) return false;
    SDL_Surface* surface = nullptr;
    switch (kind) {
        // The 0 tells SDL not to close the stream itself, so that the single SDL_RWclose below
        // serves all three loaders.
        case Kind::Bmp: surface = SDL_LoadBMP_RW(rw, 0); break;
        case Kind::Png: surface = IMG_LoadPNG_RW(rw); break;
        case Kind::Jpeg: surface = IMG_LoadJPG_RW(rw); break;
    }
    SDL_RWclose(rw);
    return FromSurface(surface, out);
}

// The length test comes first, so memcmp never reads beyond a short file.
bool StartsWith(const std::uint8_t* data, std::size_t size, const char* signature, std::size_t length) {
    return size >= length && std::memcmp(data, signature, length) == 0;
}

}  // namespace

// Clears out before anything else, so a failed call leaves an empty Image rather than the previous
// picture.
bool DecodeImage(const std::uint8_t* data, std::size_t size, Image& out) {
    out = Image{};
    if (data == nullptr || size == 0) return false;
    Image picture;
    bool ok;
    if (StartsWith(data, size, "DDS ", 4)) ok = DecodeDds(data, size, picture);
    else if (StartsWith(data, size, "BM", 2)) ok = DecodeWithSdl(data, size, Kind::Bmp, picture);
    else if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) ok = DecodeWithSdl(data, size, Kind::Png, picture);
    else if (StartsWith(data, size, "\xFF\xD8\xFF", 3)) ok = DecodeWithSdl(data, size, Kind::Jpeg, picture);
    else ok = DecodeTga(data, size, picture);
    if (ok) out = std::move(picture);
    return ok;
}

}  // namespace platform
