/*
 * Reads and changes engine transforms for callers that deal in plain numbers and tuples. A method
 * first passes HOTFIX_HOOK with its own method id and arguments, then checks the transform through
 * Live, and only then touches it; the ExtAxis form of RotateTo leaves both to the overload it
 * calls. Macros generate the one-step accessors, while methods that combine several reads and
 * writes are written out. Nothing is kept between calls: the state lives in the engine's objects.
 */
#include "core/util/TransformExtensions.h"

#include "core/util/EngineObjectExtention.h"
#include "core/util/HelperMethodNumbers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::TransformExtensions;
using engine::Quaternion;
using engine::Vector3;

// The check each method makes before its first use of a transform. Later steps in the same method
// use t directly, so a new method must call Live on its first access.
engine::Transform& Live(engine::Transform* t) { return EngineObjectExtention::Checked(t, "transform"); }

// The Numbers overloads let one getter macro serve floats, vectors and quaternions: the type of
// the value read picks the overload, and a float passes through unchanged.
float Numbers(float value) { return value; }
TransformExtensions::XYZ Numbers(Vector3 v) { return {v.x, v.y, v.z}; }
TransformExtensions::XYZW Numbers(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

// Sets one Euler angle of the rotation, the others as the engine reads them back.
void SetEulerAngle(engine::Transform* t, int32_t axis, float angle) {
    // The setter takes the three angles together, so the two that should stay have to be read
    // first.
    Vector3 angles = Live(t).eulerAngles();
    angles[axis] = angle;
    t->SetEulerAngles(angles);
}

}  // namespace

// Position, rotation and scale are all relative to the parent, so the object ends up exactly on
// its parent's frame.
void TransformExtensions::Reset(engine::Transform* t) {
    HOTFIX_HOOK(Method::Reset, void, t);
    Live(t).SetLocalPosition(Vector3::zero());
    t->SetLocalRotation(Quaternion::identity());
    t->SetLocalScale(Vector3::one());
}

// Unlike in Reset, the position set here is the world origin, while the rotation is still cleared
// relative to the parent. Under an unrotated, unscaled parent at (5, 0, 0) the local position
// becomes (-5, 0, 0).
void TransformExtensions::ResetExcludeScale(engine::Transform* t) {
    HOTFIX_HOOK(Method::ResetExcludeScale, void, t);
    Live(t).SetPosition(Vector3::zero());
    t->SetLocalRotation(Quaternion::identity());
}

// Passing false keeps the local position, rotation and scale instead of the world ones, so the
// object moves along into the new parent's space. Nothing is set to zero; call Reset afterwards
// for that.
void TransformExtensions::ResetToParent(engine::Transform* t, engine::Transform* parent) {
    HOTFIX_HOOK(Method::ResetToParent, void, t, parent);
    Live(t).SetParent(parent, false);
}

// Counts direct children by their own active flag, so the result does not depend on whether t
// itself is active. Five children with two switched off give 3.
int32_t TransformExtensions::ActiveChildCount(engine::Transform* t) {
    HOTFIX_HOOK(Method::ActiveChildCount, int32_t, t);
    int32_t count = 0;
    for (engine::Transform* child : Live(t).children()) count += child->gameObject()->activeSelf() ? 1 : 0;
    return count;
}

// Has no hook of its own: the int32_t overload carries it, so a call through either form passes
// the hook once.
void TransformExtensions::RotateTo(engine::Transform* t, ExtAxis axis, float angle) {
    RotateTo(t, static_cast<int32_t>(axis), angle);
}

// Replaces one angle of the world rotation, with axis 0, 1 or 2 for x, y or z. The angle is
// absolute, not added: angles read as (10, 20, 30) with axis 1 and angle 90 become (10, 90, 30).
void TransformExtensions::RotateTo(engine::Transform* t, int32_t axis, float angle) {
    HOTFIX_HOOK(Method::RotateTo, void, t, axis, angle);
    Vector3 angles = Live(t).rotation().eulerAngles();
    angles[axis] = angle;
    t->SetRotation(Quaternion::Euler(angles));
}

