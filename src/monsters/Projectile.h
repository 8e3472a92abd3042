#pragma once
// What the flying shots share: the fireball, the bubble ball and the tornado's bullet.
// Each has a position and a speed of its own, is braked sideways, falls under its own
// gravity up to a limit, lives a while and ends at the screen's sides or below it; one
// that may land also ends on the first wall, slope or ground it meets. The ground is
// searched in the grid column that every step keeps up to date.

#include "engine/GameObject.h"
#include "gamedata/Parameters.h"

// The trail keys of Fireball.ini and Bubbleball.ini: a glow's starting size and growth,
// its starting alpha and fade.
struct TrailKeys {
    double start_scale = 0.0;
    double vscale = 0.0;
    double start_alpha = 0.0;
    double valpha = 0.0;

    static TrailKeys Of(const FireballParameters& p) { return {p.start_scale, p.vscale, p.start_alpha, p.valpha}; }
};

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

    // Copies the fall and braking keys of the shot's settings.
    template <class Params>
    void CopyFlightKeys(const Params& p) {
        vy_fall = p.vy_fall;
        vy_maxfall = p.vy_maxfall;
        vx_braking = p.vx_braking;
    }
    // One step of flight of length dt (not 0): the life, the move sideways, the screen's
    // sides, the ground, the fall and the bottom.
    void Fly(double dt);
    // The collision box, centred on the shot.
    void UpdateRect();

private:
    void KeepCell();
};
