// The scene-object, layout and camera helpers for the scripts, with the engine classes
// they take. Getters hand their numbers back as several results. Quaternion overloads
// and SetPropertyUtilityExt.SetClass (a template) are compiled code's only.

#include "core/util/CameraExtensions.h"
#include "core/util/ComponentExpand.h"
#include "core/util/EngineObjectExtention.h"
#include "core/util/GameObjectExtensions.h"
#include "core/util/RectTransformExtensions.h"
#include "core/util/TransformExtensions.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/lua/Lua.h"

using engine::Camera;
using engine::Component;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

LUA_BINDING(EngineHelperClasses) {
    lua::Class<RectTransform, Transform>(state, "RectTransform")
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    lua::Class<Camera, engine::Behaviour>(state, "Camera")
        .Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
        .StaticProperty("main", &Camera::main);
    lua::Class<vcam::LensSettings>(state, "LensSettings")
        .Field("orthographicSize", &vcam::LensSettings::orthographicSize)
        .Field("orthographic", &vcam::LensSettings::orthographic)
        .Field("nearClipPlane", &vcam::LensSettings::nearClipPlane)
        .Field("farClipPlane", &vcam::LensSettings::farClipPlane)
        .Field("fieldOfView", &vcam::LensSettings::fieldOfView);
    lua::Class<vcam::VirtualCamera, engine::Behaviour>(state, "VirtualCamera")
        .Property(
            "Lens", [](vcam::VirtualCamera& c) -> vcam::LensSettings& { return c.Lens(); },
            &vcam::VirtualCamera::SetLens)
        .Property("Priority", &vcam::VirtualCamera::Priority, &vcam::VirtualCamera::SetPriority)
        .Property("Follow", &vcam::VirtualCamera::Follow, &vcam::VirtualCamera::SetFollow)
        .Property("FollowOffset", &vcam::VirtualCamera::FollowOffset, &vcam::VirtualCamera::SetFollowOffset);
    lua::Class<engine::Renderer, Component>(state, "Renderer")
        .Property("enabled", &engine::Renderer::enabled, &engine::Renderer::SetEnabled)
        .Property("sortingOrder", &engine::Renderer::sortingOrder, &engine::Renderer::SetSortingOrder);
    lua::Class<engine::MeshRenderer, engine::Renderer>(state, "MeshRenderer");
    lua::Class<engine::LineRenderer, engine::Renderer>(state, "LineRenderer")
        .Property("positionCount", &engine::LineRenderer::positionCount, &engine::LineRenderer::SetPositionCount)
        .Property("useWorldSpace", &engine::LineRenderer::useWorldSpace, &engine::LineRenderer::SetUseWorldSpace)
        .Method("SetPosition", &engine::LineRenderer::SetPosition)
        .Method("GetPosition", &engine::LineRenderer::GetPosition);
    lua::Class<engine::ScrollRect, engine::Behaviour>(state, "ScrollRect")
        .Property("content", &engine::ScrollRect::content, &engine::ScrollRect::SetContent);
    lua::Class<engine::Collider2D, engine::Behaviour>(state, "Collider2D");
    lua::Class<engine::BoxCollider2D, engine::Collider2D>(state, "BoxCollider2D");
    lua::Class<engine::CircleCollider2D, engine::Collider2D>(state, "CircleCollider2D");
    lua::Class<engine::Collider, engine::Behaviour>(state, "Collider");
    lua::Class<engine::BoxCollider, engine::Collider>(state, "BoxCollider");
    lua::Class<engine::SphereCollider, engine::Collider>(state, "SphereCollider");
}

