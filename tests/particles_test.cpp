// Particle lists: what an emit fills in, how the common rates run and stop, which
// particles each removal rule takes, and how a list is drawn; and the direction tables.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/GameState.h"
#include "engine/ParticleEmitter.h"
#include "gamedata/GameResources.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"

namespace {

// Exercises a ParticleEmitter on a single list: emitting appends a particle, updating applies the
// chosen rates, removing takes out those finished by one rule, and drawing either advances the
// frames or renders them. Updates never touch the frame, and removal looks only at the state left
// by the calls before it, so the order is update or animate first, then remove. The plain list
// tests need no device, while the drawing tests load a small texture set and read pixels back. The
// last tests cover the sine and cosine tables that the emitter builds. This record has frames 0 to
// 3, two to a line, 16 x 16 each, advancing 0.5 per unit of time.
const AnimParams kPuff{3, 2, 0.0, 16, 16, 0.5};

// The tests give particles different x values as labels, so a single comparison shows both which
// ones survived and in what order.
std::vector<double> Xs(const ParticleList& list) {
    std::vector<double> xs;
    for (const Particle& p : list) xs.push_back(p.x);
    return xs;
}

class ParticleListTest : public ::testing::Test {
protected:
    ParticleEmitter emitter;
    ParticleList list;
};

// Leaving out the motion, scale, spin and fade blocks has to give zero rates, so even a step of 6
// with all four flags on changes nothing. The default fade direction is -1, but at speed 0 the
// alpha never leaves 255.
TEST_F(ParticleListTest, EmitWithoutBlocksStandsStillOpaqueAndNeverFades) {
    AnimParams anim = kPuff;
    anim.Frame = 1.5;
    emitter.EmitParticle(list, anim, 120.0, 80.0);
    ASSERT_EQ(list.size(), 1u);
    const Particle& p = list[0];
    EXPECT_EQ(p.x, 120.0);
    EXPECT_EQ(p.y, 80.0);
    EXPECT_EQ(p.x0, 120.0);
    EXPECT_EQ(p.y0, 80.0);
    EXPECT_EQ(p.vx, 0.0);
    EXPECT_EQ(p.vy, 0.0);
    EXPECT_EQ(p.Gravity, 0.0);
    EXPECT_EQ(p.MaxVy, 0.0);
    EXPECT_EQ(p.Friction, 0.0);
    EXPECT_EQ(p.Scale, 1.0);
    EXPECT_EQ(p.ScaleSpeed, 0.0);
    EXPECT_EQ(p.ScaleTarget, 1.0);
    EXPECT_EQ(p.ScaleDir, 1);
    EXPECT_EQ(p.Angle, 0.0);
    EXPECT_EQ(p.AngleSpeed, 0.0);
    EXPECT_EQ(p.Alpha, 255.0);
    EXPECT_EQ(p.FadeSpeed, 0.0);
    EXPECT_EQ(p.FadeDir, -1);
    EXPECT_EQ(p.Color, -1) << "white";
    EXPECT_EQ(p.bFlip, 0);
    EXPECT_EQ(p.bLoop, 0);
    EXPECT_EQ(p.Extra.Age, 0.0);
    EXPECT_EQ(p.Extra.OrbitAngle, 0.0);
    EXPECT_EQ(p.Extra.OrbitRadius, 0.0);
    EXPECT_EQ(p.Anim.Frame, 1.5) << "the record's frame is the start frame";
    EXPECT_EQ(p.Anim.NumFrames, 3);

    // After the time step the flags come in the order move, scale, spin, fade.
    emitter.UpdateParticles(list, 6.0, 1, 1, 1, 1);
    EXPECT_EQ(list[0].x, 120.0);
    EXPECT_EQ(list[0].y, 80.0);
    EXPECT_EQ(list[0].Alpha, 255.0);
    emitter.RemoveFinishedParticles(list, kRemoveFadeDone);
    EXPECT_EQ(list.size(), 1u) << "fading out at speed 0 never ends";
}

// Almost every value differs from its neighbours and from the defaults, so a field filled from the
// wrong place shows up. The second emit guards against values kept from the first.
TEST_F(ParticleListTest, EmitTakesEveryBlockAndTheNextEmitStartsFromTheDefaults) {
    const ParticleMotion motion{1.5, -2.0, 0.06, 4.0, 0.025};
    const ParticleScale scale{0.5, 0.01, 2.0, 1};
    const ParticleSpin spin{0.3, -0.1};
    const ParticleFade fade{10.0, 4.0, 1};
    const ParticleExtra extra{2.0, 0.785, 12.0};
    // After the four blocks come the loop flag, the mirror flag, the tint and the extra block.
    emitter.EmitParticle(list, kPuff, 10.0, 20.0, &motion, &scale, &spin, &fade, 1, 1, 0x00FF8000, &extra);
    emitter.EmitParticle(list, kPuff, 30.0, 40.0);
    ASSERT_EQ(list.size(), 2u);

    // Taken only after both emits, since adding to a list may move its elements and leave an
    // earlier reference dangling.
    const Particle& p = list[0];
    EXPECT_EQ(p.vx, 1.5);
    EXPECT_EQ(p.vy, -2.0);
    EXPECT_EQ(p.Gravity, 0.06);
    EXPECT_EQ(p.MaxVy, 4.0);
    EXPECT_EQ(p.Friction, 0.025);
    EXPECT_EQ(p.Scale, 0.5);
    EXPECT_EQ(p.ScaleSpeed, 0.01);
    EXPECT_EQ(p.ScaleTarget, 2.0);
    EXPECT_EQ(p.ScaleDir, 1);
    EXPECT_EQ(p.Angle, 0.3);
    EXPECT_EQ(p.AngleSpeed, -0.1);
    EXPECT_EQ(p.Alpha, 10.0);
    EXPECT_EQ(p.FadeSpeed, 4.0);
    EXPECT_EQ(p.FadeDir, 1);
    EXPECT_EQ(p.bLoop, 1);
    EXPECT_EQ(p.bFlip, 1);
    EXPECT_EQ(p.Color, 0x00FF8000);
    EXPECT_EQ(p.Extra.Age, 2.0);
    EXPECT_EQ(p.Extra.OrbitAngle, 0.785);
    EXPECT_EQ(p.Extra.OrbitRadius, 12.0);

    // Nothing of the first emit carries over into the second.
    const Particle& q = list[1];
    EXPECT_EQ(q.x0, 30.0);
    EXPECT_EQ(q.vx, 0.0);
    EXPECT_EQ(q.Gravity, 0.0);
    EXPECT_EQ(q.Scale, 1.0);
    EXPECT_EQ(q.AngleSpeed, 0.0);
    EXPECT_EQ(q.Alpha, 255.0);
    EXPECT_EQ(q.FadeDir, -1);
    EXPECT_EQ(q.bLoop, 0);
    EXPECT_EQ(q.bFlip, 0);
    EXPECT_EQ(q.Color, -1);
    EXPECT_EQ(q.Extra.OrbitRadius, 0.0);
}

// Worked for a step of 2: x is 10 + 2 x 2 = 14, y is 20 - 1 x 2 = 18, scale is 1 + 0.1 x 2 = 1.2,
// angle is 0.25 + 0.5 x 2 = 1.25 and alpha is 200 - 10 x 2 = 180. Gravity, the speed limit and
// friction are set as well, to show that the common update does not apply them.
TEST_F(ParticleListTest, EachUpdateFlagAdvancesOnlyItsOwnRate) {
    const ParticleMotion motion{2.0, -1.0, 0.5, 3.0, 0.1};
    // The target of 3.0 is far enough away that clamping plays no part.
    const ParticleScale scale{1.0, 0.1, 3.0, 1};
    const ParticleSpin spin{0.25, 0.5};
    const ParticleFade fade{200.0, 10.0, -1};
    struct Case {
        const char* what;
        int move, scale, spin, fade;
        double x, y, vy, scaleAfter, angle, alpha;
    } cases[] = {
        {"nothing", 0, 0, 0, 0, 10.0, 20.0, -1.0, 1.0, 0.25, 200.0},
        {"move", 1, 0, 0, 0, 14.0, 18.0, -1.0, 1.0, 0.25, 200.0},
        {"scale", 0, 1, 0, 0, 10.0, 20.0, -1.0, 1.2, 0.25, 200.0},
        {"spin", 0, 0, 1, 0, 10.0, 20.0, -1.0, 1.0, 1.25, 200.0},
        {"fade", 0, 0, 0, 1, 10.0, 20.0, -1.0, 1.0, 0.25, 180.0},
        {"all", 1, 1, 1, 1, 14.0, 18.0, -1.0, 1.2, 1.25, 180.0},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list, so list[0] is the particle just emitted.
        list.clear();
        emitter.EmitParticle(list, kPuff, 10.0, 20.0, &motion, &scale, &spin, &fade);
        emitter.UpdateParticles(list, 2.0, c.move, c.scale, c.spin, c.fade);
        const Particle& p = list[0];
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.what;
        EXPECT_EQ(p.vy, c.vy) << c.what << ": gravity is the movers' business";
        EXPECT_EQ(p.vx, 2.0) << c.what << ": friction is the movers' business";
        EXPECT_DOUBLE_EQ(p.Scale, c.scaleAfter) << c.what;
        EXPECT_DOUBLE_EQ(p.Angle, c.angle) << c.what;
        EXPECT_DOUBLE_EQ(p.Alpha, c.alpha) << c.what;
        EXPECT_EQ(p.x0, 10.0) << c.what;
        EXPECT_EQ(p.Anim.Frame, 0.0) << c.what << ": only drawing runs the animation";
    }
}

// The scale goes 0.5, 0.7, 0.9 and would then be 1.1, but it is clamped to the target of 1.0.
// Removal runs after every update, so the size check at the top of the loop also shows that the
// particle is not taken before it gets there.
TEST_F(ParticleListTest, GrowingParticleStopsExactlyOnItsTargetAndThenEnds) {
    const ParticleScale grow{0.5, 0.2, 1.0, 1};
    emitter.EmitParticle(list, kPuff, 0.0, 0.0, nullptr, &grow);
    const double expected[] = {0.7, 0.9, 1.0};
    for (int step = 0; step < 3; ++step) {
        ASSERT_EQ(list.size(), 1u) << "removed before step " << step;
        emitter.UpdateParticles(list, 1.0, 0, 1, 0, 0);
        EXPECT_NEAR(list[0].Scale, expected[step], 1e-12) << "step " << step;
        // The earlier steps carry rounding errors and are compared loosely. The clamp stores the
        // target itself, so here equality has to be exact.
        if (step == 2) {
            EXPECT_EQ(list[0].Scale, 1.0) << "clamped exactly";
        }
        emitter.RemoveFinishedParticles(list, kRemoveScaleReached);
    }
    EXPECT_TRUE(list.empty());

    // Shrinking clamps from above; a direction other than 1 or -1 never changes.
    const ParticleScale shrink{1.0, 0.3, 0.5, -1};
    // Direction 0 neither moves the scale nor lets the removal rule count it as reached, although
    // 1.0 already lies beyond the target of 0.5.
    const ParticleScale still{1.0, 0.3, 0.5, 0};
    emitter.EmitParticle(list, kPuff, 0.0, 0.0, nullptr, &shrink);
    emitter.EmitParticle(list, kPuff, 1.0, 0.0, nullptr, &still);
    emitter.UpdateParticles(list, 1.0, 0, 1, 0, 0);
    EXPECT_DOUBLE_EQ(list[0].Scale, 0.7);
    EXPECT_EQ(list[1].Scale, 1.0);
    // 0.7 - 0.3 would be 0.4, below the target, so the result is 0.5.
    emitter.UpdateParticles(list, 1.0, 0, 1, 0, 0);
    EXPECT_EQ(list[0].Scale, 0.5);
    emitter.RemoveFinishedParticles(list, kRemoveScaleReached);
    EXPECT_EQ(Xs(list), std::vector<double>{1.0}) << "no direction, never reached";
}

// A fade ends at the limit it is heading for: 255 with direction 1, 0 with direction -1. For
// example, 250 + 4 x 2 = 258 becomes 255 and 3 - 2 x 2 = -1 becomes 0, and both are removed.
// Stopping just short, at 254.9 or 0.5, keeps the particle.
TEST_F(ParticleListTest, FadesClampToExactlyFullAndNothing) {
    struct Case {
        const char* what;
        ParticleFade fade;
        double dt;
        double alpha;
        bool removed;
    } cases[] = {
        {"fading in past 255", {250.0, 4.0, 1}, 2.0, 255.0, true},
        {"fading in to 254.9", {250.0, 4.9, 1}, 1.0, 254.9, false},
        {"fading out past 0", {3.0, 2.0, -1}, 2.0, 0.0, true},
        {"fading out to 0.5", {3.0, 2.5, -1}, 1.0, 0.5, false},
        {"no direction", {0.0, 2.0, 0}, 1.0, 0.0, false},
    };
    // The case without a direction has alpha 0 from the start and still stays, because the rule
    // looks at the direction as well as the alpha.
    for (const Case& c : cases) {
        list.clear();
        emitter.EmitParticle(list, kPuff, 0.0, 0.0, nullptr, nullptr, nullptr, &c.fade);
        emitter.UpdateParticles(list, c.dt, 0, 0, 0, 1);
        EXPECT_DOUBLE_EQ(list[0].Alpha, c.alpha) << c.what;
        emitter.RemoveFinishedParticles(list, kRemoveFadeDone);
        EXPECT_EQ(list.empty(), c.removed) << c.what;
    }
}

// Each rule, over a list where every other particle has ended: the ended ones go and
// the others keep their order. x numbers the particles.
TEST_F(ParticleListTest, EachRemovalRuleTakesItsEndedParticlesAndKeepsTheOrder) {
    struct Kind {
        const char* what;
        int kind;
        void (*end)(Particle&);    // makes a particle ended by this rule
        // Each near state lies just on the living side of its limit, so a comparison that is
        // slightly too generous takes a particle it should keep.
        void (*near)(Particle&);   // makes one that has almost ended
    } kinds[] = {
        {"animation over", kRemoveAnimationOver, [](Particle& p) { p.Anim.Frame = p.Anim.NumFrames; },
         [](Particle& p) { p.Anim.Frame = p.Anim.NumFrames - 0.01; }},
        {"scale reached", kRemoveScaleReached, [](Particle& p) { p.Scale = p.ScaleTarget + 0.5; },
         [](Particle& p) {
             // The defaults would not do here: scale and target are both 1.0 with direction 1,
             // which already counts as reached.
             p.Scale = 0.5;
             p.ScaleTarget = 0.6;
         }},
        {"fade done", kRemoveFadeDone, [](Particle& p) { p.Alpha = 0.0; }, [](Particle& p) { p.Alpha = 0.01; }},
    };
    for (const Kind& k : kinds) {
        list.clear();
        for (int i = 0; i < 7; ++i) {
            emitter.EmitParticle(list, kPuff, i, 0.0);
            // Even numbers end, so 0, 2, 4 and 6 go, the first and the last of the list among
            // them, and 1, 3, 5 remain.
            if (i % 2 == 0) k.end(list.back());
            else k.near(list.back());
        }
        emitter.RemoveFinishedParticles(list, k.kind);
        EXPECT_EQ(Xs(list), (std::vector<double>{1, 3, 5})) << k.what;
        emitter.RemoveFinishedParticles(list, k.kind);
        EXPECT_EQ(list.size(), 3u) << k.what << ": a second pass takes nothing more";
    }

    // No rule but its own applies: a faded particle still animating survives kind 0.
    list.clear();
    emitter.EmitParticle(list, kPuff, 0.0, 0.0);
    list[0].Alpha = 0.0;
    emitter.RemoveFinishedParticles(list, kRemoveAnimationOver);
    EXPECT_EQ(list.size(), 1u);
}

// Without the loop flag, frame 3.0 would already be the end, as NumFrames is 3. The frames are set
// by hand to cover before, at and past that point, whether or not drawing would ever leave them
// there.
TEST_F(ParticleListTest, LoopingParticleIsNeverOverByItsAnimation) {
    emitter.EmitParticle(list, kPuff, 0.0, 0.0, nullptr, nullptr, nullptr, nullptr, 1);
    for (double frame : {0.0, 2.0, 3.0, 3.5}) {
        list[0].Anim.Frame = frame;
        emitter.RemoveFinishedParticles(list, kRemoveAnimationOver);
        ASSERT_EQ(list.size(), 1u) << "frame " << frame;
    }
}

TEST_F(ParticleListTest, EmptyListIsPassedOver) {
    emitter.UpdateParticles(list, 1.0, 1, 1, 1, 1);
    for (int kind : {0, 1, 2}) emitter.RemoveFinishedParticles(list, kind);
    // Drawn with an empty texture set too, so neither particles nor pictures are there to work on.
    emitter.DrawParticles(list, TextureSet{}, 1.0, 1, 0);
    EXPECT_TRUE(list.empty());
}

// Drawn on the software renderer. The set is one 32 x 32 texture of four 16 x 16 frames,
// two to a row: frame 1 is red on its left half and blue on its right, the others white.
class ParticleDrawingTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kBlack = 0xFF000000;
    static constexpr std::uint32_t kRed = 0xFFFF0000;
    static constexpr std::uint32_t kBlue = 0xFF0000FF;
    static constexpr std::uint32_t kWhite = 0xFFFFFFFF;

