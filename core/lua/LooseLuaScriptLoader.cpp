#include "core/lua/LooseLuaScriptLoader.h"

#include "core/log/Log.h"
#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <cstdio>
#include <string_view>

#include <sys/stat.h>

namespace game {

using Method = methods::LooseLuaScriptLoader;

namespace {
constexpr std::size_t kReadBlock = 64 * 1024;

// `relative` inside `folder`, joined as text: building a filesystem path part by
// part, or parsing one, costs as much as Lua's parse of a small table file.
std::string InFolder(const std::filesystem::path& folder, std::string_view relative) {
    std::string joined = folder.native();
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += relative;
    return joined;
}
}  // namespace

LooseLuaScriptLoader::LooseLuaScriptLoader(std::filesystem::path root) { m_roots.push_back({"", std::move(root)}); }

void LooseLuaScriptLoader::AddRoot(std::string prefix, std::filesystem::path folder) {
    HOTFIX_HOOK(Method::AddRoot, void, hotfix::Opaque(this), prefix, folder.string());
    m_roots.push_back({std::move(prefix), std::move(folder)});
}

std::optional<std::string> LooseLuaScriptLoader::PathOf(const std::string& name) const {
    if (name.empty() || name.front() == '/') return std::nullopt;
    // One pass: every "." or "/" ends a part and becomes one "/" of the file name.
    std::string relative = name;
    std::size_t partStart = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '.';
        if (c == '\\' || c == ':') return std::nullopt;
        if (c != '.' && c != '/') continue;
        const std::string_view part(name.data() + partStart, i - partStart);
        if (part.empty() || part == "..") return std::nullopt;
        if (i < name.size()) relative[i] = '/';
        partStart = i + 1;
    }
    relative += ".lua";
    for (auto root = m_roots.rbegin(); root != m_roots.rend(); ++root) {
        if (root->prefix.empty()) return InFolder(root->folder, relative);
        // The prefix and its "." take as many characters of the file name as of the module name.
        const std::size_t prefixSize = root->prefix.size();
        if (name.size() > prefixSize && name[prefixSize] == '.' && name.starts_with(root->prefix))
            return InFolder(root->folder, std::string_view(relative).substr(prefixSize + 1));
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
    // The open file's size, without looking the path up again. One byte past the
    // expected end shows that the whole file was read.
    struct stat info {};
    const bool sized = ::fstat(::fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    std::size_t block = sized ? static_cast<std::size_t>(info.st_size) + 1 : kReadBlock;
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
