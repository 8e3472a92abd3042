#pragma once
// Helpers shared by the pickup pictures (bonuses, score treats, bonus boxes, the
// hurry-up clock, ghosts and the bosses' shots): looping motion, glints that sweep
// across a shape, twinkles, and registering a picture drawn as one animation strip.

#include <cairo.h>

#include <string>

#include "Palette.h"
#include "Shapes.h"
#include "Strip.h"

namespace art::pickup {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

// A looping wave over `frames` frames: sin of frame k's share of a full turn, shifted
// by `phase` turns. Frame `frames` is frame 0 again, so loops join.
double Wave(int k, int frames, double phase = 0);

// 0 at `from`, 1 at `to`, clamped, eased in and out.
double Ease(double t, double from = 0, double to = 1);

// A soft diagonal band of light crossing the shape of `path` (clipped to it): at
// t = 0 it stands off the top left of `box`, at t = 1 off the bottom right.
void Glint(cairo_t* cr, const PathFn& path, Box box, double t, double alpha = 0.75);

// A four-pointed twinkle with a white heart and a halo of `colour`.
void Twinkle(cairo_t* cr, double x, double y, double r, Colour colour, double alpha = 1);

// A stroked, round-capped line in a colour: steam, speed lines, ring waves.
void Stroke(cairo_t* cr, const PathFn& path, Colour colour, double width);

// Registers a picture drawn as one strip of the layout.
bool RegisterStrip(const std::string& name, StripLayout layout, FrameFn drawFrame);

}  // namespace art::pickup
