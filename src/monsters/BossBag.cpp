#include "monsters/BossBag.h"

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/RuleGlobals.h"

int nJumpsInRow = 0;
int nOpensInRow = 0;
int nTopJumps = 0;
int nUpJumps = 0;
int nDownJumps = 0;

namespace {

constexpr int kTopFloor = 2;
// It stands this long before it decides, on the top floor only briefly.
constexpr double kStandLimit = 200.0;
constexpr double kTopStandLimit = 20.0;
// 50 time units into the level the boss announces itself.
constexpr double kStartSoundAt = -250.0;
// The fire jump leaves at five sixths of the jump speed, a jump down at half of it.
constexpr double kFireJumpFactor = 0.8333333333333334;
constexpr double kDownJumpFactor = 0.5;
// Finished this long after its death animation.
constexpr double kDeadTime = 100.0;
// Its landing shakes the screen.
constexpr double kLandingShake = 10.0;
constexpr double kLandingShakeDecay = 0.5;
constexpr int kLandingShakeSlot = 0;
// Smoke leaves the mouth, up and left of the centre, at this opacity, fading out over
// the last third of the open time.
constexpr double kMouthX = -20.0;
constexpr double kMouthY = -40.0;
constexpr double kSmokeAlpha = 125.0;

}  // namespace

BossBag::BossBag(double x, double footY)
    : BossWalker(x, footY, BossBagParams.CollideRect_Width, BossBagParams.CollideRect_Height), Life(nBossMaxLife) {}

HRESULT BossBag::Init() {
    const BossBagParameters& p = BossBagParams;
    Height = p.Height;
    OpenDelay = p.OpenDelay;
    SmokeAddDelay = p.SmokeAddDelay;
    vx_air = p.vx_air;
    vy_jump = p.vy_jump;
    vy_maxfall = p.vy_maxfall;
    vy_fall = p.vy_fall;
    vy_startfall = p.vy_startfall;
    Stand = BossBagAnims[BossBagAnim::Stand];
    Jump = BossBagAnims[BossBagAnim::Jump];
    Open = BossBagAnims[BossBagAnim::Open];
    Fall = BossBagAnims[BossBagAnim::Fall];
    AirUp = BossBagAnims[BossBagAnim::AirUp];
    Dead = BossBagAnims[BossBagAnim::Dead];
    posy = FootY - Height;
    vx = 0.0;
    vy = vy_startfall;
    return 0;
}

void BossBag::Update() {
    const double dt = fStepTime;
    nBossLife = Life;
    if (Dead.Frame == Dead.NumFrames) {
        DeadTime += dt;
        if (DeadTime > kDeadTime) bFinished = 1;
    }
    if (dt == 0.0) return;

    if (bDying && !bFreezeSoundDone) {
        bFreezeSoundDone = 1;
        sndBoss_Freeze->Play(false);
    }
    // Standing idle on the ground counts; anything else starts the count again.
    if (OnGround && !bActionAnim) StandCount += dt;
    else StandCount = 0.0;
    if (StandCount > kStartSoundAt && !bStartSoundDone) {
        bStartSoundDone = 1;
        sndBossLevelStart->Play(false);
    }
    StandLimit = Floor == kTopFloor ? kTopStandLimit : kStandLimit;
    if (!bActionAnim && !bDying && StandCount > StandLimit) {
        Decide();
        StandCount = 0.0;
    }
    Move(dt);
    UpdateCollideRect();
}

void BossBag::Decide() {
    // The streaks hold only the choices on the two lower floors: from the top floor it
    // always jumps, so up, up, the fire jump and down make four jumps before an opening.
    // The draw comes first, whether or not a streak forces the choice.
    if (Floor != kTopFloor) {
        const int d = GameRand() % 2;
        bool open = d == 1;
        if (nJumpsInRow >= 2) {
            open = true;
        } else if (nOpensInRow >= 1) {
            nJumpsInRow = 0;
            open = false;
        }
        if (open) {
            StartOpening();
            return;
        }
    }
    StartJump();
}

void BossBag::StartOpening() {
    nOpensInRow += 1;
    nJumpsInRow = 0;
    bOpen = 1;
    bOpenOver = 0;
    OpenTime = ThrowTime = SmokeTime = 0.0;
    ThrowCount = 0;
    bActionAnim = 1;
}

