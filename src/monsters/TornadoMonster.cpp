/*
 * Takes a monster through a cycle of running, standing, taking off, flying at the hero and coming
 * down, with shots and jumps on timers of their own. DecideStep hands each step to the flight or
 * to the ground timers, by bFlying, which StandAndTakeOff raises and StepFlight lowers. The phases
 * also wait on the frames of the animations that the draw methods pass the step to, so logic and
 * drawing must go on together. While a shot or a stand has set bActionAnim, the ground code
 * chooses no walk or jump.
 */
#include "monsters/TornadoMonster.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// The timers' spans and least values, in time units.
constexpr int kShotSpan = 201, kLeastShot = 100;
constexpr int kRunSpan = 351, kLeastRun = 150;
constexpr int kStandSpan = 101, kLeastStand = 100;
constexpr int kFlySpan = 101, kLeastFly = 350;
constexpr int kJumpSpan = 481, kLeastJump = 20;
constexpr double kFirstJumpDelay = 300.0;
// The bullet leaves at this frame of the shot.
constexpr double kShotFrame = 22.0;
// The flight's own speed (the settings' vfly is not used), split between the axes by
// the share of each in the way to the hero; it holds still this close to him.
constexpr double kFlightSpeed = 1.7;
constexpr double kFlightStopDistance = 10.0;
constexpr double kFlightTop = 20.0, kFlightBottom = 520.0;
constexpr double kFlightLeft = 21.0, kFlightRight = 779.0;
// One wall in this many tempts it to hop or jump.
constexpr int kWallJumpChance = 4;
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = kLevelColumns;

const MonsterSets kTornadoSets = {&TornadoMonsterTextures.Fall, &TornadoMonsterTextures.Air_up,
                                  &TornadoMonsterTextures.Jump, &TornadoMonsterTextures.Turn,
                                  &TornadoMonsterTextures.Wet,  &TornadoMonsterTextures.Frozen};

// A whole number from least to least + span - 1: the shot's 201 and 100 give 100 to 300, the
// jump's 481 and 20 give 20 to 500.
double RandomDelay(int span, int least) { return GameRand() % span + least; }

}  // namespace

// The delays are drawn in the order the fields are declared in the class, not the order of this
// list, so moving a field there changes which random number each one gets.
TornadoMonster::TornadoMonster(double x, double y, int facing)
    : Monster(MonsterKind::Tornado, x, y, facing, TornadoMonsterParams.CollideRect_Width,
              TornadoMonsterParams.CollideRect_Height, kTornadoSets),
      ShotDelay(RandomDelay(kShotSpan, kLeastShot)),
      JumpDelay(kFirstJumpDelay),
      RunDelay(RandomDelay(kRunSpan, kLeastRun)),
      StandDelay(RandomDelay(kStandSpan, kLeastStand)),
      FlyDuration(RandomDelay(kFlySpan, kLeastFly)) {}

HRESULT TornadoMonster::Init() {
    const TornadoMonsterParameters& p = TornadoMonsterParams;
    CopyCommonKeys(p);
    vx_ground = p.vx_ground;

    namespace A = TornadoMonsterAnim;
    const AnimParams* anims = TornadoMonsterAnims;
    CopyCommonRecords(anims, {A::Fall, A::Jump, A::Turn, A::AirUp, A::Frozen, A::Knock, A::Wet, A::Dead});
    Run = LeftFirst(anims + A::Run);
    Stand = RightFirst(anims + A::Stand);
    Fly = RightFirst(anims + A::Fly);
    StartFly = RightFirst(anims + A::StartFly);
    EndFly = RightFirst(anims + A::EndFly);
    Shot = RightFirst(anims + A::Shot);
    Arrive();
    return 0;
}

MonsterGait TornadoMonster::CurrentGait() { return {&Run, &TornadoMonsterTextures.Run, vx_ground, vx_air}; }

// A hit breaks off the shot, the stand and both wind animations at once, while the timers keep
// their counts.
void TornadoMonster::OnSnowballHit() {
    Run.Rewind();
    bShooting = bStanding = bStartFly = bEndFly = 0;
}

void TornadoMonster::DecideStep() {
    // Frozen, it neither flies nor counts: every timer here holds until FreezeLevel is back to 0.
    if (FreezeLevel != 0.0) return;
    if (bFlying) StepFlight(fStepTime);
    else StepGroundTimers(fStepTime);
}

