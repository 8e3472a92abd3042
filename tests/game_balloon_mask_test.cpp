// The balloon's and the mask's fights in the game, on their shipped levels: what the
// boss rules make of their requests (bubble balls, minions from the basket and from the
// masks), the rolling big snowballs that hurt them, the dangers they are to the hero,
// the minions' bombs, the bursts and the points, and each level played to its end.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "gamedata/Level.h"
#include "gamedata/PackManager.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "monsters/Bomb.h"
#include "monsters/BossBalloon.h"
#include "monsters/BossMask.h"
#include "monsters/BossMonster.h"
#include "monsters/BossMonsterFly.h"
#include "monsters/Bubbleball.h"
#include "support/GameFixtures.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBalloonStage = 2, kMaskStage = 3, kBossLevel = 21;
constexpr int L = BossMask::kLeft, R = BossMask::kRight;

// A level of the shipped packs into the grids, as the shell copies them, read in a
// scratch folder: the pack manager writes the player data where it runs.
void UseShippedLevel(int stage, int level) {
    const fs::path packs = fs::path(POMKA_RUN_DIR) / "Packs";
    test::ScratchDir scratch;
    fs::copy(packs, "Packs", fs::copy_options::recursive);
    PackManager manager;
    ASSERT_TRUE(manager.SelectLevel(stage, level));
    Level = manager.BuildTileGrid();
    MarkerGrid = manager.BuildMarkerGrid();
    RebuildLevelEndPoints();
    RebuildBonusBoxPoints();
    ObjectGrid = manager.BuildObjectGrid();
}

std::size_t Pieces(const ParticleList* lists) {
    std::size_t n = 0;
    for (int i = 0; i < 16; ++i) n += lists[i].size();
    return n;
}

class BalloonMaskFightTest : public test::GameOnShippedData {
protected:
    // The game on the boss level of a stage, the hero landed.
    void Start(int stage) {
        UseShippedLevel(stage, kBossLevel);
        ASSERT_EQ(game.Init(), S_OK);
        Land();
    }
    Hero& hero() { return *game.pHero; }
    // A boss minion frozen into a big snowball and rolling, its centre at (x, y).
    Monster& RollingSnowballAt(double x, double y) {
        Monster& m = *game.Monsters.Add(new BossMonster(x, y + 20.0, 0, 0, 0, 0));
        m.bFrozen = 1;
        m.bRolling = 1;
        m.posx = x;
        m.posy = y;
        return m;
    }
    // The thrown minions made in `frames` frames.
    int ThrownIn(int frames) {
        int thrown = 0;
        for (int i = 0; i < frames; ++i) {
            const std::size_t before = game.FlyingBossMonsters.size();
            Frames(1);
            if (game.FlyingBossMonsters.size() > before) ++thrown;
        }
        return thrown;
    }
};

TEST_F(BalloonMaskFightTest, TheBalloonStartsOnItsFirstPointAndItsBubbleBallLeavesItsCheek) {
    Start(kBalloonStage);
    ASSERT_TRUE(game.pBossBalloon);
    BossBalloon& b = *game.pBossBalloon;
    EXPECT_EQ(b.CurrentPoint, 0);
    EXPECT_EQ(bBossLevel, 1);
    b.Bubble = BossBubbleShot{5.0, 0.0, 0.03, 4.0, 0.01, 84.0};
    b.bBubbleRequest = 1;
    Frames(1);
    EXPECT_EQ(b.bBubbleRequest, 0);
    ASSERT_EQ(game.Bubbleballs.size(), 1u);
    const Bubbleball& ball = *game.Bubbleballs[0];
    // Made this step at the cheek, then flown one step.
    EXPECT_NEAR(ball.x, b.posx + 84.0 + 5.0, 0.5);
    EXPECT_NEAR(ball.y, b.posy + 5.0, 0.5);
    EXPECT_GT(ball.vx, 4.9);
}

