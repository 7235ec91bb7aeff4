#pragma once

// A registry of services keyed by type, for scripts and later code. The key of a
// type is its full name, namespace included ("Gameplay.ICacheableObjPoolService"):
// the documented name where the type declares TypeName(), else its C++ name with
// the game's own namespace dropped and "::" written as ".". The first registration
// under a key wins. Main thread only. A service must outlive its registration (the
// container lives for the whole process and never forgets one).

#include <string>
#include <type_traits>

#include "core/util/Dictionary.h"
#include "core/util/TypeName.h"

namespace game::Gameplay {

// Marker of what the container holds.
class IService {
public:
    virtual ~IService() = default;
};

class ServiceContainer {
public:
    static ServiceContainer& Instance();

    // Later registrations under the same key are ignored. Returns the container,
    // so calls chain.
    template <class T>
    ServiceContainer& Register(T& instance) {
        static_assert(std::is_base_of_v<IService, T>, "a service implements IService");
        _instances.TryAdd(KeyOf<T>(), &instance);
        return *this;
    }

    // The service registered under T's key, or null with an error in the engine's log.
    template <class T>
    T* Get() {
        static_assert(std::is_base_of_v<IService, T>, "a service implements IService");
        return static_cast<T*>(Find(KeyOf<T>()));
    }

    template <class T>
    static std::string KeyOf() {
        return DottedName(FullTypeName<T>());
    }

private:
    ServiceContainer() = default;

    IService* Find(const std::string& key);
    static std::string DottedName(std::string fullName);

    Dictionary<std::string, IService*> _instances;
};

}  // namespace game::Gameplay
