/*
 * Helpers that size, place, rotate and reparent a RectTransform given by pointer. Each public
 * method opens with HOTFIX_HOOK, passing its own Method constant and its arguments, before it
 * touches the rectangle. Those that read or change a rectangle pass the pointer through a check at
 * its first use and then work on the engine object directly. No state is kept here between calls;
 * what persists lives in the rectangle, so the order of the engine calls inside a method matters.
 */
#include "core/util/RectTransformExtensions.h"

#include "core/util/EngineObjectExtention.h"
#include "core/util/HelperMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::RectTransformExtensions;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Axis = RectTransform::Axis;
using Edge = RectTransform::Edge;

// Callers use this for the first access to t and plain t-> afterwards, so when editing a method
// keep the Live call ahead of every dereference.
RectTransform& Live(RectTransform* t) { return EngineObjectExtention::Checked(t, "rectangle"); }

// t1's anchors (max, then min) and t1's size less (12, 4), with the current anchors.
void TakeAnchorsAndSize(RectTransform& t, RectTransform& t1) {
    // The anchors go first because both size calls work from the anchors t has at that moment. A
    // t1 of 200 by 50 gives t a size of 188 by 46.
    t.SetAnchorMax(t1.anchorMax());
    t.SetAnchorMin(t1.anchorMin());
    t.SetSizeWithCurrentAnchors(Axis::Horizontal, t1.rect().width - 12.0f);
    t.SetSizeWithCurrentAnchors(Axis::Vertical, t1.rect().height - 4.0f);
}

}  // namespace

void RectTransformExtensions::SetSizeWithCurrentAnchors(RectTransform* t, Vector2 size) {
    HOTFIX_HOOK(Method::SetSizeWithCurrentAnchorsVector, void, t, size);
    // Goes on to the float overload, so a call that gets past its own hook meets that overload's
    // hook as well.
    SetSizeWithCurrentAnchors(t, size.x, size.y);
}

void RectTransformExtensions::SetSizeWithCurrentAnchors(RectTransform* t, float w, float h) {
    HOTFIX_HOOK(Method::SetSizeWithCurrentAnchors, void, t, w, h);
    Live(t).SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    t->SetSizeWithCurrentAnchors(Axis::Vertical, h);
}

// The one-step accessors, each behind its own patch hook.
// One side of the size, with the current anchors.
#define GAME_RECT_SIZE_SETTER(Name, axis)                           \
    void RectTransformExtensions::Name(RectTransform* t, float s) { \
        HOTFIX_HOOK(Method::Name, void, t, s);                      \
        Live(t).SetSizeWithCurrentAnchors(Axis::axis, s);           \
    }
// SetWidth does the same work as SetSizeWithCurrentAnchors_W, and SetHeight the same as
// SetSizeWithCurrentAnchors_H, but each has its own Method constant and therefore its own hook.
// Merging a pair would lose one of them.
GAME_RECT_SIZE_SETTER(SetSizeWithCurrentAnchors_W, Horizontal)
GAME_RECT_SIZE_SETTER(SetWidth, Horizontal)
GAME_RECT_SIZE_SETTER(SetSizeWithCurrentAnchors_H, Vertical)
GAME_RECT_SIZE_SETTER(SetHeight, Vertical)
#undef GAME_RECT_SIZE_SETTER

#define GAME_RECT_SIZE_GETTER(Name, Result, value)           \
    Result RectTransformExtensions::Name(RectTransform* t) { \
        HOTFIX_HOOK(Method::Name, Result, t);                \
        return Live(t).rect().value;                         \
    }
GAME_RECT_SIZE_GETTER(GetWidth, float, width)
GAME_RECT_SIZE_GETTER(GetHeight, float, height)
GAME_RECT_SIZE_GETTER(GetRectSize, Vector2, size())
#undef GAME_RECT_SIZE_GETTER

