// The engine classes that scripts and the method patches meet.
#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/UiPress.h"
#include "platform/lua/Lua.h"

LUA_BINDING(EngineClasses) {
    using engine::Application;
    using engine::Behaviour;
    using engine::Component;
    using engine::GameObject;
    using engine::Object;
    using engine::Transform;
    using engine::Vector2;
    using engine::Vector3;
    lua::Class<Vector2>(state, "Vector2")
        .Constructor<float, float>()
        .Field("x", &Vector2::x)
        .Field("y", &Vector2::y)
        .Property("magnitude", &Vector2::magnitude);
    lua::Class<Vector3>(state, "Vector3")
        .Constructor<float, float, float>()
        .Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z)
        .Property("magnitude", &Vector3::magnitude);
    lua::Class<engine::Color>(state, "Color")
        .Constructor<float, float, float, float>()
        .Field("r", &engine::Color::r)
        .Field("g", &engine::Color::g)
        .Field("b", &engine::Color::b)
        .Field("a", &engine::Color::a);
    lua::Class<engine::PointerEventData>(state, "PointerEventData")
        .Property("pointerId", &engine::PointerEventData::pointerId)
        .Property("position", &engine::PointerEventData::position)
        .Property("delta", &engine::PointerEventData::delta)
        .Property("pressPosition", &engine::PointerEventData::pressPosition)
        .Property("dragging", &engine::PointerEventData::dragging);
    lua::Class<Application>(state, "Application")
        .StaticFunction<[](std::optional<int32_t> exitCode) { Application::Quit(exitCode.value_or(0)); }>("Quit")
        .StaticProperty("dataPath", [] { return Application::dataPath(); })
        .StaticProperty("isPlaying", &Application::isPlaying);
    lua::Class<engine::Input>(state, "Input")
        .StaticFunction<[](float x, float y) { engine::Input::Tap(Vector2(x, y)); }>("Tap")
        // Nil when the tap is queued, else why it was not.
        .StaticFunction<[](GameObject* root, const std::string& path) -> std::optional<std::string> {
            std::string why;
            if (engine::UiPress::PressChild(root, path, why)) return std::nullopt;
            return why;
        }>("PressChild");
    lua::Class<Object>(state, "Object")
        .Property(
            "name", [](const Object& o) { return o.name(); }, [](Object& o, std::string name) { o.SetName(name); })
        .Method<&Object::GetInstanceID>("GetInstanceID")
        .StaticFunction<[](Object* o) { Object::Destroy(o); }>("Destroy")
        .StaticFunction<[](Object* o) { Object::DestroyImmediate(o); }>("DestroyImmediate");
    lua::Class<GameObject, Object>(state, "GameObject")
        .StaticFunction<[](const std::string& name) { return GameObject::Find(name); }>("Find")
        .Property("activeSelf", &GameObject::activeSelf)
        .Property("activeInHierarchy", &GameObject::activeInHierarchy)
        .Method<&GameObject::SetActive>("SetActive")
        .Property("layer", &GameObject::layer, &GameObject::SetLayer)
        .Property("transform", &GameObject::transform);
    lua::Class<Component, Object>(state, "Component")
        .Property("gameObject", &Component::gameObject)
        .Property("transform", &Component::transform);
    lua::Class<Behaviour, Component>(state, "Behaviour")
        .Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
    lua::Class<Transform, Component>(state, "Transform")
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
        .Property("parent", &Transform::parent)
        .Property("childCount", &Transform::childCount)
        .Method<&Transform::GetChild>("GetChild")
        .Method<[](Transform& t, Transform* parent, bool worldPositionStays) {
            t.SetParent(parent, worldPositionStays);
        }>("SetParent");
}
