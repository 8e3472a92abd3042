#pragma once
// The bubble ball a boss asks for (the teapot's and the balloon's bBubbleRequest): its
// speeds, fall and braking, and where it leaves, sideways from the boss's centre. The
// game's boss rules make the ball from it.

struct BossBubbleShot {
    double vx = 0.0;
    double vy = 0.0;
    double fall = 0.0;
    double maxFall = 0.0;
    double braking = 0.0;
    double xOffset = 0.0;
};
