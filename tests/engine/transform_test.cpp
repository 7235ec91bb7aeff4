/*
 * Checks the engine's transforms in two ways: hand-worked placements compared within a tolerance,
 * and bit-for-bit comparisons against reference formulas. The references climb the parent chain
 * and read only parent links and local values, so a stale world value in a transform shows up as a
 * difference. Objects come from a helper that parents them with their local values kept; the
 * larger tests then change the hierarchy, read the world values back and compare them with the
 * walk. Smaller tests cover sibling order, path lookup, refused parents, turning and looking.
 */
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "tests/engine/MathExpectations.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

using enginetest::ExpectNear;

// Meant for values that pass through sines and cosines, where an exact match cannot be expected;
// the bit-for-bit tests do not use it.
constexpr float kTolerance = 1e-4f;

class TransformTest : public EngineTest {
protected:
    // The parent is set with false, so the new object's local values are kept and it takes on the
    // parent's placement. Tests can therefore set local values directly afterwards, without first
    // undoing a compensation for the parent.
    static Transform* Make(const char* name, Transform* parent = nullptr) {
        Transform* transform = GameObject::Create(name)->transform();
        if (parent != nullptr) {
            transform->SetParent(parent, false);
        }
        return transform;
    }
};

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    Transform* parent = Make("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("Child", parent);
    // Scaled by 2 this offset becomes (0, 0, 2), the turn carries it to (2, 0, 0), and the
    // parent's x of 10 brings it to 12. The inverse below runs the same steps backwards.
    child->SetLocalPosition({0, 0, 1});

    // +90 about y turns +z onto +x (left-handed).
    ExpectNear(child->position(), {12, 0, 0}, kTolerance);
    ExpectNear(child->forward(), {1, 0, 0}, kTolerance);
    ExpectNear(child->lossyScale(), {2, 2, 2}, kTolerance);
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {12, 0, 0}, kTolerance);
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1}, kTolerance);

    // Relative to the parent this is (0, 4, 0). The turn about y leaves that direction alone, and
    // dividing by the scale of 2 gives a local y of 2.
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {0, 2, 0}, kTolerance);
    child->SetRotation(Quaternion::identity());
    // Undoing the parent's 90 degrees takes a local turn of -90, which is read back as 270 because
    // the angles are expected in positive form.
    ExpectNear(child->localEulerAngles(), {0, 270, 0}, kTolerance);
}

// A parent that neither turns nor scales invites a shorter calculation, and this test pins that
// any such path must match the full formula to the last bit. The expected values are computed here
// with quaternion and vector arithmetic for each pairing of turn, scale and point.
TEST_F(TransformTest, UnturnedUnscaledParentsPlaceBitForBitAsTheGeneralProduct) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vector3> points = {{1.5f, -2.25f, 3.0f}, {-0.0f, 0.0f, -0.0f}, {-0.0f, -0.0f, -0.0f},
                                         {0.0f, -0.0f, 7.0f},  {inf, 1.0f, -0.0f},   {-0.0f, nan, 2.0f}};
    // No turn with zeros of one sign (either), and zeros of mixed signs, and a unit scale
    // against one that differs from it by a rounding step.
    const std::vector<Quaternion> turns = {
        {0.0f, 0.0f, 0.0f, 1.0f}, {-0.0f, -0.0f, -0.0f, 1.0f}, {0.0f, -0.0f, 0.0f, 1.0f}};
    const std::vector<Vector3> scales = {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0000001f, 1.0f}};
    // Comparing the bit patterns tells -0 from +0, which compare equal as floats, and lets a NaN
    // match an identical NaN, which a float comparison would reject.
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    auto expectSameBits = [&](Vector3 actual, Vector3 expected, Vector3 point) {
        EXPECT_EQ(bits(actual.x), bits(expected.x)) << point.x << " " << point.y << " " << point.z;
        EXPECT_EQ(bits(actual.y), bits(expected.y)) << point.x << " " << point.y << " " << point.z;
        EXPECT_EQ(bits(actual.z), bits(expected.z)) << point.x << " " << point.y << " " << point.z;
    };
    for (const Quaternion& turn : turns) {
        for (const Vector3& scale : scales) {
            Transform* parent = Make("Parent");
            // The signed zeros matter: a y of -0 minus this y of -0 gives +0, so skipping the
            // subtraction for a zero position would leave the wrong sign.
            parent->SetLocalPosition({0.0f, -0.0f, 2.0f});
            // Turned and scaled first, so the placement must see the values set after.
            parent->SetLocalRotation(Quaternion::Euler(0, 0, 30));
            parent->SetLocalScale({2.0f, 2.0f, 2.0f});
            parent->SetLocalRotation(turn);
            parent->SetLocalScale(scale);
            for (const Vector3& point : points) {
                // The inverse undoes the placement in reverse order: position, then turn, then
                // scale. Plain division is enough for the expected value because neither scale in
                // the list has a zero component.
                const Vector3 turned = Quaternion::Inverse(turn) * (point - parent->localPosition());
                expectSameBits(parent->InverseTransformPoint(point),
                               {turned.x / scale.x, turned.y / scale.y, turned.z / scale.z}, point);
                expectSameBits(parent->TransformPoint(point),
                               turn * Vector3::Scale(point, scale) + parent->localPosition(), point);
            }
        }
    }
}

