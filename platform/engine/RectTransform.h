#pragma once

#include <array>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/RectLayout.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// The transform of a UI element: a rectangle placed inside its parent's
// rectangle by anchors, pivot, anchored position and size delta (formulas in
// RectLayout). Without a RectTransform parent the parent rectangle is empty,
// so the size is sizeDelta and the pivot sits at anchoredPosition.
//
// The anchored position is what the element keeps: when the parent's
// rectangle changes, or the element moves to another parent keeping its
// local values, the local position follows from it. Setting the local (or
// world) position sets the anchored position to match.
class RectTransform : public Transform {
public:
    using Axis = RectLayout::Axis;
    using Edge = RectLayout::Edge;

    RectTransform() : Transform(RectKind{}) {}

    Vector2 anchorMin() const { return m_Layout.anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return m_Layout.anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return m_Layout.pivot; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const { return m_Layout.anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    // anchoredPosition with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const { return m_Layout.sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 offsetMin() const { return m_Layout.offsetMin(); }
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const { return m_Layout.offsetMax(); }
    void SetOffsetMax(Vector2 value);

    // The anchors, pivot, anchored position and size delta at once, laid out once.
    const RectLayout& layout() const { return m_Layout; }
    void SetLayout(const RectLayout& layout);

    // In the element's own local space: (-pivot * size, size).
    Rect rect() const { return m_Layout.LocalRect(m_ParentSize); }

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    void SetLocalPosition(Vector3 value) override;

protected:
    void OnTransformParentChanged() override;

private:
    // The parent's rectangle, or an empty one at the origin.
    Rect ParentRect() const;
    // Applies a change of the layout: the local position follows and the
    // children are laid out again in the new rectangle.
    template <class Change>
    void ChangeLayout(Change change);
    // Takes the parent's size throughout the subtree, then places it: a behaviour
    // told of a new size reads the new rectangles of the whole subtree.
    void Relayout();
    void TakeParentSizes();
    // Places the pivot from the anchored position, places the children and tells
    // the object's active and enabled behaviours when the size changed.
    void Place();

    RectLayout m_Layout;
    // The parent's size when last laid out (zero without a RectTransform parent).
    // Whatever changes a parent's size lays its children out again, so it is always
    // the parent's size, and rect() costs no walk up to the root.
    Vector2 m_ParentSize;
    Vector2 m_Size = m_Layout.sizeDelta;  // the size last laid out
};

class Camera;

// Screen points and UI rectangles. A null camera means a screen-space
// overlay, where world x and y are screen pixels.
struct RectTransformUtility {
    // The ray of a screen point: the camera's, or straight along +z from 100
    // units in front of the overlay.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // Where the screen point's ray meets the rectangle's plane; false when it
    // runs parallel to it or the plane lies behind.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    // The same point in the rectangle's local space (its z dropped); (0, 0)
    // and false when there is none.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // Inside rect() (left and bottom edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
