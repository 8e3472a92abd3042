#pragma once
// The mask boss (object code 37): two tall masks, one at each side of the screen, that
// play a ball between them like paddles. The mask the ball comes towards turns to it,
// lights its eye and moves to meet it; a bounce off a mask that stands low enough asks
// the game for a minion. Rolling big snowballs take a mask's hits; with its hits used
// up it freezes, cracks and falls apart (the game bursts it), and the ball bounces off
// that screen edge instead. With both masks frozen the ball flies off; once both have
// fallen apart and the ball is gone the boss is finished.
//
// It only raises requests (a mask's bThrow, bMaskDone); the game's boss rules make the
// minions and the bursts, and its snowball rules count the hits and freeze the masks.

#include "engine/GameObject.h"
#include "engine/Texture.h"

class BossMask : public GameObject {
public:
    // The sides, as the masks are indexed and the bursts name them.
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    // Everything one mask has; the right mask is the left one mirrored.
    struct Mask {
        double x, y;  // its centre; the box stays here while the pictures slide
        double vy = 3.0;  // its speed towards the ball's height
        double Slide = 0.0;  // 0 to 40: drawn that far out towards its screen edge
        int CollideCount = 0;  // hits left
        int IsFreeze = 0;  // set by the snowball rules when the hits are used up
        int bMask = 1;  // still there
        int bLowerGone = 0;  // the lower half's death animation has ended
        int bMaskDone = 0;  // fallen apart: the game bursts it
        int bBurst = 0;  // the game has burst it
        double DeadTime = 0.0;
        int bAttachMask = 0;  // it has reached the ball's height and follows it exactly
        int bThrow = 0;  // a minion request
        int bFacing = 0;  // its turn plays towards the ball
        float EyeAlpha = 0.0f;  // 0 to 255
        int bFreezeSound = 0;
        RECT CollideRect{};
        AnimParams Turn, DeadUp, DeadDown;

        // Where its pictures are drawn: slid out towards its own screen edge.
        double DrawnX(int side) const { return side == kLeft ? x - Slide : x + Slide; }
    };

    BossMask();

    // Copies vfly and the records.
    HRESULT Init() override;
    // One time step: the intro, the masks' deaths, then the ball and the masks meeting it.
    void Update() override;
    // Each mask still there in its two halves with its eye, then the ball.
    void Draw() override;

    int Life;  // hits left for the whole boss (the status bar)
    Mask Masks[2];
    double x_ball = 400.0, y_ball = 250.0;
    double vx_ball, vy_ball;
    double DeadTime = 0.0;  // since both masks fell apart
    int bBallGone = 0;
    int bBossHintShown = 0;  // the game has shown the boss hint for it
    int bIntro = 1;
    double IntroTime;
    double vfly = 0.0;  // read, but the masks keep their own speed
    int CollideRectBall_Width;
    int CollideRectBall_Height;
    RECT CollideRectBall{};
    AnimParams Eye, Ball;  // the eye is never advanced

private:
    // The ball's move, its bounces, and the masks turning, sliding and moving to it.
    void StepBall(double dt);
    void Bounce();
    // The mask the ball comes towards, and the one it leaves.
    void Approach(Mask& m, double dt);
    static void Leave(Mask& m, double dt);
    void UpdateRects();
    void DrawMask(int side);
};
