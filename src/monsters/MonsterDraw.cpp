// Drawing a monster, the same in every kind: the first state that holds picks the
// record (frozen, wet, the crouch of a jump, the kind's own actions, in the air, on the
// ground). Both passes run it, and some states change here in both: the freeze display
// follows FreezeLevel, and the turn advances toward the facing the monster holds. So the
// animate pass must run after every step, paused ones too.

#include <algorithm>

#include "engine/GameState.h"
#include "gamedata/TextureTables.h"
#include "monsters/Monster.h"

void Monster::DrawFacing(const TextureSet* set, AnimPair& pair, double dt, int loop) {
    DrawAnimation(*set, &pair.Facing(bFacingLeft), posx, posy, dt, bDrawPass, loop, -1.0, bFacingLeft, 1, 1);
}

bool Monster::DrawFrozen() {
    if (FreezeLevel <= 0.0) return false;
    for (AnimParams* frozen : {&FrozenAnim.Left, &FrozenAnim.Right})
        frozen->Frame = std::min(FreezeLevel / Freeze_AnimStep, static_cast<double>(frozen->NumFrames));
    // The big snowball's frame turns with its rolling (Move).
    if (bFrozen)
        DrawAnimation(BigSnowballTextures.BigSnowball, &BigSnowball, posx, FootY - BigSnowballHeight, 0.0, bDrawPass,
                      1, -1.0, 0, 1, 1);
    else
        DrawFacing(sets.Frozen, FrozenAnim, 0.0, 0);
    return true;
}

void Monster::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    if (DrawFrozen()) return;
    if (bWet) {
        DrawFacing(sets.Wet, Wet, dt, 0);
        return;
    }
    if (bJumping) {
        const MonsterAnim crouch = Crouch();
        DrawFacing(crouch.set, *crouch.pair, dt, 0);
        return;
    }
    if (DrawAction(dt)) return;
    if (!OnGround) {
        if (vy > 0.0) DrawFacing(sets.Fall, Fall, dt, 1);
        else DrawFacing(sets.Air_up, AirUp, dt, 0);
        return;
    }
    DrawOnGround(dt);
}

void Monster::DrawOnGround(double dt) {
    const MonsterGait gait = CurrentGait();
    DrawTurnOr(gait.set, *gait.anim, dt, 0.0);
}

void Monster::DrawTurnOr(const TextureSet* set, AnimPair& pair, double dt, double pairDt) {
    // The looping pair in the facing held, or the turn toward it, never mirrored.
    const double faced = bFaceLeft ? Turn.NumFrames : 0.0;
    if (Turn.Frame == faced) {
        DrawAnimation(*set, &pair.Facing(bFaceLeft), posx, posy, pairDt, bDrawPass, 1, -1.0, bFaceLeft, 1, 1);
        return;
    }
    const double turned = dt * Turn.AnimSpeed;
    Turn.Frame = bFaceLeft ? std::min(Turn.Frame + turned, faced) : std::max(Turn.Frame - turned, 0.0);
    DrawAnimation(*sets.Turn, &Turn, posx, posy, 0.0, bDrawPass, 0, -1.0, 0, 1, 1);
}
