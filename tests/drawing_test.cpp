// Sprites, animation frames and text drawn on SDL's software renderer and read back:
// every case checks the exact pixels of the frame.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "ArchiveWriter.h"
#include "ImageFile.h"
#include "OutputFile.h"
#include "engine/GameState.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.Ready()); }

    // A picture file written to disk and loaded as a texture.
    Texture Load(const platform::Image& image, const RECT* part = nullptr) {
        test::WritePicture("Data/Test/picture.tga", image);
        Texture t;
        EXPECT_EQ(device.drawer().LoadTexture(&t, "Data\\Test\\picture.tga", part), S_OK);
        loaded.push_back(t);
        return t;
    }

    // Left half red, right half blue.
    static platform::Image Halves(int w, int h) {
        platform::Image image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.pixels[static_cast<std::size_t>(y) * w + x] = x < w / 2 ? kRed : kBlue;
        return image;
    }

    static std::vector<std::uint32_t> Filled(int w, int h, std::uint32_t colour) {
        return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, colour);
    }

    void TearDown() override {
        for (Texture& t : loaded) ReleaseTexture(t);
    }

    test::ScratchDir scratch;
    test::DrawingDevice device;
    std::vector<Texture> loaded;
};

TEST_F(DrawingTest, PictureAtAWholePositionCoversExactlyItsPixels) {
    const platform::Image picture = test::PositionPicture(100, 60);
    const Texture tex = Load(picture);
    EXPECT_EQ(tex.pTexture->Width(), 128);
    device.drawer().DrawSprite(tex, 10, 20, 0, 0);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 10, 20, 100, 60, picture.pixels), "");

    // Centred at (400, 300): the top-left corner is 50 and 30 pixels up and left.
    device.Clear();
    device.drawer().DrawSprite(tex, 400, 300, 0, 1);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 350, 270, 100, 60, picture.pixels), "");
}

TEST_F(DrawingTest, PartRectangleSamplesOnlyItsTexels) {
    const platform::Image picture = test::PositionPicture(100, 60);
    const Texture tex = Load(picture);
    const RECT part{10, 20, 50, 40};
    device.drawer().DrawSprite(tex, 200, 200, 0, 0, 0xFFFFFFFF, nullptr, &part);
    std::vector<std::uint32_t> expected;
    for (int y = 20; y < 40; ++y)
        for (int x = 10; x < 50; ++x) expected.push_back(picture.pixels[static_cast<std::size_t>(y) * 100 + x]);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 200, 200, 40, 20, expected), "");
}

// SDL's software renderer rounds mirrored and turned texture coordinates differently
// from plain ones, by up to a pixel: the seam between the halves may move that much.
// Coverage is exact.
std::string CompareHalves(const std::vector<std::uint32_t>& frame, int x0, int y0, int w, int h, bool seamAcross,
                          std::uint32_t first, std::uint32_t second) {
    std::vector<std::uint32_t> expected;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int along = seamAcross ? y : x, half = (seamAcross ? h : w) / 2;
            std::uint32_t want = along < half ? first : second;
            if (std::abs(along - half) <= 1) {
                const std::uint32_t got = test::PixelAt(frame, x0 + x, y0 + y);
                if (got == first || got == second) want = got;
            }
            expected.push_back(want);
        }
    return test::CompareFrame(frame, x0, y0, w, h, expected);
}

TEST_F(DrawingTest, FlipWithScaleMirrorsAboutTheCentre) {
    const Texture tex = Load(Halves(100, 60));
    const float scale[2] = {2.0f, 3.0f};
    // Top-left (100, 100), so the centre is (150, 130): 200 x 180 around it, mirrored.
    device.drawer().DrawSprite(tex, 100, 100, 1, 0, 0xFFFFFFFF, nullptr, nullptr, scale);
    EXPECT_EQ(CompareHalves(device.Frame(), 50, 40, 200, 180, false, kBlue, kRed), "");
    // Mirrored at its own size.
    device.Clear();
    device.drawer().DrawSprite(tex, 100, 100, 1, 0);
    EXPECT_EQ(CompareHalves(device.Frame(), 100, 100, 100, 60, false, kBlue, kRed), "");
}

TEST_F(DrawingTest, QuarterTurnIsCounterClockwiseOnScreen) {
    const Texture tex = Load(Halves(100, 60));
    device.drawer().DrawSprite(tex, 400, 300, 0, 1, 0xFFFFFFFF, nullptr, nullptr, nullptr, nullptr,
                               static_cast<float>(M_PI / 2));
    // The picture's right (blue) half turns to the top.
    EXPECT_EQ(CompareHalves(device.Frame(), 370, 250, 60, 100, true, kBlue, kRed), "");
}

