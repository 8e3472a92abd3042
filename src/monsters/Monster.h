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
inline constexpr int LowJump = 6;  // the low hop, not over a wall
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

// The walking animation a kind uses now, its pictures and its speeds on the ground and
// in the air.
struct MonsterGait {
    AnimPair* anim;
    const TextureSet* set;
    double groundSpeed;
    double airSpeed;
};

// The two records of a pair, in the order the kind's table keeps them.
inline AnimPair LeftFirst(const AnimParams* first) { return {first[0], first[1]}; }
inline AnimPair RightFirst(const AnimParams* first) { return {first[1], first[0]}; }

// Where a kind's table keeps the records every kind reads alike; the pairs are kept
// right first. -1 for one the kind has not.
struct CommonRecords {
    int Fall, Jump, Turn, AirUp, Frozen, Knock, Wet, Dead;
};

// A pair of records and the pictures it is drawn with.
struct MonsterAnim {
    AnimPair* pair;
    const TextureSet* set;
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
    int bHighJump = 0;  // the jump is the high one (codes 4 and 5)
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
    // Copies the records at `index` of the kind's table `anims`.
    void CopyCommonRecords(const AnimParams* anims, const CommonRecords& index);
    // The end of every kind's Init, once its keys and records are copied: the big
    // snowball's keys, the speeds at rest, and the lift to 560 px above the cell.
    void Arrive();

    // The kind's decision of one step, ending in one SetAction call.
    virtual void Decide() = 0;
    // The walking animation and speeds in use.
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
    // A jump of `action` was requested (its crouch starts).
    virtual void JumpRequested(int /*action*/) {}
    // Whether the kind takes part in the random climbs and drops.
    virtual bool ClimbsAtRandom() const { return false; }
    // The kind's timers that run every step before the climb draw.
    virtual void RunTimers(double /*dt*/) {}
    // Whether a hit monster's freeze melts in this step.
    virtual bool Melts() const { return true; }
    // Whether the monster, not frozen, slides down a slope in this step.
    virtual bool SlidesOnSlopes() const { return true; }
    // The kind's own actions that keep the monster from deciding (an attack, a stand):
    // the action animation is not over while one plays.
    virtual bool HoldsAction() const { return false; }
    // The kind's own reasons to stay put when asked to walk.
    virtual bool WalkingHeld() const { return false; }
    // In Move, before an action animation may end: the kind's actions whose
    // animations have played out end here.
    virtual void EndActions() {}
    // The crouch before a take-off, and its frames held at the start.
    virtual MonsterAnim Crouch() { return {&Jump, sets.Jump}; }
    virtual void RewindCrouch() { Jump.Rewind(); }
    // The crouch has played: the speed the monster leaves the ground with.
    virtual void TakeOff();
    // The level flight of a charge: no gravity, and its landings and take-offs leave
    // the air state and the action alone.
    virtual bool InChargeFlight() const { return false; }
    // The ground it would land on is passed this once (dropping through a floor).
    virtual bool SkipsLanding() { return false; }
    // The reaction to a wall met in this step; the common form hops or jumps over a low
    // wall and turns at a high one.
    virtual void ReactToWall();
    // At every stop against a grid wall, and at a screen edge on the ground.
    virtual void StoppedAtWall() {}
    // Landed from the air, not frozen, after the common landing.
    virtual void Landed() {}
    // Airborne in this step.
    virtual void Airborne() {}
    // Fallen out at the bottom: the common wrap to the top of the screen.
    virtual void LeaveAtBottom();
    // Whether the ground probe and the feet on the ground take slopes for ground; blind
    // to them, it takes them for open air.
    virtual bool SeesSlopes() const { return true; }

    // The drawing of Draw's states, for the kinds that draw some of them their own way:
    // the frozen monster (true when drawn), the kind's own actions after the crouch
    // (true when drawn), and the monster on the ground.
    bool DrawFrozen();
    virtual bool DrawAction(double /*dt*/) { return false; }
    virtual void DrawOnGround(double dt);
    // Draws the facing copy of `pair`, mirrored for the left one.
    void DrawFacing(const TextureSet* set, AnimPair& pair, double dt, int loop);
    // Once the turn has reached the facing held, the facing copy of the looping `pair`
    // advanced by `pairDt`; until then the turn, moved by the pass time dt.
    void DrawTurnOr(const TextureSet* set, AnimPair& pair, double dt, double pairDt);

    // The common reaction to a wall, hopping or jumping over walls up to `rows` cells
    // tall (1, 2 or 3), else turning on the ground.
    void JumpOrTurnAtWall(int rows);
    // Sets the Turn record to the facing held.
    void TurnToFacing();
    // On flat ground under a platform `rows` cells above (1 or 2) with free space on
    // top: it can jump up onto it.
    bool PlatformAbove(int rows) const;
    // Past the middle of its cell, walking toward a ledge edge.
    bool AtLedgeEdge() const;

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
};

// A rolling big snowball is worn out by this many wall hits, and the game bursts it.
inline constexpr int kWornOutWallHits = 8;
// One of the four sounds of a big snowball hitting something, drawn from the generator.
void PlaySnowballCollideSound();

// The divisor of the random climb draw for a step of length dt: trunc(20000 / dt), kept
// within 1 and INT_MAX however small the step.
int ClimbDrawDivisor(double dt);
