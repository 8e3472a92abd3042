// Picture decoding by content: small fixtures of every format and row order decode to
// known pixels, and damaged files fail without reading outside their bytes.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "platform/image.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The 3 x 2 picture every fixture holds (ARGB, rows from the top).
const std::vector<std::uint32_t> kPixels = {
    0xFFFF0000, 0xFF00FF00, 0xFF0000FF,  //
    0x80FFFFFF, 0x00000000, 0xFF102030,
};

void Put16(Bytes& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

platform::Image Decode(const Bytes& bytes) {
    platform::Image image;
    EXPECT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
    return image;
}

void ExpectPicture(const platform::Image& image, const std::vector<std::uint32_t>& pixels, int w, int h) {
    EXPECT_EQ(image.width, w);
    EXPECT_EQ(image.height, h);
    EXPECT_EQ(image.pixels, pixels);
}

// --- TGA ----------------------------------------------------------------------------

struct TgaLayout {
    const char* name;
    bool top;    // rows stored from the top
    bool right;  // columns stored from the right
};

Bytes TgaHeader(int type, int mapType, int mapLength, int mapBits, int bits, int descriptor) {
    Bytes out = {0, static_cast<std::uint8_t>(mapType), static_cast<std::uint8_t>(type)};
    Put16(out, 0);
    Put16(out, mapLength);
    out.push_back(static_cast<std::uint8_t>(mapBits));
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 3);
    Put16(out, 2);
    out.push_back(static_cast<std::uint8_t>(bits));
    out.push_back(static_cast<std::uint8_t>(descriptor));
    return out;
}

// kPixels in the stored order of the layout.
std::vector<std::uint32_t> StoredOrder(const TgaLayout& layout) {
    std::vector<std::uint32_t> stored;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const int y = layout.top ? row : 1 - row, x = layout.right ? 2 - column : column;
            stored.push_back(kPixels[static_cast<std::size_t>(y) * 3 + x]);
        }
    return stored;
}

void PutBgra(Bytes& out, std::uint32_t p) { Put32(out, p); }

int Descriptor(const TgaLayout& l, int alphaBits) { return alphaBits | (l.right ? 0x10 : 0) | (l.top ? 0x20 : 0); }

const TgaLayout kLayouts[] = {
    {"bottom-left", false, false}, {"top-left", true, false}, {"bottom-right", false, true}, {"top-right", true, true}};

TEST(TgaTest, TrueColourInEveryRowAndColumnOrder) {
    for (const TgaLayout& layout : kLayouts) {
        Bytes plain = TgaHeader(2, 0, 0, 0, 32, Descriptor(layout, 8));
        for (std::uint32_t p : StoredOrder(layout)) PutBgra(plain, p);
        ExpectPicture(Decode(plain), kPixels, 3, 2);

        // Run-length encoded: a run of one pixel then a raw packet, per row and across.
        Bytes rle = TgaHeader(10, 0, 0, 0, 32, Descriptor(layout, 8));
        const auto stored = StoredOrder(layout);
        rle.push_back(0x80);  // run of 1
        PutBgra(rle, stored[0]);
        rle.push_back(0x04);  // 5 raw pixels, across the row end
        for (std::size_t i = 1; i < 6; ++i) PutBgra(rle, stored[i]);
        ExpectPicture(Decode(rle), kPixels, 3, 2);
        SCOPED_TRACE(layout.name);
    }
}

TEST(TgaTest, TwentyFourAndSixteenBitPixels) {
    // 24 bits: opaque.
    Bytes t24 = TgaHeader(2, 0, 0, 0, 24, 0x20);
    for (std::uint32_t p : kPixels) {
        t24.push_back(static_cast<std::uint8_t>(p));
        t24.push_back(static_cast<std::uint8_t>(p >> 8));
        t24.push_back(static_cast<std::uint8_t>(p >> 16));
    }
    std::vector<std::uint32_t> opaque = kPixels;
    for (auto& p : opaque) p |= 0xFF000000u;
    ExpectPicture(Decode(t24), opaque, 3, 2);

    // 16 bits, one attribute bit: A1R5G5B5, five bits widened to eight.
    Bytes t16 = TgaHeader(2, 0, 0, 0, 16, 0x21);
    for (unsigned v : {0xFC00u, 0x83E0u, 0x801Fu, 0x7FFFu, 0x0000u, 0x8421u}) Put16(t16, v);
    ExpectPicture(Decode(t16), {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00FFFFFF, 0x00000000, 0xFF080808}, 3, 2);
}

