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

// Registers the engine types that the helper bindings below take or return, along with some
// related ones. The variable state is supplied by the LUA_BINDING macro. Within this block a base
// is registered before the classes that derive from it, as with Renderer and Collider; keep that
// order when adding a class.
LUA_BINDING(EngineHelperClasses) {
    // Each property pairs a getter with a setter, so scripts can read and assign these values
    // directly as well as go through RectTransformExtensions. Assigning anchoredPosition uses the
    // same setter as ComponentExpand.SetAnchiredPosition.
    lua::Class<RectTransform, Transform>(state, "RectTransform")
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    // Scripts can set each view value separately here. CameraExtensions.SetOrthographic instead
    // changes size, near plane, field of view and position together on a perspective camera, so
    // values assigned earlier may be overwritten by it. The static main has a getter only.
    lua::Class<Camera, engine::Behaviour>(state, "Camera")
        .Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
        .StaticProperty("main", &Camera::main);
    // A plain struct without a base, so its members are bound as fields and no setter runs when
    // one is written.
    lua::Class<vcam::LensSettings>(state, "LensSettings")
        .Field("orthographicSize", &vcam::LensSettings::orthographicSize)
        .Field("orthographic", &vcam::LensSettings::orthographic)
        .Field("nearClipPlane", &vcam::LensSettings::nearClipPlane)
        .Field("farClipPlane", &vcam::LensSettings::farClipPlane)
        .Field("fieldOfView", &vcam::LensSettings::fieldOfView);
    // The explicit LensSettings& return type matters: without it the lambda would return a copy,
    // and a field written through that copy would not reach the camera. Assigning a whole lens
    // goes through SetLens instead. VirtualCamera derives from Behaviour and not from Camera,
    // which is why SetOrthographic has a separate form for it.
    lua::Class<vcam::VirtualCamera, engine::Behaviour>(state, "VirtualCamera")
        .Property(
            "Lens", [](vcam::VirtualCamera& c) -> vcam::LensSettings& { return c.Lens(); },
            &vcam::VirtualCamera::SetLens)
        .Property("Priority", &vcam::VirtualCamera::Priority, &vcam::VirtualCamera::SetPriority)
        .Property("Follow", &vcam::VirtualCamera::Follow, &vcam::VirtualCamera::SetFollow)
        .Property("FollowOffset", &vcam::VirtualCamera::FollowOffset, &vcam::VirtualCamera::SetFollowOffset);
    // The base is Component, not Behaviour, and enabled is registered here for the renderers
    // below.
    lua::Class<engine::Renderer, Component>(state, "Renderer")
        .Property("enabled", &engine::Renderer::enabled, &engine::Renderer::SetEnabled)
        .Property("sortingOrder", &engine::Renderer::sortingOrder, &engine::Renderer::SetSortingOrder);
    // Adds no members of its own; what it offers comes from Renderer and the bases above it.
    lua::Class<engine::MeshRenderer, engine::Renderer>(state, "MeshRenderer");
    // The two properties cover the line as a whole, while its points are reached one at a time
    // through SetPosition and GetPosition.
    lua::Class<engine::LineRenderer, engine::Renderer>(state, "LineRenderer")
        .Property("positionCount", &engine::LineRenderer::positionCount, &engine::LineRenderer::SetPositionCount)
        .Property("useWorldSpace", &engine::LineRenderer::useWorldSpace, &engine::LineRenderer::SetUseWorldSpace)
        .Method<&engine::LineRenderer::SetPosition>("SetPosition")
        .Method<&engine::LineRenderer::GetPosition>("GetPosition");
    // content is the one member bound here; it can be both read and replaced.
    lua::Class<engine::ScrollRect, engine::Behaviour>(state, "ScrollRect")
        .Property("content", &engine::ScrollRect::content, &engine::ScrollRect::SetContent);
    // The 2D colliders form a family of their own, unrelated to Collider below, so a function that
    // takes one kind does not accept the other.
    lua::Class<engine::Collider2D, engine::Behaviour>(state, "Collider2D");
    lua::Class<engine::BoxCollider2D, engine::Collider2D>(state, "BoxCollider2D");
    lua::Class<engine::CircleCollider2D, engine::Collider2D>(state, "CircleCollider2D");
    // The 3D family follows the same pattern: the base first, then its shapes, with no members
    // bound on any of them.
    lua::Class<engine::Collider, engine::Behaviour>(state, "Collider");
    lua::Class<engine::BoxCollider, engine::Collider>(state, "BoxCollider");
    lua::Class<engine::SphereCollider, engine::Collider>(state, "SphereCollider");
}

