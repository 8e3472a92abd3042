#pragma once
// A crate of the current world that falls from high above onto a floor spot of the
// level, lands with a thud and a shake, and waits there until a snowball bursts it into
// a power-up. On its way down it falls through every platform above its spot.

#include <array>

#include "engine/GameObject.h"
#include "engine/Texture.h"

class BonusBox : public GameObject {
public:
    // The spot it will stand on: (x, footY) is the middle of its bottom. The world
    // gives its height, Bonus.ini [BONUSBOX] its box.
    BonusBox(double x, double footY);

    // Copies its fall and the landing records, and lifts it 560 px above its spot: 0.
    HRESULT Init() override;
    // One time step of the fall; a step of 0 changes nothing.
    void Update() override;
    // The world's box: its Fly picture while it falls, its Landing animation once down
    // (resting on the last frame). A world outside the four draws nothing.
    void Draw() override;

    // The floor below the bottom into GroundY (kNoGround when none); rows above the
    // spot's do not count until the box has come down to it.
    void FindGround();

    double x = 0.0;  // the centre
    double y = 0.0;  // FootY - Height
    double vy_fall = 0.0;  // copies of Bonus.ini [BONUSBOX]
    double vy_maxfall = 0.0;
    double FootY = 0.0;  // the bottom
    int GroundY = 0;
    // Working values of a step.
    int ProbeX = 0;
    int ProbeColumn = 0;
    int ProbeRow = 0;
    int ProbeResult = 0;
    std::array<AnimParams, 4> Landing{};  // one per world's box
    int TargetRow = 0;  // the grid row of its spot
    int bArrived = 0;   // it has come down to TargetRow

private:
    void UpdateCollideRect();
};
