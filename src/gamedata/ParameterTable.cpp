#include "gamedata/ParameterTable.h"

#include <cstdint>

#include "gamedata/Parameters.h"
#include "platform/numbers.h"
#include "platform/profile.h"

namespace {

constexpr ParameterKey IntegerKey(const char* path, const char* section, const char* key, int& field) {
    return {path, section, key, ParameterKind::Integer, &field};
}

constexpr ParameterKey DelayKey(const char* path, const char* section, const char* key, double& field) {
    return {path, section, key, ParameterKind::IntegerAsDouble, &field};
}

constexpr ParameterKey RealKey(const char* path, const char* section, const char* key, double& field) {
    return {path, section, key, ParameterKind::Real, &field};
}

constexpr ParameterKey TextKey(const char* path, const char* section, const char* key, std::string& field) {
    return {path, section, key, ParameterKind::HintText, &field};
}

// A row names its field once: the key is the field's own name, so no key can be spelt
// differently from the field it fills, and a field of the wrong type does not compile.
#define INTEGER(path, section, block, field) IntegerKey(path, section, #field, block.field)
#define DELAY(path, section, block, field) DelayKey(path, section, #field, block.field)
#define REAL(path, section, block, field) RealKey(path, section, #field, block.field)
#define TEXT(path, section, block, field) TextKey(path, section, #field, block.field)

// Files and sections in the order a game start reads them; within a section the keys
// in the order of their block.
constexpr ParameterKey kParameterKeys[] = {
    INTEGER(kHeroSettings, "HERO", HeroParams, Height),
    INTEGER(kHeroSettings, "HERO", HeroParams, CollideRect_Width),
    INTEGER(kHeroSettings, "HERO", HeroParams, CollideRect_Height),
    REAL(kHeroSettings, "HERO", HeroParams, vx_walk_ground),
    REAL(kHeroSettings, "HERO", HeroParams, vx_walk_air),
    REAL(kHeroSettings, "HERO", HeroParams, vx_run_ground),
    REAL(kHeroSettings, "HERO", HeroParams, vx_run_air),
    REAL(kHeroSettings, "HERO", HeroParams, vx_braking),
    REAL(kHeroSettings, "HERO", HeroParams, vx_sliding),
    REAL(kHeroSettings, "HERO", HeroParams, vy_jump),
    REAL(kHeroSettings, "HERO", HeroParams, vy_maxfall),
    REAL(kHeroSettings, "HERO", HeroParams, vy_fall),
    REAL(kHeroSettings, "HERO", HeroParams, vy_startfall),
    REAL(kHeroSettings, "HERO", HeroParams, vx_god),
    REAL(kHeroSettings, "HERO", HeroParams, vy_god),

    REAL(kHeroSettings, "HERODEATH", DyingHeroParams, vy_maxfall),
    REAL(kHeroSettings, "HERODEATH", DyingHeroParams, vy_fall),

    INTEGER(kSnowballSettings, "SNOWBALL", SnowballParams, Life),
    REAL(kSnowballSettings, "SNOWBALL", SnowballParams, vx_start),
    REAL(kSnowballSettings, "SNOWBALL", SnowballParams, vy_start),
    REAL(kSnowballSettings, "SNOWBALL", SnowballParams, vy_fall),
    REAL(kSnowballSettings, "SNOWBALL", SnowballParams, vy_maxfall),
    REAL(kSnowballSettings, "SNOWBALL", SnowballParams, vx_braking),
    INTEGER(kSnowballSettings, "SNOWBALL", SnowballParams, CollideRect_Width),
    INTEGER(kSnowballSettings, "SNOWBALL", SnowballParams, CollideRect_Height),

    INTEGER(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Height),
    INTEGER(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, CollideRect_Width),
    INTEGER(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, CollideRect_Height),
    REAL(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_run_ground),
    REAL(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_walk_ground),
    REAL(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_roll_ground),
    REAL(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_air),
    REAL(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_sliding),
    REAL(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vy_jump),
    REAL(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vy_maxfall),
    REAL(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vy_fall),
    REAL(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vy_startfall),
    INTEGER(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Freeze_AnimStep),
    INTEGER(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Freeze_AddStep),
    INTEGER(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Freeze_AddStep2),
    INTEGER(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Freeze_Max),

    INTEGER(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Height),
    INTEGER(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, CollideRect_Width),
    INTEGER(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, CollideRect_Height),
    REAL(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vx_ground),
    REAL(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vx_air),
    REAL(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vx_sliding),
    REAL(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vy_jump),
    REAL(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vy_maxfall),
    REAL(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vy_fall),
    REAL(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vy_startfall),
    INTEGER(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Freeze_AnimStep),
    INTEGER(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Freeze_AddStep),
    INTEGER(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Freeze_AddStep2),
    INTEGER(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Freeze_Max),

    INTEGER(kDogMonsterSettings, "DOG", DogMonsterParams, Height),
    INTEGER(kDogMonsterSettings, "DOG", DogMonsterParams, CollideRect_Width),
    INTEGER(kDogMonsterSettings, "DOG", DogMonsterParams, CollideRect_Height),
    REAL(kDogMonsterSettings, "DOG", DogMonsterParams, vx_run_ground),
    REAL(kDogMonsterSettings, "DOG", DogMonsterParams, vx_air),
    REAL(kDogMonsterSettings, "DOG", DogMonsterParams, vx_sliding),
    REAL(kDogMonsterSettings, "DOG", DogMonsterParams, vy_jump),
    REAL(kDogMonsterSettings, "DOG", DogMonsterParams, vy_jumpdown),
    REAL(kDogMonsterSettings, "DOG", DogMonsterParams, vy_maxfall),
    REAL(kDogMonsterSettings, "DOG", DogMonsterParams, vy_fall),
    REAL(kDogMonsterSettings, "DOG", DogMonsterParams, vy_startfall),
    INTEGER(kDogMonsterSettings, "DOG", DogMonsterParams, Freeze_AnimStep),
    INTEGER(kDogMonsterSettings, "DOG", DogMonsterParams, Freeze_AddStep),
    INTEGER(kDogMonsterSettings, "DOG", DogMonsterParams, Freeze_AddStep2),
    INTEGER(kDogMonsterSettings, "DOG", DogMonsterParams, Freeze_Max),

    INTEGER(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Height),
    INTEGER(kBirdMonsterSettings, "BIRD", BirdMonsterParams, CollideRect_Width),
    INTEGER(kBirdMonsterSettings, "BIRD", BirdMonsterParams, CollideRect_Height),
    REAL(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vx_air),
    REAL(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vx_sliding),
    REAL(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vy_jump),
    REAL(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vy_maxfall),
    REAL(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vy_fall),
    REAL(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vy_startfall),
    INTEGER(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Freeze_AnimStep),
    INTEGER(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Freeze_AddStep),
    INTEGER(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Freeze_AddStep2),
    INTEGER(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Freeze_Max),

    INTEGER(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Height),
    INTEGER(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, CollideRect_Width),
    INTEGER(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, CollideRect_Height),
    REAL(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vx_ground),
    REAL(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vx_fly),
    REAL(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vx_air),
    REAL(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vx_sliding),
    REAL(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vy_jump),
    REAL(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vy_maxfall),
    REAL(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vy_fall),
    REAL(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vy_startfall),
    INTEGER(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Freeze_AnimStep),
    INTEGER(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Freeze_AddStep),
    INTEGER(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Freeze_AddStep2),
    INTEGER(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Freeze_Max),

    INTEGER(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Height),
    INTEGER(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, CollideRect_Width),
    INTEGER(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, CollideRect_Height),
    REAL(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vx_ground),
    REAL(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vfly),
    REAL(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vx_air),
    REAL(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vx_sliding),
    REAL(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vy_jump),
    REAL(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vy_maxfall),
    REAL(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vy_fall),
    REAL(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vy_startfall),
    INTEGER(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Freeze_AnimStep),
    INTEGER(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Freeze_AddStep),
    INTEGER(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Freeze_AddStep2),
    INTEGER(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Freeze_Max),

    INTEGER(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, Life),
    DELAY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, AddDelay),
    REAL(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vx_start),
    REAL(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vy_start),
    REAL(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vy_fall),
    REAL(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vy_maxfall),
    REAL(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vx_braking),
    INTEGER(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, CollideRect_Width),
    INTEGER(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, CollideRect_Height),

