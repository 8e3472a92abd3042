#pragma once
// The shapes and shading every picture shares: round paths, soft navy outlines, light
// from the top left (a light rim top-left, a shade crescent bottom-right, a small white
// specular on round things) and gentle gradients.

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "Palette.h"

namespace art {

// Outline widths by the size the thing is shown at (its larger side in pixels):
// 1 px on tiny icons, 2.5 px at the 40 px cell scale, 3.5 px on large pictures.
double OutlineFor(double size);
namespace outline {
constexpr double kTiny = 1.0;   // up to 16 px: dots, sparkles
constexpr double kCell = 2.5;   // sprites around one 40 px cell
constexpr double kLarge = 3.5;  // title art, big scenery
}  // namespace outline

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

void SetColour(cairo_t* cr, Colour c);

// Paths (they add to the current path; they do not fill or stroke).
void RoundedRectPath(cairo_t* cr, Box box, double radius);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

using PathFn = std::function<void(cairo_t*)>;

// How DrawShape paints a closed path.
struct ShapeStyle {
    Colour fill;
    double outline = outline::kCell;      // 0: no outline
    Colour outlineColour = palette::kOutline;
    double shade = 0.30;                  // strength of the bottom-right crescent; 0: none
    double light = 0.45;                  // strength of the top-left light rim; 0: none
    bool specular = false;                // a small white highlight, for round things
};

// Draws the outline (outer edge only), fills the path in its colour with a gentle
// top-left to bottom-right gradient and adds
// the light rim and shade crescent inside it, then the specular.
void DrawShape(cairo_t* cr, const PathFn& path, const ShapeStyle& style);

// A shaded ball with a specular highlight: snowballs, pom-poms, berries, dots.
void DrawBall(cairo_t* cr, double cx, double cy, double r, Colour fill, double outlineWidth);

// The small white highlight of a round thing of the given box (upper left, tilted).
void Specular(cairo_t* cr, Box box, double alpha = 0.9);

using GradientStops = std::initializer_list<std::pair<double, Colour>>;
// Fills the current path (keeping it) with a linear gradient from (x0, y0) to (x1, y1).
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, GradientStops stops);
// A round glow: the colour at the centre fading to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Colour c);
// A soft oval shadow on the ground under a thing.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

// Lighter and darker steps of a colour, the same on every picture.
Colour LightOf(Colour c, double amount = 0.45);
Colour ShadeOf(Colour c, double amount = 0.30);

}  // namespace art
