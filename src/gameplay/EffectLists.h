#pragma once
// The effect lists: every short-lived visual effect of a level (trails, sparks, smoke,
// splinters, the pieces of burst bosses, big snowballs and bonus boxes, the hero's death
// stars) is a particle in one of these lists, one list per effect. Any object or rule
// adds to a list through its own emitter base; only the ParticleManager moves, removes
// and draws them. An array holds an effect made of differently pictured pieces:
// element i holds the particles of piece i and is drawn with picture i.
//
// The lists live for the whole run; a level reset and the end of a game empty them.

#include "engine/ParticleEmitter.h"

inline constexpr int kBoxPieces = 9;    // the bonus box and the big snowball: 3 x 3
inline constexpr int kBossPieces = 16;  // a boss: 4 x 4

struct EffectLists {
    ParticleList GodSparkleParticles;
    ParticleList TeapotHandleParticles;
    ParticleList TeapotNoseParticles;
    ParticleList TeapotLidParticles;
    ParticleList BonusBoxPartParticles[kBoxPieces];
    ParticleList FireballTrailParticles;
    ParticleList FireSplinterTrailParticles;
    ParticleList FireSparkParticles;
    ParticleList BubbleballTrailParticles;
    ParticleList BubbleballSplinterBigParticles;
    ParticleList BubbleballSplinterSmallParticles;
    ParticleList BagSmokeParticles;
    ParticleList KnockTrailParticles;
    ParticleList KnockTrail2Particles;
    ParticleList SnowballTrailParticles;
    ParticleList TeapotSmokeParticles;
    ParticleList TornadoBulletHitParticles;
    ParticleList BombSmokeParticles;
    ParticleList BombExplosionParticles;
    ParticleList BombSplinterParticles;
    ParticleList BossBombSmokeParticles;
    ParticleList BossBombExplosionParticles;
    ParticleList BossBombSplinterParticles;
    ParticleList RedBonusSparkParticles;
    ParticleList BlueBonusSparkParticles;
    ParticleList GreenBonusSparkParticles;
    ParticleList BossMonsterSparkParticles;
    ParticleList TornadoBulletSparkParticles;
    ParticleList IceSplinterParticles;
    ParticleList IceSplinter2Particles;
    ParticleList IceSplinter3Particles;
    ParticleList BagPartParticles[kBossPieces];
    ParticleList TeapotPartParticles[kBossPieces];
    ParticleList BalloonPartParticles[kBossPieces];
    ParticleList BalloonPartMirroredParticles[kBossPieces];
    ParticleList BasketPartParticles[kBossPieces];
    ParticleList MaskPartParticles[kBossPieces];
    ParticleList MaskPartMirroredParticles[kBossPieces];
    ParticleList BigSnowballPartParticles[kBoxPieces];
    ParticleList BigSnowballSplinter2Particles;
    ParticleList BigSnowballSplinter3Particles;
    ParticleList RedDeathStarParticles;
    ParticleList WhiteDeathStarParticles;
    ParticleList YellowDeathStarParticles;
    ParticleList SnowballHitParticles;
};

extern EffectLists Effects;

// Erases every particle of every list, keeping the lists' storage: a level never starts
// with the effects of the one before.
void EmptyEffectLists();
