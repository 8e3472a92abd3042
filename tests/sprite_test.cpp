// The sprite drawer's arithmetic without a device: the vertices it writes, the way it
// advances animations, and the screen-shake slots.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/SpriteDrawer.h"

namespace {

// A vertex position in device units, with the origin at the screen centre and y pointing up.
struct Corner {
    float x, y;
};

// Draws into the sprite vertex buffer without a device and reads the four vertices back. The
// picture is 100 x 60 inside a 128 x 128 texture, so uMax and vMax are below 1 and a mix-up of
// picture size and texture size shows in the results.
class SpriteVertexTest : public ::testing::Test {
protected:
    void SetUp() override {
        nScreenWidth = 800;
        nScreenHeight = 600;
        drawer.CreateVB();
        tex.Width = 100;
        tex.Height = 60;
        tex.uMax = 100.0f / 128.0f;
        tex.vMax = 60.0f / 128.0f;
    }
    // The two buffers, the brightness and the shake state are globals that outlive the fixture, so
    // they are put back here for the tests that follow.
    void TearDown() override {
        pSpriteVB.reset();
        pViewportVB.reset();
        fBrightness = 100.0;
        bShake = 0;
        drawer.ResetShakes();
    }
    // Vertices run clockwise on screen from the top-left for a plain sprite: top-left, top-right,
    // bottom-right, bottom-left. A flip or a turn moves the positions but not this order.
    static void ExpectCorners(const Corner (&want)[4]) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(pSpriteVB->vertices[i].x, want[i].x, 1e-4) << "corner " << i;
            EXPECT_NEAR(pSpriteVB->vertices[i].y, want[i].y, 1e-4) << "corner " << i;
        }
    }

    SpriteDrawer drawer;
    Texture tex;
};

TEST_F(SpriteVertexTest, DeviceCoordinatesOfPlainAndCentredQuads) {
    // Top-left at (10, 20): device x = 10 - 400 - 0.5, device y = 300 - 20 + 0.5, y up.
    drawer.DrawSprite(tex, 10, 20, 0, 0);
    // The other edges follow from the size: right is -390.5 + 100 = -290.5 and bottom is 280.5 -
    // 60 = 220.5.
    ExpectCorners({{-390.5f, 280.5f}, {-290.5f, 280.5f}, {-290.5f, 220.5f}, {-390.5f, 220.5f}});
    for (const SpriteVertex& v : pSpriteVB->vertices) EXPECT_EQ(v.z, 1.0f);

    // Centring moves by whole halves of an odd size: 101 x 61 moves 50 left and 30 up.
    tex.Width = 101;
    tex.Height = 61;
    drawer.DrawSprite(tex, 400, 300, 0, 1);
    // Top-left is at screen (350, 270), so x = 350 - 400 - 0.5 = -50.5 and y = 300 - 270 + 0.5 =
    // 30.5. The full odd size is then added: -50.5 + 101 = 50.5.
    ExpectCorners({{-50.5f, 30.5f}, {50.5f, 30.5f}, {50.5f, -30.5f}, {-50.5f, -30.5f}});
}

TEST_F(SpriteVertexTest, ShakeOffsetMovesTheQuad) {
    // Shake offsets are screen pixels with y down, so dy = -2 raises the quad: 280.5 becomes
    // 282.5, while dx = 3 takes -390.5 to -387.5.
    ShakeSlots[3].dx = 3;
    ShakeSlots[3].dy = -2;
    drawer.BeginShake(3);
    drawer.DrawSprite(tex, 10, 20, 0, 0);
    drawer.EndShake();
    ExpectCorners({{-387.5f, 282.5f}, {-287.5f, 282.5f}, {-287.5f, 222.5f}, {-387.5f, 222.5f}});
    // After EndShake the same call lands on the unshaken position again, although slot 3 still
    // holds its offset.
    drawer.DrawSprite(tex, 10, 20, 0, 0);
    EXPECT_NEAR(pSpriteVB->vertices[0].x, -390.5f, 1e-4);
}

TEST_F(SpriteVertexTest, CornerOffsetsAreDeviceUnitsWithYUp) {
    // Four x, y pairs in vertex order: the first corner rises by 5, the second stays, the third
    // goes 2 to the right and the fourth drops by 1.
    const float offsets[8] = {0, 5, 0, 0, 2, 0, 0, -1};
    drawer.DrawSprite(tex, 10, 20, 0, 0, 0xFFFFFFFF, nullptr, nullptr, nullptr, nullptr, 0.0f, 0, offsets);
    ExpectCorners({{-390.5f, 285.5f}, {-290.5f, 280.5f}, {-288.5f, 220.5f}, {-390.5f, 219.5f}});
}