    // The frames are cut row by row, so frame 1 is the top right quarter: x from 16 to 31 and y
    // from 0 to 15, turning from red to blue at x 24.
    void SetUp() override {
        ASSERT_TRUE(device.Ready());
        platform::Image strip{32, 32, std::vector<std::uint32_t>(32 * 32, kWhite)};
        for (int y = 0; y < 16; ++y)
            for (int x = 16; x < 32; ++x) strip.pixels[static_cast<std::size_t>(y) * 32 + x] = x < 24 ? kRed : kBlue;
        test::WritePicture("Data/Test/puff.dds", strip);
        ASSERT_EQ(emitter.LoadTextureSet(&set, "Data\\Test\\puff.dds"), S_OK);
        // A step of -1 makes drawing read this global, so it is cleared before and after each test
        // to keep one test's time out of the next.
        fGameFrameTime = 0.0;
    }
    void TearDown() override {
        // Released here because the device, a member of the fixture, still exists while TearDown
        // runs.
        ReleaseTextureSet(set);
        fGameFrameTime = 0.0;
    }
    static std::vector<std::uint32_t> Filled(int w, int h, std::uint32_t colour) {
        return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, colour);
    }
    AnimParams Frame(double frame) const {
        AnimParams a = kPuff;
        a.Frame = frame;
        return a;
    }

    test::ScratchDir scratch;
    test::DrawingDevice device;
    ParticleEmitter emitter;
    TextureSet set;
    ParticleList list;
};

