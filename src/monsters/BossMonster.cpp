#include "monsters/BossMonster.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/ParticleEmitter.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/RuleGlobals.h"

namespace {

const MonsterSets kMinionSets = {&BossMonsterTextures.Fall, &BossMonsterTextures.Air_up,
                                 &BossMonsterTextures.Jump, &BossMonsterTextures.Turn,
                                 &BossMonsterTextures.Wet,  &BossMonsterTextures.Frozen};

// The fuse sparks: one every 2 time units, from about 20 px above the centre.
constexpr double kSparkInterval = 2.0;
constexpr double kFuseAbove = 20.0;
// 200 to 600 time units before it looks for a place to explode.
constexpr int kExplosionDelaySpan = 401;
constexpr int kShortestExplosionDelay = 200;
// A random climb or drop lasts two or three wall turns.
constexpr double kClimbTurns = 2.0;
constexpr double kDropTurns = 3.0;
constexpr int kMostClimbingMonsters = 2;
constexpr int kTopRow = 1;
constexpr int kBottomTargetRow = kLevelRows;
// The bottom floor's row, where the screen's edges let it go and its ground line
// continues past them.
constexpr int kBottomRow = 13;
constexpr int kBottomGroundY = 520;

}  // namespace

BossMonster::BossMonster(double x, double footY, int direction, int jumpUp1, int jumpUp2, int canExplode)
    : Monster(MonsterKind::BossMonster, x, footY, direction, BossMonsterParams.CollideRect_Width,
              BossMonsterParams.CollideRect_Height, kMinionSets),
      bJumpUp1(jumpUp1),
      bJumpUp2(jumpUp2),
      bCanExplode(canExplode),
      ExplosionDelay(GameRand() % kExplosionDelaySpan + kShortestExplosionDelay) {
    OnGround = 1;
    // Thrown in, it arrives where it landed: no drop from above, no turn at landing.
    bArrived = 1;
    bFirstLanding = 0;
}

HRESULT BossMonster::Init() {
    const BossMonsterParameters& p = BossMonsterParams;
    CopyCommonKeys(p);
    vx_run_ground = p.vx_run_ground;

    namespace A = BossMonsterAnim;
    const AnimParams* anims = BossMonsterAnims;
    CopyCommonRecords(anims, {A::Fall, A::Jump, A::Turn, A::AirUp, A::Frozen, A::Knock, A::Wet, A::Dead});
    Run = LeftFirst(anims + A::Run);
    Prep = RightFirst(anims + A::Prep);
    PrepExpl = RightFirst(anims + A::PrepExpl);

    BigSnowballHeight = BigSnowballParams.Height;
    BigSnowball = BigSnowballAnims[BigSnowballAnim::BigSnowball];
    if (Direction == MonsterAction::Left) {
        bFaceRight = 0;
        bFaceLeft = 1;
        bFacingLeft = 1;
        Turn.Frame = Turn.NumFrames;
    }
    vx = 0.0;
    vy = vy_startfall;
    posy = FootY - Height;
    column = GridColumnAt(posx);
    row = BodyRowAt(FootY);
    StartRow = row;
    return 0;
}

void BossMonster::Update() {
    const double dt = fStepTime;
    Monster::Update();

    SparkDelay += dt;
    if (SparkDelay > kSparkInterval && FreezeLevel == 0.0 && !bFrozen && !bWet) {
        SparkDelay = 0.0;
        EmitSpark();
    }
    if (Prep.Left.Frame == Prep.Left.NumFrames || Prep.Right.Frame == Prep.Right.NumFrames) bArrivalPrep = 0;
    if (bCanExplode) LookForExplosionPlace(dt);
    const bool prepared =
        PrepExpl.Left.Frame == PrepExpl.Left.NumFrames || PrepExpl.Right.Frame == PrepExpl.Right.NumFrames;
    if (prepared && !bBombDone) {
        bBombRequest = 1;
        bBombDone = 1;
    }
}