// A placement is made first under an unturned chain, then again after a change at the root and
// after a change at the direct parent. A conclusion about the chain drawn during the first
// placement must not survive either change.
TEST_F(TransformTest, APlacementFollowsARotationOrScaleSetOnAnUnturnedParent) {
    Transform* root = Make("Root");
    Transform* parent = Make("Parent", root);
    Transform* child = Make("Child", parent);
    child->SetPosition({3, 1, 0});
    ExpectNear(child->localPosition(), {3, 1, 0}, kTolerance);

    root->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    child->SetPosition({3, 1, 0});
    // Undoing a turn of 90 about z maps (x, y) to (y, -x), so the world point (3, 1) becomes (1,
    // -3). The turn sits on the grandparent, so looking at the direct parent alone would miss it.
    ExpectNear(child->localPosition(), {1, -3, 0}, kTolerance);
    ExpectNear(child->position(), {3, 1, 0}, kTolerance);

    root->SetLocalRotation(Quaternion::identity());
    parent->SetLocalScale({2, 4, 1});
    child->SetPosition({3, 1, 0});
    // With the root unturned again only the parent's scale counts: 3 / 2 is 1.5 and 1 / 4 is 0.25.
    ExpectNear(child->localPosition(), {1.5f, 0.25f, 0}, kTolerance);
    ExpectNear(child->position(), {3, 1, 0}, kTolerance);
}

// The world values as a walk up the parent chain computes them, product by product,
// and the inverse placement by the general formula at every level.
Quaternion ChainRotation(const Transform* t) {
    // The recursion multiplies from the root downwards, as in (root * turned) * scaled. Float
    // products depend on their grouping, so another grouping could differ in the last bits and
    // fail the exact comparisons.
    return t->parent() != nullptr ? ChainRotation(t->parent()) * t->localRotation() : t->localRotation();
}

// Scales are multiplied component by component with rotations left out, grouped from the root down
// like the rotations. A turn between two levels therefore does not mix the axes.
Vector3 ChainScale(const Transform* t) {
    return t->parent() != nullptr ? Vector3::Scale(ChainScale(t->parent()), t->localScale()) : t->localScale();
}

// A zero divisor gives 0 instead of an infinity or NaN, so 3 / 0 yields 0 here. Because -0
// compares equal to 0, a negative zero scale takes the same branch; a NaN divisor does not and is
// passed on.
Vector3 DivideOrZero(Vector3 v, Vector3 s) {
    auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(v.x, s.x), divide(v.y, s.y), divide(v.z, s.z)};
}

// The recursion reaches the root before any arithmetic is done, then each level on the way back
// down removes its position, turn and scale. The point thus enters every level already expressed
// in that level's parent space.
Vector3 ChainInversePoint(const Transform* t, Vector3 point) {
    const Vector3 inParent = t->parent() != nullptr ? ChainInversePoint(t->parent(), point) : point;
    return DivideOrZero(Quaternion::Inverse(t->localRotation()) * (inParent - t->localPosition()), t->localScale());
}

