/*
 * Keeps a UI element's local position in step with its anchored layout, and maps screen points
 * onto its rectangle. Layout setters edit m_Layout and then walk the subtree twice: sizes are
 * passed down first, then pivots are placed and size changes announced. Setting a local position
 * works the other way, fitting the layout to the position. The screen helpers build on each other,
 * from ray to plane hit to local point to containment test.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Plane.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    const Transform* up = parent();
    // The kind test is what makes the cast valid. The parent's rect() relies on its own stored
    // parent size, so parents must be brought up to date before their children.
    if (up != nullptr && up->isRectTransform()) return static_cast<const RectTransform*>(up)->rect();
    return Rect();
}

// The change edits m_Layout in place and may touch several values; the subtree is laid out once
// afterwards.
template <class Change>
void RectTransform::ChangeLayout(Change change) {
    change(m_Layout);
    Relayout();
}

void RectTransform::Relayout() {
    TakeParentSizes();
    Place();
}

void RectTransform::TakeParentSizes() {
    // Stored before descending, because each child's ParentRect() computes this element's rect()
    // from it. The walk stops at plain Transforms: a rectangle below one has an empty parent
    // rectangle, whatever happens here.
    m_ParentSize = ParentRect().size();
    for (Transform* child : children()) {
        if (child->isRectTransform()) static_cast<RectTransform*>(child)->TakeParentSizes();
    }
}

void RectTransform::Place() {
    Vector2 pivotPosition = m_Layout.PivotPosition(ParentRect());
    // Calls the base version on purpose: the override would write the position back into the
    // layout it was just derived from. The local z is kept.
    Transform::SetLocalPosition(Vector3(pivotPosition.x, pivotPosition.y, localPosition().z));
    // Children are placed before this object's behaviours are told, so a callback finds the
    // subtree below it in its final place.
    for (Transform* child : children()) {
        if (child->isRectTransform()) static_cast<RectTransform*>(child)->Place();
    }
    Vector2 size = rect().size();
    if (size.x != m_Size.x || size.y != m_Size.y) {
        // Updated before the callbacks, so one that lays this element out again at the same size
        // does not set off another round.
        m_Size = size;
        for (Behaviour* behaviour : gameObject()->GetComponents<Behaviour>()) {
            if (behaviour->isActiveAndEnabled()) behaviour->OnRectTransformDimensionsChange();
        }
    }
}

void RectTransform::SetLayout(const RectLayout& layout) {
    ChangeLayout([&](RectLayout& current) { current = layout; });
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeLayout([&](RectLayout& layout) { layout.anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeLayout([&](RectLayout& layout) { layout.anchorMax = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    ChangeLayout([&](RectLayout& layout) { layout.pivot = value; });
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    ChangeLayout([&](RectLayout& layout) { layout.anchoredPosition = value; });
}

Vector3 RectTransform::anchoredPosition3D() const {
    return {m_Layout.anchoredPosition.x, m_Layout.anchoredPosition.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    Vector3 local = localPosition();
    // Only z changes here, through the base version so that the layout stays untouched. The
    // relayout below then sets x and y and keeps this z.
    Transform::SetLocalPosition(Vector3(local.x, local.y, value.z));
    SetAnchoredPosition(Vector2(value.x, value.y));
}

void RectTransform::SetSizeDelta(Vector2 value) {
    ChangeLayout([&](RectLayout& layout) { layout.sizeDelta = value; });
}

void RectTransform::SetOffsetMin(Vector2 value) {
    ChangeLayout([&](RectLayout& layout) { layout.SetOffsetMin(value); });
}

void RectTransform::SetOffsetMax(Vector2 value) {
    ChangeLayout([&](RectLayout& layout) { layout.SetOffsetMax(value); });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect().size();
    ChangeLayout([&](RectLayout& layout) { layout.SetSizeWithCurrentAnchors(axis, size, parentSize); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    ChangeLayout([&](RectLayout& layout) { layout.SetInsetAndSizeFromParentEdge(edge, inset, size); });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    // Fetched once for all four corners. A transform matrix has no perspective part, so the 3x4
    // product is enough.
    Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

// The reverse of Place(): the layout is fitted to the new position first. Were only the transform
// moved, the next relayout would put the element back at its old anchored position.
void RectTransform::SetLocalPosition(Vector3 value) {
    // Only the place changes, not the size: the children stay where they are.
    m_Layout.SetPivotPosition(ParentRect(), Vector2(value.x, value.y));
    Transform::SetLocalPosition(value);
}

void RectTransform::OnTransformParentChanged() {
    // The anchored position stays; the size may change with the new parent.
    // (A parent change that keeps the world placement sets the local position
    // first, which already moved the anchored position to match.)
    Relayout();
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera != nullptr) return camera->ScreenPointToRay(screenPoint);
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // Written before the test, so a miss leaves zero rather than the caller's old value.
    worldPoint = Vector3::zero();
    Ray ray = ScreenPointToRay(camera, screenPoint);
    // The plane passes through the pivot and faces the element's back direction. For an unrotated
    // overlay element at z 0 and screen point (30, 40), the ray starts at z -100, the distance is
    // 100 and the hit is (30, 40, 0).
    Plane plane(rect.rotation() * Vector3::back(), rect.position());
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 worldPoint;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, worldPoint)) return false;
    localPoint = rect.InverseTransformPoint(worldPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    // A rectangle scaled flat (a zero x or y scale of its own or of a parent) covers no
    // point: its inverse transform would map every point onto its pivot, inside it.
    if (Vector3::Cross(rect.TransformVector(Vector3::right()), rect.TransformVector(Vector3::up())).sqrMagnitude() ==
        0.0f) {
        // With x scaled to 0 and no rotation, the axes become (0, 0, 0) and (0, 1, 0), whose cross
        // product is zero.
        return false;
    }
    Vector2 localPoint;
    // The result must be tested before the point: a miss leaves (0, 0), which is the pivot and
    // often lies inside the rectangle.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, localPoint) &&
           rect.rect().Contains(localPoint);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return worldPoint;
    return camera->WorldToScreenPoint(worldPoint);
}

}  // namespace engine