LUA_BINDING(GameObjectExtensions) {
    using G = game::GameObjectExtensions;
    lua::Class<G>(state, "GameObjectExtensions")
        .StaticFunction(
            "SetLayerRecursively", [](GameObject* go, int32_t layer) { G::SetLayerRecursively(go, layer); },
            [](GameObject* go, const std::string& name) { G::SetLayerRecursively(go, name); })
        .StaticFunction("RemoveAllChildren", &G::RemoveAllChildren)
        .StaticFunction("DestroyAllChildren", &G::DestroyAllChildren)
        .StaticFunction(
            "SetParent", [](GameObject* go, GameObject* parent, bool stays) { G::SetParent(go, parent, stays); },
            [](GameObject* go, GameObject* parent) { G::SetParent(go, parent); },
            [](GameObject* go, Transform* parent) { G::SetParent(go, parent); })
        .StaticFunction(
            "SetParentTransform",
            [](GameObject* go, Transform* parent, bool stays) { G::SetParentTransform(go, parent, stays); },
            [](GameObject* go, Transform* parent) { G::SetParentTransform(go, parent); })
        .StaticFunction("ResetToParentTransform", &G::ResetToParentTransform)
        .StaticFunction("SetSiblingIndex", &G::SetSiblingIndex)
        .StaticFunction("Find", [](GameObject* go, const std::string& name) { return G::Find(go, name); })
        .StaticFunction("GetOrAddComponent",
                        [](GameObject* go, const std::string& type) { return G::GetOrAddComponent(go, type); })
        .StaticFunction("GetCompentInParent",
                        [](GameObject* go, const std::string& type) { return G::GetCompentInParent(go, type); })
        .StaticFunction("IsNull", &G::IsNull)
        .StaticFunction("SetMaterialColor", &G::SetMaterialColor)
        .StaticFunction(
            "RaycastDistance",
            [](GameObject* go, Vector3 dir, float distance, int32_t mask) {
                return G::RaycastDistance(go, dir, distance, mask);
            },
            [](GameObject* go, Vector3 dir, float distance, int32_t mask, float radius) {
                return G::RaycastDistance(go, dir, distance, mask, radius);
            })
        .StaticFunction(
            "SetPosition", [](GameObject* go, Vector3 v) { G::SetPosition(go, v); },
            [](GameObject* go, float x, float y, float z) { G::SetPosition(go, x, y, z); })
        .StaticFunction("GetPosition", &G::GetPosition)
        .StaticFunction("SetPositionXZ", &G::SetPositionXZ)
        .StaticFunction("SetPositionY", &G::SetPositionY)
        .StaticFunction("GetPositionY", &G::GetPositionY)
        .StaticFunction("GetPositionXZ", &G::GetPositionXZ)
        .StaticFunction("SetPositionAndRotation", &G::SetPositionAndRotation)
        .StaticFunction(
            "SetRotation", [](GameObject* go, float x, float y, float z, float w) { G::SetRotation(go, x, y, z, w); },
            [](GameObject* go, float x, float y, float z) { G::SetRotation(go, x, y, z); })
        .StaticFunction("GetRotation", &G::GetRotation)
        .StaticFunction("SetEulerAngles", &G::SetEulerAngles)
        .StaticFunction("GetEulerAngles", &G::GetEulerAngles)
        .StaticFunction("SetEulerAnglesY", &G::SetEulerAnglesY)
        .StaticFunction("GetEulerAnglesY", &G::GetEulerAnglesY)
        .StaticFunction(
            "SetLocalPosition", [](GameObject* go, float x, float y, float z) { G::SetLocalPosition(go, x, y, z); },
            [](GameObject* go, Vector3 v) { G::SetLocalPosition(go, v); })
        .StaticFunction("SetLocalPositionX", &G::SetLocalPositionX)
        .StaticFunction("SetLocalPositionY", &G::SetLocalPositionY)
        .StaticFunction("SetLocalPositionZ", &G::SetLocalPositionZ)
        .StaticFunction("GetLocalPosition", &G::GetLocalPosition)
        .StaticFunction("GetLocalPositionX", &G::GetLocalPositionX)
        .StaticFunction("GetLocalPositionZ", &G::GetLocalPositionZ)
        .StaticFunction(
            "SetLocalRotation",
            [](GameObject* go, float x, float y, float z, float w) { G::SetLocalRotation(go, x, y, z, w); },
            [](GameObject* go, float x, float y, float z) { G::SetLocalRotation(go, x, y, z); })
        .StaticFunction("GetLocalRotation", &G::GetLocalRotation)
        .StaticFunction("SetLocalEulerAngles", &G::SetLocalEulerAngles)
        .StaticFunction("GetLocalEulerAngles", &G::GetLocalEulerAngles)
        .StaticFunction("GetLocalEulerAnglesY", &G::GetLocalEulerAnglesY)
        .StaticFunction(
            "SetLocalScale", [](GameObject* go, float x, float y, float z) { G::SetLocalScale(go, x, y, z); },
            [](GameObject* go, Vector3 v) { G::SetLocalScale(go, v); })
        .StaticFunction("Translate", &G::Translate)
        .StaticFunction("Rotate", &G::Rotate);
}

