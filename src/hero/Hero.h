#pragma once
// Pomka, the player's hero: one object per game, made when a game starts and kept
// across levels and deaths. Each level start and each respawn runs Init, which sends
// him up from below the screen to the level's start cell. Every time step turns the
// keyboard, the controller or the attract demo's script into actions (walk, run, jump,
// throw), moves him against the level grid (HeroMovement.cpp) or, in god mode, flies
// him freely, and runs his blinking and level-end timers. Drawing picks his pose by
// state (HeroDraw.cpp); the demo scripts are in DemoScripts.cpp.
//
// The game drives him through plain fields: it fills the blocking rectangles of the
// frozen monsters and the monster counts before each step, reads his throw request
// after it, and sets the kick, push, snowball-ride and god-mode flags.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "platform/input.h"
#include "platform/types.h"

// Action codes of the controls and the demo scripts; the god-mode flight adds up and
// down.
namespace HeroActionCode {
inline constexpr int None = -1;
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int Jump = 2;
inline constexpr int Throw = 3;
inline constexpr int Up = 4;
inline constexpr int Down = 5;
}  // namespace HeroActionCode

// One step of a demo script: its codes act together in every time step until the time
// spent in the step reaches its delay.
struct HeroAction {
    std::vector<short> Codes;
    double Delay = 0.0;  // time units
};

// His snowballs with the Power bonus (they freeze twice as fast) and with the Range
// bonus (they fly further); 1.0 without.
inline constexpr double kPowerUpPower = 2.0;
inline constexpr double kRangeUpRange = 1.29;

// The hero is on his entry flight: no death and no boss hint meanwhile.
extern int bHeroAppearing;

class Hero : public GameObject {
public:
    Hero();

    // Level start and respawn: fresh parameter and animation copies, the demo script of
    // the world, and the entry flight from below the screen towards StartX, StartY.
    HRESULT Init() override;
    // One time step of length fStepTime, also while dead.
    void Update() override;
    // The game calls Draw(draw, animate) instead.
    void Draw() override {}
    // The animate pass is (0, 1): advance by fStepTime, draw nothing. The render pass is
    // (1, 0): draw, advance nothing.
    void Draw(int draw, int animate);

    void ResetPowerUps();
    void StartBlinking(int duration);
    void PlaceAt(int x, int footY);
    void DoAction(int code);
    void SetGodMotion(int code);
    void ApplyFriction();
    void ProcessControls();

    // Movement against the grid, and the floor and ceiling searches it uses.
    void MoveAndCollide();
    void FindGround();
    void FindCeiling();
    // The free flight of god mode.
    void MoveGodMode();

    // The script of world nWorld (none for a world outside 0 to 3).
    void BuildDemoActions();

    // Play controls, DirectInput key codes copied from ControlKeys.
    short KeyUp = 0;
    short KeyDown = 0;
    short KeyLeft = 0;
    short KeyRight = 0;
    short KeyJump = 0;
    short KeyFire = 0;
    platform::JoystickState JoyState;
    platform::KeyboardState KeyState{};
    int bAppearSoundPlayed = 0;
    double EntryTime = 0.0;  // how long the entry flight has lasted
    int StartX = 0;  // top-left corner of the start cell, set by the game before Init
    int StartY = 0;

    // Invulnerable blinking.
    int bBlinking = 0;
    int bBlinkRising = 1;
    int bEndlessBlink = 0;  // a debug cheat: the blinking time does not run out
    double BlinkTime = 0.0;
    double BlinkDuration = 0.0;
    double BlinkAlpha = 255.0;  // 20 to 255

    int nMonsters = 0;  // written by the game before every Update
    int nKnockedMonsters = 0;

    // Copies of the Hero.ini speeds.
    double vx_walk_ground = 0.0;
    double vx_walk_air = 0.0;
    double vx_run_ground = 0.0;
    double vx_run_air = 0.0;
    double vx_braking = 0.0;
    double vx_sliding = 0.0;
    double vy_jump = 0.0;
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
    double vy_startfall = 0.0;
    double vx_god = 0.0;
    double vy_god = 0.0;

    double FootY = 0.0;  // posy = FootY - Height at all times
    int GroundY = 0;
    int CeilingAbove = 0;
    int RectGroundY = 0;  // a frozen monster's top found by the floor search
    // Working values of the sideways wall scan.
    int ProbeX = 0;
    int ProbeColumn = 0;
    int ProbeRow = 0;
    int ProbeResult = 0;

    AnimPair Run, Walk, Stand, Jump, Throw, Push, Kick, Happy, God;
    AnimParams InSnowball;
    AnimParams Appear;

    int bJumping = 0;  // in the air: no new jump until landed
    int bMoveRight = 0;  // a move action was applied in this step
    int bMoveLeft = 0;
    int bThrowing = 0;
    int bHitCeiling = 0;  // this step passed the bottom of a frozen monster, at CeilingY
    int CeilingY = 0;
    int bOnBlockRect = 0;  // standing on a frozen monster
    double PushLoad = 1.0;  // divides the walking speed while pushing
    int bKicking = 0;
    int bPushing = 0;
    int bInSnowball = 0;
    int bGodMode = 0;
    double GodTime = 0.0;
    double Power = 1.0;
    double Range = 1.0;
    int bSpeedUp = 0;
    int LevelEndState = -1;  // -1 playing, 0 to 3 the level-end sequence
    double LevelEndTime = 0.0;
    int bHappyHop = 0;
    int nKicks = 0;
    int Rating = 0;  // 0 Great, 1 Nice, 2 Good
    int bThrowRequest = 0;  // the game turns it into a kick or a snowball
    double ThrowTime = 0.0;  // since the last throw

    std::vector<HeroAction> Actions;  // the demo script
    int nAction = 0;
    double ActionDelay = 0.0;

    // The frozen monsters of this step, filled by the game and emptied by Update.
    std::vector<RECT> BlockRects;
    std::vector<int> BlockLeft;  // that monster stands against a wall on its left
    std::vector<int> BlockRight;

private:
    void UpdateCollideRect();
    // The end of an entry flight that cannot land by itself: on the floor of the start cell.
    void StandOnStartCell();
    // One time step of the demo script.
    void PlayDemoScript();
    // The play controls; the first reads only the flight directions.
    void ReadGodControls();
    void ReadPlayControls();
    void ReadSnowballJump();
    void SlideDownSlope();
    void EndGodMode();
    // The part of the sideways scan for one direction.
    void ScanRight(double d);
    void ScanLeft(double d);
    bool IsWallRight(int c, int r) const;
    bool IsWallLeft(int c, int r) const;
    // Whether a frozen monster touching the hero, on the given side of him, stands
    // against a wall on that side.
    bool IsBlockedByFrozenMonster(bool right) const;
};
