#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// A part of a scene object. Components belong to their GameObject; hold them with
// Ref<T> across frames.
class Component : public Object {
public:
    GameObject* gameObject() const { return m_GameObject; }
    // This component as a behaviour, or null: the engine's walks over an object's
    // behaviours ask it of every component, cheaper than a dynamic_cast.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    Transform* transform() const;

    // A component shares its object's name and tag.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend struct ComponentAccess;

    GameObject* m_GameObject = nullptr;
};

// A component with an enabled flag and the lifecycle hooks:
//   Awake        once, inside AddComponent (or when the object first becomes active);
//   OnEnable     each time it becomes enabled on an active object;
//   Start        once, before its first Update, in the first frame after it was enabled;
//   Update, LateUpdate, FixedUpdate   while enabled on an active object;
//   OnDisable    when it stops being enabled and active (also before OnDestroy);
//   OnDestroy    when destroyed, if Awake ran;
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit   on an active object.
// Behaviours update in creation order. Overrides should stay public so that the
// engine can skip the lists of hooks a type does not override.
class Behaviour : public Component {
public:
    Behaviour* AsBehaviour() final { return this; }
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // Called by a RectTransform on its object's behaviours when its size changes.
    virtual void OnRectTransformDimensionsChange() {}

protected:
    Behaviour() = default;

private:
    friend struct BehaviourAccess;

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableNotified = false;  // OnEnable delivered without its OnDisable yet
    bool m_StartQueued = false;
    bool m_Started = false;
    uint8_t m_Hooks = 0;  // detail::FrameHook bits: its per-frame lists, and whether it wants its Update now
    int32_t m_Slots[4] = {-1, -1, -1, -1};
};

namespace detail {
// kHookUpdateOnDemand: the type's Update is that of a class that names itself as
// `UpdateOnDemand` (a graphic, whose Update only runs a fade), so the behaviour is
// walked only while it asks for it (kHookUpdateWanted, set and cleared by the engine).
enum FrameHook : uint8_t {
    kHookUpdate = 1,
    kHookLateUpdate = 2,
    kHookFixedUpdate = 4,
    kHookUpdateOnDemand = 8,
    kHookUpdateWanted = 16,
};

// The per-frame hooks that T overrides (an override the engine cannot see counts
// as overridden).
template <class T>
constexpr uint8_t OverriddenFrameHooks() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; }) {
            hooks |= kHookUpdate;
        }
        if constexpr (requires { requires std::is_same_v<decltype(&T::Update), void (T::UpdateOnDemand::*)()>; }) {
            hooks |= kHookUpdateOnDemand;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; }) {
            hooks |= kHookLateUpdate;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; }) {
            hooks |= kHookFixedUpdate;
        }
        return hooks;
    }
}
}  // namespace detail

}  // namespace engine

// The member templates above are defined in GameObject.h, once GameObject is complete.
#include "platform/engine/GameObject.h"
