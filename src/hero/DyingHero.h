#pragma once
// The hero's body after a death: thrown up and to a side, it falls under its own
// gravity, bounces off the sides and the top of the screen and drops out at the
// bottom, spinning through its Death animation. It never meets a block. The game makes
// one at a death, steps it, and once it is below the screen respawns the hero or ends
// the game.

#include "engine/GameObject.h"
#include "engine/Texture.h"

class DyingHero : public GameObject {
public:
    // At the dead hero's place, with the throw the game drew. Draws the body's friction
    // from the game's generator.
    DyingHero(double x, double y, double vx, double vy);

    // Takes the fall from Hero.ini [HERODEATH] and the hero's Death animation: 0.
    HRESULT Init() override;
    // One time step of length fStepTime; a step of 0 (a paused game) moves nothing.
    void Update() override;
    // The animate pass advances the animation; the render pass draws it.
    void Draw() override;

    double Friction = 0.0;  // loss of horizontal speed per time unit
    double vy_fall = 0.0;   // gravity per time unit
    double vy_maxfall = 0.0;
    AnimParams DeathAnim;
};