void TransformExtensions::DestroyAllChildren(engine::Transform* t) {
    HOTFIX_HOOK(Method::DestroyAllChildren, void, t);
    // Counting upwards relies on Destroy leaving the child list as it is until the loop is over.
    // If children left the list at once, each removal would shift the rest down and the loop would
    // pass over every second one.
    for (int32_t i = 0; i < Live(t).childCount(); ++i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

// The one-step accessors, each behind its own patch hook.
// A value of the transform, handed back as plain numbers.
#define GAME_TRANSFORM_GETTER(Name, Result, value)                 \
    auto TransformExtensions::Name(engine::Transform* t)->Result { \
        HOTFIX_HOOK(Method::Name, Result, t);                      \
        return Numbers(Live(t).value);                             \
    }
// The third argument is pasted behind Live(t)., so GetPositionY returns
// Numbers(Live(t).position().y). The second is the return type of both the method and its hook,
// and must match what Numbers gives for that value. Names without "Local" read world space.
GAME_TRANSFORM_GETTER(GetPosition, XYZ, position())
GAME_TRANSFORM_GETTER(GetPositionY, float, position().y)
GAME_TRANSFORM_GETTER(GetRotation, XYZW, rotation())
GAME_TRANSFORM_GETTER(GetEulerAngles, XYZ, eulerAngles())
GAME_TRANSFORM_GETTER(GetEulerAnglesX, float, eulerAngles().x)
GAME_TRANSFORM_GETTER(GetEulerAnglesY, float, eulerAngles().y)
GAME_TRANSFORM_GETTER(GetEulerAnglesZ, float, eulerAngles().z)
GAME_TRANSFORM_GETTER(GetLocalPosition, XYZ, localPosition())
GAME_TRANSFORM_GETTER(GetLocalRotation, XYZW, localRotation())
GAME_TRANSFORM_GETTER(GetLocalEulerAngles, XYZ, localEulerAngles())
GAME_TRANSFORM_GETTER(GetLocalEulerAnglesY, float, localEulerAngles().y)
GAME_TRANSFORM_GETTER(GetLocalScale, XYZ, localScale())
GAME_TRANSFORM_GETTER(GetLossyScale, XYZ, lossyScale())
GAME_TRANSFORM_GETTER(GetForward, XYZ, forward())
GAME_TRANSFORM_GETTER(GetRight, XYZ, right())
GAME_TRANSFORM_GETTER(GetUp, XYZ, up())
#undef GAME_TRANSFORM_GETTER

// Hands a vector made of three numbers to one of the transform's setters.
#define GAME_TRANSFORM_VECTOR_SETTER(Name, set)                                       \
    void TransformExtensions::Name(engine::Transform* t, float x, float y, float z) { \
        HOTFIX_HOOK(Method::Name, void, t, x, y, z);                                  \
        Live(t).set(Vector3(x, y, z));                                                \
    }
GAME_TRANSFORM_VECTOR_SETTER(SetPosition, SetPosition)
GAME_TRANSFORM_VECTOR_SETTER(SetEulerAngles, SetEulerAngles)
GAME_TRANSFORM_VECTOR_SETTER(SetLookAt, LookAt)
GAME_TRANSFORM_VECTOR_SETTER(SetLocalPosition, SetLocalPosition)
GAME_TRANSFORM_VECTOR_SETTER(SetLocalEulerAngles, SetLocalEulerAngles)
GAME_TRANSFORM_VECTOR_SETTER(SetLocalScale, SetLocalScale)
GAME_TRANSFORM_VECTOR_SETTER(SetForward, SetForward)
GAME_TRANSFORM_VECTOR_SETTER(SetRight, SetRight)
GAME_TRANSFORM_VECTOR_SETTER(SetUp, SetUp)
#undef GAME_TRANSFORM_VECTOR_SETTER

// A rotation given as a quaternion's four numbers.
#define GAME_TRANSFORM_ROTATION_SETTER(Name, set)                                              \
    void TransformExtensions::Name(engine::Transform* t, float x, float y, float z, float w) { \
        HOTFIX_HOOK(Method::Name, void, t, x, y, z, w);                                        \
        Live(t).set(Quaternion(x, y, z, w));                                                   \
    }
GAME_TRANSFORM_ROTATION_SETTER(SetRotation, SetRotation)
GAME_TRANSFORM_ROTATION_SETTER(SetLocalRotation, SetLocalRotation)
#undef GAME_TRANSFORM_ROTATION_SETTER

// One Euler angle, 0 to 2 for x to z.
#define GAME_TRANSFORM_EULER_ANGLE_SETTER(Name, axis)                   \
    void TransformExtensions::Name(engine::Transform* t, float angle) { \
        HOTFIX_HOOK(Method::Name, void, t, angle);                      \
        SetEulerAngle(t, axis, angle);                                  \
    }
GAME_TRANSFORM_EULER_ANGLE_SETTER(SetEulerAnglesX, 0)
GAME_TRANSFORM_EULER_ANGLE_SETTER(SetEulerAnglesY, 1)
GAME_TRANSFORM_EULER_ANGLE_SETTER(SetEulerAnglesZ, 2)
#undef GAME_TRANSFORM_EULER_ANGLE_SETTER

// Moves in world space by (x, y, z) x speed x the step the engine's clock names.
#define GAME_TRANSFORM_TRANSLATE(Name, step)                                                            \
    auto TransformExtensions::Name(engine::Transform* t, float x, float y, float z, float speed)->XYZ { \
        HOTFIX_HOOK(Method::Name, XYZ, t, x, y, z, speed);                                              \
        Live(t).Translate(Vector3(x, y, z) * speed * engine::Time::step(), engine::Space::World);       \
        return Numbers(t->position());                                                                  \
    }
GAME_TRANSFORM_TRANSLATE(TranslateFixed, fixedDeltaTime)
GAME_TRANSFORM_TRANSLATE(TranslateUpdate, deltaTime)
#undef GAME_TRANSFORM_TRANSLATE

void TransformExtensions::SetPositionXZ(engine::Transform* t, float x, float z) {
    HOTFIX_HOOK(Method::SetPositionXZ, void, t, x, z);
    // The current world position is read first so that the height survives the write.
    const Vector3 position = Live(t).position();
    t->SetPosition(Vector3(x, position.y, z));
}

void TransformExtensions::SetPositionY(engine::Transform* t, float y) {
    HOTFIX_HOOK(Method::SetPositionY, void, t, y);
    const Vector3 position = Live(t).position();
    t->SetPosition(Vector3(position.x, y, position.z));
}

// The pair holds x and then z, so its second number is not the height.
TransformExtensions::XZ TransformExtensions::GetPositionXZ(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetPositionXZ, XZ, t);
    const Vector3 position = Live(t).position();
    return {position.x, position.z};
}

// This overload has a method id of its own, SetLocalPositionVector, because SetLocalPosition
// already belongs to the form taking three floats.
void TransformExtensions::SetLocalPosition(engine::Transform* t, Vector3 position) {
    HOTFIX_HOOK(Method::SetLocalPositionVector, void, t, position);
    Live(t).SetLocalPosition(position);
}

// Moves along the transform's own forward axis by speed times the frame's time, and returns the
// local y that results. The limits apply to the local y, not to the distance moved.
float TransformExtensions::TranslateForwardUpdateLimitY(engine::Transform* t, float speed, float nearLimit,
                                                        float farLimit) {
    HOTFIX_HOOK(Method::TranslateForwardUpdateLimitY, float, t, speed, nearLimit, farLimit);
    const Vector3 before = Live(t).localPosition();
    t->Translate(Vector3::forward() * speed * engine::Time::deltaTime(), engine::Space::Self);
    // A step past a limit is undone as a whole rather than clamped, x and z included. With
    // farLimit 10, a step from y 9.9 to 10.2 puts the object back at 9.9.
    if (t->localPosition().y > farLimit) t->SetLocalPosition(before);
    if (t->localPosition().y < nearLimit) t->SetLocalPosition(before);
    return t->localPosition().y;
}

TransformExtensions::XYZ TransformExtensions::GetFormwardHitPos(engine::Transform* t, const std::string& layerName) {
    HOTFIX_HOOK(Method::GetFormwardHitPos, XYZ, t, layerName);
    // Raycast filters by a bit mask, not by a layer number: layer 8 becomes 1 << 8 = 256. The & 31
    // keeps the shift within the 32 bits, and the unsigned 1 allows bit 31 to be set.
    const int32_t mask = static_cast<int32_t>(1u << (engine::LayerMask::NameToLayer(layerName) & 31));
    engine::RaycastHit hit;
    // The ray starts at the world position, runs along the forward direction and has no length
    // limit. A miss is answered with zeros, not with an error.
    if (!engine::Physics::Raycast(engine::Ray(Live(t).position(), t->forward()), hit, engine::Mathf::Infinity, mask)) {
        return {0.0f, 0.0f, 0.0f};
    }
    return Numbers(hit.point);
}

// Needs three things, each checked before use: a ScrollRect on the same object, t itself being a
// RectTransform, and a content rectangle in the list. The index counts from 0.
void TransformExtensions::ScrollToIndex(engine::Transform* t, int32_t itemHeight, int32_t padding, int32_t index) {
    HOTFIX_HOOK(Method::ScrollToIndex, void, t, itemHeight, padding, index);
    auto& list =
        EngineObjectExtention::Checked(Live(t).gameObject()->GetComponent<engine::ScrollRect>(), "scroll list");
    // The cast gives null for a plain Transform, and Checked receives that null under the name of
    // the list's rectangle.
    auto& own = EngineObjectExtention::Checked(dynamic_cast<engine::RectTransform*>(t), "list's rectangle");
    auto& content = EngineObjectExtention::Checked(list.content(), "list's content");
    const float height = own.rect().height;
    // Reading the whole position first keeps the content's x, as only y is replaced.
    engine::Vector2 position = content.anchoredPosition();
    // Start of the item, less half the visible height, plus half an item, which centres the item
    // in the view. Items of 100 with padding 10 in a view of 400 give 550 - 200 + 50 = 400 for
    // index 5. The value is not clamped: index 0 gives -150. Halving the item height is integer
    // division, so 101 counts as 50.
    position.y =
        static_cast<float>(index * (itemHeight + padding)) - height * 0.5f + static_cast<float>(itemHeight / 2);
    content.SetAnchoredPosition(position);
}

}  // namespace game