// Particles are drawn in list order, so the one emitted last lies on top. At scale 2 a 16 px frame
// covers 84 to 115 around 100, and unscaled it covers 92 to 107, which is offset 8 to 23 within
// the compared square.
TEST_F(ParticleDrawingTest, LaterParticlesCoverEarlierOnesCentredAndScaled) {
    const ParticleScale twice{2.0, 0.0, 2.0, 1};
    // The tint is given without an alpha byte; drawing fills that in from the particle's alpha of
    // 255.
    emitter.EmitParticle(list, Frame(0), 100.0, 100.0, nullptr, &twice, nullptr, nullptr, 0, 0, 0xFF0000);
    emitter.EmitParticle(list, Frame(0), 100.0, 100.0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0x0000FF);
    emitter.DrawParticles(list, set, 0.0, 1, 0);

    // The scaled red one covers 32 x 32 around (100, 100), the blue one its middle 16 x 16.
    std::vector<std::uint32_t> expected = Filled(32, 32, kRed);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) expected[static_cast<std::size_t>(y) * 32 + x] = kBlue;
    EXPECT_EQ(test::CompareFrame(device.Frame(), 84, 84, 32, 32, expected), "");
    EXPECT_EQ(list[0].Anim.Frame, 0.0) << "dt 0 leaves the animation";
}

