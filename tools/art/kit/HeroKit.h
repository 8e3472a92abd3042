#pragma once
// What the hero's pictures share: the 64 x 64 hero frame with Pomka's feet on its
// bottom row, the big snowball he freezes monsters into (and rides inside), and the
// snowflakes and ice splinters of his bursts.

#include <cairo.h>

#include <functional>
#include <string>

#include "ImageFile.h"
#include "Palette.h"
#include "Pomka.h"

namespace art::hero {

constexpr int kFrame = 64;           // every hero frame is 64 x 64
constexpr int kStripWidth = 256;     // four frames to a line
constexpr double kHeight = 44;       // Pomka from the feet to the top of the pom-pom
constexpr double kFeetY = 61.5;      // the feet in the frame: their outline on the bottom row
constexpr double kLineWidth = 2.0;    // at 44 px the kit's cell width would swallow the face
constexpr double kUnit = kHeight / 112.0;  // one unit of Pomka's own grid, in pixels

// Draws Pomka in a hero frame, his middle across the frame at x = 32 + dx, his feet at
// kFeetY + dy, at the hero's height and outline (the pose's own are overridden).
void DrawHero(cairo_t* cr, PomkaPose pose, double dx = 0, double dy = 0);

// A mitten at pixel (px, py) of a hero frame drawn with DrawHero(cr, pose, dx, dy):
// its place in the pose's body, so that hands can be put on things in the frame.
PomkaHand HandAt(const PomkaPose& pose, double px, double py, double dx = 0, double dy = 0, bool overHead = false);

// A strip of `frames` hero frames, four to a line, as the game's loader cuts it.
toolkit::Image HeroStrip(const std::string& picture, int frames, const std::function<void(cairo_t*, int)>& drawFrame);

// Eases: 0 at 0, 1 at 1.
double Smooth(double t);
// A loop's wave: sin of the frame's place in a cycle of `frames`, shifted by `phase` turns.
double Cycle(int frame, int frames, double phase = 0);

// A swoosh of motion: a tapering arc of white about (cx, cy), radius r, from angle a0
// to a1 (radians, clockwise from +x), thickest at a1.
void Swoosh(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width, double alpha);

// The big snowball, radius r about (cx, cy): light from the top left stays put while
// the packed-snow lumps, seams and ice chips on it turn by `turn` radians (clockwise,
// as when it rolls to the right).
constexpr double kBallRadius = 21.5;  // about 44 px across with its outline
constexpr double kBallCentreY = 64 - kBallRadius - 2.5;  // its outline on the bottom row of its frame
// Without `surface` only its outline and shading are drawn, for pictures that put
// their own things on it.
void DrawBigSnowball(cairo_t* cr, double cx, double cy, double r, double turn, bool surface = true);

// A six-armed snowflake of radius r, in `colour` with an edge of `outline` px.
void Snowflake(cairo_t* cr, double cx, double cy, double r, double turn, Colour colour, double outline,
               Colour edge = palette::kOutline.WithAlpha(0.85));

// A splinter of clear ice: a faceted shard, pointed at one end and broken off at the
// other, `length` px along its axis at `turn`.
void IceShard(cairo_t* cr, double cx, double cy, double length, double width, double turn, double outline);

}  // namespace art::hero
