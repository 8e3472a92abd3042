#pragma once
// The fireball and the fire splinters it bursts into. The bag boss's fire jumps rain
// fireballs (the boss rules make them); a fireball falls under gravity trailing fire
// glows, and one of the falling kind (type 2) sways its trail from side to side. When it
// is done the game bursts it into splinters: small coloured sparks that fly out, slow
// down, shrink and pale to white until they vanish. A fireball kills the hero it
// touches; the splinters are only a sight.

#include "monsters/Projectile.h"

class Fireball : public Projectile {
public:
    // type 0 and 1 plain (drawn as is and mirrored), 2 falling with a swaying trail
    // (drawn turned to point down); mayLand: walls, slopes and the ground end it.
    Fireball(double x, double y, double vx, double vy, int life, int type, int mayLand);

    // Copies Fireball.ini's keys and the Head record; a falling one draws its own fall
    // and the sway of its trail.
    HRESULT Init() override;
    void Update() override;
    void Draw() override;

    int Type;
    double AddDelay = 0.0;  // between two trail glows
    TrailKeys Trail;
    double TrailTime = 10.0;
    double WobbleAmp = 13.0;  // the sway of a falling one's trail, dying away
    double WobblePhase = 0.0;
    AnimParams Head;

private:
    void EmitTrail();
};

// A spark of a burst fireball: it neither lives by time nor lands.
class FireSplinter : public Projectile {
public:
    // Draws its shrink rate.
    FireSplinter(double x, double y, double vx, double vy);

    // Copies the [FIRESPLINTER] keys and the Head record and picks one of the four
    // colours.
    HRESULT Init() override;
    void Update() override;
    void Draw() override;

    double Size = 1.0;  // it is done at 0.1
    double Shrink;
    double AddDelay = 0.0;
    double TrailTime = 10.0;
    double red = 0.0, green = 0.0, blue = 0.0;  // drifting to white
    double vcolorfade = 0.0;
    double Spin = 2.0;
    AnimParams Head;

private:
    void EmitTrail();
};

// A trail glow's spin: its angle, and a slow turn either way.
ParticleSpin DrawTrailSpin();
