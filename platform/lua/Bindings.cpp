#include "platform/lua/Bindings.h"

#include "platform/lua/State.h"

#include <utility>

namespace lua {
namespace {

std::vector<std::pair<std::string, Bindings::Binder>>& Binders() {
    static std::vector<std::pair<std::string, Bindings::Binder>> binders;
    return binders;
}

std::vector<std::pair<std::string, lua_CFunction>>& Modules() {
    static std::vector<std::pair<std::string, lua_CFunction>> modules;
    return modules;
}

}  // namespace

bool Bindings::AddModule(const char* name, lua_CFunction opener) {
    for (const auto& entry : Modules())
        if (entry.first == name) return false;
    Modules().emplace_back(name, opener);
    return true;
}

bool Bindings::Add(const char* name, Binder binder) {
    for (const auto& entry : Binders())
        if (entry.first == name) return false;
    Binders().emplace_back(name, binder);
    return true;
}

void Bindings::ApplyAll(State& state) {
    for (const auto& entry : Modules()) state.Preload(entry.first, entry.second);
    for (const auto& entry : Binders()) entry.second(state);
}

std::vector<std::string> Bindings::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Binders()) names.push_back(entry.first);
    return names;
}

}  // namespace lua
