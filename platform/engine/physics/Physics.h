#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// A 3D collider for ray casts, placed by its transform (position, rotation, scale).
// Only enabled colliders on active objects are hit; nothing is simulated.
class Collider : public Behaviour, public ISerializedFields {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The distance along the (unit) ray at which it enters the collider; nothing when
    // it misses, or starts inside, or the collider is degenerate.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    Collider() = default;
};

// A box of `size` about `center`, in the transform's local space.
class BoxCollider final : public Collider {
public:
    Vector3 center() const { return m_Center; }
    void SetCenter(Vector3 value) { m_Center = value; }
    Vector3 size() const { return m_Size; }
    void SetSize(Vector3 value) { m_Size = value; }

    std::optional<float> Intersect(const Ray& ray) const override;
    void ReadFields(const FieldReader& fields) override;

private:
    Vector3 m_Center = Vector3::zero();
    Vector3 m_Size = Vector3::one();
};

// A sphere about `center` in local space, its radius scaled by the largest axis of
// the world scale.
class SphereCollider final : public Collider {
public:
    Vector3 center() const { return m_Center; }
    void SetCenter(Vector3 value) { m_Center = value; }
    float radius() const { return m_Radius; }
    void SetRadius(float value) { m_Radius = value; }

    std::optional<float> Intersect(const Ray& ray) const override;
    void ReadFields(const FieldReader& fields) override;

private:
    Vector3 m_Center = Vector3::zero();
    float m_Radius = 0.5f;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
};

// 3D ray casts against the enabled colliders.
class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);

    // The nearest collider of the layers in `layerMask` that the ray enters within
    // `maxDistance`; false (and `hitInfo` cleared) when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers);
};

}  // namespace engine
