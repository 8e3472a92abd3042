// The snowball rules of the game on the shipped data: a throw that flies and bursts
// against a wall, hits that freeze by the table and exactly at the threshold, the hero
// pushing big snowballs by their load and blocked by a row against a wall, snowballs
// drifting apart, the kick, a rolling snowball's chain of knock-outs and its bounce,
// one set rolling by another, the knocked monsters flying off, a worn-out snowball
// bursting, walkers that meet, and the level that ends with the last monster.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Controls.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "hero/Bonus.h"
#include "hero/Hero.h"
#include "hero/ScorePopup.h"
#include "hero/Snowball.h"
#include "monsters/KnockedMonster.h"
#include "monsters/RedMonster.h"
#include "support/GameFixtures.h"
#include "support/MonsterFixtures.h"

namespace {

// A block is 40 px on a side, so row r has its top at y 40 * r and column c begins at x 40 * c.
// Row 13 gives 520 here, and row 9 gives the 360 of the platform.
constexpr double kFloorY = 520.0;
constexpr double kPlatformY = 360.0;

// Rows 0 to 2 hold a red in a pen at the top right, out of everyone's way, to keep the
// level open.
void PenARed(std::vector<std::string>& rows) {
    // Whole rows are replaced here, so whatever a caller wrote to rows 0 to 2 beforehand is lost.
    // A row is 20 characters of blocks, then a space, then the objects by column: the r stands at
    // column 16, between the wall at column 12 and the right end of the ledge.
    rows[0] = "............#.......";
    rows[1] = "............#....... ................r...";
    rows[2] = "............########";
}

// The bottom floor with the hero at column 4, a wall two blocks tall at `wallColumn`
// and the penned red.
std::vector<std::string> FloorWithWall(int wallColumn) {
    // The penned red matters because this level has no other monster of its own, and a level
    // without monsters would begin to end while a throw is still being watched.
    std::vector<std::string> rows = test::FloorLevel();
    test::Put(rows, wallColumn, 11, '#');
    test::Put(rows, wallColumn, 12, '#');
    rows[12] += " ....@";
    PenARed(rows);
    return rows;
}

// A platform on row 9 (its top at y 360) walled at both ends, three blocks tall, with
// the hero at column 4 and reds at the given columns; the floor below.
std::vector<std::string> Pen(const std::string& objects) {
    // The walls at columns 2 and 17 leave x 120 to 680 free between them. The objects go on row 8,
    // the row standing on the platform, and their position in the string is their column:
    // "........r" puts a red at column 8.
    std::vector<std::string> rows = test::FloorLevel();
    for (int c = 2; c <= 17; ++c) test::Put(rows, c, 9, '#');
    for (int r = 6; r <= 8; ++r) {
        test::Put(rows, 2, r, '#');
        test::Put(rows, 17, r, '#');
    }
    rows[8] += " " + objects;
    return rows;
}

// Shared steps for the snowball tests. Start comes first, since M and hero reach into what Init
// has set up. Most of the helpers run a frame themselves, so everything else in the level moves on
// by that frame too, and the order of the calls counts.
class GameSnowballsTest : public test::GameOnShippedData {
protected:
    void Start(const std::vector<std::string>& rows) {
        test::SetLevel(rows);
        game.Init();
        Arrive();
    }
    // The index is into the live list: once a monster is knocked out or bursts, those after it
    // move up. Tests that outlive a removal keep a pointer to the monster they follow, or count on
    // it being the first.
    Monster& M(std::size_t i) { return *game.Monsters[i]; }
    Hero& hero() { return *game.pHero; }
    // Stands the monster at x on the ground below its feet; its box follows in a step.
    void Place(Monster& m, double x) {
        m.posx = x;
        m.vx = 0.0;
        Frames(1);
    }
    // The hero at x 200 on the pen's platform, the first monster a big snowball touching
    // him on his right.
    Monster& SnowballBesideHero() {
        // The half widths are 12 px for the hero and 18 for a big snowball, so their centres are
        // 30 px apart when the boxes meet. At 231 the snowball stands one pixel further, still
        // near enough for the kick.
        PlaceHero(200.0, kPlatformY);
        Freeze(M(0));
        Place(M(0), 231.0);
        return M(0);
    }
    // Hit by a snowball, the monster stands still at x until it has thawed.
    void Stun(Monster& m, double x, double freezeLevel = 200.0) {
        // The level must outlast the wait: a monster that has to stand longer before it is struck
        // is given a higher one, such as the 300 in the test of one snowball setting off another.
        m.FreezeLevel = freezeLevel;
        Place(m, x);
    }
    void PlaceHero(double x, double footY) {
        // PlaceAt is given whole pixels, so a fraction in x or footY is cut off. The ASSERT below
        // leaves only this helper when it fails; the calling test records the failure and runs on.
        hero().PlaceAt(static_cast<int>(x), static_cast<int>(footY));
        Frames(1);
        ASSERT_EQ(hero().OnGround, 1);
    }
    // Holds a key for `frames` frames.
    void Hold(int key, int frames) {
        controls.Hold(key);
        Frames(frames);
        // This lets go of every key, not just the one held, so a key pressed earlier with
        // controls.Hold does not survive a call of this helper.
        controls.ReleaseKeys();
    }
};

TEST_F(GameSnowballsTest, AThrowFliesBrakesAndBurstsAgainstAWall) {
    Start(FloorWithWall(7));
    Effects.SnowballHitParticles.clear();
    Hold(ControlKeys.KeyFire, 1);
    ASSERT_EQ(game.Snowballs.size(), 1u);
    const Snowball& ball = *game.Snowballs[0];
    // Thrown from 2 px ahead of him and 4 px above his sprite top, then one step flown.
    EXPECT_DOUBLE_EQ(ball.x, hero().posx + 2.0 + ball.vx);
    // The request, the throw and the first step of flight all fall within the one frame of the key
    // press, which is why the speed is added once to the starting point in both directions.
    EXPECT_DOUBLE_EQ(ball.y, hero().posy - 4.0 + ball.vy);
    EXPECT_LT(ball.vx, SnowballParams.vx_start) << "braked from the first step";
    for (int i = 0; i < 100 && !game.Snowballs.empty(); ++i) {
        // The speed is copied before the frame because the ball may burst and be deleted during
        // it. For the same reason the reference taken above is not used again after this loop
        // starts.
        const double vx = game.Snowballs[0]->vx;
        Frames(1);
        if (!game.Snowballs.empty()) {
            EXPECT_LT(game.Snowballs[0]->vx, vx);
        }
    }
    ASSERT_TRUE(game.Snowballs.empty());
    // Grid column 8 begins at x 280: the ball ends a pixel short of it, in a puff.
    ASSERT_EQ(Effects.SnowballHitParticles.size(), 1u);
    EXPECT_EQ(Effects.SnowballHitParticles[0].x, 279.0);
}

TEST_F(GameSnowballsTest, ThrowsTheWayHeFacesWithHisRangeAndPower) {
    Start(FloorWithWall(16));
    hero().Range = kRangeUpRange;
    hero().Power = kPowerUpPower;
    // One frame of the key is enough to turn him. The throw then has to beat the plain starting
    // speed even after a step of braking, so the comparison below holds only if the range raises
    // the speed by more than that brake.
    Hold(ControlKeys.KeyLeft, 1);
    Hold(ControlKeys.KeyFire, 1);
    ASSERT_EQ(game.Snowballs.size(), 1u);
    const Snowball& ball = *game.Snowballs[0];
    EXPECT_LT(ball.vx, -SnowballParams.vx_start) << "faster with the range";
    EXPECT_EQ(ball.Power, 2);
    EXPECT_LT(ball.x, hero().posx);
}

// A snowball at the centre of a monster's box, in a step of no time: only the hit.
class SnowballHitTest : public GameSnowballsTest {
protected:
    void SetUp() override { Start(Pen(".........r..........")); }
    void HitWith(Monster& m, double power = 1.0) {
        // The ball is given no speed and the frame no time, so it cannot miss and nothing thaws
        // between hits. That lets the tests compare freeze levels exactly instead of within a
        // tolerance.
        game.Snowballs.Add(new Snowball(m.posx, m.FootY - 20.0, 0.0, 0.0, power, 1.0));
        Frames(1, 0.0);
    }
};

TEST_F(SnowballHitTest, HitsFreezeScoreAndStopARise) {
    Monster& red = M(0);
    const int add = red.Freeze_AddStep;
    const double most = red.Freeze_Max;
    struct Case {
        const char* name;
        double power;
        double freezeBefore;
        int frozen;
        int kind;
        int flying;
        int rolling;
        double freezeAfter;
        int points;
        bool spent;
    };
    // The most is a cap: from most - 1 a hit would go past it, and the level stops at most. A hit
    // still pays 10 there, because points depend on the frozen flag and not on the level. Only the
    // rolling snowball leaves the ball in the list.
    const Case cases[] = {
        {"a normal ball", 1.0, 0.0, 0, MonsterKind::Red, 0, 0, 1.0 * add, 10, true},
        {"a power ball adds twice as much", kPowerUpPower, 0.0, 0, MonsterKind::Red, 0, 0, 2.0 * add, 10, true},
        {"on a monster already freezing", 1.0, 50.0, 0, MonsterKind::Red, 0, 0, 50.0 + add, 10, true},
        {"never above the most", 1.0, most - 1.0, 0, MonsterKind::Red, 0, 0, most, 10, true},
        {"a big snowball scores nothing", 1.0, most, 1, MonsterKind::Red, 0, 0, most, 0, true},
        {"a flying tornado takes the ball unharmed", 1.0, 0.0, 0, MonsterKind::Tornado, 1, 0, 0.0, 0, true},
        {"a rolling snowball lets it pass", 1.0, most, 1, MonsterKind::Red, 0, 1, most, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One red serves all the rows, so each field a row or an earlier hit may have changed is
        // set again. The score is not reset, hence the difference taken below.
        red.FreezeLevel = c.freezeBefore;
        red.bFrozen = c.frozen;
        red.Kind = c.kind;
        red.bFlying = c.flying;
        red.bRolling = c.rolling;
        red.vy = -2.0;
        game.Snowballs.Clear();
        const int score = nScore;
        HitWith(red, c.power);
        EXPECT_EQ(red.FreezeLevel, c.freezeAfter);
        EXPECT_EQ(nScore - score, c.points);
        EXPECT_EQ(game.Snowballs.empty(), c.spent);
        EXPECT_EQ(red.vy, c.flying || c.rolling ? -2.0 : 0.0) << "a hit stops a rise";
    }
}

TEST_F(SnowballHitTest, AScoringHitShowsItsTenRightWhereTheSnowballStruck) {
    Monster& red = M(0);
    game.ScorePopups.Clear();
    HitWith(red);
    ASSERT_EQ(game.ScorePopups.size(), 1u);
    const ScorePopup& popup = *game.ScorePopups[0];
    EXPECT_EQ(popup.Text, "10");
    // Not moved up, down or aside by the placing of the other popups.
    EXPECT_EQ(popup.x, red.posx);
    EXPECT_EQ(popup.y, red.FootY - 20.0);

    // Both the level and the flag are set by hand. In play the flag follows a full level only in
    // the next step, and until then a hit would still score.
    red.FreezeLevel = red.Freeze_Max;
    red.bFrozen = 1;
    game.ScorePopups.Clear();
    HitWith(red);
    EXPECT_TRUE(game.ScorePopups.empty()) << "a big snowball scores nothing, so shows nothing";
}

TEST_F(SnowballHitTest, FreezesFullExactlyAtTheLastFreezingPicture) {
    Monster& red = M(0);
    // The hit count whose freeze level first reaches the last Frozen picture.
    int expected = 1;
    while (expected * red.Freeze_AddStep / red.Freeze_AnimStep < red.FrozenAnim.Right.NumFrames) ++expected;
    int hits = 0;
    while (red.FreezeLevel < red.Freeze_Max && hits < 100) {
        HitWith(red);
        ++hits;
        // The last hit may be cut down to the most, so the plain product is checked only for the
        // hits before it. The limit of 100 keeps the loop finite should the level never fill.
        if (red.FreezeLevel < red.Freeze_Max) {
            EXPECT_EQ(red.FreezeLevel, hits * red.Freeze_AddStep);
        }
    }
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(nScore, 10 * hits);
    Frames(1);
    EXPECT_EQ(red.bFrozen, 1) << "a big snowball from the next step on";
    HitWith(red);
    EXPECT_EQ(nScore, 10 * hits) << "and a hit on it scores nothing";
}

TEST_F(SnowballHitTest, AThawedMonsterFreezesFromTheFirstPicture) {
    Monster& red = M(0);
    // A late picture is left over on purpose while the level is zero. The hit must work the
    // picture out afresh from the new level rather than carry on from the old one.
    red.FrozenAnim.SetFrame(3.0);
    red.FreezeLevel = 0.0;
    HitWith(red);
    EXPECT_EQ(red.FrozenAnim.Left.Frame, red.FreezeLevel / red.Freeze_AnimStep);
    EXPECT_LT(red.FrozenAnim.Right.Frame, 3.0);
}

TEST_F(GameSnowballsTest, ThePushLoadGrowsWithEverySnowballInTheRow) {
    struct Case {
        int count;
        double load;
    };
    for (const Case c : {Case{1, 1.5}, Case{2, 3.0}, Case{3, 5.5}}) {
        SCOPED_TRACE(c.count);
        // Each round builds its own level, so the monsters and the hero of the round before are
        // released first.
        game.ReleaseAll();
        Start(Pen(std::string(".........") + "r.r.r"));
        // Touching boxes: the hero's 12 px half and the snowballs' 18.
        PlaceHero(200.0, kPlatformY);
        for (int i = 0; i < 3; ++i) {
            Freeze(M(i));
            // The row stands at 230, 266 and 302: 30 px from the hero to the first centre, then 36
            // from one snowball to the next. Those beyond the count are put far to the right,
            // where they must not add to the load.
            Place(M(i), i < c.count ? 230.0 + 36.0 * i : 600.0 + 60.0 * i);
        }
        controls.Hold(ControlKeys.KeyRight);
        Frames(5);
        const double push = hero().vx_walk_ground;
        EXPECT_EQ(hero().bPushing, 1);
        EXPECT_DOUBLE_EQ(hero().PushLoad, c.load);
        // The whole row moves at one speed, his walking speed divided by the load: with two
        // snowballs the load is 3.0, so they go at a third of it. The line after checks that a
        // snowball outside the row stays at rest.
        for (int i = 0; i < c.count; ++i) EXPECT_DOUBLE_EQ(M(i).vx, push / c.load) << "snowball " << i;
        EXPECT_EQ(M(c.count < 3 ? 2 : 0).vx, c.count < 3 ? 0.0 : push / c.load);
        EXPECT_GT(hero().posx, 200.0);
        controls.ReleaseKeys();
    }
}

TEST_F(GameSnowballsTest, ARowAgainstAWallHoldsTheHero) {
    Start(Pen(".........r.r"));
    PlaceHero(560.0, kPlatformY);
    Freeze(M(0));
    Freeze(M(1));
    // The pen's right wall begins at x 680: a snowball stops with its centre at 679.
    Place(M(0), 590.0);
    // The second snowball starts 50 px from the first, so there are 14 px between their boxes. He
    // pushes the first one alone at the start, and both once that gap has closed.
    Place(M(1), 640.0);
    controls.Hold(ControlKeys.KeyRight);
    ASSERT_TRUE(FramesUntil([&] { return M(1).OnWallRight == 1; }, 300));
    EXPECT_EQ(M(1).posx, 679.0);
    // These frames let the row close up and come to rest. Only then are the positions noted, and
    // 30 more frames of pushing must not change them.
    Frames(60);
    const double heroX = hero().posx, first = M(0).posx;
    Frames(30);
    // The first snowball is a box's width away from the wall, yet it carries the wall flag: the
    // flag is handed back along the row, and that is what stops the hero.
    EXPECT_EQ(M(0).OnWallRight, 1) << "the wall holds the whole row";
    EXPECT_EQ(M(1).posx, 679.0);
    EXPECT_EQ(M(0).posx, first);
    EXPECT_EQ(hero().posx, heroX) << "he cannot push them into the wall";
}

TEST_F(GameSnowballsTest, OverlappingSnowballsDriftApart) {
    Start(Pen(".........r.r"));
    Freeze(M(0));
    Freeze(M(1));
    // The centres end up about 10 px apart while the boxes are 36 wide, a deep overlap. Each must
    // move to its own side, the left one to the left and the right one to the right.
    Place(M(0), 400.0);
    Place(M(1), 410.0);
    ASSERT_TRUE(FramesUntil([&] { return !Collider::RectsOverlap(M(0).CollideRect, M(1).CollideRect); }, 100));
    EXPECT_LT(M(0).posx, 400.0);
    EXPECT_GT(M(1).posx, 410.0);
    Frames(10);
    EXPECT_EQ(M(0).vx, 0.0) << "apart, they rest";
}

TEST_F(GameSnowballsTest, AKickSendsTheSnowballRollingTheWayHeFaces) {
    Start(Pen(".........r"));
    SnowballBesideHero();
    Hold(ControlKeys.KeyFire, 1);
    EXPECT_TRUE(game.Snowballs.empty()) << "the kick takes the request";
    Monster& ball = M(0);
    EXPECT_EQ(ball.bRolling, 1);
    EXPECT_EQ(ball.Direction, MonsterAction::Right);
    EXPECT_EQ(ball.bKicked, 1);
    // This is what the next knock-out will pay. The kick itself pays the 500 below.
    EXPECT_EQ(ball.ChainScore, 1000);
    EXPECT_EQ(nScore, 500);
    EXPECT_EQ(hero().nKicks, 1);
    EXPECT_EQ(hero().bKicking, 1);
    Frames(5);
    EXPECT_GT(ball.vx, 0.0);
}

TEST_F(GameSnowballsTest, ASnowballInTheAirIsNotKickedButThrownAt) {
    Start(Pen(".........r"));
    SnowballBesideHero();
    // Set directly before the frame with the key, so that the snowball counts as airborne when the
    // request is served. The request then becomes an ordinary throw.
    M(0).OnGround = 0;
    M(0).vy = -3.0;
    Hold(ControlKeys.KeyFire, 1);
    EXPECT_EQ(M(0).bRolling, 0);
    EXPECT_EQ(hero().nKicks, 0);
    EXPECT_EQ(nScore, 0) << "and a hit on a big snowball scores nothing";
}

TEST_F(GameSnowballsTest, AKickedSnowballKnocksOutAChainAndBouncesOffTheWalls) {
    Start(Pen("........r.r.r.r"));
    SnowballBesideHero();
    // The three stand at 420, 510 and 600, all between the snowball and the right wall, so it
    // meets them one by one before its first bounce.
    for (int i = 1; i <= 3; ++i) Stun(M(i), 330.0 + 90.0 * i);
    Hold(ControlKeys.KeyFire, 1);
    Monster* ball = game.Monsters[0];
    ASSERT_TRUE(FramesUntil([&] { return game.KnockedMonsters.size() == 3; }, 300));
    // The chain pays 1000 more each time, 6500 in all with the kick, and the snowball is left
    // holding 4000 for a fourth.
    EXPECT_EQ(nScore, 500 + 1000 + 2000 + 3000) << "the kick, then the chain";
    EXPECT_EQ(ball->ChainScore, 4000);
    ASSERT_EQ(game.Monsters.size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return ball->Direction == MonsterAction::Left; }, 300));
    EXPECT_EQ(ball->posx, 679.0) << "it rolled back from the right wall";
    EXPECT_EQ(ball->WallHits, 1);
}

