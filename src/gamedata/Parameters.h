#pragma once
// The parameter blocks: every tunable number of the game objects and the hint texts,
// one plain global record per settings section under Data\Config. They are filled by
// GameResources::LoadParameters at every game start and copied by each object's Init;
// the game rules read some of them directly. Fields are named after their keys and
// kept in the order of the files (integers 32-bit, reals and delays doubles).

#include <string>

// The settings files, relative to the working directory, read from disk only.
inline constexpr const char* kHeroSettings = "Data\\Config\\Hero.ini";
inline constexpr const char* kSnowballSettings = "Data\\Config\\Snowball.ini";
inline constexpr const char* kBigSnowballSettings = "Data\\Config\\BigSnowball.ini";
inline constexpr const char* kRedMonsterSettings = "Data\\Config\\RedMonster.ini";
inline constexpr const char* kGreenMonsterSettings = "Data\\Config\\GreenMonster.ini";
inline constexpr const char* kDogMonsterSettings = "Data\\Config\\Monster_Dog.ini";
inline constexpr const char* kBirdMonsterSettings = "Data\\Config\\Monster_Bird.ini";
inline constexpr const char* kTuskMonsterSettings = "Data\\Config\\Monster_Tusk.ini";
inline constexpr const char* kTornadoMonsterSettings = "Data\\Config\\Monster_Tornado.ini";
inline constexpr const char* kTornadoBulletSettings = "Data\\Config\\TornadoBullet.ini";
inline constexpr const char* kBomberMonsterSettings = "Data\\Config\\Monster_Bomber.ini";
inline constexpr const char* kBomberBombSettings = "Data\\Config\\BomberBomb.ini";
inline constexpr const char* kKnockSettings = "Data\\Config\\Monster_Knock.ini";
inline constexpr const char* kFireballSettings = "Data\\Config\\Fireball.ini";
inline constexpr const char* kBubbleballSettings = "Data\\Config\\Bubbleball.ini";
inline constexpr const char* kBonusSettings = "Data\\Config\\Bonus.ini";
inline constexpr const char* kBossBagSettings = "Data\\Config\\BossBag.ini";
inline constexpr const char* kBossTeapotSettings = "Data\\Config\\BossTeapot.ini";
inline constexpr const char* kBossBalloonSettings = "Data\\Config\\BossBalloon.ini";
inline constexpr const char* kBossMaskSettings = "Data\\Config\\BossMask.ini";
inline constexpr const char* kBossMonsterSettings = "Data\\Config\\BossMonster.ini";
inline constexpr const char* kBossMonsterBombSettings = "Data\\Config\\BossMonsterBomb.ini";
inline constexpr const char* kBossMonsterFlySettings = "Data\\Config\\BossMonsterFly.ini";
inline constexpr const char* kClockSettings = "Data\\Config\\Timer.ini";
inline constexpr const char* kGhostSettings = "Data\\Config\\Ghost.ini";
inline constexpr const char* kHintSettings = "Data\\Config\\Hints.ini";
inline constexpr const char* kLevelSettings = "Data\\Config\\Level.ini";

// Hero.ini [HERO]. Height is the distance from the sprite centre down to the feet.
struct HeroParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_walk_ground;
    double vx_walk_air;
    double vx_run_ground;
    double vx_run_air;
    double vx_braking;
    double vx_sliding;
    double vy_jump;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
    double vx_god;
    double vy_god;
};

// Hero.ini [HERODEATH]: the falling body of the dead hero.
struct DyingHeroParameters {
    double vy_maxfall;
    double vy_fall;
};

// Snowball.ini [SNOWBALL].
struct SnowballParameters {
    int Life;
    double vx_start;
    double vy_start;
    double vy_fall;
    double vy_maxfall;
    double vx_braking;
    int CollideRect_Width;
    int CollideRect_Height;
};

// The monster blocks share one shape: size, the kind's speeds, then freezing.
struct RedMonsterParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_run_ground;
    double vx_walk_ground;
    double vx_roll_ground;
    double vx_air;
    double vx_sliding;
    double vy_jump;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
    int Freeze_AnimStep;
    int Freeze_AddStep;
    int Freeze_AddStep2;
    int Freeze_Max;
};

