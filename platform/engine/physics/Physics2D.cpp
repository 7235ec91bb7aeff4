/*
 * Answers 2D ray casts by mirroring the enabled colliders as static bodies in one private Box2D
 * world, which is only queried and not stepped here. A query first synchronises the colliders in
 * its layer mask, creating, rebuilding or moving their bodies, then tests which of them hold the
 * start point, and finally casts through the world with a callback. Each body's user data points
 * back to its collider, which is how a reported fixture becomes a hit. The synchronising must come
 * first, since moving a transform does not touch its body.
 */
#include "platform/engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

// Longer casts are cut here: Box2D needs a finite segment.
constexpr float kLongestCast = 1.0e6f;

b2World& World() {
    static auto* world = new b2World(b2Vec2(0.0f, 0.0f));  // never destroyed: bodies may outlive statics
    return *world;
}

// Kept in order of enabling, which decides who wins when several colliders hold the start of a
// ray. The list does not own them.
std::vector<Collider2D*>& EnabledColliders() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

bool InMask(const Collider2D& collider, int32_t layerMask) {
    return ((static_cast<uint32_t>(layerMask) >> (collider.gameObject()->layer() & 31)) & 1u) != 0;
}

// Synchronize stores the collider's address in the body. The pointer stays valid because both
// OnDisable and the destructor destroy the body.
Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetBody()->GetUserData().pointer);
}

// The nearest fixture of a collider in the mask: each accepted report clips the ray.
class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(int32_t layerMask, float length) : m_LayerMask(layerMask), m_Length(length) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = ColliderOf(*fixture);
        // Returning -1 tells Box2D to ignore this fixture and go on. The mask is tested again here
        // because the world also holds bodies of colliders outside the mask, left where an earlier
        // query placed them.
        if (collider == nullptr || !InMask(*collider, m_LayerMask)) return -1.0f;
        hit = {collider, Vector2(point.x, point.y), Vector2(normal.x, normal.y), fraction * m_Length, fraction};
        // Clips the ray at this hit, so a later report can only be as near or nearer and may
        // overwrite it. After a hit at 0.6 and another at 0.25, nothing beyond 0.25 is reported.
        return fraction;
    }

    RaycastHit2D hit;

private:
    int32_t m_LayerMask;
    float m_Length;
};

// Every fixture of a collider in the mask along the whole ray, in Box2D's order.
class AllHits final : public b2RayCastCallback {
public:
    AllHits(int32_t layerMask, float length) : m_LayerMask(layerMask), m_Length(length) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = ColliderOf(*fixture);
        if (collider == nullptr || !InMask(*collider, m_LayerMask)) return -1.0f;
        hits.push_back(
            {collider, Vector2(point.x, point.y), Vector2(normal.x, normal.y), fraction * m_Length, fraction});
        // Returning 1 leaves the ray at full length, so farther fixtures are still reported.
        return 1.0f;
    }

    std::vector<RaycastHit2D> hits;

private:
    int32_t m_LayerMask;
    float m_Length;
};

const bool kRegistered = [] {
    ComponentFactory::Register<BoxCollider2D>("BoxCollider2D");
    ComponentFactory::Register<CircleCollider2D>("CircleCollider2D");
    return true;
}();

}  // namespace

Collider2D::~Collider2D() {
    if (m_Body != nullptr) World().DestroyBody(m_Body);
}

void Collider2D::OnEnable() { EnabledColliders().push_back(this); }

// Destroying the body takes its fixtures along, so a disabled collider cannot be hit. Clearing
// m_Body keeps the destructor from destroying it twice and makes the next Synchronize create a new
// one.
void Collider2D::OnDisable() {
    std::erase(EnabledColliders(), this);
    if (m_Body != nullptr) {
        World().DestroyBody(m_Body);
        m_Body = nullptr;
    }
}

void Collider2D::ReadFields(const FieldReader& fields) { fields.Read("offset", m_Offset); }

void Collider2D::Synchronize() {
    Transform* placement = transform();
    const Vector3 lossy = placement->lossyScale();
    const Vector2 scale(lossy.x, lossy.y);
    if (m_Body == nullptr) {
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
        m_Body = World().CreateBody(&definition);
        // A new body has no fixtures, so the shape must be built even if the scale is the same as
        // before.
        m_ShapeChanged = true;
    }
    // A Box2D body has position and rotation but no scale, so the scale is built into the fixtures
    // and a change of it means building them again.
    if (m_ShapeChanged || scale.x != m_BuiltScale.x || scale.y != m_BuiltScale.y) {
        while (b2Fixture* fixture = m_Body->GetFixtureList()) m_Body->DestroyFixture(fixture);
        BuildShape(*m_Body, scale);
        m_BuiltScale = scale;
        m_ShapeChanged = false;
    }
    // The body's origin is the shape's centre, with the offset already applied. A changed offset
    // therefore only moves the body and needs no rebuild.
    const Vector3 centre = placement->TransformPoint(Vector3(m_Offset.x, m_Offset.y, 0.0f));
    m_Body->SetTransform(b2Vec2(centre.x, centre.y), placement->eulerAngles().z * Mathf::Deg2Rad);
}

