#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// The placement of a UI rectangle inside its parent's rectangle.
//
// Anchors are fractions of the parent rectangle; the rectangle's size is
//   size = sizeDelta + (anchorMax - anchorMin) * parentSize
// and its pivot (a fraction of its own size) sits at
//   parent.min + parentSize * Lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// in the parent's local space. The rectangle in its own space is
//   (-pivot * size, size).
struct RectLayout {
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 Size(Vector2 parentSize) const { return sizeDelta + Vector2::Scale(anchorMax - anchorMin, parentSize); }
    Rect LocalRect(Vector2 parentSize) const {
        Vector2 size = Size(parentSize);
        return Rect(-Vector2::Scale(pivot, size), size);
    }
    // Where anchoredPosition is measured from, in the parent's local space.
    Vector2 AnchorReference(const Rect& parentRect) const {
        Vector2 fraction = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
        return parentRect.position() + Vector2::Scale(fraction, parentRect.size());
    }
    Vector2 PivotPosition(const Rect& parentRect) const { return AnchorReference(parentRect) + anchoredPosition; }
    void SetPivotPosition(const Rect& parentRect, Vector2 position) {
        anchoredPosition = position - AnchorReference(parentRect);
    }

    // Corners relative to the anchors' corners: lower-left and upper-right.
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot); }
    // Moving one corner keeps the other in place.
    void SetOffsetMin(Vector2 value) {
        Vector2 shift = value - offsetMin();
        sizeDelta -= shift;
        anchoredPosition += Vector2::Scale(shift, Vector2::one() - pivot);
    }
    void SetOffsetMax(Vector2 value) {
        Vector2 shift = value - offsetMax();
        sizeDelta += shift;
        anchoredPosition += Vector2::Scale(shift, pivot);
    }

    // Gives the rectangle that size along axis without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size, Vector2 parentSize) {
        int32_t i = (int32_t)axis;
        sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
    }
    // Anchors the rectangle to one parent edge at inset from it, with that size
    // across the edge; the other axis is left alone.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
        int32_t i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
        bool fromEnd = edge == Edge::Top || edge == Edge::Right;
        float anchor = fromEnd ? 1.0f : 0.0f;
        anchorMin[i] = anchor;
        anchorMax[i] = anchor;
        sizeDelta[i] = size;
        anchoredPosition[i] = fromEnd ? -inset - size * (1.0f - pivot[i]) : inset + size * pivot[i];
    }
};

}  // namespace engine
