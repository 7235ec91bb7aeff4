/*
 * Checks rectangles, boxes, planes and rays, mainly at their edges and for rays that miss. Rect
 * excludes its maximum edges while Bounds includes its faces, so touching shapes count as apart in
 * one and as intersecting in the other. Ray queries return whether they hit and write the distance
 * to an output argument.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Rect, ContainsItsMinimumEdgesButNotItsMaximumEdges) {
    // The arguments are position and size, so this covers x from 10 to 40 and y from 20 to 60.
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));
    EXPECT_TRUE(r.Contains(Vector2(39.9f, 59.9f)));
    EXPECT_FALSE(r.Contains(Vector2(40, 30)));
    EXPECT_FALSE(r.Contains(Vector2(20, 60)));
    // The same area with negative sizes; it contains points only when the caller passes true to
    // allow that.
    Rect inverted(40, 60, -30, -40);
    EXPECT_FALSE(inverted.Contains(Vector3(20, 30, 0)));
    EXPECT_TRUE(inverted.Contains(Vector3(20, 30, 0), true));
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));
}

TEST(Rect, MovingAnEdgeKeepsTheOppositeOne) {
    Rect r(10, 20, 30, 40);
    // The right edge stays at 40, so the width grows from 30 to 40.
    r.SetXMin(0);
    r.SetYMax(100);
    EXPECT_EQ(r, Rect(0, 20, 40, 80));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
    EXPECT_EQ(r.center(), Vector2(20, 60));
}

TEST(Bounds, GrowsAndHitsRays) {
    // The arguments are centre and full size, so the box starts as -1 to 1 on each axis.
    Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
    EXPECT_TRUE(box.Contains(Vector3(3, 1, 1)));
    EXPECT_FALSE(box.Contains(Vector3(3.01f, 0, 0)));

    float distance = -1.0f;
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3(1, 0, 0)), distance));
    // The ray travels from x = -5 to the face at x = -1.
    EXPECT_FLOAT_EQ(distance, 4.0f);
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3(0, 0, 0), Vector3(0, 1, 0)), distance));
    // A ray that starts inside hits at distance 0.
    EXPECT_FLOAT_EQ(distance, 0.0f);
    EXPECT_FALSE(box.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3(-1, 0, 0))));
    // This ray runs parallel to the box at y = 2, above its top at 1.
    EXPECT_FALSE(box.IntersectRay(Ray(Vector3(-5, 2, 0), Vector3(1, 0, 0))));
    // This box starts at x = 3, just touching the face; the next one starts at 4 and misses.
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(4, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(5, 0, 0), Vector3(2, 2, 2))));
}

TEST(Plane, RaycastGivesTheDistanceInFrontOnly) {
    // The plane passes through z = 10 and its normal faces back towards the origin.
    Plane plane(Vector3(0, 0, -1), Vector3(0, 0, 10));
    float enter = 0.0f;
    EXPECT_TRUE(plane.Raycast(Ray(Vector3(1, 2, 0), Vector3(0, 0, 1)), enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    EXPECT_FALSE(plane.Raycast(Ray(Vector3(1, 2, 0), Vector3(0, 0, -1)), enter));
    // A plane behind the ray is no hit, yet the signed distance is still written.
    EXPECT_FLOAT_EQ(enter, -10.0f);
    EXPECT_FALSE(plane.Raycast(Ray(Vector3(1, 2, 0), Vector3(1, 0, 0)), enter));
    // A parallel ray never meets the plane, and the distance is set to 0.
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(0, 0, 4)), 6.0f);
    EXPECT_TRUE(plane.GetSide(Vector3(0, 0, 4)));
    EXPECT_EQ(plane.ClosestPointOnPlane(Vector3(3, 4, 4)), Vector3(3, 4, 10));
    // The direction is brought to unit length, (0, 0.6, 0.8), so 10 is a real distance.
    EXPECT_EQ(Ray(Vector3::zero(), Vector3(0, 3, 4)).GetPoint(10), Vector3(0, 6, 8));
}
