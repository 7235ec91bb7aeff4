#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// Helpers on UI rectangles for compiled code and the scripts. Sizes are set with the
// current anchors, horizontal first. A missing rectangle raises MissingReferenceException.
class RectTransformExtensions {
public:
    using XY = std::tuple<float, float>;
    using PointIn = std::tuple<bool, engine::Vector2>;

    static void SetSizeWithCurrentAnchors(engine::RectTransform* t, engine::Vector2 size);
    static void SetSizeWithCurrentAnchors(engine::RectTransform* t, float w, float h);
    static void SetSizeWithCurrentAnchors_W(engine::RectTransform* t, float w);
    static void SetWidth(engine::RectTransform* t, float w);
    static void SetSizeWithCurrentAnchors_H(engine::RectTransform* t, float h);
    static void SetHeight(engine::RectTransform* t, float h);
    static float GetWidth(engine::RectTransform* t);
    static float GetHeight(engine::RectTransform* t);
    static engine::Vector2 GetRectSize(engine::RectTransform* t);
    static void SetInsetAndSizeFromParentEdge_Left(engine::RectTransform* t, float inset, float size);
    static void SetInsetAndSizeFromParentEdge_Right(engine::RectTransform* t, float inset, float size);
    static void SetInsetAndSizeFromParentEdge_Top(engine::RectTransform* t, float inset, float size);
    static void SetInsetAndSizeFromParentEdge_Bottom(engine::RectTransform* t, float inset, float size);
    // t takes t1's anchors and t1's size less (12, 4), and sits over t1's left edge
    // (mirrored) or right edge.
    static void PositionToPosition(engine::RectTransform* t, engine::RectTransform* t1, bool isLeft);
    // The same anchors and size, at t1's world position.
    static void PositionToPosition(engine::RectTransform* t, engine::RectTransform* t1);
    // t1's anchors and world position, turned by -90 (1), 90 (2), 0 (3) or 180 degrees.
    static void TurnTo(engine::RectTransform* t, engine::RectTransform* t1, int32_t direction);
    static void SetLocalRotation(engine::RectTransform* t, float x, float y, float z);
    // Adds to the z of the local Euler angles as read back in [0, 360).
    static void AddLocalRotationZ(engine::RectTransform* t, float z);
    static void SetAngleZ(engine::RectTransform* t, float z);
    static void SetTop(engine::RectTransform* t, float top);
    static void SetBottom(engine::RectTransform* t, float bottom);
    static void SetPosition(engine::RectTransform* t, float x, float y);
    static void SetPosition(engine::RectTransform* t, float x, float y, float z);
    static void SetAnchoredPosX(engine::RectTransform* t, float x);
    static void SetAnchoredPosY(engine::RectTransform* t, float y);
    static XY GetPosition(engine::RectTransform* t);
    static void OffsetAnchoredPosition(engine::RectTransform* t, float offsetX, float offsetY);
    // Under the object's transform keeping the world position, then anchored at (0, 0, 0).
    static void ResetToParent(engine::RectTransform* t, engine::GameObject* parent);
    // A new list of the four corners in world space: bottom-left, top-left, top-right,
    // bottom-right.
    static std::vector<engine::Vector3> GetWorldRect(engine::RectTransform* t);
    static engine::RectTransform* Transform2RectTransform(engine::Transform* t);
    // Always false, with the point (0, 0).
    static PointIn IsPointIn(engine::RectTransform* t);
};

}  // namespace game