void TornadoMonster::StepFlight(double dt) {
    FlyTime += dt;
    // Time is up after 350 to 450 units, but the flight lasts until EndFly has played. EndFly
    // starts at its last frame because it runs down to 0.
    if (FlyTime > FlyDuration) {
        if (!bEndFly) {
            bEndFly = 1;
            EndFly.Left.Frame = EndFly.Left.NumFrames;
            EndFly.Right.Frame = EndFly.Right.NumFrames;
        }
        // Only the side it faces is drawn, so either half reaching 0 ends the flight. The frames
        // were set to NumFrames above, so this comes in a later step than the start of EndFly.
        if (EndFly.Left.Frame == 0.0 || EndFly.Right.Frame == 0.0) {
            FlyTime = 0.0;
            bFlying = 0;
            bEndFly = 0;
            vy = vy_startfall;
            FlyDuration = RandomDelay(kFlySpan, kLeastFly);
        }
    }

    // Its top heads for the hero's.
    vx = vy = 0.0;
    const double dx = std::abs(posx - HeroX), dy = std::abs(posy - HeroY);
    // The two parts add up to 1.7: with dx 30 and dy 10, vx is 1.275 and vy 0.425. Exactly on the
    // hero both distances are 0, and the test avoids dividing by their sum.
    if (dx + dy > 0.0) {
        vx = kFlightSpeed * dx / (dx + dy);
        if (posx > HeroX) vx = -vx;
        vy = kFlightSpeed * dy / (dx + dy);
        if (posy > HeroY) vy = -vy;
    }
    // It hangs still while EndFly plays. FootY is worked out again from the clamped posy, so the
    // feet stay one Height below the top even at the edge of its range.
    if (std::sqrt(dx * dx + dy * dy) > kFlightStopDistance && !bEndFly) {
        posy = std::clamp(posy + dt * vy, kFlightTop, kFlightBottom);
        FootY = posy + Height;
        posx = std::clamp(posx + dt * vx, kFlightLeft, kFlightRight);
    }
}

void TornadoMonster::StepGroundTimers(double dt) {
    StartShotWhenReady();
    // The frame can step over 22 exactly, hence the >=. It then stays past 22 for the rest of the
    // animation, and bShotDone keeps that from asking for more bullets.
    if (bShooting && !bShotDone && (Shot.Left.Frame >= kShotFrame || Shot.Right.Frame >= kShotFrame)) {
        bShotRequest = 1;
        bShotDone = 1;
    }

    JumpCount += dt;
    // The chance lasts for this step alone: it is cleared at the end whether or not a platform was
    // there to use it, and the next one comes 20 to 500 units later.
    if (JumpCount > JumpDelay) {
        bJumpNow = 1;
        JumpCount = 0.0;
        JumpDelay = RandomDelay(kJumpSpan, kLeastJump);
    }

    StandAndTakeOff(dt);

    if (!bActionAnim) {
        const int c = column, r = row;
        // The block directly overhead must have an empty cell on top of it for the monster to land
        // in.
        const bool jumpsUp = HeroRow < r && GetBlock(c, r - 1) == kBlockCell && GetBlock(c, r - 2) == kEmptyCell &&
                             OnGround && GroundType == 0 && bJumpNow;
        SetAction(jumpsUp ? MonsterAction::JumpUp : Direction);
    }
    bJumpNow = 0;
}

void TornadoMonster::StartShotWhenReady() {
    if (bShooting) return;
    ShotCount += fStepTime;
    // The count is not reset when the monster is busy or off the hero's row, so an overdue shot
    // goes off in the first step that allows it.
    if (ShotCount <= ShotDelay) return;
    const bool free = OnGround && !bJumping && !bInAir && !bStanding && !bStartFly && !bEndFly && TurnAtEnd();
    if (!free || row != HeroRow) return;
    ShotCount = 0.0;
    ShotDelay = RandomDelay(kShotSpan, kLeastShot);
    bShooting = 1;
    Shot.Rewind();
    bShotDone = 0;
    bActionAnim = 1;
    TurnToFacing();
}