LUA_BINDING(TransformExtensions) {
    using T = game::TransformExtensions;
    lua::Class<T>(state, "TransformExtensions")
        .StaticFunction("Reset", &T::Reset)
        .StaticFunction("ResetExcludeScale", &T::ResetExcludeScale)
        .StaticFunction("ResetToParent", &T::ResetToParent)
        .StaticFunction("ActiveChildCount", &T::ActiveChildCount)
        .StaticFunction("RotateTo", [](Transform* t, int32_t axis, float angle) { T::RotateTo(t, axis, angle); })
        .StaticFunction("DestroyAllChildren", &T::DestroyAllChildren)
        .StaticFunction("SetPosition", &T::SetPosition)
        .StaticFunction("GetPosition", &T::GetPosition)
        .StaticFunction("SetPositionXZ", &T::SetPositionXZ)
        .StaticFunction("SetPositionY", &T::SetPositionY)
        .StaticFunction("GetPositionY", &T::GetPositionY)
        .StaticFunction("GetPositionXZ", &T::GetPositionXZ)
        .StaticFunction("SetRotation", &T::SetRotation)
        .StaticFunction("GetRotation", &T::GetRotation)
        .StaticFunction("SetEulerAngles", &T::SetEulerAngles)
        .StaticFunction("GetEulerAngles", &T::GetEulerAngles)
        .StaticFunction("SetEulerAnglesX", &T::SetEulerAnglesX)
        .StaticFunction("SetEulerAnglesY", &T::SetEulerAnglesY)
        .StaticFunction("SetEulerAnglesZ", &T::SetEulerAnglesZ)
        .StaticFunction("GetEulerAnglesX", &T::GetEulerAnglesX)
        .StaticFunction("GetEulerAnglesY", &T::GetEulerAnglesY)
        .StaticFunction("GetEulerAnglesZ", &T::GetEulerAnglesZ)
        .StaticFunction("SetLookAt", &T::SetLookAt)
        .StaticFunction(
            "SetLocalPosition", [](Transform* t, Vector3 v) { T::SetLocalPosition(t, v); },
            [](Transform* t, float x, float y, float z) { T::SetLocalPosition(t, x, y, z); })
        .StaticFunction("GetLocalPosition", &T::GetLocalPosition)
        .StaticFunction("SetLocalRotation", &T::SetLocalRotation)
        .StaticFunction("GetLocalRotation", &T::GetLocalRotation)
        .StaticFunction("SetLocalEulerAngles", &T::SetLocalEulerAngles)
        .StaticFunction("GetLocalEulerAngles", &T::GetLocalEulerAngles)
        .StaticFunction("GetLocalEulerAnglesY", &T::GetLocalEulerAnglesY)
        .StaticFunction("SetLocalScale", &T::SetLocalScale)
        .StaticFunction("GetLocalScale", &T::GetLocalScale)
        .StaticFunction("GetLossyScale", &T::GetLossyScale)
        .StaticFunction("GetForward", &T::GetForward)
        .StaticFunction("GetRight", &T::GetRight)
        .StaticFunction("GetUp", &T::GetUp)
        .StaticFunction("SetForward", &T::SetForward)
        .StaticFunction("SetRight", &T::SetRight)
        .StaticFunction("SetUp", &T::SetUp)
        .StaticFunction("TranslateFixed", &T::TranslateFixed)
        .StaticFunction("TranslateUpdate", &T::TranslateUpdate)
        .StaticFunction("TranslateForwardUpdateLimitY", &T::TranslateForwardUpdateLimitY)
        .StaticFunction("GetFormwardHitPos", &T::GetFormwardHitPos)
        .StaticFunction("ScrollToIndex", &T::ScrollToIndex);
    lua::Enum<T::ExtAxis>(state, "TransformExtensions.ExtAxis")
        .Value("x", T::ExtAxis::x)
        .Value("y", T::ExtAxis::y)
        .Value("z", T::ExtAxis::z);
}

LUA_BINDING(ComponentExpand) {
    using C = game::ComponentExpand;
    lua::Class<C>(state, "ComponentExpand")
        .StaticFunction("SetActive", &C::SetActive)
        .StaticFunction("SetActiveByScale", &C::SetActiveByScale)
        .StaticFunction("GetComponent", [](Component* c, const std::string& type) { return C::GetComponent(c, type); })
        .StaticFunction("GetOrAddComponent",
                        [](Component* c, const std::string& type) { return C::GetOrAddComponent(c, type); })
        .StaticFunction("SetLocalScale", &C::SetLocalScale)
        .StaticFunction("SetAnchiredPosition", &C::SetAnchiredPosition);
    lua::Class<game::EngineObjectExtention>(state, "EngineObjectExtention")
        .StaticFunction("IsNull", [](engine::Object* object) { return game::EngineObjectExtention::IsNull(object); });
}

