// The bag and the teapot fights on the shipped data: the bosses stand where their codes
// are and go through their state machines, throw minions that land and walk, take a
// life from each rolling big snowball, die, burst for their points and let the level
// end; and the minions' climbs and explosions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "hero/Snowball.h"
#include "gamedata/TextureTables.h"
#include "monsters/Bomb.h"
#include "monsters/BossBag.h"
#include "monsters/BossMonster.h"
#include "monsters/BossMonsterFly.h"
#include "monsters/BossTeapot.h"
#include "monsters/Bubbleball.h"
#include "monsters/Fireball.h"
#include "monsters/Monster.h"
#include "support/BossLevels.h"
#include "support/GameFixtures.h"
#include "support/MonsterFixtures.h"

namespace {

using test::kSackLevel;
using test::kTeapotLevel;

constexpr double kBottomGround = 520.0, kMiddleGround = 400.0, kTopGround = 280.0;

class BossFightTest : public test::GameOnShippedData {
protected:
    void SetUp() override {
        nJumpsInRow = nOpensInRow = nTopJumps = nUpJumps = nDownJumps = 0;
    }
    void Start(const std::vector<std::string>& level) {
        test::SetLevel(level);
        game.Init();
    }
    BossBag& Bag() { return *game.pBossBag; }
    BossTeapot& Teapot() { return *game.pBossTeapot; }
    // The hero out of harm's way, standing on the top-left floor.
    void ParkHero() {
        Hero& hero = *game.pHero;
        hero.PlaceAt(60, 280);
        hero.bBlinking = 1;
        hero.BlinkTime = 1e9;
    }
    // A frozen minion rolling at (x, footY).
    Monster& RollingBall(double x, double footY) {
        auto* ball = game.Monsters.Add(new BossMonster(x, footY, 0, 0, 0, 0));
        ball->FreezeLevel = ball->Freeze_Max;
        ball->bFrozen = 1;
        ball->bRolling = 1;
        return *ball;
    }
};

TEST_F(BossFightTest, TheBossHintComesOnceTheHeroHasEnteredAndOnlyOnce) {
    Start(kSackLevel);
    ASSERT_EQ(bHeroAppearing, 1);
    Frames(1);
    EXPECT_TRUE(game.HintLetters.empty() && game.HintQueue.empty()) << "not during the entry";
    Land();
    Frames(1);
    EXPECT_EQ(Bag().bBossHintShown, 1);
    const std::size_t letters = game.HintLetters.size() + game.HintQueue.size();
    EXPECT_GT(letters, 0u);
    Frames(5);
    EXPECT_LE(game.HintLetters.size() + game.HintQueue.size(), letters) << "shown once";
}

TEST_F(BossFightTest, TheBagStandsOnItsCellAndDecidesAfterFiveHundredUnits) {
    Start(kSackLevel);
    ASSERT_TRUE(game.pBossBag);
    EXPECT_EQ(bBossLevel, 1);
    EXPECT_EQ(Bag().Life, nBossMaxLife);
    EXPECT_EQ(Bag().FootY, kBottomGround);
    EXPECT_EQ(Bag().posx, 16 * 40 + 20);
    ParkHero();
    int units = 0;
    while (!Bag().bActionAnim && units < 1000) {
        Frames(1);
        ++units;
    }
    // From -300 to past 200 standing still; it announced itself on the way.
    EXPECT_GE(units, 499);
    EXPECT_LE(units, 502);
    EXPECT_EQ(Bag().bStartSoundDone, 1);
}

// Each jump lands on the floor the decision named: up from the bottom, up again from
// the middle, the fire jump in place, then down through its own floor.
TEST_F(BossFightTest, TheBagsJumpsLandOnTheFloorsTheyName) {
    Start(kSackLevel);
    ParkHero();
    BossBag& bag = Bag();
    // Streaks that force: jump up, up, fire jump, down.
    nOpensInRow = 1;
    struct Leg {
        int floor;
        double ground;
        bool fire;
    };
    const Leg legs[] = {{1, kMiddleGround, false}, {2, kTopGround, false}, {2, kTopGround, true},
                        {1, kMiddleGround, false}};
    nDownJumps = 2;
    for (const Leg& leg : legs) {
        nOpensInRow = 1;
        if (leg.floor == 1 && bag.Floor == 2) nDownJumps = 0;
        bag.StandCount = bag.StandLimit + 1.0;
        ASSERT_TRUE(FramesUntil([&] { return bag.bJumpPrep != 0; }, 50));
        ASSERT_EQ(bag.Floor, leg.floor);
        const std::size_t fireballs = game.Fireballs.size();
        ASSERT_TRUE(FramesUntil([&] { return bag.bInAir != 0; }, 200));
        ASSERT_TRUE(FramesUntil([&] { return !bag.bInAir && bag.OnGround; }, 400));
        EXPECT_EQ(bag.FootY, leg.ground);
        if (leg.fire) {
            // Normal rains four fireballs from above the screen, none right of x 579.
            ASSERT_EQ(game.Fireballs.size(), fireballs + 4);
            for (std::size_t i = fireballs; i < game.Fireballs.size(); ++i) {
                EXPECT_LT(game.Fireballs[i]->y, 0.0);
                EXPECT_LE(game.Fireballs[i]->x, 579.0);
            }
        }
    }
}

// Opened, the bag lets out its cap of minions one every 30 units; they fly up and
// left, land, walk left without climbing, and leave the bottom floor past the edge.
TEST_F(BossFightTest, TheOpenBagThrowsItsMinionsWhichLandAndWalkOff) {
    Start(kSackLevel);
    ParkHero();
    BossBag& bag = Bag();
    nJumpsInRow = 2;  // forced to open
    bag.StandCount = bag.StandLimit + 1.0;
    Frames(1);
    ASSERT_EQ(bag.bOpen, 1);
    int thrown = 0, landed = 0;
    std::size_t flying = 0;
    for (int i = 0; i < 600 && bag.bOpen; ++i) {
        Frames(1);
        if (game.FlyingBossMonsters.size() > flying) thrown += static_cast<int>(game.FlyingBossMonsters.size() - flying);
        flying = game.FlyingBossMonsters.size();
    }
    EXPECT_EQ(bag.ThrowCount, nBossMinionCap);
    EXPECT_EQ(thrown, nBossMinionCap);
    ASSERT_TRUE(FramesUntil([&] { return game.FlyingBossMonsters.size() == 0; }, 1000));
    for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
        auto& minion = static_cast<BossMonster&>(*game.Monsters[i]);
        ASSERT_EQ(minion.Kind, MonsterKind::BossMonster);
        EXPECT_EQ(minion.bFaceLeft, 1);
        EXPECT_EQ(minion.bJumpUp1 + minion.bJumpUp2 + minion.bCanExplode, 0);
        ++landed;
    }
    EXPECT_EQ(landed, nBossMinionCap);
    // The bottom floor's minions walk off at the left; those above stay on screen.
    game.pBossBag.Delete();
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (std::size_t i = 0; i < game.Monsters.size(); ++i)
                if (game.Monsters[i]->row == 13) return false;
            return true;
        },
        3000));
    for (std::size_t i = 0; i < game.Monsters.size(); ++i) {
        EXPECT_GE(game.Monsters[i]->posx, 21.0);
        EXPECT_LE(game.Monsters[i]->posx, 779.0);
    }
}