// Works in the opposite direction to the inverse: this level's scale, turn and position are
// applied first, and the result is handed up to the parent.
Vector3 ChainPoint(const Transform* t, Vector3 point) {
    const Vector3 inParent = t->localRotation() * Vector3::Scale(point, t->localScale()) + t->localPosition();
    return t->parent() != nullptr ? ChainPoint(t->parent(), inParent) : inParent;
}

// A local position is already expressed in the parent's space, so the climb begins at the parent.
// Starting at the transform itself would wrongly apply its own turn and scale.
Vector3 ChainPosition(const Transform* t) {
    return t->parent() != nullptr ? ChainPoint(t->parent(), t->localPosition()) : t->localPosition();
}

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

void ExpectSameBits(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_EQ(Bits(actual.x), Bits(expected.x)) << what << " x";
    EXPECT_EQ(Bits(actual.y), Bits(expected.y)) << what << " y";
    EXPECT_EQ(Bits(actual.z), Bits(expected.z)) << what << " z";
}

// This is stricter than comparing rotations: a quaternion and its negation turn a vector the same
// way, yet they fail here because the signs of their components differ.
void ExpectSameBits(Quaternion actual, Quaternion expected, const std::string& what) {
    EXPECT_EQ(Bits(actual.x), Bits(expected.x)) << what << " x";
    EXPECT_EQ(Bits(actual.y), Bits(expected.y)) << what << " y";
    EXPECT_EQ(Bits(actual.z), Bits(expected.z)) << what << " z";
    EXPECT_EQ(Bits(actual.w), Bits(expected.w)) << what << " w";
}

