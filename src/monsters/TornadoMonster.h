#pragma once
// The tornado (kind 5), a runner on timers: it runs a while, stands, winds itself up
// (StartFly) and flies straight at the hero for a few seconds, then winds down (EndFly,
// played backwards), falls and runs again. Flying, it cannot be hit. On the hero's row
// it stops now and then to shoot: the game makes the bullet when it raises
// bShotRequest. At random times it jumps up onto the platform above a hero who is
// higher, and at walls it sometimes hops or jumps over. It takes no part in the random
// climbs and drops.

#include "monsters/Monster.h"

class TornadoMonster : public Monster {
public:
    // Draws ShotDelay, RunDelay, StandDelay and FlyDuration, in that order.
    TornadoMonster(double x, double y, int facing);

    // Copies Monster_Tornado.ini's keys and records, then drops in from above its cell.
    HRESULT Init() override;

    int bShotDone = 0;  // this shot has raised its request
    double vx_ground = 0.0;
    AnimPair Run, Stand, Fly, StartFly, EndFly, Shot;
    int bShooting = 0;  // the Shot animation plays
    double ShotCount = 0.0;
    double ShotDelay;
    int bJumpNow = 0;  // a jump-up chance came in this step
    double JumpCount = 0.0;
    double JumpDelay;
    double RunCount = 0.0;
    double RunDelay;
    int bStanding = 0;  // Stand, then StartFly
    double StandCount = 0.0;
    double StandDelay;
    int bStartFly = 0;  // the StartFly animation plays
    double FlyTime = 0.0;
    double FlyDuration;
    int bEndFly = 0;  // the EndFly animation plays, backwards

protected:
    void Decide() override {}
    // The flight and the ground timers run whatever the action animation; only their
    // walk or jump waits for it to be over.
    void DecideStep() override;
    MonsterGait CurrentGait() override;
    void PrepareGaits(bool turning) override {
        if (turning) Run.Rewind();
    }
    void ResetRunningFrames() override { Run.Rewind(); }
    void OnSnowballHit() override;
    bool SlidesOnSlopes() const override { return !bStanding; }
    bool HoldsAction() const override { return bShooting || bStanding; }
    void EndActions() override;
    bool FliesItself() const override { return bFlying != 0; }
    void ReactToWall() override;
    bool DrawAction(double dt) override;
    void DrawOnGround(double dt) override;

private:
    void StepFlight(double dt);
    void StepGroundTimers(double dt);
    void StartShotWhenReady();
    void StandAndTakeOff(double dt);
};