TEST(TgaTest, ColourMappedAndGreyPictures) {
    // Colour-mapped: 24-bit map of four entries, 8-bit indices; RLE too.
    const std::uint32_t map[4] = {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC};
    auto withMap = [&](int type) {
        Bytes out = TgaHeader(type, 1, 4, 24, 8, 0x20);
        for (std::uint32_t c : map) {
            out.push_back(static_cast<std::uint8_t>(c));
            out.push_back(static_cast<std::uint8_t>(c >> 8));
            out.push_back(static_cast<std::uint8_t>(c >> 16));
        }
        return out;
    };
    const std::vector<std::uint32_t> mapped = {map[0], map[1], map[2], map[3], map[3], map[0]};
    Bytes t1 = withMap(1);
    for (int i : {0, 1, 2, 3, 3, 0}) t1.push_back(static_cast<std::uint8_t>(i));
    ExpectPicture(Decode(t1), mapped, 3, 2);
    Bytes t9 = withMap(9);
    for (int v : {0x02, 0, 1, 2, 0x81, 3, 0x00, 0}) t9.push_back(static_cast<std::uint8_t>(v));
    ExpectPicture(Decode(t9), mapped, 3, 2);
    // An index past the map is a damaged file.
    Bytes bad = withMap(1);
    for (int i : {0, 1, 2, 3, 4, 0}) bad.push_back(static_cast<std::uint8_t>(i));
    platform::Image image;
    EXPECT_FALSE(platform::DecodeImage(bad.data(), bad.size(), image));

    // Grey, 8 bits, plain and RLE.
    const std::vector<std::uint32_t> grey = {0xFF000000, 0xFF404040, 0xFF808080, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF101010};
    Bytes t3 = TgaHeader(3, 0, 0, 0, 8, 0x20);
    for (int v : {0x00, 0x40, 0x80, 0xFF, 0xFF, 0x10}) t3.push_back(static_cast<std::uint8_t>(v));
    ExpectPicture(Decode(t3), grey, 3, 2);
    Bytes t11 = TgaHeader(11, 0, 0, 0, 8, 0x20);
    for (int v : {0x02, 0x00, 0x40, 0x80, 0x81, 0xFF, 0x00, 0x10}) t11.push_back(static_cast<std::uint8_t>(v));
    ExpectPicture(Decode(t11), grey, 3, 2);
}

TEST(TgaTest, TheDataToolsPicturesReadBack) {
    toolkit::Image picture(3, 2);
    picture.pixels = kPixels;
    ExpectPicture(Decode(toolkit::EncodeTga(picture)), kPixels, 3, 2);
    ExpectPicture(Decode(toolkit::EncodeDds(picture)), kPixels, 3, 2);
}

// --- DDS ----------------------------------------------------------------------------

Bytes DdsHeader(int w, int h, std::uint32_t flags, std::uint32_t fourCc, int bits, std::uint32_t r, std::uint32_t g,
                std::uint32_t b, std::uint32_t a) {
    Bytes out;
    Put32(out, 0x20534444);
    Put32(out, 124);
    Put32(out, 0x1007);
    Put32(out, static_cast<std::uint32_t>(h));
    Put32(out, static_cast<std::uint32_t>(w));
    for (int i = 0; i < 14; ++i) Put32(out, 0);  // pitch, depth, mip count, reserved
    Put32(out, 32);
    Put32(out, flags);
    Put32(out, fourCc);
    Put32(out, static_cast<std::uint32_t>(bits));
    Put32(out, r);
    Put32(out, g);
    Put32(out, b);
    Put32(out, a);
    Put32(out, 0x1000);
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    return out;
}

