#pragma once
// The tornado's bullet: shot sideways from the tornado's front, it is braked, falls
// under its own gravity and throws off sparks as it flies; it ends on the first wall,
// slope or ground it meets, at the screen's sides, far below or when its life runs out,
// and the game then bursts it where it is. It kills the hero it touches.

#include "monsters/Projectile.h"

class TornadoBullet : public Projectile {
public:
    // facingRight 0 draws it mirrored.
    TornadoBullet(double x, double y, double vx, double vy, int life, int facingRight);

    // Copies TornadoBullet.ini's keys and both records.
    HRESULT Init() override;
    void Update() override;
    void Draw() override;

    int bFacingRight;
    double AddDelay = 0.0;  // read with the settings, and not used
    double SparkTime = 0.0;
    AnimParams Bullet, BulletHit;

private:
    void EmitSpark();
};
