// The balloon and the mask bosses drawn on the software renderer with their shipped
// pictures: the right half of the balloon and every picture of the right mask are the
// left ones mirrored, the basket hangs below the balloon, and each stage of a fight
// shows something. Set POMKA_FRAMES_DIR to keep the frames as pictures to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/GameResources.h"
#include "gamedata/TextureTables.h"
#include "monsters/BossBalloon.h"
#include "monsters/BossMask.h"
#include "support/BossFixtures.h"
#include "support/DrawingDevice.h"

namespace {

class BossRenderTest : public test::BossArenaTest {
protected:
    BossRenderTest() {
        if (!device.Ready()) return;
        resources.LoadParameters();
        loaded = resources.LoadMonsterKind(MonsterKind::BossBalloon) == S_OK &&
                 resources.LoadMonsterKind(MonsterKind::BossMask) == S_OK;
    }
    ~BossRenderTest() override {
        resources.ReleaseMonsterKind(MonsterKind::BossBalloon);
        resources.ReleaseMonsterKind(MonsterKind::BossMask);
    }

    std::vector<std::uint32_t> Render(GameObject& boss, const std::string& name) {
        device.Clear();
        bDrawPass = 1;
        boss.Draw();
        bDrawPass = 0;
        std::vector<std::uint32_t> frame = device.Frame();
        test::KeepFrame(frame, name);
        return frame;
    }
    // Pixels in the box that are not the cleared background.
    static int Drawn(const std::vector<std::uint32_t>& frame, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, 600); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, 800); ++x)
                if (test::PixelAt(frame, x, y) != 0xFF000000) ++n;
        return n;
    }
    // How far the drawing reaches to each side of x = 399.5 in the rows y0 to y1: the
    // two reaches of a mirrored pair agree within a pixel (the renderer's sampling of a
    // mirrored quad is not the exact mirror of the plain one).
    static int ReachDifference(const std::vector<std::uint32_t>& frame, int y0, int y1) {
        int leftmost = 400, rightmost = 399;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 800; ++x)
                if (test::PixelAt(frame, x, y) != 0xFF000000) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
        return std::abs((400 - leftmost) - (rightmost - 399));
    }

    test::DrawingDevice device;
    GameResources resources;
    bool loaded = false;
};

TEST_F(BossRenderTest, TheBalloonsHalvesMirrorEachOtherOverItsBasket) {
    ASSERT_TRUE(device.Ready());
    ASSERT_TRUE(loaded);
    BossBalloon b(400.0, 300.0);
    b.Init();
    b.posx = 400.7;  // drawn at whole pixels
    b.posy = 250.0;
    const std::vector<std::uint32_t> flying = Render(b, "balloon-flying");
    EXPECT_GT(Drawn(flying, 272, 186, 528, 314), 8000) << "the balloon";
    EXPECT_GT(Drawn(flying, 336, 281, 464, 409), 1500) << "the basket below it";
    EXPECT_LE(ReachDifference(flying, 186, 314), 1);

    b.bShooting = 1;
    b.BalloonAttack.Frame = 11.0;
    EXPECT_LE(ReachDifference(Render(b, "balloon-shooting"), 186, 314), 1);
    b.bShooting = 0;
    b.bOpen = 1;
    b.BasketOpen.Frame = b.BasketOpen.NumFrames;
    const std::vector<std::uint32_t> open = Render(b, "balloon-basket-open");
    EXPECT_NE(open, flying);

    b.bOpen = 0;
    b.bDying = 1;
    b.BasketDead.Frame = 4.0;
    Render(b, "balloon-basket-breaking");
    b.bBasketGone = 1;
    b.BasketDead.Frame = b.BasketDead.NumFrames;
    b.BalloonDead.Frame = 6.0;
    EXPECT_LE(ReachDifference(Render(b, "balloon-bursting"), 186, 314), 1);
}

TEST_F(BossRenderTest, TheRightMaskIsTheLeftMirroredAndItsEyeGlows) {
    ASSERT_TRUE(device.Ready());
    ASSERT_TRUE(loaded);
    BossMask m;
    m.Init();
    // Mirrored places clear of the edges and the same turn: the crowns mirror each
    // other about the middle.
    m.Masks[BossMask::kLeft].x = 150.0;
    m.Masks[BossMask::kRight].x = 650.0;
    m.Masks[BossMask::kRight].y = m.Masks[BossMask::kLeft].y = 250.0;
    for (BossMask::Mask& mask : m.Masks) mask.Turn.Frame = 3.0;
    m.x_ball = 400.0;
    m.y_ball = 500.0;
    const std::vector<std::uint32_t> playing = Render(m, "mask-playing");
    EXPECT_GT(Drawn(playing, 86, 122, 214, 378), 8000) << "the left mask";
    EXPECT_LE(ReachDifference(playing, 122, 250), 1) << "the upper halves";
    EXPECT_GT(Drawn(playing, 384, 484, 416, 516), 100) << "the ball";

    // Turned to the ball with a lit eye: the right one red.
    BossMask::Mask& right = m.Masks[BossMask::kRight];
    right.Turn.Frame = right.Turn.NumFrames;
    right.EyeAlpha = 255.0f;
    right.Slide = 40.0;
    const std::vector<std::uint32_t> lit = Render(m, "mask-eye-lit");
    int reddish = 0;
    for (int y = 122; y < 250; ++y)
        for (int x = 600; x < 760; ++x) {
            const std::uint32_t p = test::PixelAt(lit, x, y);
            if (((p >> 16) & 0xFF) > 2 * ((p >> 8) & 0xFF) + 40) ++reddish;
        }
    EXPECT_GT(reddish, 20);

    right.IsFreeze = 1;
    right.DeadDown.Frame = 5.0;
    Render(m, "mask-breaking");
    right.bLowerGone = 1;
    right.DeadDown.Frame = right.DeadDown.NumFrames;
    right.DeadUp.Frame = 6.0;
    Render(m, "mask-falling-apart");
}

}  // namespace