LUA_BINDING(RectTransformExtensions) {
    using R = game::RectTransformExtensions;
    lua::Class<R>(state, "RectTransformExtensions")
        .StaticFunction(
            "SetSizeWithCurrentAnchors", [](RectTransform* t, Vector2 size) { R::SetSizeWithCurrentAnchors(t, size); },
            [](RectTransform* t, float w, float h) { R::SetSizeWithCurrentAnchors(t, w, h); })
        .StaticFunction("SetSizeWithCurrentAnchors_W", &R::SetSizeWithCurrentAnchors_W)
        .StaticFunction("SetWidth", &R::SetWidth)
        .StaticFunction("SetSizeWithCurrentAnchors_H", &R::SetSizeWithCurrentAnchors_H)
        .StaticFunction("SetHeight", &R::SetHeight)
        .StaticFunction("GetWidth", &R::GetWidth)
        .StaticFunction("GetHeight", &R::GetHeight)
        .StaticFunction("GetRectSize", &R::GetRectSize)
        .StaticFunction("SetInsetAndSizeFromParentEdge_Left", &R::SetInsetAndSizeFromParentEdge_Left)
        .StaticFunction("SetInsetAndSizeFromParentEdge_Right", &R::SetInsetAndSizeFromParentEdge_Right)
        .StaticFunction("SetInsetAndSizeFromParentEdge_Top", &R::SetInsetAndSizeFromParentEdge_Top)
        .StaticFunction("SetInsetAndSizeFromParentEdge_Bottom", &R::SetInsetAndSizeFromParentEdge_Bottom)
        .StaticFunction(
            "PositionToPosition",
            [](RectTransform* t, RectTransform* t1, bool isLeft) { R::PositionToPosition(t, t1, isLeft); },
            [](RectTransform* t, RectTransform* t1) { R::PositionToPosition(t, t1); })
        .StaticFunction("TurnTo", &R::TurnTo)
        .StaticFunction("SetLocalRotation", &R::SetLocalRotation)
        .StaticFunction("AddLocalRotationZ", &R::AddLocalRotationZ)
        .StaticFunction("SetAngleZ", &R::SetAngleZ)
        .StaticFunction("SetTop", &R::SetTop)
        .StaticFunction("SetBottom", &R::SetBottom)
        .StaticFunction(
            "SetPosition", [](RectTransform* t, float x, float y) { R::SetPosition(t, x, y); },
            [](RectTransform* t, float x, float y, float z) { R::SetPosition(t, x, y, z); })
        .StaticFunction("SetAnchoredPosX", &R::SetAnchoredPosX)
        .StaticFunction("SetAnchoredPosY", &R::SetAnchoredPosY)
        .StaticFunction("GetPosition", &R::GetPosition)
        .StaticFunction("OffsetAnchoredPosition", &R::OffsetAnchoredPosition)
        .StaticFunction("ResetToParent", &R::ResetToParent)
        .StaticFunction("GetWorldRect", &R::GetWorldRect)
        .StaticFunction("Transform2RectTransform", &R::Transform2RectTransform)
        .StaticFunction("IsPointIn", &R::IsPointIn);
}

LUA_BINDING(CameraExtensions) {
    using E = game::CameraExtensions;
    lua::Class<E>(state, "CameraExtensions")
        .StaticFunction(
            "WorldToScreenPoint",
            [](Camera* c, float x, float y, float z) { return E::WorldToScreenPoint(c, x, y, z); },
            [](Camera* c, Vector3 world) { return E::WorldToScreenPoint(c, world); },
            [](Camera* c, Transform* target) { return E::WorldToScreenPoint(c, target); })
        .StaticFunction(
            "WorldToScreenPointScale", [](Camera* c, Vector3 world) { return E::WorldToScreenPointScale(c, world); },
            [](Camera* c, float x, float y, float z) { return E::WorldToScreenPointScale(c, x, y, z); })
        .StaticFunction(
            "ScreenToWorldPoint",
            [](Camera* c, float x, float y, float z) { return E::ScreenToWorldPoint(c, x, y, z); },
            [](Camera* c, Vector3 screen) { return E::ScreenToWorldPoint(c, screen); })
        .StaticFunction(
            "GetHitPos", [](Camera* c, Vector2 screen, int32_t layer) { return E::GetHitPos(c, screen, layer); },
            [](Camera* c, float x, float y, int32_t layer) { return E::GetHitPos(c, x, y, layer); },
            [](Camera* c, Vector3 screen, int32_t layer) { return E::GetHitPos(c, screen, layer); })
        .StaticFunction(
            "GetHitPosOutVec",
            [](Camera* c, Vector2 screen, const std::string& layer) { return E::GetHitPosOutVec(c, screen, layer); },
            [](Camera* c, float x, float y, const std::string& layer) { return E::GetHitPosOutVec(c, x, y, layer); })
        .StaticFunction(
            "SetOrthographic", [](Camera* c, float size) { E::SetOrthographic(c, size); },
            [](vcam::VirtualCamera* c, float size) { E::SetOrthographic(c, size); })
        .StaticFunction("ConvertHorizontalFOVToVertically", &E::ConvertHorizontalFOVToVertically);
}
