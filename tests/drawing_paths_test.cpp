// The picture device's fast paths change no pixel: an upright mirrored quad is the exact
// mirror image of the plain one, a quad that reads only opaque texels draws as it would
// blended, and the system font's kept pictures are the pictures it would render again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "support/AllocationCount.h"
#include "support/DrawingDevice.h"

namespace {

// Checks the picture device by drawing the same thing in two ways and requiring the frames to
// agree pixel for pixel. Textures go through `Make`, which puts a small picture in a larger square
// texture, and `Draw` turns one entry of `kWays` into a sprite call, so the blending and mirroring
// tests cover the same table. The text test works on the shared system font instead and counts
// heap allocations to tell a kept picture from one rendered anew. That test depends on its order
// of draws, since each new text may push out an older one.
constexpr int kSide = 128;

class DrawingPathsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.Ready()); }
    // Textures are released here, while `device` is still alive; members are destroyed only after
    // TearDown.
    void TearDown() override {
        for (Texture& t : made) ReleaseTexture(t);
    }

    // The picture at the top left of a kSide texture, the rest clear but for `padding`
    // at the far corner.
    Texture Make(const platform::Image& picture, std::uint32_t padding = 0) {
        // The copy below strides by kSide on one side and by the picture's width on the other, so
        // a picture may be at most 128 on a side.
        std::vector<std::uint32_t> texels(kSide * kSide, 0);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                texels[static_cast<std::size_t>(y) * kSide + x] = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
        // Written after the picture, so a picture that fills the whole texture gives up its
        // bottom-right pixel to `padding`.
        texels.back() = padding;
        Texture t;
        t.pTexture = pd3dDevice->CreateTexture(kSide, kSide, texels.data(), platform::TexelDepth::Full);
        t.Width = picture.width;
        t.Height = picture.height;
        // The picture's share of the texture: 80 by 50 gives uMax 0.625 and vMax 0.390625, which
        // keeps a whole-picture quad out of the padding.
        t.uMax = static_cast<float>(picture.width) / kSide;
        t.vMax = static_cast<float>(picture.height) / kSide;
        t.Rect = RECT{0, 0, picture.width, picture.height};
        made.push_back(t);
        return t;
    }

    test::DrawingDevice device;
    std::vector<Texture> made;
};

// One way of drawing a sprite. `flip` is honoured by the blending test only; the mirroring test
// draws each way it keeps both unflipped and flipped.
struct Way {
    const char* name;
    double x, y;
    int flip;
    float scale[2];  // 0: none
    DWORD colour;
    RECT part;  // empty: the whole picture
    int smooth;
    bool clearPart = false;  // part of the quad shows the clear padding
};

// Positions assume an 80 by 50 picture. The part from 70 to 90 and 20 to 55 therefore reads ten
// columns and five rows of padding.
constexpr Way kWays[] = {
    {"plain", 10, 20, 0, {0, 0}, 0xFFFFFFFF, {}, 0},
    {"between pixels, mirrored", 10.4, 20.6, 1, {0, 0}, 0xFFFFFFFF, {}, 0},
    {"scaled and tinted, mirrored", 100, 100, 1, {2, 3}, 0xFFC08040, {}, 0},
    {"scaled unevenly", 200, 150, 0, {1.5f, 0.7f}, 0xFFFFFFFF, {}, 0},
    {"smoothed", 300, 50, 1, {1.75f, 1.75f}, 0xFFFFFFFF, {}, 1},
    {"a part, mirrored", 50, 300, 1, {0, 0}, 0xFFFFFFFF, {10, 5, 40, 30}, 0},
    {"a part reaching into the padding", 420, 300, 0, {0, 0}, 0xFFFFFFFF, {70, 20, 90, 55}, 0, true},
    {"translucent", 500, 400, 0, {0, 0}, 0x80FFFFFF, {}, 0},
};

void Draw(SpriteDrawer& d, const Texture& tex, const Way& way, int flip) {
    // An empty part or a zero scale becomes a null pointer, so the table's zeros never reach the
    // drawer as real sizes.
    const bool part = way.part.right > way.part.left;
    d.DrawSprite(tex, way.x, way.y, flip, 0, way.colour, nullptr, part ? &way.part : nullptr,
                 way.scale[0] != 0.0f ? way.scale : nullptr, nullptr, 0.0f, way.smooth);
}

TEST_F(DrawingPathsTest, OpaquePicturesDrawAsTheyWouldBlended) {
    const platform::Image picture = test::PositionPicture(80, 50);
    const Texture opaque = Make(picture);
    // The odd texel sits at (127, 127), outside everything `kWays` reads, so the two textures
    // should give equal pixels however the device chooses to draw them.
    const Texture blended = Make(picture, 0x80FFFFFF);  // one texel that is neither clear nor opaque
    // Over a background of many colours, where blending would show.
    const Texture background = Make(test::PositionPicture(kSide, kSide));
    // 800 / 128 = 6.25 and 600 / 128 = 4.6875 stretch the background over the whole frame.
    const float fill[2] = {800.0f / kSide, 600.0f / kSide};
    const float topLeft[2] = {0.0f, 0.0f};
    SpriteDrawer& d = device.drawer();
    for (const Way& way : kWays) {
        std::vector<std::uint32_t> frames[2];
        for (int i = 0; i < 2; ++i) {
            // Drawn afresh before each quad, so both frames start from the same pixels and nothing
            // of the previous way shows.
            d.DrawSprite(background, 0, 0, 0, 0, 0xFFFFFFFF, nullptr, nullptr, fill, topLeft);
            Draw(d, i == 0 ? opaque : blended, way, way.flip);
            frames[i] = device.Frame();
        }
        EXPECT_EQ(test::CompareFrame(frames[0], 0, 0, 800, 600, frames[1]), "") << way.name;
    }
}

