/*
 * Stateless rectangle arithmetic on whole pixels, where treatment of the edge is what separates
 * the two tests.
 */
#include "engine/Collider.h"

int Collider::RectsOverlap(RECT a, RECT b) {
    return a.bottom >= b.top && b.bottom >= a.top && a.right >= b.left && b.right >= a.left ? 1 : 0;
}

int Collider::PointInRect(RECT r, POINT p) {
    return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom ? 1 : 0;
}

RECT Collider::CentredRect(double x, double y, int width, int height) {
    // An odd size loses a pixel: width 25 halves to 12, so around x = 100 the box runs from 88 to
    // 112.
    const int halfWidth = width / 2, halfHeight = height / 2;
    return RECT{static_cast<int>(x - halfWidth), static_cast<int>(y - halfHeight), static_cast<int>(x + halfWidth),
                static_cast<int>(y + halfHeight)};
}
