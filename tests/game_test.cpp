// The game object and its step: the frame cut into steps, the object lists, the one
// random generator and the game start's draws, reset and release, the level end and
// the rules of the step that stand on their own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "gameplay/ObjectList.h"
#include "gameplay/ParticleManager.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "hero/HintLetter.h"
#include "platform/clock.h"
#include "support/DrawingDevice.h"
#include "support/EffectFixtures.h"
#include "support/GameFixtures.h"
#include "support/ShippedData.h"

namespace {

// Drives a Game through GameOnShippedData, whose Frames cuts each frame into steps, whose Land
// brings the hero to the ground and whose device and controls feed it. The object lists and the
// random generator are tested without a game, the lists with Probe objects that count themselves.
// Much of the state checked is global (score, lives, rule counters, level flags), so a test sets
// what it needs and reads it back after Init, ResetLevel or ReleaseAll. Tests that predict a
// random value seed the generator, draw the value themselves, seed it again and then let the game
// draw.
TEST(GameStepCutTest, FramesAreCutIntoWholeStepsAndOneRest) {
    const struct {
        double frame;
        std::vector<double> steps;
    } cases[] = {
        {0.0, {0.0}},
        {0.4, {0.4}},
        {1.0, {1.0}},
        {1.0001, {1.0, 0.0001}},
        {2.0, {1.0, 1.0}},
        {2.7, {1.0, 1.0, 0.7}},
        {3.5, {1.0, 1.0, 1.0, 0.5}},
        {6.0, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
        {6.5, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
        {40.0, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    };
    // A frame of 2.7 becomes 1, 1 and 0.7, while 6.5 and 40 both stop at six steps, so a long
    // stall slows the game down rather than making it catch up. A frame of 0 still gives one step
    // of length 0, which paused frames rely on.
    for (const auto& c : cases) {
        const FrameSteps steps = CutFrameIntoSteps(c.frame);
        ASSERT_EQ(steps.size(), c.steps.size()) << c.frame;
        // The rest is what remains after subtracting whole steps, and 2.7 - 2 is not exactly 0.7
        // in binary, hence the tolerance. The size check above must stop the test first, or this
        // would index past the expected list.
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], c.steps[i], 1e-12) << c.frame;
    }
}

// An object that knows how many of its kind live, and leaves a trace when stepped.
class Probe : public GameObject {
public:
    explicit Probe(int id, std::vector<int>* trace) : id(id), trace(trace) { ++alive; }
    ~Probe() override { --alive; }
    HRESULT Init() override { return 0; }
    void Update() override { trace->push_back(id); }
    void Draw() override {}

    // Derived probes share this one counter, so it counts InitProbe and Spawner objects too.
    static inline int alive = 0;
    int id;
    std::vector<int>* trace;
};

TEST(ObjectListTest, RemovalDuringAWalkClosesTheGapAndTheWalkGoesOn) {
    std::vector<int> trace;
    {
        // The inner block ends the list's life before the last count, so that its destructor is
        // tested and not just Clear.
        ObjectList<Probe> list;
        for (int id = 0; id < 6; ++id) list.Append(new Probe(id, &trace));
        // Objects 1 and 2 are neighbours: once 1 is removed, 2 slides into index 1 and would be
        // skipped if the walk moved on. Object 5 tests removal at the very end.
        list[1]->bFinished = 1;
        list[2]->bFinished = 1;
        list[5]->bFinished = 1;
        std::vector<int> visited;
        // The index moves on only past an object that stays, and the size is read again each time
        // round because Remove shrinks the list.
        for (std::size_t i = 0; i < list.size();) {
            visited.push_back(list[i]->id);
            if (list[i]->bFinished) {
                list.Remove(i);
                continue;
            }
            ++i;
        }
        EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0]->id, 0);
        EXPECT_EQ(list[1]->id, 3);
        EXPECT_EQ(list[2]->id, 4);
        EXPECT_EQ(Probe::alive, 3);

        // An object appended during a walk takes part in the rest of it.
        struct Spawner : Probe {
            Spawner(ObjectList<Probe>* list, std::vector<int>* trace) : Probe(9, trace), list(list) {}
            void Update() override {
                Probe::Update();
                // Appending here grows the list while UpdateEach is walking it, so the walk must
                // not hold on to an old end or to an old storage address.
                if (!spawned) list->Append(new Probe(10, trace));
                spawned = true;
            }
            ObjectList<Probe>* list;
            bool spawned = false;
        };
        list.Append(new Spawner(&list, &trace));
        list.UpdateEach();
        // The spawner records 9 before it appends, and 10 is stepped in the same walk, which shows
        // that UpdateEach notices the new size.
        EXPECT_EQ(trace, (std::vector<int>{0, 3, 4, 9, 10}));
        list.Clear();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(Probe::alive, 0);

        // Left in the list on purpose: the destructor has to bring the count back to 0.
        list.Append(new Probe(11, &trace));
    }
    EXPECT_EQ(Probe::alive, 0) << "the list deletes what it holds";