// Each step changes the hierarchy (root -> turned -> scaled -> leaf, and a second,
// nested root); after it every transform's world values must be those of the walk,
// whatever the earlier reads left behind. Re-parentings keeping the world placement
// must leave the local values the formulas give from the world values before the move.
TEST_F(TransformTest, WorldValuesFollowEveryChangeBitForBitAsTheChainGivesThem) {
    const float inf = std::numeric_limits<float>::infinity();
    Transform* root = Make("Root");
    Transform* turned = Make("Turned", root);
    Transform* scaled = Make("Scaled", turned);
    Transform* leaf = Make("Leaf", scaled);
    Transform* other = Make("Other");
    Transform* nested = Make("Nested", other);
    root->SetLocalPosition({1.25f, -0.0f, 3});
    turned->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    turned->SetLocalPosition({0.1f, 0.2f, 0.3f});
    // The zero z scale meets the leaf's infinite z below, and 0 times infinity is NaN, so the
    // comparison also covers how NaNs travel down the chain. A later step raises this scale to 4.
    scaled->SetLocalScale({2, -0.5f, 0});
    scaled->SetLocalRotation({-0.0f, 0.0f, -0.0f, 1.0f});
    leaf->SetLocalPosition({-3, 0.7f, inf});
    leaf->SetLocalRotation(Quaternion::Euler(0, 0, 77));
    leaf->SetLocalScale({1, 3, 0.1f});
    other->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    other->SetLocalScale({0.3f, 0.3f, 0.3f});
    nested->SetLocalPosition({5, 6, 7});
    nested->SetLocalRotation(Quaternion::Euler(33, 0, 11));
    std::vector<Transform*> all = {root, turned, scaled, leaf, other, nested};
    // A chain deeper than the placements gather in one pass hangs below the leaf.
    for (int level = 0; level < 11; ++level) {
        // The list ends with the nested transform only on the first pass, which is when the chain
        // is hung from the leaf. Later passes hang each new level from the one just added.
        Transform* below = Make("Deep", all.back() == nested ? leaf : all.back());
        below->SetLocalPosition({0.5f * static_cast<float>(level), -1, 0.25f});
        // Turns fall on levels 1, 4, 7 and 10 and scales on levels 2, 6 and 10, so the chain mixes
        // plain, turned and scaled levels, and level 10 has both.
        if (level % 3 == 1) {
            below->SetLocalRotation(Quaternion::Euler(0, static_cast<float>(7 * level), 0));
        }
        if (level % 4 == 2) {
            below->SetLocalScale({1, 0.5f, 2});
        }
        all.push_back(below);
    }

    // SetParent(parent, true) with the world values read before it by the walk.
    auto moveKeepingWorld = [&](Transform* moved, Transform* parent) {
        // These reads have to come before SetParent, since the walk follows the current parent
        // link and would otherwise describe the new chain.
        const Vector3 world = ChainPosition(moved);
        const Quaternion worldRotation = ChainRotation(moved);
        const Vector3 worldScale = ChainScale(moved);
        moved->SetParent(parent, true);
        const std::string what = std::string(moved->name()) + " moved";
        // Without a parent there is nothing to undo, so the old world values must become the local
        // values unchanged.
        if (parent == nullptr) {
            ExpectSameBits(moved->localPosition(), world, what);
            ExpectSameBits(moved->localRotation(), worldRotation, what);
            ExpectSameBits(moved->localScale(), worldScale, what);
            return;
        }
        // The expected local values are the saved world values taken through the new parent's
        // chain: inverse placement, inverse rotation on the left, and a division that turns zero
        // scales into 0.
        ExpectSameBits(moved->localPosition(), ChainInversePoint(parent, world), what);
        ExpectSameBits(moved->localRotation(), Quaternion::Inverse(ChainRotation(parent)) * worldRotation, what);
        ExpectSameBits(moved->localScale(), DivideOrZero(worldScale, ChainScale(parent)), what);
    };
    // Each change captures the transforms by reference and runs later, inside the loop. The steps
    // build on one another, so moving or removing one changes the hierarchy that the following
    // ones start from.
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"as built", [] {}},
        {"the root turned", [&] { root->SetLocalRotation(Quaternion::Euler(5, -40, 0)); }},
        {"a middle level scaled",
         [&] {
             scaled->SetLocalScale({2, -0.5f, 4});
         }},
        {"the root turned after only a middle level was read again",
         [&] {
             // Only the turned level is read between the two changes, so it has been brought up to
             // date while the levels below it have not been asked since. The root's change must
             // still reach both kinds.
             turned->SetLocalRotation(Quaternion::Euler(1, 2, 3));
             (void)turned->rotation();
             root->SetLocalScale({1.5f, 1.5f, 0.5f});
             root->SetLocalRotation(Quaternion::Euler(0, 0, 15));
         }},
        {"a subtree re-parented under a nested parent", [&] { moveKeepingWorld(scaled, nested); }},
        {"its old parent turned", [&] { turned->SetLocalRotation(Quaternion::Euler(80, 0, 0)); }},
        {"its new root turned and scaled",
         [&] {
             // The moved subtree now hangs two levels below this root, so the change has to reach
             // it through its new ancestors.
             other->SetLocalRotation(Quaternion::Euler(0, 0, -60));
             other->SetLocalScale({2, 2, 0.25f});
         }},
        {"a subtree re-parented under a root", [&] { moveKeepingWorld(scaled, root); }},
        {"a leaf made a root", [&] { moveKeepingWorld(leaf, nullptr); }},
        {"a leaf moved keeping its local values", [&] { leaf->SetParent(nested, false); }},
        {"a leaf parked in one step",
         [&] {
             // Parent and world position change in a single call here, and the loop below checks
             // the result against the walk like any other step.
             leaf->SetParentAndPosition(scaled, {9, -0.0f, 9});
         }},
        {"a world rotation set under a turned parent", [&] { leaf->SetRotation(Quaternion::Euler(12, 34, 56)); }},
        {"a turn in world space",
         [&] {
             scaled->Rotate({0, 30, 0}, Space::World);
         }},
        {"children detached", [&] { root->DetachChildren(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Reading each transform after each step checks the ones that should not have moved as
        // well. It also means the next step starts from world values that have just been read.
        for (const Transform* t : all) {
            const std::string what(t->name());
            ExpectSameBits(t->rotation(), ChainRotation(t), what);
            ExpectSameBits(t->lossyScale(), ChainScale(t), what);
            ExpectSameBits(t->position(), ChainPosition(t), what);
            ExpectSameBits(t->InverseTransformPoint({4, -0.0f, 2}), ChainInversePoint(t, {4, -0.0f, 2}), what);
        }
    }
}

// Moves keeping the world placement between chains of unplaced levels (the pools' root,
// the battle's roots) and chains one step from them: every sign of zero, infinities and
// NaNs in the local position and scale must come out as the general walk gives them.
TEST_F(TransformTest, AMoveBetweenUnplacedChainsKeepsTheWorldPlacementBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With the 64 sign combinations added below there are 68 positions. Together with 4 scales and
    // 8 by 8 chain pairs this makes 17408 moves, so one more chain or scale noticeably lengthens
    // the test.
    std::vector<Vector3> positions = {{inf, 1, 0}, {-0.0f, -inf, -0.0f}, {nan, -0.0f, -1}, {2, 3, nan}};
    const float signs[] = {0.0f, -0.0f, 1.5f, -2.5f};
    for (float x : signs) {
        for (float y : signs) {
            for (float z : signs) {
                positions.push_back({x, y, z});
            }
        }
    }
    const std::vector<Vector3> scales = {{1, 1, 1}, {-0.0f, 0.0f, 2}, {inf, -inf, 0.5f}, {nan, 1, -3}};
    const Quaternion turn = Quaternion::Euler(0, 0, 40);
    struct Chain {
        const char* name;
        // Makes the levels and returns the lowest, or null for none.
        std::function<Transform*()> make;
    };
    // The parent is linked before the local values are set, and Make keeps local values, so the
    // arguments end up in the transform exactly as given. Calls can be nested to build a chain
    // from the top down.
    auto level = [](const char* name, Transform* parent, Vector3 at, Quaternion rotation, Vector3 scale) {
        Transform* t = Make(name, parent);
        t->SetLocalPosition(at);
        t->SetLocalRotation(rotation);
        t->SetLocalScale(scale);
        return t;
    };
    const Quaternion none = Quaternion::identity();
    // Negative zeros make this a second spelling of no turn, equal to the identity when compared
    // as floats but different in its bits.
    const Quaternion noneNegative{-0.0f, -0.0f, -0.0f, 1.0f};
    const Vector3 zero = Vector3::zero();
    const Vector3 one = Vector3::one();
    // The chains after the unplaced ones each depart from them in a single detail, such as a y of
    // -0 or a z of 1, which a loose check for an unplaced level could overlook.
    const std::vector<Chain> chains = {
        {"none", [] { return nullptr; }},
        {"an unplaced root", [&] { return level("Root", nullptr, zero, none, one); }},
        {"two unplaced levels",
         [&] { return level("Kind", level("Centre", nullptr, zero, noneNegative, one), zero, none, one); }},
        {"a root at -0",
         [&] {
             return level("Root", nullptr, {0.0f, -0.0f, 0.0f}, none, one);
         }},
        {"a level below an unplaced root at 1",
         [&] {
             return level("Kind", level("Centre", nullptr, zero, none, one), {0, 0, 1}, none, one);
         }},
        {"a turned root", [&] { return level("Root", nullptr, zero, turn, one); }},
        {"a root scaled by 2",
         [&] {
             return level("Root", nullptr, zero, none, {2, 2, 2});
         }},
        {"a root with a zero scale",
         [&] {
             return level("Root", nullptr, zero, none, {1, 0, 1});
         }},
    };
    for (const Chain& from : chains) {
        for (const Chain& to : chains) {
            // Both chains are built anew for each pair, so even a pair of equal shape moves the
            // object between two different parents. A null result stands for the scene's roots.
            Transform* oldParent = from.make();
            Transform* newParent = to.make();
            for (const Vector3& position : positions) {
                for (const Vector3& scale : scales) {
                    Transform* moved = Make("Moved", oldParent);
                    moved->SetLocalPosition(position);
                    moved->SetLocalRotation(turn);
                    moved->SetLocalScale(scale);
                    // As in the step test, the world values must be gathered while the object
                    // still hangs from the old parent.
                    const Vector3 world = ChainPosition(moved);
                    const Quaternion worldRotation = ChainRotation(moved);
                    const Vector3 worldScale = ChainScale(moved);
                    moved->SetParent(newParent, true);
                    const std::string what = std::string(from.name) + " to " + to.name;
                    if (newParent == nullptr) {
                        ExpectSameBits(moved->localPosition(), world, what);
                        ExpectSameBits(moved->localScale(), worldScale, what);
                    } else {
                        ExpectSameBits(moved->localPosition(), ChainInversePoint(newParent, world), what);
                        ExpectSameBits(moved->localRotation(),
                                       Quaternion::Inverse(ChainRotation(newParent)) * worldRotation, what);
                        ExpectSameBits(moved->localScale(), DivideOrZero(worldScale, ChainScale(newParent)), what);
                    }
                    // Removing the object at once keeps the 272 moves of a pair from piling up as
                    // children of the new parent.
                    Object::DestroyImmediate(moved->gameObject());
                }
            }
        }
    }
}

// One object is moved with its world placement kept, another with its local values kept, under a
// parent that is shifted, scaled and turned. Had the parent been unplaced, both ways would give
// the same result.
TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    Transform* parent = Make("Parent");
    parent->SetPosition({5, 5, 0});
    parent->SetLocalScale({2, 1, 1});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));

    Transform* keepsWorld = Make("World");
    keepsWorld->SetPosition({1, 2, 3});
    keepsWorld->SetParent(parent, true);
    ExpectNear(keepsWorld->position(), {1, 2, 3}, kTolerance);
    ExpectNear(keepsWorld->eulerAngles(), {0, 0, 0}, kTolerance);

    Transform* keepsLocal = Make("Local");
    keepsLocal->SetPosition({1, 2, 3});
    keepsLocal->SetParent(parent, false);
    ExpectNear(keepsLocal->localPosition(), {1, 2, 3}, kTolerance);
    ExpectNear(keepsLocal->localEulerAngles(), {0, 0, 0}, kTolerance);

    // The second argument is left out, and the unchanged world position shows that keeping the
    // world placement is the default.
    keepsWorld->SetParent(nullptr);
    ExpectNear(keepsWorld->position(), {1, 2, 3}, kTolerance);
    // The object under test joins the end of the roots. The third object does not count because it
    // is a child of the parent by now.
    EXPECT_EQ(keepsWorld->GetSiblingIndex(), 1);  // roots: Parent, World
}

