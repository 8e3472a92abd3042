// The hero's death: his falling body (it bounces off the sides and the top, keeps still
// while paused, and falls off the bottom), the life it costs, and what follows once it
// is gone: the respawn with his entry and blink, the game over on the last life, and
// the end of the attract demo.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "hero/DyingHero.h"
#include "hero/Hero.h"
#include "hero/ScorePopup.h"
#include "monsters/Monster.h"
#include "monsters/RedMonster.h"
#include "support/GameFixtures.h"

namespace {

// Tests a death at three depths. DyingHeroTest makes a body on its own and calls Update with the
// global step length set by hand. HeroDeathTest plays a landed game, where KillHero makes the body
// and later steps decide between respawn, game over and the end of the demo. HeroContactTest puts
// monsters with hand-made boxes over the hero and calls CheckHeroDeath directly, so that no step
// moves them before the check. Step length, fall settings and game flags are global, which is why
// the fixtures put some of them back in their destructors.
class DyingHeroTest : public ::testing::Test {
protected:
    DyingHeroTest() {
        // Fixed values replace the loaded settings, so the distances and step counts in these
        // tests do not depend on the data.
        DyingHeroParams.vy_fall = 0.12;
        DyingHeroParams.vy_maxfall = 8.0;
        GameSrand(7);
    }
    ~DyingHeroTest() override {
        // The settings and the step length are global and would otherwise carry over into the next
        // test.
        DyingHeroParams = saved;
        fStepTime = 0.0;
    }
    // Time steps of length dt.
    static void Steps(DyingHero& body, int count, double dt = 1.0) {
        // Update takes no argument and reads the step length from this global, so it has to be set
        // before the loop.
        fStepTime = dt;
        for (int i = 0; i < count; ++i) body.Update();
    }

