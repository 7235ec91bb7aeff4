/*
 * Keeps creator functions by type name in one shared table, through which components are added by
 * name.
 */
#include "platform/engine/ComponentFactory.h"

#include <map>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

// Built on the first call, so registration works even during static initialisation; std::less<>
// lets a string_view be looked up without making a string.
std::map<std::string, ComponentFactory::Creator, std::less<>>& Creators() {
    static std::map<std::string, ComponentFactory::Creator, std::less<>> creators;
    return creators;
}

}  // namespace

void ComponentFactory::RegisterCreator(std::string typeName, Creator creator) {
    Creators()[std::move(typeName)] = std::move(creator);
}

bool ComponentFactory::IsRegistered(std::string_view typeName) { return Creators().contains(typeName); }

const ComponentFactory::Creator* ComponentFactory::Find(std::string_view typeName) {
    auto found = Creators().find(typeName);
    // Map nodes never move, so this pointer survives later insertions.
    return found == Creators().end() ? nullptr : &found->second;
}

Component* ComponentFactory::Create(GameObject& object, std::string_view typeName) {
    auto found = Creators().find(typeName);
    if (found == Creators().end()) {
        Debug::LogErrorFormat("AddComponent: no component type named '{0}' is registered", typeName);
        return nullptr;
    }
    return found->second(object);
}

}  // namespace engine