// Reads its object's world position when it is enabled.
class PositionOnEnable : public Behaviour {
public:
    void OnEnable() override { seen.push_back(transform()->position()); }
    std::vector<Vector3> seen;
};

// The two-step move serves as the reference for the single call. The results are compared by bits,
// and so are the positions the hook saw, because an activation can happen between the two steps.
TEST_F(TransformTest, SetParentAndPositionLeavesWhatSetParentThenSetPositionLeaves) {
    const float inf = std::numeric_limits<float>::infinity();
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    auto expectSameFloats = [&](Vector3 a, Vector3 b, const char* what) {
        EXPECT_EQ(bits(a.x), bits(b.x)) << what;
        EXPECT_EQ(bits(a.y), bits(b.y)) << what;
        EXPECT_EQ(bits(a.z), bits(b.z)) << what;
    };
    // Each case builds the same scene twice: the object under a turned, scaled parent,
    // moved once in two steps and once in one.
    struct Case {
        const char* name;
        Vector3 rootPosition;
        Quaternion rootRotation;
        Vector3 rootScale;
        bool nestedTarget;  // the new parent under a turned, scaled root
        bool noTarget;      // to the scene's roots
        // The object starts under the target itself, so the move asks for the parent it already
        // has; both ways must agree on its sibling index.
        bool sameParent;
        // The object starts out inactive in the hierarchy and becomes active on reaching the new
        // parent, which lets the hook look at it in the middle of the move.
        bool inactiveOldParent;
        bool rect;
    };
    // The five trailing flags are matched by position, so in the nested row the first true means a
    // nested target. A new flag is best added at the end, where shorter rows leave it false.
    const std::vector<Case> cases = {
        {"identity root", {0, 0, 0}, Quaternion::identity(), {1, 1, 1}, false, false, false, false, false},
        {"zeros of both signs",
         {-0.0f, 0, -0.0f},
         {-0.0f, 0.0f, -0.0f, 1.0f},
         {1, 1, 1},
         false,
         false,
         false,
         false,
         false},
        {"turned, scaled root",
         {3, -1, 2},
         Quaternion::Euler(10, 20, 30),
         {2, 0.5f, 0},
         false,
         false,
         false,
         false,
         false},
        {"nested parent", {3, -1, 2}, Quaternion::Euler(0, 0, 45), {2, 2, 1}, true, false, false, false, false},
        {"to the roots", {0, 0, 0}, Quaternion::identity(), {1, 1, 1}, false, true, false, false, false},
        {"same parent", {0, 0, 0}, Quaternion::identity(), {1, 1, 1}, false, false, true, false, false},
        {"activated by the move", {1, 2, 3}, Quaternion::identity(), {1, 1, 1}, false, false, false, true, false},
        {"rect", {1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2}, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        struct Scene {
            Transform* object;
            Transform* target;
            PositionOnEnable* hook;
        };
        auto build = [&] {
            Transform* old = Make("Old");
            // The infinite z makes the world position that the first step keeps infinite as well.
            // The second step has to replace it completely, so a trace of it would show in the
            // final comparison.
            old->SetLocalPosition({-4, 5, inf});
            old->SetLocalRotation(Quaternion::Euler(0, 90, 0));
            old->SetLocalScale({3, 1, 0.25f});
            if (c.inactiveOldParent) {
                old->gameObject()->SetActive(false);
            }
            Transform* root = Make("Root");
            root->SetLocalPosition(c.rootPosition);
            root->SetLocalRotation(c.rootRotation);
            root->SetLocalScale(c.rootScale);
            Transform* target = root;
            if (c.nestedTarget) {
                target = Make("Nested", root);
                target->SetLocalRotation(Quaternion::Euler(5, 0, 0));
                target->SetLocalScale({1, 3, 1});
            }
            Transform* object = c.rect ? GameObject::Create<RectTransform>("Object")->transform() : Make("Object");
            // The local values are set after this, so the object has the same local placement
            // whichever parent it starts under.
            object->SetParent(c.sameParent ? target : old, false);
            object->SetLocalPosition({1.5f, -0.0f, 2});
            object->SetLocalRotation(Quaternion::Euler(30, 0, 60));
            object->SetLocalScale({1, -2, 4});
            auto* hook = object->gameObject()->AddComponent<PositionOnEnable>();
            return Scene{object, c.noTarget ? nullptr : target, hook};
        };
        // What a move leaves, read before the engine is reset for the other way.
        struct Outcome {
            // Whether there is a parent is stored as a flag because the two runs build separate
            // scenes, whose pointers could not be compared.
            bool toRoots;
            int32_t siblingIndex;
            Vector3 position, scale;
            Quaternion rotation;
            std::vector<Vector3> seen;
        };
        // The y of -0 checks that the sign of a zero in the requested position is treated alike in
        // both ways.
        const Vector3 placeAt{9999.0f, -0.0f, 9999.0f};
        auto move = [&](bool inOneStep) {
            const Scene scene = build();
            if (inOneStep) {
                // The hook must still see what it sees between the two separate calls, so going
                // straight to the final position before activation would count as a difference.
                scene.object->SetParentAndPosition(scene.target, placeAt);
            } else {
                scene.object->SetParent(scene.target, true);
                scene.object->SetPosition(placeAt);
            }
            Outcome outcome{scene.object->parent() == nullptr, scene.object->GetSiblingIndex(),
                            scene.object->localPosition(),     scene.object->localScale(),
                            scene.object->localRotation(),     scene.hook->seen};
            // The scene is dropped so that the second run starts with the same list of roots;
            // otherwise leftover objects would shift the sibling index in the case that moves to
            // the roots. The outcome holds copies, so it outlives the scene.
            Engine::Reset();
            return outcome;
        };
        const Outcome twoSteps = move(false);
        const Outcome oneStep = move(true);

        SCOPED_TRACE(c.name);
        EXPECT_EQ(oneStep.toRoots, twoSteps.toRoots);
        EXPECT_EQ(oneStep.siblingIndex, twoSteps.siblingIndex);
        expectSameFloats(oneStep.position, twoSteps.position, "local position");
        expectSameFloats(oneStep.scale, twoSteps.scale, "local scale");
        EXPECT_EQ(bits(oneStep.rotation.x), bits(twoSteps.rotation.x));
        EXPECT_EQ(bits(oneStep.rotation.y), bits(twoSteps.rotation.y));
        EXPECT_EQ(bits(oneStep.rotation.z), bits(twoSteps.rotation.z));
        EXPECT_EQ(bits(oneStep.rotation.w), bits(twoSteps.rotation.w));
        // What an activation's hook saw in between.
        ASSERT_EQ(oneStep.seen.size(), twoSteps.seen.size());
        // The size assertion above leaves the test on a mismatch, so one index is valid for both
        // lists.
        for (std::size_t i = 0; i < oneStep.seen.size(); ++i) {
            expectSameFloats(oneStep.seen[i], twoSteps.seen[i], "seen by OnEnable");
        }
    }
}

// Hanging a transform below its own child, or below itself, would close the parent chain into a
// loop that a climb could not leave. Both requests are refused with an error each, and the
// existing links stay as they were.
TEST_F(TransformTest, SetParentRefusesItsOwnSubtree) {
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(CountLogs(LogType::Error), 2);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Transform* parent = Make("P");
    Transform* a = Make("a", parent);
    Transform* b = Make("b", parent);
    Transform* c = Make("c", parent);
    // Spells the current order as one string by going through the child indices, so a wrong count
    // or a wrong order shows up in the same comparison.
    auto names = [&] {
        std::string text;
        for (int32_t i = 0; i < parent->childCount(); ++i) {
            text += parent->GetChild(i)->name();
        }
        return text;
    };
    c->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    c->SetAsLastSibling();
    EXPECT_EQ(names(), "abc");
    // The index is the place in the finished list: taking a out of "abc" and putting it at 1 gives
    // "bac".
    a->SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    // An index beyond the end is clamped to the last place without an error. The single error
    // counted at the end belongs to the GetChild call with index 3, which returns null.
    a->SetSiblingIndex(99);
    EXPECT_EQ(names(), "bca");
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_EQ(CountLogs(LogType::Error), 1);
}

// The first Panel has no Icon, so a search that settled on the first name match would fail.
// Finding the icon requires going back and trying the second Panel.
TEST_F(TransformTest, FindWalksAPathAndTriesEverySameNamedChild) {
    Transform* root = Make("Root");
    Make("Panel", root);
    Transform* second = Make("Panel", root);
    Transform* icon = Make("Icon", second);
    icon->gameObject()->SetActive(false);
    EXPECT_EQ(root->Find("Panel/Icon"), icon);  // inactive children count
    // When the path ends at a name shared by several children, the first in sibling order is
    // returned.
    EXPECT_EQ(root->Find("Panel"), root->GetChild(0));
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->Find("Icon"), nullptr);  // children only, not deeper descendants
    EXPECT_EQ(root->Find(""), root);
}