void BoxCollider2D::ReadFields(const FieldReader& fields) {
    Collider2D::ReadFields(fields);
    if (fields.Read("size", m_Size)) MarkShapeChanged();
}

void BoxCollider2D::BuildShape(b2Body& body, Vector2 scale) const {
    // The absolute value makes a mirrored scale give the same box: size 2 at scale -1.5 has a half
    // width of 1.5.
    const float halfWidth = std::fabs(m_Size.x * scale.x) * 0.5f;
    const float halfHeight = std::fabs(m_Size.y * scale.y) * 0.5f;
    // Box2D cannot hold a box thinner than its slop: such a collider is hit by nothing.
    if (halfWidth <= b2_linearSlop || halfHeight <= b2_linearSlop) return;
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight);
    body.CreateFixture(&box, 0.0f);
}

void CircleCollider2D::ReadFields(const FieldReader& fields) {
    Collider2D::ReadFields(fields);
    if (fields.Read("radius", m_Radius)) MarkShapeChanged();
}

void CircleCollider2D::BuildShape(b2Body& body, Vector2 scale) const {
    // A circle cannot become an ellipse, so the larger axis counts: radius 0.5 at scale (2, -3)
    // gives 1.5.
    const float radius = std::fabs(m_Radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (radius <= 0.0f) return;
    b2CircleShape circle;
    circle.m_radius = radius;
    body.CreateFixture(&circle, 0.0f);
}

// Keeps the order of enabling. Every collider returned has a body, which the callers use without a
// null check, though that body may have no fixture if the shape is too small.
std::vector<Collider2D*> Physics2D::SynchronizedColliders(int32_t layerMask) {
    std::vector<Collider2D*> candidates;
    for (Collider2D* collider : EnabledColliders()) {
        if (!InMask(*collider, layerMask)) continue;
        collider->Synchronize();
        candidates.push_back(collider);
    }
    return candidates;
}

namespace {

bool ContainsPoint(const b2Body& body, const b2Vec2& point) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint(point)) return true;
    }
    return false;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    const Vector2 unit = direction.normalized();
    const std::vector<Collider2D*> candidates = SynchronizedColliders(layerMask);
    const b2Vec2 start(origin.x, origin.y);
    for (Collider2D* collider : candidates) {
        // The cast itself does not report a fixture that holds the start, so this case is settled
        // first. The first such collider in order of enabling wins.
        if (ContainsPoint(*collider->m_Body, start)) return {collider, origin, -unit, 0.0f, 0.0f};
    }
    if (unit.x == 0.0f && unit.y == 0.0f) return {};
    // The default distance is infinite and is cut here. A hit's fraction refers to this cut
    // length, not to the distance passed in.
    const float length = std::min(distance, kLongestCast);
    // Written as a negation so that NaN is turned away along with zero and negative distances.
    if (!(length > 0.0f)) return {};
    NearestHit nearest(layerMask, length);
    World().RayCast(&nearest, start, b2Vec2(origin.x + unit.x * length, origin.y + unit.y * length));
    return nearest.hit;
}

int32_t Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                                   int32_t layerMask) {
    const Vector2 unit = direction.normalized();
    const b2Vec2 start(origin.x, origin.y);
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : SynchronizedColliders(layerMask)) {
        // These hits have distance 0 and go in ahead of the cast's, which keeps the whole list
        // nearest first.
        if (ContainsPoint(*collider->m_Body, start)) hits.push_back({collider, origin, -unit, 0.0f, 0.0f});
    }
    const float length = std::min(distance, kLongestCast);
    if ((unit.x != 0.0f || unit.y != 0.0f) && length > 0.0f) {
        // Box2D reports no fixture that holds the start, so none is counted twice.
        AllHits all(layerMask, length);
        World().RayCast(&all, start, b2Vec2(origin.x + unit.x * length, origin.y + unit.y * length));
        // Box2D reports fixtures in the order of its search tree, not by distance. All fractions
        // refer to the same length, so sorting by them sorts by distance.
        std::stable_sort(all.hits.begin(), all.hits.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
        hits.insert(hits.end(), all.hits.begin(), all.hits.end());
    }
    // Cut only after sorting, so a short span receives the nearest hits: with five hits and room
    // for two, the two nearest are written.
    const std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int32_t>(count);
}

}  // namespace engine
