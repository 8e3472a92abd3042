/*
 * Adds bomb planting and wall hopping to the running and jumping of JumpingRunner. RunTimers
 * counts SetBombDelay down and, below zero, lets PlantWhenReady look for a spot and start the two
 * planting animations. DrawAction plays them, and EndActions turns their end into bBombRequest.
 * The flag bSettingBomb links these steps: while it is set the bomber is busy, and clearing it
 * early drops the bomb.
 */
#include "monsters/BomberMonster.h"

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/RuleGlobals.h"

namespace {

// The next bomb waits 300 to 1200 time units.
constexpr int kSetBombSpan = 901;
constexpr int kShortestSetBomb = 300;
// More bombs than this on the field, and the bomber waits again.
constexpr int kMostBombsOnField = 2;
// The bomb is drawn dropping this far ahead of the bomber, where the game lays it.
constexpr double kBombAhead = 24.0;
// One wall in this many tempts a wall-hopping bomber over it.
constexpr int kWallHopChance = 10;
// The wanderer goes down after two climbs in a row.
constexpr int kWandererClimbs = 2;
// Columns count from 1, and ReactToWall uses both limits to refuse a hop out of the level's side.
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = kLevelColumns;

const MonsterSets kBomberSets = {&BomberMonsterTextures.Fall, &BomberMonsterTextures.Air_up,
                                 &BomberMonsterTextures.Jump, &BomberMonsterTextures.Turn,
                                 &BomberMonsterTextures.Wet,  &BomberMonsterTextures.Frozen};
const RunnerSets kBomberRunnerSets = {&BomberMonsterTextures.Run, &BomberMonsterTextures.JumpDown};

double DrawSetBombDelay() { return GameRand() % kSetBombSpan + kShortestSetBomb; }

}  // namespace

BomberMonster::BomberMonster(double x, double y, int facing, int hunter, int wallHops, int wanderer)
    : JumpingRunner(MonsterKind::Bomber, x, y, facing, BomberMonsterParams.CollideRect_Width,
                    BomberMonsterParams.CollideRect_Height, kBomberSets, kBomberRunnerSets, hunter, wanderer),
      bWallHops(wallHops),
      SetBombDelay(DrawSetBombDelay()) {}

HRESULT BomberMonster::Init() {
    const BomberMonsterParameters& p = BomberMonsterParams;
    CopyCommonKeys(p);
    RunSpeed = p.vx_ground;
    vy_jumpdown = p.vy_jumpdown;

    namespace A = BomberMonsterAnim;
    const AnimParams* anims = BomberMonsterAnims;
    CopyCommonRecords(anims, {A::Fall, A::Jump, A::Turn, A::AirUp, A::Frozen, A::Knock, A::Wet, A::Dead});
    Run = LeftFirst(anims + A::Run);
    JumpDown = RightFirst(anims + A::JumpDown);
    SetBomb = RightFirst(anims + A::SetBomb);
    BombDrop = RightFirst(anims + A::BombDrop);
    Arrive();
    return 0;
}

int BomberMonster::WandererClimbs() const { return kWandererClimbs; }

void BomberMonster::OnSnowballHit() {
    JumpingRunner::OnSnowballHit();
    // A plant cut short raises no request.
    bSettingBomb = 0;
}

void BomberMonster::RunTimers(double dt) {
    // The delay goes on falling below zero until PlantWhenReady draws a new one, so a bomber that
    // is kept from planting stays ready.
    SetBombDelay -= dt;
    if (SetBombDelay < 0.0) PlantWhenReady();
    JumpingRunner::RunTimers(dt);
}

// Facing left in column 10, row 5, it looks at columns 9 and 8: both need a block in row 6 and an
// empty cell in row 5.
bool BomberMonster::GoodBombSpot() const {
    const int side = bFacingLeft ? -1 : 1;
    for (int k = 1; k <= 2; ++k) {
        const int c = column + side * k;
        if (GetBlock(c, row + 1) != kBlockCell || GetBlock(c, row) != kEmptyCell) return false;
    }
    return true;
}

void BomberMonster::PlantWhenReady() {
    bBombSpot = GoodBombSpot() ? 1 : 0;
    // Without a spot, or while it cannot plant, it tries again every step.
    if (!bBombSpot) return;
    // The count is tested after the spot, so a full field costs the bomber a whole new delay,
    // while a bad spot costs it nothing.
    if (BombsNum > kMostBombsOnField) {
        SetBombDelay = DrawSetBombDelay();
        return;
    }
    // A turn, a jump or a GroundType other than 0 puts the plant off without a new delay, so the
    // next step tries again.
    if (!TurnAtEnd() || !OnGround || bJumping || GroundType != 0) return;
    SetBomb.Rewind();
    BombDrop.Rewind();
    SetBombDelay = DrawSetBombDelay();
    bSettingBomb = 1;
    bActionAnim = 1;
}

// The two animations may end at different times, so both must have played. Clearing the flag after
// the request keeps later calls from asking for a second bomb.
void BomberMonster::EndActions() {
    if (!Played(SetBomb) || !Played(BombDrop)) return;
    if (bSettingBomb) bBombRequest = 1;
    bSettingBomb = 0;
}

void BomberMonster::ReactToWall() {
    using namespace MonsterAction;
    const int c = column, r = row;
    // The random number is drawn for wall-hopping bombers alone, since the flag is tested first.
    if (bWallHops && GameRand() % kWallHopChance == 0) {
        // The cell above the wall and the cell above the bomber must both be empty, or the hop
        // would have no room.
        const bool overRight = Direction == Right && GetBlock(c + 1, r - 1) == kEmptyCell &&
                               GetBlock(c, r - 1) == kEmptyCell && c < kLastColumn;
        const bool overLeft = Direction == Left && GetBlock(c - 1, r - 1) == kEmptyCell &&
                              GetBlock(c, r - 1) == kEmptyCell && c > kFirstColumn;
        if (overRight || overLeft) Direction = LowHop;
    }
    // Tested after the hop was chosen, so that the turn below does not overwrite LowHop. In the
    // air the direction is left alone too.
    const bool jumps = Direction == HighWallJump || Direction == HighestWallJump || Direction == LowHop;
    if (!jumps && OnGround) {
        if (OnWallRight) Direction = Left;
        if (OnWallLeft) Direction = Right;
    }
}

bool BomberMonster::DrawAction(double dt) {
    if (!OnGround || !bSettingBomb) return false;
    const int left = bFacingLeft;
    const double ahead = left ? posx - kBombAhead : posx + kBombAhead;
    // The time passed to these two draws moves BombDrop and SetBomb on towards the end that
    // EndActions waits for.
    DrawAnimation(BomberMonsterTextures.BombDrop, &BombDrop.Facing(left), ahead, posy, dt, bDrawPass, 0, -1.0, left,
                  1, 1);
    DrawFacing(&BomberMonsterTextures.SetBomb, SetBomb, dt, 0);
    return true;
}
