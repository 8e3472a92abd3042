#pragma once
// One snowball thrown by the hero. It flies at its throw speed, braked sideways towards
// 1 pixel a time unit but never below, falls under gravity and ends against a wall, a
// slope face, the floor, a slope surface above it while rising, a screen edge, or when
// its life time is over. A power ball, or one thrown with the longest range, trails snow
// flakes. The game tests its centre point against what it may hit, removes it once it
// is finished and draws it with Snowball::Draw: it has no animate pass.

#include "engine/GameObject.h"

class Snowball : public GameObject {
public:
    // At (x, y) with speed (vx, vy); power and range are the hero's at the throw: a power
    // of 2 makes a power ball.
    Snowball(double x, double y, double vx, double vy, double power, double range);

    // Copies the life time and the speeds of Snowball.ini.
    HRESULT Init() override;
    // One time step of length fStepTime; a step of 0 only places the collision box.
    void Update() override;
    void Draw() override {}
    // The picture of its power, centred on the ball; the arguments are not used.
    void Draw(int draw, int animate);

    // The sideways speed drops towards 1.0 (or rises towards -1.0), never past it.
    void BrakeHorizontal();
    // The surface of a slope above the ball in its column, or kNoSlopeAbove.
    void FindSlopeAbove();

    static constexpr int kNoSlopeAbove = -10000;

    double x, y;  // centre of the ball
    double vy_fall = 0.0;
    double vy_maxfall = 0.0;
    double vx_braking = 0.0;
    int GroundBelow;  // floor line below the ball, kNoGround for none
    int SlopeAbove = kNoSlopeAbove;
    // Working values of the sideways scan.
    int ProbeX = 0;
    int ProbeColumn = 0;
    int ProbeRow = 0;
    int ProbeResult = 0;
    double LifeTime = 0.0;
    int Life = 0;
    int Power;  // 1 a normal ball, 2 a power ball
    double Range;
    double TrailTime = 0.0;

private:
    void EmitTrail();
    // The sideways move of one step, d, against the first slope or wall ahead.
    void MoveSideways(double d);
    void FallOrRise(double dt);
    void UpdateCollideRect();
};
