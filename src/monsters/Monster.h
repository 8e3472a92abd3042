#pragma once
// What every monster kind shares: one field layout that the game's rules read and write
// for every monster alike, and one shape of behaviour. A monster drops into the level
// from 560 px above its cell, walks about the 40-pixel grid, turns, jumps, gets wet
// and freezes under snowballs, becomes a big snowball that the hero pushes and kicks,
// and rolls when kicked. The game keeps every kind (and the boss minion) in one list
// and steps them through this class.
//
// A kind supplies its decision, its gaits and the few places where it differs; the
// common step, movement (MonsterMovement.cpp) and drawing (MonsterDraw.cpp) call them.
//
// `Direction` doubles as the action code: the wall reaction writes a jump code there,
// the next step's decision passes it to SetAction, and the step then sets it back to the
// facing before moving. The game zeroes vx before every step, so a monster moves
// sideways only in steps where its own SetAction (or a push) gives it a speed: one that
// walks off a ledge or jumps straight up falls without steering, while a wall jump keeps
// deciding, and so keeps its air speed.

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "platform/types.h"

// The action codes Direction holds and SetAction takes.
namespace MonsterAction {
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int JumpUp = 2;  // onto the platform directly above
inline constexpr int HighWallJump = 3;  // over a wall two cells tall
inline constexpr int TwoRowJump = 4;  // onto a platform two cells above
inline constexpr int HighestWallJump = 5;  // over a wall three cells tall
inline constexpr int LowHop = 7;  // over a wall one cell tall
inline constexpr int JumpFlight = 8;
}  // namespace MonsterAction

// The texture sets of the records that every kind draws the same way: slots of the
// kind's own texture table.
struct MonsterSets {
    const TextureSet* Fall = nullptr;
    const TextureSet* Air_up = nullptr;
    const TextureSet* Jump = nullptr;
    const TextureSet* Turn = nullptr;
    const TextureSet* Wet = nullptr;
    const TextureSet* Frozen = nullptr;
};

// The walking animation a kind uses now, its pictures and its speed on the ground.
struct MonsterGait {
    AnimPair* anim;
    const TextureSet* set;
    double groundSpeed;
};

class Monster : public GameObject {
public:
    // x is the centre and y the feet of the start cell; facing 1 right, 0 left.
    Monster(int kind, double x, double y, int facing, int collideWidth, int collideHeight, const MonsterSets& sets);

    // One time step: freezing and thawing, the random climbs, the kind's decision, the
    // slopes, the move and the reaction to walls.
    void Update() override;
    // The animate pass advances the animations by the step, the render pass draws; some
    // states change in both (the turn, the freeze display).
    void Draw() override;

    // Walks left or right (a turn first, if the monster faces the other way) or asks
    // for one of the jumps the kind makes.
    virtual void SetAction(int action);
    // A kicked big snowball takes its rolling speed: 0 left, 1 right.
    void StartRolling(int direction);
    // The grid movement of one step, and the ground probe under the centre.
    void Move();
    void FindGround();
    // A big snowball that does not roll: the hero pushes it, kicks it and stands on it.
    bool IsSnowballAtRest() const { return bFrozen && !bRolling; }

    int Kind;  // MonsterKind
    int StartRow = 0;
    AnimPair FrozenAnim;  // its frame is set from FreezeLevel
    AnimPair KnockAnim;  // handed to the knocked monster
    AnimPair DeadAnim;
    int bArrived = 0;  // cleared while the monster drops in from above
    int bFirstLanding = 1;
    int bLastMonster = 0;  // written by the game: no other monster is left
    int OnWallRight = 0;  // stopped by a wall or the screen edge on that side this step
    int OnWallLeft = 0;
    int bSlidesOnSlope = 1;  // rewritten every step by the pushing rule
    int bWet = 0;
    int bKicked = 0;
    int ChainScore = 0;
    int bRoll = 0;  // the Red's rolling gait; 0 in every other kind
    int bFlying = 0;  // set while the Tusk or the Tornado flies
    int bBombRequest = 0;
    int bFrozen = 0;  // a big snowball
    int bRolling = 0;  // kicked, and rolling
    int bHeroInside = 0;
    int bHeroOverlap = 0;
    double ToUp = 0.0;  // timers of a random climb or drop
    double ToDown = 0.0;
    double FreezeLevel = 0.0;
    int bHeroTouching = 0;  // the hero's box touches this resting big snowball
    int bHitByRoller = 0;
    int WallHits = 0;  // of the rolling snowball
    double RollTime = 0.0;
    int Freeze_AnimStep = 0;
    int Freeze_AddStep = 0;
    int Freeze_AddStep2 = 0;
    int Freeze_Max = 0;

