/*
 * Stores a rectangle as one corner plus a size and derives the far edges and the centre from them
 * on demand. Setters therefore differ in what they preserve: position and centre setters move the
 * whole rectangle, the size setter keeps the corner at (x, y), and the edge setters resize it.
 * SetMin and SetMax go through the edge setters, and the point tests read the derived edges.
 */
#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// An axis-aligned 2D rectangle: position (x, y) of its minimum corner and a
// size. Width and height may be negative: xMin is always x and xMax always
// x + width, so they swap roles. Equality is exact.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    // Takes two corners instead of a size: (1, 2, 4, 6) becomes position (1, 2) and size (3, 4).
    // Corners given in reverse order yield a negative size.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    void Set(float newX, float newY, float newWidth, float newHeight) { *this = Rect(newX, newY, newWidth, newHeight); }

    constexpr Vector2 position() const { return {x, y}; }
    void SetPosition(Vector2 v) { x = v.x, y = v.y; }
    constexpr Vector2 size() const { return {width, height}; }
    void SetSize(Vector2 v) { width = v.x, height = v.y; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Uses the current size, so when both change, set the size first. Centre (5, 5) with size (4,
    // 2) puts the corner at (3, 4).
    void SetCenter(Vector2 v) { x = v.x - width / 2.0f, y = v.y - height / 2.0f; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    void SetMin(Vector2 v) { SetXMin(v.x), SetYMin(v.y); }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    void SetMax(Vector2 v) { SetXMax(v.x), SetYMax(v.y); }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Moving one edge keeps the opposite edge in place.
    void SetXMin(float v) {
        // Must be read before x changes, because xMax is derived from x. With x = 2 and width = 5
        // the far edge is 7, so SetXMin(4) leaves width 3.
        float oldXMax = xMax();
        x = v;
        width = oldXMax - x;
    }
    void SetYMin(float v) {
        float oldYMax = yMax();
        y = v;
        height = oldYMax - y;
    }
    // A v below x makes the width negative rather than moving x.
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }

    // The minimum edges are inside, the maximum edges outside.
    bool Contains(Vector2 point) const {
        // Half-open ranges mean that a point on the shared edge of two adjoining rectangles
        // belongs to just one of them. A zero or negative size contains nothing.
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    bool Contains(Vector3 point) const { return Contains(Vector2(point)); }
    // allowInverse also accepts negative sizes (the rectangle's extent either way).
    bool Contains(Vector3 point, bool allowInverse) const {
        if (!allowInverse) return Contains(point);
        // The edge at x stays the inclusive one even when inverted: x = 10 with width -4 accepts
        // values above 6 up to and including 10.
        bool insideX = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                       (width >= 0.0f && point.x >= xMin() && point.x < xMax());
        bool insideY = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                       (height >= 0.0f && point.y >= yMin() && point.y < yMax());
        return insideX && insideY;
    }
    bool Overlaps(const Rect& other) const {
        // Strict comparisons, so rectangles that merely touch do not overlap: spans 0 to 10 and 10
        // to 20 give false. The edges are compared unsorted, so both sizes are expected to be
        // non-negative.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }

    static Vector2 NormalizedToPoint(const Rect& r, Vector2 normalized) {
        // Clamping keeps the result within the rectangle. With x = 10 and width 20, a fraction of
        // 0.25 gives 15 and a fraction of 2 gives 30.
        return {r.x + (r.xMax() - r.x) * Mathf::Clamp01(normalized.x),
                r.y + (r.yMax() - r.y) * Mathf::Clamp01(normalized.y)};
    }
    static Vector2 PointToNormalized(const Rect& r, Vector2 point) {
        return {Mathf::InverseLerp(r.x, r.xMax(), point.x), Mathf::InverseLerp(r.y, r.yMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        // Compares the stored fields, not the area covered: an inverted rectangle differs from the
        // upright one over the same area.
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

}  // namespace engine