TEST_F(SpriteVertexTest, FlipWithScaleIsANegativeXScaleAboutTheCentre) {
    const float scale[2] = {2.0f, 3.0f};
    drawer.DrawSprite(tex, 400, 300, 1, 1, 0xFFFFFFFF, nullptr, nullptr, scale);
    // Centre (-0.5, 0.5); half extents 100 and 90; mirrored, so the first corner is right.
    ExpectCorners({{99.5f, 90.5f}, {-100.5f, 90.5f}, {-100.5f, -89.5f}, {99.5f, -89.5f}});
}

TEST_F(SpriteVertexTest, PositiveAngleTurnsCounterClockwise) {
    drawer.DrawSprite(tex, 400, 300, 0, 1, 0xFFFFFFFF, nullptr, nullptr, nullptr, nullptr,
                      static_cast<float>(M_PI / 2));
    // The top-right corner (50, 30 from the centre) turns to (-30, 50): up and left.
    ExpectCorners({{-30.5f, -49.5f}, {-30.5f, 50.5f}, {29.5f, 50.5f}, {29.5f, -49.5f}});
}

TEST_F(SpriteVertexTest, GivenPivotIsMeasuredFromTheTopLeftCorner) {
    // The pivot is the point that scaling leaves in place. With (0, 0) the top-left corner stays
    // at (-390.5, 280.5) and the doubled size of 200 x 120 grows to the right and down.
    const float pivot[2] = {0.0f, 0.0f};
    const float scale[2] = {2.0f, 2.0f};
    drawer.DrawSprite(tex, 10, 20, 0, 0, 0xFFFFFFFF, nullptr, nullptr, scale, pivot);
    ExpectCorners({{-390.5f, 280.5f}, {-190.5f, 280.5f}, {-190.5f, 160.5f}, {-390.5f, 160.5f}});
}

TEST_F(SpriteVertexTest, ColoursWithBrightness) {
    // Brightness is a percentage applied to red, green and blue and cut to a whole number: 255 *
    // 50 / 100 = 127.5 gives 0x7F. Alpha is left alone.
    drawer.SetBrightness(50);
    drawer.DrawSprite(tex, 0, 0, 0, 0);
    for (const SpriteVertex& v : pSpriteVB->vertices) EXPECT_EQ(v.diffuse, 0xFF7F7F7Fu);
    // One colour per vertex, in vertex order. The different alphas show that each passes through
    // unchanged, even 0, whose colour is still dimmed.
    const DWORD corners[4] = {0x80FF0000, 0xFF00FF00, 0x400000FF, 0x00FFFFFF};
    drawer.DrawSprite(tex, 0, 0, 0, 0, 0xFFFFFFFF, corners);
    EXPECT_EQ(pSpriteVB->vertices[0].diffuse, 0x807F0000u);
    EXPECT_EQ(pSpriteVB->vertices[1].diffuse, 0xFF007F00u);
    EXPECT_EQ(pSpriteVB->vertices[2].diffuse, 0x4000007Fu);
    EXPECT_EQ(pSpriteVB->vertices[3].diffuse, 0x007F7F7Fu);
}

TEST_F(SpriteVertexTest, TextureCoordinatesOfWholePictureAndPart) {
    drawer.DrawSprite(tex, 0, 0, 0, 0);
    // The third vertex is the bottom-right corner, so it carries uMax and vMax: 100 / 128 and 60 /
    // 128.
    EXPECT_FLOAT_EQ(pSpriteVB->vertices[2].u, 0.78125f);
    EXPECT_FLOAT_EQ(pSpriteVB->vertices[2].v, 0.46875f);
    // Left, top, right and bottom in picture pixels, right and bottom being exclusive. The quad
    // takes the size of the part, so its width is 50 - 10 = 40 and not the picture's 100.
    const RECT part{10, 20, 50, 40};
    drawer.DrawSprite(tex, 0, 0, 0, 0, 0xFFFFFFFF, nullptr, &part);
    EXPECT_FLOAT_EQ(pSpriteVB->vertices[0].u, 10.0f / 128);
    EXPECT_FLOAT_EQ(pSpriteVB->vertices[0].v, 20.0f / 128);
    EXPECT_FLOAT_EQ(pSpriteVB->vertices[2].u, 50.0f / 128);
    EXPECT_FLOAT_EQ(pSpriteVB->vertices[2].v, 40.0f / 128);
    EXPECT_NEAR(pSpriteVB->vertices[1].x - pSpriteVB->vertices[0].x, 40.0f, 1e-4);
}

