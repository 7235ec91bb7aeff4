// The one-step accessors of the transform and rectangle helpers: each reads or writes
// the engine value it is named for, in world or local space as its name says.
#include <gtest/gtest.h>

#include <tuple>

#include "core/util/RectTransformExtensions.h"
#include "core/util/TransformExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "tests/core/EngineFixture.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Vector3;
using T = TransformExtensions;

// The helpers hand back plain tuples, so these two converters rebuild engine values from them in
// the order x, y, z and, for a rotation, w last.
Vector3 AsVector(T::XYZ numbers) { return {std::get<0>(numbers), std::get<1>(numbers), std::get<2>(numbers)}; }
Quaternion AsQuaternion(T::XYZW n) { return {std::get<0>(n), std::get<1>(n), std::get<2>(n), std::get<3>(n)}; }

// Compares one component at a time within 1e-4, which leaves room for the rounding of angles and
// rotations. The name goes into the failure message, so a failing table row can be told from its
// neighbours.
void ExpectNear(Vector3 actual, Vector3 expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << name;
}

class TransformAccessorsTest : public testing::EngineTest {
protected:
    // A child whose world and local values all differ: the parent is moved, turned
    // and scaled.
    void SetUp() override {
        EngineTest::SetUp();
        // The parent's offset, turn and scale push the child's world values away from its local
        // ones. For example, the local y of 2 becomes 2 * 2 = 4 in the world, because a turn about
        // y leaves height alone. An accessor that read the wrong space would then give a visibly
        // different number.
        Transform* parent = engine::GameObject::Create("Parent")->transform();
        parent->SetPosition(Vector3(5, 0, 0));
        parent->SetRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale(Vector3(2, 2, 2));
        child = engine::GameObject::Create("Child")->transform();
        child->SetParent(parent, false);
        // The local values are written after SetParent, so they hold whatever the child's
        // placement was when it joined the parent.
        child->SetLocalPosition(Vector3(1, 2, 3));
        child->SetLocalRotation(Quaternion::Euler(10, 20, 30));
        child->SetLocalScale(Vector3(1, 2, 3));
    }

    // Set by SetUp once the base fixture has prepared the engine. The fixture only borrows the
    // pointer and never deletes it.
    Transform* child = nullptr;
};

TEST_F(TransformAccessorsTest, GettersHandBackTheValuesTheyName) {
    // Both columns are read while the table is built, before a single check runs, and no row
    // changes the child. The expected column comes from the engine's own getters, so the test
    // proves that each helper forwards to the right one, not that the engine's maths is right.
    const struct {
        const char* name;
        Vector3 got;
        Vector3 expected;
    } vectors[] = {
        {"GetPosition", AsVector(T::GetPosition(child)), child->position()},
        {"GetEulerAngles", AsVector(T::GetEulerAngles(child)), child->eulerAngles()},
        {"GetLocalPosition", AsVector(T::GetLocalPosition(child)), child->localPosition()},
        {"GetLocalEulerAngles", AsVector(T::GetLocalEulerAngles(child)), child->localEulerAngles()},
        {"GetLocalScale", AsVector(T::GetLocalScale(child)), child->localScale()},
        {"GetLossyScale", AsVector(T::GetLossyScale(child)), child->lossyScale()},
        {"GetForward", AsVector(T::GetForward(child)), child->forward()},
        {"GetRight", AsVector(T::GetRight(child)), child->right()},
        {"GetUp", AsVector(T::GetUp(child)), child->up()},
        {"one angle each", Vector3(T::GetEulerAnglesX(child), T::GetEulerAnglesY(child), T::GetEulerAnglesZ(child)),
         child->eulerAngles()},
        {"one value each", Vector3(T::GetPositionY(child), T::GetLocalEulerAnglesY(child), 0),
         Vector3(child->position().y, child->localEulerAngles().y, 0)},
    };
    // The last two rows pack several single-number accessors into one vector. The 0 in "one value
    // each" only fills the unused third place.
    for (const auto& c : vectors) {
        ExpectNear(c.got, c.expected, c.name);
    }
    // Rotations have four components and do not fit the table of vectors, so they are compared
    // here.
    EXPECT_EQ(AsQuaternion(T::GetRotation(child)), child->rotation());
    EXPECT_EQ(AsQuaternion(T::GetLocalRotation(child)), child->localRotation());
}