void BossBag::StartJump() {
    nJumpsInRow += 1;
    nOpensInRow = 0;
    if (Floor == 0) {
        bJumpUp = 1;
        Floor = 1;
    } else if (Floor == 1) {
        const int d2 = GameRand() % 2;
        bool up = d2 == 1;
        if (nUpJumps >= 2) up = false;
        else if (nDownJumps >= 2) up = true;
        if (up) {
            nUpJumps += 1;
            nDownJumps = 0;
            bJumpUp = 1;
            Floor = 2;
        } else {
            nDownJumps += 1;
            nUpJumps = 0;
            bJumpUp = 0;
            Floor = 0;
        }
    } else if (nTopJumps == 0) {
        // On the top floor a fire jump in place, then a jump down.
        nTopJumps = 1;
        bJumpUp = 1;
        bFireJump = 1;
    } else {
        nTopJumps = 0;
        bJumpUp = 0;
        Floor = 1;
    }
    Jump.Frame = 0.0;
    bActionAnim = 1;
    bJumpPrep = 1;
}

void BossBag::Move(double dt) {
    if (bJumpPrep && Jump.Frame == Jump.NumFrames) {
        if (bJumpUp) {
            vy = -vy_jump * (bFireJump ? kFireJumpFactor : 1.0);
        } else {
            vy = -vy_jump * kDownJumpFactor;
            MissGround = 1;
        }
        Jump.Frame = 0.0;
        bJumpPrep = 0;
        bInAir = 1;
        sndBoss_Jump->Play(false);
    }

    if (bOpen && Open.Frame == Open.NumFrames) {
        SmokeTime += dt;
        if (SmokeTime > SmokeAddDelay && !bDying) {
            SmokeTime = 0.0;
            Smoke();
        }
        ThrowTime += dt;
        OpenTime += dt;
        if (OpenTime > OpenDelay) bOpenOver = 1;
    }
    // Played back to its first frame: shut again.
    if (bOpen && bOpenOver && Open.Frame == 0.0) {
        bOpen = 0;
        bOpenOver = 0;
        bActionAnim = 0;
    }

    Walk(dt);
}

void BossBag::Smoke() {
    double alpha = kSmokeAlpha;
    const double third = OpenDelay / 3.0;
    const double left = OpenDelay - OpenTime;
    if (third > 0.0 && left < third) alpha = kSmokeAlpha * (left > 0.0 ? left : 0.0) / third;
    EmitSmokePuff(Effects.BagSmokeParticles, BossBagAnims[BossBagAnim::Smoke], posx + kMouthX, posy + kMouthY,
                  alpha);
}

bool BossBag::PassesGround() {
    if (!MissGround) return false;
    // A jump down leaves through the floor it stood on.
    MissGround = 0;
    return true;
}

void BossBag::Landed(bool fromAir) {
    if (fromAir) {
        SetShake(kLandingShake, kLandingShakeDecay, kLandingShakeSlot);
        if (bFireJump) {
            bFireRequest = 1;
            bFireJump = 0;
        }
        sndBoss_Landing->Play(false);
    }
    if (bInAir) {
        bActionAnim = 0;
        bInAir = 0;
    }
}

void BossBag::Airborne() {
    Jump.Frame = 0.0;
    bJumpPrep = 0;
    if (!bInAir) bActionAnim = 1;
    bInAir = 1;
}

void BossBag::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    auto play = [&](const TextureSet& set, AnimParams& anim, int loop, int forward) {
        DrawAnimation(set, &anim, posx, posy, dt, bDrawPass, loop, -1.0, 0, forward, 1);
    };
    const BossBagTextureTable& t = BossBagTextures;
    if (bDying) play(t.Dead, Dead, 0, 1);
    else if (bOpen) play(t.Open, Open, 0, bOpenOver ? 0 : 1);
    else if (bJumpPrep) play(t.Jump, Jump, 0, 1);
    else if (OnGround) play(t.Stand, Stand, 1, 1);
    else if (vy > 0.0) play(t.Fall, Fall, 0, 1);
    else play(t.Air_Up, AirUp, 0, 1);
}
