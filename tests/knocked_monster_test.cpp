// A knocked-out monster on its own, with the shipped settings and the red monster's
// pictures: its drag that never dies out in the air, the bounces off the screen's top,
// its sides and walls, the platforms it falls through while its skip time runs, the
// trail it sheds in the air only, and the wait on the ground before it finishes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/ParticleEmitter.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "monsters/KnockedMonster.h"
#include "support/EffectFixtures.h"
#include "support/GameFixtures.h"
#include "support/MonsterFixtures.h"

namespace {

using test::FloorLevel;
using test::Put;

// Platforms across the screen on layer row 9 (their top at y 360), with a gap at the
// left edge for the test that walls it.
std::vector<std::string> PlatformLevel() {
    std::vector<std::string> rows = FloorLevel();
    for (int c = 0; c < 20; ++c) Put(rows, c, 9, '#');
    return rows;
}

class KnockedMonsterTest : public ::testing::Test {
protected:
    KnockedMonsterTest() {
        test::LoadShippedRecords();
        ParticleEmitter::BuildSinCosTables();
        GameSrand(11);
        test::SetLevel(FloorLevel());
    }
    ~KnockedMonsterTest() override {
        fStepTime = 0.0;
        bDrawPass = 0;
    }

    // Thrown with its feet at footY, with the red monster's Knock and Dead records.
    KnockedMonster& Thrown(double x, double footY, double vx, double vy, int kind = MonsterKind::Red) {
        auto knocked = std::make_unique<KnockedMonster>(x, footY - KnockParams.Height, vx, vy, kind);
        knocked->KnockAnim = {RedMonsterAnims[RedMonsterAnim::Knock], RedMonsterAnims[RedMonsterAnim::Knock + 1]};
        knocked->DeadAnim = {RedMonsterAnims[RedMonsterAnim::Dead], RedMonsterAnims[RedMonsterAnim::Dead + 1]};
        knocked->Init();
        made.push_back(std::move(knocked));
        return *made.back();
    }
    // A step as the game runs it: Update, then the animate pass.
    static void Step(KnockedMonster& k, double dt = 1.0) {
        fStepTime = dt;
        k.Update();
        bDrawPass = 0;
        k.Draw();
    }
    static bool StepUntil(KnockedMonster& k, const std::function<bool()>& done, int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step(k);
        }
        return done();
    }

    test::RunFolder run;
    test::EffectListsEmptied emptied;
    std::vector<std::unique_ptr<KnockedMonster>> made;
};

bool IsDamped(double value, double before) {
    for (double factor : {0.9, 1.0, 1.1})
        if (std::abs(value - before * factor) < 1e-9) return true;
    return false;
}

TEST_F(KnockedMonsterTest, ThrownAgainstTheTopItFallsFromThere) {
    KnockedMonster& k = Thrown(400.0, 200.0, 0.0, -30.0);
    double lowest = k.FootY;
    Step(k);
    ASSERT_TRUE(StepUntil(k, [&] {
        lowest = std::min(lowest, k.FootY);
        return k.vy > 0.0;
    }));
    EXPECT_EQ(lowest, 40.0);
    EXPECT_EQ(k.FootY, 40.0);
    EXPECT_TRUE(IsDamped(k.vy, 1.0)) << k.vy;
}

TEST_F(KnockedMonsterTest, FallsThroughPlatformsWhileItsSkipTimeRuns) {
    test::SetLevel(PlatformLevel());
    KnockedMonster& k = Thrown(400.0, 300.0, 0.0, 0.0);
    ASSERT_GE(k.SkipTime, 70.0);
    ASSERT_TRUE(StepUntil(k, [&] { return k.OnGround == 1; }));
    EXPECT_EQ(k.FootY, 520.0) << "the bottom floor always holds";

    KnockedMonster& late = Thrown(400.0, 300.0, 0.0, 0.0);
    late.SkipTime = 0.0;
    ASSERT_TRUE(StepUntil(late, [&] { return late.OnGround == 1; }));
    EXPECT_EQ(late.FootY, 360.0) << "once it has run out, the platform holds";
    EXPECT_EQ(late.vx, 0.0);
    EXPECT_EQ(late.vy, 0.0);
}

