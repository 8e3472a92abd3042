// Pomka's actions: throwing a snowball, pushing and kicking a big snowball, and the
// level-end cheer. Every frame faces right (the game mirrors it for the left), feet
// on the bottom row of the 64 x 64 frame.
#include <cmath>

#include "kit/HeroKit.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTurn = 2 * kPi;

using hero::DrawHero;
using hero::kUnit;

// Throwing: the game lets the ball go as frame 0 shows, so frame 0 is the release
// itself, the arm flung forward with a swoosh behind it; then the follow-through, the
// recoil and a settle back toward standing.
toolkit::Image DrawThrow() {
    struct Key {
        double lean, stretch, bodyX, bodyY;
        PomkaHand front, back;
        double pompomX, pompomY, swing;
        PomkaEyes eyes;
        PomkaMouth mouth;
        double frontFootX, backFootX;
    };
    static const Key keys[] = {
        {0.24, 0.94, 2, 0, {50, -56, true}, {-32, -26}, -5, 2, 0.35, PomkaEyes::Determined, PomkaMouth::Open, 6, -4},
        {0.26, 0.93, 3, 1, {40, -24}, {-32, -36}, -2, 4, 0.1, PomkaEyes::Determined, PomkaMouth::Smile, 6, -4},
        {0.08, 1.04, 1, -1, {31, -30}, {-28, -28}, 3, -2, -0.15, PomkaEyes::Open, PomkaMouth::Smile, 3, -2},
        {0.01, 1.0, 0, 0, {27, -25}, {-26, -24}, 1, 0, -0.05, PomkaEyes::Open, PomkaMouth::Smile, 0, 0},
    };
    return hero::HeroStrip("hero-throw", 4, [](cairo_t* cr, int k) {
        const Key& key = keys[k];
        PomkaPose pose;
        // The settle turns the face back as it is when he stands.
        pose.turn = k == 3 ? 0.6 : 0.8;
        pose.look = k == 3 ? 0.4 : 1;
        pose.lean = key.lean;
        pose.stretch = key.stretch;
        pose.body.x = key.bodyX;
        pose.body.y = key.bodyY;
        pose.frontHand = key.front;
        pose.backHand = key.back;
        pose.pompom.x = key.pompomX;
        pose.pompom.y = key.pompomY;
        pose.scarfSwing = key.swing;
        pose.eyes = key.eyes;
        pose.mouth = key.mouth;
        pose.frontFoot.x = key.frontFootX;
        pose.backFoot.x = key.backFootX;
        DrawHero(cr, pose);
        if (k < 2) {
            // The arm's blur from behind his head over to the release.
            hero::Swoosh(cr, 39, 47, 15, -2.5 + k * 0.6, -0.35 + k * 0.5, 5, k == 0 ? 0.75 : 0.4);
        }
    });
}

// Pushing a big snowball that stands against him on the side he faces (its edge some
// 9 px ahead of his middle): leaning hard into it with both mittens on it, trudging
// with short steps, the face set with effort.
toolkit::Image DrawPush() {
    return hero::HeroStrip("hero-push", 8, [](cairo_t* cr, int k) {
        const double a = kTurn * k / 8;
        constexpr double kBack = -7;  // the figure stands back from the ball it leans on
        PomkaPose pose;
        pose.turn = 0.9;
        pose.look = 1;
        pose.eyes = k % 4 == 3 ? PomkaEyes::Shut : PomkaEyes::Determined;
        pose.mouth = PomkaMouth::Effort;
        pose.lean = 0.3;
        const double step = std::pow(std::sin(a), 2);
        pose.body.y = -1.5 * step;
        pose.stretch = 0.97 + 0.02 * step;
        pose.frontFoot = {-2 + 6 * std::cos(a), -5 * std::max(0.0, -std::sin(a)), -0.2 * std::max(0.0, -std::sin(a))};
        pose.backFoot = {-14 + 6 * std::cos(a + kPi), -5 * std::max(0.0, std::sin(a)), -0.2 * std::max(0.0, std::sin(a))};
        // Both mittens flat on the ball's near side (its edge about 41 px across the
        // frame), working with the steps.
        pose.backHand = hero::HandAt(pose, 45 + 0.5 * std::cos(a + kPi), 35, kBack, 0, true);
        pose.frontHand = hero::HandAt(pose, 45.5 + 0.5 * std::cos(a), 47, kBack, 0, true);
        pose.head.x = 1;
        pose.pompom.x = -2;
        pose.pompom.y = 1.5 * std::sin(a * 2);
        pose.scarfSwing = 0.45;
        DrawHero(cr, pose, kBack);
    });
}

