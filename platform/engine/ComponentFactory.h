#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace engine {

// Component types by name, for code that builds objects from data (object
// templates). Register<T>("Name") is all a type needs.
class ComponentFactory {
public:
    using Creator = std::function<Component*(GameObject& object)>;

    template <class T>
    static void Register(std::string typeName) {
        RegisterCreator(std::move(typeName), [](GameObject& object) -> Component* { return object.AddComponent<T>(); });
    }
    // A later registration of the same name replaces the earlier one.
    static void RegisterCreator(std::string typeName, Creator creator);
    static bool IsRegistered(std::string_view typeName);
    // The creator registered under the name, or null. It stays valid, and a later
    // registration of the name replaces what it calls.
    static const Creator* Find(std::string_view typeName);
    // Adds the named component to the object; null, with an error, when unknown.
    static Component* Create(GameObject& object, std::string_view typeName);
};

}  // namespace engine