#define GAME_RECT_EDGE_SETTER(Name, edge)                                           \
    void RectTransformExtensions::Name(RectTransform* t, float inset, float size) { \
        HOTFIX_HOOK(Method::Name, void, t, inset, size);                            \
        Live(t).SetInsetAndSizeFromParentEdge(Edge::edge, inset, size);             \
    }
GAME_RECT_EDGE_SETTER(SetInsetAndSizeFromParentEdge_Left, Left)
GAME_RECT_EDGE_SETTER(SetInsetAndSizeFromParentEdge_Right, Right)
GAME_RECT_EDGE_SETTER(SetInsetAndSizeFromParentEdge_Top, Top)
GAME_RECT_EDGE_SETTER(SetInsetAndSizeFromParentEdge_Bottom, Bottom)
#undef GAME_RECT_EDGE_SETTER

void RectTransformExtensions::PositionToPosition(RectTransform* t, RectTransform* t1, bool isLeft) {
    HOTFIX_HOOK(Method::PositionToPositionSide, void, t, t1, isLeft);
    // t1 is checked before t is changed, so a check that throws leaves t as it was.
    RectTransform& other = EngineObjectExtention::Checked(t1, "rectangle");
    TakeAnchorsAndSize(Live(t), other);
    // The left side is mirrored by a negative x scale. The other branch writes the full unit
    // scale, which undoes a mirror from an earlier call on the same rectangle.
    t->SetLocalScale(isLeft ? Vector3(-1.0f, 1.0f, 1.0f) : Vector3::one());
    const Vector2 anchored = other.anchoredPosition();
    // Moves half of t1's sizeDelta width to the chosen side. With t1 anchored at (100, 20) and a
    // sizeDelta.x of 60, t lands at (70, 20) for left and (130, 20) for right.
    t->SetAnchoredPosition(Vector2(anchored.x + other.sizeDelta().x * (isLeft ? -0.5f : 0.5f), anchored.y));
}

void RectTransformExtensions::PositionToPosition(RectTransform* t, RectTransform* t1) {
    HOTFIX_HOOK(Method::PositionToPosition, void, t, t1);
    RectTransform& other = EngineObjectExtention::Checked(t1, "rectangle");
    TakeAnchorsAndSize(Live(t), other);
    // Takes over position() without a sideways shift. The local scale is not written here, so a
    // mirror set by the isLeft overload stays in place.
    t->SetPosition(other.position());
}

void RectTransformExtensions::TurnTo(RectTransform* t, RectTransform* t1, int32_t direction) {
    HOTFIX_HOOK(Method::TurnTo, void, t, t1, direction);
    RectTransform& other = EngineObjectExtention::Checked(t1, "rectangle");
    Live(t).SetAnchorMax(other.anchorMax());
    t->SetAnchorMin(other.anchorMin());
    t->SetPosition(other.position());
    // 1 turns by -90 degrees, 2 by 90 and 3 by 0; any other direction, 0 and negatives included,
    // gives 180. Unlike PositionToPosition, this method leaves the size alone.
    const float angle = direction == 1 ? -90.0f : direction == 2 ? 90.0f : direction == 3 ? 0.0f : 180.0f;
    t->SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle));
}

void RectTransformExtensions::SetLocalRotation(RectTransform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalRotation, void, t, x, y, z);
    Live(t).SetLocalRotation(engine::Quaternion::Euler(x, y, z));
}

void RectTransformExtensions::AddLocalRotationZ(RectTransform* t, float z) {
    HOTFIX_HOOK(Method::AddLocalRotationZ, void, t, z);
    // Relative to the present rotation, so calls add up: 30 and then 15 turn by 45 in all. The x
    // and y angles are read back from the quaternion and written again with the new z.
    Vector3 angles = Live(t).localRotation().eulerAngles();
    angles.z += z;
    t->SetLocalRotation(engine::Quaternion::Euler(angles));
}

void RectTransformExtensions::SetAngleZ(RectTransform* t, float z) {
    HOTFIX_HOOK(Method::SetAngleZ, void, t, z);
    // Absolute, in contrast to AddLocalRotationZ, and it also resets the x and y angles to zero.
    Live(t).SetLocalEulerAngles(Vector3(0.0f, 0.0f, z));
}

