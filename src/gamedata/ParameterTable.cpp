/*
 * Fills the game's parameter blocks and hint texts from the settings files by means of one
 * constant table. Each row ties a file, a section and a key to the address of the field it sets
 * and to the way the setting is to be read. ParameterKeys hands out the table and ReadParameter
 * carries out a single row, so passing each row of the first to the second loads everything. The
 * blocks are the shared state: the table only points at them, and reading a row again overwrites
 * what its field held.
 */
#include "gamedata/ParameterTable.h"

#include <cstdint>

#include "gamedata/Parameters.h"
#include "platform/numbers.h"
#include "platform/profile.h"

namespace {

// Builds a row for an int field. Taking the field as int& makes the compiler refuse a double, and
// the kind set beside the pointer is what tells ReadParameter to take an int* out of the row
// again, so the two must change together. The two bonus lifetimes call this helper directly
// instead of through INT_KEY, because their key Life differs from the field names BonusLife and
// ExtraBonusLife; the macro would look up a key called BonusLife.
constexpr ParameterKey IntegerKey(const char* path, const char* section, const char* key, int& field) {
    return {path, section, key, ParameterKind::Integer, &field};
}

// Builds a row for a delay that is a whole number in the file and a double in its block. The
// pointer type is the same as in RealKey, so only the kind tells the two apart, and the compiler
// accepts either helper for a double field. The choice shows with negative settings: -1 read
// through this row gives 4294967295.0. A field's name does not settle which helper it needs:
// AddDelay is a delay row, but SparkAddDelay is a real row and DeadDelay an integer row.
constexpr ParameterKey DelayKey(const char* path, const char* section, const char* key, double& field) {
    return {path, section, key, ParameterKind::IntegerAsDouble, &field};
}

// Builds a row for a double whose setting is fetched as text and then converted, which lets it
// carry a fraction that the integer kinds cannot return. The address taken here ends up in a
// constexpr table, so the field must belong to an object with static storage duration; a member of
// a local or heap object would not compile as a row. In return the table is ready at compile time
// and does not depend on the order in which globals are initialised.
constexpr ParameterKey RealKey(const char* path, const char* section, const char* key, double& field) {
    return {path, section, key, ParameterKind::Real, &field};
}

// Builds a row for a std::string field, as the rows of the HINTS section need. The row keeps the
// address of the string object and not of its characters, so it stays right when the string is
// assigned again and its characters move. The string need not have been filled, or even
// constructed, when the table is made; it must exist by the time ReadParameter assigns to it.
constexpr ParameterKey TextKey(const char* path, const char* section, const char* key, std::string& field) {
    return {path, section, key, ParameterKind::HintText, &field};
}

// A row names its field once: the key is the field's own name, so no key can be spelt
// differently from the field it fills, and a field of the wrong type does not compile.
#define INT_KEY(path, section, block, field) IntegerKey(path, section, #field, block.field)
// The # turns the field's name into the key text, while block.field supplies the reference.
// DELAY_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, OpenDelay) becomes
// DelayKey(kBossBagSettings, "BOSSBAG", "OpenDelay", BossBagParams.OpenDelay). Renaming a field
// therefore also renames the key that is looked up, and a settings file that still has the old
// name would then yield the default for a missing key without any compile error.
#define DELAY_KEY(path, section, block, field) DelayKey(path, section, #field, block.field)
// A new real parameter takes a double member in its block and one row with this macro. No reading
// code changes, since the length of the table follows its rows and ReadParameter goes by the kind.
// The section is spelt out on each row because key names recur: vy_fall stands under both HERO and
// HERODEATH of the same settings file, and each row fills its own block, HeroParams.vy_fall or
// DyingHeroParams.vy_fall.
#define REAL_KEY(path, section, block, field) RealKey(path, section, #field, block.field)
// The block argument has to be an object and not a type, as the expansion writes block.field. A
// name such as HintTexts in a row is thus the very object that gets filled. These macros last only
// until the #undef lines after the table, so their short names do not reach the functions below; a
// row built anywhere else would have to call the helper functions and spell its key by hand.
#define TEXT_KEY(path, section, block, field) TextKey(path, section, #field, block.field)

// Files and sections in the order a game start reads them; within a section the keys
// in the order of their block.
constexpr ParameterKey kParameterKeys[] = {
    INT_KEY(kHeroSettings, "HERO", HeroParams, Height),
    INT_KEY(kHeroSettings, "HERO", HeroParams, CollideRect_Width),
    INT_KEY(kHeroSettings, "HERO", HeroParams, CollideRect_Height),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vx_walk_ground),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vx_walk_air),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vx_run_ground),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vx_run_air),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vx_braking),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vx_sliding),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vy_jump),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vy_maxfall),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vy_fall),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vy_startfall),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vx_god),
    REAL_KEY(kHeroSettings, "HERO", HeroParams, vy_god),

    REAL_KEY(kHeroSettings, "HERODEATH", DyingHeroParams, vy_maxfall),
    REAL_KEY(kHeroSettings, "HERODEATH", DyingHeroParams, vy_fall),

    INT_KEY(kSnowballSettings, "SNOWBALL", SnowballParams, Life),
    REAL_KEY(kSnowballSettings, "SNOWBALL", SnowballParams, vx_start),
    REAL_KEY(kSnowballSettings, "SNOWBALL", SnowballParams, vy_start),
    REAL_KEY(kSnowballSettings, "SNOWBALL", SnowballParams, vy_fall),
    REAL_KEY(kSnowballSettings, "SNOWBALL", SnowballParams, vy_maxfall),
    REAL_KEY(kSnowballSettings, "SNOWBALL", SnowballParams, vx_braking),
    INT_KEY(kSnowballSettings, "SNOWBALL", SnowballParams, CollideRect_Width),
    INT_KEY(kSnowballSettings, "SNOWBALL", SnowballParams, CollideRect_Height),

    INT_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Height),
    INT_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, CollideRect_Width),
    INT_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, CollideRect_Height),
    REAL_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_run_ground),
    REAL_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_walk_ground),
    REAL_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_roll_ground),
    REAL_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_air),
    REAL_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vx_sliding),
    REAL_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vy_jump),
    REAL_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vy_maxfall),
    REAL_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vy_fall),
    REAL_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, vy_startfall),
    INT_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Freeze_AnimStep),
    INT_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Freeze_AddStep),
    INT_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Freeze_AddStep2),
    INT_KEY(kRedMonsterSettings, "REDMONSTER", RedMonsterParams, Freeze_Max),

    INT_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Height),
    INT_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, CollideRect_Width),
    INT_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, CollideRect_Height),
    REAL_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vx_ground),
    REAL_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vx_air),
    REAL_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vx_sliding),
    REAL_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vy_jump),
    REAL_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vy_maxfall),
    REAL_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vy_fall),
    REAL_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, vy_startfall),
    INT_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Freeze_AnimStep),
    INT_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Freeze_AddStep),
    INT_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Freeze_AddStep2),
    INT_KEY(kGreenMonsterSettings, "GREENMONSTER", GreenMonsterParams, Freeze_Max),

    INT_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, Height),
    INT_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, CollideRect_Width),
    INT_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, CollideRect_Height),
    REAL_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, vx_run_ground),
    REAL_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, vx_air),
    REAL_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, vx_sliding),
    REAL_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, vy_jump),
    REAL_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, vy_jumpdown),
    REAL_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, vy_maxfall),
    REAL_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, vy_fall),
    REAL_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, vy_startfall),
    INT_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, Freeze_AnimStep),
    INT_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, Freeze_AddStep),
    INT_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, Freeze_AddStep2),
    INT_KEY(kDogMonsterSettings, "DOG", DogMonsterParams, Freeze_Max),

    INT_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Height),
    INT_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, CollideRect_Width),
    INT_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, CollideRect_Height),
    REAL_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vx_air),
    REAL_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vx_sliding),
    REAL_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vy_jump),
    REAL_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vy_maxfall),
    REAL_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vy_fall),
    REAL_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, vy_startfall),
    INT_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Freeze_AnimStep),
    INT_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Freeze_AddStep),
    INT_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Freeze_AddStep2),
    INT_KEY(kBirdMonsterSettings, "BIRD", BirdMonsterParams, Freeze_Max),

    INT_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Height),
    INT_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, CollideRect_Width),
    INT_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, CollideRect_Height),
    REAL_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vx_ground),
    REAL_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vx_fly),
    REAL_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vx_air),
    REAL_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vx_sliding),
    REAL_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vy_jump),
    REAL_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vy_maxfall),
    REAL_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vy_fall),
    REAL_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, vy_startfall),
    INT_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Freeze_AnimStep),
    INT_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Freeze_AddStep),
    INT_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Freeze_AddStep2),
    INT_KEY(kTuskMonsterSettings, "MONSTERTUSK", TuskMonsterParams, Freeze_Max),

    INT_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Height),
    INT_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, CollideRect_Width),
    INT_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, CollideRect_Height),
    REAL_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vx_ground),
    REAL_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vfly),
    REAL_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vx_air),
    REAL_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vx_sliding),
    REAL_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vy_jump),
    REAL_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vy_maxfall),
    REAL_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vy_fall),
    REAL_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, vy_startfall),
    INT_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Freeze_AnimStep),
    INT_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Freeze_AddStep),
    INT_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Freeze_AddStep2),
    INT_KEY(kTornadoMonsterSettings, "MONSTERTORNADO", TornadoMonsterParams, Freeze_Max),

    INT_KEY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, Life),
    DELAY_KEY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, AddDelay),
    REAL_KEY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vx_start),
    REAL_KEY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vy_start),
    REAL_KEY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vy_fall),
    REAL_KEY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vy_maxfall),
    REAL_KEY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, vx_braking),
    INT_KEY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, CollideRect_Width),
    INT_KEY(kTornadoBulletSettings, "TornadoBullet", TornadoBulletParams, CollideRect_Height),

    INT_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Height),
    INT_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, CollideRect_Width),
    INT_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, CollideRect_Height),
    REAL_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vx_ground),
    REAL_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vx_air),
    REAL_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vx_sliding),
    REAL_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_jump),
    REAL_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_jumpdown),
    REAL_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_maxfall),
    REAL_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_fall),
    REAL_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, vy_startfall),
    INT_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Freeze_AnimStep),
    INT_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Freeze_AddStep),
    INT_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Freeze_AddStep2),
    INT_KEY(kBomberMonsterSettings, "BOMBER", BomberMonsterParams, Freeze_Max),

    INT_KEY(kBomberBombSettings, "BOMBERBOMB", BomberBombParams, Life),

    INT_KEY(kFireballSettings, "FIREBALL", FireballParams, Life),
    DELAY_KEY(kFireballSettings, "FIREBALL", FireballParams, AddDelay),
    REAL_KEY(kFireballSettings, "FIREBALL", FireballParams, start_scale),
    REAL_KEY(kFireballSettings, "FIREBALL", FireballParams, vscale),
    REAL_KEY(kFireballSettings, "FIREBALL", FireballParams, start_alpha),
    REAL_KEY(kFireballSettings, "FIREBALL", FireballParams, valpha),
    REAL_KEY(kFireballSettings, "FIREBALL", FireballParams, vx_start),
    REAL_KEY(kFireballSettings, "FIREBALL", FireballParams, vy_start),
    REAL_KEY(kFireballSettings, "FIREBALL", FireballParams, vy_fall),
    REAL_KEY(kFireballSettings, "FIREBALL", FireballParams, vy_maxfall),
    REAL_KEY(kFireballSettings, "FIREBALL", FireballParams, vx_braking),
    INT_KEY(kFireballSettings, "FIREBALL", FireballParams, CollideRect_Width),
    INT_KEY(kFireballSettings, "FIREBALL", FireballParams, CollideRect_Height),

    DELAY_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, AddDelay),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, red0),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, green0),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, blue0),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, red1),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, green1),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, blue1),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, red2),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, green2),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, blue2),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, red3),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, green3),
    INT_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, blue3),
    REAL_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vcolorfade),
    REAL_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vx_start),
    REAL_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vy_start),
    REAL_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vy_fall),
    REAL_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vy_maxfall),
    REAL_KEY(kFireballSettings, "FIRESPLINTER", FireSplinterParams, vx_braking),

    INT_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, Life),
    DELAY_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, AddDelay),
    REAL_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, start_scale),
    REAL_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vscale),
    REAL_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, start_alpha),
    REAL_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, valpha),
    REAL_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vx_start),
    REAL_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vy_start),
    REAL_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vy_fall),
    REAL_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vy_maxfall),
    REAL_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, vx_braking),
    INT_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, CollideRect_Width),
    INT_KEY(kBubbleballSettings, "BUBBLEBALL", BubbleballParams, CollideRect_Height),

    INT_KEY(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, Height),
    REAL_KEY(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vx),
    REAL_KEY(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vy_fall),
    REAL_KEY(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vy_maxfall),
    REAL_KEY(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vy_startfall),
    REAL_KEY(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, vy_jump),
    INT_KEY(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, CollideRect_Width),
    INT_KEY(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, CollideRect_Height),
    REAL_KEY(kBigSnowballSettings, "BIGSNOWBALL", BigSnowballParams, BigSnowball_MaxAnimSpeed),

    INT_KEY(kKnockSettings, "KNOCK", KnockParams, Height),
    REAL_KEY(kKnockSettings, "KNOCK", KnockParams, vy_maxfall),
    REAL_KEY(kKnockSettings, "KNOCK", KnockParams, vy_fall),
    INT_KEY(kKnockSettings, "KNOCK", KnockParams, DeadDelay),

    // Bonus.ini: both bonus sections have a key Life.
    IntegerKey(kBonusSettings, "BONUS", "Life", BonusParams.BonusLife),
    IntegerKey(kBonusSettings, "EXTRABONUS", "Life", BonusParams.ExtraBonusLife),

    INT_KEY(kBonusSettings, "BONUS", BonusParams, Life_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, Power_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, Range_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, Speed_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, God_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, Score1_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, Score2_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, Score3_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, Score4_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, Score5_Height),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, Score6_Height),

    INT_KEY(kBonusSettings, "EXTRABONUS", BonusParams, Great_Height),
    INT_KEY(kBonusSettings, "EXTRABONUS", BonusParams, Nice_Height),
    INT_KEY(kBonusSettings, "EXTRABONUS", BonusParams, Good_Height),

    INT_KEY(kBonusSettings, "BONUS", BonusParams, CollideRect_Width),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, CollideRect_Height),

    REAL_KEY(kBonusSettings, "SPARK", BonusSparkParams, radius),
    REAL_KEY(kBonusSettings, "SPARK", BonusSparkParams, vpulsar),
    REAL_KEY(kBonusSettings, "SPARK", BonusSparkParams, SparkAddDelay),
    REAL_KEY(kBonusSettings, "SPARK", BonusSparkParams, valpha),
    REAL_KEY(kBonusSettings, "SPARK", BonusSparkParams, vspark),
    REAL_KEY(kBonusSettings, "SPARK", BonusSparkParams, SparkLife),

    INT_KEY(kBonusSettings, "BONUSHINT", ScorePopupParams, Life),
    INT_KEY(kBonusSettings, "BONUSHINT", ScorePopupParams, FadeIn),
    INT_KEY(kBonusSettings, "BONUSHINT", ScorePopupParams, maxalpha),
    REAL_KEY(kBonusSettings, "BONUSHINT", ScorePopupParams, valpha_in),
    REAL_KEY(kBonusSettings, "BONUSHINT", ScorePopupParams, valpha_out),

    INT_KEY(kBonusSettings, "BONUS", BonusParams, God_Life),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, God_MinFreq),
    INT_KEY(kBonusSettings, "BONUS", BonusParams, God_MaxFreq),

    INT_KEY(kBonusSettings, "BONUSBOX", BonusBoxParams, Box1_Height),
    INT_KEY(kBonusSettings, "BONUSBOX", BonusBoxParams, Box2_Height),
    INT_KEY(kBonusSettings, "BONUSBOX", BonusBoxParams, Box3_Height),
    INT_KEY(kBonusSettings, "BONUSBOX", BonusBoxParams, Box4_Height),
    INT_KEY(kBonusSettings, "BONUSBOX", BonusBoxParams, CollideRect_Width),
    INT_KEY(kBonusSettings, "BONUSBOX", BonusBoxParams, CollideRect_Height),
    REAL_KEY(kBonusSettings, "BONUSBOX", BonusBoxParams, vy_maxfall),
    REAL_KEY(kBonusSettings, "BONUSBOX", BonusBoxParams, vy_fall),

    INT_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, Height),
    INT_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, CollideRect_Width),
    INT_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, CollideRect_Height),
    DELAY_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, OpenDelay),
    DELAY_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, SmokeAddDelay),
    REAL_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, vx_air),
    REAL_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, vy_jump),
    REAL_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, vy_maxfall),
    REAL_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, vy_fall),
    REAL_KEY(kBossBagSettings, "BOSSBAG", BossBagParams, vy_startfall),

    INT_KEY(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, Height),
    INT_KEY(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, CollideRect_Width),
    INT_KEY(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, CollideRect_Height),
    REAL_KEY(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vx_ground),
    REAL_KEY(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vx_air),
    REAL_KEY(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vy_jump),
    REAL_KEY(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vy_maxfall),
    REAL_KEY(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vy_fall),
    REAL_KEY(kBossTeapotSettings, "BOSSTEAPOT", BossTeapotParams, vy_startfall),

    INT_KEY(kBossBalloonSettings, "BOSSBALLOON", BossBalloonParams, CollideRect_Width),
    INT_KEY(kBossBalloonSettings, "BOSSBALLOON", BossBalloonParams, CollideRect_Height),
    REAL_KEY(kBossBalloonSettings, "BOSSBALLOON", BossBalloonParams, vfly),

    INT_KEY(kBossMaskSettings, "BOSSMASK", BossMaskParams, CollideRect_Width),
    INT_KEY(kBossMaskSettings, "BOSSMASK", BossMaskParams, CollideRect_Height),
    INT_KEY(kBossMaskSettings, "BOSSMASK", BossMaskParams, CollideRectBall_Width),
    INT_KEY(kBossMaskSettings, "BOSSMASK", BossMaskParams, CollideRectBall_Height),
    REAL_KEY(kBossMaskSettings, "BOSSMASK", BossMaskParams, vfly),

    INT_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Height),
    INT_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, CollideRect_Width),
    INT_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, CollideRect_Height),
    REAL_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vx_run_ground),
    REAL_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vx_walk_ground),
    REAL_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vx_air),
    REAL_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vx_sliding),
    REAL_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vy_jump),
    REAL_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vy_maxfall),
    REAL_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vy_fall),
    REAL_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, vy_startfall),
    INT_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Freeze_AnimStep),
    INT_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Freeze_AddStep),
    INT_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Freeze_AddStep2),
    INT_KEY(kBossMonsterSettings, "BOSSMONSTER", BossMonsterParams, Freeze_Max),

    INT_KEY(kBossMonsterBombSettings, "BOSSMONSTERBOMB", BossMonsterBombParams, Life),

    INT_KEY(kBossMonsterFlySettings, "BOSSMONSTERFLY", BossMonsterFlyParams, Height),
    REAL_KEY(kBossMonsterFlySettings, "BOSSMONSTERFLY", BossMonsterFlyParams, vy_maxfall),
    REAL_KEY(kBossMonsterFlySettings, "BOSSMONSTERFLY", BossMonsterFlyParams, vy_fall),

    REAL_KEY(kClockSettings, "CLOCK", ClockParams, vfly),
    INT_KEY(kClockSettings, "CLOCK", ClockParams, CollideRect_Width),
    INT_KEY(kClockSettings, "CLOCK", ClockParams, CollideRect_Height),
    INT_KEY(kClockSettings, "CLOCK", ClockParams, start_posx),
    INT_KEY(kClockSettings, "CLOCK", ClockParams, start_posy),
    INT_KEY(kClockSettings, "CLOCK", ClockParams, StandDelay),
    INT_KEY(kClockSettings, "CLOCK", ClockParams, StandDelay2),
    INT_KEY(kClockSettings, "CLOCK", ClockParams, MoveDelay),
    REAL_KEY(kClockSettings, "CLOCK", ClockParams, TimerSpeed),

    REAL_KEY(kGhostSettings, "GHOST", GhostParams, vfly),
    INT_KEY(kGhostSettings, "GHOST", GhostParams, CollideRect_Width),
    INT_KEY(kGhostSettings, "GHOST", GhostParams, CollideRect_Height),

    TEXT_KEY(kHintSettings, "HINTS", HintTexts, Great),
    TEXT_KEY(kHintSettings, "HINTS", HintTexts, Nice),
    TEXT_KEY(kHintSettings, "HINTS", HintTexts, Good),
    TEXT_KEY(kHintSettings, "HINTS", HintTexts, Wow),
    TEXT_KEY(kHintSettings, "HINTS", HintTexts, Helicopter),
    TEXT_KEY(kHintSettings, "HINTS", HintTexts, Boss),
    TEXT_KEY(kHintSettings, "HINTS", HintTexts, FirstSnowball),
};