// A rolling big snowball in the boss's box takes a life, blinks the bar and is worn
// out; the last life kills it, and 100 units after its death it bursts for 50000 and
// the level can end.
TEST_F(BossFightTest, RollingSnowballsWearTheBagDownUntilItBurstsAndTheLevelEnds) {
    Start(kSackLevel);
    ParkHero();
    BossBag& bag = Bag();
    const int lives = bag.Life;
    for (int hit = 1; hit <= lives; ++hit) {
        RollingBall(bag.posx, bag.FootY);
        fBossBarBlinkTime = 0.0;
        Frames(1, 0.0);
        EXPECT_EQ(bag.Life, lives - hit);
        EXPECT_EQ(fBossBarBlinkTime, 10.0);
        // Worn out by the hit, the ball bursts in the same step.
        EXPECT_TRUE(game.Monsters.empty());
    }
    EXPECT_EQ(bag.bDying, 1);
    const int score = nScore;
    ASSERT_TRUE(FramesUntil([&] { return !game.pBossBag; }, 1000));
    EXPECT_EQ(nScore, score + 50000);
    // The level ends once the boss hint has flown off too.
    ASSERT_TRUE(FramesUntil([&] { return game.pHero->LevelEndState >= 0; }, 1000));
}

TEST_F(BossFightTest, AThrownSnowballScoresTenOnABossAndDoesItNoHarm) {
    Start(kSackLevel);
    ParkHero();
    BossBag& bag = Bag();
    const int lives = bag.Life, score = nScore;
    game.Snowballs.Add(new Snowball(bag.posx, bag.posy, 0.0, 0.0, 1.0, 1.0));
    Frames(1, 0.0);
    EXPECT_TRUE(game.Snowballs.empty());
    EXPECT_EQ(nScore, score + 10);
    EXPECT_EQ(bag.Life, lives);
}

