#pragma once
// The boss minion (kind 7), a small walking bomb with a lit fuse. The game puts one in
// the monster list where a thrown minion landed, with what its boss allows: whether it
// climbs one row or two towards the hero, and whether it explodes. It plays its arrival
// first, walks at one speed, turns only at walls and trails fuse sparks; one allowed to
// explode waits for firm ground with free cells either side, plays its preparation and
// asks the game for its bomb. Otherwise it freezes, rolls and bursts like any monster.
// On the bottom floor the screen's edges do not hold it: it walks off the screen and
// the game takes it away.

#include "monsters/Monster.h"

class BossMonster : public Monster {
public:
    // x is the centre, footY the ground line under it; direction 0 left, 1 right.
    BossMonster(double x, double footY, int direction, int jumpUp1, int jumpUp2, int canExplode);

    // Copies BossMonster.ini's keys and records; it lands where it was made.
    HRESULT Init() override;
    void Update() override;

    int bArrivalPrep = 1;  // the arrival plays
    int bJumpUp1;  // may climb onto the platform one row up (the game may clear it)
    int bJumpUp2;  // two rows up
    int JumpUpCount = 0;  // climbs taken
    int bCanExplode;
    double SparkDelay = 0.0;
    double ExplosionDelay;  // before it looks for a place to explode
    int bPrepExplode = 0;
    int bBombDone = 0;  // the bomb request is raised once
    double vx_run_ground = 0.0;
    AnimPair Run, Prep, PrepExpl;

protected:
    void Decide() override;
    MonsterGait CurrentGait() override;
    void PrepareGaits(bool turning) override;
    void ResetRunningFrames() override { Run.Rewind(); }
    void OnSnowballHit() override;
    bool TakesJump(int action) const override;
    void RunTimers(double dt) override;
    bool HoldsAction() const override { return bPrepExplode != 0; }
    void ReactToWall() override;
    void StoppedAtWall() override { vx = 0.0; }
    bool HeldAtScreenEdges() const override;
    bool WornOutByBottomWalls() const override { return false; }
    void GroundFound() override;
    bool DrawAction(double dt) override;

private:
    void EmitSpark();
    void LookForExplosionPlace(double dt);
};