TEST_F(SpriteVertexTest, AnimationFramePlacementInTheSet) {
    TextureSet set;
    set.Width = set.Height = 64;
    // Null textures are enough, since the test looks only at the vertices. It therefore checks the
    // place within a texture, not which of the three is chosen.
    set.Textures.assign(3, nullptr);
    struct Case {
        double frame;
        int column, row;
    };
    // Frames of 32 x 16, two to a row: 8 frames a texture.
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2.9, 0, 1}, Case{7, 1, 3}, Case{8, 0, 0}, Case{21, 1, 2}}) {
        // Last frame 23 makes 24 frames, exactly three textures of 8. The step of 0.0 keeps
        // c.frame as given. The fraction is cut, so 2.9 is frame 2, at column 0 of row 1; frame 21
        // is number 21 - 16 = 5 in its texture, at column 1 of row 2.
        AnimParams anim{23, 2, c.frame, 32, 16, 0.0};
        drawer.DrawAnimation(set, &anim, 0, 0, 0.0, 0, 1, -1.0, 0, 1, 0);
        EXPECT_FLOAT_EQ(pSpriteVB->vertices[0].u, c.column * 32 / 64.0f) << c.frame;
        EXPECT_FLOAT_EQ(pSpriteVB->vertices[0].v, c.row * 16 / 64.0f) << c.frame;
        EXPECT_FLOAT_EQ(pSpriteVB->vertices[2].u, (c.column + 1) * 32 / 64.0f) << c.frame;
        EXPECT_NEAR(pSpriteVB->vertices[0].y - pSpriteVB->vertices[3].y, 16.0f, 1e-4);
    }
}

TEST(AnimationAdvanceTest, FourWaysOfAdvancingAndBigSteps) {
    struct Case {
        const char* what;
        int loop, forward;
        double start, dt, speed;
        double expected;
    };
    // NumFrames 3: frames 0 to 3, four in all.
    const Case cases[] = {
        {"forward loop", 1, 1, 2.0, 1.0, 1.0, 3.0},
        {"forward loop wraps after the last frame", 1, 1, 3.0, 1.0, 1.0, 0.0},
        {"forward loop keeps the remainder", 1, 1, 3.5, 1.0, 1.0, 0.5},
        {"forward loop over several rounds", 1, 1, 1.0, 6.0, 2.0, 1.0},
        {"forward, no loop, stops on the last frame", 0, 1, 2.5, 6.0, 1.0, 3.0},
        {"backward loop wraps below 0", 1, 0, 0.5, 1.0, 1.0, 3.5},
        {"backward loop over several rounds", 1, 0, 1.0, 6.0, 2.0, 1.0},
        {"backward, no loop, stops on 0", 0, 0, 1.0, 6.0, 1.0, 0.0},
        {"speed -1 is the record's speed", 1, 1, 0.0, 2.0, -1.0, 1.0},
        {"dt 0 leaves the frame", 1, 1, 2.25, 0.0, 1.0, 2.25},
    };
    SpriteDrawer drawer;
    TextureSet none;
    for (const Case& c : cases) {
        // The record's own speed of 0.5 differs from the speeds passed in, so using the wrong one
        // changes the result. Only the row with speed -1 takes it: 2.0 * 0.5 = 1.0.
        AnimParams anim{3, 1, c.start, 8, 8, 0.5};
        drawer.DrawAnimation(none, &anim, 0, 0, c.dt, 0, c.loop, c.speed, 0, c.forward, 1);
        EXPECT_DOUBLE_EQ(anim.Frame, c.expected) << c.what;
    }
    // dt -1 is this frame's game time.
    fGameFrameTime = 1.5;
    AnimParams anim{3, 1, 0.0, 8, 8, 1.0};
    drawer.DrawAnimation(none, &anim, 0, 0, -1.0, 0, 1, -1.0, 0, 1, 1);
    EXPECT_DOUBLE_EQ(anim.Frame, 1.5);
    // The frame time is a global, so it goes back to 0 for the tests after this one.
    fGameFrameTime = 0.0;
}

// With last frame 0 a round is one frame long, while each call advances 0.9 * 6 = 5.4. Taking off
// a single round would leave 4.4, outside the set, so the wrap has to remove all whole rounds.
TEST(AnimationAdvanceTest, LoopingSingleFrameNeverLeavesFrameZero) {
    SpriteDrawer drawer;
    TextureSet none;
    AnimParams anim{0, 1, 0.0, 8, 8, 0.9};
    for (int i = 0; i < 50; ++i) {
        drawer.DrawAnimation(none, &anim, 0, 0, 6.0, 0, 1, -1.0, 0, 1, 1);
        ASSERT_GE(anim.Frame, 0.0);
        ASSERT_LT(anim.Frame, 1.0);
    }
}

