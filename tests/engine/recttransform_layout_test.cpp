/*
 * Checks the anchor arithmetic by itself, on plain layout values without any object or hierarchy.
 * A layout turns anchors, pivot, size delta and anchored position into a rectangle around its
 * pivot, given the parent's size, and into a pivot position, given the parent's rectangle. The
 * setters go the other way and must change only the fields their edge or axis needs. Expected
 * numbers come from the 400 x 300 parent below.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/RectLayout.h"
#include "tests/engine/MathExpectations.h"

using engine::Rect;
using engine::RectLayout;
using engine::Vector2;

namespace {

using enginetest::ExpectNear;
using enginetest::ExpectRect;

constexpr float kTolerance = 1e-4f;

// A 400 x 300 parent with its pivot in the centre.
const Rect kParent(-200, -150, 400, 300);

// The size delta takes the inset off both sides, so an inset of 10 gives -20. The pivot keeps its
// default in the middle, which is why a zero anchored position leaves the insets equal.
RectLayout Stretched(float inset) {
    RectLayout layout;
    layout.anchorMin = Vector2(0, 0);
    layout.anchorMax = Vector2(1, 1);
    layout.sizeDelta = Vector2(-2 * inset, -2 * inset);
    layout.anchoredPosition = Vector2(0, 0);
    return layout;
}

}  // namespace

TEST(RectLayout, PointAnchoredChildKeepsItsSize) {
    RectLayout layout;
    layout.sizeDelta = Vector2(100, 50);
    layout.anchoredPosition = Vector2(10, 20);
    ExpectRect(layout.LocalRect(kParent.size()), Rect(-50, -25, 100, 50));
    ExpectNear(layout.PivotPosition(kParent), Vector2(10, 20), kTolerance);
    // An offset runs from the anchor to a corner: 10 - 50 = -40 and 20 - 25 = -5 for the lower
    // one, 10 + 50 = 60 and 20 + 25 = 45 for the upper.
    ExpectNear(layout.offsetMin(), Vector2(-40, -5), kTolerance);
    ExpectNear(layout.offsetMax(), Vector2(60, 45), kTolerance);

    // Top-left anchor and pivot: measured from the parent's top-left corner.
    layout.anchorMin = layout.anchorMax = Vector2(0, 1);
    layout.pivot = Vector2(0, 1);
    layout.anchoredPosition = Vector2(20, -30);
    ExpectRect(layout.LocalRect(kParent.size()), Rect(0, -50, 100, 50));
    ExpectNear(layout.PivotPosition(kParent), Vector2(-180, 120), kTolerance);
}

TEST(RectLayout, StretchedChildFollowsTheParentSize) {
    RectLayout layout = Stretched(10);
    ExpectRect(layout.LocalRect(kParent.size()), Rect(-190, -140, 380, 280));
    ExpectNear(layout.PivotPosition(kParent), Vector2(0, 0), kTolerance);
    // The same layout fits a parent of any size: 100 - 20 = 80 and 60 - 20 = 40.
    ExpectRect(layout.LocalRect(Vector2(100, 60)), Rect(-40, -20, 80, 40));
    ExpectNear(layout.offsetMin(), Vector2(10, 10), kTolerance);
    ExpectNear(layout.offsetMax(), Vector2(-10, -10), kTolerance);
    // The reference point moves with the pivot inside the anchors' rectangle.
    layout.pivot = Vector2(0, 0);
    ExpectNear(layout.PivotPosition(Rect(0, 0, 400, 300)), Vector2(0, 0), kTolerance);
    // Moving the pivot shifts the origin of the rectangle but not its size, which stays 380 x 280.
    ExpectRect(layout.LocalRect(kParent.size()), Rect(0, 0, 380, 280));
}

TEST(RectLayout, MovingOneOffsetKeepsTheOtherCorner) {
    RectLayout layout = Stretched(10);
    layout.pivot = Vector2(0.25f, 0.75f);
    // With this pivot the position (5, -5) restores even insets: 5 + 0.25 * 20 = 10 on the left
    // and -5 + 0.75 * 20 = 10 at the bottom.
    layout.anchoredPosition = Vector2(5, -5);
    ExpectNear(layout.offsetMin(), Vector2(10, 10), kTolerance);
    ExpectNear(layout.offsetMax(), Vector2(-10, -10), kTolerance);
    // Moving one corner has to change size delta and anchored position together; changing the size
    // alone would move the other corner too, as the pivot lies between them.
    layout.SetOffsetMin(Vector2(30, 5));
    ExpectNear(layout.offsetMin(), Vector2(30, 5), kTolerance);
    ExpectNear(layout.offsetMax(), Vector2(-10, -10), kTolerance);
    layout.SetOffsetMax(Vector2(-50, -20));
    ExpectNear(layout.offsetMin(), Vector2(30, 5), kTolerance);
    ExpectNear(layout.offsetMax(), Vector2(-50, -20), kTolerance);
    // The offsets now take 30 + 50 = 80 from the width and 5 + 20 = 25 from the height, leaving
    // 320 x 275.
    ExpectRect(layout.LocalRect(kParent.size()), Rect(-0.25f * 320, -0.75f * 275, 320, 275));
}

TEST(RectLayout, SizeWithCurrentAnchorsKeepsTheAnchors) {
    RectLayout layout = Stretched(10);
    layout.SetSizeWithCurrentAnchors(RectLayout::Axis::Horizontal, 100, kParent.size());
    layout.SetSizeWithCurrentAnchors(RectLayout::Axis::Vertical, 40, kParent.size());
    // The anchors already span the whole parent, so the size delta makes up the difference: 100 -
    // 400 = -300 and 40 - 300 = -260.
    ExpectNear(layout.sizeDelta, Vector2(-300, -260), kTolerance);
    ExpectNear(layout.LocalRect(kParent.size()).size(), Vector2(100, 40), kTolerance);
    ExpectNear(layout.anchorMin, Vector2(0, 0), kTolerance);
    ExpectNear(layout.anchorMax, Vector2(1, 1), kTolerance);
}

TEST(RectLayout, InsetAndSizeFromEachParentEdge) {
    struct Case {
        RectLayout::Edge edge;
        float anchor;
    };
    for (Case c : {Case{RectLayout::Edge::Left, 0},
                   {RectLayout::Edge::Right, 1},
                   {RectLayout::Edge::Top, 1},
                   {RectLayout::Edge::Bottom, 0}}) {
        RectLayout layout;
        // An uneven pivot shows whether the inset is measured to the edge of the rectangle or to
        // its pivot. For the left edge the pivot must stand at 15 + 0.3 * 60 = 33 from the
        // parent's side.
        layout.pivot = Vector2(0.3f, 0.8f);
        layout.SetInsetAndSizeFromParentEdge(c.edge, 15, 60);
        // Index 0 is x and 1 is y, so one set of checks serves all four edges.
        int32_t axis = (c.edge == RectLayout::Edge::Left || c.edge == RectLayout::Edge::Right) ? 0 : 1;
        EXPECT_EQ(layout.anchorMin[axis], c.anchor);
        EXPECT_EQ(layout.anchorMax[axis], c.anchor);
        Rect local = layout.LocalRect(kParent.size());
        Vector2 pivot = layout.PivotPosition(kParent);
        // The local rectangle is relative to the pivot, so adding the pivot's position brings its
        // edges into the parent's space. For the left edge this gives -185 and -125.
        float low = pivot[axis] + local.min()[axis];
        float high = pivot[axis] + local.max()[axis];
        EXPECT_FLOAT_EQ(high - low, 60.0f);
        if (c.anchor == 0)
            EXPECT_FLOAT_EQ(low - kParent.min()[axis], 15.0f);
        else
            EXPECT_FLOAT_EQ(kParent.max()[axis] - high, 15.0f);
        // The other axis is untouched.
        EXPECT_EQ(layout.anchorMin[1 - axis], 0.5f);
        // A new layout has its anchors at 0.5 and a size of 100, so these values show that the
        // call left the other axis alone.
        EXPECT_EQ(layout.sizeDelta[1 - axis], 100.0f);
    }
}