// The strings are the names that scripts call. A C++ method can be renamed without touching
// scripts as long as its string stays, and this includes odd spellings such as GetCompentInParent.
LUA_BINDING(GameObjectExtensions) {
    using G = game::GameObjectExtensions;
    // A helper with a single bound form is passed by address. Overloaded ones are wrapped in
    // lambdas, because the address of an overloaded name is ambiguous as a template argument, and
    // several lambdas in one entry become the forms of one script function. The forms differ in
    // argument count or type: SetLayerRecursively takes a layer number or a name, SetRotation four
    // floats or three. SetParent with the extra bool takes a GameObject parent; for a Transform
    // parent with that bool there is SetParentTransform.
    lua::Class<G>(state, "GameObjectExtensions")
        .StaticFunction<[](GameObject* go, int32_t layer) { G::SetLayerRecursively(go, layer); },
                        [](GameObject* go, const std::string& name) { G::SetLayerRecursively(go, name); }>(
            "SetLayerRecursively")
        .StaticFunction<&G::RemoveAllChildren>("RemoveAllChildren")
        .StaticFunction<&G::DestroyAllChildren>("DestroyAllChildren")
        .StaticFunction<[](GameObject* go, GameObject* parent, bool stays) { G::SetParent(go, parent, stays); },
                        [](GameObject* go, GameObject* parent) { G::SetParent(go, parent); },
                        [](GameObject* go, Transform* parent) { G::SetParent(go, parent); }>("SetParent")
        .StaticFunction<[](GameObject* go, Transform* parent, bool stays) { G::SetParentTransform(go, parent, stays); },
                        [](GameObject* go, Transform* parent) { G::SetParentTransform(go, parent); }>(
            "SetParentTransform")
        .StaticFunction<&G::ResetToParentTransform>("ResetToParentTransform")
        .StaticFunction<&G::SetSiblingIndex>("SetSiblingIndex")
        .StaticFunction<[](GameObject* go, const std::string& name) { return G::Find(go, name); }>("Find")
        .StaticFunction<[](GameObject* go, const std::string& type) { return G::GetOrAddComponent(go, type); }>(
            "GetOrAddComponent")
        .StaticFunction<[](GameObject* go, const std::string& type) { return G::GetCompentInParent(go, type); }>(
            "GetCompentInParent")
        .StaticFunction<&G::IsNull>("IsNull")
        .StaticFunction<&G::SetMaterialColor>("SetMaterialColor")
        .StaticFunction<[](GameObject* go, Vector3 dir, float distance, int32_t mask) {
            // The form without a radius; the choice of what to cast is left to the helper.
            return G::RaycastDistance(go, dir, distance, mask);
        },
                        [](GameObject* go, Vector3 dir, float distance, int32_t mask, float radius) {
                            // The same cast with the radius given by the script as a fifth
                            // argument.
                            return G::RaycastDistance(go, dir, distance, mask, radius);
                        }>("RaycastDistance")
        .StaticFunction<[](GameObject* go, Vector3 v) { G::SetPosition(go, v); },
                        [](GameObject* go, float x, float y, float z) { G::SetPosition(go, x, y, z); }>("SetPosition")
        .StaticFunction<&G::GetPosition>("GetPosition")
        .StaticFunction<&G::SetPositionXZ>("SetPositionXZ")
        .StaticFunction<&G::SetPositionY>("SetPositionY")
        .StaticFunction<&G::GetPositionY>("GetPositionY")
        .StaticFunction<&G::GetPositionXZ>("GetPositionXZ")
        .StaticFunction<&G::SetPositionAndRotation>("SetPositionAndRotation")
        .StaticFunction<[](GameObject* go, float x, float y, float z, float w) { G::SetRotation(go, x, y, z, w); },
                        [](GameObject* go, float x, float y, float z) { G::SetRotation(go, x, y, z); }>("SetRotation")
        .StaticFunction<&G::GetRotation>("GetRotation")
        .StaticFunction<&G::SetEulerAngles>("SetEulerAngles")
        .StaticFunction<&G::GetEulerAngles>("GetEulerAngles")
        .StaticFunction<&G::SetEulerAnglesY>("SetEulerAnglesY")
        .StaticFunction<&G::GetEulerAnglesY>("GetEulerAnglesY")
        .StaticFunction<[](GameObject* go, float x, float y, float z) { G::SetLocalPosition(go, x, y, z); },
                        [](GameObject* go, Vector3 v) { G::SetLocalPosition(go, v); }>("SetLocalPosition")
        .StaticFunction<&G::SetLocalPositionX>("SetLocalPositionX")
        .StaticFunction<&G::SetLocalPositionY>("SetLocalPositionY")
        .StaticFunction<&G::SetLocalPositionZ>("SetLocalPositionZ")
        .StaticFunction<&G::GetLocalPosition>("GetLocalPosition")
        .StaticFunction<&G::GetLocalPositionX>("GetLocalPositionX")
        .StaticFunction<&G::GetLocalPositionZ>("GetLocalPositionZ")
        .StaticFunction<[](GameObject* go, float x, float y, float z, float w) { G::SetLocalRotation(go, x, y, z, w); },
                        [](GameObject* go, float x, float y, float z) { G::SetLocalRotation(go, x, y, z); }>(
            "SetLocalRotation")
        .StaticFunction<&G::GetLocalRotation>("GetLocalRotation")
        .StaticFunction<&G::SetLocalEulerAngles>("SetLocalEulerAngles")
        .StaticFunction<&G::GetLocalEulerAngles>("GetLocalEulerAngles")
        .StaticFunction<&G::GetLocalEulerAnglesY>("GetLocalEulerAnglesY")
        .StaticFunction<[](GameObject* go, float x, float y, float z) { G::SetLocalScale(go, x, y, z); },
                        [](GameObject* go, Vector3 v) { G::SetLocalScale(go, v); }>("SetLocalScale")
        .StaticFunction<&G::Translate>("Translate")
        .StaticFunction<&G::Rotate>("Rotate");
}

