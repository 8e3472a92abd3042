// Pomka's everyday poses: standing, walking, running and in the air. Every frame faces
// right (the game mirrors it for the left), with the feet on the bottom row of the
// 64 x 64 frame; the loops join their last frame to their first.
#include <algorithm>
#include <cmath>

#include "kit/HeroKit.h"
#include "kit/Registry.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTurn = 2 * kPi;

using hero::Cycle;
using hero::DrawHero;

// Standing, breathing: the body swells and settles, the pom-pom bobs a beat later.
toolkit::Image DrawStand() {
    return hero::HeroStrip("hero-stand", 4, [](cairo_t* cr, int k) {
        const double breath = (1 - std::cos(k * kPi / 2)) / 2;  // 0, .5, 1, .5
        PomkaPose pose;
        pose.turn = 0.55;
        pose.look = 0.3;
        pose.stretch = 1 + 0.035 * breath;
        pose.head.y = -1.2 * breath;
        pose.pompom.y = 1.2 * Cycle(k, 4, -0.25);
        pose.frontHand = PomkaHand{26, -24 - 1.5 * breath};
        pose.backHand = PomkaHand{-26, -24 - 1.5 * breath};
        DrawHero(cr, pose);
    });
}

// One foot's place at phase a of the stride: planted and sliding back for the first
// half of the turn, lifted and swinging forward for the second.
PomkaOffset Stride(double a, double reach, double lift, double toe) {
    PomkaOffset foot;
    foot.x = reach * std::cos(a);
    const double swing = std::max(0.0, -std::sin(a));
    foot.y = -lift * swing;
    foot.tilt = -toe * swing * std::cos(a - kPi / 2 - 0.6);
    return foot;
}

// Walking: a waddle over eight frames, two steps; the body dips as a foot lands and
// rises as the other passes, rocking toward the foot it stands on, the mittens
// swinging against the feet. The scarf trails a little.
toolkit::Image DrawWalk() {
    return hero::HeroStrip("hero-walk", 8, [](cairo_t* cr, int k) {
        const double a = kTurn * k / 8;
        PomkaPose pose;
        pose.turn = 0.7;
        pose.look = 0.6;
        pose.frontFoot = Stride(a, 10, 9, 0.4);
        pose.backFoot = Stride(a + kPi, 10, 9, 0.4);
        const double rise = std::pow(std::sin(a), 2);  // 0 when a foot lands, 1 as they pass
        pose.body.y = -3.5 * rise;
        pose.body.tilt = 0.08 * std::sin(a);
        pose.lean = 0.06;
        pose.stretch = 0.975 + 0.04 * rise;
        pose.head.y = 1.0 * std::pow(std::sin(a - 0.7), 2) - 0.5;
        pose.pompom.x = -1.5;
        pose.pompom.y = 2.2 * std::pow(std::sin(a - 1.0), 2) - 1;
        // The near mitten swings ahead of the scarf as the far foot steps.
        pose.frontHand = PomkaHand{26 - 8 * std::cos(a), -24 - 3 * std::max(0.0, -std::cos(a)), std::cos(a) < 0};
        pose.backHand = PomkaHand{-26 - 8 * std::cos(a), -24 - 3 * std::max(0.0, std::cos(a))};
        pose.scarfSwing = 0.12 + 0.1 * std::sin(a * 2 - 1.2);
        DrawHero(cr, pose);
    });
}

// Running with the Speed bonus: a strong forward lean, long strides with both feet off
// the ground between them, squash on landing and stretch on the push-off, mittens
// pumping, the scarf streaming straight back and the pom-pom flung behind.
toolkit::Image DrawRun() {
    return hero::HeroStrip("hero-run", 8, [](cairo_t* cr, int k) {
        const double a = kTurn * k / 8;
        PomkaPose pose;
        pose.turn = 0.85;
        pose.look = 1;
        pose.eyes = PomkaEyes::Determined;
        pose.mouth = PomkaMouth::Open;
        pose.frontFoot = Stride(a, 13, 12, 0.6);
        pose.backFoot = Stride(a + kPi, 13, 12, 0.6);
        // Airborne between the steps (frames 2 and 6), lowest just after a landing.
        const double air = std::pow(std::sin(a), 2);
        pose.body.y = -6.0 * air + 1.5;
        pose.frontFoot.y -= 4 * air;
        pose.backFoot.y -= 4 * air;
        pose.lean = 0.28;
        pose.stretch = 0.93 + 0.12 * air;
        pose.head.x = 1.5;
        pose.head.y = 1.5 * std::pow(std::sin(a - 0.8), 2);
        pose.hat.tilt = -0.1;
        pose.pompom.x = -5;
        pose.pompom.y = 3 * std::pow(std::sin(a - 1.2), 2) - 1;
        // The near mitten pumps in front of him, the far one behind.
        pose.frontHand = PomkaHand{24 - 14 * std::cos(a), -28 - 7 * std::cos(a), std::cos(a) < 0.3};
        pose.backHand = PomkaHand{-22 - 11 * std::cos(a + kPi), -27 - 6 * std::cos(a + kPi)};
        pose.scarfBlow = 1;
        pose.scarfWave = a * 2;
        DrawHero(cr, pose, -1);
    });
}

// In the air, rising or falling (the game loops it): arms up and flapping, feet
// paddling, the scarf and pom-pom fluttering.
toolkit::Image DrawJump() {
    return hero::HeroStrip("hero-jump", 4, [](cairo_t* cr, int k) {
        const double a = kTurn * k / 4;
        PomkaPose pose;
        pose.turn = 0.7;
        pose.look = 0.7;
        pose.lookUp = 0.4;
        pose.eyes = PomkaEyes::Open;
        pose.mouth = PomkaMouth::Open;
        pose.stretch = 1.05 + 0.015 * std::sin(a);
        pose.body.y = -4;
        pose.frontFoot = {5 + 3 * std::cos(a), -9 - 3 * std::sin(a), -0.3};
        pose.backFoot = {-4 - 3 * std::cos(a), -4 + 3 * std::sin(a), 0.2};
        pose.frontHand = PomkaHand{40, -76 - 6 * std::sin(a), true};
        pose.backHand = PomkaHand{-40, -74 + 6 * std::sin(a), true};
        pose.pompom.y = 2 * std::sin(a + 1);
        pose.pompom.x = -1;
        pose.scarfBlow = 1.25;
        pose.scarfWave = a;
        DrawHero(cr, pose, 0, -1);
    });
}

const bool registered = RegisterPicture("hero-stand", DrawStand) && RegisterPicture("hero-walk", DrawWalk) &&
                        RegisterPicture("hero-run", DrawRun) && RegisterPicture("hero-jump", DrawJump);

}  // namespace
}  // namespace art