void BossMonster::EmitSpark() {
    const double x = posx + GameRand() % 4 - 2;
    const double y = posy + GameRand() % 4 - 2 - kFuseAbove;
    const int direction = GameRand() % 360;
    const double speed = (GameRand() % 3 + 4) * 0.1;
    ParticleMotion motion{CosTable[direction] * speed, SinTable[direction] * speed};
    motion.MaxVy = 10.0;
    const ParticleFade fade{255.0, static_cast<double>(GameRand() % 5 + 12), -1};
    EmitParticle(Effects.BossMonsterSparkParticles, BossMonsterAnims[BossMonsterAnim::Spark], x, y, &motion, nullptr,
                 nullptr, &fade);
}

void BossMonster::LookForExplosionPlace(double dt) {
    if (FreezeLevel == 0.0) ExplosionDelay -= dt;
    if (ExplosionDelay > 0.0 || !OnGround || bJumping) return;
    // Firm ground under both neighbours and room on both sides.
    const bool firm = GetBlock(column - 1, row + 1) == kBlockCell && GetBlock(column + 1, row + 1) == kBlockCell;
    const bool room = GetBlock(column - 1, row) == kEmptyCell && GetBlock(column + 1, row) == kEmptyCell;
    if (!firm || !room) return;
    ExplosionDelay = 0.0;
    bPrepExplode = 1;
    bActionAnim = 1;
}

void BossMonster::RunTimers(double dt) {
    // Its climbs and drops last a number of wall turns, not a time.
    if (ToUp == 0.0 && ToDown == 0.0 && nClimbingMonsters < kMostClimbingMonsters) {
        const int r = GameRand() % ClimbDrawDivisor(dt);
        if (r == 0) ToUp = kClimbTurns;
        else if (r == 1) ToDown = kDropTurns;
    }
    if (ToUp > 0.0) HeroRow = kTopRow;
    else if (ToDown > 0.0) HeroRow = kBottomTargetRow;
}

void BossMonster::Decide() {
    if (bArrivalPrep) return;
    int action = Direction;
    if (HeroRow < row && OnGround && GroundType == 0) {
        if (bJumpUp1 && PlatformAbove(1)) {
            action = MonsterAction::JumpUp;
            ++JumpUpCount;
        } else if (bJumpUp2 && PlatformAbove(2)) {
            action = MonsterAction::TwoRowJump;
            ++JumpUpCount;
        }
    }
    SetAction(action);
}

bool BossMonster::TakesJump(int action) const {
    return action >= MonsterAction::JumpUp && action <= MonsterAction::LowHop;
}

MonsterGait BossMonster::CurrentGait() { return {&Run, &BossMonsterTextures.Run, vx_run_ground, vx_air}; }

void BossMonster::PrepareGaits(bool turning) {
    if (turning) Run.Rewind();
}

void BossMonster::OnSnowballHit() {
    Run.Rewind();
    bArrivalPrep = 0;
    // The preparation starts again once it has thawed; its delay stays run out.
    bPrepExplode = 0;
    PrepExpl.Rewind();
}

void BossMonster::ReactToWall() {
    JumpOrTurnAtWall(3);
    const bool jumps = Direction != MonsterAction::Left && Direction != MonsterAction::Right;
    if (jumps) return;
    // A random climb or drop is counted down by these turns.
    ToUp = std::max(ToUp - 1.0, 0.0);
    ToDown = std::max(ToDown - 1.0, 0.0);
}

bool BossMonster::HeldAtScreenEdges() const { return BodyRowAt(FootY) < kBottomRow; }

void BossMonster::GroundFound() {
    // Past the screen's edges the bottom floor goes on.
    if (row == kBottomRow && (column < 1 || column > kLevelColumns)) GroundY = kBottomGroundY;
}

bool BossMonster::DrawAction(double dt) {
    if (bArrivalPrep) {
        DrawFacing(&BossMonsterTextures.Prep, Prep, dt, 0);
        return true;
    }
    if (OnGround && bPrepExplode) {
        DrawFacing(&BossMonsterTextures.PrepExpl, PrepExpl, dt, 0);
        return true;
    }
    return false;
}
