#pragma once
// The red monster (kind 0), the basic walker. It runs on the hero's floor and walks
// elsewhere, hops or jumps over low walls and turns at high ones, jumps up through the
// platform above when the hero is higher, and climbs and drops at random. Two flags of
// its object code make it roll: from a slope on to the next ledge edge or wall, and
// with both, whenever it is on the hero's row.

#include "monsters/Monster.h"

class RedMonster : public Monster {
public:
    RedMonster(double x, double y, int facing, int rollOnSlopes, int rollAtHero);

    // Copies RedMonster.ini's keys and records, then drops in from above its cell.
    HRESULT Init() override;

    int bWalk = 0;  // the slow gait, chosen at every landing
    double vx_run_ground = 0.0;
    double vx_walk_ground = 0.0;
    double vx_roll_ground = 0.0;
    AnimPair Run, Walk, Roll;
    int bRollOnSlopes;
    int bRollAtHero;

protected:
    void Decide() override;
    MonsterGait CurrentGait() override;
    void PrepareGaits(bool turning) override;
    void ResetRunningFrames() override { Run.Rewind(); }
    void OnSnowballHit() override { Run.Rewind(); }
    bool ClimbsAtRandom() const override { return true; }
    void StoppedAtWall() override { bRoll = 0; }
    void Landed() override;

private:
    void UpdateRollState();
};