// Mirrors much of the GameObject set for callers that already hold a Transform, and adds axis,
// direction, movement and scrolling helpers. The two classes share many function names but not
// always the same forms: SetPosition, for one, has two forms there and one here.
LUA_BINDING(TransformExtensions) {
    using T = game::TransformExtensions;
    // Most entries are plain addresses, which compile only while the C++ name has a single
    // function. Adding an overload to one of them makes its line ambiguous, and the entry must
    // then list lambdas as SetLocalPosition does. RotateTo is wrapped too, which fixes the form
    // offered to scripts: a transform, an integer axis and an angle.
    lua::Class<T>(state, "TransformExtensions")
        .StaticFunction<&T::Reset>("Reset")
        .StaticFunction<&T::ResetExcludeScale>("ResetExcludeScale")
        .StaticFunction<&T::ResetToParent>("ResetToParent")
        .StaticFunction<&T::ActiveChildCount>("ActiveChildCount")
        .StaticFunction<[](Transform* t, int32_t axis, float angle) { T::RotateTo(t, axis, angle); }>("RotateTo")
        .StaticFunction<&T::DestroyAllChildren>("DestroyAllChildren")
        .StaticFunction<&T::SetPosition>("SetPosition")
        .StaticFunction<&T::GetPosition>("GetPosition")
        .StaticFunction<&T::SetPositionXZ>("SetPositionXZ")
        .StaticFunction<&T::SetPositionY>("SetPositionY")
        .StaticFunction<&T::GetPositionY>("GetPositionY")
        .StaticFunction<&T::GetPositionXZ>("GetPositionXZ")
        .StaticFunction<&T::SetRotation>("SetRotation")
        .StaticFunction<&T::GetRotation>("GetRotation")
        .StaticFunction<&T::SetEulerAngles>("SetEulerAngles")
        .StaticFunction<&T::GetEulerAngles>("GetEulerAngles")
        .StaticFunction<&T::SetEulerAnglesX>("SetEulerAnglesX")
        .StaticFunction<&T::SetEulerAnglesY>("SetEulerAnglesY")
        .StaticFunction<&T::SetEulerAnglesZ>("SetEulerAnglesZ")
        .StaticFunction<&T::GetEulerAnglesX>("GetEulerAnglesX")
        .StaticFunction<&T::GetEulerAnglesY>("GetEulerAnglesY")
        .StaticFunction<&T::GetEulerAnglesZ>("GetEulerAnglesZ")
        .StaticFunction<&T::SetLookAt>("SetLookAt")
        .StaticFunction<[](Transform* t, Vector3 v) { T::SetLocalPosition(t, v); },
                        [](Transform* t, float x, float y, float z) { T::SetLocalPosition(t, x, y, z); }>(
            "SetLocalPosition")
        .StaticFunction<&T::GetLocalPosition>("GetLocalPosition")
        .StaticFunction<&T::SetLocalRotation>("SetLocalRotation")
        .StaticFunction<&T::GetLocalRotation>("GetLocalRotation")
        .StaticFunction<&T::SetLocalEulerAngles>("SetLocalEulerAngles")
        .StaticFunction<&T::GetLocalEulerAngles>("GetLocalEulerAngles")
        .StaticFunction<&T::GetLocalEulerAnglesY>("GetLocalEulerAnglesY")
        .StaticFunction<&T::SetLocalScale>("SetLocalScale")
        .StaticFunction<&T::GetLocalScale>("GetLocalScale")
        .StaticFunction<&T::GetLossyScale>("GetLossyScale")
        .StaticFunction<&T::GetForward>("GetForward")
        .StaticFunction<&T::GetRight>("GetRight")
        .StaticFunction<&T::GetUp>("GetUp")
        .StaticFunction<&T::SetForward>("SetForward")
        .StaticFunction<&T::SetRight>("SetRight")
        .StaticFunction<&T::SetUp>("SetUp")
        .StaticFunction<&T::TranslateFixed>("TranslateFixed")
        .StaticFunction<&T::TranslateUpdate>("TranslateUpdate")
        .StaticFunction<&T::TranslateForwardUpdateLimitY>("TranslateForwardUpdateLimitY")
        .StaticFunction<&T::GetFormwardHitPos>("GetFormwardHitPos")
        .StaticFunction<&T::ScrollToIndex>("ScrollToIndex");
    // The dotted name places the enum under the class name used by scripts. RotateTo above
    // declares its axis as int32_t rather than as this enum.
    lua::Enum<T::ExtAxis>(state, "TransformExtensions.ExtAxis")
        .Value("x", T::ExtAxis::x)
        .Value("y", T::ExtAxis::y)
        .Value("z", T::ExtAxis::z);
}

