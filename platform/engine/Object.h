#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/detail/KeptBlocks.h"

namespace engine {

class Object;
template <class T>
class Ref;

namespace detail {
// Shared between an object and every Ref to it; `object` turns null when the
// object is destroyed, which is what makes a Ref read false.
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

// The base of everything the engine owns: scene objects, components and assets.
// Each object has a unique signed 32-bit instance id and a name.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int32_t GetInstanceID() const { return m_InstanceID; }

    virtual const std::string& name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    // The simple name of the dynamic type ("GameObject", "Transform", ...).
    std::string TypeName() const;

    // False once the object has been destroyed (the end-of-frame step of Destroy,
    // or DestroyImmediate).
    bool IsAlive() const { return m_Life->object != nullptr; }

    // Destroys the object at the end of the frame in which `delaySeconds` of scaled
    // time have passed (0: the current frame, or the next one when called between
    // frames). A scene object stays in place with its children until then.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& object, float delaySeconds = 0.0f) {
        Destroy(static_cast<Object*>(object.get()), delaySeconds);
    }

    // Destroys the object at once: OnDisable and OnDestroy run inside the call.
    static void DestroyImmediate(Object* object);
    template <class T>
    static void DestroyImmediate(const Ref<T>& object) {
        DestroyImmediate(static_cast<Object*>(object.get()));
    }

    // Moves a root scene object (or the object of a component on a root) into the
    // persistent scene, so that scene changes leave it in place.
    static void DontDestroyOnLoad(Object* object);
    template <class T>
    static void DontDestroyOnLoad(const Ref<T>& object) {
        DontDestroyOnLoad(static_cast<Object*>(object.get()));
    }

    const std::shared_ptr<detail::ObjectLife>& Life() const { return m_Life; }

    // A screen's build makes its objects and components by the hundred and its tear-down
    // frees them again, so their memory comes from the kept blocks. The size a delete
    // passes is the object's own (the deleting destructor's): each block goes back to the
    // class it was taken from.
    static void* operator new(std::size_t size) { return detail::TakeBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { detail::GiveBlock(block, size); }

protected:
    Object();

    // Destruction proper, called once by DestroyImmediate and the end-of-frame step.
    // The default releases an object owned by the engine's object store.
    virtual void DestroyNow();
    // Marks the object destroyed for every Ref.
    void MarkDestroyed() { m_Life->object = nullptr; }

private:
    friend struct ObjectAccess;

    int32_t m_InstanceID;
    std::string m_Name;
    std::shared_ptr<detail::ObjectLife> m_Life;
    // Its place in the engine's table of the objects it owns; -1 when not owned there.
    int32_t m_OwnedSlot = -1;
    bool m_DestroyStarted = false;
};

// Creates an object that the engine owns until it is destroyed (assets and other
// objects that are not components). Returns the new object.
template <class T, class... Args>
T* NewObject(Args&&... args);

namespace detail {
void AdoptObject(std::unique_ptr<Object> object);
}

template <class T, class... Args>
T* NewObject(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = object.get();
    detail::AdoptObject(std::move(object));
    return raw;
}

}  // namespace engine
