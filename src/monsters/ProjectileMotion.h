#pragma once
// What every flying projectile shares (the hero's snowball, the fireball, the bubble
// ball and the tornado's bullet): the search for the ground line below it, and the
// slowing of its sideways speed.

#include "gamedata/Level.h"

// The ground line under a projectile at (x, y) in grid column `column` of `level`: the
// first block top or slope surface at or below it with an empty cell above it;
// kNoGround when there is none, and for y outside the screen's band above the last
// floor (0 to 539, both ends excluded).
int FindProjectileGround(const TileGrid& level, int column, double x, double y);

// vx slowed towards 0 by `braking` per time unit over a step of dt, never past 0.
double ApplyBraking(double vx, double braking, double dt);
