/*
 * Runs a bomb from its burning fuse through its explosion and keeps its collision box in step.
 * FuseTime counts up past Life and lights the bomb, StageTime then counts down from stage to
 * stage, and EndTime runs out the last one. Init must come before Draw, which plays the copy in
 * Anim.
 */
#include "monsters/Bomb.h"

#include "engine/GameState.h"
#include "gamedata/TextureTables.h"

namespace {

// Each stage of the explosion lasts this long; the last ends sooner.
constexpr double kStageLength = 15.0;
constexpr double kLastStageLength = 10.0;
constexpr int kLastStage = 3;
// The box widens by this much a stage, once the stage has run this long.
constexpr int kBoxStep = 30;
constexpr double kWidenBelow = 10.0;

}  // namespace

// The record and the picture are held by reference, so the tables they come from must outlive the
// bomb.
Bomb::Bomb(double x, double y, int life, int facingRight, const AnimParams& bombRecord, const TextureSet& bombPicture)
    : Life(life), bFacingRight(facingRight), EndTime(kLastStageLength), record(bombRecord), picture(bombPicture) {
    posx = x;
    posy = y;
    CollideRect_Width = kBoxStep;
    CollideRect_Height = kBoxStep;
    UpdateCollideRect();
}

HRESULT Bomb::Init() {
    Anim = record;
    return 0;
}

void Bomb::Update() {
    const double dt = fStepTime;
    if (dt != 0.0) {
        FuseTime += dt;
        if (FuseTime > Life) bLit = 1;
        if (Stage == kLastStage) {
            // StageTime stands still at 15 from here on, so the box is not widened a fourth time.
            EndTime -= dt;
            if (EndTime <= 0.0) bFinished = 1;
        } else if (bLit) {
            // StageTime starts at 0, so the step that lights the bomb also begins stage 1.
            StageTime -= dt;
            if (StageTime <= 0.0) {
                ++Stage;
                // Counts down from 15, so the box widens once more than 5 units of the stage have
                // passed.
                StageTime = kStageLength;
                bNewStage = 1;
            }
        }
    }
    // The blast reaches further a little after each stage has begun.
    if (StageTime < kWidenBelow) CollideRect_Width = (Stage + 1) * kBoxStep;
    UpdateCollideRect();
}

void Bomb::UpdateCollideRect() {
    const int w = CollideRect_Width / 2, h = CollideRect_Height / 2;
    CollideRect = RECT{static_cast<int>(posx - w), static_cast<int>(posy - h), static_cast<int>(posx + w),
                       static_cast<int>(posy + h)};
}

void Bomb::Draw() {
    if (bLit) return;
    const double dt = bDrawPass ? 0.0 : fStepTime;
    DrawAnimation(picture, &Anim, posx, posy, dt, bDrawPass, 1, -1.0, bFacingRight ? 0 : 1, 1, 1);
}

BomberBomb::BomberBomb(double x, double y, int life, int facingRight)
    : Bomb(x, y, life, facingRight, BomberBombAnims[BombAnim::Bomb], BomberBombTextures.Bomb) {}

BossMonsterBomb::BossMonsterBomb(double x, double y, int life, int facingRight)
    : Bomb(x, y, life, facingRight, BossMonsterBombAnims[BombAnim::Bomb], BossMonsterBombTextures.Bomb) {}
