#pragma once
// The bird (kind 3), the flyer that hops in long flights: it sits on a floor for a
// while, takes off with a jump of random strength, flies level at a random speed while
// its light gravity brings it down again, turns at walls in the air and lands. It does
// not walk, jumps onto no platform and takes no part in the random climbs. Once a
// snowball has hit it, it no longer leaves the screen and lands on slopes too.

#include "monsters/Monster.h"

class BirdMonster : public Monster {
public:
    // Draws RestDelay, then the flight's and the take-off's speed factors.
    BirdMonster(double x, double y, int facing);

    // Copies Monster_Bird.ini's keys and records, then drops in from above its cell.
    HRESULT Init() override;
    void Draw() override;
    // 0 and 1 fly (once turned), 2 takes off from the ground.
    void SetAction(int action) override;

    AnimPair Fly, Stand;
    int bHit = 0;  // a snowball has hit it once
    int bResting = 1;  // it sits and waits
    double RestTime = 0.0;  // on the ground since the last take-off
    double RestDelay;
    double FlySpeedFactor;  // 0.8 to 1.2, drawn again at every take-off
    double JumpSpeedFactor;

protected:
    void Decide() override;
    MonsterGait CurrentGait() override;
    void PrepareGaits(bool /*turning*/) override {}
    void ResetRunningFrames() override {}
    void OnSnowballHit() override;
    // Its freeze melts only while it sits on a floor.
    bool Melts() const override { return OnGround != 0; }
    bool SlidesOnSlopes() const override { return false; }
    void ReactToWall() override;
    void TakeOff() override;
    void LeaveAtBottom() override;
    bool SeesSlopes() const override { return bHit != 0; }

private:
    void DrawFlightSpeeds();
};
