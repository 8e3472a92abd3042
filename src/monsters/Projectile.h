#pragma once
// What the flying shots share: the fireball, the bubble ball and the tornado's bullet.
// Each has a position and a speed of its own, is braked sideways, falls under its own
// gravity up to a limit, lives a while and ends at the screen's sides or below it; one
// that may land also ends on the first wall, slope or ground it meets. The ground is
// searched in the grid column that every step keeps up to date.

#include "engine/GameObject.h"

class Projectile : public GameObject {
public:
    // vx braked toward 0 by vx_braking per time unit, never past it.
    void ApplyBraking();
    // The ground line under the shot in its grid column into GroundLine.
    void FindProjectileGround();

    double x, y;  // the centre
    double vy_fall = 0.0;
    double vy_maxfall = 0.0;
    double vx_braking = 0.0;
    int Life;
    double LifeTime = 0.0;
    int bMayLand;  // walls, slopes and the ground end it
    int GroundLine = 0;  // kNoGround when there is none

protected:
    Projectile(double x, double y, double vx, double vy, int life, int mayLand, int collideWidth, int collideHeight);

    // One step of flight of length dt (not 0): the life, the move sideways, the screen's
    // sides, the ground, the fall and the bottom.
    void Fly(double dt);
    // The collision box, centred on the shot.
    void UpdateRect();

private:
    void KeepCell();
};
