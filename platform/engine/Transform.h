#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

// Position, rotation and scale of a scene object, relative to its parent, and the
// object's place in the hierarchy. World values are derived from the parent chain.
// A subclass (RectTransform) may override the local setters and the change hooks.
class Transform : public Component {
public:
    Transform() = default;

    // Whether this is a RectTransform: the layout's walks over parents and children
    // test it instead of casting.
    bool isRectTransform() const { return m_IsRect; }

    Vector3 localPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return m_LocalRotation; }
    virtual void SetLocalRotation(Quaternion value);
    Vector3 localScale() const { return m_LocalScale; }
    virtual void SetLocalScale(Vector3 value);
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const {
        if (!m_WorldKept) [[unlikely]] {
            KeepWorldRotationAndScale();
        }
        return m_WorldRotation;
    }
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The world scale as the product of the local scales (exact without rotated,
    // non-uniformly scaled parents).
    Vector3 lossyScale() const {
        if (!m_WorldKept) [[unlikely]] {
            KeepWorldRotationAndScale();
        }
        return m_WorldScale;
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 value) { SetRotation(Quaternion::LookRotation(value)); }
    void SetRight(Vector3 value) { SetRotation(Quaternion::FromToRotation(Vector3::right(), value)); }
    void SetUp(Vector3 value) { SetRotation(Quaternion::FromToRotation(Vector3::up(), value)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(rotation()) * direction; }
    // Rotation and scale.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) { Translate({x, y, z}, relativeTo); }
    // Along the axes of `relativeTo`, or of the world when it is null.
    void Translate(Vector3 translation, const Transform* relativeTo);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate({x, y, z}, relativeTo); }
    void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angleDegrees);
    // Turns forward towards the target; nothing happens when it is at the same place.
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return m_Parent; }
    // SetParent(p) keeps the world placement; with worldPositionStays false the
    // local values stay as they are. A parent inside the own subtree, or one being
    // destroyed, is refused with an error.
    void SetParent(Transform* parent) { SetParent(parent, true); }
    void SetParent(Transform* parent, bool worldPositionStays);
    // What SetParent(parent) followed by SetPosition(worldPosition) leaves, without
    // working out the world position that the second step replaces.
    void SetParentAndPosition(Transform* parent, Vector3 worldPosition);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int32_t childCount() const { return static_cast<int32_t>(m_Children.size()); }
    // Null, with an error, outside 0..childCount-1.
    Transform* GetChild(int32_t index) const;
    const std::vector<Transform*>& children() const { return m_Children; }
    // Among the parent's children, or among the scene's roots for a root.
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // A descendant by relative path ("a/b/c"), inactive ones included; null when
    // none matches.
    Transform* Find(std::string_view path) const;

protected:
    struct RectKind {};
    explicit Transform(RectKind) : m_IsRect(true) {}

    // After this transform's parent changed.
    virtual void OnTransformParentChanged() {}
    // After a child was added, removed or moved among the children.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend struct TransformAccess;

    std::vector<Transform*>& Siblings() const;
    // What a re-parenting keeps of the world placement; the rest stays local.
    enum class KeptPlacement { None, RotationAndScale, All };
    // SetParent's work for a parent other than the present one.
    void Reparent(Transform* parent, KeptPlacement kept);
    // The world rotation and scale are worked out from the parent's kept ones, with the
    // same products as a walk up the chain, and kept until a local rotation, scale or
    // parent changes on the way up. A kept level has every level above it kept, so a
    // change forgets down the subtree only as far as the levels still kept.
    void KeepWorldRotationAndScale() const;
    // The world rotation and scale as rotation() and lossyScale() give them, without
    // keeping them: a re-parenting forgets them right after the read.
    void WorldRotationAndScale(Quaternion& rotation, Vector3& scale) const;
    void ForgetWorldRotationAndScale() {
        if (m_WorldKept) {
            ForgetKeptSubtree();
        }
    }
    void ForgetKeptSubtree();

    Vector3 m_LocalPosition = Vector3::zero();
    Quaternion m_LocalRotation = Quaternion::identity();
    Vector3 m_LocalScale = Vector3::one();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    bool m_IsRect = false;
    // Kept by the local setters: the rotation is exactly (0, 0, 0, 1) with its three
    // zeros of one sign, the scale exactly (1, 1, 1). A placement through such a level
    // reads these instead of testing seven floats.
    bool m_NoTurn = true;
    bool m_UnitScale = true;
    mutable bool m_WorldKept = false;
    mutable Quaternion m_WorldRotation;
    mutable Vector3 m_WorldScale;
};

}  // namespace engine
