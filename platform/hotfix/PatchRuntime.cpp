#include "platform/hotfix/PatchRuntime.h"

#include "platform/engine/Debug.h"

#include <fmt/format.h>

#include <utility>

namespace hotfix {
namespace {

struct Entry {
    std::int32_t method;
    lua::Function body;
};

// Reads the entries of the patch table, collecting what is wrong with it.
std::vector<Entry> ReadEntries(const lua::Table& table, std::vector<std::string>& errors) {
    std::vector<Entry> entries;
    table.ForEach([&](lua_State* L, int key, int value) {
        int isInteger = 0;
        const lua_Integer number = lua_tointegerx(L, key, &isInteger);
        if (lua_type(L, key) != LUA_TNUMBER || !isInteger || number < INT32_MIN || number > INT32_MAX) {
            const std::string shown =
                lua_type(L, key) == LUA_TSTRING ? fmt::format("'{}'", lua_tostring(L, key)) : luaL_typename(L, key);
            errors.push_back(fmt::format("patch key {} is not a method number", shown));
            return;
        }
        if (lua_type(L, value) != LUA_TFUNCTION) {
            errors.push_back(
                fmt::format("patch of method {} is a {}, not a function", number, luaL_typename(L, value)));
            return;
        }
        entries.push_back({static_cast<std::int32_t>(number), lua::Function(lua::Ref(L, value))});
    });
    return entries;
}

}  // namespace

PatchRuntime& PatchRuntime::Instance() {
    static PatchRuntime runtime(PatchRegistry::Instance());
    return runtime;
}

PatchRuntime::PatchRuntime(PatchRegistry& registry) : m_registry(registry) {}

PatchRuntime::~PatchRuntime() { m_registry.Clear(); }

lua::State& PatchRuntime::Interpreter() {
    if (!m_interpreter) {
        m_interpreter = std::make_unique<lua::State>();
        lua::Bindings::ApplyAll(*m_interpreter);
    }
    return *m_interpreter;
}

LoadReport PatchRuntime::Load(std::span<const std::uint8_t> chunk, bool checkNew, const std::string& name) {
    LoadReport report;
    std::vector<Entry> entries;
    try {
        const auto table = Interpreter().Load(chunk, "@" + name).Call<std::optional<lua::Table>>();
        if (!table) throw lua::LuaException("the patch file returned no table", "");
        entries = ReadEntries(*table, report.errors);
    } catch (const std::exception& e) {
        report.errors.push_back(e.what());
        entries.clear();
    }
    const bool refused = checkNew && !report.errors.empty();
    for (const auto& error : report.errors) engine::Debug::LogError(fmt::format("method patch {}: {}", name, error));
    if (refused) {
        engine::Debug::LogError(fmt::format("method patch {} refused: {} error(s)", name, report.errors.size()));
        return report;
    }
    for (auto& entry : entries) {
        if (!IsKnownMethod(entry.method)) {
            engine::Debug::LogError(fmt::format("method patch {}: no method has the number {}", name, entry.method));
            report.unknown.push_back(entry.method);
            continue;
        }
        m_registry.Install(entry.method, std::move(entry.body));
        ++report.installed;
    }
    return report;
}

}  // namespace hotfix