TEST_F(GameSnowballsTest, ASnowballSetRollingByAnotherScores8000AKnockOut) {
    Start(Pen("........r.r.....r"));
    SnowballBesideHero();
    Freeze(M(1));
    Place(M(1), 400.0);
    Stun(M(2), 560.0, 300.0);
    Hold(ControlKeys.KeyFire, 1);
    Monster* kicked = game.Monsters[0];
    Monster* struck = game.Monsters[1];
    ASSERT_TRUE(FramesUntil([&] { return struck->bRolling == 1; }, 200));
    // Setting the second snowball rolling pays the 1000 the first one held. The monster at 560 is
    // then struck by the second, which nobody kicked, and that pays a flat 8000: 9500 in the end.
    EXPECT_EQ(nScore, 500 + 1000);
    EXPECT_EQ(hero().Rating, 1);
    EXPECT_EQ(kicked->Direction, MonsterAction::Left) << "the roller bounces back";
    EXPECT_EQ(struck->Direction, MonsterAction::Right);
    EXPECT_EQ(struck->bKicked, 0);
    ASSERT_TRUE(FramesUntil([&] { return game.KnockedMonsters.size() == 1; }, 200));
    EXPECT_EQ(nScore, 500 + 1000 + 8000);
}

TEST_F(GameSnowballsTest, AKnockedMonsterFliesOffAndBurstsWhereItEnds) {
    Start(Pen("........r.r"));
    Monster& victim = M(1);
    victim.bFacingLeft = 1;
    victim.KnockAnim.Right.Frame = 2.0;
    // The position and the animations are copied now, because the call below removes the victim
    // and the reference to it must not be used afterwards.
    const double x = victim.posx, y = victim.posy;
    const AnimPair knock = victim.KnockAnim, dead = victim.DeadAnim;
    victim.bHitByRoller = 1;
    GameSrand(99);
    // The same seed is set twice: these draws foretell what the game will draw. They must stay in
    // the game's order, sideways speed, upward speed, then direction. The ranges are 3 to 7 px
    // sideways and 7 to 10 up.
    const int side = GameRand() % 5 + 3, up = GameRand() % 4 + 7, toRight = GameRand() % 2;
    GameSrand(99);
    game.CheckRollingSnowballHits();
    ASSERT_EQ(game.Monsters.size(), 1u) << "the victim is gone";
    ASSERT_EQ(game.KnockedMonsters.size(), 1u);
    const KnockedMonster& knocked = *game.KnockedMonsters[0];
    EXPECT_EQ(nScore, 0) << "marked by someone else, it scores nothing here";
    EXPECT_EQ(knocked.posx, x);
    EXPECT_EQ(knocked.posy, y);
    EXPECT_EQ(knocked.vx, toRight ? side : -side);
    EXPECT_EQ(knocked.vy, -up);
    EXPECT_EQ(knocked.Kind, MonsterKind::Red);
    EXPECT_EQ(knocked.bFacingLeft, 1);
    EXPECT_EQ(knocked.KnockAnim.Right.Frame, knock.Right.Frame);
    EXPECT_EQ(knocked.DeadAnim.Left.NumFrames, dead.Left.NumFrames);
    EXPECT_EQ(knocked.vy_fall, KnockParams.vy_fall) << "Init-ed";

    Effects.IceSplinterParticles.clear();
    game.Bonuses.Clear();
    double lastX = 0.0, lastFootY = 0.0;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The list is checked first, as the monster is deleted in the frame it ends. What was
            // noted the frame before is then its last known place, and the bonus is compared with
            // that.
            if (game.KnockedMonsters.empty()) return true;
            lastX = game.KnockedMonsters[0]->posx;
            lastFootY = game.KnockedMonsters[0]->FootY;
            return false;
        },
        1000));
    EXPECT_FALSE(Effects.IceSplinterParticles.empty()) << "it bursts into ice splinters";
    ASSERT_EQ(game.Bonuses.size(), 1u) << "and leaves a bonus";
    const Bonus& bonus = *game.Bonuses[0];
    // Lying where it ended, lifted off the ground by its kind's height.
    EXPECT_EQ(bonus.x, lastX);
    EXPECT_EQ(bonus.y, lastFootY - BonusParams.Score1_Height);
}

