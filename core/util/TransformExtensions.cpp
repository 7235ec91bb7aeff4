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

engine::Transform& Live(engine::Transform* t) { return EngineObjectExtention::Checked(t, "transform"); }

TransformExtensions::XYZ Numbers(Vector3 v) { return {v.x, v.y, v.z}; }
TransformExtensions::XYZW Numbers(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

// Sets one Euler angle of the rotation, the others as the engine reads them back.
void SetEulerAngle(engine::Transform* t, int32_t axis, float angle) {
    Vector3 angles = Live(t).eulerAngles();
    angles[axis] = angle;
    t->SetEulerAngles(angles);
}

}  // namespace

void TransformExtensions::Reset(engine::Transform* t) {
    HOTFIX_HOOK(Method::Reset, void, t);
    Live(t).SetLocalPosition(Vector3::zero());
    t->SetLocalRotation(Quaternion::identity());
    t->SetLocalScale(Vector3::one());
}

void TransformExtensions::ResetExcludeScale(engine::Transform* t) {
    HOTFIX_HOOK(Method::ResetExcludeScale, void, t);
    Live(t).SetPosition(Vector3::zero());
    t->SetLocalRotation(Quaternion::identity());
}

void TransformExtensions::ResetToParent(engine::Transform* t, engine::Transform* parent) {
    HOTFIX_HOOK(Method::ResetToParent, void, t, parent);
    Live(t).SetParent(parent, false);
}

int32_t TransformExtensions::ActiveChildCount(engine::Transform* t) {
    HOTFIX_HOOK(Method::ActiveChildCount, int32_t, t);
    int32_t count = 0;
    for (engine::Transform* child : Live(t).children()) count += child->gameObject()->activeSelf() ? 1 : 0;
    return count;
}

void TransformExtensions::RotateTo(engine::Transform* t, ExtAxis axis, float angle) {
    RotateTo(t, static_cast<int32_t>(axis), angle);
}

void TransformExtensions::RotateTo(engine::Transform* t, int32_t axis, float angle) {
    HOTFIX_HOOK(Method::RotateTo, void, t, axis, angle);
    Vector3 angles = Live(t).rotation().eulerAngles();
    angles[axis] = angle;
    t->SetRotation(Quaternion::Euler(angles));
}

void TransformExtensions::DestroyAllChildren(engine::Transform* t) {
    HOTFIX_HOOK(Method::DestroyAllChildren, void, t);
    for (int32_t i = 0; i < Live(t).childCount(); ++i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

void TransformExtensions::SetPosition(engine::Transform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetPosition, void, t, x, y, z);
    Live(t).SetPosition(Vector3(x, y, z));
}

TransformExtensions::XYZ TransformExtensions::GetPosition(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetPosition, XYZ, t);
    return Numbers(Live(t).position());
}

void TransformExtensions::SetPositionXZ(engine::Transform* t, float x, float z) {
    HOTFIX_HOOK(Method::SetPositionXZ, void, t, x, z);
    const Vector3 position = Live(t).position();
    t->SetPosition(Vector3(x, position.y, z));
}

void TransformExtensions::SetPositionY(engine::Transform* t, float y) {
    HOTFIX_HOOK(Method::SetPositionY, void, t, y);
    const Vector3 position = Live(t).position();
    t->SetPosition(Vector3(position.x, y, position.z));
}

float TransformExtensions::GetPositionY(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetPositionY, float, t);
    return Live(t).position().y;
}

TransformExtensions::XZ TransformExtensions::GetPositionXZ(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetPositionXZ, XZ, t);
    const Vector3 position = Live(t).position();
    return {position.x, position.z};
}

void TransformExtensions::SetRotation(engine::Transform* t, float x, float y, float z, float w) {
    HOTFIX_HOOK(Method::SetRotation, void, t, x, y, z, w);
    Live(t).SetRotation(Quaternion(x, y, z, w));
}

TransformExtensions::XYZW TransformExtensions::GetRotation(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetRotation, XYZW, t);
    return Numbers(Live(t).rotation());
}

void TransformExtensions::SetEulerAngles(engine::Transform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetEulerAngles, void, t, x, y, z);
    Live(t).SetEulerAngles(Vector3(x, y, z));
}

TransformExtensions::XYZ TransformExtensions::GetEulerAngles(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetEulerAngles, XYZ, t);
    return Numbers(Live(t).eulerAngles());
}

void TransformExtensions::SetEulerAnglesX(engine::Transform* t, float x) {
    HOTFIX_HOOK(Method::SetEulerAnglesX, void, t, x);
    SetEulerAngle(t, 0, x);
}

void TransformExtensions::SetEulerAnglesY(engine::Transform* t, float y) {
    HOTFIX_HOOK(Method::SetEulerAnglesY, void, t, y);
    SetEulerAngle(t, 1, y);
}

void TransformExtensions::SetEulerAnglesZ(engine::Transform* t, float z) {
    HOTFIX_HOOK(Method::SetEulerAnglesZ, void, t, z);
    SetEulerAngle(t, 2, z);
}

float TransformExtensions::GetEulerAnglesX(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetEulerAnglesX, float, t);
    return Live(t).eulerAngles().x;
}

float TransformExtensions::GetEulerAnglesY(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetEulerAnglesY, float, t);
    return Live(t).eulerAngles().y;
}

float TransformExtensions::GetEulerAnglesZ(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetEulerAnglesZ, float, t);
    return Live(t).eulerAngles().z;
}

void TransformExtensions::SetLookAt(engine::Transform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLookAt, void, t, x, y, z);
    Live(t).LookAt(Vector3(x, y, z));
}

