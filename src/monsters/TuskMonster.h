#pragma once
// The tusk (kind 4), a runner that charges: standing on the hero's row with an open
// cell ahead, it crouches (FlyJump) and flies level along its floor at its charge
// speed, without gravity and whatever the hero does, until it hits a wall; there it
// crashes (Land) and runs on. It also jumps up through platforms and over walls like
// the red monster, but takes no part in the random climbs.

#include "monsters/Monster.h"

class TuskMonster : public Monster {
public:
    TuskMonster(double x, double y, int facing);

    // Copies Monster_Tusk.ini's keys and records, then drops in from above its cell.
    HRESULT Init() override;
    // Takes the charge (8) besides the common codes.
    void SetAction(int action) override;

    double vx_ground = 0.0;
    double vx_fly = 0.0;  // the charge
    AnimPair Fly, FlyJump, Land, Run;
    int bFlyStart = 0;  // the FlyJump animation plays
    int bLanding = 0;  // the charge hit a wall and the Land animation plays

protected:
    void Decide() override;
    MonsterGait CurrentGait() override;
    void PrepareGaits(bool turning) override;
    void ResetRunningFrames() override { Run.Rewind(); }
    void OnSnowballHit() override;
    bool HoldsAction() const override { return bFlyStart || bFlying; }
    void EndActions() override;
    bool InChargeFlight() const override { return bFlying != 0; }
    void ReactToWall() override;
    bool DrawAction(double dt) override;
};