    // Initialised before the constructor body runs, so it holds the settings as they were before
    // the test values went in.
    DyingHeroParameters saved = DyingHeroParams;
};

TEST_F(DyingHeroTest, TheFrictionIsDrawnAtItsMakingAsOneOfTwoSteps) {
    GameSrand(7);
    // Draws the value the constructor is about to draw; the second seeding rewinds the generator
    // for it. An even value gives 0.01, an odd one 0.015.
    const int expected = GameRand() % 2;
    GameSrand(7);
    const DyingHero body(400, 300, 3, -5);
    EXPECT_DOUBLE_EQ(body.Friction, expected == 0 ? 0.01 : 0.015);
    EXPECT_EQ(body.vx, 3.0);
    EXPECT_EQ(body.vy, -5.0);
    // Until Init has run the body has no fall of its own, so a body stepped without it would keep
    // its height.
    EXPECT_EQ(body.vy_fall, 0.0) << "the fall comes with Init";
}

TEST_F(DyingHeroTest, ThrownSidewaysItBouncesBetweenTheSidesLosingSpeed) {
    DyingHero body(30, 300, -4, 0);
    body.Init();
    // This has to follow Init, which would overwrite it with the setting.
    body.vy_fall = 0.0;  // keep it at one height
    Steps(body, 3);
    // From 30 at about 4 a step the body passes 26 and 22 and would reach about 18, so it is put
    // on the limit at 21. The right limit mirrors it: 800 - 21 = 779.
    EXPECT_EQ(body.posx, 21.0);
    EXPECT_GT(body.vx, 0.0) << "turned back off the left side";
    // Friction works on the size of the speed whichever way the body moves, once a step: with 0.01
    // the speed after three steps is 3.97.
    EXPECT_NEAR(body.vx, 4.0 - 3 * body.Friction, 1e-12);
    DyingHero right(770, 300, 4, 0);
    right.Init();
    right.vy_fall = 0.0;
    Steps(right, 3);
    EXPECT_EQ(right.posx, 779.0);
    EXPECT_LT(right.vx, 0.0);
}

TEST_F(DyingHeroTest, ThrownUpPastTheTopItIsSentDownAtOnce) {
    DyingHero body(400, 40, 0, -6);
    body.Init();
    Steps(body, 2);  // 34.1, then past 30
    // The second step would bring it to about 28.4, past the limit of 30. It is put on the limit
    // and given a fixed speed of 1 downward instead of having its upward speed reversed.
    EXPECT_EQ(body.posy, 30.0);
    EXPECT_EQ(body.vy, 1.0);
    Steps(body, 1);
    EXPECT_GT(body.posy, 30.0);
}

TEST_F(DyingHeroTest, APausedStepMovesNothing) {
    DyingHero body(400, 300, 3, -5);
    body.Init();
    Steps(body, 10, 0.0);
    EXPECT_EQ(body.posx, 400.0);
    EXPECT_EQ(body.posy, 300.0);
    // The fall adds to vy in proportion to the step length, so a step of 0 leaves the speed
    // exactly as it was.
    EXPECT_EQ(body.vy, -5.0);
}

TEST_F(DyingHeroTest, ItFallsFasterUpToItsLimitAndLeavesTheScreenSoon) {
    DyingHero body(400, 480, 2, -6);
    body.Init();
    int steps = 0;
    // Going from -6 to the limit of 8 at 0.12 a step takes about 117 steps and ends near height
    // 597. Another 7 steps at 8 pass 650, so about 124 are expected, well under the 200 allowed.
    for (; steps < 1000 && body.posy <= 650.0; ++steps) {
        Steps(body, 1);
        EXPECT_LE(body.vy, body.vy_maxfall);
    }
    EXPECT_LT(steps, 200) << "the game goes on soon after a death";
    EXPECT_EQ(body.vy, 8.0);
}

class HeroDeathTest : public test::GameOnShippedData {
protected:
    // A game on the fixture's floor, or on the level of `rows`, with the hero landed.
    explicit HeroDeathTest(const std::vector<std::string>& rows = {}) {
        // The level has to be in place before Init, which builds the first level from it. With no
        // rows given, the fixture's own floor stays.
        if (!rows.empty()) test::SetLevel(rows);
        game.Init();
        Land();
    }
    // The game-over flag is global and the last-life test leaves it set.
    ~HeroDeathTest() override { bGameOver = 0; }
    // Steps until the body has gone and the game decided; the steps it took, or -1.
    int UntilTheBodyHasGone() {
        for (int i = 1; i <= 1000; ++i) {
            Frames(1);
            // There are three ways out: the body is deleted at a respawn, but it stays at a game
            // over, and a demo shows its end by the quit flag. Waiting for the body alone would
            // miss the game over.
            if (!game.pDyingHero || bGameOver || bQuitToMenu) return i;
        }
        return -1;
    }
};

TEST_F(HeroDeathTest, ADeathCostsALifeAndThrowsTheBodyUpToASide) {
    Hero& hero = *game.pHero;
    const int lives = nLives;
    const double x = hero.posx, y = hero.posy;
    GameSrand(99);
    // The draws must come in this order: sideways speed 2 to 4, upward speed 4 to 6, then the
    // side. KillHero has to make the same three before any other draw, or the speeds below would
    // not match.
    const int side = GameRand() % 3 + 2, up = GameRand() % 3 + 4, left = GameRand() % 2;
    GameSrand(99);
    game.KillHero();
    EXPECT_EQ(nLives, lives - 1);
    EXPECT_EQ(hero.bFinished, 1);
    ASSERT_TRUE(game.pDyingHero);
    const DyingHero& body = *game.pDyingHero.get();
    EXPECT_EQ(body.posx, x);
    EXPECT_EQ(body.posy, y);
    EXPECT_EQ(body.vx, left ? -side : side);
    // Negative is upward, as y grows down the screen.
    EXPECT_EQ(body.vy, -up);
    EXPECT_EQ(body.vy_fall, DyingHeroParams.vy_fall);
    // The body plays the hero's own death animation, so its frame count comes from the shared
    // table.
    EXPECT_EQ(body.DeathAnim.NumFrames, HeroAnims[HeroAnim::Death].NumFrames);
    // A ring of stars bursts from where he was.
    EXPECT_EQ(Effects.RedDeathStarParticles.size() + Effects.YellowDeathStarParticles.size() +
                  Effects.WhiteDeathStarParticles.size(),
              24u);
    EXPECT_EQ(Effects.RedDeathStarParticles.front().x, x);

    // A body still falling: no second death.
    game.KillHero();
    EXPECT_EQ(nLives, lives - 1);
}

TEST_F(HeroDeathTest, NoDeathRuleRunsWhileTheLevelEnds) {
    // -1 stands for a level still in play; 0 puts the check into the level end without having to
    // clear the level first.
    game.pHero->LevelEndState = 0;
    game.CheckHeroDeath();
    EXPECT_EQ(game.pHero->bFinished, 0);
    EXPECT_FALSE(game.pDyingHero);
}

TEST_F(HeroDeathTest, OnceTheBodyHasFallenTheHeroComesBackWithHisEntryAndBlink) {
    nLives = 3;
    game.pHero->Power = 2.0;
    game.KillHero();
    ASSERT_GT(UntilTheBodyHasGone(), 0);
    EXPECT_FALSE(game.pDyingHero);
    EXPECT_EQ(nLives, 2);
    EXPECT_EQ(bGameOver, 0);
    const Hero& hero = *game.pHero;
    EXPECT_EQ(hero.bFinished, 0);
    EXPECT_EQ(bHeroAppearing, 1) << "he flies in from below again";
    EXPECT_EQ(hero.bBlinking, 1);
    // A death takes the power-ups away, whereas a plain level reset keeps them.
    EXPECT_EQ(hero.Power, 1.0) << "his power-ups are gone";
    Land();
}

TEST_F(HeroDeathTest, TheLastLifeEndsInGameOverAndTheBodyStays) {
    nLives = 1;
    game.KillHero();
    EXPECT_EQ(nLives, 0);
    ASSERT_GT(UntilTheBodyHasGone(), 0);
    EXPECT_EQ(bGameOver, 1);
    EXPECT_TRUE(game.pDyingHero) << "it stays, and says so every step";
    // The body is still there, so the next step reaches the same decision and raises the flag
    // again. Clearing the flag alone does not bring the game back.
    bGameOver = 0;
    Frames(1);
    EXPECT_EQ(bGameOver, 1);
    EXPECT_EQ(game.pHero->bFinished, 1);
}

TEST_F(HeroDeathTest, TheAttractDemoEndsAtItsFirstDeath) {
    bDemoMode = 1;
    // Plenty of lives are left, so the end can only come from the demo rule and not from running
    // out of them.
    nLives = 10;
    game.KillHero();
    ASSERT_GT(UntilTheBodyHasGone(), 0);
    EXPECT_TRUE(bReturnToMenu);
    EXPECT_EQ(bQuitToMenu, 1);
    EXPECT_EQ(bGameOver, 0);
}

TEST_F(HeroDeathTest, TheBodyIsDrawnWhereItFalls) {
    ASSERT_TRUE(device->Ready());
    game.KillHero();
    Frames(5);
    // Clearing first gives a black frame, so what the count finds comes from the Draw call that
    // follows.
    device->Clear();
    game.Draw();
    const std::vector<std::uint32_t> frame = device->Frame();
    test::KeepFrame(frame, "dying-hero");
    const int x = static_cast<int>(game.pDyingHero->posx), y = static_cast<int>(game.pDyingHero->posy);
    int drawn = 0;
    for (int dy = -32; dy < 32; ++dy)
        for (int dx = -32; dx < 32; ++dx)
            if (x + dx >= 0 && x + dx < 800 && y + dy >= 0 && y + dy < 600)
                drawn += test::PixelAt(frame, x + dx, y + dy) != 0xFF000000u;
    // The box around the body has 64 x 64 = 4096 pixels, less any off the screen. More than 200 of
    // them must differ from opaque black.
    EXPECT_GT(drawn, 200);
}

// --- What kills him ----------------------------------------------------------------------

// The floor with the hero's start, and a red monster at the far end of it that holds
// the level open.
const std::vector<std::string> kGuardedFloor = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    ".................... ....@..............r", "####################",
};

