#pragma once
// A boss minion in flight: thrown by its boss, it flies on an arc, braking sideways to a
// slow drift, bounces off walls and the screen's edges, and for a short while passes
// through platforms and slopes (never through the bottom floor). The step after it
// stands on the ground it is finished, and the game puts a walking minion in its place.
// It always faces left.

#include "engine/GameObject.h"
#include "engine/Texture.h"

class BossMonsterFly : public GameObject {
public:
    // At the thrower's (x, y), the top of its picture, with the throw's speed.
    BossMonsterFly(double x, double y, double vx, double vy);

    // Copies BossMonsterFly.ini's fall; the thrower copies the Fly pair in.
    HRESULT Init() override;
    void Update() override;
    void Draw() override;

    double FootY;  // posy = FootY - Height
    int GroundY = 0;
    double Brake;  // sideways slowing a time unit
    double vy_fall = 0.0;
    double vy_maxfall = 0.0;
    double PassTime;  // left of the time it passes through platforms
    int bPassThrough = 1;
    AnimPair Fly;

private:
    void SlowDown(double dt);
    void MoveSideways(double d);
    void MoveVertically(double dt);
    void UpdateCollideRect();
};
