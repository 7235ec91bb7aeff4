/*
 * Checks how rectangles in a transform hierarchy are placed and kept up to date: sizes derived
 * from anchors and offsets, positions in local and world space, reparenting, size callbacks and
 * the mapping from screen points. Most tests start from the fixture's panel with a stretched and a
 * corner child, change one thing, and compare the results with numbers worked out by hand. The
 * panel's world centre (1000, 500) and its half size (200, 150) enter nearly all of those numbers.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "tests/engine/MathExpectations.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

using enginetest::ExpectNear;
using enginetest::ExpectRect;

constexpr float kTolerance = 1e-3f;

// Counts the size callbacks its object receives, so a test can tell a resize from a mere move.
struct SizeWatcher : engine::Behaviour {
    int32_t changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

// The object is created with a RectTransform as its transform, which is what makes the downcast
// valid. Parenting with false keeps the anchored values instead of the world position.
RectTransform* NewRect(const char* name, RectTransform* parent) {
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name)->transform());
    if (parent != nullptr) rect->SetParent(parent, false);
    return rect;
}

// A 400 x 300 root panel centred on (1000, 500), a child stretched over it
// with 10-unit insets and a 100 x 50 child anchored at its top-left corner.
class RectTransformTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        panel = NewRect("Panel", nullptr);
        panel->SetSizeDelta(Vector2(400, 300));
        panel->SetPosition(Vector3(1000, 500, 0));

        stretched = NewRect("Stretched", panel);
        stretched->SetAnchorMin(Vector2(0, 0));
        stretched->SetAnchorMax(Vector2(1, 1));
        // The two offsets together give a size delta of -10 - 10 = -20 on each axis, so the child
        // is 20 units smaller than its parent.
        stretched->SetOffsetMin(Vector2(10, 10));
        stretched->SetOffsetMax(Vector2(-10, -10));

        corner = NewRect("Corner", panel);
        // Both anchors lie on the panel's top-left corner, at (-200, 150) in panel space, and the
        // pivot is the child's own top-left corner. With (20, -30) the pivot lands on (-180, 120).
        corner->SetAnchorMin(Vector2(0, 1));
        corner->SetAnchorMax(Vector2(0, 1));
        corner->SetPivot(Vector2(0, 1));
        corner->SetSizeDelta(Vector2(100, 50));
        corner->SetAnchoredPosition(Vector2(20, -30));
    }
    void TearDown() override { engine::Engine::Reset(); }

    RectTransform* panel = nullptr;
    RectTransform* stretched = nullptr;
    RectTransform* corner = nullptr;
};

}  // namespace

TEST_F(RectTransformTest, RootRectIsItsSizeDelta) {
    ExpectRect(panel->rect(), Rect(-200, -150, 400, 300));
    // Without a parent rectangle there is no anchor to measure from, so the anchored position
    // equals the world position.
    EXPECT_EQ(panel->anchoredPosition(), Vector2(1000, 500));
}

TEST_F(RectTransformTest, StretchedChildFillsTheParentInsideItsOffsets) {
    ExpectRect(stretched->rect(), Rect(-190, -140, 380, 280));
    EXPECT_EQ(stretched->sizeDelta(), Vector2(-20, -20));
    ExpectNear(stretched->localPosition(), Vector3::zero(), kTolerance);
    auto corners = stretched->GetWorldCorners();
    // Corners run from bottom-left over top-left and top-right to bottom-right. The first is the
    // panel's position plus the rectangle's minimum: 1000 - 190 = 810 and 500 - 140 = 360.
    ExpectNear(corners[0], Vector3(810, 360, 0), kTolerance);
    ExpectNear(corners[1], Vector3(810, 640, 0), kTolerance);
    ExpectNear(corners[2], Vector3(1190, 640, 0), kTolerance);
    ExpectNear(corners[3], Vector3(1190, 360, 0), kTolerance);
}

TEST_F(RectTransformTest, PointAnchoredChildSitsAtItsAnchor) {
    // The pivot at the top-left is the origin of the rectangle, which therefore reaches down from
    // y = 0 to -50.
    ExpectRect(corner->rect(), Rect(0, -50, 100, 50));
    ExpectNear(corner->localPosition(), Vector3(-180, 120, 0), kTolerance);
    auto local = corner->GetLocalCorners();
    ExpectNear(local[0], Vector3(0, -50, 0), kTolerance);
    ExpectNear(local[2], Vector3(100, 0, 0), kTolerance);
    auto world = corner->GetWorldCorners();
    // The pivot stands at 1000 - 180 = 820 and 500 + 120 = 620 in the world, and the bottom edge
    // lies 50 below it.
    ExpectNear(world[0], Vector3(820, 570, 0), kTolerance);
    ExpectNear(world[1], Vector3(820, 620, 0), kTolerance);
    ExpectNear(world[2], Vector3(920, 620, 0), kTolerance);
    ExpectNear(world[3], Vector3(920, 570, 0), kTolerance);
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    auto* watcher = stretched->gameObject()->AddComponent<SizeWatcher>();
    auto* cornerWatcher = corner->gameObject()->AddComponent<SizeWatcher>();
    // Sits beside the enabled watcher on the same object, so only its own enabled flag can keep it
    // at 0.
    auto* disabledWatcher = stretched->gameObject()->AddComponent<SizeWatcher>();
    disabledWatcher->SetEnabled(false);
    panel->SetSizeDelta(Vector2(800, 600));
    EXPECT_EQ(disabledWatcher->changes, 0);
    ExpectRect(stretched->rect(), Rect(-390, -290, 780, 580));
    // The panel's top-left corner is now (-400, 300), so the same anchored position (20, -30)
    // gives (-380, 270). The child has moved without changing size, and its watcher stays at 0.
    ExpectNear(corner->localPosition(), Vector3(-380, 270, 0), kTolerance);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(20, -30));
    EXPECT_EQ(watcher->changes, 1);
    EXPECT_EQ(cornerWatcher->changes, 0);
    corner->SetAnchoredPosition(Vector2(0, 0));
    EXPECT_EQ(cornerWatcher->changes, 0);
    // The anchors of this child coincide, so its size delta is its size. Each call changes one
    // axis and is told separately, which makes two callbacks.
    corner->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    corner->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60);
    EXPECT_EQ(corner->sizeDelta(), Vector2(120, 60));
    EXPECT_EQ(cornerWatcher->changes, 2);
}

TEST_F(RectTransformTest, SettingTheLocalPositionMovesTheAnchoredPosition) {
    corner->SetLocalPosition(Vector3(-150, 100, 7));
    // The anchored position is the local one minus the anchor: -150 + 200 = 50 and 100 - 150 =
    // -50. The z value takes no part in this and passes through unchanged.
    EXPECT_EQ(corner->anchoredPosition(), Vector2(50, -50));
    ExpectNear(corner->anchoredPosition3D(), Vector3(50, -50, 7), kTolerance);
    corner->SetAnchoredPosition3D(Vector3(20, -30, -4));
    ExpectNear(corner->localPosition(), Vector3(-180, 120, -4), kTolerance);
    // The panel's centre lies 200 to the right of its top-left corner and 150 below it.
    corner->SetPosition(Vector3(1000, 500, 0));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(200, -150));
}

TEST_F(RectTransformTest, InsetFromTheParentEdgesInWorldSpace) {
    // The panel's right edge is at x = 1200 and its bottom at y = 350. Each call settles one axis,
    // so the second must leave the 1125 to 1185 span of the first alone.
    corner->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 60);
    corner->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 5, 40);
    auto world = corner->GetWorldCorners();
    ExpectNear(world[0], Vector3(1200 - 15 - 60, 350 + 5, 0), kTolerance);
    ExpectNear(world[2], Vector3(1200 - 15, 350 + 5 + 40, 0), kTolerance);
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredPositionOrWorldPlacement) {
    RectTransform* other = NewRect("Other", nullptr);
    other->SetSizeDelta(Vector2(200, 100));
    other->SetPosition(Vector3(-50, 0, 0));

    // Keeping the anchored position measures it from the new parent's top-left corner (-100, 50),
    // which gives (-80, 20). In the world the child jumps.
    corner->SetParent(other, false);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(20, -30));
    ExpectNear(corner->localPosition(), Vector3(-80, 20, 0), kTolerance);

    // Taken before the move: -50 - 80 = -130 and 0 + 20 = 20. The next SetParent passes true and
    // must keep this point, so the anchored position changes instead.
    Vector3 world = corner->position();
    corner->SetParent(panel, true);
    ExpectNear(corner->position(), world, kTolerance);
    ExpectNear(corner->localPosition(), world - Vector3(1000, 500, 0), kTolerance);
    // Measured from the panel's top-left corner (-200, 150).
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-1130 + 200, -480 - 150));
}

// A chain below the stretched child, each level stretched over its parent with
// 10-unit insets: a change anywhere above reaches the bottom of the chain.
TEST_F(RectTransformTest, NestedStretchedRectanglesFollowEveryChangeAbove) {
    // The anchored position is left at zero, so the size delta of -20 spreads evenly as 10 units
    // on each side.
    auto stretch = [](RectTransform* rect) {
        rect->SetAnchorMin(Vector2(0, 0));
        rect->SetAnchorMax(Vector2(1, 1));
        rect->SetSizeDelta(Vector2(-20, -20));
        return rect;
    };
    RectTransform* middle = stretch(NewRect("Middle", stretched));
    RectTransform* leaf = stretch(NewRect("Leaf", middle));
    // Three levels take 20 units each from the panel: 400 - 60 = 340 and 300 - 60 = 240.
    ExpectRect(leaf->rect(), Rect(-170, -120, 340, 240));

    panel->SetSizeDelta(Vector2(800, 600));
    ExpectRect(middle->rect(), Rect(-380, -280, 760, 560));
    ExpectRect(leaf->rect(), Rect(-370, -270, 740, 540));

    // The left inset grows from 10 to 110, so every level below loses 100 in width and leaf goes
    // from 740 to 640. The heights stay as they were.
    stretched->SetOffsetMin(Vector2(110, 10));
    ExpectRect(leaf->rect(), Rect(-320, -270, 640, 540));

    // Moved with its chain under a 200 x 100 root, then out of every rectangle.
    RectTransform* other = NewRect("Other", nullptr);
    other->SetSizeDelta(Vector2(200, 100));
    middle->SetParent(other, false);
    ExpectRect(leaf->rect(), Rect(-80, -30, 160, 60));
    middle->SetParent(nullptr, false);
    // Without a parent rectangle the anchors span nothing and the size is the size delta alone.
    // With the pivot in the middle, a size of -20 puts the minimum at -0.5 * -20 = 10; leaf
    // doubles both.
    ExpectRect(middle->rect(), Rect(10, 10, -20, -20));
    ExpectRect(leaf->rect(), Rect(20, 20, -40, -40));

    // Under a plain transform the chain has no parent rectangle either.
    GameObject* plain = GameObject::Create("Plain");
    plain->transform()->SetParent(panel, false);
    // The panel further up does have a rectangle, but only the direct parent counts.
    middle->SetParent(plain->transform(), false);
    ExpectRect(middle->rect(), Rect(10, 10, -20, -20));
}

// A behaviour told of its new size sees the new rectangles of the whole subtree
// being laid out, the siblings laid out after it included.
TEST_F(RectTransformTest, ASizeChangeIsToldWithEveryRectangleOfTheSubtreeUpToDate) {
    struct SiblingReader : engine::Behaviour {
        // Must be set before the first size change, as the callback reads through it without a
        // check.
        const RectTransform* sibling = nullptr;
        Rect seen;
        void OnRectTransformDimensionsChange() override { seen = sibling->rect(); }
    };
    // Created after stretched, so it comes later among the panel's children. It spans the panel's
    // width only, and its default size delta of 100 is added: 800 + 100 = 900 wide and 100 high. A
    // rectangle that was still out of date would be 500 wide.
    RectTransform* later = NewRect("Later", panel);
    later->SetAnchorMin(Vector2(0, 0));
    later->SetAnchorMax(Vector2(1, 0));
    auto* reader = stretched->gameObject()->AddComponent<SiblingReader>();
    reader->sibling = later;
    panel->SetSizeDelta(Vector2(800, 600));
    ExpectRect(reader->seen, Rect(-450, -50, 900, 100));
}

TEST_F(RectTransformTest, WorldCornersFollowParentRotationAndScale) {
    panel->SetLocalScale(Vector3(2, 2, 1));
    panel->SetRotation(Quaternion::Euler(0, 0, 90));
    auto world = stretched->GetWorldCorners();
    // Bottom-left (-190, -140) scaled by 2 and turned a quarter: (280, -380).
    ExpectNear(world[0], Vector3(1000 + 280, 500 - 380, 0), kTolerance);
    // The opposite corner (190, 140) doubles to (380, 280), and the quarter turn maps (x, y) to
    // (-y, x), giving (-280, 380).
    ExpectNear(world[2], Vector3(1000 - 280, 500 + 380, 0), kTolerance);
}

TEST_F(RectTransformTest, ScreenPointsIntoTheRectangle) {
    using engine::RectTransformUtility;
    Vector2 local;
    // Overlay: world x and y are screen pixels.
    EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, Vector2(1050, 480), nullptr, local));
    EXPECT_EQ(local, Vector2(50, -20));
    // The panel covers x from 800 to 1200 and y from 350 to 650, so this point lies one unit
    // inside its corner and the next one unit past its right edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*panel, Vector2(801, 351), nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*panel, Vector2(1201, 500), nullptr));
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, Vector3(3, 4, 5)), Vector2(3, 4));

    // Through a perspective camera 10 units in front of the panel.
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition(Vector3(1000, 500, -10));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The point (960, 540) is the middle of a 1920 x 1080 screen. The camera looks straight at the
    // panel's centre, so the ray through it meets the stretched child at its own origin.
    EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*stretched, Vector2(960, 540), camera, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(camera, Vector3(1000, 500, 0)), Vector2(960, 540));
    // A panel behind the camera is not hit.
    cameraObject->transform()->SetPosition(Vector3(1000, 500, 10));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, Vector2(960, 540), camera, local));
    EXPECT_EQ(local, Vector2(0, 0));
}