// A frame centred on 100 covers x 92 to 107, with red on the left half. Pixels 93 and 106 lie just
// inside its edges, so they also show that mirroring keeps the particle in place. The second
// particle, 100 px to the right, has the colours swapped.
TEST_F(ParticleDrawingTest, MirroredParticleShowsItsFrameReversed) {
    emitter.EmitParticle(list, Frame(1), 100.0, 100.0);
    emitter.EmitParticle(list, Frame(1), 200.0, 100.0, nullptr, nullptr, nullptr, nullptr, 0, 1);
    emitter.DrawParticles(list, set, 0.0, 1, 0);
    const auto frame = device.Frame();
    EXPECT_EQ(test::PixelAt(frame, 93, 100), kRed);
    EXPECT_EQ(test::PixelAt(frame, 106, 100), kBlue);
    EXPECT_EQ(test::PixelAt(frame, 193, 100), kBlue);
    EXPECT_EQ(test::PixelAt(frame, 206, 100), kRed);
}

// 127.9 is cut to 127, which is 0x7F, and not rounded to 128. Blended over black, red gives 255 x
// 127 / 255 = 127 and green 128 x 127 / 255, about 64. The tolerance of 2 leaves room for the
// renderer's rounding.
TEST_F(ParticleDrawingTest, TintTakesTheTruncatedAlphaIntoItsTopByte) {
    const ParticleFade half{127.9, 0.0, -1};
    emitter.EmitParticle(list, Frame(0), 100.0, 100.0, nullptr, nullptr, nullptr, &half, 0, 0, 0xFF8000);
    emitter.DrawParticles(list, set, 0.0, 1, 0);
    EXPECT_EQ(static_cast<std::uint32_t>(list[0].Color), 0x7FFF8000u);

    // White texels tinted orange at alpha 127 over black.
    const std::uint32_t pixel = test::PixelAt(device.Frame(), 100, 100);
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 127, 2);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 64, 2);
    EXPECT_EQ(pixel & 0xFF, 0u);

    // Fully opaque: the top byte is 255, whatever the colour held before.
    list[0].Alpha = 255.0;
    list[0].Color = 0x12345678;
    // This is the animate pass, so the alpha is written into the tint there too and not just when
    // rendering. The old top byte 0x12 is replaced, not combined.
    emitter.DrawParticles(list, set, 0.0, 0, 0);
    EXPECT_EQ(static_cast<std::uint32_t>(list[0].Color), 0xFF345678u);
}

