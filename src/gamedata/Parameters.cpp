/*
 * Defines the storage for the parameter blocks and fills it in one pass over the key table. The
 * loader names no field itself, so a new field is filled only once the table has a row for it.
 */
#include "gamedata/Parameters.h"

#include "engine/ParticleEmitter.h"
#include "gamedata/GameResources.h"
#include "gamedata/ParameterTable.h"

// These globals have static storage, so their numbers are zero until the first load.
HeroParameters HeroParams;
DyingHeroParameters DyingHeroParams;
SnowballParameters SnowballParams;
RedMonsterParameters RedMonsterParams;
GreenMonsterParameters GreenMonsterParams;
DogMonsterParameters DogMonsterParams;
BirdMonsterParameters BirdMonsterParams;
TuskMonsterParameters TuskMonsterParams;
TornadoMonsterParameters TornadoMonsterParams;
TornadoBulletParameters TornadoBulletParams;
BomberMonsterParameters BomberMonsterParams;
BombParameters BomberBombParams;
FireballParameters FireballParams;
FireSplinterParameters FireSplinterParams;
BubbleballParameters BubbleballParams;
BigSnowballParameters BigSnowballParams;
KnockParameters KnockParams;
BonusParameters BonusParams;
BonusSparkParameters BonusSparkParams;
ScorePopupParameters ScorePopupParams;
BonusBoxParameters BonusBoxParams;
BossBagParameters BossBagParams;
BossTeapotParameters BossTeapotParams;
BossBalloonParameters BossBalloonParams;
BossMaskParameters BossMaskParams;
BossMonsterParameters BossMonsterParams;
// Shares its type with BomberBombParams but not its storage, so each bomb keeps its own Life.
BombParameters BossMonsterBombParams;
BossMonsterFlyParameters BossMonsterFlyParams;
ClockParameters ClockParams;
GhostParameters GhostParams;
HintTextSet HintTexts;

void GameResources::LoadParameters() {
    ParticleEmitter::BuildSinCosTables();

    // Rows run in table order; if two named the same field, the later would win.
    for (const ParameterKey& key : ParameterKeys()) ReadParameter(key);
}