class HeroContactTest : public HeroDeathTest {
protected:
    // A monster is kept on the level because an empty one would go into its end, where the death
    // check does nothing. Blinking is switched off as it would protect the hero, and his position
    // is cut to whole pixels for the boxes built around it.
    HeroContactTest() : HeroDeathTest(kGuardedFloor) {
        Hero& hero = *game.pHero;
        hero.bBlinking = 0;
        point = POINT{static_cast<int>(hero.posx), static_cast<int>(hero.posy)};
    }
    // A red monster whose box holds the hero's point (or lies beside it).
    Monster& MonsterAt(bool overHim = true) {
        // The list owns the monster and Add calls Init at once, so the box is written afterwards.
        // It stays as written because the tests that use it call the check without running a step.
        Monster& m = *game.Monsters.Add(new RedMonster(point.x, point.y + 20, 1, 0, 0));
        // Moved by 60, the box runs from 46 to 74 pixels to the right of the hero's point and so
        // misses it.
        const int dx = overHim ? 0 : 60;
        m.CollideRect = RECT{point.x - 14 + dx, point.y - 20, point.x + 14 + dx, point.y + 20};
        return m;
    }
    // A big snowball over him: frozen through.
    Monster& SnowballAt() {
        Monster& m = MonsterAt();
        m.bFrozen = 1;
        // At its maximum the freeze makes a complete snowball, which can roll; a smaller value
        // above 0 is a monster merely hit by snow.
        m.FreezeLevel = m.Freeze_Max;
        return m;
    }
    POINT point;
};

