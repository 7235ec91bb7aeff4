#pragma once

#include "core/lua/ILuaScriptLoader.h"

#include <filesystem>

namespace game {

// Scripts as loose files under one folder: module "a.b" is the file "a/b.lua".
// A module name that would leave the folder (an empty or ".." part, an
// absolute or drive-qualified path, a backslash) finds nothing.
class LooseLuaScriptLoader : public ILuaScriptLoader {
public:
    explicit LooseLuaScriptLoader(std::filesystem::path root);
    std::optional<std::vector<std::uint8_t>> GetLuaByte(const std::string& name) override;

    // The file of a module name inside the root, or nothing for a name that is refused.
    std::optional<std::filesystem::path> PathOf(const std::string& name) const;

private:
    std::filesystem::path m_root;
};

}  // namespace game