TEST_F(BalloonMaskFightTest, TheOpenBasketDropsAMinionEveryThirtyUnitsUpToTheCap) {
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        nDifficulty = difficulty;
        Start(kBalloonStage);
        BossBalloon& b = *game.pBossBalloon;
        const int cap = difficulty + 2;
        ASSERT_EQ(nBossMinionCap, cap);
        // Fully open, and staying so.
        b.bIntro = 0;
        b.IntroTime = 0.0;
        b.bOpen = 1;
        b.bActionAnim = 1;
        b.OpenLeft = 1e9;
        b.FlyDelay = 1e9;
        b.MustShootDelay = 1e9;
        b.BasketOpen.Frame = b.BasketOpen.NumFrames;
        EXPECT_EQ(ThrownIn(31), 1);
        const BossMonsterFly& minion = *game.FlyingBossMonsters[game.FlyingBossMonsters.size() - 1];
        // From the basket, downwards.
        EXPECT_NEAR(minion.posx, b.posx, 6.0);
        EXPECT_GT(minion.posy, b.posy + 95.0);
        EXPECT_EQ(ThrownIn(31 * cap), cap - 1);
        EXPECT_EQ(b.ThrowCount, cap);
        EXPECT_LE(b.OpenTime, 31.0);
        // Dying, it throws no more.
        b.ThrowCount = 0;
        b.bDying = 1;
        b.OpenLeft = 1e9;
        EXPECT_EQ(ThrownIn(40), 0);
        game.ReleaseAll();
    }
}

TEST_F(BalloonMaskFightTest, EachMasksBounceRequestGivesAMinionFromThatMaskWhateverTheCap) {
    Start(kMaskStage);
    ASSERT_TRUE(game.pBossMask);
    BossMask& boss = *game.pBossMask;
    for (int side : {L, R}) {
        SCOPED_TRACE(side);
        BossMask::Mask& m = boss.Masks[side];
        boss.bIntro = 1;
        boss.IntroTime = 1e9;  // the ball stands still
        m.y = 300.0;
        m.bThrow = 1;
        const std::size_t before = game.FlyingBossMonsters.size();
        Frames(1);
        EXPECT_EQ(m.bThrow, 0);
        ASSERT_EQ(game.FlyingBossMonsters.size(), before + 1);
        const BossMonsterFly& minion = *game.FlyingBossMonsters[before];
        // From 20 px above and outside the mask's centre, up and into the screen: one
        // step of its flight is behind it.
        const double from = side == L ? m.x - 20.0 : m.x + 20.0;
        EXPECT_GT(std::fabs(minion.posx - from), 1.5);
        EXPECT_LT(std::fabs(minion.posx - from), 7.0);
        EXPECT_EQ(minion.vx > 0.0, side == L);
        EXPECT_LT(minion.posy, m.y - 20.0);
    }
    // None at all where the level allows no minions.
    nBossMinionCap = 0;
    boss.Masks[L].bThrow = 1;
    EXPECT_EQ(ThrownIn(1), 0);
}

TEST_F(BalloonMaskFightTest, RollingBigSnowballsTakeTheBalloonsLifeAndEachUnfrozenMasksHits) {
    Start(kBalloonStage);
    BossBalloon& b = *game.pBossBalloon;
    ASSERT_EQ(b.Life, 6);
    Monster& s = RollingSnowballAt(b.posx, b.posy + 35.0);
    game.CheckBossHits();
    EXPECT_EQ(b.Life, 5);
    EXPECT_EQ(s.WallHits, 8);  // it bursts in this step
    EXPECT_EQ(b.bDying, 0);
    b.Life = 1;
    game.CheckBossHits();
    EXPECT_EQ(b.Life, 0);
    EXPECT_EQ(b.bDying, 1);
    game.ReleaseAll();

    Start(kMaskStage);
    BossMask& boss = *game.pBossMask;
    BossMask::Mask& left = boss.Masks[L];
    ASSERT_EQ(left.CollideCount, 3);
    RollingSnowballAt(left.x, left.y);
    for (int hits = 1; hits <= 3; ++hits) {
        game.CheckBossHits();
        EXPECT_EQ(left.CollideCount, 3 - hits);
        EXPECT_EQ(boss.Life, 6 - hits);
        EXPECT_EQ(left.IsFreeze, hits == 3 ? 1 : 0);
    }
    // Frozen, it lets the snowballs by; the other mask counts its own.
    game.CheckBossHits();
    EXPECT_EQ(boss.Life, 3);
    EXPECT_EQ(boss.Masks[R].CollideCount, 3);
}

