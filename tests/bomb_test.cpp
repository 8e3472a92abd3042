// The bomb with the shipped settings: its fuse, its three stages and the box that widens
// with them, a step of nothing; and the game's bomb rule: a bomber's request planted
// ahead of it, the bombs counted, each stage's blasts, the splinter fan and its bang at
// the first, the finished bomb taken out, and the contact that kills.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "monsters/Bomb.h"
#include "monsters/Monster.h"
#include "support/EffectFixtures.h"
#include "support/GameFixtures.h"
#include "support/MonsterFixtures.h"

namespace {

class BombTest : public ::testing::Test {
protected:
    BombTest() { test::LoadShippedRecords(); }
    ~BombTest() override {
        fStepTime = 0.0;
        bDrawPass = 0;
    }
    void Step(Bomb& bomb, double dt = 1.0) {
        fStepTime = dt;
        bomb.Update();
        bDrawPass = 0;
        bomb.Draw();
    }
    test::RunFolder run;
};

int Width(const Bomb& bomb) { return bomb.CollideRect.right - bomb.CollideRect.left; }

TEST_F(BombTest, BurnsItsFuseThenExplodesInThreeStagesAndFinishes) {
    for (int life : {0, 5, 180}) {
        SCOPED_TRACE("life " + std::to_string(life));
        BomberBomb bomb(300.0, 488.0, life, 1);
        bomb.Init();
        EXPECT_EQ(Width(bomb), 30);
        EXPECT_EQ(bomb.CollideRect.bottom - bomb.CollideRect.top, 30);
        // The step in which the fuse has burnt longer than its life.
        const int lit = life + 1;
        std::vector<int> stageSteps;
        int finished = 0;
        for (int step = 1; step <= lit + 50 && !finished; ++step) {
            Step(bomb);
            EXPECT_EQ(bomb.bLit, step >= lit ? 1 : 0) << "step " << step;
            if (bomb.bNewStage) {
                stageSteps.push_back(step);
                bomb.bNewStage = 0;
            }
            // 30 wide until 5 units into the first stage, 60 until 5 into the second.
            const int j = step - lit;
            const int width = j < 6 ? 30 : j < 21 ? 60 : 90;
            EXPECT_EQ(Width(bomb), width) << "step " << step;
            EXPECT_EQ(bomb.CollideRect.bottom - bomb.CollideRect.top, 30);
            if (bomb.bFinished) finished = step;
        }
        EXPECT_EQ(stageSteps, (std::vector<int>{lit, lit + 15, lit + 30}));
        EXPECT_EQ(finished, lit + 40);
        EXPECT_EQ(bomb.Stage, 3);
    }
}

TEST_F(BombTest, AStepOfNothingOnlySizesTheBox) {
    BomberBomb bomb(300.0, 488.0, 0, 0);
    bomb.Init();
    bomb.Stage = 1;
    bomb.StageTime = 5.0;
    Step(bomb, 0.0);
    EXPECT_EQ(bomb.FuseTime, 0.0);
    EXPECT_EQ(bomb.bLit, 0);
    EXPECT_EQ(bomb.StageTime, 5.0);
    EXPECT_EQ(Width(bomb), 60);
    EXPECT_EQ((bomb.CollideRect.left + bomb.CollideRect.right) / 2, 300);
    EXPECT_EQ((bomb.CollideRect.top + bomb.CollideRect.bottom) / 2, 488);
}

// A bomber stands on the floor in each of these tests (a red that takes the bomber's
// kind: the rule looks only at the kind and the request).
class GameBombTest : public test::GameOnShippedData {
protected:
    GameBombTest() {
        std::vector<std::string> rows = test::FloorLevel();
        // The bomber's code loads the bomber's pictures and records with its bomb's.
        rows[12] = std::string(20, '.') + " @.........r.......m.";
        test::SetLevel(rows);
        game.Init();
        Land();
        for (int i = 0; i < 300 && !game.Monsters[0]->OnGround; ++i) Frames(1);
        EmptyEffectLists();
    }
    ~GameBombTest() override { BombsNum = 0; }
    Monster& Bomber() {
        Monster& m = *game.Monsters[0];
        m.Kind = MonsterKind::Bomber;
        return m;
    }
    test::EffectListsEmptied emptied;
};

TEST_F(GameBombTest, ABombersRequestPlantsABombAheadOfItOnce) {
    for (int facingLeft : {0, 1}) {
        SCOPED_TRACE(facingLeft ? "facing left" : "facing right");
        game.BomberBombs.Clear();
        Monster& bomber = Bomber();
        bomber.bFacingLeft = facingLeft;
        bomber.bBombRequest = 1;
        Frames(1);
        EXPECT_EQ(bomber.bBombRequest, 0);
        ASSERT_EQ(game.BomberBombs.size(), 1u);
        const BomberBomb& bomb = *game.BomberBombs[0];
        // Planted from where the bomber stood in the bomb rule, after it stepped.
        EXPECT_EQ(bomb.posx, bomber.posx + (facingLeft ? -24.0 : 24.0));
        EXPECT_EQ(bomb.posy, bomber.posy);
        EXPECT_EQ(bomb.bFacingRight, 1 - facingLeft);
        EXPECT_EQ(bomb.Life, BomberBombParams.Life);
        EXPECT_EQ(BombsNum, 1) << "counted in the step it is planted";
        Frames(1);
        EXPECT_EQ(game.BomberBombs.size(), 1u) << "one bomb a request";
    }
}

TEST_F(GameBombTest, OnlyABomberPlants) {
    game.Monsters[0]->bBombRequest = 1;
    Frames(1);
    EXPECT_TRUE(game.BomberBombs.empty());
    EXPECT_EQ(BombsNum, 0);
}

TEST_F(GameBombTest, TheFirstStageFansSplintersOutWithABangTheOthersAddBlastsFurtherOut) {
    game.BomberBombs.Add(new BomberBomb(400.0, 488.0, 0, 1));
    game.BomberBombs.Add(new BomberBomb(200.0, 488.0, 1000, 1));
    Frames(1);
    EXPECT_EQ(BombsNum, 2);
    const std::size_t splinters = Effects.BombSplinterParticles.size();
    EXPECT_TRUE(splinters == 5 || splinters == 6) << splinters;
    ASSERT_EQ(Effects.BombExplosionParticles.size(), 1u);
    EXPECT_EQ(Effects.BombExplosionParticles[0].x, 400.0);
    EXPECT_EQ(Effects.BombExplosionParticles[0].y, 488.0);
    // Over the upper half, from left to right.
    double previous = M_PI;
    for (const Particle& p : Effects.BombSplinterParticles) {
        double a = std::atan2(p.vy, p.vx);
        if (a < 0.0) a += 2.0 * M_PI;
        EXPECT_GT(a, previous);
        EXPECT_LT(a, 2.0 * M_PI);
        EXPECT_LT(p.vy, 0.0) << "upwards";
        previous = a;
    }

    struct Stage {
        int steps;
        std::vector<double> blastX;
    };
    const Stage later[] = {{15, {375.0, 425.0}}, {15, {350.0, 450.0}}};
    for (const Stage& stage : later) {
        const std::size_t fan = Effects.BombSplinterParticles.size();
        Frames(stage.steps - 1);
        const std::size_t before = Effects.BombExplosionParticles.size();
        Frames(1);
        // The blasts of earlier stages may have played out meanwhile: the new ones are
        // the last two, on their first frame.
        const ParticleList& blasts = Effects.BombExplosionParticles;
        ASSERT_GE(blasts.size(), 2u);
        ASSERT_LE(blasts.size(), before + 2);
        const Particle& left = blasts[blasts.size() - 2];
        const Particle& right = blasts.back();
        EXPECT_EQ(left.x, stage.blastX[0]);
        EXPECT_EQ(right.x, stage.blastX[1]);
        EXPECT_LT(left.Anim.Frame, 1.0);
        EXPECT_EQ(left.bFlip, right.bFlip) << "one mirror draw a stage";
        EXPECT_LE(Effects.BombSplinterParticles.size(), fan) << "splinters only at the first stage";
    }
    ASSERT_EQ(game.BomberBombs.size(), 2u);
    Frames(10);
    ASSERT_EQ(game.BomberBombs.size(), 1u) << "finished 10 units into the last stage";
    EXPECT_EQ(game.BomberBombs[0]->posx, 200.0);
    EXPECT_EQ(BombsNum, 2) << "counted before the finished one was taken out";
    Frames(1);
    EXPECT_EQ(BombsNum, 1);
}

TEST_F(GameBombTest, OnlyALitBombKillsAndItsBlastReachesFurther) {
    game.BomberBombs.Add(new BomberBomb(400.0, 488.0, 20, 1));
    // A hero box 40 px right of the bomb: clear of its blast until the last reach.
    const RECT hero{440, 470, 460, 510};
    Frames(1);
    EXPECT_FALSE(game.BomberBombKills(RECT{390, 470, 410, 510})) << "unlit, on the bomb";
    for (int i = 0; i < 20; ++i) Frames(1);
    ASSERT_EQ(game.BomberBombs[0]->bLit, 1);
    EXPECT_TRUE(game.BomberBombKills(RECT{390, 470, 410, 510}));
    EXPECT_FALSE(game.BomberBombKills(hero));
    Frames(20);
    EXPECT_FALSE(game.BomberBombKills(hero)) << "60 wide";
    Frames(5);
    EXPECT_TRUE(game.BomberBombKills(hero)) << "90 wide";
}

}  // namespace
