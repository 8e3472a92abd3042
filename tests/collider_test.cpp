// Collision boxes meet when they share as much as an edge; a point on an edge is out.

#include <gtest/gtest.h>

#include "engine/Collider.h"

namespace {

// RectsOverlap is compared with exactly 1 or 0, so another nonzero value for an overlap would fail
// here. Its bounds are inclusive: with the box's right edge at 50, a neighbour starting at 50
// meets it and one starting at 51 does not.
TEST(ColliderTest, RectsOverlapCountsTouchingBoxes) {
    const RECT box{10, 20, 50, 60};
    // The "beside in x, level in y" row spans the box's full height but starts at x 51, so a check
    // that let one axis decide would fail on it.
    struct Case {
        const char* what;
        RECT other;
        int overlap;
    } cases[] = {
        {"the same box", {10, 20, 50, 60}, 1},
        {"inside", {20, 30, 30, 40}, 1},
        {"around", {0, 0, 100, 100}, 1},
        {"partly over the right edge", {40, 30, 70, 40}, 1},
        {"sharing the right edge", {50, 30, 70, 40}, 1},
        {"sharing the left edge", {0, 30, 10, 40}, 1},
        {"sharing the top edge", {20, 0, 30, 20}, 1},
        {"sharing the bottom edge", {20, 60, 30, 80}, 1},
        {"sharing the bottom right corner", {50, 60, 70, 80}, 1},
        {"sharing the top left corner", {0, 0, 10, 20}, 1},
        {"one pixel right", {51, 30, 70, 40}, 0},
        {"one pixel left", {0, 30, 9, 40}, 0},
        {"one pixel above", {20, 0, 30, 19}, 0},
        {"one pixel below", {20, 61, 30, 80}, 0},
        {"beside in x, level in y", {51, 20, 60, 60}, 0},
        {"far away", {500, 500, 600, 600}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Collider::RectsOverlap(box, c.other), c.overlap) << c.what;
        // The answer must not depend on argument order; swapping also turns "inside" into
        // "around", so both containments run each way.
        EXPECT_EQ(Collider::RectsOverlap(c.other, box), c.overlap) << c.what << " (swapped)";
    }
}

// Both bounds are strict on each axis: x 11 and 49 are in, 10 and 50 are out. This differs from
// the Win32 PtInRect, which counts the left and top edges as inside.
TEST(ColliderTest, PointInRectLeavesTheEdgesOut) {
    const RECT box{10, 20, 50, 60};
    struct Case {
        const char* what;
        POINT p;
        int inside;
    } cases[] = {
        {"middle", {30, 40}, 1},
        {"just inside the top left", {11, 21}, 1},
        {"just inside the bottom right", {49, 59}, 1},
        {"on the left edge", {10, 40}, 0},
        {"on the right edge", {50, 40}, 0},
        {"on the top edge", {30, 20}, 0},
        {"on the bottom edge", {30, 60}, 0},
        {"on a corner", {10, 20}, 0},
        {"outside", {5, 5}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Collider::PointInRect(box, c.p), c.inside) << c.what;
}

}  // namespace
