#pragma once
// The jumping runners: the dog and the bomber move alike. They run along the floors,
// make one ledge decision per landing (mostly running off, now and then turning), jump
// up one or two rows onto platforms and over walls, and can drop through the floor they
// stand on: a crouch, a little hop, and the floor is passed once. Two flags of the
// object code raise the skill: a hunter also jumps two rows and drops toward the hero,
// a wanderer wanders up and down by its own wishes.
//
// The kinds add what keeps them busy (the dog's stand, the bomber's planting), what
// they do at a landing and at a wall, and their pictures.

#include "monsters/Monster.h"

// The pictures of a runner's own records.
struct RunnerSets {
    const TextureSet* Run;
    const TextureSet* JumpDown;
};

class JumpingRunner : public Monster {
public:
    // Draws RunDelay.
    JumpingRunner(int kind, double x, double y, int facing, int collideWidth, int collideHeight,
                  const MonsterSets& sets, const RunnerSets& runnerSets, int hunter, int wanderer);

    int bLedgeTurns = 1;  // a ledge decision is due
    double RunSpeed = 0.0;  // on the ground
    double vy_jumpdown = 0.0;  // the hop of a drop through the floor
    AnimPair Run, JumpDown;
    int bJumpUp = 1;  // a jump goes up; clear, it drops through the floor
    int bDropThrough = 0;  // the floor it stood on is passed at the next landing
    int bHunter;
    int bWanderer;
    double RunDelay;  // time before the wanderer wishes again
    int bWantUp = 0;  // the wanderer's wishes in this step
    int bWantDown = 0;
    int JumpUpCount = 0;  // the wanderer's climbs in a row
    int bLastJumpUp = 0;

protected:
    void Decide() override;
    MonsterGait CurrentGait() override { return {&Run, runnerSets.Run, RunSpeed, vx_air}; }
    void PrepareGaits(bool turning) override {
        if (turning) Run.Rewind();
    }
    void ResetRunningFrames() override { Run.Rewind(); }
    void OnSnowballHit() override { Run.Rewind(); }
    bool TakesJump(int action) const override;
    void JumpRequested(int action) override;
    bool ClimbsAtRandom() const override { return !bHunter; }
    void RunTimers(double dt) override;
    MonsterAnim Crouch() override;
    void RewindCrouch() override;
    void TakeOff() override;
    bool SkipsLanding() override;
    // Over walls up to three cells tall.
    void ReactToWall() override { JumpOrTurnAtWall(3); }
    // The wanderer's next wish waits 20 to 50 time units after a climb, 50 to 200
    // otherwise.
    void Landed() override;
    void Airborne() override { bLedgeTurns = 1; }

    // Busy with the kind's own action: it makes no wall jumps meanwhile.
    virtual bool Busy() const = 0;
    // The wanderer goes down only after this many climbs in a row.
    virtual int WandererClimbs() const;
    // Whether the wanderer may toss its coin between both wishes now.
    virtual bool TossesCoin() const { return true; }
    // Whether its jumps at walls count as a wanderer's climbs.
    virtual bool CountsWallClimbs() const { return false; }

    RunnerSets runnerSets;

private:
    // The choices of the three variants.
    int PlainChoice();
    int HuntingChoice();
    void Wander();
    // The jump up to the platform one or two rows above, whichever there is.
    int Up();
    int Drop();
    bool CanClimb() const { return PlatformAbove(1) || PlatformAbove(2); }
    bool AgainstWall() const { return !Busy() && (OnWallRight || OnWallLeft); }
};