TEST_F(BalloonMaskFightTest, TheLiveBossesKillTheHeroAndTheDeadOnesDoNot) {
    struct Case {
        const char* name;
        int stage;
        int dying;  // balloon dying; for the mask: which masks are frozen (1 left, 2 right, 3 both)
        int where;  // 0 the boss (the left mask), 1 the mask's ball
        bool kills;
    };
    const Case cases[] = {
        {"the balloon", kBalloonStage, 0, 0, true},
        {"the dying balloon", kBalloonStage, 1, 0, false},
        {"a mask", kMaskStage, 0, 0, true},
        {"a frozen mask", kMaskStage, 1, 0, false},
        {"the ball", kMaskStage, 1, 1, true},
        {"the ball with both masks frozen", kMaskStage, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.stage);
        Hero& h = hero();
        h.bBlinking = 0;
        POINT at{};
        if (c.stage == kBalloonStage) {
            game.pBossBalloon->bDying = c.dying;
            const RECT& r = game.pBossBalloon->CollideRect;
            at = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        } else {
            BossMask& boss = *game.pBossMask;
            boss.Masks[L].IsFreeze = c.dying & 1;
            boss.Masks[R].IsFreeze = (c.dying & 2) ? 1 : 0;
            const RECT& r = c.where == 0 ? boss.Masks[L].CollideRect : boss.CollideRectBall;
            at = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        }
        h.posx = at.x;
        h.posy = at.y;
        const int lives = nLives;
        game.CheckHeroDeath();
        EXPECT_EQ(nLives, c.kills ? lives - 1 : lives);
        game.ReleaseAll();
    }
}

TEST_F(BalloonMaskFightTest, AMinionsBombRequestTurnsItIntoABombThatGoesOffAndKills) {
    Start(kBalloonStage);
    Monster& minion = *game.Monsters.Add(new BossMonster(300.0, 520.0, 0, 1, 0, 1));
    minion.bBombRequest = 1;
    const double x = minion.posx, y = minion.posy;
    Frames(1);
    ASSERT_EQ(game.BossBombs.size(), 1u);
    EXPECT_TRUE(game.Monsters.empty());
    const BossMonsterBomb& bomb = *game.BossBombs[0];
    // Where the minion stood after its own step.
    EXPECT_NEAR(bomb.posx, x, 3.0);
    EXPECT_NEAR(bomb.posy, y, 3.0);
    EXPECT_EQ(bomb.bLit, 0);
    // Harmful before it is lit.
    Hero& h = hero();
    h.bBlinking = 0;
    h.CollideRect = bomb.CollideRect;
    const int lives = nLives;
    game.CheckHeroDeath();
    EXPECT_EQ(nLives, lives - 1);
    // Its three stages, then gone, with splinters and blasts of the minions' own.
    ASSERT_TRUE(FramesUntil([&] { return game.BossBombs.empty(); }, 2000));
    EXPECT_GE(Effects.BossBombSplinterParticles.size() + Effects.BossBombExplosionParticles.size(), 1u);
}

TEST_F(BalloonMaskFightTest, EachMaskBurstsOnceAndTheBossScoresOnceItsBallHasGone) {
    Start(kMaskStage);
    nBossMinionCap = 0;
    BossMask& boss = *game.pBossMask;
    boss.Masks[L].IsFreeze = 1;
    ASSERT_TRUE(FramesUntil([&] { return boss.Masks[L].bBurst == 1; }, 2000));
    EXPECT_EQ(Pieces(Effects.MaskPartParticles), 16u);
    EXPECT_EQ(Pieces(Effects.MaskPartMirroredParticles), 0u);
    const int score = nScore;
    boss.Masks[R].IsFreeze = 1;
    ASSERT_TRUE(FramesUntil([&] { return boss.Masks[R].bBurst == 1; }, 2000));
    EXPECT_EQ(Pieces(Effects.MaskPartMirroredParticles), 16u);
    EXPECT_EQ(nScore, score);
    ASSERT_TRUE(FramesUntil([&] { return !game.pBossMask; }, 2000));
    EXPECT_EQ(nScore, score + Game::kBossKillPoints);
    Frames(10);
    EXPECT_EQ(nScore, score + Game::kBossKillPoints);
}

