/*
 * Holds the non-template half of the service registry: the single instance, the lookup by key and
 * the spelling of keys. Registration and lookup both build their key through DottedName, so the
 * two agree for the same type.
 */
#include "core/util/ServiceContainer.h"

#include "platform/engine/Debug.h"

namespace game::Gameplay {

ServiceContainer& ServiceContainer::Instance() {
    static auto* instance = new ServiceContainer();  // never destroyed: services may be asked for at exit
    return *instance;
}

IService* ServiceContainer::Find(const std::string& key) {
    // Find yields a pointer to the stored entry, hence the extra dereference.
    if (IService* const* found = _instances.Find(key)) {
        return *found;
    }
    engine::Debug::LogError("ServiceContainer.Get key " + key + " dont exist");
    return nullptr;
}

// "game::Gameplay::Foo" becomes "Gameplay.Foo"; the prefix is dropped only at the very start.
std::string ServiceContainer::DottedName(std::string fullName) {
    constexpr std::string_view ownNamespace = "game::";
    if (fullName.starts_with(ownNamespace)) {
        fullName.erase(0, ownNamespace.size());
    }
    for (std::size_t at = fullName.find("::"); at != std::string::npos; at = fullName.find("::", at)) {
        fullName.replace(at, 2, ".");
    }
    return fullName;
}

}  // namespace game::Gameplay
