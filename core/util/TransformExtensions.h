#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// Helpers on transforms for compiled code and the scripts. Unqualified means world
// space, Local relative to the parent; Euler angles in degrees, rotations given as
// four numbers are quaternions (x, y, z, w). Getters hand back plain numbers in the
// order named. A missing transform raises MissingReferenceException.
class TransformExtensions {
public:
    enum class ExtAxis : int32_t { x = 0, y = 1, z = 2 };

    using XYZ = std::tuple<float, float, float>;
    using XZ = std::tuple<float, float>;
    using XYZW = std::tuple<float, float, float, float>;

    // Local position 0, local rotation identity, local scale 1.
    static void Reset(engine::Transform* t);
    // World position 0 and local rotation identity; the scale is kept.
    static void ResetExcludeScale(engine::Transform* t);
    // Re-parents keeping the local values.
    static void ResetToParent(engine::Transform* t, engine::Transform* parent);
    // Direct children whose own active flag is set.
    static int32_t ActiveChildCount(engine::Transform* t);
    // Replaces one of the current Euler angles (read back in [0, 360)); an axis outside
    // 0 to 2 raises std::out_of_range "Invalid Vector3 index!" and changes nothing.
    static void RotateTo(engine::Transform* t, ExtAxis axis, float angle);
    static void RotateTo(engine::Transform* t, int32_t axis, float angle);
    // Asks the engine to destroy every direct child's object (at the end of the frame).
    static void DestroyAllChildren(engine::Transform* t);

    static void SetPosition(engine::Transform* t, float x, float y, float z);
    static XYZ GetPosition(engine::Transform* t);
    static void SetPositionXZ(engine::Transform* t, float x, float z);
    static void SetPositionY(engine::Transform* t, float y);
    static float GetPositionY(engine::Transform* t);
    static XZ GetPositionXZ(engine::Transform* t);
    static void SetRotation(engine::Transform* t, float x, float y, float z, float w);
    static XYZW GetRotation(engine::Transform* t);
    static void SetEulerAngles(engine::Transform* t, float x, float y, float z);
    static XYZ GetEulerAngles(engine::Transform* t);
    // Each sets one Euler angle, keeping the other two as the engine reports them.
    static void SetEulerAnglesX(engine::Transform* t, float x);
    static void SetEulerAnglesY(engine::Transform* t, float y);
    static void SetEulerAnglesZ(engine::Transform* t, float z);
    static float GetEulerAnglesX(engine::Transform* t);
    static float GetEulerAnglesY(engine::Transform* t);
    static float GetEulerAnglesZ(engine::Transform* t);
    // Looks at the world point, world up as up.
    static void SetLookAt(engine::Transform* t, float x, float y, float z);
    static void SetLocalPosition(engine::Transform* t, engine::Vector3 position);
    static void SetLocalPosition(engine::Transform* t, float x, float y, float z);
    static XYZ GetLocalPosition(engine::Transform* t);
    static void SetLocalRotation(engine::Transform* t, float x, float y, float z, float w);
    static XYZW GetLocalRotation(engine::Transform* t);
    static void SetLocalEulerAngles(engine::Transform* t, float x, float y, float z);
    static XYZ GetLocalEulerAngles(engine::Transform* t);
    static float GetLocalEulerAnglesY(engine::Transform* t);
    static void SetLocalScale(engine::Transform* t, float x, float y, float z);
    static XYZ GetLocalScale(engine::Transform* t);
    static XYZ GetLossyScale(engine::Transform* t);
    static XYZ GetForward(engine::Transform* t);
    static XYZ GetRight(engine::Transform* t);
    static XYZ GetUp(engine::Transform* t);
    static void SetForward(engine::Transform* t, float x, float y, float z);
    static void SetRight(engine::Transform* t, float x, float y, float z);
    static void SetUp(engine::Transform* t, float x, float y, float z);

    // Moves by (x, y, z) x speed x the fixed step (TranslateFixed) or the frame's
    // duration (TranslateUpdate), in world space; the new position.
    static XYZ TranslateFixed(engine::Transform* t, float x, float y, float z, float speed);
    static XYZ TranslateUpdate(engine::Transform* t, float x, float y, float z, float speed);
    // Moves along the own forward axis by speed x the frame's duration, undoing the
    // move when the local y ends above farLimit or below nearLimit; the local y.
    static float TranslateForwardUpdateLimitY(engine::Transform* t, float speed, float nearLimit, float farLimit);
    // Where a ray from the position along forward first meets a 3D collider of the
    // named layer (an unknown name selects layer 31); (0, 0, 0) when it meets none.
    static XYZ GetFormwardHitPos(engine::Transform* t, const std::string& layerName);
    // Scrolls the list on the transform's object so that item `index` is shown: the
    // content's y becomes index x (itemHeight + padding) - height / 2 + itemHeight / 2
    // (integer products and halving where the operands are integers).
    static void ScrollToIndex(engine::Transform* t, int32_t itemHeight, int32_t padding, int32_t index);
};

}  // namespace game
