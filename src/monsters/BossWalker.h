#pragma once
// The footing of the bosses that stand on the floors, the bag and the teapot: the
// monsters' grid step without an arrival and without a frozen state. It moves the boss
// sideways against walls and slopes, holds it on the screen, finds the ground under its
// centre on every row, lets its feet follow a slope, brings it back in at the top when
// it fell out at the bottom, and lets it fall and land. Each boss says what a wall, a
// landing and a take-off mean to it.

#include "engine/GameObject.h"

class BossWalker : public GameObject {
public:
    double FootY = 0.0;  // posy = FootY - Height
    int GroundY = 0;  // the ground line found below, 1539 for none
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
    double vy_startfall = 0.0;

protected:
    // x is the centre and footY the feet, on the middle of the boss's cell's bottom edge.
    BossWalker(double x, double footY, int collideWidth, int collideHeight);

    // One grid step of length dt with the boss's vx.
    void Walk(double dt);
    // The box, from the feet up.
    void UpdateCollideRect();
    // A puff of smoke a few pixels beside (x, y), rising, growing, turning and fading
    // from `alpha` (0 to 255).
    void EmitSmokePuff(ParticleList& list, const AnimParams& record, double x, double y, double alpha);

    // A wall face stopped it moving right (or left).
    virtual void StoppedAtWall(bool /*right*/) {}
    // Held at the screen's left (or right) edge.
    virtual void HeldAtEdge(bool /*right*/) {}
    // Falling onto the ground it stands over: whether it passes through this once.
    virtual bool PassesGround() { return false; }
    // Landed, and whether it came down from the air.
    virtual void Landed(bool /*fromAir*/) {}
    // In the air at the end of the step.
    virtual void Airborne() {}

private:
    void MoveSideways(double d);
    void HoldOnScreen();
    void MoveVertically(double dt);
};