TEST_F(DrawingTest, CornerColoursAndBrightnessModulateTheTexels) {
    const Texture tex = Load(platform::Image{4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF)});
    SpriteDrawer& d = device.drawer();
    d.SetBrightness(50);
    d.DrawSprite(tex, 0, 0, 0, 0);  // white at half brightness
    const DWORD grey[4] = {0xFF808080, 0xFF808080, 0xFF808080, 0xFF808080};
    d.DrawSprite(tex, 10, 0, 0, 0, 0xFFFFFFFF, grey);  // corner colours, also dimmed
    d.SetBrightness(100);
    const DWORD corners[4] = {kRed, kRed, kBlue, kBlue};
    const RECT whole{0, 0, 4, 4};
    const float big[2] = {16.0f, 16.0f};
    d.DrawSprite(tex, 100, 100, 0, 1, 0xFFFFFFFF, corners, &whole, big);  // 64 x 64, red above blue

    const auto frame = device.Frame();
    EXPECT_EQ(test::PixelAt(frame, 1, 1), 0xFF7F7F7Fu);
    EXPECT_EQ(test::PixelAt(frame, 11, 1), 0xFF404040u);
    const std::uint32_t top = test::PixelAt(frame, 100, 69), bottom = test::PixelAt(frame, 100, 130);
    EXPECT_GT((top >> 16) & 0xFF, 0xF0u) << std::hex << top;
    EXPECT_LT(top & 0xFF, 0x10u) << std::hex << top;
    EXPECT_GT(bottom & 0xFF, 0xF0u) << std::hex << bottom;
    EXPECT_LT((bottom >> 16) & 0xFF, 0x10u) << std::hex << bottom;
}

TEST_F(DrawingTest, SixteenBitDepthKeepsFourBitsAChannel) {
    nScreenDepth = 16;
    platform::Image picture{2, 1, {0xFF123456, 0x0FFFFFFF}};
    const Texture tex = Load(picture);
    device.drawer().DrawSprite(tex, 0, 0, 0, 0);
    // The second texel's alpha rounds down to nothing: it is not drawn at all.
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 2, 1, {0xFF113355, kBlack}), "");
}

// A strip 64 wide and 200 tall with frames of 32 x 32, two to a row: blocks of four
// frames, the last block only 8 rows high. Frame k is filled with colour Code(k).
class AnimationStripTest : public DrawingTest {
protected:
    static std::uint32_t Code(int k) { return 0xFF000000u | static_cast<std::uint32_t>(0x10 + k * 12) << 8; }

    void SetUp() override {
        DrawingTest::SetUp();
        platform::Image strip{64, 200, std::vector<std::uint32_t>(64 * 200)};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 64; ++x) {
                const int block = y / 64, cell = ((y % 64) / 32) * 2 + x / 32;
                strip.pixels[static_cast<std::size_t>(y) * 64 + x] = Code(block * 4 + cell);
            }
        test::WritePicture("Data/Test/strip.dds", strip);
        ASSERT_EQ(device.drawer().LoadTextureSet(&set, "Data\\Test\\strip.dds"), S_OK);
        anim = AnimParams{13, 2, 0.0, 32, 32, 1.0};
    }
    void TearDown() override {
        ReleaseTextureSet(set);
        DrawingTest::TearDown();
    }
    void DrawFrame(double frame) {
        device.Clear();
        anim.Frame = frame;
        device.drawer().DrawAnimation(set, &anim, 100, 100, 0.0, 1, 1, -1.0, 0, 1, 0);
    }

    TextureSet set;
    AnimParams anim;
};

TEST_F(AnimationStripTest, EachFrameComesFromItsBlockColumnAndRow) {
    ASSERT_EQ(set.Textures.size(), 4u);
    EXPECT_EQ(set.Width, 64);
    EXPECT_EQ(set.Height, 64);
    for (int k = 0; k < 12; ++k) {
        DrawFrame(k + 0.75);  // a fractional frame shows its whole part
        EXPECT_EQ(test::CompareFrame(device.Frame(), 100, 100, 32, 32, Filled(32, 32, Code(k))), "") << "frame " << k;
        EXPECT_EQ(anim.Frame, k + 0.75) << "dt 0 leaves the frame";
    }
    // The last block holds rows 192 to 199 of the strip; below them it is transparent.
    DrawFrame(12);
    std::vector<std::uint32_t> expected = Filled(32, 32, kBlack);
    std::fill(expected.begin(), expected.begin() + 32 * 8, Code(12));
    EXPECT_EQ(test::CompareFrame(device.Frame(), 100, 100, 32, 32, expected), "");
}

