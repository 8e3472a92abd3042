/*
 * Adds a standing pause and hero-facing landings to the jumping runner. On each touchdown after
 * the first, Landed either faces the hero or may start a stand. bStanding then carries the pause:
 * the dog counts as busy and DrawAction draws the stand, until EndActions sees the animation reach
 * its end.
 */
#include "monsters/DogMonster.h"

#include "engine/Random.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

const MonsterSets kDogSets = {&DogMonsterTextures.Fall, &DogMonsterTextures.Air_up, &DogMonsterTextures.Jump,
                              &DogMonsterTextures.Turn, &DogMonsterTextures.Wet,    &DogMonsterTextures.Frozen};
const RunnerSets kDogRunnerSets = {&DogMonsterTextures.Run, &DogMonsterTextures.JumpDown};

}  // namespace

DogMonster::DogMonster(double x, double y, int facing, int hunter, int wanderer)
    : JumpingRunner(MonsterKind::Dog, x, y, facing, DogMonsterParams.CollideRect_Width,
                    DogMonsterParams.CollideRect_Height, kDogSets, kDogRunnerSets, hunter, wanderer) {}

HRESULT DogMonster::Init() {
    const DogMonsterParameters& p = DogMonsterParams;
    CopyCommonKeys(p);
    RunSpeed = p.vx_run_ground;
    vy_jumpdown = p.vy_jumpdown;

    namespace A = DogMonsterAnim;
    const AnimParams* anims = DogMonsterAnims;
    CopyCommonRecords(anims, {A::Fall, A::Jump, A::Turn, A::AirUp, A::Frozen, A::Knock, A::Wet, A::Dead});
    Run = LeftFirst(anims + A::Run);
    JumpDown = RightFirst(anims + A::JumpDown);
    Stand = RightFirst(anims + A::Stand);
    Arrive();
    return 0;
}

void DogMonster::EndActions() {
    // Either side at its last frame ends the stand, whichever way the dog faces.
    if (Stand.Left.Frame == Stand.Left.NumFrames || Stand.Right.Frame == Stand.Right.NumFrames) bStanding = 0;
}

void DogMonster::Landed() {
    if (!bFirstLanding) {
        if (row == HeroRow) {
            // On the hero's row it faces him.
            Direction = posx <= HeroX ? MonsterAction::Right : MonsterAction::Left;
        } else if (GameRand() % 2 == 0) {
            // Rewound first, since a pair left at its last frame would let EndActions clear
            // bStanding at once.
            Stand.Rewind();
            bStanding = 1;
            bActionAnim = 1;
        }
    }
    // The runner's own landing follows in every case, the first one included.
    JumpingRunner::Landed();
}

bool DogMonster::DrawAction(double dt) {
    if (!OnGround || !bStanding) return false;
    DrawFacing(&DogMonsterTextures.Stand, Stand, dt, 0);
    return true;
}
