#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/template/SerializedFields.h"

class b2Body;

namespace engine {

// A 2D collider for ray casts: a shape in the plane of its transform's x and y,
// placed by the transform (position, rotation about z, scale). Only enabled colliders
// on active objects are hit. Nothing is simulated.
class Collider2D : public Behaviour, public ISerializedFields {
public:
    ~Collider2D() override;

    // The shape's centre in the transform's local space.
    Vector2 offset() const { return m_Offset; }
    void SetOffset(Vector2 value) { m_Offset = value; }

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;

protected:
    Collider2D() = default;
    // The shape's own parameters changed: it is built again before the next query.
    void MarkShapeChanged() { m_ShapeChanged = true; }

private:
    friend class Physics2D;
    // The shape in world units about the body's origin, scaled by the transform.
    virtual void BuildShape(b2Body& body, Vector2 scale) const = 0;
    // Places the body where the transform puts the collider, rebuilding its shape when
    // the shape or the scale changed.
    void Synchronize();

    Vector2 m_Offset = Vector2::zero();
    b2Body* m_Body = nullptr;
    Vector2 m_BuiltScale;
    bool m_ShapeChanged = true;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 value) {
        m_Size = value;
        MarkShapeChanged();
    }
    void ReadFields(const FieldReader& fields) override;

private:
    void BuildShape(b2Body& body, Vector2 scale) const override;
    Vector2 m_Size = Vector2::one();
};

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return m_Radius; }
    void SetRadius(float value) {
        m_Radius = value;
        MarkShapeChanged();
    }
    void ReadFields(const FieldReader& fields) override;

private:
    void BuildShape(b2Body& body, Vector2 scale) const override;
    float m_Radius = 0.5f;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    // From the origin, in world units.
    float distance = 0.0f;
    // Of the cast's length.
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

// 2D ray casts over Box2D.
class Physics2D {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);

    // The nearest collider of the layers in `layerMask` along the ray, up to `distance`.
    // A ray that starts inside a collider hits it at distance 0 (the engine's default
    // for queries that start in colliders). A zero direction finds only the collider
    // under the origin.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int32_t layerMask = DefaultRaycastLayers);
    // The colliders of the layers along the ray up to `distance`, nearest first, at most
    // as many as `results` holds; answers how many were written. Each collider the ray
    // starts in is a hit at distance 0 (its normal faces back along the ray); ties keep
    // the colliders' order of enabling.
    static int32_t RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                                   float distance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers);

private:
    // The enabled colliders of the mask, placed where their transforms put them.
    static std::vector<Collider2D*> SynchronizedColliders(int32_t layerMask);
};

}  // namespace engine
