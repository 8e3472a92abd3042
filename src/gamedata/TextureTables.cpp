/*
 * Holds the one definition of each shared texture table and animation array that the header
 * declares extern. Each array takes its size from its namespace's Count, so a new record index
 * needs Count raised with it or it lands past the end. Slots and record indices are numbered
 * separately, because paired and shared records make them differ.
 */
#include "gamedata/TextureTables.h"

// Empty from program start; the groups of GameResources fill and empty them.

HeroTextureTable HeroTextures;
// Fifteen picture sets but 24 records: nine sets take two entries, so Run holds 0 and 1 and Walk
// starts at 2.
AnimParams HeroAnims[HeroAnim::Count];
SnowballTextureTable SnowballTextures;
AnimParams SnowballAnims[SnowballAnim::Count];
BigSnowballTextureTable BigSnowballTextures;
AnimParams BigSnowballAnims[BigSnowballAnim::Count];
KnockTextureTable KnockTextures;
AnimParams KnockAnims[KnockAnim::Count];
ClockTextureTable ClockTextures;
AnimParams ClockAnims[ClockAnim::Count];
GhostTextureTable GhostTextures;
AnimParams GhostAnims[GhostAnim::Count];
BitmapFont HintFont;

FireballTextureTable FireballTextures;
AnimParams FireballAnims[FireballAnim::Count];
FireSplinterTextureTable FireSplinterTextures;
AnimParams FireSplinterAnims[FireSplinterAnim::Count];
BubbleballTextureTable BubbleballTextures;
AnimParams BubbleballAnims[BubbleballAnim::Count];

BonusTextureTable BonusTextures;
AnimParams BonusAnims[BonusAnim::Count];
BonusBoxTextureTable BonusBoxTextures;
// The third box, for example, has records 2 (Landing) and 6 (Part); the Fly pictures have no index
// here.
AnimParams BonusBoxAnims[BonusBoxAnim::Count];

RedMonsterTextureTable RedMonsterTextures;
AnimParams RedMonsterAnims[RedMonsterAnim::Count];
GreenMonsterTextureTable GreenMonsterTextures;
AnimParams GreenMonsterAnims[GreenMonsterAnim::Count];
DogMonsterTextureTable DogMonsterTextures;
AnimParams DogMonsterAnims[DogMonsterAnim::Count];
BirdMonsterTextureTable BirdMonsterTextures;
AnimParams BirdMonsterAnims[BirdMonsterAnim::Count];
TuskMonsterTextureTable TuskMonsterTextures;
AnimParams TuskMonsterAnims[TuskMonsterAnim::Count];
TornadoMonsterTextureTable TornadoMonsterTextures;
AnimParams TornadoMonsterAnims[TornadoMonsterAnim::Count];
TornadoBulletTextureTable TornadoBulletTextures;
AnimParams TornadoBulletAnims[TornadoBulletAnim::Count];
BomberMonsterTextureTable BomberMonsterTextures;
AnimParams BomberMonsterAnims[BomberMonsterAnim::Count];
BombTextureTable BomberBombTextures;
// Separate storage from BossMonsterBombAnims despite the same layout, so releasing one thrower's
// kind leaves the other's bomb loaded.
AnimParams BomberBombAnims[BombAnim::Count];
BossMonsterTextureTable BossMonsterTextures;
AnimParams BossMonsterAnims[BossMonsterAnim::Count];
BombTextureTable BossMonsterBombTextures;
AnimParams BossMonsterBombAnims[BombAnim::Count];
BossBagTextureTable BossBagTextures;
AnimParams BossBagAnims[BossBagAnim::Count];
BossTeapotTextureTable BossTeapotTextures;
AnimParams BossTeapotAnims[BossTeapotAnim::Count];
BossBalloonTextureTable BossBalloonTextures;
// Nine records for 55 sets: the mirrored balloon pieces have no index of their own.
AnimParams BossBalloonAnims[BossBalloonAnim::Count];
BossMaskTextureTable BossMaskTextures;
AnimParams BossMaskAnims[BossMaskAnim::Count];
