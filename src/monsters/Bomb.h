#pragma once
// A bomb: the bomber's, planted ahead of it, and the boss minion's, which the minion
// turns into. Both are the same object with their own fuse and picture: the fuse burns
// for Life time units, then the bomb explodes in three stages 15 units apart, its box
// widening from 30 to 60 to 90 pixels, and it is finished 10 units into the last. The
// game makes each stage's blast when bNewStage is raised, clears it and removes the
// finished bomb; the hero death rule decides what the box kills.

#include "engine/GameObject.h"
#include "engine/Texture.h"

class Bomb : public GameObject {
public:
    // Copies the Bomb record.
    HRESULT Init() override;
    // One time step; a step of length 0 still sizes and places the box.
    void Update() override;
    // The fizzing bomb, until it is lit.
    void Draw() override;

    double FuseTime = 0.0;
    int Life;
    int bFacingRight;
    double EndTime;  // how long the last stage lasts
    int bLit = 0;
    double StageTime = 0.0;  // left in the current stage
    int Stage = 0;           // 0 burning, then 1 to 3
    int bNewStage = 0;       // cleared by the game once it has made the stage's blast
    AnimParams Anim;  // the Bomb record

protected:
    // Centred on (x, y); facingRight 0 draws the picture mirrored.
    Bomb(double x, double y, int life, int facingRight, const AnimParams& record, const TextureSet& picture);

private:
    void UpdateCollideRect();

    const AnimParams& record;
    const TextureSet& picture;
};

// The bomb a bomber plants: harmless until lit.
class BomberBomb : public Bomb {
public:
    BomberBomb(double x, double y, int life, int facingRight);
};

// The bomb a boss minion turns into: deadly lit or not.
class BossMonsterBomb : public Bomb {
public:
    BossMonsterBomb(double x, double y, int life, int facingRight);
};
