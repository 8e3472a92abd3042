// The teapot boss's rules: its bubble balls and puffs of steam, the pieces that fly
// off as it dies, the minions it throws while its lid stands open, a rolling big
// snowball's hit, and its death.

#include <cmath>

#include "engine/GameState.h"
#include "engine/ParticleEmitter.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "monsters/BossTeapot.h"
#include "monsters/Bubbleball.h"
#include "monsters/Monster.h"

namespace {

constexpr int kBubbleLife = 10000;
// Heights named Above are subtracted from posy, because y grows downwards on the screen.
constexpr double kBubbleAbove = 10.0;
constexpr double kSteamAbove = 40.0;
// One minion every 30 time units of open lid, from 25 px above the centre, thrown up at
// 10 px a time unit within about 45 degrees of straight up.
constexpr double kThrowInterval = 30.0;
constexpr double kThrowAbove = 25.0;
constexpr double kThrowSpeed = 10.0;
// The draw gives 0 to 1.56 radians in steps of 0.01, so the angle runs from 3.92 to 5.48, centred
// on about 4.71, where the sine is -1.
constexpr int kThrowAngleSpan = 157;
constexpr double kThrowAngleLeast = 3.92;

// The trail bubbles' tints: pink, blue, green and white.
constexpr int kSteamTints[] = {0xFFBEBE, 0xBEBEFF, 0xBEFFBE, 0xFFFFFF};

// A piece's flight: spin of (rand % 4 + 4) x 0.0025 either way, its gravity and drag.
constexpr double kPieceGravity = 0.2;
constexpr double kPieceMaxFall = 10.0;
constexpr double kPieceFriction = 0.02;
constexpr double kPieceSpinUnit = 0.0025;
// Where each piece leaves the body, measured from posx and posy: the handle on the right, the nose
// on the left and a little lower, the lid straight above.
constexpr double kHandleX = 43.0;
constexpr double kNoseX = -46.0, kNoseY = 10.0;
constexpr double kLidAbove = 59.0;

// A hit holds the eyes this long and shakes the lid.
constexpr double kEyesHold = 100.0;
constexpr double kLidShake = 10.0, kLidShakeDecay = 0.5;
constexpr int kLidShakeSlot = 1;
// A hit from behind at half life or less knocks the handle off.
constexpr double kKnockedHandleVx = 3.0, kKnockedHandleVy = -6.0;

// The draw of 4 to 7 gives a spin speed of 0.01 to 0.0175, and a second draw picks its sign.
ParticleSpin PieceSpin() {
    ParticleSpin spin;
    const double speed = (GameRand() % 4 + 4) * kPieceSpinUnit;
    spin.AngleSpeed = GameRand() % 2 == 0 ? -speed : speed;
    return spin;
}

// Only the launch speed differs between pieces; the pull, the fall limit and the drag are common
// to all of them.
ParticleMotion PieceMotion(double vx, double vy) {
    ParticleMotion motion{vx, vy};
    motion.Gravity = kPieceGravity;
    motion.MaxVy = kPieceMaxFall;
    motion.Friction = kPieceFriction;
    return motion;
}

}  // namespace

void Game::UpdateBossTeapot() {
    if (!pBossTeapot) return;
    BossTeapot& teapot = *pBossTeapot;
    TellWhereTheHeroIs(teapot);
    teapot.Update();

    // The flag is cleared as the request is served, so one request gives one ball, with the speeds
    // and offset held in Bubble.
    if (teapot.bBubbleRequest) {
        sndBoss_Bubbleball->Play(false);
        teapot.bBubbleRequest = 0;
        const BossTeapot::BubbleShotSettings& b = teapot.Bubble;
        Bubbleballs.Add(new Bubbleball(teapot.posx + b.xOffset, teapot.posy - kBubbleAbove, b.vx, b.vy, b.fall,
                                       b.maxFall, b.braking, kBubbleLife, 0));
    }
    if (teapot.bPuffRequest) {
        teapot.bPuffRequest = 0;
        PuffSteam();
    }
    // During a turn the pieces wait. Their flags stay set, so a teapot dying in mid-turn sheds
    // them once the turn is over.
    if (!teapot.bTurning) FlyTeapotPieces();

    if (teapot.LidOpen.Frame == teapot.LidOpen.NumFrames && teapot.bLidOpen && !teapot.bDying &&
        teapot.OpenTime > kThrowInterval) {
        // At the cap nothing is thrown, yet the timer below still restarts, so the next try comes
        // another 30 units later.
        if (teapot.ThrowCount < nBossMinionCap) {
            const double a = (GameRand() % kThrowAngleSpan) * 0.01 + kThrowAngleLeast;
            // The sine is negative over the whole range, so vy points up: an angle of 3.92 gives
            // about 7.1 to the right and 7.0 upwards.
            ThrowMinion(teapot.posx, teapot.posy - kThrowAbove, -kThrowSpeed * std::cos(a), kThrowSpeed * std::sin(a));
            teapot.ThrowCount += 1;
        }
        teapot.OpenTime = 0.0;
    }

    if (teapot.bDying && teapot.bFinished) {
        // The burst needs the position, so it comes before Delete; the teapot reference must not
        // be used after that.
        BurstBossTeapot(teapot.posx, teapot.posy);
        pBossTeapot.Delete();
        ScoreBossKill();
    }
}

