/*
 * Reads a built-in file whole, trying the extensions in order, so a ".json" file hides a ".txt" of
 * the same name.
 */
#include "platform/engine/bundle/Resources.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Application.h"

namespace engine {

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::string base = Application::dataPath() + "/Resources/" + std::string(path);
    for (const char* extension : {".json", ".txt", ".bytes"}) {
        std::ifstream file(base + extension, std::ios::binary);
        if (!file) continue;
        std::ostringstream bytes;
        bytes << file.rdbuf();
        // An empty file gives an empty string, not nullopt.
        return std::move(bytes).str();
    }
    return std::nullopt;
}

}  // namespace engine
