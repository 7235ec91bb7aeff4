#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class Scene;
class Transform;
struct TemplateSource;

// A scene object: a name, a tag, a layer (0-31), its own active flag and the
// derived active-in-hierarchy, a Transform (or a subclass such as RectTransform)
// and an ordered list of components. New objects are roots of the active scene.
class GameObject final : public Object {
public:
    // A new active object with a plain Transform, or with TTransform (a subclass of
    // Transform, such as RectTransform): GameObject::Create<RectTransform>("Panel").
    template <class TTransform = Transform>
    static GameObject* Create(std::string name = "New Game Object");
    // A new object made directly as the last child of `parent`, in the parent's scene,
    // active in the hierarchy as the parent is, its transform at its default local
    // values: what Create followed by SetParent(parent, false) gives, without the
    // passage through the active scene's roots. A null parent makes a root; a parent
    // being destroyed is refused as SetParent refuses it, leaving a root.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent);

    Transform* transform() const { return m_Transform; }
    Scene* scene() const { return m_Scene; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool value);

    int32_t layer() const { return m_Layer; }
    // Layers outside 0-31 are refused with an error.
    void SetLayer(int32_t layer);

    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    // Awake (and OnEnable) run inside the call when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // By registered type name (ComponentFactory); null, with an error, when unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object, then its ancestors; active objects only unless includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // This object, then its descendants depth first; active objects only unless
    // includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    int32_t componentCount() const { return static_cast<int32_t>(m_Components.size()); }
    Component* GetComponentAtIndex(int32_t index) const;

    // The first active object of that name in the loaded scenes; a name with "/"
    // is a path from a root ("/Root/Child" or "Root/Child").
    static GameObject* Find(std::string_view name);
    // Active objects with that tag.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Every object of the loaded scenes (the persistent one included), roots in
    // scene order and each hierarchy depth first.
    static std::vector<GameObject*> AllObjects(bool includeInactive);

    bool IsDestroying() const { return m_Destroying; }

    // The template node the object was built from; null for objects made in code.
    // ObjectTemplate::Clone builds copies from it.
    const std::shared_ptr<const TemplateSource>& templateSource() const { return m_TemplateSource; }
    void SetTemplateSource(std::shared_ptr<const TemplateSource> source) { m_TemplateSource = std::move(source); }

protected:
    void DestroyNow() override;

private:
    friend struct GameObjectAccess;
    friend class Transform;

    explicit GameObject(std::string name);
    static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                           Transform* parent = nullptr);
    void AttachComponent(std::unique_ptr<Component> component, uint8_t frameHooks);
    static bool IsActiveFor(const GameObject& object, bool includeInactive) {
        return includeInactive || object.m_ActiveInHierarchy;
    }
    // GetComponentsInChildren's walk, into one list.
    template <class T>
    void AppendComponentsInChildren(bool includeInactive, std::vector<T*>& found) const;
    GameObject* ParentObject() const;
    int32_t childCount() const;
    GameObject* ChildObject(int32_t index) const;

    std::vector<std::unique_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
    Scene* m_Scene = nullptr;
    std::string m_Tag = "Untagged";
    int32_t m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroying = false;
    std::shared_ptr<const TemplateSource> m_TemplateSource;
};

// The component as a T, or null: what dynamic_cast<T*> answers, with the cheaper
// tests of ExactCast.h for a final T and a virtual call for Behaviour.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Behaviour>) {
        return component->AsBehaviour();
    } else {
        return FastCast<T>(component);
    }
}

template <class TTransform>
GameObject* GameObject::Create(std::string name) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "a GameObject's transform is a Transform");
    return CreateWithTransform(std::move(name), std::make_unique<TTransform>());
}

template <class TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "a GameObject's transform is a Transform");
    return CreateWithTransform(std::move(name), std::make_unique<TTransform>(), parent);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component), detail::OverriddenFrameHooks<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_Components) {
        if (auto* match = ComponentAs<T>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : m_Components) {
        if (auto* match = ComponentAs<T>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
        if (IsActiveFor(*object, includeInactive)) {
            if (T* match = object->GetComponent<T>()) {
                return match;
            }
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!IsActiveFor(*this, includeInactive)) {
        return nullptr;
    }
    if (T* match = GetComponent<T>()) {
        return match;
    }
    for (int32_t i = 0; i < childCount(); ++i) {
        if (T* match = ChildObject(i)->GetComponentInChildren<T>(includeInactive)) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    AppendComponentsInChildren(includeInactive, found);
    return found;
}

template <class T>
void GameObject::AppendComponentsInChildren(bool includeInactive, std::vector<T*>& found) const {
    if (!IsActiveFor(*this, includeInactive)) {
        return;
    }
    for (const auto& component : m_Components) {
        if (auto* match = ComponentAs<T>(component.get())) {
            found.push_back(match);
        }
    }
    for (int32_t i = 0; i < childCount(); ++i) {
        ChildObject(i)->AppendComponentsInChildren(includeInactive, found);
    }
}

// Component's lookups go through its object.
template <class T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}
template <class T>
bool Component::TryGetComponent(T*& component) const {
    return m_GameObject->TryGetComponent(component);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_GameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_GameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

#include "platform/engine/Transform.h"