// Binds the component helpers together with the engine's null test, which scripts need because a
// reference they hold can outlive its object.
LUA_BINDING(ComponentExpand) {
    using C = game::ComponentExpand;
    // The lambdas take std::string because the helpers take a string_view; the string lives for
    // the whole call, so the view stays valid. For GetOrAddComponent the lambda also settles on
    // the overload with a run-time type name, as the template one needs its type at compile time.
    // GetComponent logs an error when nothing is found, so a script that merely probes for a
    // component leaves an error line each time.
    lua::Class<C>(state, "ComponentExpand")
        .StaticFunction<&C::SetActive>("SetActive")
        .StaticFunction<&C::SetActiveByScale>("SetActiveByScale")
        .StaticFunction<[](Component* c, const std::string& type) { return C::GetComponent(c, type); }>("GetComponent")
        .StaticFunction<[](Component* c, const std::string& type) { return C::GetOrAddComponent(c, type); }>(
            "GetOrAddComponent")
        .StaticFunction<&C::SetLocalScale>("SetLocalScale")
        .StaticFunction<&C::SetAnchiredPosition>("SetAnchiredPosition");
    // Unlike the helpers that go through Checked, this accepts a missing or destroyed object and
    // answers true instead of raising. A script can therefore call it first. The parameter is the
    // base type Object, so it covers objects of the engine classes derived from it.
    lua::Class<game::EngineObjectExtention>(state, "EngineObjectExtention")
        .StaticFunction<[](engine::Object* object) { return game::EngineObjectExtention::IsNull(object); }>("IsNull");
}