struct GreenMonsterParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_ground;
    double vx_air;
    double vx_sliding;
    double vy_jump;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
    int Freeze_AnimStep;
    int Freeze_AddStep;
    int Freeze_AddStep2;
    int Freeze_Max;
};

struct DogMonsterParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_run_ground;
    double vx_air;
    double vx_sliding;
    double vy_jump;
    double vy_jumpdown;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
    int Freeze_AnimStep;
    int Freeze_AddStep;
    int Freeze_AddStep2;
    int Freeze_Max;
};

struct BirdMonsterParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_air;
    double vx_sliding;
    double vy_jump;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
    int Freeze_AnimStep;
    int Freeze_AddStep;
    int Freeze_AddStep2;
    int Freeze_Max;
};

struct TuskMonsterParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_ground;
    double vx_fly;
    double vx_air;
    double vx_sliding;
    double vy_jump;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
    int Freeze_AnimStep;
    int Freeze_AddStep;
    int Freeze_AddStep2;
    int Freeze_Max;
};

struct TornadoMonsterParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_ground;
    double vfly;
    double vx_air;
    double vx_sliding;
    double vy_jump;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
    int Freeze_AnimStep;
    int Freeze_AddStep;
    int Freeze_AddStep2;
    int Freeze_Max;
};

struct BomberMonsterParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_ground;
    double vx_air;
    double vx_sliding;
    double vy_jump;
    double vy_jumpdown;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
    int Freeze_AnimStep;
    int Freeze_AddStep;
    int Freeze_AddStep2;
    int Freeze_Max;
};

struct BossMonsterParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_run_ground;
    double vx_walk_ground;
    double vx_air;
    double vx_sliding;
    double vy_jump;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
    int Freeze_AnimStep;
    int Freeze_AddStep;
    int Freeze_AddStep2;
    int Freeze_Max;
};

// The projectile blocks share another shape; AddDelay is a whole number of time units
// kept as a double.
struct TornadoBulletParameters {
    int Life;
    double AddDelay;
    double vx_start;
    double vy_start;
    double vy_fall;
    double vy_maxfall;
    double vx_braking;
    int CollideRect_Width;
    int CollideRect_Height;
};

// Fireball.ini [FIREBALL]; Bubbleball.ini [BUBBLEBALL] has the same keys.
struct FireballParameters {
    int Life;
    double AddDelay;
    double start_scale;
    double vscale;
    double start_alpha;
    double valpha;
    double vx_start;
    double vy_start;
    double vy_fall;
    double vy_maxfall;
    double vx_braking;
    int CollideRect_Width;
    int CollideRect_Height;
};

using BubbleballParameters = FireballParameters;

// BomberBomb.ini [BOMBERBOMB] and BossMonsterBomb.ini [BOSSMONSTERBOMB]: the fuse.
struct BombParameters {
    int Life;
};

// Fireball.ini [FIRESPLINTER]: four colour sets, one chosen per splinter.
struct FireSplinterParameters {
    double AddDelay;
    int red0, green0, blue0;
    int red1, green1, blue1;
    int red2, green2, blue2;
    int red3, green3, blue3;
    double vcolorfade;
    double vx_start;
    double vy_start;
    double vy_fall;
    double vy_maxfall;
    double vx_braking;
};

// BigSnowball.ini [BIGSNOWBALL]: a fully frozen monster of any kind.
struct BigSnowballParameters {
    int Height;
    double vx;
    double vy_fall;
    double vy_maxfall;
    double vy_startfall;
    double vy_jump;
    int CollideRect_Width;
    int CollideRect_Height;
    double BigSnowball_MaxAnimSpeed;
};

// Monster_Knock.ini [KNOCK]: a monster knocked out by a rolling snowball.
struct KnockParameters {
    int Height;
    double vy_maxfall;
    double vy_fall;
    int DeadDelay;
};