TEST_F(BalloonMaskFightTest, EachFightPlaysToTheEndOfItsLevel) {
    for (int stage : {kBalloonStage, kMaskStage}) {
        SCOPED_TRACE(stage);
        Start(stage);
        // No minions: they would hold the level open until the hero had dealt with them.
        nBossMinionCap = 0;
        game.Monsters.Clear();
        game.FlyingBossMonsters.Clear();
        const int score = nScore;
        // Their lives taken, as the snowball rules take them.
        if (stage == kBalloonStage) {
            game.pBossBalloon->Life = 0;
            game.pBossBalloon->bDying = 1;
        } else {
            for (BossMask::Mask& m : game.pBossMask->Masks) m.IsFreeze = 1;
        }
        ASSERT_TRUE(FramesUntil([&] { return !game.pBossBalloon && !game.pBossMask; }, 3000));
        EXPECT_EQ(nScore, score + Game::kBossKillPoints);
        if (stage == kBalloonStage) {
            EXPECT_EQ(Pieces(Effects.BalloonPartParticles) + Pieces(Effects.BalloonPartMirroredParticles) +
                          Pieces(Effects.BasketPartParticles),
                      48u);
        }
        ASSERT_TRUE(FramesUntil([&] { return bLevelComplete == 1; }, 3000));
        game.ReleaseAll();
        bLevelComplete = 0;
    }
}

}  // namespace

namespace {

// The fights drawn by the game over their scenery, in mid-fight: the balloon diving
// down its side, firing, with a minion thrown; the masks playing their ball with the
// right one frozen and breaking. POMKA_FRAMES_DIR keeps the frames.
class BalloonMaskRenderTest : public test::GameOverScenery {
protected:
    void Start(int stage) {
        nWorld = stage - 1;
        UseShippedLevel(stage, kBossLevel);
        ASSERT_EQ(world.Init(), S_OK);
        UseShippedLevel(stage, kBossLevel);
        ASSERT_EQ(game.Init(), S_OK);
        Land();
    }
    ~BalloonMaskRenderTest() override { world.Release(); }
};

TEST_F(BalloonMaskRenderTest, TheBalloonFightsOverItsScenery) {
    ASSERT_TRUE(device->Ready());
    Start(kBalloonStage);
    BossBalloon& b = *game.pBossBalloon;
    b.bIntro = 0;
    b.IntroTime = 0.0;
    b.bMustShoot = 1;
    ASSERT_TRUE(FramesUntil([&] { return !game.Bubbleballs.empty(); }, 3000));
    Frames(20);
    const std::vector<std::uint32_t> scenery = Render(false);
    const std::vector<std::uint32_t> frame = Render(true);
    Keep(frame, "balloon-fight");
    EXPECT_GT(ChangedAround(scenery, frame, static_cast<int>(b.posx), static_cast<int>(b.posy), 60), 4000)
        << "the balloon";
    EXPECT_GT(ChangedAround(scenery, frame, static_cast<int>(b.posx), static_cast<int>(b.posy) + 95, 40), 800)
        << "its basket";
    const Bubbleball& ball = *game.Bubbleballs[0];
    EXPECT_GT(ChangedAround(scenery, frame, static_cast<int>(ball.x), static_cast<int>(ball.y), 16), 60)
        << "its bubble ball";
}

TEST_F(BalloonMaskRenderTest, TheMasksPlayTheirBallOverTheirScenery) {
    ASSERT_TRUE(device->Ready());
    Start(kMaskStage);
    BossMask& boss = *game.pBossMask;
    boss.bIntro = 0;
    boss.IntroTime = 0.0;
    Frames(60);
    boss.Masks[R].IsFreeze = 1;
    ASSERT_TRUE(FramesUntil([&] { return boss.Masks[R].bLowerGone == 1; }, 1000));
    const std::vector<std::uint32_t> scenery = Render(false);
    const std::vector<std::uint32_t> frame = Render(true);
    Keep(frame, "mask-fight");
    for (int side : {L, R}) {
        const BossMask::Mask& m = boss.Masks[side];
        EXPECT_GT(ChangedAround(scenery, frame, static_cast<int>(m.DrawnX(side)), static_cast<int>(m.y) - 64, 50),
                  3000)
            << "the upper half of mask " << side;
    }
    EXPECT_GT(ChangedAround(scenery, frame, static_cast<int>(boss.x_ball), static_cast<int>(boss.y_ball), 14), 200)
        << "the ball";
}

}  // namespace