void RectTransformExtensions::SetTop(RectTransform* t, float top) {
    HOTFIX_HOOK(Method::SetTop, void, t, top);
    // The object expression is evaluated before the arguments since C++17, so Live has checked t
    // by the time t->offsetMax() runs. The value is stored in offsetMax.y with its sign unchanged,
    // and x is kept.
    Live(t).SetOffsetMax(Vector2(t->offsetMax().x, top));
}

void RectTransformExtensions::SetBottom(RectTransform* t, float bottom) {
    HOTFIX_HOOK(Method::SetBottom, void, t, bottom);
    Live(t).SetOffsetMin(Vector2(t->offsetMin().x, bottom));
}

void RectTransformExtensions::SetPosition(RectTransform* t, float x, float y) {
    HOTFIX_HOOK(Method::SetPosition, void, t, x, y);
    // Despite the name this writes the anchored position, not the position() that
    // PositionToPosition and TurnTo copy.
    Live(t).SetAnchoredPosition(Vector2(x, y));
}

void RectTransformExtensions::SetPosition(RectTransform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetPosition3D, void, t, x, y, z);
    Live(t).SetAnchoredPosition3D(Vector3(x, y, z));
}

void RectTransformExtensions::SetAnchoredPosX(RectTransform* t, float x) {
    HOTFIX_HOOK(Method::SetAnchoredPosX, void, t, x);
    Live(t).SetAnchoredPosition(Vector2(x, t->anchoredPosition().y));
}

void RectTransformExtensions::SetAnchoredPosY(RectTransform* t, float y) {
    HOTFIX_HOOK(Method::SetAnchoredPosY, void, t, y);
    Live(t).SetAnchoredPosition(Vector2(t->anchoredPosition().x, y));
}

RectTransformExtensions::XY RectTransformExtensions::GetPosition(RectTransform* t) {
    HOTFIX_HOOK(Method::GetPosition, XY, t);
    // Reads the same anchored position that the two-float SetPosition writes, so the pair
    // round-trips.
    const Vector2 anchored = Live(t).anchoredPosition();
    return {anchored.x, anchored.y};
}

void RectTransformExtensions::OffsetAnchoredPosition(RectTransform* t, float offsetX, float offsetY) {
    HOTFIX_HOOK(Method::OffsetAnchoredPosition, void, t, offsetX, offsetY);
    const Vector2 anchored = Live(t).anchoredPosition();
    t->SetAnchoredPosition(Vector2(anchored.x + offsetX, anchored.y + offsetY));
}

void RectTransformExtensions::ResetToParent(RectTransform* t, engine::GameObject* parent) {
    HOTFIX_HOOK(Method::ResetToParent, void, t, parent);
    // The parent changes before the position is zeroed, because the anchored position is relative
    // to the parent; zeroing first would place t against the old one.
    Live(t).SetParent(EngineObjectExtention::Checked(parent, "parent").transform(), true);
    t->SetAnchoredPosition3D(Vector3::zero());
}

std::vector<Vector3> RectTransformExtensions::GetWorldRect(RectTransform* t) {
    HOTFIX_HOOK(Method::GetWorldRect, std::vector<Vector3>, t);
    const auto corners = Live(t).GetWorldCorners();
    // The corners are copied in the order the engine gives them, so the result does not follow
    // later moves of t.
    return {corners.begin(), corners.end()};
}

RectTransform* RectTransformExtensions::Transform2RectTransform(engine::Transform* t) {
    HOTFIX_HOOK(Method::Transform2RectTransform, RectTransform*, t);
    // Null when t is null or is some other kind of transform, so callers must test the result.
    return dynamic_cast<RectTransform*>(t);
}

RectTransformExtensions::PointIn RectTransformExtensions::IsPointIn(RectTransform* t) {
    HOTFIX_HOOK(Method::IsPointIn, PointIn, t);
    return {false, Vector2::zero()};
}

}  // namespace game