// Layout helpers for rectangles: sizes, insets from the parent's edges, anchored positions and
// point tests. They are bound on a class of their own, beside the properties that
// EngineHelperClasses puts on RectTransform.
LUA_BINDING(RectTransformExtensions) {
    using R = game::RectTransformExtensions;
    // Where a name has two forms, the arguments decide. SetSizeWithCurrentAnchors takes one
    // Vector2 or a width and a height, SetPosition takes two floats or three, and
    // PositionToPosition may leave out isLeft. The two-argument form passes nothing for isLeft, so
    // the value used then is settled in the C++ helper and not in this binding.
    lua::Class<R>(state, "RectTransformExtensions")
        .StaticFunction<[](RectTransform* t, Vector2 size) { R::SetSizeWithCurrentAnchors(t, size); },
                        [](RectTransform* t, float w, float h) { R::SetSizeWithCurrentAnchors(t, w, h); }>(
            "SetSizeWithCurrentAnchors")
        .StaticFunction<&R::SetSizeWithCurrentAnchors_W>("SetSizeWithCurrentAnchors_W")
        .StaticFunction<&R::SetWidth>("SetWidth")
        .StaticFunction<&R::SetSizeWithCurrentAnchors_H>("SetSizeWithCurrentAnchors_H")
        .StaticFunction<&R::SetHeight>("SetHeight")
        .StaticFunction<&R::GetWidth>("GetWidth")
        .StaticFunction<&R::GetHeight>("GetHeight")
        .StaticFunction<&R::GetRectSize>("GetRectSize")
        .StaticFunction<&R::SetInsetAndSizeFromParentEdge_Left>("SetInsetAndSizeFromParentEdge_Left")
        .StaticFunction<&R::SetInsetAndSizeFromParentEdge_Right>("SetInsetAndSizeFromParentEdge_Right")
        .StaticFunction<&R::SetInsetAndSizeFromParentEdge_Top>("SetInsetAndSizeFromParentEdge_Top")
        .StaticFunction<&R::SetInsetAndSizeFromParentEdge_Bottom>("SetInsetAndSizeFromParentEdge_Bottom")
        .StaticFunction<[](RectTransform* t, RectTransform* t1, bool isLeft) { R::PositionToPosition(t, t1, isLeft); },
                        [](RectTransform* t, RectTransform* t1) { R::PositionToPosition(t, t1); }>("PositionToPosition")
        .StaticFunction<&R::TurnTo>("TurnTo")
        .StaticFunction<&R::SetLocalRotation>("SetLocalRotation")
        .StaticFunction<&R::AddLocalRotationZ>("AddLocalRotationZ")
        .StaticFunction<&R::SetAngleZ>("SetAngleZ")
        .StaticFunction<&R::SetTop>("SetTop")
        .StaticFunction<&R::SetBottom>("SetBottom")
        .StaticFunction<[](RectTransform* t, float x, float y) { R::SetPosition(t, x, y); },
                        [](RectTransform* t, float x, float y, float z) { R::SetPosition(t, x, y, z); }>("SetPosition")
        .StaticFunction<&R::SetAnchoredPosX>("SetAnchoredPosX")
        .StaticFunction<&R::SetAnchoredPosY>("SetAnchoredPosY")
        .StaticFunction<&R::GetPosition>("GetPosition")
        .StaticFunction<&R::OffsetAnchoredPosition>("OffsetAnchoredPosition")
        .StaticFunction<&R::ResetToParent>("ResetToParent")
        .StaticFunction<&R::GetWorldRect>("GetWorldRect")
        .StaticFunction<&R::Transform2RectTransform>("Transform2RectTransform")
        .StaticFunction<&R::IsPointIn>("IsPointIn");
}

