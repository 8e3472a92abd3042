/*
 * Carries a letter through fly-in, bobbing and burst, all timed by the steps Update adds up. The
 * constructor settles everything random in advance, so spin, fade, shrink and burst velocity lie
 * unused until Time passes Delay. Until then the slide and the drop run independently, and bobbing
 * starts only when both have arrived. After that each step moves and fades the letter until it is
 * marked finished.
 */
#include "hero/HintLetter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"

namespace {

// Letters start above the screen and drop this fast.
constexpr double kStartY = -100.0;
constexpr double kDropSpeed = 4.0;
// The sideways slide covers this part of the way a time unit: it takes 100 units.
constexpr double kSlideRate = 0.01;
constexpr double kBobSpeed = 0.07;
// A bursting letter loses sideways speed and gains falling speed up to a limit.
constexpr double kBurstBraking = 0.005;
constexpr double kBurstGravity = 0.1;
constexpr double kBurstMaxFall = 6.0;
// A burst letter is gone once it leaves this box.
constexpr double kLeftOut = -50.0;
constexpr double kRightOut = 850.0;
constexpr double kTopOut = -50.0;
constexpr double kBottomOut = 650.0;

}  // namespace

HintLetter::HintLetter(const GlyphQuad& target, const GlyphQuad& start, int delay, double phase)
    : Delay(delay), TargetX(target.x), TargetY(target.y), x(start.x), y(kStartY) {
    vxFly = (TargetX - x) * kSlideRate;
    AngleSpeed = (GameRand() % 30 - 15) * 0.002;
    if (GameRand() % 2 == 0) AngleSpeed = -AngleSpeed;
    // Alpha falls by 1 to 3 a unit, so a full 255 lasts 85 to 255 units; the scale lasts 100 to
    // 300.
    FadeSpeed = GameRand() % 3 + 1;
    ScaleSpeed = (GameRand() % 3 + 1) * 0.0033333333333333335;
    Cell = target.cell;
    Phase = phase;
    // Start and target shift by the same bob, so the drop keeps its length: from -100 to a line at
    // 300 it takes 400 / 4 = 100 units, as long as the slide.
    y += Bob(phase);
    TargetY += Bob(phase);
    // A direction of 0 to 6.2 radians and a speed of 4 to 6; the sine is negated because y grows
    // downwards.
    const double direction = (GameRand() % 63) * 0.1;
    const double speed = (GameRand() % 21 + 40) * 0.1;
    vxBurst = std::cos(direction) * speed;
    vyBurst = -std::sin(direction) * speed;
}

double HintLetter::Bob(double phase) const { return std::sin((phase * 3.14 - 1.57) * 0.33) * Amplitude; }

void HintLetter::Update() {
    const double dt = fStepTime;
    if (dt == 0.0) return;
    Time += dt;

    if (Time <= Delay) {
        if (bFlyingX) {
            x += dt * vxFly;
            // Equal start and target give a speed of 0, which passes either test and ends the
            // slide at once.
            if ((vxFly >= 0.0 && x >= TargetX) || (vxFly <= 0.0 && x <= TargetX)) {
                x = TargetX;
                bFlyingX = 0;
            }
        }
        if (bFlyingY) {
            y += kDropSpeed * dt;
            if (y >= TargetY) {
                y = TargetY;
                bFlyingY = 0;
            }
        }
        if (!bFlyingX && !bFlyingY) {
            Phase += kBobSpeed * dt;
            // Every hint stands on the same line.
            y = Bob(Phase) + kHintY;
        }
        return;
    }

    bBurst = 1;
    x += dt * vxBurst;
    y += dt * vyBurst;
    Angle += dt * AngleSpeed;
    Alpha = std::max(Alpha - dt * FadeSpeed, 0.0);
    Scale = std::max(Scale - dt * ScaleSpeed, 0.0);
    // Braking stops at 0 from either side, so it never turns the letter back.
    if (vxBurst > 0.0) vxBurst = std::max(vxBurst - kBurstBraking * dt, 0.0);
    else vxBurst = std::min(vxBurst + kBurstBraking * dt, 0.0);
    vyBurst = std::min(vyBurst + kBurstGravity * dt, kBurstMaxFall);
    if (x > kRightOut || x < kLeftOut || y > kBottomOut || y < kTopOut || Alpha == 0.0 || Scale == 0.0)
        bFinished = 1;
    if (!bSoundPlayed) {
        sndHints_Explode->Play(false);
        bSoundPlayed = 1;
    }
}

void HintLetter::Draw(const Texture& fontSheet) {
    const DWORD colour = (static_cast<DWORD>(static_cast<int>(Alpha)) << 24) | 0x00FFFFFF;
    const float scale[2] = {static_cast<float>(Scale), static_cast<float>(Scale)};
    DrawSprite(fontSheet, x, y, 0, 1, colour, nullptr, &Cell, scale, nullptr, static_cast<float>(Angle), bBurst);
}