TEST_F(TransformTest, TranslateAndRotateInSelfAndWorldSpace) {
    Transform* t = Make("T");
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    // Without a space argument the move follows the object's own axes, so its +z, turned by 90
    // about y, leads along world +x.
    t->Translate({0, 0, 1});
    ExpectNear(t->position(), {1, 0, 0}, kTolerance);
    t->Translate({0, 0, 1}, Space::World);
    ExpectNear(t->position(), {1, 0, 1}, kTolerance);

    // Under a parent turned 90 degrees about z, a turn about y in the child's own
    // space leaves its up where the parent put it (-x); the same turn about the
    // world's y carries that up onto +z.
    Transform* parent = Make("Parent");
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    Transform* child = Make("Child", parent);
    child->Rotate({0, 90, 0}, Space::Self);
    ExpectNear(child->localEulerAngles(), {0, 90, 0}, kTolerance);
    ExpectNear(child->up(), {-1, 0, 0}, kTolerance);
    // Clears the first turn so that both variants start from the same orientation and their
    // results can be compared.
    child->SetLocalRotation(Quaternion::identity());
    child->Rotate({0, 90, 0}, Space::World);
    ExpectNear(child->up(), {0, 0, 1}, kTolerance);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform* eye = Make("Eye");
    Transform* target = Make("Target");
    target->SetPosition({0, 0, -5});
    eye->LookAt(target);
    ExpectNear(eye->forward(), {0, 0, -1}, kTolerance);
    // The direction to its own position has zero length and defines no heading, so the earlier
    // rotation is expected to remain.
    eye->LookAt(eye->position());  // same place: nothing changes
    ExpectNear(eye->forward(), {0, 0, -1}, kTolerance);
}

}  // namespace
