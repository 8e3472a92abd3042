// The bursts: what breaks becomes particles of the effect lists, which then fly, spin,
// shrink and fade by their physics. A piece burst cuts a picture into a grid of pieces
// that fly out at angles turning on from a random start; splinters scatter around.
// Every random number is drawn in a fixed order, so a seeded burst repeats exactly.

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/EffectPhysics.h"
#include "gameplay/Game.h"

namespace {

// (rand % span + base) x unit.
struct Roll {
    int span;
    int base;
    double unit;
    double operator()() const { return (GameRand() % span + base) * unit; }
};

constexpr double kSpinUnit = 0.0025;

// Where piece i of a grid starts: whole pixels, the grid centred on the burst's point.
struct PieceGrid {
    int columns;
    int width, height;
    int left, top;  // from the point to the first piece's centre

    double X(double x, int i) const { return static_cast<int>(x + width * (i % columns)) - left; }
    double Y(double y, int i) const { return static_cast<int>(y + height * (i / columns)) - top; }
};

constexpr PieceGrid kBossGrid{4, 32, 32, 48, 48};
constexpr PieceGrid kMaskGrid{4, 32, 64, 48, 96};
constexpr PieceGrid kSmallGrid{3, 16, 16, 17, 12};  // big snowballs and bonus boxes

struct PieceFlight {
    Roll speed;
    double gravity;
    Roll maxVy;
    double friction;
    double shrink;  // scale lost a time unit
};

constexpr PieceFlight kPieceFlight{{11, 30, 0.1}, 0.06, {3, 2, 1.0}, 0.025, 0.0035};
constexpr PieceFlight kBoxPieceFlight{{8, 20, 0.1}, 0.03, {6, 20, 0.1}, 0.015, 0.01};

struct SplinterFlight {
    Roll spin;
    int fadeBase;  // fade speed (rand % 6 + fadeBase) x 0.01
    bool turnsOn;  // the direction turns on from the burst's angle, else any direction
    Roll speed;
    double gravity;
    Roll maxVy;
    double friction;
};

constexpr SplinterFlight kShower{{5, 6, kSpinUnit}, 25, false, {31, 10, 0.1}, 0.05, {2, 2, 1.0}, 0.01};
constexpr SplinterFlight kFastShower{{5, 8, kSpinUnit}, 25, false, {31, 10, 0.1}, 0.05, {2, 2, 1.0}, 0.01};
constexpr SplinterFlight kBigIce{{4, 4, kSpinUnit}, 20, true, {5, 15, 0.1}, 0.03, {6, 15, 0.1}, 0.01};
constexpr SplinterFlight kIce{{4, 4, kSpinUnit}, 25, false, {16, 8, 0.1}, 0.025, {6, 15, 0.1}, 0.008};
constexpr SplinterFlight kSmallIce{{4, 4, kSpinUnit}, 25, false, {16, 8, 0.1}, 0.02, {6, 15, 0.1}, 0.005};

constexpr int kBossShower = 35;
constexpr int kBigSnowballShower = 25;

int BossBaseAngle() { return 23 * (GameRand() % 15); }
int SmallBaseAngle() { return 40 * (GameRand() % 8); }

bool RandEven() { return GameRand() % 2 == 0; }

ParticleMotion Motion(int degrees, double speed, double gravity, double maxVy, double friction) {
    const auto a = static_cast<std::size_t>(degrees);
    return ParticleMotion{CosTable[a] * speed, SinTable[a] * speed, gravity, maxVy, friction};
}

ParticleFade FadeOut(int fadeBase) { return ParticleFade{255.0, (GameRand() % 6 + fadeBase) * 0.01, -1}; }

// The pieces of a grid into lists[0..count), or, with no lists, only their random
// numbers. `angle` turns on from piece to piece.
void EmitPieces(ParticleEmitter& emitter, ParticleList* lists, const AnimParams* record, int count,
                const PieceGrid& grid, const PieceFlight& flight, double x, double y, int& angle, int mirrored) {
    for (int i = 0; i < count; ++i) {
        ParticleSpin spin{0.0, (GameRand() % 5 + 8) * kSpinUnit};
        if (RandEven()) spin.AngleSpeed = -spin.AngleSpeed;
        const ParticleFade fade = FadeOut(20);
        angle = TurnOn(angle, GameRand() % 20 + 30);
        const double speed = flight.speed();
        const ParticleMotion motion = Motion(angle, speed, flight.gravity, flight.maxVy(), flight.friction);
        const ParticleScale scale{1.0, flight.shrink, 0.0, -1};
        if (lists != nullptr)
            emitter.EmitParticle(lists[i], *record, grid.X(x, i), grid.Y(y, i), &motion, &scale, &spin, &fade, 0,
                                 mirrored);
    }
}

void EmitSplinter(ParticleEmitter& emitter, ParticleList& list, const AnimParams& record, double x, double y,
                  const SplinterFlight& flight, int& angle) {
    ParticleSpin spin;
    spin.AngleSpeed = flight.spin();
    spin.Angle = GameRand() % 10;
    if (RandEven()) spin.AngleSpeed = -spin.AngleSpeed;
    const ParticleFade fade = FadeOut(flight.fadeBase);
    const int mirrored = RandEven() ? 1 : 0;
    const int direction = flight.turnsOn ? (angle = TurnOn(angle, GameRand() % 20 + 30)) : GameRand() % 360;
    const double speed = flight.speed();
    const ParticleMotion motion = Motion(direction, speed, flight.gravity, flight.maxVy(), flight.friction);
    emitter.EmitParticle(list, record, x, y, &motion, nullptr, &spin, &fade, 0, mirrored);
}

// Splinters scattered up to 25 px around (x, y).
void EmitShower(ParticleEmitter& emitter, ParticleList& list, const AnimParams& record, int count, double x, double y,
                const SplinterFlight& flight) {
    int unused = 0;
    for (int n = 0; n < count; ++n) {
        const int dx = GameRand() % 50 - 25;
        const int dy = GameRand() % 50 - 25;
        EmitSplinter(emitter, list, record, x + dx, y + dy, flight, unused);
    }
}

// Both showers of a boss, drawn with the middle ice splinter's record.
void EmitBossShowers(ParticleEmitter& emitter, double x, double y) {
    const AnimParams& record = KnockAnims[KnockAnim::IceSplinter2];
    EmitShower(emitter, Effects.IceSplinter2Particles, record, kBossShower, x, y, kShower);
    EmitShower(emitter, Effects.IceSplinter3Particles, record, kBossShower, x, y, kFastShower);
}

void EmitBossPieces(ParticleEmitter& emitter, ParticleList* lists, const AnimParams& record, double x, double y) {
    int angle = BossBaseAngle();
    EmitPieces(emitter, lists, &record, kBossPieces, kBossGrid, kPieceFlight, x, y, angle, 0);
}

// A star's ray, its reach and its list.
struct StarRing {
    ParticleList* list;
    int record;
    double reach;
};

constexpr int kStarsPerRing = 8;

}  // namespace