    // Behind the common layout: the speeds every kind has, the big snowball's height,
    // the feet and the ground, the records drawn alike by every kind and the states of
    // a jump and of the facing.
    double vx_air = 0.0;
    double vx_sliding = 0.0;
    double vy_jump = 0.0;
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
    double vy_startfall = 0.0;
    int BigSnowballHeight = 0;
    double FootY = 0.0;  // posy = FootY - Height
    int GroundY = 0;  // top of the ground found below, 1539 for none
    AnimPair Fall, AirUp, Jump, Wet;
    AnimParams Turn;  // frame 0 faces right, NumFrames left
    AnimParams BigSnowball;
    int bJumping = 0;  // the crouch of a requested jump plays
    int bLowJump = 0;
    int bWallJump = 0;
    int bInAir = 0;
    int bFaceRight = 1;  // the facing held or turned to; exactly one is set
    int bFaceLeft = 0;

protected:
    // Copies what every kind's parameter block holds under the same names.
    template <class Params>
    void CopyCommonKeys(const Params& p) {
        Height = p.Height;
        vx_air = p.vx_air;
        vx_sliding = p.vx_sliding;
        vy_jump = p.vy_jump;
        vy_maxfall = p.vy_maxfall;
        vy_fall = p.vy_fall;
        vy_startfall = p.vy_startfall;
        Freeze_AnimStep = p.Freeze_AnimStep;
        Freeze_AddStep = p.Freeze_AddStep;
        Freeze_AddStep2 = p.Freeze_AddStep2;
        Freeze_Max = p.Freeze_Max;
    }
    // The end of every kind's Init, once its keys and records are copied: the big
    // snowball's keys, the speeds at rest, and the lift to 560 px above the cell.
    void Arrive();

    // The kind's decision of one step, ending in one SetAction call.
    virtual void Decide() = 0;
    // The walking animation and speed in use.
    virtual MonsterGait CurrentGait() = 0;
    // Before a walking step, or while a turn holds the monster (turning), the frames of
    // the gaits not in use are set where they resume.
    virtual void PrepareGaits(bool turning) = 0;
    // At a stop against a wall or the screen edge.
    virtual void ResetRunningFrames() = 0;
    // A snowball hit stops the walking animations and cancels the kind's own actions.
    virtual void OnSnowballHit() = 0;
    // The jump codes the kind makes.
    virtual bool TakesJump(int action) const;
    // Whether the kind takes part in the random climbs and drops.
    virtual bool ClimbsAtRandom() const { return false; }
    // The reaction to a wall met in this step; the common form hops or jumps over a low
    // wall and turns at a high one.
    virtual void ReactToWall();
    // At every stop against a grid wall, and at a screen edge on the ground.
    virtual void StoppedAtWall() {}
    // Landed from the air, not frozen.
    virtual void Landed() {}

    MonsterSets sets;

private:
    void MeltAndWet(double dt);
    void ClimbOrDropAtRandom(double dt);
    void SlideOnSlope();
    void UpdateCollideRect();
    // The sideways sweeps of Move, the screen edges, and a rolling snowball's wall hit.
    void SweepRight(int probe, double d);
    void SweepLeft(int probe, double d);
    void MeetSlope(int sx, double d, bool right);
    void StopAtWall(int x, bool right);
    void KeepOnScreen();
    void HitWallRolling(int newDirection, bool gridWall);
    void FollowSlope();
    void ApplyGravity(double dt);
    void MoveVertically(double dt);
    // The pass of Draw for one record of a pair, mirrored for the facing-left copy.
    void DrawFacing(const TextureSet* set, AnimPair& pair, double dt, int loop);
};

// A rolling big snowball is worn out by this many wall hits, and the game bursts it.
inline constexpr int kWornOutWallHits = 8;
// One of the four sounds of a big snowball hitting something, drawn from the generator.
void PlaySnowballCollideSound();

// The divisor of the random climb draw for a step of length dt: trunc(20000 / dt), kept
// within 1 and INT_MAX however small the step.
int ClimbDrawDivisor(double dt);