TEST_F(GameSnowballsTest, AWornOutSnowballBurstsAndThrowsOutItsRider) {
    Start(Pen("........r"));
    Freeze(M(0));
    Monster& ball = M(0);
    ball.bRolling = 1;
    ball.bHeroInside = 1;
    hero().bInSnowball = 1;
    // A frame with no wall hits shows that rolling with a rider does not burst the snowball by
    // itself. With the count at 8 it bursts in the very next frame, and ball is not to be used
    // after that.
    Frames(1);
    ASSERT_EQ(game.Monsters.size(), 1u);
    ball.WallHits = 8;
    for (ParticleList& pieces : Effects.BigSnowballPartParticles) pieces.clear();
    Frames(1);
    EXPECT_TRUE(game.Monsters.empty());
    EXPECT_FALSE(Effects.BigSnowballPartParticles[0].empty()) << "it bursts into pieces";
    EXPECT_EQ(hero().bInSnowball, 0);
    EXPECT_EQ(hero().vy, -hero().vy_jump);
    EXPECT_EQ(hero().bJumping, 1);
    EXPECT_EQ(hero().bBlinking, 1);
    EXPECT_EQ(hero().BlinkDuration, 170.0);
    EXPECT_TRUE(game.Bonuses.empty()) << "it leaves no bonus";
}

