#pragma once
// Scenery shared by the loading pictures, backgrounds and menus: skies, rolling hills,
// pines, cottages, mountains, clouds, crystals, aurora ribbons, stars and snowfall.
// Sizes are in pixels of the picture; each piece takes the outline width it is drawn
// with, so that far things can have thinner lines than near ones.

#include <cairo.h>

#include <cstdint>

#include "Palette.h"
#include "Shapes.h"

namespace art {

// A vertical gradient from `top` to `bottom` over the box.
void Sky(cairo_t* cr, Box box, Colour top, Colour bottom);

// A rolling line of hills: the ground's top edge at x.
struct HillLine {
    double baseY;       // mean height of the ridge
    double amplitude;   // how far it rises and falls
    double wavelength;  // pixels from one crest to the next
    double phase;       // shifts the crests sideways
    double Y(double x) const;
};
// Fills from the ridge down to `bottom` in `top` fading to `low`, outlined on the ridge.
void Hills(cairo_t* cr, const HillLine& line, double width, double bottom, Colour top, Colour low,
           double outlineWidth);

// A snowy pine standing at (x, groundY), `height` tall.
void Pine(cairo_t* cr, double x, double groundY, double height, Colour green, double outlineWidth);

// A cottage standing at (x, groundY) centred on x, with a snowy roof in `roof`, a lit
// window and a chimney.
void Cottage(cairo_t* cr, double x, double groundY, double width, double height, Colour roof, Colour wall,
             double outlineWidth);

// A mountain of `width` at the base and `height`, its snow cap taking the top third.
void Mountain(cairo_t* cr, double cx, double baseY, double width, double height, Colour rock, Colour snow,
              double outlineWidth);

// A puffy cloud about `width` wide centred at (cx, cy).
void Cloud(cairo_t* cr, double cx, double cy, double width, Colour fill, double outlineWidth);

// A glowing crystal standing at (x, baseY), leaning by `tilt` radians.
void Crystal(cairo_t* cr, double x, double baseY, double width, double height, double tilt, Colour colour,
             double outlineWidth);

// An aurora curtain: its bright lower edge follows a wave at y, fading upwards over
// `height`.
void Aurora(cairo_t* cr, double width, double y, double amplitude, double height, Colour colour, double phase);

// A sun: a wide glow and a bright disc, paler at its heart (no specular: it is the light).
void Sun(cairo_t* cr, double cx, double cy, double r, Colour colour);
// A moon with soft craters and a halo.
void Moon(cairo_t* cr, double cx, double cy, double r, double outlineWidth);

// A four-pointed twinkle.
void Sparkle(cairo_t* cr, double x, double y, double r, Colour colour);
// Little stars scattered over the box, a few of them twinkles.
void Stars(cairo_t* cr, Box box, int count, std::uint32_t seed);
// Soft falling snowflakes over the box, radii rMin..rMax.
void Snowfall(cairo_t* cr, Box box, int count, std::uint32_t seed, double rMin, double rMax, double alpha);

// An icicle or stalactite hanging from (x, topY), `width` wide at the top.
void Icicle(cairo_t* cr, double x, double topY, double width, double length, Colour colour, double outlineWidth);

// A glowing lantern hanging at (x, y), `size` tall.
void Lantern(cairo_t* cr, double x, double y, double size, double outlineWidth);

}  // namespace art