TEST_F(TransformAccessorsTest, SettersWriteTheValuesTheyName) {
    using Setter = void (*)(Transform*, float, float, float);
    using Reader = Vector3 (*)(const Transform&);
    // The lambdas capture nothing, which lets them convert to the plain function pointer type
    // Reader. What is given and what is expected are separate columns because the direction
    // setters accept a vector of any length here but read back a unit one: SetForward with (0, 0,
    // -2) gives (0, 0, -1).
    const struct {
        const char* name;
        Setter set;
        Vector3 given;
        Reader read;
        Vector3 expected;
    } cases[] = {
        {"SetPosition", &T::SetPosition, {4, 5, 6}, [](const Transform& t) { return t.position(); }, {4, 5, 6}},
        {"SetLocalPosition",
         &T::SetLocalPosition,
         {4, 5, 6},
         [](const Transform& t) { return t.localPosition(); },
         {4, 5, 6}},
        {"SetEulerAngles",
         &T::SetEulerAngles,
         {0, 40, 0},
         [](const Transform& t) { return t.eulerAngles(); },
         {0, 40, 0}},
        {"SetLocalEulerAngles",
         &T::SetLocalEulerAngles,
         {0, 0, 40},
         [](const Transform& t) { return t.localEulerAngles(); },
         {0, 0, 40}},
        {"SetLocalScale", &T::SetLocalScale, {4, 5, 6}, [](const Transform& t) { return t.localScale(); }, {4, 5, 6}},
        {"SetForward", &T::SetForward, {0, 0, -2}, [](const Transform& t) { return t.forward(); }, {0, 0, -1}},
        {"SetRight", &T::SetRight, {0, 3, 0}, [](const Transform& t) { return t.right(); }, {0, 1, 0}},
        {"SetUp", &T::SetUp, {-4, 0, 0}, [](const Transform& t) { return t.up(); }, {-1, 0, 0}},
    };
    // The rows run in order on one child that is not put back between them. Each setter therefore
    // has to give its result whatever the earlier rows left behind, and a new row must not count
    // on the values from SetUp.
    for (const auto& c : cases) {
        c.set(child, c.given.x, c.given.y, c.given.z);
        ExpectNear(c.read(*child), c.expected, c.name);
    }
    // SetLookAt takes a point in the world, not a direction. The point is built from the position
    // the table left behind, 7 units straight above it, so the expected forward is (0, 1, 0).
    const Vector3 above = child->position() + Vector3(0, 7, 0);
    T::SetLookAt(child, above.x, above.y, above.z);
    ExpectNear(child->forward(), Vector3(0, 1, 0), "SetLookAt");

    // The components are given as x, y, z, w. Since 0.6 * 0.6 + 0.8 * 0.8 = 1, both rotations
    // already have unit length, and normalising them would not change what is read back.
    T::SetRotation(child, 0, 0.6f, 0, 0.8f);
    EXPECT_EQ(child->rotation(), Quaternion(0, 0.6f, 0, 0.8f));
    T::SetLocalRotation(child, 0.6f, 0, 0, 0.8f);
    EXPECT_EQ(child->localRotation(), Quaternion(0.6f, 0, 0, 0.8f));

    // Each call may change one angle only. Starting from (10, 20, 30), the x of 15 has to survive
    // the two later calls and the y of 25 the last one, so a setter that cleared its neighbours
    // would fail the final check.
    child->SetEulerAngles(Vector3(10, 20, 30));
    T::SetEulerAnglesX(child, 15);
    T::SetEulerAnglesY(child, 25);
    T::SetEulerAnglesZ(child, 35);
    ExpectNear(child->eulerAngles(), Vector3(15, 25, 35), "one Euler angle each");
}