// Each request gives two puffs, drawn with the bubble balls' trail animation. The boss must exist,
// as the pointer is not checked here.
void Game::PuffSteam() {
    const BossTeapot& teapot = *pBossTeapot;
    for (int k = 0; k < 2; ++k) {
        ParticleScale scale;
        // The target is 0.5 to 1.0 and the starting size 0.1 to 0.5, so a puff never starts larger
        // than its target.
        scale.ScaleTarget = (GameRand() % 6 + 5) * 0.1;
        scale.ScaleSpeed = (GameRand() % 9 + 12) * 0.001;
        scale.Scale = (GameRand() % 5 + 1) * 0.1;
        scale.ScaleDir = 1;
        double dx = 0.0, speed = 0.0;
        int direction = 0;
        if (!teapot.bLidOpen) {
            // Out from under the shut lid, anywhere upwards.
            dx = GameRand() % 35;
            // Degrees 180 to 360 inclusive, the half circle where the sine is not positive; both
            // tables are therefore read up to index 360.
            direction = GameRand() % 181 + 180;
            speed = (GameRand() % 26 + 15) * 0.01;
        } else {
            // With the lid open the steam rises straight up, from 30 px left to 29 px right of the
            // centre, at 1.5 to 2.5 instead of 0.15 to 0.40.
            dx = GameRand() % 60 - 30;
            direction = 270;
            speed = (GameRand() % 11 + 15) * 0.1;
        }
        const ParticleMotion motion{CosTable[direction] * speed, SinTable[direction] * speed};
        const int mirrored = GameRand() % 2 == 0 ? 1 : 0;
        // A copy, so the random animation speed of 0.30 to 0.50 leaves the shared table as it was.
        AnimParams record = BubbleballAnims[BubbleballAnim::Trail];
        record.AnimSpeed = (GameRand() % 21 + 30) * 0.01;
        const int tint = kSteamTints[GameRand() % 4];
        const ParticleFade fade{255.0, 0.0, -1};
        EmitParticle(Effects.BubbleballTrailParticles, record, teapot.posx + dx, teapot.posy - kSteamAbove, &motion,
                     &scale, nullptr, &fade, 0, mirrored, tint);
    }
}

// Each piece's flag is cleared as it flies off, so it goes only once however many steps the death
// takes. The handle may already be gone, knocked off by a hit.
void Game::FlyTeapotPieces() {
    BossTeapot& teapot = *pBossTeapot;
    if (!teapot.bDying) return;
    const AnimParams* anims = BossTeapotAnims;
    if (teapot.bHandle) {
        teapot.bHandle = 0;
        const double vx = GameRand() % 3 + 2;
        const double vy = -4 - GameRand() % 4;
        const ParticleMotion motion = PieceMotion(vx, vy);
        const ParticleSpin spin = PieceSpin();
        EmitParticle(Effects.TeapotHandleParticles, anims[BossTeapotAnim::Handle], teapot.posx + kHandleX, teapot.posy,
                     &motion, nullptr, &spin, nullptr, 1);
    }
    if (teapot.bNose) {
        teapot.bNose = 0;
        const double vx = -2 - GameRand() % 3;
        const double vy = -4 - GameRand() % 4;
        const ParticleMotion motion = PieceMotion(vx, vy);
        const ParticleSpin spin = PieceSpin();
        EmitParticle(Effects.TeapotNoseParticles, anims[BossTeapotAnim::Nose], teapot.posx + kNoseX,
                     teapot.posy + kNoseY, &motion, nullptr, &spin, nullptr, 1);
    }
    // The lid holds on until the death animation is half through, rounded down: with 9 frames,
    // from frame 4.
    const int half = teapot.Dead.NumFrames / 2;
    if (teapot.bLid && teapot.Dead.Frame >= half) {
        teapot.bLid = 0;
        const double vx = -2 - GameRand() % 3;
        const double vy = -4 - GameRand() % 4;
        const ParticleMotion motion = PieceMotion(vx, vy);
        const ParticleSpin spin = PieceSpin();
        AnimParams lid = anims[BossTeapotAnim::LidKnock];
        lid.AnimSpeed = 0.0;
        EmitParticle(Effects.TeapotLidParticles, lid, teapot.posx, teapot.posy - kLidAbove, &motion, nullptr, &spin,
                     nullptr, 1);
    }
}

// The snowball counts as hitting when its centre, cut to whole pixels, lies in the teapot's box;
// otherwise nothing changes.
void Game::HitBossTeapot(Monster& s) {
    const POINT point{static_cast<int>(s.posx), static_cast<int>(s.posy)};
    if (!pBossTeapot || !PointInRect(pBossTeapot->CollideRect, point)) return;
    BossTeapot& teapot = *pBossTeapot;
    HitBoss(s, teapot.Life);
    teapot.bEyesHeld = 1;
    teapot.EyesHoldTime = kEyesHold;
    SetShake(kLidShake, kLidShakeDecay, kLidShakeSlot);
    // The handle sits on the right, so only a snowball to the right of the centre can knock it
    // off, and not during a turn. Clearing bHandle keeps the death from shedding a second one.
    if (!teapot.bTurning && nBossLife <= nBossMaxLife / 2 && teapot.bHandle && teapot.posx < s.posx) {
        teapot.bHandle = 0;
        ParticleMotion motion = PieceMotion(kKnockedHandleVx, kKnockedHandleVy);
        const ParticleSpin spin = PieceSpin();
        EmitParticle(Effects.TeapotHandleParticles, BossTeapotAnims[BossTeapotAnim::Handle], teapot.posx + kHandleX,
                     teapot.posy, &motion, nullptr, &spin, nullptr, 1);
    }
    // This only starts the death; UpdateBossTeapot sheds the pieces and removes the boss once
    // bFinished is set too.
    if (teapot.Life <= 0) teapot.bDying = 1;
}