#undef INT_KEY
#undef DELAY_KEY
#undef REAL_KEY
#undef TEXT_KEY

// The text of a key, cut to what a 256-byte buffer holds, or the default text.
std::string ReadText(const ParameterKey& row) {
    // The settings path comes first in the row helpers but fourth here, after the default, and
    // since these arguments are all text a swap could pass the compiler. Real numbers and hint
    // texts both come through this call, so they share kMissingText and the size limit: changing
    // the default for the hints also changes the text from which a missing real number is
    // converted. The two integer kinds do not pass here and use kMissingInteger instead.
    return platform::ProfileGetString(row.section, row.key, kMissingText, row.settingsPath, 256);
}

}  // namespace

// The array has static storage, so the span stays valid for the whole run and its size follows the
// number of rows. The rows are const but the fields they point to are not, which is what lets
// ReadParameter write through them. Rows of one section do not always stand together: BONUS comes
// up for the heights, again for the collide size and once more for God_Life after BONUSHINT. Code
// that groups rows by section has to compare names and not expect a single run.
std::span<const ParameterKey> ParameterKeys() { return kParameterKeys; }

// Reads one setting and stores it in the row's field. The field is written even when the key is
// absent: it then gets the default for a missing key and loses the value it had, so a value set by
// hand has to be set after the read. Nothing is returned to say whether the key was found. Traced
// for vx_god of HERO with the setting 2.5: the kind is Real, ReadText returns "2.5", the
// conversion makes 2.5 of it, and that goes into HeroParams.vx_god.
void ReadParameter(const ParameterKey& row) {
    // The kind must agree with the pointer held in the row, because std::get throws
    // std::bad_variant_access when asked for a type that is not there. The helper functions above
    // set both at once, which keeps the pair in step for the whole table. There is no default
    // branch: a kind added without a case here would leave its field as it was, but a compiler
    // that warns about unhandled enum values can then point it out.
    switch (row.kind) {
    // The number is stored with its sign, so a setting of -3 gives -3, unlike the delay case
    // below. An absent key gives kMissingInteger, the same number for heights, lifetimes and
    // colours alike, so code that uses the field cannot tell an absent key from a setting of that
    // very value.
    case ParameterKind::Integer:
        *std::get<int*>(row.field) = platform::ProfileGetInt(row.section, row.key, kMissingInteger, row.settingsPath);
        break;
    // Reads as an integer does and differs in the conversion: the int passes through a 32-bit
    // unsigned value before it becomes a double. So 250 gives 250.0, -1 gives 4294967295.0 and
    // -250 gives 4294967046.0; a double holds each 32-bit value exactly, so nothing is rounded.
    // Without the inner cast -1 would arrive as -1.0. The default for a missing key takes the same
    // route. The braces are needed because a later case label may not jump past the initialisation
    // of value.
    case ParameterKind::IntegerAsDouble: {
        // A negative setting becomes a large positive delay, as the unsigned value.
        const int value = platform::ProfileGetInt(row.section, row.key, kMissingInteger, row.settingsPath);
        *std::get<double*>(row.field) = static_cast<double>(static_cast<std::uint32_t>(value));
        break;
    }
    // The string from ReadText is a temporary that lives until the end of the full statement, so
    // the pointer from c_str() holds while the conversion runs; keeping that pointer for a later
    // statement would leave it dangling. When the key is absent, kMissingText is converted like a
    // setting would be, so the default of a real field is the number that comes of that text and
    // not kMissingInteger.
    case ParameterKind::Real:
        *std::get<double*>(row.field) = platform::AsciiToDouble(ReadText(row).c_str());
        break;
    // The text is stored without being interpreted, and it replaces the old hint as a whole. A
    // c_str() pointer or a view taken from the field before this read must not be used afterwards,
    // since the assignment may move or overwrite the characters; code that shows a hint should go
    // back to the field itself.
    case ParameterKind::HintText:
        *std::get<std::string*>(row.field) = ReadText(row);
        break;
    }
}
