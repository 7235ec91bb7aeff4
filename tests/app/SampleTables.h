#pragma once

// The sample design tables of content/tables, loaded into a Lua state as the client's
// Lua side hands them over: the road tests and the benchmarks start from them.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lua/Lua.h"

namespace game::road {

// Loads content/tables through content/lua/config_loader.lua; answers the tables that failed.
inline std::vector<std::string> LoadSampleTables(lua::State& state) {
    const std::filesystem::path content = std::filesystem::path(GAME_SOURCE_DIR) / "content";
    auto read = [](const std::filesystem::path& path) -> std::optional<std::string> {
        std::ifstream file(path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    lua::Bindings::ApplyAll(state);
    state.AddSearcher([content, read](const std::string& name) -> std::optional<std::string> {
        if (name == "config_loader") return read(content / "lua" / "config_loader.lua");
        if (name.starts_with("tables.")) return read(content / "tables" / (name.substr(7) + ".lua"));
        return std::nullopt;
    });
    state.DoString("sampleTablesFailed = table.concat(require('config_loader').LoadAll(), ', ')");
    const std::string failed = state.GetGlobal<std::string>("sampleTablesFailed");
    return failed.empty() ? std::vector<std::string>{} : std::vector<std::string>{failed};
}

}  // namespace game::road