void Game::BurstBossBag(double x, double y) {
    EmitBossPieces(*this, Effects.BagPartParticles, BossBagAnims[BossBagAnim::Part], x, y);
    EmitBossShowers(*this, x, y);
}

void Game::BurstBossTeapot(double x, double y) {
    EmitBossPieces(*this, Effects.TeapotPartParticles, BossTeapotAnims[BossTeapotAnim::Part], x, y);
    EmitBossShowers(*this, x, y);
}

void Game::BurstBossBalloon(double x, double y) {
    const AnimParams& balloon = BossBalloonAnims[BossBalloonAnim::PartBalloon];
    const AnimParams& basket = BossBalloonAnims[BossBalloonAnim::PartBasket];
    // The two halves of the balloon, the right one mirrored, and the basket below, whose
    // pieces turn on from where the right half's stopped.
    int angle = BossBaseAngle();
    EmitPieces(*this, Effects.BalloonPartParticles, &balloon, kBossPieces, kBossGrid, kPieceFlight, x - 63, y, angle, 0);
    angle = BossBaseAngle();
    EmitPieces(*this, Effects.BalloonPartMirroredParticles, &balloon, kBossPieces, kBossGrid, kPieceFlight, x + 63, y,
               angle, 1);
    EmitPieces(*this, Effects.BasketPartParticles, &basket, kBossPieces, kBossGrid, kPieceFlight, x, y + 95, angle, 0);
    EmitBossShowers(*this, x, y);
}

