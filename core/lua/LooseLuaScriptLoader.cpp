#include "core/lua/LooseLuaScriptLoader.h"

#include "core/log/Log.h"

#include <fstream>
#include <iterator>

namespace game {

LooseLuaScriptLoader::LooseLuaScriptLoader(std::filesystem::path root) { m_roots.push_back({"", std::move(root)}); }

void LooseLuaScriptLoader::AddRoot(std::string prefix, std::filesystem::path folder) {
    m_roots.push_back({std::move(prefix), std::move(folder)});
}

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
    for (auto root = m_roots.rbegin(); root != m_roots.rend(); ++root) {
        if (root->prefix.empty()) return root->folder / relative;
        if (name.starts_with(root->prefix + ".")) return root->folder / relative.lexically_relative(root->prefix);
    }
    return std::nullopt;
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