TEST_F(GameSnowballsTest, WalkersThatMeetTurnAwayFromEachOther) {
    Start(Pen("........r.r"));
    struct Case {
        const char* name;
        double x0, x1;
        int dir0, dir1;
        // A change to one of the pair, or null for none. It runs last in the setup, so the resets
        // do not undo it. Lambdas without captures convert to this plain pointer.
        void (*change)(Monster& first, Monster& second);
        int expected0, expected1;
    };
    // Direction 1 is to the right and 0 to the left. Head on, the one at 400 goes right and the
    // one at 410 left; after the bump they have swapped. In the rows from "one freezing" to
    // "apart" both keep their directions.
    const Case cases[] = {
        {"head on", 400, 410, 1, 0, nullptr, 0, 1},
        {"one behind the other", 400, 410, 1, 1, nullptr, 0, 1},
        {"at the same place: the later one wins", 400, 400, 1, 0, nullptr, 0, 1},
        {"a wet one does not turn, the other does", 400, 410, 1, 0, [](Monster& a, Monster&) { a.bWet = 1; }, 1, 1},
        {"one freezing", 400, 410, 1, 0, [](Monster& a, Monster&) { a.FreezeLevel = 10.0; }, 1, 0},
        {"one rolling down a slope", 400, 410, 1, 0, [](Monster&, Monster& b) { b.bRoll = 1; }, 1, 0},
        {"one in the air", 400, 410, 1, 0, [](Monster& a, Monster&) { a.OnGround = 0; }, 1, 0},
        {"a bird", 400, 410, 1, 0, [](Monster& a, Monster&) { a.Kind = MonsterKind::Bird; }, 1, 0},
        {"apart", 400, 460, 1, 0, nullptr, 1, 0},
    };
    Monster& first = M(0);
    Monster& second = M(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Monster* m : {&first, &second}) {
            m->bWet = m->bRoll = m->bFlying = 0;
            m->FreezeLevel = 0.0;
            m->OnGround = 1;
            m->Kind = MonsterKind::Red;
            m->vx = 1.0;
        }
        first.posx = c.x0;
        second.posx = c.x1;
        for (Monster* m : {&first, &second}) {
            // No frame runs here, so the boxes are set by hand. They reach 14 px to each side: 400
            // and 410 give 386 to 414 and 396 to 424, which overlap, while 460 begins at 446 and
            // is clear.
            m->CollideRect.left = static_cast<int>(m->posx) - 14;
            m->CollideRect.right = static_cast<int>(m->posx) + 14;
            m->CollideRect.top = 320;
            m->CollideRect.bottom = 359;
        }
        first.Direction = c.dir0;
        second.Direction = c.dir1;
        if (c.change) c.change(first, second);
        game.CheckMonsterBumps();
        EXPECT_EQ(first.Direction, c.expected0);
        EXPECT_EQ(second.Direction, c.expected1);
        // Both start at speed 1.0 and end at 0 in every row, even when they are apart, so the
        // check clears the speeds whether or not anyone turns.
        EXPECT_EQ(first.vx, 0.0);
        EXPECT_EQ(second.vx, 0.0);
    }
}