TEST(DdsTest, UncompressedPixelsWithBitMasks) {
    // 24 bits, masks R 0xFF0000 G 0xFF00 B 0xFF: stored B, G, R.
    Bytes d24 = DdsHeader(3, 2, 0x40, 0, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    for (std::uint32_t p : kPixels) {
        d24.push_back(static_cast<std::uint8_t>(p));
        d24.push_back(static_cast<std::uint8_t>(p >> 8));
        d24.push_back(static_cast<std::uint8_t>(p >> 16));
    }
    std::vector<std::uint32_t> opaque = kPixels;
    for (auto& p : opaque) p |= 0xFF000000u;
    ExpectPicture(Decode(d24), opaque, 3, 2);

    // 32 bits in another channel order: A B G R.
    Bytes abgr = DdsHeader(3, 2, 0x41, 0, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    for (std::uint32_t p : kPixels)
        Put32(abgr, (p & 0xFF00FF00u) | ((p >> 16) & 0xFF) | ((p & 0xFF) << 16));
    ExpectPicture(Decode(abgr), kPixels, 3, 2);

    // 16 bits A4R4G4B4: four bits widened to eight.
    Bytes argb4 = DdsHeader(2, 1, 0x41, 0, 16, 0x0F00, 0x00F0, 0x000F, 0xF000);
    Put16(argb4, 0xF800);
    Put16(argb4, 0x8F0F);
    ExpectPicture(Decode(argb4), {0xFF880000, 0x88FF00FF}, 2, 1);
}

std::uint32_t FourCc(const char* c) {
    return std::uint32_t(std::uint8_t(c[0])) | std::uint32_t(std::uint8_t(c[1])) << 8 |
           std::uint32_t(std::uint8_t(c[2])) << 16 | std::uint32_t(std::uint8_t(c[3])) << 24;
}

// One 4 x 4 colour block: endpoints red (0xF800) and blue (0x001F), the first row
// indices 0, 1, 2, 3, the rest 0.
void PutColourBlock(Bytes& out, unsigned c0, unsigned c1) {
    Put16(out, c0);
    Put16(out, c1);
    Put32(out, 0x000000E4);  // row 0: 0, 1, 2, 3
}

TEST(DdsTest, CompressedBlocks) {
    // DXT1, four-colour mode (first endpoint greater), 4 x 4, then 2 x 2 from one block.
    Bytes dxt1 = DdsHeader(4, 4, 0x4, FourCc("DXT1"), 0, 0, 0, 0, 0);
    PutColourBlock(dxt1, 0xF800, 0x001F);
    const platform::Image four = Decode(dxt1);
    ASSERT_EQ(four.pixels.size(), 16u);
    EXPECT_EQ(four.pixels[0], 0xFFFF0000u);
    EXPECT_EQ(four.pixels[1], 0xFF0000FFu);
    EXPECT_EQ(four.pixels[2], 0xFFAA0055u);  // two thirds red
    EXPECT_EQ(four.pixels[3], 0xFF5500AAu);
    EXPECT_EQ(four.pixels[4], 0xFFFF0000u);

    // Three-colour mode: the fourth index is transparent black.
    Bytes dxt1t = DdsHeader(2, 2, 0x4, FourCc("DXT1"), 0, 0, 0, 0, 0);
    PutColourBlock(dxt1t, 0x001F, 0xF800);
    ExpectPicture(Decode(dxt1t), {0xFF0000FF, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF}, 2, 2);
    Bytes dxt1t4 = DdsHeader(4, 1, 0x4, FourCc("DXT1"), 0, 0, 0, 0, 0);
    PutColourBlock(dxt1t4, 0x001F, 0xF800);
    ExpectPicture(Decode(dxt1t4), {0xFF0000FF, 0xFFFF0000, 0xFF7F007F, 0x00000000}, 4, 1);

    // DXT3: explicit four-bit alpha, row 0 = 0, 5, 10, 15.
    Bytes dxt3 = DdsHeader(4, 1, 0x4, FourCc("DXT3"), 0, 0, 0, 0, 0);
    Put16(dxt3, 0xFA50);
    Put16(dxt3, 0);
    Put32(dxt3, 0);
    PutColourBlock(dxt3, 0xF800, 0x001F);
    ExpectPicture(Decode(dxt3), {0x00FF0000, 0x550000FF, 0xAAAA0055, 0xFF5500AA}, 4, 1);

    // DXT5: alpha endpoints 255 and 0, row 0 indices 0, 1, 2, 7 (eight-level mode).
    Bytes dxt5 = DdsHeader(4, 1, 0x4, FourCc("DXT5"), 0, 0, 0, 0, 0);
    dxt5.push_back(255);
    dxt5.push_back(0);
    const std::uint64_t indices = 0u | (1u << 3) | (2u << 6) | (7u << 9);
    for (int i = 0; i < 6; ++i) dxt5.push_back(static_cast<std::uint8_t>(indices >> (8 * i)));
    PutColourBlock(dxt5, 0xF800, 0x001F);
    ExpectPicture(Decode(dxt5), {0xFFFF0000, 0x000000FF, 0xDAAA0055, 0x245500AA}, 4, 1);
}

// --- BMP, PNG, JPEG -----------------------------------------------------------------

Bytes SaveWithSdl(const std::function<int(SDL_Surface*, SDL_RWops*)>& save, const std::vector<std::uint32_t>& pixels,
                  int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, &pixels[static_cast<std::size_t>(y) * w],
                    static_cast<std::size_t>(w) * 4);
    SDL_UnlockSurface(surface);
    Bytes buffer(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(save(surface, rw), 0) << SDL_GetError();
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return buffer;
}

TEST(SdlFormatsTest, BmpPngAndJpegByTheirSignatures) {
    const std::vector<std::uint32_t> opaque = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF102030};
    const Bytes bmp = SaveWithSdl([](SDL_Surface* s, SDL_RWops* rw) { return SDL_SaveBMP_RW(s, rw, 0); }, opaque, 3, 2);
    ExpectPicture(Decode(bmp), opaque, 3, 2);

    const Bytes png = SaveWithSdl([](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); }, kPixels, 3, 2);
    ExpectPicture(Decode(png), kPixels, 3, 2);

    // JPEG is lossy: a flat picture comes back close to its colour.
    const std::vector<std::uint32_t> flat(64, 0xFF3080C0);
    const Bytes jpeg = SaveWithSdl([](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, 95); }, flat, 8, 8);
    const platform::Image decoded = Decode(jpeg);
    ASSERT_EQ(decoded.pixels.size(), 64u);
    for (std::uint32_t p : decoded.pixels)
        for (int shift : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((p >> shift) & 0xFF), (0xFF3080C0 >> shift) & 0xFF, 6);
}

