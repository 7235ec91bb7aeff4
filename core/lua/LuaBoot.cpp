#include "core/lua/LuaBoot.h"

#include "core/log/Log.h"
#include "core/lua/LooseLuaScriptLoader.h"
#include "core/lua/LuaScriptManager.h"

#include <cstdlib>
#include <system_error>

namespace game {
namespace {

std::optional<std::filesystem::path> FindAbove(std::filesystem::path folder) {
    for (; !folder.empty(); folder = folder.parent_path()) {
        const auto candidate = folder / "content" / "lua";
        std::error_code error;
        if (std::filesystem::exists(candidate / "main.lua", error)) return candidate;
        if (folder == folder.root_path()) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindContentLuaFolder() {
    if (const char* configured = std::getenv("GAME_CONTENT_DIR")) return std::filesystem::path(configured) / "lua";
    std::error_code error;
    if (auto found = FindAbove(std::filesystem::current_path(error))) return found;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return FindAbove(executable.parent_path());
    return std::nullopt;
}

void StartLuaFromContent() {
    const auto folder = FindContentLuaFolder();
    if (!folder) {
        Log::err("Lua", "no content/lua folder with a main.lua was found");
        return;
    }
    static std::optional<LooseLuaScriptLoader> loader;
    loader.emplace(*folder);
    loader->AddRoot("tables", folder->parent_path() / "tables");
    Log::d("Lua", "scripts from " + folder->string());
    try {
        auto& manager = LuaScriptManager::Instance();
        manager.SetScriptLoader(&*loader);
        manager.Init();
        manager.StartGame();
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

}  // namespace game