TEST_F(GameSnowballsTest, TheLevelEndsOnceTheLastMonsterIsKnockedOutAndGone) {
    Start(Pen("........r.r"));
    SnowballBesideHero();
    Stun(M(1), 400.0);
    Hold(ControlKeys.KeyFire, 1);
    ASSERT_TRUE(FramesUntil([&] { return game.KnockedMonsters.size() == 1; }, 300));
    // With the victim out of the list the snowball is the only monster left, and a count of 8
    // makes it burst in the next frame.
    M(0).WallHits = 8;
    Frames(1);
    ASSERT_TRUE(game.Monsters.empty()) << "the snowball burst";
    EXPECT_EQ(hero().LevelEndState, -1) << "the knocked monster still flies";
    ASSERT_TRUE(FramesUntil([&] { return game.KnockedMonsters.empty(); }, 1000));
    Frames(1);
    ASSERT_FALSE(game.Bonuses.empty()) << "the knocked monster left a bonus";
    // The end state stays at -1 while monsters, knocked monsters or bonuses remain. It then goes
    // to 0, and the level is marked complete only some frames later.
    EXPECT_EQ(hero().LevelEndState, -1) << "a bonus still lies";
    // Untaken, the bonuses shrink away, and their popups and hints go too.
    ASSERT_TRUE(FramesUntil([&] { return hero().LevelEndState == 0; }, 2000));
    EXPECT_TRUE(game.Bonuses.empty());
    ASSERT_TRUE(FramesUntil([&] { return bLevelComplete == 1; }, 1000));
}

}  // namespace
