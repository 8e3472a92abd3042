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

// What the pixel scan of a flying ball at (x, y), moving right or left, meets first in
// its row: the surface of a slope at the ball's height, or the face of a wall (a block
// beside an empty cell with a block above or below it, seen from either side of the
// edge); `limit` is the x of that surface or face, and `stopAt` where the ball stops
// against it (a pixel short of a wall on the right). `probe`, `column` and `row` are
// where the scan ended. Nothing up to the screen's edge leaves `found` false.
struct BallObstacle {
    bool found = false;
    int probe = 0;
    int column = 0;
    int row = 0;
    int limit = 0;
    int stopAt = 0;
};
BallObstacle FindBallObstacle(const TileGrid& level, double x, double y, bool right);
// Whether a ball at x moving d reaches the obstacle in this step from its own side; one
// already past the limit flies on.
bool BallReaches(const BallObstacle& obstacle, double x, double d);
