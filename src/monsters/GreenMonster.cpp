#include "monsters/GreenMonster.h"

#include <algorithm>

#include "engine/GameState.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// The run resumes on this frame after a turn, a hit or a wall.
constexpr double kRunResumeFrame = 5.0;
// Turn frame facing the viewer: the attack down is spat from there.
constexpr double kFrontFrame = 15.0;
// The spit leaves the mouth at these frames of the two attacks.
constexpr double kSidewaysSpitFrame = 10.0;
constexpr double kDownwardSpitFrame = 15.0;
// A Green spitting downward turns at every ledge this long after it came; then only
// below its own floor, so it roams the level above it.
constexpr double kLedgeTurnTime = 2200.0;

const MonsterSets kGreenSets = {&GreenMonsterTextures.Fall, &GreenMonsterTextures.Air_up, &GreenMonsterTextures.Jump,
                                &GreenMonsterTextures.Turn, &GreenMonsterTextures.Wet,    &GreenMonsterTextures.Frozen};

}  // namespace

GreenMonster::GreenMonster(double x, double y, int facing, int attackDown)
    : Monster(MonsterKind::Green, x, y, facing, GreenMonsterParams.CollideRect_Width,
              GreenMonsterParams.CollideRect_Height, kGreenSets),
      bAttackDown(attackDown) {}

HRESULT GreenMonster::Init() {
    const GreenMonsterParameters& p = GreenMonsterParams;
    CopyCommonKeys(p);
    vx_ground = p.vx_ground;

    namespace A = GreenMonsterAnim;
    const AnimParams* anims = GreenMonsterAnims;
    CopyCommonRecords(anims, {A::Fall, A::Jump, A::Turn, A::AirUp, A::Frozen, A::Knock, A::Wet, A::Dead});
    Run = LeftFirst(anims + A::Run);
    Attack = RightFirst(anims + A::Attack);
    AttackDown = anims[A::AttackDown];
    Arrive();
    return 0;
}

void GreenMonster::Update() {
    Monster::Update();
    if (fStepTime == 0.0 || !bAttackDown) return;
    AttackHeroBelow();
    AliveTime += fStepTime;
    bLedgeTurns = AliveTime < kLedgeTurnTime || row > StartRow ? 1 : 0;
}

bool GreenMonster::HeroOverBox() const { return CollideRect.left < HeroX && HeroX < CollideRect.right; }

void GreenMonster::AttackHeroBelow() {
    if (!OnGround || bWet || bJumping || bInAir || !HeroOverBox() || row >= HeroRow) return;
    bAttack = 1;
    // It turns to face the viewer, from the side it faces now; already there, it stays.
    if (Turn.Frame < kFrontFrame) {
        bFacingLeft = bFaceLeft = 1;
        bFaceRight = 0;
        Run.SetFrame(kRunResumeFrame);
        bActionAnim = 1;
    } else if (Turn.Frame > kFrontFrame) {
        bFacingLeft = bFaceLeft = 0;
        bFaceRight = 1;
        Run.Right.Frame = kRunResumeFrame;
        bActionAnim = 1;
    }
}

void GreenMonster::Decide() {
    if (OnGround && bLedgeTurns && AtLedgeEdge()) {
        Direction = 1 - Direction;
        bTurned = 1;
        bLedgeTurns = 0;
    }
    // The one spitting downward jumps up toward a hero level with it or higher; the
    // other only climbs back to its own floor.
    const bool wantsUp = bAttackDown ? row >= HeroRow : row > StartRow;
    SetAction(wantsUp && PlatformAbove(1) ? MonsterAction::JumpUp : Direction);
}

MonsterGait GreenMonster::CurrentGait() { return {&Run, &GreenMonsterTextures.Run, vx_ground, vx_air}; }

void GreenMonster::PrepareGaits(bool turning) {
    if (turning) Run.SetFrame(kRunResumeFrame);
}

void GreenMonster::ResetRunningFrames() { Run.SetFrame(kRunResumeFrame); }

void GreenMonster::OnSnowballHit() {
    Run.SetFrame(kRunResumeFrame);
    bAttack = 0;
    bSpat = 0;
    // A hit ends an attack down too: its animation would otherwise resume, and spit,
    // at the next turn.
    bAttackDownPhase = 0;
}