struct ContactCase {
    const char* name;
    int blinking, appearing, godMode;
    double freezeLevel;
    int wet;
    bool overHim;
    bool dies;
};

// Found by the test library through the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

// The base is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MonsterContactTest : public HeroContactTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(MonsterContactTest, ALiveMonsterOverTheHerosPointKillsHimUnlessHeIsSafe) {
    const ContactCase& c = GetParam();
    Hero& hero = *game.pHero;
    hero.bBlinking = c.blinking;
    bHeroAppearing = c.appearing;
    hero.bGodMode = c.godMode;
    Monster& m = MonsterAt(c.overHim);
    m.FreezeLevel = c.freezeLevel;
    m.bWet = c.wet;
    const int lives = nLives;
    game.CheckHeroDeath();
    EXPECT_EQ(hero.bFinished, c.dies ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(game.pDyingHero), c.dies);
    EXPECT_EQ(nLives, c.dies ? lives - 1 : lives);
    hero.bGodMode = 0;
    // This flag is global, unlike the blink and god mode held by the hero, and would outlast the
    // test.
    bHeroAppearing = 0;
}

// "Live" is the case that kills, and each other case changes one field of it, so a failure points
// to a single rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonsterContactTest,
    ::testing::Values(ContactCase{"Live", 0, 0, 0, 0.0, 0, true, true},
                      ContactCase{"Blinking", 1, 0, 0, 0.0, 0, true, false},
                      ContactCase{"OnHisEntry", 0, 1, 0, 0.0, 0, true, false},
                      ContactCase{"InGodMode", 0, 0, 1, 0.0, 0, true, false},
                      ContactCase{"HitBySnow", 0, 0, 0, 0.5, 0, true, false},
                      ContactCase{"Wet", 0, 0, 0, 0.0, 1, true, false},
                      ContactCase{"Beside", 0, 0, 0, 0.0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroContactTest, APointOnTheEdgeOfTheBoxIsOutsideIt) {
    Monster& m = MonsterAt();
    // The top edge is moved onto the hero's point. The check is strict on this side, unlike the
    // Windows PtInRect, which counts the top and left edges as inside.
    m.CollideRect.top = point.y;
    game.CheckHeroDeath();
    EXPECT_EQ(game.pHero->bFinished, 0);
}

TEST_F(HeroContactTest, ARollingSnowballTakesInTheHeroOnTheGroundEvenBlinking) {
    Hero& hero = *game.pHero;
    hero.bBlinking = 1;
    Monster& m = SnowballAt();
    m.bRolling = 1;
    game.CheckHeroDeath();
    EXPECT_EQ(hero.bInSnowball, 1);
    EXPECT_EQ(hero.bActionAnim, 0);
    // The hero and the snowball each carry a flag for this, and both must be set together. He is
    // carried, not killed, so no body appears and blinking gives no protection.
    EXPECT_EQ(m.bHeroInside, 1);
    EXPECT_EQ(hero.bFinished, 0);
}

TEST_F(HeroContactTest, NoSnowballTakesInAFlyingHeroOrOneItAlreadyLayOver) {
    Hero& hero = *game.pHero;
    Monster& m = SnowballAt();
    m.bRolling = 1;
    // The mark remembers contact from the last check, so a snowball that starts to roll while
    // already lying over him does not take him in.
    m.bHeroOverlap = 1;
    game.CheckHeroDeath();
    EXPECT_EQ(hero.bInSnowball, 0) << "it lay over him at the last check";
    EXPECT_EQ(m.bHeroOverlap, 1) << "and still does";
    m.bHeroOverlap = 0;
    hero.bGodMode = 1;
    game.CheckHeroDeath();
    EXPECT_EQ(hero.bInSnowball, 0) << "not in god mode";
    hero.bGodMode = 0;
    hero.OnGround = 0;
    game.CheckHeroDeath();
    EXPECT_EQ(hero.bInSnowball, 0) << "not in the air";
    EXPECT_EQ(hero.bFinished, 0) << "a big snowball does no harm";
}

TEST_F(HeroContactTest, AHeroInGodModeKnocksOutEveryMonsterHeTouches) {
    Hero& hero = *game.pHero;
    hero.bGodMode = 1;
    // His own box is set by hand around the same point as the monsters' boxes, so it overlaps all
    // of them without a step having to place it.
    hero.CollideRect = RECT{point.x - 12, point.y - 22, point.x + 12, point.y + 22};
    const int score = nScore;
    Monster* touched[3];
    for (Monster*& m : touched) m = &MonsterAt();
    Monster& frozen = SnowballAt();
    game.CheckHeroDeath();
    for (const Monster* m : touched) EXPECT_EQ(m->bHitByRoller, 1);
    EXPECT_EQ(frozen.bHitByRoller, 0) << "a big snowball is not knocked out by his touch";
    // Three knocked-out monsters at 2000 each add 6000; the snowball at the same spot adds
    // nothing.
    EXPECT_EQ(nScore, score + 3 * 2000);
    ASSERT_EQ(game.ScorePopups.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(game.ScorePopups[i]->Text, "2000");
        EXPECT_EQ(game.ScorePopups[i]->x, touched[i]->posx);
        // The three monsters stand at the same height, and popups are shifted by +16, -16 or 0 in
        // turn. Each is therefore within 16 of its monster, and three in a row all differ.
        EXPECT_LE(std::abs(game.ScorePopups[i]->y - touched[i]->posy), 16.0);
    }
    EXPECT_NE(game.ScorePopups[0]->y, game.ScorePopups[1]->y) << "popups made together stand apart";
    EXPECT_NE(game.ScorePopups[1]->y, game.ScorePopups[2]->y);
    EXPECT_NE(game.ScorePopups[0]->y, game.ScorePopups[2]->y);
    EXPECT_EQ(hero.bFinished, 0);
    hero.bGodMode = 0;
}

TEST_F(HeroContactTest, ARedMonsterWalkingIntoTheHeroKillsHimInPlay) {
    Hero& hero = *game.pHero;
    const int lives = nLives;
    // The level's red monster walks along the floor to him.
    ASSERT_EQ(hero.LevelEndState, -1);
    // Nothing is placed by hand here: the monster has to walk, its box has to follow and the step
    // has to make the check. The loop stops as soon as the body appears, before a respawn could
    // change anything.
    for (int i = 0; i < 3000 && !game.pDyingHero; ++i) Frames(1);
    ASSERT_TRUE(game.pDyingHero);
    EXPECT_EQ(nLives, lives - 1);
}

}  // namespace
