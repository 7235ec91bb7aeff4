#include "core/lua/LooseLuaScriptLoader.h"

#include "core/log/Log.h"
#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <cstdio>

namespace game {

using Method = methods::LooseLuaScriptLoader;

namespace {
constexpr std::size_t kReadBlock = 64 * 1024;
}  // namespace

LooseLuaScriptLoader::LooseLuaScriptLoader(std::filesystem::path root) { m_roots.push_back({"", std::move(root)}); }

void LooseLuaScriptLoader::AddRoot(std::string prefix, std::filesystem::path folder) {
    HOTFIX_HOOK(Method::AddRoot, void, hotfix::Opaque(this), prefix, folder.string());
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
    HOTFIX_HOOK(Method::GetLuaByte, std::optional<std::vector<std::uint8_t>>, hotfix::Opaque(this), name);
    const auto path = PathOf(name);
    if (!path) {
        Log::err("Lua", "refused module name '" + name + "'");
        return std::nullopt;
    }
    // Block reads straight into the result: a byte-wise copy through stream
    // iterators cost as much as Lua's own parsing of the small table files. As
    // before, whatever an opened file yields until its end or an error is its text.
    std::FILE* file = std::fopen(path->c_str(), "rb");
    if (!file) return std::nullopt;
    // The blocks land in the result directly: a stream buffer would be one more
    // allocation (and copy) per file.
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(*path, sizeError);
    // One byte past the expected end shows that the whole file was read.
    std::size_t block = sizeError ? kReadBlock : static_cast<std::size_t>(size) + 1;
    std::vector<std::uint8_t> bytes;
    std::size_t filled = 0;
    for (;;) {
        bytes.resize(filled + block);
        const std::size_t read = std::fread(bytes.data() + filled, 1, block, file);
        filled += read;
        if (read < block) break;
        block = kReadBlock;
    }
    std::fclose(file);
    bytes.resize(filled);
    return bytes;
}

}  // namespace game