// --- Damaged files ------------------------------------------------------------------

TEST(DamagedImageTest, TruncatedAndGarbageFilesFail) {
    toolkit::Image picture(5, 4, 0xFF123456);
    Bytes dxt5 = DdsHeader(8, 8, 0x4, FourCc("DXT5"), 0, 0, 0, 0, 0);
    dxt5.resize(dxt5.size() + 4 * 16, 0);
    Bytes rle = TgaHeader(10, 0, 0, 0, 32, 0x28);
    for (int i = 0; i < 6; ++i) {
        rle.push_back(0x80);
        PutBgra(rle, kPixels[static_cast<std::size_t>(i)]);
    }
    const Bytes png =
        SaveWithSdl([](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); }, kPixels, 3, 2);
    const struct {
        const char* name;
        Bytes bytes;
        bool everyCutFails;  // a PNG without its closing chunk may still be whole
    } files[] = {{"dds", toolkit::EncodeDds(picture), true}, {"tga", toolkit::EncodeTga(picture), true},
                 {"dxt5", dxt5, true}, {"rle", rle, true}, {"png", png, false}};
    for (const auto& file : files) {
        // Each cut goes into a copy of exactly its size, so a read past the end shows.
        for (std::size_t size = 0; size < file.bytes.size(); ++size) {
            std::vector<std::uint8_t> cut(file.bytes.begin(), file.bytes.begin() + static_cast<std::ptrdiff_t>(size));
            platform::Image image;
            const bool decoded = platform::DecodeImage(cut.data(), cut.size(), image);
            if (file.everyCutFails) {
                EXPECT_FALSE(decoded) << file.name << " cut to " << size;
            } else if (decoded) {
                EXPECT_EQ(image.pixels.size(), 6u);
            }
        }
    }

    // A header claiming a huge picture, an unknown TGA type and a DDS of no known kind.
    Bytes huge = TgaHeader(10, 0, 0, 0, 32, 0x28);
    huge[12] = huge[13] = huge[14] = huge[15] = 0xFF;
    Bytes unknownType = TgaHeader(4, 0, 0, 0, 32, 0x28);
    unknownType.resize(unknownType.size() + 24, 0);
    Bytes dx10 = DdsHeader(3, 2, 0x4, FourCc("DX10"), 0, 0, 0, 0, 0);
    dx10.resize(dx10.size() + 64, 0);
    for (const Bytes& bytes : {huge, unknownType, dx10, Bytes{'B', 'M', 1, 2, 3}, Bytes(100, 0xFF)}) {
        platform::Image image;
        EXPECT_FALSE(platform::DecodeImage(bytes.data(), bytes.size(), image));
        EXPECT_EQ(image.width, 0);
    }
}

