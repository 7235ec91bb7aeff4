/*
 * Forwards script reads to the manager and turns a std::exception into a log line and an empty
 * result, so Lua's loader sees no throw.
 */
#include "core/assets/AssetsLuaScriptLoader.h"

#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"

namespace game {

std::optional<std::vector<std::uint8_t>> AssetsLuaScriptLoader::GetLuaByte(const std::string& name) {
    try {
        return AssetsManager::Instance().GetLuaByte(name);
    } catch (const std::exception& e) {
        Log::err("Lua", "The script " + name + " cannot be read: " + e.what());
        return std::nullopt;
    }
}

}  // namespace game
