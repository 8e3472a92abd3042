#include "engine/Collider.h"

int Collider::RectsOverlap(RECT a, RECT b) {
    return a.bottom >= b.top && b.bottom >= a.top && a.right >= b.left && b.right >= a.left ? 1 : 0;
}

int Collider::PointInRect(RECT r, POINT p) {
    return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom ? 1 : 0;
}
