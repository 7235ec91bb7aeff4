/*
 * Answers 3D ray casts by testing the ray against each enabled collider in turn. Colliders enter
 * and leave a shared list through OnEnable and OnDisable, and Raycast walks that list, filters by
 * layer and keeps the nearest distance that Intersect returns. Shapes are placed from their
 * transforms during the test, so a moved object needs no update call.
 */
#include "platform/engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

// A function-local static is built on first use, whatever the order in which other statics are
// initialised. The pointers are not owned, so a collider must leave the list before it dies.
std::vector<Collider*>& EnabledColliders() {
    static std::vector<Collider*> colliders;
    return colliders;
}

const bool kRegistered = [] {
    ComponentFactory::Register<BoxCollider>("BoxCollider");
    ComponentFactory::Register<SphereCollider>("SphereCollider");
    return true;
}();

}  // namespace

void Collider::OnEnable() { EnabledColliders().push_back(this); }

void Collider::OnDisable() { std::erase(EnabledColliders(), this); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The slab test in the box's local space, where it is axis-aligned; the entry
    // parameter is then mapped back to a world distance.
    const Transform* placement = transform();
    const Vector3 origin = placement->InverseTransformPoint(ray.origin);
    // The local direction is deliberately not normalised: its parameter then means the same as
    // along the world ray, even under scale.
    const Vector3 along = placement->InverseTransformVector(ray.direction);
    const Vector3 low = m_Center - m_Size * 0.5f;
    const Vector3 high = m_Center + m_Size * 0.5f;
    double entry = 0.0;
    double exit = std::numeric_limits<double>::infinity();
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        const double o = origin[axis];
        const double d = along[axis];
        const double lo = low[axis];
        const double hi = high[axis];
        if (!(hi > lo)) return std::nullopt;
        if (o < lo || o > hi) inside = false;
        if (d == 0.0) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        // The parameters at which the ray crosses the two faces. With faces at -0.5 and 0.5, o =
        // -2 and d = 1 they are 1.5 and 2.5; a negative d reverses them, hence the swap.
        double t0 = (lo - o) / d;
        double t1 = (hi - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        entry = std::max(entry, t0);
        exit = std::min(exit, t1);
        // The ray leaves one slab before it enters another. As entry starts at 0, a box wholly
        // behind the origin also ends here.
        if (entry > exit) return std::nullopt;
    }
    if (inside) return std::nullopt;
    const Vector3 worldPoint = placement->TransformPoint(origin + along * static_cast<float>(entry));
    return Vector3::Distance(ray.origin, worldPoint);
}

void BoxCollider::ReadFields(const FieldReader& fields) {
    fields.Read("center", m_Center);
    fields.Read("size", m_Size);
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Transform* placement = transform();
    const Vector3 scale = placement->lossyScale();
    const double radius = std::fabs(m_Radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    if (!(radius > 0.0)) return std::nullopt;
    const Vector3 offset = ray.origin - placement->TransformPoint(m_Center);
    // With a unit direction, the distance t to the surface solves t * t + 2 * b * t + c = 0, and
    // the smaller root is the entry. For radius 1 and a start 3 before the centre, b = -3, c = 8
    // and the entry is 3 - 1 = 2.
    const double b = Vector3::Dot(offset, ray.direction);
    const double c = static_cast<double>(Vector3::Dot(offset, offset)) - radius * radius;
    if (c <= 0.0) return std::nullopt;  // starts inside
    const double discriminant = b * b - c;
    if (discriminant < 0.0) return std::nullopt;
    const double entry = -b - std::sqrt(discriminant);
    if (entry < 0.0) return std::nullopt;
    return static_cast<float>(entry);
}

void SphereCollider::ReadFields(const FieldReader& fields) {
    fields.Read("center", m_Center);
    fields.Read("radius", m_Radius);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int32_t layerMask) {
    hitInfo = {};
    if (ray.direction.sqrMagnitude() == 0.0f) return false;
    for (Collider* collider : EnabledColliders()) {
        // The mask is shifted as unsigned, and & 31 keeps the shift count in range.
        if (((static_cast<uint32_t>(layerMask) >> (collider->gameObject()->layer() & 31)) & 1u) == 0) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        // The strict comparison lets the collider enabled first win a tie.
        if (hitInfo.collider == nullptr || *distance < hitInfo.distance) {
            hitInfo = {collider, ray.GetPoint(*distance), *distance};
        }
    }
    return hitInfo.collider != nullptr;
}

}  // namespace engine
