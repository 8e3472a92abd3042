// Drawing a monster, the same in every kind: the first state that holds picks the
// record (frozen, wet, the crouch of a jump, on the ground, in the air). Both passes run
// it, and some states change here in both: the freeze display follows FreezeLevel, and
// the turn advances toward the facing the monster holds. So the animate pass must run
// after every step, paused ones too.

#include <algorithm>

#include "engine/GameState.h"
#include "gamedata/TextureTables.h"
#include "monsters/Monster.h"

void Monster::DrawFacing(const TextureSet* set, AnimPair& pair, double dt, int loop) {
    DrawAnimation(*set, &pair.Facing(bFacingLeft), posx, posy, dt, bDrawPass, loop, -1.0, bFacingLeft, 1, 1);
}

void Monster::Draw() {
    const int draw = bDrawPass;
    const double dt = bDrawPass ? 0.0 : fStepTime;

    if (FreezeLevel > 0.0) {
        for (AnimParams* frozen : {&FrozenAnim.Left, &FrozenAnim.Right})
            frozen->Frame = std::min(FreezeLevel / Freeze_AnimStep, static_cast<double>(frozen->NumFrames));
        // The big snowball's frame turns with its rolling (Move).
        if (bFrozen)
            DrawAnimation(BigSnowballTextures.BigSnowball, &BigSnowball, posx, FootY - BigSnowballHeight, 0.0, draw, 1,
                          -1.0, 0, 1, 1);
        else
            DrawFacing(sets.Frozen, FrozenAnim, 0.0, 0);
        return;
    }
    if (bWet) {
        DrawFacing(sets.Wet, Wet, dt, 0);
        return;
    }
    if (bJumping) {
        DrawFacing(sets.Jump, Jump, dt, 0);
        return;
    }
    if (!OnGround) {
        if (vy > 0.0) DrawFacing(sets.Fall, Fall, dt, 1);
        else DrawFacing(sets.Air_up, AirUp, dt, 0);
        return;
    }

    // On the ground: the gait of the facing, or the turn toward it, never mirrored.
    const MonsterGait gait = CurrentGait();
    const double faced = bFaceLeft ? Turn.NumFrames : 0.0;
    if (Turn.Frame == faced) {
        DrawAnimation(*gait.set, &gait.anim->Facing(bFaceLeft), posx, posy, 0.0, draw, 1, -1.0, bFaceLeft, 1, 1);
        return;
    }
    const double turned = dt * Turn.AnimSpeed;
    Turn.Frame = bFaceLeft ? std::min(Turn.Frame + turned, faced) : std::max(Turn.Frame - turned, 0.0);
    DrawAnimation(*sets.Turn, &Turn, posx, posy, 0.0, draw, 0, -1.0, 0, 1, 1);
}
