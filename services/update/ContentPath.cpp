#include "services/update/ContentPath.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Debug.h"

namespace game {

bool ContentPath::IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view component = name.substr(start, end - start);
        if (component.empty() || component == "..") return false;
        start = end + 1;
    }
    return true;
}

bool ContentPath::CheckName(std::string_view name, std::string_view what) {
    if (IsSafeRelativeName(name)) return true;
    engine::Debug::LogErrorFormat("{0} refused: '{1}' is not a relative name inside its folder", what, name);
    return false;
}

std::string ContentPath::Join(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder).append("/").append(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace game