// SetUIRootScaleFactor is not bound, so compiled code has to install the scale before a script
// calls WorldToScreenPointScale; until then that call raises an error.
LUA_BINDING(CameraExtensions) {
    using E = game::CameraExtensions;
    // The form chosen also decides the result. WorldToScreenPoint returns a tuple of three numbers
    // when given plain numbers, but a Vector3 when given a vector or a transform. GetHitPos
    // reaches 200 units with a Vector2 or x and y, and 100 units with a Vector3, which again
    // returns a Vector3. Its LayerMask overload is left out, so scripts pass a layer number such
    // as 8, never a mask such as 256. SetOrthographic picks its form by the kind of camera.
    lua::Class<E>(state, "CameraExtensions")
        .StaticFunction<[](Camera* c, float x, float y, float z) { return E::WorldToScreenPoint(c, x, y, z); },
                        [](Camera* c, Vector3 world) { return E::WorldToScreenPoint(c, world); },
                        [](Camera* c, Transform* target) { return E::WorldToScreenPoint(c, target); }>(
            "WorldToScreenPoint")
        .StaticFunction<[](Camera* c, Vector3 world) { return E::WorldToScreenPointScale(c, world); },
                        [](Camera* c, float x, float y, float z) { return E::WorldToScreenPointScale(c, x, y, z); }>(
            "WorldToScreenPointScale")
        .StaticFunction<[](Camera* c, float x, float y, float z) { return E::ScreenToWorldPoint(c, x, y, z); },
                        [](Camera* c, Vector3 screen) { return E::ScreenToWorldPoint(c, screen); }>(
            "ScreenToWorldPoint")
        .StaticFunction<[](Camera* c, Vector2 screen, int32_t layer) { return E::GetHitPos(c, screen, layer); },
                        [](Camera* c, float x, float y, int32_t layer) { return E::GetHitPos(c, x, y, layer); },
                        [](Camera* c, Vector3 screen, int32_t layer) { return E::GetHitPos(c, screen, layer); }>(
            "GetHitPos")
        .StaticFunction<
            [](Camera* c, Vector2 screen, const std::string& layer) { return E::GetHitPosOutVec(c, screen, layer); },
            [](Camera* c, float x, float y, const std::string& layer) { return E::GetHitPosOutVec(c, x, y, layer); }>(
            "GetHitPosOutVec")
        .StaticFunction<[](Camera* c, float size) { E::SetOrthographic(c, size); },
                        [](vcam::VirtualCamera* c, float size) { E::SetOrthographic(c, size); }>("SetOrthographic")
        .StaticFunction<&E::ConvertHorizontalFOVToVertically>("ConvertHorizontalFOVToVertically");
}