// The first call adds 2 x 0.5 = 1 frame, taking 0 to 1 and 2 to 3. The second adds 4 x 0.5 = 2:
// the plain particle arrives at 3 and is over, while the looping one would be at 5 and, with four
// frames, comes back to 1.
TEST_F(ParticleDrawingTest, AnimatePassAdvancesEachAnimationWithoutDrawing) {
    emitter.EmitParticle(list, Frame(0), 100.0, 100.0);                                         // not looping
    emitter.EmitParticle(list, Frame(2), 200.0, 100.0, nullptr, nullptr, nullptr, nullptr, 1);  // looping
    emitter.DrawParticles(list, set, 2.0, 0, 0);  // 2 x 0.5 frames
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}), "") << "the animate pass draws nothing";
    EXPECT_EQ(list[0].Anim.Frame, 1.0);
    EXPECT_EQ(list[1].Anim.Frame, 3.0);

    // dt -1 is the frame's game time.
    fGameFrameTime = 4.0;
    emitter.DrawParticles(list, set, -1.0, 0, 0);
    EXPECT_EQ(list[0].Anim.Frame, 3.0) << "stops on its last frame";
    EXPECT_EQ(list[1].Anim.Frame, 1.0) << "wraps after frame 3";
    emitter.RemoveFinishedParticles(list, kRemoveAnimationOver);
    EXPECT_EQ(Xs(list), std::vector<double>{200.0});
}

