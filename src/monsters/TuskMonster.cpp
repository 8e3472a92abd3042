/*
 * Drives a runner that charges along its row when the way ahead is open. Decide picks the charge,
 * SetAction starts the crouch, EndActions turns the finished crouch into flight, and ReactToWall
 * begins the crash whose end EndActions waits for. The stage is held in bFlyStart, bFlying and
 * bLanding, and bFlying stays set through the crash. A snowball hit clears all three.
 */
#include "monsters/TuskMonster.h"

#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// After a turn, a hit or a charge the run resumes on this frame.
constexpr double kRunResumeFrame = 17.0;

const MonsterSets kTuskSets = {&TuskMonsterTextures.Fall, &TuskMonsterTextures.Air_up, &TuskMonsterTextures.Jump,
                               &TuskMonsterTextures.Turn, &TuskMonsterTextures.Wet,    &TuskMonsterTextures.Frozen};

// Only the side it faces is drawn, so either half standing at its end counts.
bool Ended(const AnimPair& pair) {
    return pair.Left.Frame == pair.Left.NumFrames || pair.Right.Frame == pair.Right.NumFrames;
}

}  // namespace

TuskMonster::TuskMonster(double x, double y, int facing)
    : Monster(MonsterKind::Tusk, x, y, facing, TuskMonsterParams.CollideRect_Width,
              TuskMonsterParams.CollideRect_Height, kTuskSets) {}

HRESULT TuskMonster::Init() {
    const TuskMonsterParameters& p = TuskMonsterParams;
    CopyCommonKeys(p);
    vx_ground = p.vx_ground;
    vx_fly = p.vx_fly;

    namespace A = TuskMonsterAnim;
    const AnimParams* anims = TuskMonsterAnims;
    CopyCommonRecords(anims, {A::Fall, A::Jump, A::Turn, A::AirUp, A::Frozen, A::Knock, A::Wet, A::Dead});
    Fly = RightFirst(anims + A::Fly);
    FlyJump = RightFirst(anims + A::FlyJump);
    Land = RightFirst(anims + A::Land);
    Run = RightFirst(anims + A::Run);
    Arrive();
    return 0;
}

void TuskMonster::Decide() {
    using namespace MonsterAction;
    const int c = column, r = row, hr = HeroRow;
    const bool onGround = OnGround && !bFlyStart && !bFlying;
    const bool jumpUp = onGround && PlatformAbove(1);
    // A higher hero comes first: it jumps if the platform above allows, else walks on, and the
    // tests below are not reached.
    if (hr < r && onGround && !bFirstLanding) {
        SetAction(jumpUp ? JumpUp : Direction);
        return;
    }
    if (jumpUp && (OnWallRight || OnWallLeft)) {
        SetAction(JumpUp);
        return;
    }
    // On the hero's row, fully turned toward an open cell: the charge, whichever side
    // the hero is on.
    if (r == hr && onGround && GroundType == 0 && !bFirstLanding) {
        // Turn stands at 0 when it faces right and at NumFrames when it faces left, so anything
        // between is a turn still under way and starts no charge. Any cell but a block counts as
        // open.
        const bool left = Direction == Left && Turn.Frame == Turn.NumFrames && GetBlock(c - 1, r) != kBlockCell;
        const bool right = Direction == Right && Turn.Frame == 0.0 && GetBlock(c + 1, r) != kBlockCell;
        if (left || right) {
            SetAction(JumpFlight);
            return;
        }
    }
    SetAction(Direction);
}

void TuskMonster::SetAction(int action) {
    if (action != MonsterAction::JumpFlight) {
        Monster::SetAction(action);
        return;
    }
    // A charge asked for during a jump or a crouch is dropped; otherwise FlyJump would start over.
    if (bJumping || bFlyStart) return;
    // Wall contact left from the run would make ReactToWall crash the charge as soon as it began.
    OnWallRight = OnWallLeft = 0;
    FlyJump.Rewind();
    bActionAnim = 1;
    bFlyStart = 1;
}

MonsterGait TuskMonster::CurrentGait() {
    // The charge sets bInAir, so both the ground and the air speed are vx_fly to keep it the same
    // either way.
    if (bFlying) return {&Run, &TuskMonsterTextures.Run, vx_fly, vx_fly};
    return {&Run, &TuskMonsterTextures.Run, vx_ground, vx_air};
}

void TuskMonster::PrepareGaits(bool turning) {
    if (turning) Run.SetFrame(kRunResumeFrame);
}

void TuskMonster::OnSnowballHit() {
    // A hit brings it down out of any charge.
    Run.SetFrame(kRunResumeFrame);
    bFlyStart = bFlying = bLanding = 0;
    Fly.Rewind();
    Land.Rewind();
}

void TuskMonster::EndActions() {
    // The crouch is over: the charge takes its place and bActionAnim is released.
    if (bFlyStart && Ended(FlyJump)) {
        bFlyStart = 0;
        bFlying = 1;
        FlyJump.Rewind();
        Fly.Rewind();
        bInAir = 1;
        bActionAnim = 0;
    }
    // bFlying drops only when Land has played out, and the run takes over from its resume frame.
    if (bFlying && bLanding && Ended(Land)) {
        Land.Rewind();
        Run.SetFrame(kRunResumeFrame);
        bFlying = 0;
        bLanding = 0;
    }
    // Keeps the crouch at its start whenever none is playing, also after a hit has cut one short.
    if (!bFlyStart) FlyJump.Rewind();
}

void TuskMonster::ReactToWall() {
    if (!bFlying) {
        JumpOrTurnAtWall(2);
        return;
    }
    // The charge crashes into the wall ahead, once.
    const bool ahead = (Direction == MonsterAction::Left && OnWallLeft) ||
                       (Direction == MonsterAction::Right && OnWallRight);
    // A wall behind does not stop the charge. Contact can last while Land plays, and without the
    // bLanding test each step would rewind it and play the sound again, so the crash would not
    // end.
    if (!ahead || bLanding) return;
    Land.Rewind();
    bLanding = 1;
    sndTusk_Collide->Play(false);
}

// The crash is tested before the flight because bFlying is set in both. False leaves the picture
// to the caller.
bool TuskMonster::DrawAction(double dt) {
    if (bFlyStart) DrawFacing(&TuskMonsterTextures.FlyJump, FlyJump, dt, 0);
    else if (bFlying && bLanding) DrawFacing(&TuskMonsterTextures.Land, Land, dt, 0);
    else if (bFlying) DrawFacing(&TuskMonsterTextures.Fly, Fly, dt, 1);
    else return false;
    return true;
}
