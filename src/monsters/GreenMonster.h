#pragma once
// The green monster (kind 1), the spitting walker. It patrols a floor, turning at ledge
// edges and walls, and spits a bubble ball: sideways while it turns after a ledge or a
// wall when the way ahead is open, or, with the flag of its object code, straight down
// whenever the hero passes under it. That one also roams: it jumps up through the
// platforms toward the hero and over walls. The spit itself is the game's: the Green
// raises bSpitRequest once per attack.
//
// The attacks are sequenced in Draw, in both passes alike: the turn toward the viewer
// at Turn frame 15, the AttackDown phase, the spit request and what follows the attack.

#include "monsters/Monster.h"

class GreenMonster : public Monster {
public:
    GreenMonster(double x, double y, int facing, int attackDown);

    // Copies GreenMonster.ini's keys and records, then drops in from above its cell.
    HRESULT Init() override;
    // The common step, then the attack down at a hero below.
    void Update() override;

    int bTurned = 0;  // turned at a ledge or stopped at a wall on the ground: arms the sideways spit
    int bLedgeTurns = 1;  // it turns round at ledge edges
    int bAttack = 0;  // an attack is under way
    int bAttackDownPhase = 0;  // the AttackDown animation plays
    int bAttackDown;
    int bSpitRequest = 0;  // raised once per attack; the game clears it
    int bSpat = 0;  // this attack has raised its request
    double vx_ground = 0.0;
    AnimPair Run, Attack;
    AnimParams AttackDown;  // facing the viewer, never mirrored
    double AliveTime = 0.0;  // counted only while it attacks downward

protected:
    void Decide() override;
    MonsterGait CurrentGait() override;
    void PrepareGaits(bool turning) override;
    void ResetRunningFrames() override;
    void OnSnowballHit() override;
    bool SlidesOnSlopes() const override { return !bAttack; }
    bool HoldsAction() const override { return bAttack != 0; }
    bool WalkingHeld() const override { return bAttack != 0; }
    void ReactToWall() override;
    void StoppedAtWall() override;
    void Airborne() override;
    void Landed() override;
    void DrawOnGround(double dt) override;

private:
    void AttackHeroBelow();
    bool HeroOverBox() const;
    // The sideways and the downward attack, in Draw.
    void DrawSidewaysAttack(double dt, int left);
    void DrawDownwardAttack(double dt);
    // The turn moves by the pass time toward the facing held; an attack down stops it
    // at the front.
    void AdvanceTurn(double dt, int left, bool stopAtFront);
    void FaceHero();
};
