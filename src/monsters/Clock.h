#pragma once
// The hurry-up clock and the ghosts it lets out. Every level has a clock; it waits
// unseen above the screen while its timer fills, faster the fewer monsters are left,
// then drops in, stands ticking, and from then on alternates standing and chasing the
// hero. Each standing phase begins with its Boom, during which the game lets out one
// ghost. Ghosts grow in and home in on the hero, each faster than the one before. Both
// fly off the screen when told to leave: when the monsters are all gone, the hero is
// dead or the level ends. Touching either kills the hero; the game's rules decide that.

#include "engine/GameObject.h"
#include "engine/Texture.h"

class Clock : public GameObject {
public:
    Clock();

    // Copies Timer.ini's keys and the Stand and Boom records.
    HRESULT Init() override;
    // One time step; a step of length 0 only finishes a Boom and places the box.
    void Update() override;
    void Draw() override;

    // The timer at which the clock comes on a difficulty (0 Easy, 1 Normal, 2 Hard).
    static double AppearAt(int difficulty);

    enum : int { Hidden = 0, Standing = 1, Active = 2 };

    double vfly = 0.0;
    int start_posx = 0;
    int start_posy = 0;
    int StandDelay = 0;
    int StandDelay2 = 0;
    int MoveDelay = 0;
    double TimerSpeed = 0.0;
    AnimParams Stand;
    AnimParams Boom;

    int State = Hidden;
    double Timer = 0.0;
    int nMonsters = 1;  // written by the game every step
    int bAppeared = 0;
    int bAppearSound = 0;
    double StandTime = 0.0;
    double PhaseTime = 0.0;
    double PhaseLimit;
    int bMoving = 0;
    int bBoom = 0;
    int bBoomSound = 0;
    int bGhostReleased = 0;  // written by the game, cleared when the Boom ends
    int bLeaving = 0;        // written by the game
    double ExitAngle;        // radians, up and to one side

private:
    void FillTimer(double dt);
    void StandAfterDropIn(double dt);
    void Alternate(double dt);
    void EndBoom();
    void UpdateCollideRect();
};

class Ghost : public GameObject {
public:
    // At (x, y), chasing at speedFactor x Ghost.ini's vfly.
    Ghost(double x, double y, double speedFactor);

    // Copies the Fly record and starts growing from nothing.
    HRESULT Init() override;
    void Update() override;
    // Drawn at the size it has grown to.
    void Draw() override;

    double SpeedFactor;
    double ChaseSpeed = 0.0;
    double Grow = 0.0;  // drawing scale, 0 to 1
    int bLeaving = 0;   // written by the game
    double ExitAngle;   // radians, any way
    AnimParams Fly;

private:
    void UpdateCollideRect();
};
