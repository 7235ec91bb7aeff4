// Ray casts that gather several colliders: nearest first, as many as the buffer holds,
// the collider the ray starts in at distance 0, and only the layers asked for.

#include <gtest/gtest.h>

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Physics2D.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::CircleCollider2D;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vector2;

class RaycastAllTest : public EngineTest {
protected:
    // The collider's own offset stays at its default, so the circle is centred on its object. The
    // layer is an index, which the mask of a cast selects as the bit 1 << layer.
    CircleCollider2D* Circle(Vector2 centre, float radius, int32_t layer = 0) {
        engine::GameObject* object = engine::GameObject::Create("circle");
        object->SetLayer(layer);
        auto* collider = object->AddComponent<CircleCollider2D>();
        collider->SetRadius(radius);
        object->transform()->SetPosition(engine::Vector3(centre.x, centre.y, 0.0f));
        return collider;
    }
};

TEST_F(RaycastAllTest, HitsComeNearestFirstAndStopWhenTheBufferIsFull) {
    // Created in the order far, near, middle, so hits returned in order of creation would fail the
    // checks.
    CircleCollider2D* far = Circle({50.0f, 0.0f}, 1.0f);
    CircleCollider2D* near = Circle({10.0f, 0.0f}, 1.0f);
    CircleCollider2D* middle = Circle({30.0f, 0.0f}, 1.0f);
    Circle({70.0f, 0.0f}, 1.0f);
    std::array<RaycastHit2D, 3> hits;
    // The direction has length 2, yet distances are in world units: the circle at 30 with radius 1
    // is met at 29, not at 14.5. Four circles lie in range and the buffer has room for three, so
    // the one at 70 is left out.
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {2.0f, 0.0f}, hits, 100.0f), 3);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_NEAR(hits[1].distance, 29.0f, 1e-4f);
    EXPECT_NEAR(hits[1].point.x, 29.0f, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);
}

TEST_F(RaycastAllTest, TheColliderTheRayStartsInIsAHitAtDistanceZero) {
    CircleCollider2D* around = Circle({0.0f, 0.0f}, 5.0f);
    CircleCollider2D* ahead = Circle({20.0f, 0.0f}, 1.0f);
    std::array<RaycastHit2D, 3> hits;
    // The way out of the surrounding circle at x = 5 is no hit of its own, so the count is 2.
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, hits, 100.0f), 2);
    EXPECT_EQ(hits[0].collider, around);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider, ahead);
}

TEST_F(RaycastAllTest, OnlyTheLayersAskedForAndOnlyUpToTheDistanceAreHit) {
    Circle({10.0f, 0.0f}, 1.0f, 9);
    CircleCollider2D* shield = Circle({20.0f, 0.0f}, 1.0f, 8);
    Circle({40.0f, 0.0f}, 1.0f, 8);
    std::array<RaycastHit2D, 3> hits;
    // The mask 1 << 8 leaves out the nearest circle, on layer 9. The last one has the right layer
    // but begins at x = 39, past the distance of 30.
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, hits, 30.0f, 1 << 8), 1);
    EXPECT_EQ(hits[0].collider, shield);
}

}  // namespace
}  // namespace enginetest
