#pragma once
// The part of every game object that tests rectangles: collision boxes against each
// other and points against boxes. Through `Input` every object can also ask for the
// typed words (the debug cheats do).

#include "engine/Input.h"
#include "platform/types.h"

class Collider : public Input {
public:
    // 1 when the boxes overlap; boxes that only touch along an edge or at a corner
    // count as overlapping.
    static int RectsOverlap(RECT a, RECT b);
    // 1 when the point lies strictly inside the box; a point on an edge is outside.
    static int PointInRect(RECT r, POINT p);
    // The box of `width` x `height` centred on (x, y): each edge at the centre less or
    // plus half the size (halved in whole pixels), truncated.
    static RECT CentredRect(double x, double y, int width, int height);
};