TEST_F(DrawingPathsTest, APartReachingIntoTheClearPaddingLeavesTheBackgroundThere) {
    const Texture picture = Make(platform::Image{20, 10, std::vector<std::uint32_t>(200, 0xFF00FF00)});
    // Ten columns wider than the picture: columns 20 to 29 are clear, and the frame must stay
    // black there.
    const RECT wider{0, 0, 30, 10};
    device.drawer().DrawSprite(picture, 100, 100, 0, 0, 0xFFFFFFFF, nullptr, &wider);
    std::vector<std::uint32_t> expected(30 * 10, 0xFF000000);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) expected[static_cast<std::size_t>(y) * 30 + x] = 0xFF00FF00;
    EXPECT_EQ(test::CompareFrame(device.Frame(), 100, 100, 30, 10, expected), "");
}

TEST_F(DrawingPathsTest, AnUprightMirroredQuadIsTheMirrorImageOfThePlainOne) {
    const Texture tex = Make(test::PositionPicture(80, 50));
    SpriteDrawer& d = device.drawer();
    for (const Way& way : kWays) {
        // With clear padding the lit pixels cover only part of the quad, and mirroring moves them
        // to its other side, so the box measured below would not fit.
        if (way.colour >> 24 != 0xFF || way.clearPart) continue;
        std::vector<std::uint32_t> frames[2];
        for (int flip = 0; flip < 2; ++flip) {
            device.Clear();
            Draw(d, tex, way, flip);
            frames[flip] = device.Frame();
        }
        // The covered rectangle, mirrored in place.
        int left = 800, right = -1, top = 600, bottom = -1;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (test::PixelAt(frames[0], x, y) != 0xFF000000) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // The box starts inside out, so a frame with nothing lit fails here instead of comparing
        // an empty area.
        ASSERT_GE(right, left) << way.name;
        std::vector<std::uint32_t> mirrored;
        // Column x takes its pixel from left + right - x: with a box from 10 to 89, column 10
        // reads column 89.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) mirrored.push_back(test::PixelAt(frames[0], left + right - x, y));
        EXPECT_EQ(test::CompareFrame(frames[1], left, top, right - left + 1, bottom - top + 1, mirrored), "")
            << way.name;
    }
}

TEST_F(DrawingPathsTest, TextsDrawnInTurnAreRenderedOnceEach) {
    ASSERT_TRUE(pSystemFont);
    const char* texts[] = {"60.00", "Level 4 of 7", "59.94"};
    auto drawAll = [&] {
        device.Clear();
        for (int i = 0; i < 3; ++i) pSystemFont->DrawText(*pd3dDevice, texts[i], 10, 10 + 20 * i, 0xFFFFFFFF);
        return device.Frame();
    };
    const std::vector<std::uint32_t> first = drawAll();
    std::size_t allocations = 0;
    for (int round = 0; round < 5; ++round) {
        test::AllocationCount count;
        // The draw is repeated by hand because `drawAll` also returns a frame, whose vector would
        // add to the count.
        for (int i = 0; i < 3; ++i) pSystemFont->DrawText(*pd3dDevice, texts[i], 10, 10 + 20 * i, 0xFFFFFFFF);
        allocations += count.Allocations();
    }
    EXPECT_EQ(allocations, 0u) << "kept pictures are drawn as they are";
    EXPECT_EQ(test::CompareFrame(drawAll(), 0, 0, 800, 600, first), "");

    // A colour of its own is a picture of its own; eight other texts push the first out.
    auto allocationsToDraw = [&](const std::string& text, std::uint32_t colour) {
        // Counting starts after the caller has built the string, so that conversion is not
        // counted.
        test::AllocationCount count;
        pSystemFont->DrawText(*pd3dDevice, text, 10, 10, colour);
        return count.Allocations();
    };
    EXPECT_GT(allocationsToDraw(texts[0], 0xFFFF0000), 0u);
    for (int i = 0; i < 8; ++i) allocationsToDraw(std::to_string(i), 0xFFFFFFFF);
    // Since this text was last drawn in white, eleven other pictures have been: two texts, the red
    // one and eight digits.
    EXPECT_GT(allocationsToDraw(texts[0], 0xFFFFFFFF), 0u) << "made again after it was pushed out";
    EXPECT_EQ(test::CompareFrame(drawAll(), 0, 0, 800, 600, first), "");
}

}  // namespace
