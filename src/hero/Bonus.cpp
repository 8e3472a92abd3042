/*
 * Runs a bonus from its first growth to its end, with LifeTime deciding whether it grows or
 * shrinks. Init has to come before the first Update: until then both lives are 0 and the first
 * step would finish the bonus. Update sends rewards down to their place and lets the other kinds
 * turn their spark angles, from which power-ups emit particles into the shared effect lists.
 */
#include "hero/Bonus.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "gamedata/Parameters.h"
#include "gameplay/EffectLists.h"

namespace {

// Scale gained or lost a time unit: a bonus grows in over 33 1/3 units.
constexpr double kGrowSpeed = 0.03;
// A reward drops in from this far above its place, this fast.
constexpr double kRewardDrop = 700.0;
constexpr double kRewardFallSpeed = 4.0;
constexpr DWORD kOpaque = 0xFFFFFFFF;

// Both tests rest on the order of the kinds: power-ups up to God, treats in between, rewards from
// Great on. A new kind must be placed in the right range.
bool IsReward(int kind) { return kind >= BonusKind::Great; }
bool IsPowerUp(int kind) { return kind <= BonusKind::God; }
// Life and God sparkle red, the shot and speed power-ups blue.
bool HasRedSparks(int kind) { return kind == BonusKind::Life || kind == BonusKind::God; }

}  // namespace

Bonus::Bonus(double x, double y, int kind) : x(x), y(y), Kind(kind) {
    // The parameter y hides the member, hence this->y. At 4 pixels a time unit the 700 pixel drop
    // takes 175 units, and these count towards the reward's life.
    if (IsReward(kind)) {
        TargetY = y;
        this->y = y - kRewardDrop;
    }
    CollideRect_Width = BonusParams.CollideRect_Width;
    CollideRect_Height = BonusParams.CollideRect_Height;
    CollideRect = CentredRect(this->x, this->y, CollideRect_Width, CollideRect_Height);
}

HRESULT Bonus::Init() {
    BonusLife = BonusParams.BonusLife;
    ExtraBonusLife = BonusParams.ExtraBonusLife;
    Anim = BonusAnims[Kind];
    radius = BonusSparkParams.radius;
    vpulsar = BonusSparkParams.vpulsar;
    SparkAddDelay = BonusSparkParams.SparkAddDelay;
    valpha = BonusSparkParams.valpha;
    vspark = BonusSparkParams.vspark;
    return S_OK;
}

void Bonus::Update() {
    const double dt = fStepTime;
    if (dt == 0.0) return;
    CollideRect = CentredRect(x, y, CollideRect_Width, CollideRect_Height);
    LifeTime += dt;
    if (!IsReward(Kind)) {
        Grow(dt, BonusLife);
        TurnSparks(dt);
        return;
    }
    Grow(dt, ExtraBonusLife);
    y = std::min(y + kRewardFallSpeed * dt, TargetY);
}

void Bonus::Grow(double dt, int life) {
    if (LifeTime <= life) {
        // The cap makes Scale exactly 1, which picking up requires; the first shrinking step ends
        // that.
        Scale = std::min(Scale + kGrowSpeed * dt, 1.0);
        return;
    }
    Scale -= kGrowSpeed * dt;
    if (Scale < 0.0) {
        Scale = 0.0;
        bFinished = 1;
    }
}

void Bonus::TurnSparks(double dt) {
    SparkAngle1 += dt * vpulsar;
    SparkAngle2 += dt * vpulsar;
    SparkTime += dt;
    if (SparkTime <= SparkAddDelay) return;
    // The remainder is dropped: with a delay of 10 and steps of 3 a pair leaves every 12 units.
    SparkTime = 0.0;
    // The treats only keep the timers.
    if (!IsPowerUp(Kind)) return;
    const bool red = HasRedSparks(Kind);
    ParticleList& list = red ? Effects.RedBonusSparkParticles : Effects.BlueBonusSparkParticles;
    const AnimParams& record = BonusAnims[red ? BonusAnim::RedSpark : BonusAnim::BlueSpark];
    const ParticleFade fade{1.0, valpha, -1};
    for (const double angle : {SparkAngle1, SparkAngle2}) {
        const double c = std::cos(angle), s = std::sin(angle);
        // Screen y grows downwards, so the sine is negated here and in the position. Each spark
        // flies straight outwards: at angle 0 it starts to the right of the centre and moves
        // right.
        const ParticleMotion motion{c * vspark, -s * vspark, 0.0, 0.0, 0.0};
        EmitParticle(list, record, x + c * radius, y - s * radius, &motion, nullptr, nullptr, &fade);
    }
}

void Bonus::Draw() {
    const float scale[2] = {static_cast<float>(Scale), static_cast<float>(Scale)};
    const double dt = bDrawPass ? 0.0 : fStepTime;
    DrawAnimation(BonusTextures.Bonus[Kind], &Anim, x, y, dt, bDrawPass, 1, -1.0, 0, 1, 1, kOpaque, nullptr, scale);
}
