#pragma once

// Singleton engine component. Instance() creates, on first use, a persistent scene
// object named after the type carrying the component, and registers it with DoMain.
// A component of the type placed in a scene before that becomes the instance when it
// is created, without being registered or made persistent. Main thread only. Use:
//
//     class SdkManager : public TSingletonComponent<SdkManager>, public IClear { ... };

#include "core/boot/DoMain.h"
#include "core/boot/IClear.h"
#include "core/boot/IDispose.h"
#include "core/util/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace game {

template <class T>
class TSingletonComponent : public engine::Behaviour, public IDispose {
public:
    // The look-up is inlined where it is asked (the pools' users ask tens of thousands of
    // times a battle); only the first ask, which makes the instance, is a call.
    [[gnu::always_inline]] static T& Instance() {
        if (T* existing = Existing()) [[likely]] {
            return *existing;
        }
        return MakeInstance();
    }

    static T& GetInstance() { return Instance(); }

    // The instance when there is one, without making one; null otherwise.
    static T* Existing() { return instance.get(); }

    // Adopts this component as the instance when there is none.
    void Awake() override {
        if (!instance) {
            instance = static_cast<T*>(this);
        }
    }
    void OnApplicationQuit() override {}
    void OnApplicationPause(bool paused) override { (void)paused; }

    // Destroys the instance's scene object at once and forgets it; its registry entry stays.
    virtual void DestroyInstance() {
        if (T* existing = instance.get()) {
            instance = nullptr;
            engine::Object::DestroyImmediate(existing->gameObject());
        }
    }

protected:
    TSingletonComponent() = default;

private:
    [[gnu::noinline]] static T& MakeInstance() {
        static_assert(std::is_base_of_v<IClear, T>, "a singleton implements IClear");
        engine::GameObject* host = engine::GameObject::Create(SimpleTypeName<T>());
        T* created = host->AddComponent<T>();
        engine::Object::DontDestroyOnLoad(host);
        instance = created;
        DoMain::AddSingleton(
            DoMain::SingletonEntry{static_cast<IClear*>(created), ResetOrderRoleOf<T>(), FullTypeName<T>(),
                                   [alive = engine::Ref<T>(created)] { return static_cast<bool>(alive); }});
        return *created;
    }

    static inline engine::Ref<T> instance;
};

}  // namespace game
