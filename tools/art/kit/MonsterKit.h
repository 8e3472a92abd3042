#pragma once
// What the seven monsters share: their 64 px frames (feet on the bottom pixel row,
// body centred across), a pose every monster's drawing understands, cartoon eyes,
// and the actions that every kind plays the same way: turning round, getting wet and
// shaking the snow off, freezing stage by stage into a big snowball, tumbling when
// knocked out and lying dazed where it lands.
//
// A monster's drawing (its Rig) works in pixels with the origin between its feet on
// the ground and y growing downwards, so everything it draws is at negative y. It
// faces right; a pose with facing below 0 is drawn mirrored, the way the game shows
// the facing-left copy of a record.

#include <cairo.h>

#include <functional>
#include <string>

#include "ImageFile.h"
#include "Palette.h"
#include "Shapes.h"

namespace art::monster {

constexpr int kFrame = 64;         // every monster frame is 64 x 64
constexpr int kStripWidth = 256;   // four frames to a line
constexpr double kGround = 64;     // the ground line: the outline of the feet ends on the last row
constexpr double kLine = outline::kCell;  // outline width of monster parts
constexpr double kPi = 3.14159265358979323846;

// The big snowball a frozen monster becomes: about 44 px across, resting on the ground.
constexpr double kBallRadius = 22;

enum class Eyes {
    Open,     // looking where the pose looks
    Angry,    // lids lowered toward the middle
    Wide,     // startled, small pupils
    Closed,   // a calm closed line (blinking)
    Squeeze,  // screwed shut, > <
    Dizzy,    // spirals
    Happy,    // upturned arcs
};

struct Pose {
    double facing = 1;   // 1 right, 0 the viewer, -1 left; a turn sweeps through
    double time = 0;     // 0..1 through the strip, for flames, spins and flickers
    double gait = 0;     // 0..1 through one stride
    double stride = 0;   // how big the stride is: 0 standing, 1 running
    double squash = 0;   // > 0 squashed flat (crouch, landing), < 0 stretched tall
    double lean = 0;     // radians, forward (toward the facing) positive
    double lift = 0;     // the body raised off the ground, px (the legs hang)
    double arms = 0;     // -1 hanging or back, 0 at rest, 1 raised high
    double legs = 0;     // 0 on the ground, 1 tucked up, -1 splayed out
    double mouth = 0;    // 0 shut .. 1 wide open
    Eyes eyes = Eyes::Open;
    double lookX = 0.35, lookY = 0;  // where the pupils point, -1..1
    double shiver = 0;   // a trembling offset, px
    double special = 0;  // each kind's own extra: a cheek puff, a wing beat, a spin...
    double special2 = 0;
    bool lying = false;  // knocked out on its back (a kind may rest its head on the floor)
};

using Rig = std::function<void(cairo_t*, const Pose&)>;

// A monster kind as the shared actions need it.
struct Kind {
    Rig draw;
    double height;     // from the feet to the top of the head (not counting tufts)
    double centreY;    // the body's middle above the feet: it spins and lies around this
    double backReach;  // from the middle to the side it lies on when knocked out
    double lieAngle = -kPi / 2;  // how it lies: on its back (-90 degrees) or upside down
    double lieX = 2;             // where its middle lies across the frame, from the centre
    double faceX, faceY;  // between the eyes, facing right
    Colour colour;     // its main colour
    Pose rest;         // how it stands
};

// The monster drawn with its feet at (x, groundY), turned by `angle` radians about
// its middle, the whole tinted toward ice blue by `frost` (0..1).
void DrawMonster(cairo_t* cr, const Kind& kind, const Pose& pose, double x, double groundY, double angle = 0,
                 double frost = 0);

// An animation of `frames` 64 px frames in the monsters' 256-wide layout; drawFrame
// gets the frame's cell at (0, 0) to (64, 64).
toolkit::Image Strip(const std::string& picture, int frames, const std::function<void(cairo_t*, int)>& drawFrame);

// Shared actions, all facing right (the game mirrors them), the Turn excepted.
toolkit::Image TurnStrip(const std::string& picture, const Kind& kind, int frames);
toolkit::Image WetStrip(const std::string& picture, const Kind& kind);
toolkit::Image FrozenStrip(const std::string& picture, const Kind& kind);
toolkit::Image KnockStrip(const std::string& picture, const Kind& kind);
toolkit::Image DeadStrip(const std::string& picture, const Kind& kind);

// --- Pieces the kinds draw with ----------------------------------------------------

// The house style of a monster part: outline, gradient, shade and light.
ShapeStyle Part(Colour fill, bool specular = false);

// A tapered capsule from (x0, y0) radius r0 to (x1, y1) radius r1 (limbs, tails).
void CapsulePath(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1);

struct EyeLook {
    Eyes eyes = Eyes::Open;
    double lookX = 0, lookY = 0;
    Colour lid = palette::kBerry;  // the lid colour of Angry eyes
    double lidTilt = 1;            // +1: the lid slopes down toward +x (the inner corner of a left eye)
    double pupil = 0.55;           // pupil size as a part of the eye
    Colour iris = palette::kOutline;
};
// A cartoon eye: white with a soft navy rim, a big pupil and two sparkles.
void DrawEye(cairo_t* cr, double cx, double cy, double rx, double ry, const EyeLook& look);

// A lumpy clump of snow stuck on something.
void SnowClump(cairo_t* cr, double cx, double cy, double r);
// A flung bit of snow: a white dot with a thin rim, readable on white snow too.
void SnowBit(cairo_t* cr, double cx, double cy, double r, double alpha = 1);
// A drop of melt water.
void Drip(cairo_t* cr, double cx, double cy, double r, double alpha = 1);
// Little gold stars circling round (cx, cy) on an ellipse, at `phase` turns.
void DizzyStars(cairo_t* cr, double cx, double cy, double rx, double ry, double phase, int count = 3);
// A puff of snow dust kicked up at (cx, groundY).
void DustPuff(cairo_t* cr, double cx, double groundY, double r, double alpha);
// Streaks behind a fast thing, trailing to the left of (x, y).
void SpeedLines(cairo_t* cr, double x, double y, double length, double spacing, int count, double alpha);
// The big snowball, its bottom on groundY.
void BigBall(cairo_t* cr, double cx, double groundY);

// Mixes for the frozen look.
Colour Frosted(Colour c, double amount);

}  // namespace art::monster
