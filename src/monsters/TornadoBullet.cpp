/*
 * Gives a projectile its trail of sparks and its picture, on top of the flight steps it shares
 * with the others. Init copies the settings and animation records that Update and Draw work from.
 * Update brakes the bullet, sheds sparks from where it stands, moves it and last brings its
 * rectangle up to the new place.
 */
#include "monsters/TornadoBullet.h"

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"

namespace {

// The spark count is added to three times a step and sparks past this: one spark a
// step at the usual step of 1.0.
constexpr int kSparkAdds = 3;
constexpr double kSparkDelay = 2.0;
constexpr double kSparkFallLimit = 10.0;

}  // namespace

TornadoBullet::TornadoBullet(double x0, double y0, double vx0, double vy0, int life, int facingRight)
    : Projectile(x0, y0, vx0, vy0, life, 1, TornadoBulletParams.CollideRect_Width,
                 TornadoBulletParams.CollideRect_Height),
      bFacingRight(facingRight) {}

HRESULT TornadoBullet::Init() {
    CopyFlightKeys(TornadoBulletParams);
    AddDelay = TornadoBulletParams.AddDelay;
    Bullet = TornadoBulletAnims[TornadoBulletAnim::Bullet];
    BulletHit = TornadoBulletAnims[TornadoBulletAnim::BulletHit];
    return 0;
}

void TornadoBullet::Update() {
    const double dt = fStepTime;
    ApplyBraking();
    if (dt != 0.0) {
        // At a step of 1.0 SparkTime goes 1, 2, 3 and passes 2.0 on the third addition. At 0.5 it
        // takes five additions, so the spark comes in the second step.
        for (int i = 0; i < kSparkAdds; ++i) {
            SparkTime += dt;
            if (SparkTime > kSparkDelay) EmitSpark();
        }
        Fly(dt);
    }
    UpdateRect();
}

void TornadoBullet::EmitSpark() {
    SparkTime = 0.0;
    // The spark starts from 2 left to 1 right of x, and from 5 above to 4 below y.
    const double sx = x + GameRand() % 4 - 2;
    const double sy = y + GameRand() % 10 - 5;
    const int d = GameRand() % 360;
    // One of 0.4, 0.5 or 0.6, split between the axes by the random angle d.
    const double speed = (GameRand() % 3 + 4) * 0.1;
    const ParticleMotion motion{CosTable[d] * speed, SinTable[d] * speed, 0.0, kSparkFallLimit, 0.0};
    const ParticleFade fade{255.0, static_cast<double>(GameRand() % 4 + 6), -1};
    EmitParticle(Effects.TornadoBulletSparkParticles, TornadoBulletAnims[TornadoBulletAnim::Spark], sx, sy, &motion,
                 nullptr, nullptr, &fade, 0, 0);
}

void TornadoBullet::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    DrawAnimation(TornadoBulletTextures.Bullet, &Bullet, x, y, dt, bDrawPass, 1, -1.0, bFacingRight ? 0 : 1, 1, 1);
}
