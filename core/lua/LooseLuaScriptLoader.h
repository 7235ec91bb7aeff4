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

    // Modules named "<prefix>.<rest>" are read from <folder>/<rest>.lua, as the
    // bundler packs a folder given with --lua DIR=PREFIX.
    void AddRoot(std::string prefix, std::filesystem::path folder);
    std::optional<std::vector<std::uint8_t>> GetLuaByte(const std::string& name) override;

    // The file of a module name inside the root, or nothing for a name that is refused.
    std::optional<std::string> PathOf(const std::string& name) const;

private:
    struct Root {
        std::string prefix;
        std::filesystem::path folder;
    };
    std::vector<Root> m_roots;  // the unprefixed root first, then by prefix
};

}  // namespace game
