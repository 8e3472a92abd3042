#pragma once
// The balloon boss (object code 35): a balloon with a basket that flies between nine
// fixed points of the screen. On the top row it stops and opens its basket, from
// which the game throws minions; flying down the left or the right side it fires
// bubble balls across the screen. Rolling big snowballs take its life; with its life
// gone the basket and then the balloon play their death, and 100 time units later it
// is finished and the game bursts it.
//
// It only raises requests (bBubbleRequest, the open basket's OpenTime and ThrowCount);
// the game's boss rules make the objects.

#include <vector>

#include "engine/GameObject.h"
#include "monsters/BossBubbleShot.h"
#include "engine/Texture.h"

class BossBalloon : public GameObject {
public:
    // One point of the flight graph and the points the balloon may fly on to.
    struct Waypoint {
        double x, y;
        std::vector<int> next;
    };
    // Rows 0 to 2 top, middle and bottom, columns left, centre and right; no list names
    // the centre point 4.
    static const Waypoint kWaypoints[9];

    // The level set-up places it at (400, 300); Init moves it onto the first point.
    BossBalloon(double x, double y);

    // Copies vfly and the records, and puts the balloon on point 0 heading for point 2.
    HRESULT Init() override;
    // One time step: intro, blinks, the basket, the shots, the death, then the flight.
    void Update() override;
    // The balloon in two halves (the right one the left mirrored) and the basket below.
    void Draw() override;

    int Life;
    int bDying = 0;
    int bBasketGone = 0;  // the basket's death animation has ended
    double DeadTime = 0.0;  // since the balloon's death animation ended
    int bFreezeSoundDone = 0;
    int bBossHintShown = 0;  // the game has shown the boss hint for it
    double vfly = 0.0;  // along |vx| + |vy|

    int bIntro = 1;
    double IntroTime;
    int bBlink = 0;
    double BlinkTime;

    // The basket: opens after FlyDelay on the top row, stays open for OpenLeft.
    int bOpen = 0;
    int bClosing = 0;
    double OpenLeft;
    double OpenTime = 0.0;  // open time since the last throw check; the game resets it
    int ThrowCount = 0;     // counted by the game
    double FlyDelay;

    // The shots: once MustShootDelay has run out the balloon dives down a side.
    double MustShootDelay;
    int bMustShoot = 0;
    double ShootDelay;
    int bShooting = 0;
    int ShotCount = 0;
    int ShotMax;
    int bShotDone = 0;
    int bBubbleRequest = 0;
    BossBubbleShot Bubble;

    int CurrentPoint = 0;
    int TargetPoint = 0;
    int PreviousPoint = -1;  // where it came from to CurrentPoint, -1 before any arrival

    AnimParams BalloonStand, BalloonAttack, BasketStand, BasketOpen, BasketClose, BalloonDead, BasketDead;

private:
    bool Busy() const { return bActionAnim != 0; }
    bool Acting() const { return !bDying && !bIntro; }
    void UpdateBlink(double dt);
    void UpdateBasket(double dt);
    void UpdateShots(double dt);
    void Fly(double dt);
    // Arrived at TargetPoint: the next point drawn from its list without the one it came
    // from, then the overrides that send it down a side or along the top row.
    void ChooseNextPoint();
    void DrawHalves(AnimParams& record, const TextureSet& set, double dt, int loop);
};