TEST_F(BossFightTest, TheTeapotDoesNothingDuringItsIntroThenWalks) {
    Start(kTeapotLevel);
    ASSERT_TRUE(game.pBossTeapot);
    ParkHero();
    BossTeapot& teapot = Teapot();
    const double x = teapot.posx;
    for (int i = 0; i < 390; ++i) {
        Frames(1);
        ASSERT_EQ(teapot.bLidOpen + teapot.bTurning, 0) << "at " << i;
        ASSERT_EQ(teapot.posx, x);
    }
    ASSERT_TRUE(FramesUntil([&] { return teapot.posx != x; }, 50));
}

// A turn under way when the teapot dies plays to its end, and then the death and the
// burst follow; its pieces fly off once each, and never while it turns.
TEST_F(BossFightTest, ATeapotKilledWhileTurningStillDiesAndBursts) {
    Start(kTeapotLevel);
    ParkHero();
    BossTeapot& teapot = Teapot();
    ASSERT_TRUE(FramesUntil([&] { return !teapot.bIntro; }, 500));
    teapot.TurnDelay = 0.0;
    ASSERT_TRUE(FramesUntil([&] { return teapot.bTurning != 0; }, 200));
    Frames(3);
    teapot.Life = 1;
    RollingBall(teapot.posx, teapot.FootY);
    Frames(1, 0.0);
    ASSERT_EQ(teapot.bDying, 1);
    ASSERT_EQ(teapot.bTurning, 1);
    EXPECT_EQ(teapot.bHandle + teapot.bNose, 2) << "no piece flies off during the turn";
    const int score = nScore;
    ASSERT_TRUE(FramesUntil([&] { return !game.pBossTeapot; }, 2000));
    EXPECT_EQ(nScore, score + 50000);
}

// Its turn shoots one bubble ball to each side.
TEST_F(BossFightTest, ATeapotTurnSpitsOneBubbleBallToEachSide) {
    Start(kTeapotLevel);
    ParkHero();
    BossTeapot& teapot = Teapot();
    ASSERT_TRUE(FramesUntil([&] { return !teapot.bIntro; }, 500));
    teapot.TurnDelay = 0.0;
    ASSERT_TRUE(FramesUntil([&] { return teapot.bTurning != 0; }, 200));
    const std::size_t before = game.Bubbleballs.size();
    ASSERT_TRUE(FramesUntil([&] { return teapot.bTurning == 0; }, 400));
    ASSERT_EQ(game.Bubbleballs.size(), before + 2);
    EXPECT_LT(game.Bubbleballs[before]->vx, 0.0);
    EXPECT_GT(game.Bubbleballs[before + 1]->vx, 0.0);
}

// A minion thrown on the teapot's level lands and becomes a walker that may climb one
// row, and climbs twice at most.
TEST_F(BossFightTest, AThrownMinionLandsAndWalksClimbingAsItsBossAllows) {
    Start(kTeapotLevel);
    ParkHero();
    game.pBossTeapot->IntroTime = 1e9;
    game.ThrowMinion(400.0, 300.0, -3.0, -8.0);
    ASSERT_EQ(game.FlyingBossMonsters.size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return !game.Monsters.empty(); }, 1000));
    EXPECT_TRUE(game.FlyingBossMonsters.empty());
    auto& minion = static_cast<BossMonster&>(*game.Monsters[0]);
    EXPECT_EQ(minion.bJumpUp1, 1);
    EXPECT_EQ(minion.bJumpUp2, 0);
    EXPECT_EQ(minion.bCanExplode, 0);
    EXPECT_EQ(minion.OnGround, 1);
    minion.JumpUpCount = 2;
    Frames(1);
    EXPECT_EQ(minion.bJumpUp1, 0);
}

// The thrown minion passes the platforms for a while but always lands on the bottom
// floor's ground line.
TEST_F(BossFightTest, AThrownMinionPassesPlatformsButNotTheBottomFloor) {
    Start(kTeapotLevel);
    ParkHero();
    game.pBossTeapot->IntroTime = 1e9;
    // Straight down onto the middle floor at once: it falls through.
    game.ThrowMinion(100.0, 300.0, 0.0, 6.0);
    game.FlyingBossMonsters[0]->PassTime = 1e9;
    ASSERT_TRUE(FramesUntil([&] { return !game.Monsters.empty(); }, 1000));
    EXPECT_EQ(game.Monsters[0]->FootY, kBottomGround);
}

class BossMinionTest : public test::MonsterLevelTest {};