// Kicking a big snowball away: the game sets it rolling as frame 0 shows, so frame 0
// is the kick landing, foot out with a swoosh; then the follow-through with the foot
// high, the foot coming down, and the settle.
toolkit::Image DrawKick() {
    struct Key {
        double lean, stretch, bodyX, bodyY;
        PomkaOffset foot, backFoot;
        PomkaHand front, back;
        double pompomX, pompomY, swing;
        PomkaEyes eyes;
        PomkaMouth mouth;
    };
    // The foot meets the ball on its near side, some 12 px ahead of his middle.
    static const Key keys[] = {
        {-0.25, 1.0, -2, -2, {18, -22, -0.8}, {-4, 0, 0.15}, {16, -40}, {-34, -40}, 5, -2, -0.25, PomkaEyes::Shut,
         PomkaMouth::Effort},
        {-0.32, 1.05, -3, -3, {20, -32, -1.1}, {-5, 0, 0.2}, {22, -46}, {-36, -46}, 6, -4, -0.4, PomkaEyes::Determined,
         PomkaMouth::Open},
        {-0.1, 0.94, -1, 0, {10, -8, -0.4}, {-3, 0, 0}, {28, -30}, {-30, -30}, 0, 3, 0.15, PomkaEyes::Open,
         PomkaMouth::Smile},
        {0.0, 1.0, 0, 0, {3, 0, 0}, {-1, 0, 0}, {27, -25}, {-26, -24}, -1, 1, 0.05, PomkaEyes::Open,
         PomkaMouth::Smile},
    };
    return hero::HeroStrip("hero-kick", 4, [](cairo_t* cr, int k) {
        const Key& key = keys[k];
        if (k < 2) {
            // The foot's swing up from behind, trailing the kick.
            const double footX = 32 + (13 + key.foot.x) * kUnit, footY = hero::kFeetY + (-5 + key.foot.y) * kUnit;
            hero::Swoosh(cr, footX - 8, footY - 6, 11, 2.2 - k * 0.5, 0.6 - k * 0.6, 4.5, k == 0 ? 0.9 : 0.55);
        }
        PomkaPose pose;
        // The settle turns the face back as it is when he stands.
        pose.turn = k == 3 ? 0.6 : 0.8;
        pose.look = k == 3 ? 0.4 : 1;
        pose.lean = key.lean;
        pose.stretch = key.stretch;
        pose.body.x = key.bodyX;
        pose.body.y = key.bodyY;
        pose.frontFoot = key.foot;
        pose.frontFootOver = k < 3;
        pose.backFoot = key.backFoot;
        pose.frontHand = key.front;
        pose.backHand = key.back;
        pose.pompom.x = key.pompomX;
        pose.pompom.y = key.pompomY;
        pose.eyes = key.eyes;
        pose.mouth = key.mouth;
        pose.scarfSwing = key.swing;
        DrawHero(cr, pose);
        if (k == 0) {
            // The knock of the kick, at the toe.
            const double toeX = 32 + (13 + key.foot.x + 11) * kUnit, toeY = hero::kFeetY + (-5 + key.foot.y - 4) * kUnit;
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                for (double a : {-1.1, -0.4, 0.3}) {
                    cairo_move_to(cr, toeX + std::cos(a) * 3, toeY + std::sin(a) * 3);
                    cairo_line_to(cr, toeX + std::cos(a) * 7.5, toeY + std::sin(a) * 7.5);
                }
                SetColour(cr, pass == 0 ? palette::kOutline : palette::kGold);
                cairo_set_line_width(cr, pass == 0 ? 3.0 : 1.4);
                cairo_stroke(cr);
            }
        }
    });
}