// ShakeSlots is global, so the slots are reset on both sides of each test.
class ShakeTest : public ::testing::Test {
protected:
    void SetUp() override { drawer.ResetShakes(); }
    void TearDown() override {
        drawer.ResetShakes();
        fGameFrameTime = 0.0;
    }
    SpriteDrawer drawer;
};

TEST_F(ShakeTest, ArmedSlotDecaysWithOffsetsWithinHalfTheAmplitude) {
    GameSrand(12345);
    // Amplitude 10, loss of 0.5 per change, slot 0. The frame time of 2.0 set next makes a change
    // due at every update.
    drawer.SetShake(10.0, 0.5, 0);
    fGameFrameTime = 2.0;

    // A copy of the game's generator, to know which numbers the slot takes.
    std::uint32_t state = 12345;
    // Must be called in the order the slot draws, dx before dy, or the two sequences drift apart.
    auto next = [&state] {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    };
    for (int update = 1; update <= 20; ++update) {
        drawer.UpdateShakes();
        const double amplitude = std::max(10.0 - 0.5 * update, 0.0);
        EXPECT_DOUBLE_EQ(ShakeSlots[0].amplitude, amplitude);
        if (update <= 18) {
            // The amplitude drops before the offsets are drawn, so the first change uses 9.5: a
            // number from 0 to 8 less 4.75, cut towards zero, gives -4 to 3. At update 18 the
            // amplitude is 1, the remainder is 0 and -0.5 is cut to 0. From update 19 the whole
            // part is 0, which cannot divide, hence the limit above.
            const int whole = static_cast<int>(amplitude);
            const int dx = static_cast<int>(next() % whole - amplitude * 0.5);
            const int dy = static_cast<int>(next() % whole - amplitude * 0.5);
            EXPECT_EQ(ShakeSlots[0].dx, dx) << update;
            EXPECT_EQ(ShakeSlots[0].dy, dy) << update;
        }
        if (update == 1) {
            EXPECT_DOUBLE_EQ(ShakeSlots[0].amplitude, 9.5);
        }
        EXPECT_GE(ShakeSlots[0].dx, -4);
        EXPECT_LE(ShakeSlots[0].dx, 3);
        if (update >= 18) {
            EXPECT_EQ(ShakeSlots[0].dx, 0);
            EXPECT_EQ(ShakeSlots[0].dy, 0);
        }
    }
    // From the 19th update on no numbers are drawn.
    EXPECT_EQ(GameRand(), next());
}

TEST_F(ShakeTest, NewOffsetsEveryTwoUnitsAndNoneWhilePaused) {
    drawer.SetShake(10.0, 0.5, 1);
    fGameFrameTime = 0.0;
    for (int i = 0; i < 10; ++i) drawer.UpdateShakes();
    EXPECT_DOUBLE_EQ(ShakeSlots[1].amplitude, 10.0);
    // Below the two units that a change needs, so the amplitude must still be 10 after this
    // update.
    fGameFrameTime = 1.5;
    drawer.UpdateShakes();
    EXPECT_DOUBLE_EQ(ShakeSlots[1].amplitude, 10.0);
    drawer.UpdateShakes();  // 3.0 units have passed
    EXPECT_DOUBLE_EQ(ShakeSlots[1].amplitude, 9.5);
    // The timer restarts from 0; the unit beyond 2 is not carried over.
    EXPECT_DOUBLE_EQ(ShakeSlots[1].timer, 0.0);
    // Re-arming keeps the offset and the timer.
    ShakeSlots[1].dx = 2;
    ShakeSlots[1].timer = 1.0;
    drawer.SetShake(4.0, 1.0, 1);
    EXPECT_EQ(ShakeSlots[1].dx, 2);
    EXPECT_DOUBLE_EQ(ShakeSlots[1].timer, 1.0);
}

// Pins the recurrence down by known values: from seed 1 the state becomes 214013 + 2531011 =
// 2745024, and bits 16 to 30 of that are 41.
TEST(RandomTest, GameGeneratorSequence) {
    GameSrand(1);
    // The recurrence from seed 1: 41, 18467, 6334, 26500.
    EXPECT_EQ(GameRand(), 41);
    EXPECT_EQ(GameRand(), 18467);
    EXPECT_EQ(GameRand(), 6334);
    EXPECT_EQ(GameRand(), 26500);
}

}  // namespace