TEST_F(AnimationStripTest, FrameBeyondTheSetOrOfAnUnfitRecordDrawsNothing) {
    DrawFrame(16);  // would be a fifth texture
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}), "");
    anim.FrameWidth = 128;  // no frame of this size fits a 64-wide set
    DrawFrame(0);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}), "");
    anim.FrameWidth = 0;
    DrawFrame(0);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}), "");
}

TEST_F(AnimationStripTest, AnimatePassAdvancesWithoutDrawing) {
    anim.Frame = 0.0;
    device.drawer().DrawAnimation(set, &anim, 100, 100, 2.0, 0, 1, -1.0, 0, 1, 0);
    EXPECT_EQ(anim.Frame, 2.0);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}), "");
    // A copy of the set drew and was destroyed; the set itself still draws.
    { TextureSet copy = set; device.drawer().DrawAnimation(copy, &anim, 100, 100, 0.0, 1, 1, -1.0, 0, 1, 0); }
    DrawFrame(1);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 100, 100, 32, 32, Filled(32, 32, Code(1))), "");
}

TEST_F(DrawingTest, SmoothQuadsBetweenPointQuadsOfOneTextureKeepTheirOwnFilter) {
    // A 2 x 1 texture black | white, stretched to 64 x 32: point filtering gives two hard
    // halves, linear filtering a ramp. Point, linear, point again: each keeps its own.
    const Texture tex = Load(platform::Image{2, 1, {kBlack, 0xFFFFFFFF}});
    const float stretch[2] = {32.0f, 32.0f};
    SpriteDrawer& d = device.drawer();
    for (int i = 0; i < 3; ++i)
        d.DrawSprite(tex, 100 + 100 * i, 100, 0, 1, 0xFFFFFFFF, nullptr, nullptr, stretch, nullptr, 0.0f, i == 1);
    const auto frame = device.Frame();
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t nearLeftQuarter = test::PixelAt(frame, 100 + 100 * i - 10, 100) & 0xFF;
        if (i == 1) EXPECT_GT(nearLeftQuarter, 0x20u) << "the smooth quad ramps";
        else EXPECT_EQ(nearLeftQuarter, 0u) << "quad " << i << " stays pixel-exact";
    }
}

TEST_F(DrawingTest, PicturesFromTheArchiveAndFromDiskAndTheFrameRate) {
    // The archive holds one picture; the strip comes from disk.
    const platform::Image picture = test::PositionPicture(40, 30);
    toolkit::Image packed(40, 30);
    packed.pixels = picture.pixels;
    toolkit::WriteFileAtomically(
        "Data/data.arf",
        arfpack::BuildArchive({{"Data\\Game\\Packed.tga", toolkit::EncodeTga(packed), 0x5C}}, 0x1234ABCD));
    test::WritePicture("Data/Game/Strip.dds", platform::Image{16, 32, std::vector<std::uint32_t>(16 * 32, kBlue)});

    SpriteDrawer& d = device.drawer();
    Texture tex;
    TextureSet strip;
    ASSERT_EQ(d.LoadTexture(&tex, "Data\\Game\\Packed.tga"), S_OK);
    ASSERT_EQ(d.LoadTextureSet(&strip, "Data\\Game\\Strip.dds"), S_OK);
    loaded.push_back(tex);
    AnimParams anim{1, 1, 1.0, 16, 16, 1.0};
    d.DrawSprite(tex, 300, 300, 0, 0);
    d.DrawAnimation(strip, &anim, 500, 300, 0.0, 1, 1, -1.0, 0, 1, 0);
    d.DrawFPS(5, 5, 0xFFFF0000);

    const auto frame = device.Frame();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(test::PixelAt(frame, 300 + x, 300 + y), picture.pixels[static_cast<std::size_t>(y) * 40 + x]);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(test::PixelAt(frame, 500 + x, 300 + y), kBlue);
    // The frame-rate text is red, about 12 pixels high, below and right of (5, 5).
    int red = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::uint32_t p = test::PixelAt(frame, x, y);
            if (p == kBlack) continue;
            EXPECT_GE(x, 5);
            EXPECT_GE(y, 5);
            EXPECT_LT(y, 5 + 12);
            EXPECT_EQ(p & 0xFFFF, 0u) << "only red in the text";
            ++red;
        }
    EXPECT_GT(red, 5);
    ReleaseTextureSet(strip);
}

}  // namespace
