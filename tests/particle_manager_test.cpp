// The particle manager: each effect's particles end by their own rule, sparks pulse up
// without ending, smoke first moves the step after it rises, the bonus box's pieces
// need a world of their own to be seen, animations that cannot end do not stay for ever,
// and the two drawing passes (animate, render), also with pictures that did not load.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/ParticleManager.h"
#include "platform/image.h"
#include "support/DrawingDevice.h"
#include "support/EffectFixtures.h"
#include "support/Scratch.h"

namespace {

// Checks how one ParticleManager moves, ends, animates and draws the particles in the shared
// Effects lists. The tests emit straight into a list, call Step to move particles and take out
// finished ones, and call Pass to draw: pass 0 advances the animation frames, pass 1 renders them.
// Step leaves the frames alone, so a test that waits for an animation to play has to alternate
// Step and Pass(0). The step time is fixed at 1.0, so an animation speed of 0.5 moves half a frame
// per pass.
class ParticleManagerTest : public test::EffectsTest {
protected:
    ParticleManagerTest() { fStepTime = 1.0; }

    void Step() { manager.Update(); }
    void Pass(int pass) {
        bDrawPass = pass;
        manager.Draw();
    }

    ParticleManager manager;
};

// Told apart by their tint, which nothing but drawing changes.
constexpr int kEnded = 0x000001;
// Meets only the end condition that its list does not use, so it has to survive.
constexpr int kEndedTheOtherWay = 0x000002;
constexpr int kGoingOn = 0x000003;

// Each tested list gets three particles: the first meets the effect's own rule, the second only
// the opposite one, the third neither. One step has to take the first alone, which shows that the
// manager applies the right rule to each list.
TEST_F(ParticleManagerTest, EveryEffectEndsItsParticlesByItsOwnRuleInTheStepTheyEnd) {
    // With a longer life a spark would rise first, and the faded one would not end in this step.
    BonusSparkParams.SparkLife = 0.0;  // sparks fade from the first step
    const AnimParams record = test::PlayingRecord(3, 0.5);
    const ParticleFade faded{0.0, 1.0, -1};
    // At fade speed 0 the alpha stays at 128, so only the animation can finish such a particle.
    const ParticleFade halfway{128.0, 0.0, -1};
    for (const EffectRow& row : EffectRows()) {
        const bool byAnimation = row.removal == kRemoveAnimationOver;
        for (int s = 0; s < row.strandCount; ++s) {
            // The last list of the strand is used, so an update that stopped short of row.count
            // would be noticed.
            ParticleList& list = row.List(s, row.count - 1);
            AnimParams onLastFrame = record;
            onLastFrame.Frame = onLastFrame.NumFrames;
            manager.EmitParticle(list, byAnimation ? onLastFrame : record, 100, 100, nullptr, nullptr, nullptr,
                                 byAnimation ? &halfway : &faded, 0, 0, kEnded);
            manager.EmitParticle(list, byAnimation ? record : onLastFrame, 100, 100, nullptr, nullptr, nullptr,
                                 byAnimation ? &faded : &halfway, 0, 0, kEndedTheOtherWay);
            manager.EmitParticle(list, record, 100, 100, nullptr, nullptr, nullptr, &halfway, 0, 0, kGoingOn);
        }
    }
    Step();
    for (const EffectRow& row : EffectRows())
        for (int s = 0; s < row.strandCount; ++s) {
            SCOPED_TRACE(row.strands[s].name);
            const ParticleList& list = row.List(s, row.count - 1);
            ASSERT_EQ(list.size(), 2u);
            // The mask drops the top byte, where drawing stores the alpha, and leaves the tint.
            EXPECT_EQ(list[0].Color & 0xFFFFFF, kEndedTheOtherWay);
            EXPECT_EQ(list[1].Color & 0xFFFFFF, kGoingOn);
        }
}

// Age decides here, not the emitted direction of -1. Up to step 19 the spark survives even at
// alpha 255, where the common rule would end a particle fading in. From step 20 it loses 50 a
// step: 205, 155, 105, 55, 5. Step 25 clamps it to 0 and removes it.
TEST_F(ParticleManagerTest, ARedSparkRisesToFullWithoutEndingThenFadesOut) {
    BonusSparkParams.SparkLife = 20.0;
    const ParticleFade fade{1.0, 50.0, -1};
    manager.EmitParticle(Effects.RedBonusSparkParticles, test::StillRecord(), 50, 50, nullptr, nullptr, nullptr, &fade);
    for (int t = 1; t <= 19; ++t) {
        Step();
        ASSERT_EQ(Effects.RedBonusSparkParticles.size(), 1u) << t;
    }
    EXPECT_EQ(Effects.RedBonusSparkParticles[0].Alpha, 255.0);
    for (int t = 20; t <= 24; ++t) Step();
    EXPECT_EQ(Effects.RedBonusSparkParticles[0].Alpha, 5.0);
    Step();
    EXPECT_TRUE(Effects.RedBonusSparkParticles.empty());
}

TEST_F(ParticleManagerTest, SmokeRisesInTheStepOfItsExplosionAndFirstMovesInTheNext) {
    const AnimParams savedSmoke = BomberBombAnims[BombAnim::Smoke];
    BomberBombAnims[BombAnim::Smoke] = test::StillRecord();
    AnimParams blast = test::PlayingRecord(11, 0.4);
    // Already past frame 6, so the first step has to raise the smoke.
    blast.Frame = 6.5;
    manager.EmitParticle(Effects.BombExplosionParticles, blast, 200, 300, nullptr, nullptr, nullptr, nullptr);
    Step();
    ASSERT_EQ(Effects.BombSmokeParticles.size(), 1u);
    // A copy, not a reference, because the next step changes the particle in the list.
    const Particle puff = Effects.BombSmokeParticles[0];
    EXPECT_EQ(puff.x, puff.x0);
    EXPECT_EQ(puff.y, puff.y0) << "not moved in the step it was made";
    EXPECT_EQ(puff.Scale, 1.0);
    // It is drawn in that frame.
    Pass(1);
    EXPECT_EQ(static_cast<std::uint32_t>(Effects.BombSmokeParticles[0].Color) >> 24, 255u);
    // The render pass did not advance the explosion, which is still at frame 6.5. A second puff
    // would appear now if the manager looked at the frame alone.
    Step();
    EXPECT_LT(Effects.BombSmokeParticles[0].y, puff.y0);
    EXPECT_GT(Effects.BombSmokeParticles[0].Scale, 1.0);
    EXPECT_EQ(Effects.BombSmokeParticles.size(), 1u) << "one puff an explosion";
    BomberBombAnims[BombAnim::Smoke] = savedSmoke;
}

// Smoke needs a frame above 6, and this animation stops at exactly 6. At 0.5 a pass it gets there
// after 12 passes, and the following step removes it.
TEST_F(ParticleManagerTest, AnExplosionThatNeverPassesFrameSixLeavesNoSmoke) {
    const AnimParams shortBlast = test::PlayingRecord(6, 0.5);
    manager.EmitParticle(Effects.BossBombExplosionParticles, shortBlast, 200, 300);
    for (int t = 0; t < 20; ++t) {
        Step();
        Pass(0);
    }
    EXPECT_TRUE(Effects.BossBombExplosionParticles.empty()) << "ended on its last frame";
    EXPECT_TRUE(Effects.BossBombSmokeParticles.empty());
}

TEST_F(ParticleManagerTest, BonusBoxPiecesOutsideTheFourWorldsMoveAndEndButAreNeitherAnimatedNorDrawn) {
    const AnimParams record = test::PlayingRecord(3, 1.0);
    const ParticleFade fade{255.0, 0.2, -1};
    // World 0 is the control case, where the animate pass does move the frame.
    for (int world : {0, 4}) {
        SCOPED_TRACE(world);
        nWorld = world;
        manager.EmitParticle(Effects.BonusBoxPartParticles[4], record, 100, 100, nullptr, nullptr, nullptr, &fade);
        Step();
        Pass(0);
        ASSERT_EQ(Effects.BonusBoxPartParticles[4].size(), 1u);
        EXPECT_LT(Effects.BonusBoxPartParticles[4][0].Alpha, 255.0) << "moved by its physics";
        EXPECT_EQ(Effects.BonusBoxPartParticles[4][0].Anim.Frame, world == 0 ? 1.0 : 0.0);
        // The emitted rate of 0.2 alone would need 1275 steps to fade from 255, so an end within
        // 121 steps depends on the pieces' own physics.
        for (int t = 0; t < 120; ++t) Step();
        EXPECT_TRUE(Effects.BonusBoxPartParticles[4].empty()) << "faded out and removed";
    }
}

TEST_F(ParticleManagerTest, AParticleWaitingForAnAnimationThatCannotEndGoes) {
    struct Case {
        const char* what;
        ParticleList* list;
        AnimParams record;
        bool stays;
    };
    const Case cases[] = {
        {"no speed", &Effects.FireSparkParticles, test::PlayingRecord(7, 0.0), false},
        {"no frames", &Effects.SnowballHitParticles, test::PlayingRecord(0, 0.4), false},
        {"playing", &Effects.TornadoBulletHitParticles, test::PlayingRecord(7, 0.4), true},
        // The flying lid shows one frame of its rattle: its list ends it by its fade.
        {"a still frame that ends by fading", &Effects.TeapotLidParticles, test::PlayingRecord(5, 0.0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager.EmitParticle(*c.list, c.record, 100, 100);
        // No animate pass runs, so a particle that goes was judged by its record and not by
        // playing to the end.
        Step();
        EXPECT_EQ(c.list->size(), c.stays ? 1u : 0u);
        c.list->clear();
    }
}

TEST_F(ParticleManagerTest, TheAnimatePassAdvancesWithTheStepAndTheRenderPassDrawsWithoutAdvancing) {
    test::ScratchDir scratch;
    test::DrawingDevice device;
    ASSERT_TRUE(device.Ready());
    constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    test::WritePicture("Data/Star.dds", platform::Image{16, 64, std::vector<std::uint32_t>(16 * 64, kWhite)});
    TextureSet loaded;
    ASSERT_EQ(device.drawer().LoadTextureSet(&loaded, "Data\\Star.dds"), S_OK);

    // NumFrames is the last frame's index: 3 means four frames of 16 x 16, one to a line, which is
    // the 16 x 64 picture above.
    const AnimParams record{3, 1, 0.0, 16, 16, 0.5};
    manager.EmitParticle(Effects.YellowDeathStarParticles, record, 200, 150);
    manager.EmitParticle(Effects.RedDeathStarParticles, record, 600, 450);
    const TextureSet savedYellow = HeroTextures.YellowDeathStar, savedRed = HeroTextures.RedDeathStar;
    HeroTextures.YellowDeathStar = loaded;
    HeroTextures.RedDeathStar = TextureSet{};  // the red stars' pictures did not load

    fStepTime = 1.0;
    Pass(0);
    EXPECT_EQ(Effects.YellowDeathStarParticles[0].Anim.Frame, 0.5);
    EXPECT_EQ(Effects.RedDeathStarParticles[0].Anim.Frame, 0.5) << "an animation without pictures still runs";
    device.Clear();
    Pass(1);
    EXPECT_EQ(Effects.YellowDeathStarParticles[0].Anim.Frame, 0.5);
    const std::vector<std::uint32_t> frame = device.Frame();
    EXPECT_EQ(test::PixelAt(frame, 200, 150), kWhite);
    EXPECT_EQ(test::PixelAt(frame, 600, 450), 0xFF000000u) << "nothing drawn without pictures";
    int lit = 0;
    for (std::uint32_t pixel : frame) lit += pixel != 0xFF000000u;
    // Exactly one unscaled frame is lit, so the red star left nothing anywhere on the screen.
    EXPECT_EQ(lit, 16 * 16);

    // The tables get their own sets back before the loaded one is released, so they do not keep a
    // copy of a released set.
    HeroTextures.YellowDeathStar = savedYellow;
    HeroTextures.RedDeathStar = savedRed;
    ReleaseTextureSet(loaded);
}

TEST_F(ParticleManagerTest, EmptyListsAreLeftAlone) {
    for (int t = 0; t < 3; ++t) {
        Step();
        Pass(0);
        Pass(1);
    }
    EXPECT_EQ(test::CountAll(), 0u);
}

}  // namespace
