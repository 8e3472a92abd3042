// The parameter files of the game's own data: every key the game reads is written
// out (no default is ever used), and the values keep the game playable: jumps reach
// the platforms, monsters can be frozen and can touch the hero, everything that must
// fall or fade does, and no value divides by zero or waits for ever.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gamedata/GameResources.h"
#include "gamedata/ParameterTable.h"
#include "gamedata/Parameters.h"
#include "support/ShippedData.h"

namespace {

// Fills the parameter blocks from the run folder's settings files.
class ShippedParametersTest : public ::testing::Test {
protected:
    void SetUp() override { GameResources().LoadParameters(); }

    test::ShippedAnimation Anim(const char* file, const char* section, const char* prefix) {
        std::string problem;
        const auto a = test::ReadAnimation(test::ConfigPath(file), section, prefix, &problem);
        EXPECT_TRUE(a) << problem;
        return a.value_or(test::ShippedAnimation{});
    }

    test::RunFolder run;
};

// How far the feet rise in a jump: the game steps whole time units, each adding
// gravity to the speed and then moving by it.
double JumpRise(double takeOff, double gravity) {
    double vy = -takeOff;
    double rise = 0.0;
    for (int step = 0; step < 10000 && vy < 0.0; ++step) {
        vy += gravity;
        if (vy < 0.0) rise -= vy;
    }
    return rise;
}

// Time units until a body falling from rest at `speed` covers `distance`.
int FallTime(double distance, double speed, double gravity, double maxSpeed) {
    int steps = 0;
    for (double y = 0.0; y < distance && steps < 100000; ++steps) {
        speed = std::min(speed + gravity, maxSpeed);
        y += speed;
    }
    return steps;
}

// Platforms the levels are built from: a floor two rows up is 80 px above the feet,
// a wall of one block 40 px, of three blocks 120 px.
constexpr double kRow = 40.0;

TEST_F(ShippedParametersTest, EveryKeyIsWrittenOutAsAPlainValue) {
    for (const ParameterKey& row : ParameterKeys()) {
        SCOPED_TRACE(std::string(row.settingsPath) + " [" + row.section + "] " + row.key);
        const std::optional<std::string> text = test::ReadKey(row.settingsPath, row.section, row.key);
        if (!text) {
            ADD_FAILURE() << "missing: the game would read the default";
            continue;
        }
        switch (row.kind) {
        case ParameterKind::Integer:
            EXPECT_TRUE(test::IsWholeNumber(*text)) << *text;
            break;
        case ParameterKind::IntegerAsDouble:
            // A negative delay would read as some four thousand million time units.
            EXPECT_TRUE(test::IsWholeNumber(*text) && (*text)[0] != '-') << *text;
            break;
        case ParameterKind::Real:
            EXPECT_TRUE(test::IsDecimalNumber(*text)) << *text;
            break;
        case ParameterKind::HintText:
            EXPECT_FALSE(text->empty());
            break;
        }
    }
}

TEST_F(ShippedParametersTest, TheHeroJumpsFallsAndFliesAsTheLevelsNeed) {
    const HeroParameters& h = HeroParams;
    // The entry flight from below the screen needs the feet at least this far down.
    EXPECT_GE(h.Height, 25);
    EXPECT_EQ(h.Height * 2, Anim("Hero.ini", "HERO", "Stand").FrameHeight) << "feet on the frames' bottom row";
    // The entry flight is aimed by stepping gravity; without it the aim never ends.
    EXPECT_GT(h.vy_fall, 0.0);
    EXPECT_GE(h.vy_startfall, 0.0);
    EXPECT_GT(h.vy_maxfall, h.vy_startfall + h.vy_fall);
    EXPECT_LT(h.vy_maxfall, kRow) << "the floor search looks one cell ahead";
    // Onto the platform two rows up, but not onto the one above that.
    const double rise = JumpRise(h.vy_jump, h.vy_fall);
    EXPECT_GT(rise, 2 * kRow + 10) << rise;
    EXPECT_LT(rise, 3 * kRow) << rise;
    // He can walk up a slope he slides down.
    EXPECT_GT(h.vx_sliding, 0.0);
    EXPECT_LT(h.vx_sliding, h.vx_walk_ground);
    EXPECT_GT(h.vx_run_ground, h.vx_walk_ground);
    EXPECT_GT(h.vx_walk_air, 0.0);
    EXPECT_GT(h.vx_run_air, 0.0);
    EXPECT_GE(h.vx_braking, 0.0);
    EXPECT_GT(h.vx_god, 0.0);
    EXPECT_GT(h.vy_god, 0.0);
    EXPECT_GT(h.CollideRect_Width, 0);
    EXPECT_LT(h.CollideRect_Width, 40);
    EXPECT_GT(h.CollideRect_Height, h.Height);

    // The body of a hit hero must leave the screen (y 650) for the game to go on, even
    // when it is stopped at the top (y 30) and sent down at 1.0.
    EXPECT_GT(DyingHeroParams.vy_fall, 0.0);
    EXPECT_GT(DyingHeroParams.vy_maxfall, 1.0);
    EXPECT_LT(FallTime(650.0 - 30.0, 1.0, DyingHeroParams.vy_fall, DyingHeroParams.vy_maxfall), 200);
}

TEST_F(ShippedParametersTest, SnowballsFlyFarEnoughAndHitMonstersOnTheHerosFloor) {
    const SnowballParameters& s = SnowballParams;
    EXPECT_GT(s.vx_start, 1.0) << "the braking stops at a sideways speed of 1";
    EXPECT_GT(s.vy_fall, 0.0);
    EXPECT_GT(s.vy_maxfall, 0.0);
    EXPECT_GE(s.vx_braking, 0.0);
    EXPECT_GT(s.CollideRect_Width, 0);
    EXPECT_GT(s.CollideRect_Height, 0);

    // A throw on flat ground: from 4 px above the hero's centre down to the floor.
    const double start = HeroParams.Height + 4.0;
    double y = -start, vy = s.vy_start, highest = start;
    int steps = 0;
    for (; y < 0.0 && steps < 10000; ++steps) {
        vy = std::min(vy + s.vy_fall, s.vy_maxfall);
        y += vy;
        highest = std::max(highest, -y);
    }
    EXPECT_GT(s.Life, steps + 20) << "a ball on a flat throw would vanish in the air";
    // A monster on the same floor is hit while the ball is inside its box, which
    // reaches CollideRect_Height + 1 above the feet (its edges do not count).
    const int monsterBoxes[] = {
        RedMonsterParams.CollideRect_Height, GreenMonsterParams.CollideRect_Height,
        DogMonsterParams.CollideRect_Height, BirdMonsterParams.CollideRect_Height,
        TuskMonsterParams.CollideRect_Height, TornadoMonsterParams.CollideRect_Height,
        BomberMonsterParams.CollideRect_Height, BossMonsterParams.CollideRect_Height,
    };
    for (int box : monsterBoxes) EXPECT_LT(highest, box + 1.0) << "a throw passes over a monster " << box << " px tall";
}

struct MonsterKind {
    const char* file;
    const char* section;
    const char* standing;  // a record drawn with the feet on the bottom row
    int Height, CollideRect_Width, CollideRect_Height;
    double slowestGroundSpeed, vx_sliding, vy_jump, vy_maxfall, vy_fall, vy_startfall;
    int Freeze_AnimStep, Freeze_AddStep, Freeze_Max;
    bool highJumps;  // two rows up and over three blocks, at 1.2 x vy_jump
};

// Throws every 21 time units (a throw needs more than 20) and melting at 2 a time
// unit: the hits it takes to turn a monster into a big snowball.
int HitsToFreeze(int addStep, int threshold) {
    int level = 0, hits = 0;
    while (level < threshold && hits < 100) {
        level = std::max(0, level - 42) + addStep;
        ++hits;
    }
    return hits;
}

TEST_F(ShippedParametersTest, MonstersCanBeFrozenAndCanReachTheHero) {
    const RedMonsterParameters& red = RedMonsterParams;
    const GreenMonsterParameters& green = GreenMonsterParams;
    const DogMonsterParameters& dog = DogMonsterParams;
    const BirdMonsterParameters& bird = BirdMonsterParams;
    const TuskMonsterParameters& tusk = TuskMonsterParams;
    const TornadoMonsterParameters& tornado = TornadoMonsterParams;
    const BomberMonsterParameters& bomber = BomberMonsterParams;
    const BossMonsterParameters& minion = BossMonsterParams;
    const MonsterKind kinds[] = {
        {"RedMonster.ini", "REDMONSTER", "Run", red.Height, red.CollideRect_Width, red.CollideRect_Height,
         std::min(red.vx_walk_ground, red.vx_run_ground), red.vx_sliding, red.vy_jump, red.vy_maxfall, red.vy_fall,
         red.vy_startfall, red.Freeze_AnimStep, red.Freeze_AddStep, red.Freeze_Max, false},
        {"GreenMonster.ini", "GREENMONSTER", "Run", green.Height, green.CollideRect_Width, green.CollideRect_Height,
         green.vx_ground, green.vx_sliding, green.vy_jump, green.vy_maxfall, green.vy_fall, green.vy_startfall,
         green.Freeze_AnimStep, green.Freeze_AddStep, green.Freeze_Max, false},
        {"Monster_Dog.ini", "DOG", "Run", dog.Height, dog.CollideRect_Width, dog.CollideRect_Height, dog.vx_run_ground,
         dog.vx_sliding, dog.vy_jump, dog.vy_maxfall, dog.vy_fall, dog.vy_startfall, dog.Freeze_AnimStep,
         dog.Freeze_AddStep, dog.Freeze_Max, true},
        {"Monster_Bird.ini", "BIRD", "Stand", bird.Height, bird.CollideRect_Width, bird.CollideRect_Height,
         bird.vx_air, bird.vx_sliding, bird.vy_jump, bird.vy_maxfall, bird.vy_fall, bird.vy_startfall,
         bird.Freeze_AnimStep, bird.Freeze_AddStep, bird.Freeze_Max, false},
        {"Monster_Tusk.ini", "MONSTERTUSK", "Run", tusk.Height, tusk.CollideRect_Width, tusk.CollideRect_Height,
         tusk.vx_ground, tusk.vx_sliding, tusk.vy_jump, tusk.vy_maxfall, tusk.vy_fall, tusk.vy_startfall,
         tusk.Freeze_AnimStep, tusk.Freeze_AddStep, tusk.Freeze_Max, false},
        {"Monster_Tornado.ini", "MONSTERTORNADO", "Run", tornado.Height, tornado.CollideRect_Width,
         tornado.CollideRect_Height, tornado.vx_ground, tornado.vx_sliding, tornado.vy_jump, tornado.vy_maxfall,
         tornado.vy_fall, tornado.vy_startfall, tornado.Freeze_AnimStep, tornado.Freeze_AddStep, tornado.Freeze_Max,
         false},
        {"Monster_Bomber.ini", "BOMBER", "Run", bomber.Height, bomber.CollideRect_Width, bomber.CollideRect_Height,
         bomber.vx_ground, bomber.vx_sliding, bomber.vy_jump, bomber.vy_maxfall, bomber.vy_fall, bomber.vy_startfall,
         bomber.Freeze_AnimStep, bomber.Freeze_AddStep, bomber.Freeze_Max, true},
        {"BossMonster.ini", "BOSSMONSTER", "Run", minion.Height, minion.CollideRect_Width, minion.CollideRect_Height,
         minion.vx_run_ground, minion.vx_sliding, minion.vy_jump, minion.vy_maxfall, minion.vy_fall,
         minion.vy_startfall, minion.Freeze_AnimStep, minion.Freeze_AddStep, minion.Freeze_Max, true},
    };
    for (const MonsterKind& k : kinds) {
        SCOPED_TRACE(k.file);
        EXPECT_EQ(k.Height * 2, Anim(k.file, k.section, k.standing).FrameHeight) << "feet on the frames' bottom row";
        EXPECT_EQ(k.Height, KnockParams.Height) << "a knocked-out monster is drawn with the knock Height";
        // The hero's centre must fit inside the box of a monster on his floor.
        EXPECT_GT(k.CollideRect_Height, HeroParams.Height);
        EXPECT_GT(k.CollideRect_Width, 0);
        EXPECT_LT(k.CollideRect_Width, 40);
        EXPECT_GT(k.vy_fall, 0.0);
        EXPECT_GT(k.vy_maxfall, 0.0);
        EXPECT_LT(k.vy_maxfall, kRow);
        EXPECT_GT(k.vy_startfall, 0.0);
        EXPECT_GT(k.vx_sliding, 0.0);
        EXPECT_LT(k.vx_sliding, k.slowestGroundSpeed) << "it could not climb a slope";

        // The big snowball comes when the freeze level reaches the last Frozen frame.
        const int threshold = Anim(k.file, k.section, "Frozen").NumFrames * k.Freeze_AnimStep;
        EXPECT_GE(k.Freeze_AnimStep, 1);
        EXPECT_GT(k.Freeze_AddStep, 42) << "the melting between throws would undo every hit";
        EXPECT_LE(HitsToFreeze(k.Freeze_AddStep, threshold), 4);
        EXPECT_GE(HitsToFreeze(k.Freeze_AddStep, threshold), 2);
        // Frozen for at least two seconds before it thaws, at 2 a time unit.
        EXPECT_GE(k.Freeze_Max - threshold, 2 * 170);
    }

    // Jumps: onto the platform two rows up (action 2), over a wall of two blocks (3),
    // a hop over one block (7, at 0.7); the Dog, the Bomber and the minion also two
    // platforms up and over three blocks (4 and 5, at 1.2).
    for (const MonsterKind& k : kinds) {
        if (std::string(k.section) == "BIRD") continue;
        SCOPED_TRACE(k.file);
        const double rise = JumpRise(k.vy_jump, k.vy_fall);
        EXPECT_GT(rise, 2 * kRow + 10) << rise;
        EXPECT_LT(rise, 3 * kRow) << rise;
        EXPECT_GT(JumpRise(0.7 * k.vy_jump, k.vy_fall), kRow + 5);
        if (k.highJumps) {
            EXPECT_GT(JumpRise(1.2 * k.vy_jump, k.vy_fall), 3 * kRow + 10);
            EXPECT_LT(JumpRise(1.2 * k.vy_jump, k.vy_fall), 4 * kRow);
        }
    }
    EXPECT_GT(DogMonsterParams.vy_jumpdown, 0.0);
    EXPECT_GT(BomberMonsterParams.vy_jumpdown, 0.0);
    // The bird's take-off varies from 0.8 to 1.2 of vy_jump; the weakest still clears
    // a platform, the strongest stays on the screen.
    EXPECT_GT(JumpRise(0.8 * bird.vy_jump, bird.vy_fall), 2 * kRow);
    EXPECT_LT(JumpRise(1.2 * bird.vy_jump, bird.vy_fall), 300.0);
    EXPECT_GT(tusk.vx_fly, tusk.vx_ground);

    // Thrown boss minions land where they walk on.
    EXPECT_EQ(BossMonsterFlyParams.Height, minion.Height);
    EXPECT_GT(BossMonsterFlyParams.vy_fall, 0.0);
    EXPECT_GT(BossMonsterFlyParams.vy_maxfall, 0.0);
    EXPECT_LT(BossMonsterFlyParams.vy_maxfall, kRow);
}

TEST_F(ShippedParametersTest, BigSnowballsAndKnockedMonstersFallAndRoll) {
    const BigSnowballParameters& b = BigSnowballParams;
    EXPECT_EQ(b.Height * 2, Anim("BigSnowball.ini", "BIGSNOWBALL", "BigSnowball").FrameHeight);
    // The hero rides inside a rolling ball when his centre is inside its box.
    EXPECT_GT(b.CollideRect_Height, HeroParams.Height);
    EXPECT_LT(b.CollideRect_Width, 40) << "balls in neighbouring cells would touch";
    EXPECT_GT(b.vx, 0.0);
    EXPECT_GT(b.vy_fall, 0.0);
    EXPECT_GT(b.vy_maxfall, 0.0);
    EXPECT_GT(b.vy_startfall, 0.0);
    EXPECT_GT(b.BigSnowball_MaxAnimSpeed, 0.0);
    EXPECT_LT(b.BigSnowball_MaxAnimSpeed, 1.0);

    EXPECT_GT(KnockParams.vy_fall, 0.0);
    EXPECT_GT(KnockParams.vy_maxfall, 1.0) << "it is sent down at 1.0 from the top";
    EXPECT_GE(KnockParams.DeadDelay, 0);
}

TEST_F(ShippedParametersTest, BonusesCanBeTakenAndEveryTimerComesRound) {
    const BonusParameters& b = BonusParams;
    // A bonus needs 34 time units to grow to full size, and a reward 175 more to drop in.
    EXPECT_GT(b.BonusLife, 34 + 100);
    EXPECT_GT(b.ExtraBonusLife, 175 + 34 + 100);
    // The levels between two God bonuses are drawn as MinFreq + rand % (MaxFreq - MinFreq + 1).
    EXPECT_GE(b.God_MinFreq, 0);
    EXPECT_GE(b.God_MaxFreq, b.God_MinFreq);
    EXPECT_GT(b.God_Life, 0);
    EXPECT_GT(b.CollideRect_Width, 0);
    EXPECT_GT(b.CollideRect_Height, 0);
    // Each bonus rests on the floor: lifted by half its picture.
    const struct {
        const char* section;
        const char* prefix;
        int height;
    } lifts[] = {
        {"BONUS", "Life", b.Life_Height},     {"BONUS", "Power", b.Power_Height},   {"BONUS", "Range", b.Range_Height},
        {"BONUS", "Speed", b.Speed_Height},   {"BONUS", "God", b.God_Height},       {"BONUS", "Score1", b.Score1_Height},
        {"BONUS", "Score2", b.Score2_Height}, {"BONUS", "Score3", b.Score3_Height}, {"BONUS", "Score4", b.Score4_Height},
        {"BONUS", "Score5", b.Score5_Height}, {"BONUS", "Score6", b.Score6_Height}, {"EXTRABONUS", "Great", b.Great_Height},
        {"EXTRABONUS", "Nice", b.Nice_Height}, {"EXTRABONUS", "Good", b.Good_Height},
    };
    for (const auto& lift : lifts) EXPECT_EQ(lift.height * 2, Anim("Bonus.ini", lift.section, lift.prefix).FrameHeight) << lift.prefix;

    // Sparks fade in until SparkLife and out at valpha; they leave only at alpha 0.
    EXPECT_GT(BonusSparkParams.valpha, 0.0);
    EXPECT_GT(BonusSparkParams.SparkLife, 0.0);
    EXPECT_GT(BonusSparkParams.SparkAddDelay, 0.0);
    EXPECT_GT(BonusSparkParams.radius, 0.0);

    const ScorePopupParameters& p = ScorePopupParams;
    EXPECT_GT(p.maxalpha, 0);
    EXPECT_LE(p.maxalpha, 255) << "it becomes an alpha byte";
    EXPECT_GT(p.Life, 0);
    EXPECT_LT(p.FadeIn, p.Life);
    EXPECT_GT(p.valpha_in, 0.0);
    EXPECT_GT(p.valpha_out, 0.0);

    const BonusBoxParameters& box = BonusBoxParams;
    const int heights[] = {box.Box1_Height, box.Box2_Height, box.Box3_Height, box.Box4_Height};
    const char* landings[] = {"Landing1", "Landing2", "Landing3", "Landing4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(heights[i], 0);
        EXPECT_LE(heights[i] * 2, Anim("Bonus.ini", "BONUSBOX", landings[i]).FrameHeight) << landings[i];
    }
    EXPECT_GT(box.vy_fall, 0.0);
    EXPECT_GT(box.vy_maxfall, 1.0) << "a landed box rests at 1.0";
    EXPECT_LT(box.vy_maxfall, kRow);
    EXPECT_GT(box.CollideRect_Width, 0);
    EXPECT_GT(box.CollideRect_Height, 0);
}

TEST_F(ShippedParametersTest, BossesJumpBetweenTheirFloorsAndCanBeHit) {
    // The bag stands on floors three rows apart: a jump up lands on the next floor,
    // not the one after; its fire jump at five sixths comes down where it started.
    const BossBagParameters& bag = BossBagParams;
    EXPECT_EQ(bag.Height * 2, Anim("BossBag.ini", "BOSSBAG", "Stand").FrameHeight);
    EXPECT_GT(bag.CollideRect_Height, HeroParams.Height);
    EXPECT_GT(bag.vy_fall, 0.0);
    EXPECT_GT(bag.vy_maxfall, bag.vy_startfall);
    const double bagRise = JumpRise(bag.vy_jump, bag.vy_fall);
    EXPECT_GT(bagRise, 3 * kRow + 10) << bagRise;
    EXPECT_LT(bagRise, 6 * kRow) << bagRise;
    // Open long enough for the five throws of Hard, 30 time units apart.
    EXPECT_GE(bag.OpenDelay, 5 * 30 + 30);
    EXPECT_LT(bag.OpenDelay, 10000.0);
    EXPECT_LT(bag.SmokeAddDelay, 100.0);

    const BossTeapotParameters& teapot = BossTeapotParams;
    EXPECT_EQ(teapot.Height * 2, Anim("BossTeapot.ini", "BOSSTEAPOT", "StandNH").FrameHeight);
    EXPECT_GT(teapot.CollideRect_Height, HeroParams.Height);
    EXPECT_GT(teapot.vx_ground, 0.0);
    EXPECT_GT(teapot.vy_fall, 0.0);
    const double highJump = JumpRise(1.2 * teapot.vy_jump, teapot.vy_fall);
    EXPECT_GT(highJump, 3 * kRow + 10) << highJump;
    EXPECT_LT(highJump, 6 * kRow) << highJump;

    // The balloon arrives within 10 px of each point it flies to.
    EXPECT_GT(BossBalloonParams.vfly, 0.0);
    EXPECT_LE(BossBalloonParams.vfly, 20.0);
    EXPECT_GT(BossBalloonParams.CollideRect_Width, 0);
    EXPECT_GT(BossBalloonParams.CollideRect_Height, 0);
    // A ball rolling against the screen edge (x 21 or 779) must be inside a mask's box
    // centred on x 50 or 750.
    EXPECT_GT(BossMaskParams.CollideRect_Width, 2 * 29);
    EXPECT_GT(BossMaskParams.CollideRect_Height, 0);
    EXPECT_GT(BossMaskParams.CollideRectBall_Width, 0);
    EXPECT_GT(BossMaskParams.CollideRectBall_Height, 0);

    EXPECT_GE(BomberBombParams.Life, 0);
    EXPECT_GE(BossMonsterBombParams.Life, 0);
}

TEST_F(ShippedParametersTest, TheClockAndItsGhostsComeAndCatchUp) {
    const ClockParameters& c = ClockParams;
    EXPECT_GT(c.vfly, 0.0);
    EXPECT_GT(c.TimerSpeed, 0.0);
    // It drops in from y -120 to stand on the screen.
    EXPECT_GT(c.start_posy, -120);
    EXPECT_LT(c.start_posy, 540);
    EXPECT_GE(c.start_posx, 0);
    EXPECT_LE(c.start_posx, 800);
    // Each standing phase lets its Boom ring out.
    const test::ShippedAnimation boom = Anim("Timer.ini", "CLOCK", "Boom");
    EXPECT_GT(c.StandDelay2, boom.NumFrames / boom.AnimSpeed);
    EXPECT_GT(c.StandDelay, 0);
    EXPECT_GT(c.MoveDelay, 0);
    // The clock stops within 10 px of the hero; its box, centred 28 px to the right of
    // it, must still reach him.
    EXPECT_GT(c.CollideRect_Width / 2, 28 + 10);
    EXPECT_GT(c.CollideRect_Height / 2, 10);
    EXPECT_GT(GhostParams.vfly, 0.0);
    EXPECT_GT(GhostParams.CollideRect_Width, 0);
    EXPECT_GT(GhostParams.CollideRect_Height, 0);
}

TEST_F(ShippedParametersTest, ProjectilesFlyFadeAndEnd) {
    const FireballParameters& f = FireballParams;
    EXPECT_GT(f.valpha, 0.0) << "trail glows leave only when they have faded";
    EXPECT_GT(f.start_alpha, 0.0);
    EXPECT_LE(f.start_alpha, 255.0);
    EXPECT_GT(f.start_scale, 0.0);
    EXPECT_LT(f.AddDelay, 100.0);
    EXPECT_GT(f.CollideRect_Width, 0);
    EXPECT_GT(f.CollideRect_Height, 0);

    const FireSplinterParameters& s = FireSplinterParams;
    const int colours[] = {s.red0, s.green0, s.blue0, s.red1, s.green1, s.blue1,
                           s.red2, s.green2, s.blue2, s.red3, s.green3, s.blue3};
    for (int colour : colours) {
        EXPECT_GE(colour, 0);
        EXPECT_LE(colour, 255);
    }
    EXPECT_GE(s.vcolorfade, 0.0);
    EXPECT_LT(s.AddDelay, 100.0);
    EXPECT_GT(s.vy_maxfall, 0.0);

    // The green monster's spit.
    const BubbleballParameters& b = BubbleballParams;
    EXPECT_GT(b.Life, 0);
    EXPECT_GT(b.vx_start, 0.0);
    EXPECT_GT(b.vy_fall, 0.0);
    EXPECT_GT(b.vy_maxfall, 0.0);
    EXPECT_GE(b.vx_braking, 0.0);
    EXPECT_LT(b.AddDelay, 100.0);
    EXPECT_GT(b.CollideRect_Width, 0);
    EXPECT_GT(b.CollideRect_Height, 0);

    const TornadoBulletParameters& t = TornadoBulletParams;
    EXPECT_GT(t.Life, 0);
    EXPECT_GT(t.vx_start, 0.0) << "the sign comes from the tornado's facing";
    EXPECT_GT(t.vy_fall, 0.0);
    EXPECT_GT(t.vy_maxfall, 0.0);
    EXPECT_GE(t.vx_braking, 0.0);
    EXPECT_GT(t.CollideRect_Width, 0);
    EXPECT_GT(t.CollideRect_Height, 0);
}

// The hint font holds the capital letters, the space, "!" and ","; the letters fly in
// far apart, so a hint stays short.
TEST_F(ShippedParametersTest, HintsAreShortAndUseOnlyTheHintFontsLetters) {
    const std::string hints[] = {HintTexts.Great, HintTexts.Nice,       HintTexts.Good,         HintTexts.Wow,
                                 HintTexts.Helicopter, HintTexts.Boss, HintTexts.FirstSnowball};
    for (const std::string& hint : hints) {
        SCOPED_TRACE(hint);
        EXPECT_FALSE(hint.empty());
        EXPECT_LE(hint.size(), 14u);
        for (char c : hint) EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ' || c == '!' || c == ',') << c;
    }
}

}  // namespace
