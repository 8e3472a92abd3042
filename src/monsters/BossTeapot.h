#pragma once
// The teapot boss: a walking teapot with a lid, a nose (its spout) and a handle. After
// a short intro it walks the bottom floor, now and then high-jumps onto a middle floor
// or climbs the ledges at a screen edge to the top, and on the lower floors opens its
// lid (the game throws its minions out while it is open) and turns about, spitting a
// bubble ball to each side. Its lid rattles with puffs of steam and its eyes follow the
// hero. Rolling big snowballs take its life (at half life a hit from behind knocks the
// handle off); at none it plays its death and the game flies its pieces off and bursts
// it. It only raises flags: the game's teapot rules serve them.

#include "engine/Texture.h"
#include "monsters/BossWalker.h"

class BossTeapot : public BossWalker {
public:
    // What the game makes of a bubble ball request.
    struct BubbleShotSettings {
        double vx = 0.0;
        double vy = 0.0;
        double fall = 0.0;
        double maxFall = 0.0;
        double braking = 0.0;
        double xOffset = 0.0;  // from the teapot's centre
    };

    // On the middle of its cell's bottom edge.
    BossTeapot(double x, double footY);

    // Copies BossTeapot.ini's keys and records.
    HRESULT Init() override;
    void Update() override;
    void Draw() override;

    // The Eyes frame (0 up, then counter-clockwise by eighths, 6 right) that looks dx to
    // the right and up above; false when there is no direction (dx and up both 0).
    static bool EyeFrameTowards(double dx, double up, double& frame);

    int Life;  // hits left
    int bDying = 0;  // set by the snowball rules at no life left
    double DeadTime = 0.0;  // since the death animation ended
    int bFreezeSoundDone = 0;
    int bBossHintShown = 0;

    int bIntro = 1;  // no lid and no turn, nor a step, until the intro is over
    double IntroTime = 400.0;

    int LogicType = 1;  // 1 walk the bottom floor, 2 jump up from it, 3 climb to the top
    double FirstFloorDelay;
    int Floor2_Jumps;
    int Floor3_Jumps = 0;
    int Floor3_Jump = 0;
    int DropColumn = 0;  // where a hop comes on the top floor
    int bJumpAllowed = 1;
    int bInAir = 0;

    int bLidOpen = 0;  // opening, open or closing
    int bLidClosing = 0;
    double LidTimer;  // to the next opening
    double LidOpenDelay = 200.0;  // left of the time open
    double LidSmokeTime = 0.0;
    double LidCheckpoint = 0.0;  // LidOpenDelay at the last steam puff
    double OpenTime = 0.0;  // since the game's last throw check
    int ThrowCount = 0;  // minions thrown in this opening, counted by the game

    int bLidKnock = 0;  // the lid rattles
    double KnockTime;

    int bTurning = 0;
    int bTurnForward = 1;
    double TurnDelay;
    int BubbleShot = 0;  // the balls of this turn: 0, 1 or 2
    int bBubbleRequest = 0;
    BubbleShotSettings Bubble;

    int bPuffRequest = 0;  // a puff of steam for the game

    int bEyesHeld = 0;  // the eyes stop following the hero
    double EyesHoldTime = 0.0;

    int bHandle = 1;  // the pieces still on
    int bNose = 1;
    int bLid = 1;

    double vx_ground = 0.0;
    double vx_air = 0.0;  // read, but not used
    double vy_jump = 0.0;
    // One turn record drives both turn pictures, which have the same frames.
    AnimParams Eyes, StandNH, StandN, Stand, Turn, LidClose, LidOpen, LidKnock, Nose, Handle, Dead;

private:
    void RattleLid(double dt);
    void OpenLid(double dt);
    void SteamWhileOpen(double dt);
    void TurnAbout(double dt);
    void FollowHero(double dt);
    void Decide(double dt);
    void WalkOn();
    void JumpUp(double factor);
    // On a lower floor, between the given columns, on the ground and not busy.
    bool OnLowerFloor(int firstColumn, int lastColumn) const;
    void DrawLid(double dt);

    void StoppedAtWall(bool right) override;
    void HeldAtEdge(bool right) override;
    void Landed(bool fromAir) override;
    void Airborne() override;
};