    INTEGER(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Height),
    INTEGER(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, CollideRect_Width),
    INTEGER(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, CollideRect_Height),
    REAL(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vx_ground),
    REAL(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vx_air),
    REAL(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vx_sliding),
    REAL(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_jump),
    REAL(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_jumpdown),
    REAL(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_maxfall),
    REAL(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_fall),
    REAL(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_startfall),
    INTEGER(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Freeze_AnimStep),
    INTEGER(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Freeze_AddStep),
    INTEGER(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Freeze_AddStep2),
    INTEGER(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Freeze_Max),

    INTEGER(kBomberBombSettings, "BOMBERBOMB", BomberBombParams, Life),

    INTEGER(kFireballSettings, "FIREBALL", FireballParams, Life),
    DELAY(kFireballSettings, "FIREBALL", FireballParams, AddDelay),
    REAL(kFireballSettings, "FIREBALL", FireballParams, start_scale),
    REAL(kFireballSettings, "FIREBALL", FireballParams, vscale),
    REAL(kFireballSettings, "FIREBALL", FireballParams, start_alpha),
    REAL(kFireballSettings, "FIREBALL", FireballParams, valpha),
    REAL(kFireballSettings, "FIREBALL", FireballParams, vx_start),
    REAL(kFireballSettings, "FIREBALL", FireballParams, vy_start),
    REAL(kFireballSettings, "FIREBALL", FireballParams, vy_fall),
    REAL(kFireballSettings, "FIREBALL", FireballParams, vy_maxfall),
    REAL(kFireballSettings, "FIREBALL", FireballParams, vx_braking),
    INTEGER(kFireballSettings, "FIREBALL", FireballParams, CollideRect_Width),
    INTEGER(kFireballSettings, "FIREBALL", FireballParams, CollideRect_Height),