// Bonus.ini [BONUS] and [EXTRABONUS]; both sections have a key Life.
struct BonusParameters {
    int BonusLife;       // [BONUS] Life
    int ExtraBonusLife;  // [EXTRABONUS] Life
    int Life_Height;
    int Power_Height;
    int Range_Height;
    int Speed_Height;
    int God_Height;
    int Score1_Height;
    int Score2_Height;
    int Score3_Height;
    int Score4_Height;
    int Score5_Height;
    int Score6_Height;
    int Great_Height;
    int Nice_Height;
    int Good_Height;
    int CollideRect_Width;
    int CollideRect_Height;
    int God_Life;
    int God_MinFreq;
    int God_MaxFreq;
};

// Bonus.ini [SPARK]: the sparks circling a power-up.
struct BonusSparkParameters {
    double radius;
    double vpulsar;
    double SparkAddDelay;
    double valpha;
    double vspark;
    double SparkLife;
};

// Bonus.ini [BONUSHINT]: the rising score texts.
struct ScorePopupParameters {
    int Life;
    int FadeIn;
    int maxalpha;
    double valpha_in;
    double valpha_out;
};

// Bonus.ini [BONUSBOX].
struct BonusBoxParameters {
    int Box1_Height;
    int Box2_Height;
    int Box3_Height;
    int Box4_Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vy_maxfall;
    double vy_fall;
};

struct BossBagParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double OpenDelay;
    double SmokeAddDelay;
    double vx_air;
    double vy_jump;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
};

struct BossTeapotParameters {
    int Height;
    int CollideRect_Width;
    int CollideRect_Height;
    double vx_ground;
    double vx_air;
    double vy_jump;
    double vy_maxfall;
    double vy_fall;
    double vy_startfall;
};

struct BossBalloonParameters {
    int CollideRect_Width;
    int CollideRect_Height;
    double vfly;
};

struct BossMaskParameters {
    int CollideRect_Width;
    int CollideRect_Height;
    int CollideRectBall_Width;
    int CollideRectBall_Height;
    double vfly;
};

// BossMonsterFly.ini [BOSSMONSTERFLY]: a boss minion thrown through the air.
struct BossMonsterFlyParameters {
    int Height;
    double vy_maxfall;
    double vy_fall;
};

// Timer.ini [CLOCK]: the hurry-up clock.
struct ClockParameters {
    double vfly;
    int CollideRect_Width;
    int CollideRect_Height;
    int start_posx;
    int start_posy;
    int StandDelay;
    int StandDelay2;
    int MoveDelay;
    double TimerSpeed;
};

struct GhostParameters {
    double vfly;
    int CollideRect_Width;
    int CollideRect_Height;
};

// Hints.ini [HINTS]: the texts that fly in letter by letter.
struct HintTextSet {
    std::string Great;
    std::string Nice;
    std::string Good;
    std::string Wow;
    std::string Helicopter;
    std::string Boss;
    std::string FirstSnowball;
};

extern HeroParameters HeroParams;
extern DyingHeroParameters DyingHeroParams;
extern SnowballParameters SnowballParams;
extern RedMonsterParameters RedMonsterParams;
extern GreenMonsterParameters GreenMonsterParams;
extern DogMonsterParameters DogMonsterParams;
extern BirdMonsterParameters BirdMonsterParams;
extern TuskMonsterParameters TuskMonsterParams;
extern TornadoMonsterParameters TornadoMonsterParams;
extern TornadoBulletParameters TornadoBulletParams;
extern BomberMonsterParameters BomberMonsterParams;
extern BombParameters BomberBombParams;
extern FireballParameters FireballParams;
extern FireSplinterParameters FireSplinterParams;
extern BubbleballParameters BubbleballParams;
extern BigSnowballParameters BigSnowballParams;
extern KnockParameters KnockParams;
extern BonusParameters BonusParams;
extern BonusSparkParameters BonusSparkParams;
extern ScorePopupParameters ScorePopupParams;
extern BonusBoxParameters BonusBoxParams;
extern BossBagParameters BossBagParams;
extern BossTeapotParameters BossTeapotParams;
extern BossBalloonParameters BossBalloonParams;
extern BossMaskParameters BossMaskParams;
extern BossMonsterParameters BossMonsterParams;
extern BombParameters BossMonsterBombParams;
extern BossMonsterFlyParameters BossMonsterFlyParams;
extern ClockParameters ClockParams;
extern GhostParameters GhostParams;
extern HintTextSet HintTexts;
