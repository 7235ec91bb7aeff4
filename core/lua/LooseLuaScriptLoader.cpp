#include "core/lua/LooseLuaScriptLoader.h"

#include "core/log/Log.h"
#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

using Method = methods::LooseLuaScriptLoader;

namespace {
constexpr std::size_t kReadBlock = 64 * 1024;

// The file of module parts `rest` ("a.b") inside `folder` ("folder/a/b.lua"),
// built as text in one allocation: building a filesystem path part by part, or
// parsing one, costs as much as Lua's parse of a small table file.
std::string FileIn(const std::filesystem::path& folder, std::string_view rest) {
    constexpr std::string_view kExtension = ".lua";
    const std::string& base = folder.native();
    const bool slash = !base.empty() && base.back() != '/';
    std::string file;
    file.reserve(base.size() + slash + rest.size() + kExtension.size());
    file += base;
    if (slash) file += '/';
    const std::size_t restStart = file.size();
    file += rest;
    std::replace(file.begin() + static_cast<std::ptrdiff_t>(restStart), file.end(), '.', '/');
    file += kExtension;
    return file;
}

// Fills `size` bytes unless the file ends or fails first; returns how many it read.
std::size_t ReadSome(int file, std::uint8_t* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file, into + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}
}  // namespace

LooseLuaScriptLoader::LooseLuaScriptLoader(std::filesystem::path root) { m_roots.push_back({"", std::move(root)}); }

void LooseLuaScriptLoader::AddRoot(std::string prefix, std::filesystem::path folder) {
    HOTFIX_HOOK(Method::AddRoot, void, hotfix::Opaque(this), prefix, folder.string());
    m_roots.push_back({std::move(prefix), std::move(folder)});
}

std::optional<std::string> LooseLuaScriptLoader::PathOf(const std::string& name) const {
    if (name.empty() || name.front() == '/') return std::nullopt;
    // Every "." or "/" ends a part; each becomes one "/" of the file name.
    std::size_t partStart = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '.';
        if (c == '\\' || c == ':') return std::nullopt;
        if (c != '.' && c != '/') continue;
        const std::string_view part(name.data() + partStart, i - partStart);
        if (part.empty() || part == "..") return std::nullopt;
        partStart = i + 1;
    }
    for (auto root = m_roots.rbegin(); root != m_roots.rend(); ++root) {
        if (root->prefix.empty()) return FileIn(root->folder, name);
        // The prefix and its "." take as many characters of the file name as of the module name.
        const std::size_t prefixSize = root->prefix.size();
        if (name.size() > prefixSize && name[prefixSize] == '.' && name.starts_with(root->prefix))
            return FileIn(root->folder, std::string_view(name).substr(prefixSize + 1));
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
    // The file's own calls, without a stdio stream: opening one allocates and
    // links a FILE per file, which cost more than reading the small table files.
    // As before, whatever an opened file yields until its end or an error is its text.
    const int file = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    // The open file's size, without looking the path up again. One byte past the
    // expected end shows that the whole file was read.
    struct stat info {};
    const bool sized = ::fstat(file, &info) == 0 && S_ISREG(info.st_mode);
    std::size_t block = sized ? static_cast<std::size_t>(info.st_size) + 1 : kReadBlock;
    std::vector<std::uint8_t> bytes;
    std::size_t filled = 0;
    for (;;) {
        bytes.resize(filled + block);
        const std::size_t read = ReadSome(file, bytes.data() + filled, block);
        filled += read;
        if (read < block) break;
        block = kReadBlock;
    }
    ::close(file);
    bytes.resize(filled);
    return bytes;
}

}  // namespace game
