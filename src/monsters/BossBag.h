#pragma once
// The bag boss: a sack that never moves sideways and stands on one of three floors in
// its own column. After standing a while it either jumps to another floor (on the top
// floor first a fire jump in place, after which the game rains fireballs) or opens,
// puffing smoke while the game throws its minions out. Rolling big snowballs take its
// life; at none it plays its death and, 100 time units after, it is finished and the
// game bursts it. It only raises flags: the game's bag rules serve them.

#include "engine/Texture.h"
#include "monsters/BossWalker.h"

// The streaks the bag's decisions follow. Every bag shares them and they last as long
// as the program: a second bag fight goes on with the streaks of the first.
extern int nJumpsInRow;
extern int nOpensInRow;
extern int nTopJumps;
extern int nUpJumps;
extern int nDownJumps;

class BossBag : public BossWalker {
public:
    // On the middle of its cell's bottom edge.
    BossBag(double x, double footY);

    // Copies BossBag.ini's keys and records.
    HRESULT Init() override;
    void Update() override;
    void Draw() override;

    int Life;  // hits left
    int bDying = 0;  // set by the snowball rules at no life left
    double DeadTime = 0.0;  // since the death animation ended
    double StandCount = -300.0;  // standing idle on the ground
    double StandLimit = 200.0;
    int Floor = 0;  // 0 bottom, 1 middle, 2 top
    int bJumpUp = 1;  // the next jump goes up, or stays on the top floor
    int bJumpPrep = 0;  // the take-off plays
    int bInAir = 0;
    int MissGround = 0;  // a jump down passes the first ground it meets
    int bFireJump = 0;  // the jump in place on the top floor
    int bFireRequest = 0;  // landed from a fire jump: the game rains fireballs
    int bOpen = 0;  // opening, open or closing
    int bOpenOver = 0;  // open long enough: it closes
    double OpenTime = 0.0;
    double ThrowTime = 0.0;  // since the game's last throw check
    double SmokeTime = 0.0;
    int ThrowCount = 0;  // minions thrown in this opening, counted by the game
    int bFreezeSoundDone = 0;
    int bStartSoundDone = 0;
    int bBossHintShown = 0;

    double OpenDelay = 0.0;
    double SmokeAddDelay = 0.0;
    double vx_air = 0.0;  // read, but the bag never moves sideways
    double vy_jump = 0.0;
    AnimParams Stand, Jump, Open, Fall, AirUp, Dead;

private:
    void Decide();
    void StartOpening();
    void StartJump();
    void Move(double dt);
    void Smoke();

    bool PassesGround() override;
    void Landed(bool fromAir) override;
    void Airborne() override;
};
