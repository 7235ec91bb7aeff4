#include "core/lua/LooseLuaScriptLoader.h"

#include "core/log/Log.h"

#include <fstream>
#include <iterator>

namespace game {

LooseLuaScriptLoader::LooseLuaScriptLoader(std::filesystem::path root) : m_root(std::move(root)) {}

std::optional<std::filesystem::path> LooseLuaScriptLoader::PathOf(const std::string& name) const {
    if (name.empty() || name.find_first_of("\\:") != std::string::npos || name.front() == '/') return std::nullopt;
    std::filesystem::path relative;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("./", start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "..") return std::nullopt;
        relative /= part;
        start = end + 1;
    }
    relative += ".lua";
    return m_root / relative;
}

std::optional<std::vector<std::uint8_t>> LooseLuaScriptLoader::GetLuaByte(const std::string& name) {
    const auto path = PathOf(name);
    if (!path) {
        Log::err("Lua", "refused module name '" + name + "'");
        return std::nullopt;
    }
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace game
