#pragma once
// The bosses' minion as a figure: a small wind-up imp with a bomb's fuse on its head,
// drawn in any pose. The strips of its actions (BossMinion.cpp) pose it frame by frame.
#include <cairo.h>

namespace art::minion {

constexpr int kCell = 64;     // every frame is 64 x 64, the feet on the bottom row
constexpr double kLine = 2.2;

enum class Mouth { Grin, Open, Oh, Gritted, Dazed, Flat };

struct Pose {
    double facing = 1;     // 1 faces right, 0 faces the viewer (mirrored below 0)
    double squash = 0;     // positive: squashed wide and low; negative: stretched tall
    double lift = 0;       // body raised above its stance (negative sinks it)
    double turn = 0;       // the whole figure turned about `pivot` (radians, clockwise)
    double pivotX = 0, pivotY = -28;
    double shiftX = 0;     // the whole figure moved sideways
    // Feet: offsets from their stance (near foot is the one towards the facing).
    double nearFootX = 0, nearFootY = 0, farFootX = 0, farFootY = 0;
    // Arms: 0 hangs down, pi/2 points forward, pi straight up.
    double nearArm = 0.35, farArm = 0.35;
    double keyAngle = 0;
    double fuse = 1;       // 1 the whole fuse, 0 burnt down to the cap
    double fuseSway = 0;
    double spark = 1;      // 0: the fuse is out
    int sparkPhase = 0;
    double tuck = 0;       // 1: feet and arms drawn in, the imp curled into a bomb
    double glow = 0;       // red heat before the blast
    // Face.
    double lookX = 0.3, lookY = 0;
    double lid = 0, lidTilt = 0.2;
    bool dizzy = false, happy = false, squeeze = false;
    Mouth mouth = Mouth::Grin;
    double eyeScale = 1;
    bool pokingOnly = false;  // only what sticks out of a snowball: the key and the fuse
};

// The imp with its feet at (0, 0).
void DrawImp(cairo_t* cr, const Pose& p);
// The imp with its feet at (x, ground) of a frame.
void DrawImpAt(cairo_t* cr, const Pose& p, double x = kCell / 2.0, double ground = kCell);
// Frame k of a walking loop of `frames` frames; frame 0 is the stance it stands in.
Pose Walking(int k, int frames);

}  // namespace art::minion