TEST_F(ParticleDrawingTest, SetOrRecordThatFailedToLoadDrawsNothingButStillRuns) {
    AnimParams noSize = Frame(0);
    noSize.FrameWidth = 0;
    AnimParams noLine = Frame(0);
    noLine.FramesInLine = 0;
    // A single 64 px frame does not fit into the 32 px wide texture, so there is no cell to cut.
    AnimParams tooWide = Frame(0);
    tooWide.FrameWidth = 64;
    const TextureSet empty;
    struct Case {
        const char* what;
        AnimParams anim;
        const TextureSet* set;
    } cases[] = {
        {"an empty set", Frame(0), &empty},
        {"a frame width of 0", noSize, &set},
        {"no frames in a line", noLine, &set},
        {"frames wider than the set", tooWide, &set},
    };
    for (const Case& c : cases) {
        list.clear();
        device.Clear();
        emitter.EmitParticle(list, c.anim, 100.0, 100.0);
        emitter.DrawParticles(list, *c.set, 0.0, 1, 0);
        EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}), "") << c.what;
        // 6 x 0.5 = 3 frames reaches the last one in a single call. If the animation stopped along
        // with the drawing, a particle whose picture is missing would stay in its list for ever.
        emitter.DrawParticles(list, *c.set, 6.0, 0, 0);
        emitter.RemoveFinishedParticles(list, kRemoveAnimationOver);
        EXPECT_TRUE(list.empty()) << c.what << ": the animation still ran to its end";
    }
}