// The level-end cheer over sixteen frames: he turns to the player, gasps, crouches and
// springs up with both mittens high, cheers with pumping arms and bounces, crouches
// again, and hops at frame 13 (frames 13 to 15 are in the air: take-off, top, fall).
toolkit::Image DrawHappy() {
    return hero::HeroStrip("hero-happy", 16, [](cairo_t* cr, int k) {
        PomkaPose pose;
        pose.turn = k == 0 ? 0.55 : 0.2;
        pose.look = k == 0 ? 0.3 : 0.1;
        pose.happy = k >= 3;
        pose.mouth = k >= 3 ? PomkaMouth::Grin : PomkaMouth::Smile;
        pose.frontHand = PomkaHand{26, -24};
        pose.backHand = PomkaHand{-26, -24};
        double lift = 0;
        if (k == 1) {
            pose.eyes = PomkaEyes::Open;
            pose.mouth = PomkaMouth::Open;
            pose.stretch = 1.04;
            pose.frontHand = PomkaHand{28, -30};
            pose.backHand = PomkaHand{-28, -30};
        } else if (k == 2 || k == 12) {
            // Crouch before a spring.
            pose.stretch = 0.86;
            pose.eyes = PomkaEyes::Shut;
            pose.happy = k == 12;
            pose.mouth = PomkaMouth::Smile;
            pose.body.y = 2;
            pose.pompom.y = -3;
            pose.frontHand = PomkaHand{30, -16};
            pose.backHand = PomkaHand{-30, -16};
            pose.frontFoot.x = 3;
            pose.backFoot.x = -3;
        } else if (k >= 3 && k <= 11) {
            // Cheering: arms pumping in turn, the body bouncing on the beat.
            const int beat = (k - 3) % 2;
            const double up = k == 3 ? 1.0 : 0.0;
            pose.stretch = beat == 0 ? 1.06 : 0.95;
            pose.body.y = beat == 0 ? -2 : 1;
            pose.pompom.y = beat == 0 ? 2 : -3;
            pose.frontHand = PomkaHand{40, beat == 0 || up > 0 ? -84.0 : -66.0, true};
            pose.backHand = PomkaHand{-40, beat == 1 || up > 0 ? -84.0 : -66.0, true};
            pose.scarfSwing = beat == 0 ? 0.2 : -0.15;
            if (k == 11) pose.stretch = 1.0;
        } else if (k == 13) {
            pose.stretch = 1.12;
            pose.pompom.y = 4;
            pose.frontHand = PomkaHand{34, -92, true};
            pose.backHand = PomkaHand{-34, -92, true};
            pose.frontFoot = {3, 0, 0.3};
            pose.backFoot = {-3, 0, -0.3};
            pose.scarfSwing = 0.25;
            lift = -2;
        } else if (k == 14) {
            pose.stretch = 1.0;
            pose.body.y = -3;
            pose.frontFoot = {2, -8, -0.3};
            pose.backFoot = {-2, -8, 0.3};
            pose.frontHand = PomkaHand{44, -74, true};
            pose.backHand = PomkaHand{-44, -74, true};
            pose.scarfSwing = 0.05;
            lift = -3;
        } else if (k == 15) {
            pose.stretch = 1.04;
            pose.pompom.y = -3;
            pose.frontHand = PomkaHand{40, -80, true};
            pose.backHand = PomkaHand{-40, -80, true};
            pose.scarfSwing = -0.2;
            lift = -1;
        }
        DrawHero(cr, pose, 0, lift);
    });
}

const bool registered = RegisterPicture("hero-throw", DrawThrow) && RegisterPicture("hero-push", DrawPush) &&
                        RegisterPicture("hero-kick", DrawKick) && RegisterPicture("hero-happy", DrawHappy);

}  // namespace
}  // namespace art
