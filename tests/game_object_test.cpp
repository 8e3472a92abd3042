// The object interface: owners hold objects through GameObject pointers and delete them
// there, and Draw keeps to its two passes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/GameState.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"

namespace {

// These hold at compile time. Without a virtual destructor, deleting a derived object through a
// GameObject pointer would be undefined behaviour.
static_assert(std::is_abstract_v<GameObject>);
static_assert(std::has_virtual_destructor_v<GameObject>);
static_assert(std::is_base_of_v<ParticleEmitter, GameObject> && std::is_base_of_v<Collider, GameObject>);

// Owns memory of its own and counts its destructions.
class Puff : public GameObject {
public:
    explicit Puff(int* destroyed) : destroyed(destroyed), trail(64, 1.0) {}
    ~Puff() override { ++*destroyed; }
    HRESULT Init() override { return S_OK; }
    void Update() override {}
    void Draw() override {}

private:
    // Not owned: the counter must outlive the object, since the destructor writes through it.
    int* destroyed;
    // This vector and the 100-character name hold heap memory, so a skipped derived destructor
    // would leak as well as leave the count short.
    std::vector<double> trail;
    std::string name = std::string(100, 'p');
};

TEST(GameObjectTest, DeletingThroughTheBaseRunsTheDerivedDestructor) {
    int destroyed = 0;
    GameObject* object = new Puff(&destroyed);
    delete object;
    EXPECT_EQ(destroyed, 1);

    std::vector<std::unique_ptr<GameObject>> owned;
    for (int i = 0; i < 3; ++i) owned.push_back(std::make_unique<Puff>(&destroyed));
    // Erasing the middle element moves the third pointer into its slot, which deletes the second
    // object; the emptied last slot then deletes nothing. The count goes from 1 to 2, and clearing
    // the two left brings it to 4.
    owned.erase(owned.begin() + 1);
    EXPECT_EQ(destroyed, 2);
    owned.clear();
    EXPECT_EQ(destroyed, 4);
}

TEST(GameObjectTest, FieldsStartCleared) {
    int destroyed = 0;
    // A local object's memory is not zeroed beforehand and Puff sets none of these fields, so the
    // zeros must come from GameObject's own construction.
    const Puff puff(&destroyed);
    EXPECT_EQ(puff.bFinished, 0);
    EXPECT_EQ(puff.posx, 0.0);
    EXPECT_EQ(puff.CollideRect.right, 0);
    EXPECT_EQ(puff.HeroColumn, 0);
}

// A one-animation object drawn the way every object draws: the animate pass advances by
// the step, the render pass draws with time 0.
class Lamp : public GameObject {
public:
    Lamp(const TextureSet* set, AnimParams anim) : set(set), anim(anim) {}
    HRESULT Init() override { return S_OK; }
    void Update() override {}
    void Draw() override {
        const double dt = bDrawPass ? 0.0 : fStepTime;
        DrawAnimation(*set, &anim, posx, posy, dt, bDrawPass, 1, -1.0, bFacingLeft, 1, 1);
    }

    // Borrowed from the fixture, which releases the textures in TearDown, so a Lamp must not draw
    // after that.
    const TextureSet* set;
    AnimParams anim;
};

class GameObjectDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.Ready());
        // Two 16 x 16 frames side by side: green, then yellow.
        platform::Image strip{32, 32, std::vector<std::uint32_t>(32 * 32, 0)};
        // Only the top 16 rows are painted; the lower half of the 32 x 32 picture stays at zero.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) strip.pixels[static_cast<std::size_t>(y) * 32 + x] = x < 16 ? kGreen : kYellow;
        test::WritePicture("Data/Test/lamp.dds", strip);
        ASSERT_EQ(device.drawer().LoadTextureSet(&set, "Data\\Test\\lamp.dds"), S_OK);
    }
    void TearDown() override {
        // Released here, while the device member is still alive. The two globals are put back
        // because they would otherwise carry over into later tests.
        ReleaseTextureSet(set);
        bDrawPass = 0;
        fStepTime = 0.0;
    }

    static constexpr std::uint32_t kGreen = 0xFF00FF00;
    static constexpr std::uint32_t kYellow = 0xFFFFFF00;
    test::ScratchDir scratch;
    test::DrawingDevice device;
    TextureSet set;
};

TEST_F(GameObjectDrawTest, AnimatePassAdvancesAndRenderPassDraws) {
    std::unique_ptr<GameObject> lamp = std::make_unique<Lamp>(&set, AnimParams{1, 2, 0.0, 16, 16, 0.5});
    lamp->posx = 100.0;
    lamp->posy = 100.0;
    Lamp& l = static_cast<Lamp&>(*lamp);

    bDrawPass = 0;
    fStepTime = 2.0;
    lamp->Draw();
    // Frames count from 0, so 1.0 is the second one, and the render pass below must show yellow.
    EXPECT_EQ(l.anim.Frame, 1.0);
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}), "") << "the animate pass draws nothing";

    bDrawPass = 1;
    // Drawn twice with fStepTime still 2.0: if the render pass used the step instead of 0, Frame
    // would move on.
    lamp->Draw();
    lamp->Draw();
    EXPECT_EQ(l.anim.Frame, 1.0) << "the render pass advances nothing";
    // The picture is centred on the object's position: 100 - 16 / 2 = 92 for both left and top.
    EXPECT_EQ(test::CompareFrame(device.Frame(), 92, 92, 16, 16, std::vector<std::uint32_t>(16 * 16, kYellow)), "");
}

}  // namespace