TEST_F(KnockedMonsterTest, ItsSidewaysSpeedNeverDiesOutInTheAir) {
    for (double vx : {0.5, -0.5}) {
        KnockedMonster& k = Thrown(400.0, 20.0, vx, -1.0);
        for (int i = 0; i < 30; ++i) Step(k);
        ASSERT_EQ(k.OnGround, 0);
        EXPECT_EQ(k.vx, vx > 0.0 ? 0.1 : -0.1);
    }
}

TEST_F(KnockedMonsterTest, BouncesOffTheScreenSidesAndWalls) {
    std::vector<std::string> rows = FloorLevel();
    for (int r = 8; r <= 12; ++r) Put(rows, 12, r, '#');
    test::SetLevel(rows);
    struct Case {
        const char* name;
        double x, vx, stopX;
    };
    const Case cases[] = {
        {"the left side", 30.0, -5.0, 21.0},
        {"the right side", 770.0, 5.0, 779.0},
        {"a wall: a pixel short of its face", 470.0, 5.0, 479.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnockedMonster& k = Thrown(c.x, 400.0, c.vx, -1.0);
        double before = 0.0;
        ASSERT_TRUE(StepUntil(k, [&] {
            if ((k.vx > 0.0) != (c.vx > 0.0)) return true;
            before = k.vx;
            return false;
        }));
        EXPECT_EQ(k.posx, c.stopX);
        // The drag of the step came first.
        const double dragged = before > 0.0 ? before - k.Drag : before + k.Drag;
        EXPECT_TRUE(IsDamped(k.vx, -dragged)) << k.vx << " after " << dragged;
    }
}

TEST_F(KnockedMonsterTest, ShedsItsTrailOnlyInTheAir) {
    KnockedMonster& k = Thrown(400.0, 100.0, 2.0, -5.0);
    for (int i = 0; i < 12; ++i) Step(k);
    ASSERT_EQ(k.OnGround, 0);
    EXPECT_EQ(Effects.KnockTrailParticles.size(), 2u) << "one snowflake every 5 steps";
    EXPECT_EQ(Effects.KnockTrail2Particles.size(), 6u) << "two small flakes every 4 steps";
    ASSERT_TRUE(StepUntil(k, [&] { return k.OnGround == 1; }));
    Effects.KnockTrailParticles.clear();
    Effects.KnockTrail2Particles.clear();
    for (int i = 0; i < 20; ++i) Step(k);
    EXPECT_TRUE(Effects.KnockTrailParticles.empty());
    EXPECT_TRUE(Effects.KnockTrail2Particles.empty());
}

TEST_F(KnockedMonsterTest, FinishesDeadDelayAfterItsDeadAnimationHasPlayed) {
    KnockedMonster& k = Thrown(400.0, 500.0, 0.0, 1.0);
    ASSERT_TRUE(StepUntil(k, [&] { return k.OnGround == 1; }));
    const AnimParams& dead = k.DeadAnim.Facing(k.bFacingLeft);
    ASSERT_TRUE(StepUntil(k, [&] { return dead.Frame == dead.NumFrames; }));
    // The step after the animation's end is the first that counts.
    for (int i = 0; i <= k.DeadDelay; ++i) {
        EXPECT_EQ(k.bFinished, 0) << i;
        Step(k);
    }
    EXPECT_EQ(k.bFinished, 1);
}

TEST_F(KnockedMonsterTest, AKindWithoutPicturesDrawsNothing) {
    KnockedMonster& red = Thrown(400.0, 100.0, 0.0, 0.0);
    KnockedMonster& unknown = Thrown(400.0, 100.0, 0.0, 0.0, 8);
    Step(red);
    Step(unknown);
    EXPECT_GT(red.KnockAnim.Right.Frame, 0.0) << "the red tumbles";
    EXPECT_EQ(unknown.KnockAnim.Right.Frame, 0.0);
}

TEST_F(KnockedMonsterTest, DrawsItsSkipTimeFirstThenItsDrag) {
    GameSrand(3);
    KnockedMonster k(400.0, 100.0, 0.0, 0.0, MonsterKind::Red);
    GameSrand(3);
    const int skip = GameRand() % 81 + 70;
    const int drag = GameRand() % 3 + 2;
    EXPECT_EQ(k.SkipTime, skip);
    EXPECT_DOUBLE_EQ(k.Drag, drag * 0.01);
}

}  // namespace
