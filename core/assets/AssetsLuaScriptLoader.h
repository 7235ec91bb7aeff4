#pragma once

#include "core/lua/ILuaScriptLoader.h"

namespace game {

// The Lua module loader over AssetsManager::GetLuaByte: scripts come from the
// current load mode. A script that cannot be read is logged and found nowhere, so
// that `require` reports the missing module.
class AssetsLuaScriptLoader : public ILuaScriptLoader {
public:
    std::optional<std::vector<std::uint8_t>> GetLuaByte(const std::string& name) override;
};

}  // namespace game