    OwnedObject<Probe> one;
    EXPECT_FALSE(one);
    // With nothing held this must do nothing; a call through the empty holder would crash the
    // test.
    one.UpdateIfPresent();
    one = new Probe(1, &trace);
    one = new Probe(2, &trace);
    EXPECT_EQ(Probe::alive, 1) << "a new object takes the old one's place";
    EXPECT_EQ(one->id, 2);
    one.Delete();
    EXPECT_EQ(Probe::alive, 0);
}

// Init-ed objects count their Init calls.
class InitProbe : public Probe {
public:
    using Probe::Probe;
    // Counting the calls shows the difference between Add, which calls Init, and Append, which
    // leaves that to the caller.
    HRESULT Init() override {
        ++inits;
        return 0;
    }
    int inits = 0;
};

TEST(ObjectListTest, AddInitsAtOnceAndRemovalByATestKeepsTheOrder) {
    std::vector<int> trace;
    ObjectList<InitProbe> list;
    InitProbe* first = list.Add(new InitProbe(0, &trace));
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(list.Append(new InitProbe(1, &trace))->inits, 0) << "a plain append does not Init";
    for (int id = 2; id < 6; ++id) list.Add(new InitProbe(id, &trace));

    // Of the ids 0 to 5 the odd ones go, leaving 0, 2 and 4 in their old order. Finishing the
    // first and last of those then leaves 2 alone.
    list.RemoveIf([](const InitProbe* p) { return p->id % 2 == 1; });
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->id, 0);
    EXPECT_EQ(list[1]->id, 2);
    EXPECT_EQ(list[2]->id, 4);

    list[0]->bFinished = 1;
    list[2]->bFinished = 1;
    list.RemoveFinished();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->id, 2);
    list.Clear();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(GameRandomTest, TheGeneratorRepeatsItsSequenceForASeed) {
    GameSrand(1);
    // A braced list is evaluated from left to right, so the five draws land in order. From seed 1
    // the state becomes 214013 + 2531011 = 2745024, and shifted right by 16 bits that is 41, the
    // first value expected.
    const std::vector<int> first = {GameRand(), GameRand(), GameRand(), GameRand(), GameRand()};
    EXPECT_EQ(first, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    GameSrand(0x12345678u);
    const int a = GameRand();
    GameSrand(0x12345678u);
    EXPECT_EQ(GameRand(), a);
    // state = state * 214013 + 2531011, bits 16 to 30.
    EXPECT_EQ(a, static_cast<int>(((0x12345678u * 214013u + 2531011u) >> 16) & 0x7FFF));
}

using GameTest = test::GameOnShippedData;

TEST_F(GameTest, StartOnTheShippedDataLoadsEverythingAndBuildsTheFirstLevel) {
    ASSERT_TRUE(device->Ready());
    EXPECT_EQ(game.Init(), S_OK);
    ASSERT_TRUE(game.pResources);
    ASSERT_TRUE(game.pHero);
    EXPECT_EQ(game.pHero->StartX, 160);
    EXPECT_EQ(game.pHero->StartY, 480);
    EXPECT_EQ(bHeroAppearing, 1);
    // The entry begins with his feet at 620, below the bottom of the 600-high screen, so right
    // after Init he is not yet at his start position.
    EXPECT_EQ(game.pHero->FootY, 620.0);
    EXPECT_GT(HeroTextures.Walk.Textures.size(), 0u);
}

TEST_F(GameTest, StartWithoutPicturesReportsTheFailureAndStillPlays) {
    // Without a device no picture loads.
    device.reset();
    // A failed HRESULT is negative. Init reports the missing pictures this way but still goes on
    // to build the hero and the level.
    EXPECT_LT(game.Init(), 0);
    ASSERT_TRUE(game.pHero);
    Frames(200);
    EXPECT_EQ(bHeroAppearing, 0) << "the hero lands all the same";
}

TEST_F(GameTest, StartDrawsTheRuleCountersFromTheClockInTheirOrder) {
    for (int difficulty : {0, 1, 2}) {
        nDifficulty = difficulty;
        game.ReleaseAll();
        // Init seeds the generator from the clock, which the fixture holds at kClock, so the same
        // seed gives the same draws below. There is one generator for everything: a draw added,
        // dropped or moved in Init would shift each later value.
        game.Init();
        // Replay the draws: the God interval, the bonus-box timing, the power-up drops.
        GameSrand(GameTest::kClock);
        // The 1 makes the range include both ends: with limits 3 and 5 the span is 3 and the
        // interval is 3, 4 or 5.
        const int godSpan = BonusParams.God_MaxFreq - BonusParams.God_MinFreq + 1;
        EXPECT_EQ(nGodInterval, BonusParams.God_MinFreq + GameRand() % godSpan) << difficulty;
        if (difficulty == 0) {
            // Difficulty 0 fixes this count without a draw, so the next draw goes to the box time,
            // from 200 to 500. The other difficulties draw 2 to 4 levels first and then a time
            // from 300 to 1500.
            EXPECT_EQ(nLevelsForBonusBox, 1);
            EXPECT_EQ(nBonusBoxTime, GameRand() % 301 + 200);
        } else {
            EXPECT_EQ(nLevelsForBonusBox, GameRand() % 3 + 2) << difficulty;
            EXPECT_EQ(nBonusBoxTime, GameRand() % 1201 + 300) << difficulty;
        }
        EXPECT_EQ(nDropsToPowerUp, GameRand() % 2 + 3) << difficulty;
        EXPECT_EQ(nLevelsSinceGod, 0);
        EXPECT_EQ(nLevelsSinceBonusBox, 0);
        EXPECT_EQ(fBonusBoxTimer, 0.0);
        EXPECT_EQ(bCheatAlwaysGod, 0);
        EXPECT_EQ(bCheatPowerUpDrops, 0);
    }
}

TEST_F(GameTest, AGodRangeTurnedRoundDoesNotDivideByZero) {
    game.Init();
    BonusParams.God_MinFreq = 4;
    // Limits of 4 and 3 give a span of 4 - 4 = 0, and a remainder by 0 is undefined. With -10 the
    // span is -13, which also has to fall back to the minimum.
    BonusParams.God_MaxFreq = 3;
    EXPECT_EQ(Game::DrawGodInterval(), 4);
    BonusParams.God_MaxFreq = -10;
    EXPECT_EQ(Game::DrawGodInterval(), 4);
}

TEST_F(GameTest, BonusBoxPointsAreDrawnAndAnEmptyListGivesNone) {
    game.Init();
    BonusBoxPoints = {{100, 200}, {300, 400}, {500, 600}};
    GameSrand(7);
    // Looks ahead at the value the pick will draw; seeding again puts the generator back before
    // it.
    const int draw = GameRand();
    GameSrand(7);
    const GridPoint* point = Game::PickBonusBoxPoint();
    ASSERT_NE(point, nullptr);
    // The addresses are compared, not the coordinates: the pick returns a pointer into the global
    // list, which holds only until that list changes.
    EXPECT_EQ(point, &BonusBoxPoints[static_cast<std::size_t>(draw) % 3]);

    BonusBoxPoints.clear();
    GameSrand(7);
    EXPECT_EQ(Game::PickBonusBoxPoint(), nullptr);
    // The next value is still the first one after seed 7, so an empty list leaves the later random
    // events of a game unchanged.
    EXPECT_EQ(GameRand(), draw) << "nothing was drawn";
}

TEST_F(GameTest, PopupsAlternateAboveBelowAndLevelAcrossResetsAndGames) {
    game.Init();
    std::vector<double> ys;
    // The offsets run +16, -16, 0 and start over. Four calls end on +16, so the call after the
    // reset gives 84 and the one after the release gives 100: neither restarts the cycle.
    for (int i = 0; i < 4; ++i) ys.push_back(game.PlacePopupY(100.0));
    game.ResetLevel();
    ys.push_back(game.PlacePopupY(100.0));
    game.ReleaseAll();
    ys.push_back(game.PlacePopupY(100.0));
    ys.push_back(game.PlacePopupY(100.0));
    EXPECT_EQ(ys, (std::vector<double>{116, 84, 100, 116, 84, 100, 116}));
}

TEST_F(GameTest, ReleaseLeavesNothingBehindAndIsSafeToRepeat) {
    // Two releases before any Init: releasing must cope with a game that holds nothing yet.
    game.ReleaseAll();
    game.ReleaseAll();
    game.Init();
    Land();
    game.ResetLevel();
    Frames(10);
    game.HintQueue.push_back({"WAIT", 400.0, 300.0});
    game.ReleaseAll();
    EXPECT_FALSE(game.pResources);
    EXPECT_FALSE(game.pHero);
    EXPECT_FALSE(game.pDyingHero);
    EXPECT_FALSE(game.pClock);
    EXPECT_FALSE(game.pBossBag);
    EXPECT_FALSE(game.pParticleManager);
    EXPECT_TRUE(game.Monsters.empty());
    EXPECT_TRUE(game.Snowballs.empty());
    EXPECT_TRUE(game.HintQueue.empty());
    // The loaded marks have to go together with the pictures, or a mark would stand for textures
    // that no longer exist.
    for (int loaded : game.MonsterKindLoaded) EXPECT_EQ(loaded, 0);
    EXPECT_EQ(game.bMinionKindLoaded, 0);
    EXPECT_TRUE(HeroTextures.Walk.Textures.empty()) << "the pictures are released";
    game.ReleaseAll();

    // A later game starts afresh.
    game.Init();
    ASSERT_TRUE(game.pHero);
    EXPECT_EQ(game.pHero->Power, 1.0);
}

TEST_F(GameTest, EffectsMoveWithTheGameStepAndGoWithTheLevel) {
    test::EffectListsEmptied emptied;
    game.Init();
    ASSERT_TRUE(game.pParticleManager);
    const ParticleManager* manager = game.pParticleManager.get();
    game.BurstDeathStars(400.0, 300.0);
    game.BurstIceSplinters(200.0, 300.0);
    game.BurstBossMask(600.0, 300.0, 1);
    // A copy, because the step changes the particle in place and the old position is needed for
    // comparison.
    const Particle star = Effects.RedDeathStarParticles[1];
    // Two steps: each moves the effects and advances their animations.
    Frames(1, 2.0);
    const Particle& moved = Effects.RedDeathStarParticles[1];
    EXPECT_NE(moved.x, star.x);
    EXPECT_DOUBLE_EQ(moved.Anim.Frame, star.Anim.Frame + 2.0 * star.Anim.AnimSpeed);

    game.ResetLevel();
    EXPECT_EQ(test::CountAll(), 0u) << "a level starts without the last one's effects";
    // The manager outlives a level and is the same object afterwards; ReleaseAll is what deletes
    // it.
    EXPECT_EQ(game.pParticleManager.get(), manager);
    game.BurstBigSnowball(300.0, 300.0);
    game.ReleaseAll();
    EXPECT_EQ(test::CountAll(), 0u);
    EXPECT_FALSE(game.pParticleManager);
}

TEST_F(GameTest, ResetKeepsTheHeroScoreLivesAndCountersAndLetsHimEnterAgain) {
    game.Init();
    Land();
    Hero* hero = game.pHero.get();
    // Each value set here differs from what a fresh hero or level would have, so a value kept and
    // a value reset can be told apart below.
    hero->Power = 2.0;
    hero->bSpeedUp = 1;
    hero->bGodMode = 1;
    hero->GodTime = 300.0;
    hero->nKicks = 3;
    hero->Rating = 2;
    hero->bFinished = 1;
    nScore = 4200;
    nLives = 3;
    nDropsToPowerUp = 5;
    bGreatKickPlayed = 1;
    game.HintQueue.push_back({"WAIT", 400.0, 300.0});
    game.ResetLevel();
    EXPECT_EQ(game.pHero.get(), hero);
    EXPECT_EQ(hero->bFinished, 0);
    EXPECT_EQ(hero->nKicks, 0);
    EXPECT_EQ(hero->Rating, 0);
    EXPECT_EQ(hero->Power, 2.0);
    EXPECT_EQ(hero->bSpeedUp, 1);
    EXPECT_EQ(hero->bGodMode, 1);
    EXPECT_EQ(hero->GodTime, 300.0);
    EXPECT_EQ(nScore, 4200);
    EXPECT_EQ(nLives, 3);
    EXPECT_EQ(nDropsToPowerUp, 5);
    EXPECT_EQ(bGreatKickPlayed, 0);
    EXPECT_TRUE(game.HintQueue.empty());
    EXPECT_EQ(bHeroAppearing, 1) << "he flies in again";
}

TEST_F(GameTest, AnEmptyLevelGivesItsHintAndEndsOnceTheHintHasGoneAndTheHeroHasCheered) {
    game.Init();
    Frames(1);
    // -1 marks the level-clear bonus as already given, which is why other tests set it themselves
    // to keep the hint away.
    EXPECT_EQ(game.pHero->nKicks, -1) << "the level-clear bonus is given at once";
    EXPECT_EQ(bGreatKickPlayed, 1);
    EXPECT_FALSE(game.HintLetters.empty()) << "the Wow hint flies in";
    EXPECT_EQ(game.pHero->LevelEndState, -1) << "and holds the level open";
    int frames = 0;
    // The limit turns a level that never ends into a failed check instead of a hang.
    while (!bLevelComplete && frames < 3000) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(bLevelComplete, 1);
    EXPECT_TRUE(game.HintLetters.empty());
    EXPECT_EQ(game.pHero->LevelEndState, 3);
    Frames(1);
    EXPECT_EQ(bLevelComplete, 1) << "it stays set until the shell moves on";
}

TEST_F(GameTest, AFlyingHeroSkipsTheCheer) {
    game.Init();
    // Set before Land, because landing runs steps and on an empty level the first of them would
    // bring the hint.
    game.pHero->nKicks = -1;  // no level-clear hint to wait for
    Land();
    game.pHero->bGodMode = 1;
    game.pHero->GodTime = 100.0;
    game.pHero->bActionAnim = 1;
    Frames(1);
    EXPECT_EQ(game.pHero->LevelEndState, 2);
    EXPECT_EQ(game.pHero->bActionAnim, 0);
}

TEST_F(GameTest, APausedFrameRunsOneStepOfNoTime) {
    game.Init();
    game.pHero->nKicks = -1;
    Land();
    // The empty level has ended meanwhile: it starts afresh, held open by a hint.
    game.pHero->LevelEndState = -1;
    game.ShowHint("WAIT", 400.0, 300.0, 350);
    ASSERT_FALSE(game.HintLetters.empty());
    const double letterY = game.HintLetters[0]->y;
    controls.Hold(205);
    const double x = game.pHero->posx;
    // Each of the 20 frames still runs one step, of length 0, with a key held down. Exact equality
    // is right here: adding a speed times 0 leaves a position unchanged.
    Frames(20, 0.0);
    EXPECT_EQ(game.pHero->posx, x) << "nothing moves";
    EXPECT_EQ(game.HintLetters[0]->y, letterY);
    EXPECT_EQ(fStepTime, 0.0);
    EXPECT_EQ(game.pHero->LevelEndState, -1) << "the hint holds the level open";
    // Removed by hand, since no time passes in which the hint could leave by itself.
    game.HintLetters.Clear();
    Frames(1, 0.0);
    EXPECT_EQ(game.pHero->LevelEndState, 0) << "the level end is still seen";
}

TEST_F(GameTest, TheStepTakesTheHerosThrowRequest) {
    game.Init();
    Land();
    controls.Hold(29);
    Frames(1);
    EXPECT_EQ(game.pHero->bThrowing, 1);
    // The request is raised and used up within the same step; left standing, it would be served
    // again in the next one.
    EXPECT_EQ(game.pHero->bThrowRequest, 0);
}

}  // namespace