void GreenMonster::ReactToWall() {
    // Only the roaming one jumps over walls.
    JumpOrTurnAtWall(bAttackDown ? 2 : 0);
}

void GreenMonster::StoppedAtWall() {
    if (OnGround) bTurned = 1;
}

void GreenMonster::Airborne() {
    if (!bAttackDown) bLedgeTurns = 1;
}

void GreenMonster::Landed() {
    // Arriving, it has turned at nothing yet.
    if (bFirstLanding) bTurned = 0;
}

void GreenMonster::DrawOnGround(double dt) {
    const int left = bFaceLeft;
    const double faced = left ? Turn.NumFrames : 0.0;
    if (bAttackDown && Turn.Frame != faced) {
        if (bAttackDownPhase) DrawDownwardAttack(dt);
        else AdvanceTurn(dt, left, bAttack != 0);
        return;
    }
    if (!bAttackDown && (Turn.Frame != faced || bAttack)) {
        DrawSidewaysAttack(dt, left);
        return;
    }
    Monster::DrawOnGround(dt);
}

void GreenMonster::DrawDownwardAttack(double dt) {
    DrawAnimation(GreenMonsterTextures.AttackDown, &AttackDown, posx, posy, dt, bDrawPass, 0, -1.0, 0, 1, 1);
    if (AttackDown.Frame >= kDownwardSpitFrame && !bSpat) {
        bSpitRequest = 1;
        bSpat = 1;
    }
    if (AttackDown.Frame != AttackDown.NumFrames) return;
    bAttack = bAttackDownPhase = bSpat = 0;
    // The hero still below: the next attack. Gone: it turns toward him.
    if (HeroOverBox()) bAttack = 1;
    else FaceHero();
}

void GreenMonster::FaceHero() {
    if (HeroX < posx) {
        bFacingLeft = bFaceLeft = 1;
        bFaceRight = 0;
        Run.SetFrame(kRunResumeFrame);
    } else {
        bFacingLeft = bFaceLeft = 0;
        bFaceRight = 1;
        Run.Right.Frame = kRunResumeFrame;
    }
    bActionAnim = 1;
}

void GreenMonster::DrawSidewaysAttack(double dt, int left) {
    AnimParams& attack = Attack.Facing(left);
    const bool turning = left ? Turn.Frame < Turn.NumFrames : Turn.Frame > 0.0;
    // Turning after a ledge or a wall with the way ahead open, it gets ready to spit.
    const int ahead = left ? column - 1 : column + 1;
    if (turning && GroundType == 0 && GetBlock(ahead, row) == kEmptyCell && bTurned) {
        attack.Frame = 0.0;
        bAttack = 1;
    }
    if (turning || !bAttack) {
        AdvanceTurn(dt, left, false);
        return;
    }
    // Turned round: it spits.
    if (attack.Frame >= kSidewaysSpitFrame && !bSpat) {
        bSpitRequest = 1;
        bSpat = 1;
    }
    DrawAnimation(GreenMonsterTextures.Attack, &attack, posx, posy, dt, bDrawPass, 0, -1.0, left, 1, 1);
    if (attack.Frame == attack.NumFrames) {
        attack.Frame = 0.0;
        bAttack = 0;
        bSpat = 0;
    }
}

void GreenMonster::AdvanceTurn(double dt, int left, bool stopAtFront) {
    const double turned = dt * Turn.AnimSpeed;
    Turn.Frame = left ? std::min(Turn.Frame + turned, static_cast<double>(Turn.NumFrames))
                      : std::max(Turn.Frame - turned, 0.0);
    const bool atFront = left ? Turn.Frame >= kFrontFrame : Turn.Frame <= kFrontFrame;
    if (stopAtFront && atFront) {
        Turn.Frame = kFrontFrame;
        bAttackDownPhase = 1;
        AttackDown.Frame = 0.0;
    }
    DrawAnimation(*sets.Turn, &Turn, posx, posy, 0.0, bDrawPass, 0, -1.0, 0, 1, 1);
}