// Under a platform one or two rows up, with the hero higher: a minion of the mask
// climbs one and two rows, one of the teapot one, one of the bag none.
TEST_F(BossMinionTest, ItClimbsTowardsTheHeroOnlyAsFarAsItsBossAllows) {
    struct Case {
        int jumpUp1, jumpUp2, platformRow;
        bool climbs;
    };
    const Case cases[] = {{0, 0, 11, false}, {1, 0, 11, true}, {1, 0, 10, false}, {1, 1, 10, true}};
    for (const Case& c : cases) {
        std::vector<std::string> rows = test::FloorLevel();
        for (int col = 6; col <= 13; ++col) test::Put(rows, col, c.platformRow, '#');
        test::SetLevel(rows);
        monsters.clear();
        auto& minion = Make<BossMonster>(10, 12, 1, c.jumpUp1, c.jumpUp2, 0);
        minion.bArrivalPrep = 0;
        heroRow = 3;
        const bool climbed = StepUntil(minion, [&] { return minion.JumpUpCount > 0; }, 200);
        EXPECT_EQ(climbed, c.climbs) << c.jumpUp1 << c.jumpUp2 << " under row " << c.platformRow;
    }
}

// With its delay run out on firm ground with room either side it prepares, then asks
// for its bomb once; the game turns it into the bomb where it stands. (Minions come
// only on boss levels, which load their pictures and records.)
TEST_F(BossFightTest, AMinionAllowedToExplodeTurnsIntoItsBomb) {
    Start(kSackLevel);
    ParkHero();
    auto* minion = new BossMonster(400.0, 520.0, 1, 1, 1, 1);
    game.Monsters.Add(minion);
    minion->ExplosionDelay = 1.0;
    // The minion leaves the list when it has turned into its bomb.
    auto preparing = [&] {
        return !game.Monsters.empty() && static_cast<const BossMonster&>(*game.Monsters[0]).bPrepExplode != 0;
    };
    ASSERT_TRUE(FramesUntil(preparing, 300));
    const double x = minion->posx;
    ASSERT_TRUE(FramesUntil([&] { return !game.BossBombs.empty(); }, 300));
    EXPECT_TRUE(game.Monsters.empty());
    EXPECT_EQ(game.BossBombs[0]->posx, x);
}

TEST_F(BossMinionTest, ASnowballHitCancelsThePreparationButNotTheRunOutDelay) {
    test::SetLevel(test::FloorLevel());
    auto& minion = Make<BossMonster>(10, 12, 1, 0, 0, 1);
    minion.ExplosionDelay = 1.0;
    ASSERT_TRUE(StepUntil(minion, [&] { return minion.bPrepExplode != 0; }, 300));
    for (int i = 0; i < 5; ++i) Step(minion);
    Hit(minion, 50.0);
    Step(minion);
    // The preparation starts over once it has thawed and dried.
    EXPECT_EQ(minion.PrepExpl.Right.Frame, 0.0);
    EXPECT_EQ(minion.ExplosionDelay, 0.0);
    ASSERT_TRUE(StepUntil(minion, [&] { return minion.FreezeLevel == 0.0 && !minion.bWet; }, 300));
    EXPECT_EQ(minion.bBombRequest, 0);
    ASSERT_TRUE(StepUntil(minion, [&] { return minion.bBombRequest != 0; }, 300));
    minion.bBombRequest = 0;
    for (int i = 0; i < 20; ++i) Step(minion);
    EXPECT_EQ(minion.bBombRequest, 0) << "the request comes once";
}

struct EyeCase {
    double dx, up;
    int frame;
};

class TeapotEyesTest : public ::testing::TestWithParam<EyeCase> {};

TEST_P(TeapotEyesTest, TheEyesLookTowardsTheHero) {
    double frame = -1.0;
    ASSERT_TRUE(BossTeapot::EyeFrameTowards(GetParam().dx, GetParam().up, frame));
    EXPECT_EQ(static_cast<int>(frame + 0.5) % 8, GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(EightWays, TeapotEyesTest,
                         ::testing::Values(EyeCase{0, 100, 0}, EyeCase{-100, 100, 1}, EyeCase{-100, 0, 2},
                                           EyeCase{-100, -100, 3}, EyeCase{0, -100, 4}, EyeCase{100, -100, 5},
                                           EyeCase{100, 0, 6}, EyeCase{100, 100, 7}));

TEST(TeapotEyes, TheHeroOnItsCentreGivesNoDirection) {
    double frame = 3.0;
    EXPECT_FALSE(BossTeapot::EyeFrameTowards(0.0, 0.0, frame));
    EXPECT_EQ(frame, 3.0);
}

}  // namespace
