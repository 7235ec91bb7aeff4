#include "platform/lua/Bindings.h"

#include <utility>

namespace lua {
namespace {

std::vector<std::pair<std::string, Bindings::Binder>>& Binders() {
    static std::vector<std::pair<std::string, Bindings::Binder>> binders;
    return binders;
}

}  // namespace

bool Bindings::Add(const char* name, Binder binder) {
    for (const auto& entry : Binders())
        if (entry.first == name) return false;
    Binders().emplace_back(name, binder);
    return true;
}

void Bindings::ApplyAll(State& state) {
    for (const auto& entry : Binders()) entry.second(state);
}

std::vector<std::string> Bindings::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Binders()) names.push_back(entry.first);
    return names;
}

}  // namespace lua