// --- Pictures larger than the game can take -----------------------------------------

void Put32BigEndian(Bytes& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A 62-byte BMP: the file header, the info header and a two-colour palette.
Bytes BmpHeader(std::int32_t w, std::int32_t h) {
    Bytes out = {'B', 'M'};
    Put32(out, 62);
    Put32(out, 0);
    Put32(out, 62);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(w));
    Put32(out, static_cast<std::uint32_t>(h));
    Put16(out, 1);
    Put16(out, 1);  // one bit a pixel
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0xFFFFFF);
    return out;
}

// The signature and the header chunk of a PNG.
Bytes PngHeader(std::uint32_t w, std::uint32_t h) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Put32BigEndian(out, 13);
    out.insert(out.end(), {'I', 'H', 'D', 'R'});
    Put32BigEndian(out, w);
    Put32BigEndian(out, h);
    out.insert(out.end(), {8, 6, 0, 0, 0});
    Put32BigEndian(out, 0);
    return out;
}

// A JPEG up to its frame header: a comment segment first, then the frame.
Bytes JpegHeader(std::uint16_t w, std::uint16_t h) {
    Bytes out = {0xFF, 0xD8, 0xFF, 0xFE, 0x00, 0x05, 'a', 'b', 'c', 0xFF, 0xC0, 0x00, 0x11, 8};
    out.insert(out.end(), {static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(w >> 8),
                           static_cast<std::uint8_t>(w), 3});
    for (std::uint8_t c = 1; c <= 3; ++c) out.insert(out.end(), {c, 0x11, 0});
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

// The most memory the process has held so far, in KB.
long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The header's word is checked before SDL or SDL_image ask for memory: a BMP of a few
// bytes claiming 65536 x 327680 pixels once made the game ask for 21 GB.
TEST(ImageBoundsTest, HeadersClaimingPicturesPastTheBoundsAreRefused) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"BMP of 65536 x 327680", BmpHeader(65536, 327680)},
        {"BMP one pixel too wide", BmpHeader(8193, 1)},
        {"BMP of rows from the top, over 4 megapixels", BmpHeader(2048, -2049)},
        {"BMP of no width", BmpHeader(0, 5)},
        {"PNG of 70000 x 70000", PngHeader(70000, 70000)},
        {"PNG one pixel too high", PngHeader(1, 8193)},
        {"JPEG of 65000 x 65000", JpegHeader(65000, 65000)},
        {"JPEG over 4 megapixels", JpegHeader(4096, 1025)},
        {"JPEG whose height comes later", JpegHeader(16, 0)},
    };
    for (const auto& c : cases) {
        const long before = PeakResidentKb();
        platform::Image image;
        EXPECT_FALSE(platform::DecodeImage(c.bytes.data(), c.bytes.size(), image)) << c.name;
        EXPECT_LT(PeakResidentKb() - before, 64 * 1024) << c.name << ": refused only after taking the memory";
    }
}

TEST(ImageBoundsTest, PicturesAtTheSideBoundStillDecode) {
    const std::vector<std::uint32_t> row(platform::kMaxImageSide, 0xFF204060);
    const int w = platform::kMaxImageSide;
    const Bytes files[] = {
        SaveWithSdl([](SDL_Surface* s, SDL_RWops* rw) { return SDL_SaveBMP_RW(s, rw, 0); }, row, w, 1),
        SaveWithSdl([](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); }, row, w, 1),
        SaveWithSdl([](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, 90); }, row, w, 1),
    };
    for (const Bytes& file : files) {
        const platform::Image image = Decode(file);
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, 1);
    }
}

}  // namespace
