#pragma once
// The bubble ball: the spit of the green monsters, and the shot of the teapot and the
// balloon bosses (the game's rules make it, from the request flags). It flies under
// gravity with its own fall settings, trails tinted bubbles, is drawn turned along its
// flight and ends like a fireball; one spat without landing starts landing once it is
// down on the bottom rows. The game bursts it into bubbles when it is done; it kills
// the hero it touches.

#include "monsters/Projectile.h"

class Bubbleball : public Projectile {
public:
    Bubbleball(double x, double y, double vx, double vy, double vy_fall, double vy_maxfall, double vx_braking,
               int life, int mayLand);

    // Copies Bubbleball.ini's AddDelay (and its trail keys, which change nothing) and the
    // Head record.
    HRESULT Init() override;
    void Update() override;
    void Draw() override;

    double TrailTime = 10.0;
    double AddDelay = 0.0;  // between two puffs of trail bubbles
    TrailKeys Trail;  // copied, and changing nothing: the bubbles keep their own look
    double Heading = 0.0;  // radians, counter-clockwise from pointing up
    AnimParams Head;

private:
    void EmitTrail();
    void TurnToHeading();
};

// The tint of a bubble (a trail bubble or a burst one) for rand % 4: pink, blue, green
// or white, as 0xRRGGBB.
int BubbleTint(int pick);