void TransformExtensions::SetLocalPosition(engine::Transform* t, Vector3 position) {
    HOTFIX_HOOK(Method::SetLocalPositionVector, void, t, position);
    Live(t).SetLocalPosition(position);
}

void TransformExtensions::SetLocalPosition(engine::Transform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalPosition, void, t, x, y, z);
    Live(t).SetLocalPosition(Vector3(x, y, z));
}

TransformExtensions::XYZ TransformExtensions::GetLocalPosition(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetLocalPosition, XYZ, t);
    return Numbers(Live(t).localPosition());
}

void TransformExtensions::SetLocalRotation(engine::Transform* t, float x, float y, float z, float w) {
    HOTFIX_HOOK(Method::SetLocalRotation, void, t, x, y, z, w);
    Live(t).SetLocalRotation(Quaternion(x, y, z, w));
}

TransformExtensions::XYZW TransformExtensions::GetLocalRotation(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetLocalRotation, XYZW, t);
    return Numbers(Live(t).localRotation());
}

void TransformExtensions::SetLocalEulerAngles(engine::Transform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalEulerAngles, void, t, x, y, z);
    Live(t).SetLocalEulerAngles(Vector3(x, y, z));
}

TransformExtensions::XYZ TransformExtensions::GetLocalEulerAngles(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetLocalEulerAngles, XYZ, t);
    return Numbers(Live(t).localEulerAngles());
}

float TransformExtensions::GetLocalEulerAnglesY(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetLocalEulerAnglesY, float, t);
    return Live(t).localEulerAngles().y;
}

void TransformExtensions::SetLocalScale(engine::Transform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalScale, void, t, x, y, z);
    Live(t).SetLocalScale(Vector3(x, y, z));
}

TransformExtensions::XYZ TransformExtensions::GetLocalScale(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetLocalScale, XYZ, t);
    return Numbers(Live(t).localScale());
}

TransformExtensions::XYZ TransformExtensions::GetLossyScale(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetLossyScale, XYZ, t);
    return Numbers(Live(t).lossyScale());
}

TransformExtensions::XYZ TransformExtensions::GetForward(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetForward, XYZ, t);
    return Numbers(Live(t).forward());
}

TransformExtensions::XYZ TransformExtensions::GetRight(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetRight, XYZ, t);
    return Numbers(Live(t).right());
}

TransformExtensions::XYZ TransformExtensions::GetUp(engine::Transform* t) {
    HOTFIX_HOOK(Method::GetUp, XYZ, t);
    return Numbers(Live(t).up());
}

void TransformExtensions::SetForward(engine::Transform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetForward, void, t, x, y, z);
    Live(t).SetForward(Vector3(x, y, z));
}

void TransformExtensions::SetRight(engine::Transform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetRight, void, t, x, y, z);
    Live(t).SetRight(Vector3(x, y, z));
}

void TransformExtensions::SetUp(engine::Transform* t, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetUp, void, t, x, y, z);
    Live(t).SetUp(Vector3(x, y, z));
}

TransformExtensions::XYZ TransformExtensions::TranslateFixed(engine::Transform* t, float x, float y, float z,
                                                             float speed) {
    HOTFIX_HOOK(Method::TranslateFixed, XYZ, t, x, y, z, speed);
    Live(t).Translate(Vector3(x, y, z) * speed * engine::Time::fixedDeltaTime(), engine::Space::World);
    return Numbers(t->position());
}

TransformExtensions::XYZ TransformExtensions::TranslateUpdate(engine::Transform* t, float x, float y, float z,
                                                              float speed) {
    HOTFIX_HOOK(Method::TranslateUpdate, XYZ, t, x, y, z, speed);
    Live(t).Translate(Vector3(x, y, z) * speed * engine::Time::deltaTime(), engine::Space::World);
    return Numbers(t->position());
}

float TransformExtensions::TranslateForwardUpdateLimitY(engine::Transform* t, float speed, float nearLimit,
                                                        float farLimit) {
    HOTFIX_HOOK(Method::TranslateForwardUpdateLimitY, float, t, speed, nearLimit, farLimit);
    const Vector3 before = Live(t).localPosition();
    t->Translate(Vector3::forward() * speed * engine::Time::deltaTime(), engine::Space::Self);
    if (t->localPosition().y > farLimit) t->SetLocalPosition(before);
    if (t->localPosition().y < nearLimit) t->SetLocalPosition(before);
    return t->localPosition().y;
}

TransformExtensions::XYZ TransformExtensions::GetFormwardHitPos(engine::Transform* t, const std::string& layerName) {
    HOTFIX_HOOK(Method::GetFormwardHitPos, XYZ, t, layerName);
    const int32_t mask = static_cast<int32_t>(1u << (engine::LayerMask::NameToLayer(layerName) & 31));
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(Live(t).position(), t->forward()), hit, engine::Mathf::Infinity, mask)) {
        return {0.0f, 0.0f, 0.0f};
    }
    return Numbers(hit.point);
}

void TransformExtensions::ScrollToIndex(engine::Transform* t, int32_t itemHeight, int32_t padding, int32_t index) {
    HOTFIX_HOOK(Method::ScrollToIndex, void, t, itemHeight, padding, index);
    auto& list = EngineObjectExtention::Checked(Live(t).gameObject()->GetComponent<engine::ScrollRect>(), "scroll list");
    auto& own = EngineObjectExtention::Checked(dynamic_cast<engine::RectTransform*>(t), "list's rectangle");
    auto& content = EngineObjectExtention::Checked(list.content(), "list's content");
    const float height = own.rect().height;
    engine::Vector2 position = content.anchoredPosition();
    position.y = static_cast<float>(index * (itemHeight + padding)) - height * 0.5f + static_cast<float>(itemHeight / 2);
    content.SetAnchoredPosition(position);
}

}  // namespace game