    DELAY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, AddDelay),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, red0),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, green0),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, blue0),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, red1),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, green1),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, blue1),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, red2),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, green2),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, blue2),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, red3),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, green3),
    INTEGER(kFireballSettings, "FIRESPLINTER", FireSplinterParams, blue3),
    REAL(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vcolorfade),
    REAL(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vx_start),
    REAL(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vy_start),
    REAL(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vy_fall),
    REAL(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vy_maxfall),
    REAL(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vx_braking),

    INTEGER(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, Life),
    DELAY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, AddDelay),
    REAL(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, start_scale),
    REAL(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vscale),
    REAL(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, start_alpha),
    REAL(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, valpha),
    REAL(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vx_start),
    REAL(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vy_start),
    REAL(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vy_fall),
    REAL(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vy_maxfall),
    REAL(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vx_braking),
    INTEGER(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, CollideRect_Width),
    INTEGER(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, CollideRect_Height),

    INTEGER(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, Height),
    REAL(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vx),
    REAL(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vy_fall),
    REAL(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vy_maxfall),
    REAL(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vy_startfall),
    REAL(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vy_jump),
    INTEGER(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, CollideRect_Width),
    INTEGER(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, CollideRect_Height),
    REAL(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, BigSnowball_MaxAnimSpeed),

    INTEGER(kKnockSettings, "KNOCK", KnockParams, Height),
    REAL(kKnockSettings, "KNOCK", KnockParams, vy_maxfall),
    REAL(kKnockSettings, "KNOCK", KnockParams, vy_fall),
    INTEGER(kKnockSettings, "KNOCK", KnockParams, DeadDelay),

    // Bonus.ini: both bonus sections have a key Life.
    IntegerKey(kBonusSettings, "BONUS", "Life", BonusParams.BonusLife),
    IntegerKey(kBonusSettings, "EXTRABONUS", "Life", BonusParams.ExtraBonusLife),

    INTEGER(kBonusSettings, "BONUS", BonusParams, Life_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, Power_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, Range_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, Speed_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, God_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, Score1_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, Score2_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, Score3_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, Score4_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, Score5_Height),
    INTEGER(kBonusSettings, "BONUS", BonusParams, Score6_Height),

    INTEGER(kBonusSettings, "EXTRABONUS", BonusParams, Great_Height),
    INTEGER(kBonusSettings, "EXTRABONUS", BonusParams, Nice_Height),
    INTEGER(kBonusSettings, "EXTRABONUS", BonusParams, Good_Height),

    INTEGER(kBonusSettings, "BONUS", BonusParams, CollideRect_Width),
    INTEGER(kBonusSettings, "BONUS", BonusParams, CollideRect_Height),

    REAL(kBonusSettings, "SPARK", BonusSparkParams, radius),
    REAL(kBonusSettings, "SPARK", BonusSparkParams, vpulsar),
    REAL(kBonusSettings, "SPARK", BonusSparkParams, SparkAddDelay),
    REAL(kBonusSettings, "SPARK", BonusSparkParams, valpha),
    REAL(kBonusSettings, "SPARK", BonusSparkParams, vspark),
    REAL(kBonusSettings, "SPARK", BonusSparkParams, SparkLife),

    INTEGER(kBonusSettings, "BONUSHINT", ScorePopupParams, Life),
    INTEGER(kBonusSettings, "BONUSHINT", ScorePopupParams, FadeIn),
    INTEGER(kBonusSettings, "BONUSHINT", ScorePopupParams, maxalpha),
    REAL(kBonusSettings, "BONUSHINT", ScorePopupParams, valpha_in),
    REAL(kBonusSettings, "BONUSHINT", ScorePopupParams, valpha_out),

    INTEGER(kBonusSettings, "BONUS", BonusParams, God_Life),
    INTEGER(kBonusSettings, "BONUS", BonusParams, God_MinFreq),
    INTEGER(kBonusSettings, "BONUS", BonusParams, God_MaxFreq),

    INTEGER(kBonusSettings, "BONUSBOX", BonusBoxParams, Box1_Height),
    INTEGER(kBonusSettings, "BONUSBOX", BonusBoxParams, Box2_Height),
    INTEGER(kBonusSettings, "BONUSBOX", BonusBoxParams, Box3_Height),
    INTEGER(kBonusSettings, "BONUSBOX", BonusBoxParams, Box4_Height),
    INTEGER(kBonusSettings, "BONUSBOX", BonusBoxParams, CollideRect_Width),
    INTEGER(kBonusSettings, "BONUSBOX", BonusBoxParams, CollideRect_Height),
    REAL(kBonusSettings, "BONUSBOX", BonusBoxParams, vy_maxfall),
    REAL(kBonusSettings, "BONUSBOX", BonusBoxParams, vy_fall),

    INTEGER(kBossBagSettings, "BOSSBAG", BossBagParams, Height),
    INTEGER(kBossBagSettings, "BOSSBAG", BossBagParams, CollideRect_Width),
    INTEGER(kBossBagSettings, "BOSSBAG", BossBagParams, CollideRect_Height),
    DELAY(kBossBagSettings, "BOSSBAG", BossBagParams, OpenDelay),
    DELAY(kBossBagSettings, "BOSSBAG", BossBagParams, SmokeAddDelay),
    REAL(kBossBagSettings, "BOSSBAG", BossBagParams, vx_air),
    REAL(kBossBagSettings, "BOSSBAG", BossBagParams, vy_jump),
    REAL(kBossBagSettings, "BOSSBAG", BossBagParams, vy_maxfall),
    REAL(kBossBagSettings, "BOSSBAG", BossBagParams, vy_fall),
    REAL(kBossBagSettings, "BOSSBAG", BossBagParams, vy_startfall),

    INTEGER(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, Height),
    INTEGER(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, CollideRect_Width),
    INTEGER(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, CollideRect_Height),
    REAL(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vx_ground),
    REAL(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vx_air),
    REAL(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vy_jump),
    REAL(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vy_maxfall),
    REAL(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vy_fall),
    REAL(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vy_startfall),

    INTEGER(kBossBalloonSettings, "BOSSBALLOON", BossBalloonParams, CollideRect_Width),
    INTEGER(kBossBalloonSettings, "BOSSBALLOON", BossBalloonParams, CollideRect_Height),
    REAL(kBossBalloonSettings, "BOSSBALLOON", BossBalloonParams, vfly),

    INTEGER(kBossMaskSettings, "BOSSMASK", BossMaskParams, CollideRect_Width),
    INTEGER(kBossMaskSettings, "BOSSMASK", BossMaskParams, CollideRect_Height),
    INTEGER(kBossMaskSettings, "BOSSMASK", BossMaskParams, CollideRectBall_Width),
    INTEGER(kBossMaskSettings, "BOSSMASK", BossMaskParams, CollideRectBall_Height),
    REAL(kBossMaskSettings, "BOSSMASK", BossMaskParams, vfly),

    INTEGER(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Height),
    INTEGER(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, CollideRect_Width),
    INTEGER(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, CollideRect_Height),
    REAL(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vx_run_ground),
    REAL(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vx_walk_ground),
    REAL(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vx_air),
    REAL(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vx_sliding),
    REAL(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vy_jump),
    REAL(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vy_maxfall),
    REAL(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vy_fall),
    REAL(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vy_startfall),
    INTEGER(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Freeze_AnimStep),
    INTEGER(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Freeze_AddStep),
    INTEGER(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Freeze_AddStep2),
    INTEGER(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Freeze_Max),

    INTEGER(kBossMonsterBombSettings, "BOSSMONSTERBOMB", BossMonsterBombParams, Life),

    INTEGER(kBossMonsterFlySettings, "BOSSMONSTERFLY", BossMonsterFlyParams, Height),
    REAL(kBossMonsterFlySettings, "BOSSMONSTERFLY", BossMonsterFlyParams, vy_maxfall),
    REAL(kBossMonsterFlySettings, "BOSSMONSTERFLY", BossMonsterFlyParams, vy_fall),

    REAL(kClockSettings, "CLOCK", ClockParams, vfly),
    INTEGER(kClockSettings, "CLOCK", ClockParams, CollideRect_Width),
    INTEGER(kClockSettings, "CLOCK", ClockParams, CollideRect_Height),
    INTEGER(kClockSettings, "CLOCK", ClockParams, start_posx),
    INTEGER(kClockSettings, "CLOCK", ClockParams, start_posy),
    INTEGER(kClockSettings, "CLOCK", ClockParams, StandDelay),
    INTEGER(kClockSettings, "CLOCK", ClockParams, StandDelay2),
    INTEGER(kClockSettings, "CLOCK", ClockParams, MoveDelay),
    REAL(kClockSettings, "CLOCK", ClockParams, TimerSpeed),

    REAL(kGhostSettings, "GHOST", GhostParams, vfly),
    INTEGER(kGhostSettings, "GHOST", GhostParams, CollideRect_Width),
    INTEGER(kGhostSettings, "GHOST", GhostParams, CollideRect_Height),

    TEXT(kHintSettings, "HINTS", HintTexts, Great),
    TEXT(kHintSettings, "HINTS", HintTexts, Nice),
    TEXT(kHintSettings, "HINTS", HintTexts, Good),
    TEXT(kHintSettings, "HINTS", HintTexts, Wow),
    TEXT(kHintSettings, "HINTS", HintTexts, Helicopter),
    TEXT(kHintSettings, "HINTS", HintTexts, Boss),
    TEXT(kHintSettings, "HINTS", HintTexts, FirstSnowball),
};

#undef INTEGER
#undef DELAY
#undef REAL
#undef TEXT

// The text of a key, cut to what a 256-byte buffer holds, or the default text.
std::string ReadText(const ParameterKey& row) {
    return platform::ProfileGetString(row.section, row.key, kMissingText, row.settingsPath, 256);
}

}  // namespace

std::span<const ParameterKey> ParameterKeys() { return kParameterKeys; }

void ReadParameter(const ParameterKey& row) {
    switch (row.kind) {
    case ParameterKind::Integer:
        *std::get<int*>(row.field) = platform::ProfileGetInt(row.section, row.key, kMissingInteger, row.settingsPath);
        break;
    case ParameterKind::IntegerAsDouble: {
        // A negative setting becomes a large positive delay, as the unsigned value.
        const int value = platform::ProfileGetInt(row.section, row.key, kMissingInteger, row.settingsPath);
        *std::get<double*>(row.field) = static_cast<double>(static_cast<std::uint32_t>(value));
        break;
    }
    case ParameterKind::Real:
        *std::get<double*>(row.field) = platform::AsciiToDouble(ReadText(row).c_str());
        break;
    case ParameterKind::HintText:
        *std::get<std::string*>(row.field) = ReadText(row);
        break;
    }
}
