#pragma once
// What a monster becomes when a rolling snowball knocks it out: the game makes one at
// the victim's place, throws it up and to a side, hands it the victim's facing and its
// Knock and Dead pictures, and deletes the victim. It tumbles off trailing snow flakes,
// falls through the platforms for a while (never through the bottom floor), bounces off
// walls, the screen's sides and its top, lands, plays the victim's Dead animation, lies
// still for DeadDelay and then finishes: the game then drops a bonus where it lies. It
// serves every monster kind and the boss minion.

#include "engine/GameObject.h"
#include "engine/Texture.h"

class KnockedMonster : public GameObject {
public:
    // At (x, y), the victim's centre and sprite top, thrown at (vx, vy); kind is the
    // victim's MonsterKind.
    KnockedMonster(double x, double y, double vx, double vy, int kind);

    // Copies Monster_Knock.ini's fall speeds and DeadDelay.
    HRESULT Init() override;
    // One time step: the trail, the drag, the movement, and the time lying dead.
    void Update() override;
    // In the air the victim's Knock pictures, looping; on the ground its Dead pictures,
    // once. Both passes.
    void Draw() override;
    // Against the grid, the screen's sides and top, with gravity and the landing.
    void Move();

    int Kind;
    double Drag;  // the slowing of its sideways speed in the air
    double vy_fall = 0.0;
    double vy_maxfall = 0.0;
    double FootY;  // posy = FootY - Height
    int GroundY;  // the ground below, kNoGround for none
    AnimPair KnockAnim;  // the victim's, copied in by the game
    AnimPair DeadAnim;
    int bSkipGround = 1;  // it falls through platforms this step
    double SkipTime;  // counts down; while it runs every platform is passed
    double DeadTime = 0.0;  // since the Dead animation ended
    int DeadDelay = 0;
    double TrailTime = 0.0;
    double SparkTime = 0.0;
    double TrailAngle = 0.0;  // radians, of the circling trail point

private:
    void EmitTrail();
    void EmitSparks();
    void ApplyDrag(double dt);
    // The sideways move of one step and the bounces off walls and the screen's sides.
    void MoveSideways(double dt);
    // Each speed by 0.9, 1.0 or 1.1; a bounce also turns vx round.
    void Damp();
    void Bounce();
    void MoveVertically(double dt);
};