// Moves the cycle on from run to stand to StartFly to flight. Each stage needs its own timer or
// animation to be over, and all of them need the ground underfoot.
void TornadoMonster::StandAndTakeOff(double dt) {
    if (!bStanding) {
        RunCount += dt;
        if (RunCount > RunDelay && OnGround && !bJumping && !bInAir && TurnAtEnd()) {
            RunCount = 0.0;
            RunDelay = RandomDelay(kRunSpan, kLeastRun);
            bStanding = 1;
            bActionAnim = 1;
            Run.Rewind();
            TurnToFacing();
        }
    }
    if (OnGround && bStanding && !bJumping) StandCount += dt;

    // StandCount goes back to 0 only at take-off, so this gate stays open while StartFly plays.
    if (StandCount <= StandDelay || !Played(Stand)) return;
    if (!bStartFly && OnGround) {
        StartFly.Rewind();
        bStartFly = 1;
    }
    if (bStartFly && OnGround && Played(StartFly)) {
        StandCount = 0.0;
        StandDelay = RandomDelay(kStandSpan, kLeastStand);
        // The action is released and the ground given up together with raising bFlying; from the
        // next step DecideStep goes to StepFlight.
        bActionAnim = 0;
        bStanding = 0;
        bStartFly = 0;
        bFlying = 1;
        OnGround = 0;
    }
}

void TornadoMonster::EndActions() {
    // HoldsAction reads bShooting, so this ends the shot's hold on the monster.
    if (Played(Shot)) bShooting = 0;
}

void TornadoMonster::ReactToWall() {
    using namespace MonsterAction;
    const int c = column, r = row;
    if (GameRand() % kWallJumpChance == 0) {
        const int side = Direction == Right ? 1 : Direction == Left ? -1 : 0;
        // In the outermost columns there is no cell beyond the wall to land in, so hops over it
        // are ruled out.
        const bool inside = side > 0 ? c < kLastColumn : side < 0 && c > kFirstColumn;
        // Tests the cell over the wall and the one over the monster at the same height. In column
        // 5 facing right, clear(1) needs columns 5 and 6 empty one row up.
        auto clear = [&](int above) {
            return GetBlock(c + side, r - above) == kEmptyCell && GetBlock(c, r - above) == kEmptyCell;
        };
        const int onWall = side > 0 ? OnWallRight : OnWallLeft;
        if (inside && clear(1)) Direction = LowHop;
        else if (inside && clear(2)) Direction = HighWallJump;
        else if (side != 0 && GetBlock(c, r - 1) == kBlockCell && GetBlock(c, r - 2) == kEmptyCell && OnGround &&
                 onWall && GroundType == 0)
            Direction = JumpUp;
    }
    // Direction carries the jump codes too, so a jump just chosen must not be overwritten by the
    // turn. With walls on both sides the second test wins and it goes right.
    const bool jumps = Direction == JumpUp || Direction == HighWallJump || Direction == LowHop;
    if (!jumps && OnGround) {
        if (OnWallRight) Direction = Left;
        if (OnWallLeft) Direction = Right;
    }
}

bool TornadoMonster::DrawAction(double dt) {
    // Flight comes before the shot, and true tells the caller that the picture is done. EndFly
    // goes to DrawAnimation directly, as it runs backwards, unlike the others drawn through
    // DrawFacing.
    if (bFlying) {
        if (bEndFly) {
            DrawAnimation(TornadoMonsterTextures.EndFly, &EndFly.Facing(bFacingLeft), posx, posy, dt, bDrawPass, 0,
                          -1.0, bFacingLeft, 0, 1);
        } else {
            DrawFacing(&TornadoMonsterTextures.Fly, Fly, dt, 1);
        }
        return true;
    }
    if (!bShooting) return false;
    DrawFacing(&TornadoMonsterTextures.Shot, Shot, dt, 0);
    return true;
}

void TornadoMonster::DrawOnGround(double dt) {
    if (!bStanding) {
        Monster::DrawOnGround(dt);
        return;
    }
    // bStanding stays set through the wind-up, so StartFly has to be tested inside the stand.
    if (bStartFly) DrawFacing(&TornadoMonsterTextures.StartFly, StartFly, dt, 0);
    else DrawFacing(&TornadoMonsterTextures.Stand, Stand, dt, 0);
}
