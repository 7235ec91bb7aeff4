/*
 * Hands out shared shaders by name and numbers shader property names, creating each entry on first
 * request and removing none. PropertyToID and PropertyName work on the same PropertyIds table, one
 * in each direction.
 */
#include "platform/engine/Shader.h"

#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/engine/Ref.h"

namespace engine {
namespace {

int32_t g_GlobalMaximumLOD = std::numeric_limits<int32_t>::max();

struct PropertyIds {
    // std::less<> lets a string_view be looked up without building a string first.
    std::map<std::string, int32_t, std::less<>> byName;
    std::vector<std::string> names;  // id - 1 -> name
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

std::map<std::string, Ref<Shader>, std::less<>>& Shaders() {
    static std::map<std::string, Ref<Shader>, std::less<>> shaders;
    return shaders;
}

}  // namespace

Shader::Shader(std::string name) { SetName(std::move(name)); }

Shader* Shader::Find(const std::string& name) {
    // A new name inserts an empty Ref, which is then filled in place.
    Ref<Shader>& shader = Shaders()[name];
    if (!shader) shader = NewObject<Shader>(name);
    return shader.get();
}

int32_t Shader::globalMaximumLOD() { return g_GlobalMaximumLOD; }

void Shader::SetGlobalMaximumLOD(int32_t value) { g_GlobalMaximumLOD = value; }

int32_t Shader::PropertyToID(std::string_view name) {
    PropertyIds& ids = Ids();
    if (auto found = ids.byName.find(name); found != ids.byName.end()) return found->second;
    ids.names.emplace_back(name);
    // Taken after the append, so the first name gets id 1 and sits at names[0]; 0 is never given
    // out.
    const auto id = static_cast<int32_t>(ids.names.size());
    ids.byName.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int32_t id) {
    const PropertyIds& ids = Ids();
    if (id < 1 || static_cast<size_t>(id) > ids.names.size()) {
        throw std::out_of_range("no shader property has the id " + std::to_string(id));
    }
    return ids.names[static_cast<size_t>(id) - 1];
}

}  // namespace engine
