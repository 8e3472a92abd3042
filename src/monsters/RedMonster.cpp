#include "monsters/RedMonster.h"

#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// After a turn the walk resumes on this frame, the run and the roll from the start.
constexpr double kWalkResumeFrame = 5.0;

const MonsterSets kRedSets = {&RedMonsterTextures.Fall, &RedMonsterTextures.Air_up, &RedMonsterTextures.Jump,
                              &RedMonsterTextures.Turn, &RedMonsterTextures.Wet,    &RedMonsterTextures.Frozen};

}  // namespace

RedMonster::RedMonster(double x, double y, int facing, int rollOnSlopes, int rollAtHero)
    : Monster(MonsterKind::Red, x, y, facing, RedMonsterParams.CollideRect_Width, RedMonsterParams.CollideRect_Height,
              kRedSets),
      bRollOnSlopes(rollOnSlopes),
      bRollAtHero(rollAtHero) {}

HRESULT RedMonster::Init() {
    const RedMonsterParameters& p = RedMonsterParams;
    CopyCommonKeys(p);
    vx_run_ground = p.vx_run_ground;
    vx_walk_ground = p.vx_walk_ground;
    vx_roll_ground = p.vx_roll_ground;

    namespace A = RedMonsterAnim;
    const AnimParams* anims = RedMonsterAnims;
    CopyCommonRecords(anims, {A::Fall, A::Jump, A::Turn, A::AirUp, A::Frozen, A::Knock, A::Wet, A::Dead});
    Run = LeftFirst(anims + A::Run);
    Walk = LeftFirst(anims + A::Walk);
    Roll = RightFirst(anims + A::Roll);
    Arrive();
    return 0;
}

void RedMonster::Decide() {
    const int r = row, hr = HeroRow;
    if (bRollOnSlopes) UpdateRollState();
    // Up through the platform directly above, onto its free top.
    const bool canJumpUp = PlatformAbove(1) && !bRoll;
    // Rolling on slopes alone, it also follows the hero onto its own row.
    const bool heroHigher = bRollOnSlopes && !bRollAtHero ? hr <= r : hr < r;
    SetAction(heroHigher && canJumpUp ? MonsterAction::JumpUp : Direction);
}

void RedMonster::UpdateRollState() {
    if (GroundType == 1 || GroundType == 2) bRoll = 1;
    if (bRollAtHero && GroundType == 0 && row == HeroRow) bRoll = 1;
    // A ledge edge ahead ends the roll: it walks or runs off.
    if (bRoll && GroundType == 0) {
        const bool ledgeAhead = (Direction == MonsterAction::Right && GetBlock(column + 1, row + 1) == kEmptyCell) ||
                                (Direction == MonsterAction::Left && GetBlock(column - 1, row + 1) == kEmptyCell);
        if (ledgeAhead) bRoll = 0;
    }
    if (!OnGround) bRoll = 0;
}

MonsterGait RedMonster::CurrentGait() {
    if (bRoll) return {&Roll, &RedMonsterTextures.Roll, vx_roll_ground, vx_air};
    if (bWalk) return {&Walk, &RedMonsterTextures.Walk, vx_walk_ground, vx_air};
    return {&Run, &RedMonsterTextures.Run, vx_run_ground, vx_air};
}

void RedMonster::PrepareGaits(bool turning) {
    if (turning || bRoll) {
        Run.Rewind();
        Walk.SetFrame(kWalkResumeFrame);
        if (turning) Roll.Rewind();
    } else if (bWalk) {
        Run.Rewind();
        Roll.Rewind();
    } else {
        Walk.SetFrame(kWalkResumeFrame);
        Roll.Rewind();
    }
}

void RedMonster::Landed() {
    // It runs on the hero's floor and walks elsewhere; the last monster always runs.
    bWalk = row != HeroRow ? 1 : 0;
    if (bLastMonster) bWalk = 0;
}