// Both tables are indexed by whole degrees. They are first filled with 7, a value no sine or
// cosine can have, so an entry left unwritten fails the comparison.
TEST(SinCosTableTest, WholeDegreesWithExactAxes) {
    CosTable.fill(7.0f);
    SinTable.fill(7.0f);
    ParticleEmitter::BuildSinCosTables();
    // The axis entries are compared exactly: a sine computed from a rounded pi is not quite 0 at
    // 180 degrees, and movement along an axis would drift sideways.
    EXPECT_EQ(SinTable[180], 0.0f);
    EXPECT_EQ(CosTable[90], 0.0f);
    EXPECT_EQ(CosTable[270], 0.0f);
    EXPECT_EQ(SinTable[90], 1.0f);
    EXPECT_EQ(CosTable[0], 1.0f);
    EXPECT_EQ(SinTable[0], 0.0f);
    EXPECT_EQ(CosTable[180], -1.0f);
    EXPECT_EQ(SinTable[270], -1.0f);
    // A short pi: close to the true angles, but off by a few millionths at the far end.
    constexpr double kDegree = 3.141592653589793 / 180.0;
    for (int i = 0; i < 360; ++i) {
        EXPECT_NEAR(CosTable[i], std::cos(i * kDegree), 1e-5) << i;
        EXPECT_NEAR(SinTable[i], std::sin(i * kDegree), 1e-5) << i;
    }
    // Keeps the short pi in place: a more precise one would fail here. The error grows with the
    // angle, so it is looked for at the last entry, where the sine is steep and passes on nearly
    // all of it.
    EXPECT_GT(std::fabs(SinTable[359] - static_cast<float>(std::sin(359 * kDegree))), 1e-6);
}

// Both tables are zeroed first, so values left by an earlier test cannot pass for the ones
// LoadParameters has to build.
TEST(SinCosTableTest, EveryGameStartFillsThem) {
    test::ScratchDir scratch;  // no parameter files: every block keeps its defaults
    CosTable.fill(0.0f);
    SinTable.fill(0.0f);
    GameResources().LoadParameters();
    EXPECT_EQ(SinTable[90], 1.0f);
    EXPECT_EQ(CosTable[0], 1.0f);
    EXPECT_NEAR(CosTable[60], 0.5f, 1e-5);
}

}  // namespace
