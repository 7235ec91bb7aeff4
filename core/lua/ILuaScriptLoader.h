#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Where the Lua module loader takes script text from: the asset manager's
// GetLuaByte once it serves scripts, a folder of loose files meanwhile.
class ILuaScriptLoader {
public:
    virtual ~ILuaScriptLoader() = default;
    // The bytes of the script of module `name` ("a.b"), or nothing.
    virtual std::optional<std::vector<std::uint8_t>> GetLuaByte(const std::string& name) = 0;
};

}  // namespace game
