#include "monsters/BirdMonster.h"

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// It rests 60 to 170 time units between two flights.
constexpr int kRestDelaySpan = 111;
constexpr int kShortestRest = 60;
// The speed factors: 0.8 to 1.2 in steps of 0.1.
constexpr int kFactorSteps = 5;
constexpr int kLowestFactorStep = 8;
constexpr double kFactorStep = 0.1;
// Once hit it stays on the screen: its feet no higher than 1.5 heights from the top,
// and thrown up again from this low.
constexpr double kHighestFeetInHeights = 1.5;
constexpr double kLowestFeet = 540.0;

const MonsterSets kBirdSets = {nullptr, nullptr, &BirdMonsterTextures.Jump, &BirdMonsterTextures.Turn,
                               &BirdMonsterTextures.Wet, &BirdMonsterTextures.Frozen};

double DrawSpeedFactor() { return (GameRand() % kFactorSteps + kLowestFactorStep) * kFactorStep; }

}  // namespace

BirdMonster::BirdMonster(double x, double y, int facing)
    : Monster(MonsterKind::Bird, x, y, facing, BirdMonsterParams.CollideRect_Width,
              BirdMonsterParams.CollideRect_Height, kBirdSets),
      RestDelay(GameRand() % kRestDelaySpan + kShortestRest),
      FlySpeedFactor(DrawSpeedFactor()),
      JumpSpeedFactor(DrawSpeedFactor()) {
    // The bird holds its placed facing from the start.
    bFaceLeft = bFacingLeft = facing == MonsterAction::Left ? 1 : 0;
    bFaceRight = 1 - bFaceLeft;
}

HRESULT BirdMonster::Init() {
    CopyCommonKeys(BirdMonsterParams);
    namespace A = BirdMonsterAnim;
    const AnimParams* anims = BirdMonsterAnims;
    CopyCommonRecords(anims, {-1, A::Jump, A::Turn, -1, A::Frozen, A::Knock, A::Wet, A::Dead});
    Fly = RightFirst(anims + A::Fly);
    Stand = RightFirst(anims + A::Stand);
    Arrive();
    return 0;
}

void BirdMonster::DrawFlightSpeeds() {
    FlySpeedFactor = DrawSpeedFactor();
    JumpSpeedFactor = DrawSpeedFactor();
}

void BirdMonster::Decide() {
    if (!bArrived) return;
    if (OnGround && !bJumping) RestTime += fStepTime;
    if (RestTime <= RestDelay) {
        bResting = 1;
        if (!OnGround) SetAction(Direction);
        return;
    }
    bResting = 0;
    if (!OnGround) {
        SetAction(Direction);
        return;
    }
    // Rested: it takes off once it has stood up.
    const bool stood = Stand.Left.Frame == Stand.Left.NumFrames || Stand.Right.Frame == Stand.Right.NumFrames;
    if (!stood) return;
    SetAction(MonsterAction::JumpUp);
    RestTime = 0.0;
    RestDelay = GameRand() % kRestDelaySpan + kShortestRest;
    DrawFlightSpeeds();
}

void BirdMonster::SetAction(int action) {
    using namespace MonsterAction;
    if (action == Left || action == Right) {
        const int left = action == Left ? 1 : 0;
        OnWallRight = OnWallLeft = 0;
        bFacingLeft = bFaceLeft = left;
        bFaceRight = 1 - left;
        // It flies on once turned round; the turn plays in the air.
        if (Turn.Frame != (left ? Turn.NumFrames : 0.0)) {
            Fly.Rewind();
            bActionAnim = 1;
            return;
        }
        const double speed = FlySpeedFactor * vx_air;
        vx = left ? -speed : speed;
        return;
    }
    if (action != JumpUp || bJumping || !OnGround) return;
    OnWallRight = OnWallLeft = 0;
    Jump.Rewind();
    Fly.Rewind();
    Stand.Rewind();
    Turn.Frame = Direction == Left ? Turn.NumFrames : 0.0;
    // No action animation: it goes on deciding, and so flying, in the air.
    bJumping = 1;
}

MonsterGait BirdMonster::CurrentGait() {
    const double speed = FlySpeedFactor * vx_air;
    return {&Fly, &BirdMonsterTextures.Fly, speed, speed};
}

void BirdMonster::OnSnowballHit() {
    Stand.Rewind();
    RestTime = 0.0;
    bHit = 1;
}

void BirdMonster::ReactToWall() {
    // It turns, on the ground and in the air.
    if (OnWallRight) Direction = MonsterAction::Left;
    if (OnWallLeft) Direction = MonsterAction::Right;
}

void BirdMonster::TakeOff() { vy = -(JumpSpeedFactor * vy_jump); }

void BirdMonster::LeaveAtBottom() {
    if (!bHit) {
        Monster::LeaveAtBottom();
        return;
    }
    if (!bArrived) return;
    const double highest = kHighestFeetInHeights * Height;
    if (FootY < highest) {
        FootY = highest;
        vy = 0.0;
    }
    if (FootY > kLowestFeet) {
        FootY = kLowestFeet;
        vy = -vy_jump;
    }
    posy = FootY - Height;
}

void BirdMonster::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    if (DrawFrozen()) return;
    if (bWet) DrawFacing(&BirdMonsterTextures.Wet, Wet, dt, 0);
    else if (bJumping) DrawFacing(&BirdMonsterTextures.Jump, Jump, dt, 0);
    else if (OnGround) DrawFacing(&BirdMonsterTextures.Stand, Stand, dt, 0);
    // Its wings beat by the frame's time in both passes.
    else DrawTurnOr(&BirdMonsterTextures.Fly, Fly, dt, -1.0);
}