void Game::BurstBossMask(double x, double y, int side) {
    if (side == 0 || side == 1) {
        // The right mask falls apart into the left one's pieces, mirrored.
        ParticleList* lists = side == 0 ? Effects.MaskPartParticles : Effects.MaskPartMirroredParticles;
        int angle = BossBaseAngle();
        EmitPieces(*this, lists, &BossMaskAnims[BossMaskAnim::Part], kBossPieces, kMaskGrid, kPieceFlight, x, y, angle,
                   side);
    }
    EmitBossShowers(*this, x, y);
}

void Game::BurstBigSnowball(double x, double y) {
    int angle = SmallBaseAngle();
    EmitPieces(*this, Effects.BigSnowballPartParticles, &BigSnowballAnims[BigSnowballAnim::Part], kBoxPieces,
               kSmallGrid, kPieceFlight, x, y, angle, 0);
    const AnimParams& record = BigSnowballAnims[BigSnowballAnim::IceSplinter];
    EmitShower(*this, Effects.BigSnowballSplinter2Particles, record, kBigSnowballShower, x, y, kShower);
    EmitShower(*this, Effects.BigSnowballSplinter3Particles, record, kBigSnowballShower, x, y, kFastShower);
}

void Game::BurstBonusBox(double x, double y) {
    // A world without a box of its own still draws the burst's numbers.
    const bool boxWorld = nWorld >= 0 && nWorld <= 3;
    ParticleList* lists = boxWorld ? Effects.BonusBoxPartParticles : nullptr;
    const AnimParams* record = boxWorld ? &BonusBoxAnims[BonusBoxAnim::Part + nWorld] : nullptr;
    int angle = SmallBaseAngle();
    EmitPieces(*this, lists, record, kBoxPieces, kSmallGrid, kBoxPieceFlight, x, y, angle, 0);
}

void Game::BurstIceSplinters(double x, double y) {
    int counts[3];
    for (int& count : counts) count = GameRand() % 2 + 8;
    int angle = SmallBaseAngle();

    // The big splinters, three to a row 15 px apart, jittered by up to 9 px.
    for (int i = 0; i < counts[0]; ++i) {
        const double px = static_cast<int>(x + 15 * (i % 3)) + GameRand() % 10 - 20;
        const double py = static_cast<int>(y + 15 * (i / 3)) + GameRand() % 10 - 20;
        EmitSplinter(*this, Effects.IceSplinterParticles, KnockAnims[KnockAnim::IceSplinter], px, py, kBigIce, angle);
    }
    // The middle and the small ones, cut by one record, scattered up to 7 px around.
    const AnimParams& record = KnockAnims[KnockAnim::IceSplinter2];
    const struct {
        ParticleList* list;
        const SplinterFlight* flight;
        int count;
    } groups[] = {{&Effects.IceSplinter2Particles, &kIce, counts[1]}, {&Effects.IceSplinter3Particles, &kSmallIce, counts[2]}};
    for (const auto& group : groups)
        for (int i = 0; i < group.count; ++i) {
            const int dx = GameRand() % 14 - 7;
            const int dy = GameRand() % 14 - 7;
            EmitSplinter(*this, *group.list, record, x + dx, y + dy, *group.flight, angle);
        }
}

void Game::BurstDeathStars(double x, double y) {
    const StarRing rings[] = {
        {&Effects.RedDeathStarParticles, HeroAnim::RedDeathStar, 100.0},
        {&Effects.YellowDeathStarParticles, HeroAnim::YellowDeathStar, 80.0},
        {&Effects.WhiteDeathStarParticles, HeroAnim::WhiteDeathStar, 60.0},
    };
    const ParticleFade fade{255.0, 5.0, -1};
    for (const StarRing& ring : rings)
        for (int k = 0; k < kStarsPerRing; ++k) {
            ParticleMotion motion;
            motion.vx = ring.reach;
            // Rays 45 degrees apart; the wave starts where the star is at its point.
            const ParticleExtra extra{0.0, 45.0 * k / 57.3, 0.5};
            EmitParticle(*ring.list, HeroAnims[ring.record], x, y, &motion, nullptr, nullptr, &fade, 0, 0, -1, &extra);
        }
}