TEST_F(TransformAccessorsTest, TranslationsStepByTheFixedStepOrTheFrameTime) {
    // This frame makes the frame time 0.25 s, which the TranslateUpdate result below depends on.
    Frames(1, 0.25f);
    child->SetPosition(Vector3::zero());
    // The arguments are a direction and then a speed. Starting from the origin, the result is
    // simply direction * speed * step, and it stays on the x axis although the child itself is
    // turned.
    ExpectNear(AsVector(T::TranslateFixed(child, 1, 0, 0, 10)), Vector3(10 * engine::Time::fixedDeltaTime(), 0, 0),
               "TranslateFixed");
    child->SetPosition(Vector3::zero());
    // Uses the frame time instead of the fixed step: 2 * 3 * 0.25 = 1.5 along z.
    ExpectNear(AsVector(T::TranslateUpdate(child, 0, 0, 2, 3)), Vector3(0, 0, 1.5f), "TranslateUpdate");
}

TEST_F(TransformAccessorsTest, RectangleSizesAndEdgesFollowTheirNames) {
    // Create is asked for a RectTransform, which is what makes the downcast of transform() valid.
    auto* panel = static_cast<RectTransform*>(engine::GameObject::Create<RectTransform>("Panel")->transform());
    panel->SetSizeDelta({400, 300});
    auto* r = static_cast<RectTransform*>(engine::GameObject::Create<RectTransform>("Item")->transform());
    r->SetParent(panel, false);
    using R = RectTransformExtensions;

    // The two pairs of setters use different numbers, 50 and 60, then 70 and 80, so a second
    // setter that did nothing could not pass on the size left by the first.
    R::SetWidth(r, 50);
    R::SetHeight(r, 60);
    EXPECT_EQ(r->rect().size(), engine::Vector2(50, 60));
    R::SetSizeWithCurrentAnchors_W(r, 70);
    R::SetSizeWithCurrentAnchors_H(r, 80);
    EXPECT_EQ(R::GetRectSize(r), engine::Vector2(70, 80));
    EXPECT_EQ(R::GetWidth(r), 70);
    EXPECT_EQ(R::GetHeight(r), 80);

    // Each edge is called with an inset of 10 and a size of 20. The anchors move onto that edge,
    // and the anchored position runs from there to the middle of the item: 10 + 20 * 0.5 = 20,
    // negative for right and top because those edges are entered in the falling direction.
    const struct {
        void (*set)(RectTransform*, float, float);
        engine::Vector2 anchor;
        engine::Vector2 anchoredPosition;
    } edges[] = {
        {&R::SetInsetAndSizeFromParentEdge_Left, {0, 0.5f}, {10 + 20 * 0.5f, 0}},
        {&R::SetInsetAndSizeFromParentEdge_Right, {1, 0.5f}, {-10 - 20 * 0.5f, 0}},
        {&R::SetInsetAndSizeFromParentEdge_Bottom, {0.5f, 0}, {0, 10 + 20 * 0.5f}},
        {&R::SetInsetAndSizeFromParentEdge_Top, {0.5f, 1}, {0, -10 - 20 * 0.5f}},
    };
    for (const auto& edge : edges) {
        // An edge setter is expected to leave the other axis at its centred anchor. Without this
        // reset the Bottom row would still find the x anchor of 1 set by the Right row, where 0.5
        // is expected.
        r->SetAnchorMin({0.5f, 0.5f});
        r->SetAnchorMax({0.5f, 0.5f});
        r->SetAnchoredPosition({0, 0});
        edge.set(r, 10, 20);
        EXPECT_EQ(r->anchorMin(), edge.anchor);
        EXPECT_EQ(r->anchorMax(), edge.anchor);
        EXPECT_EQ(r->anchoredPosition(), edge.anchoredPosition);
    }
}

}  // namespace
}  // namespace game
