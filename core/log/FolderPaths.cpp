/*
 * Builds the log root path and tries to create it; the error_code overload keeps a failure from
 * throwing, and the path is returned either way.
 */
#include "core/log/FolderPaths.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Application.h"

namespace game {

std::string FolderPaths::RootPath() {
    std::filesystem::path root = std::filesystem::path(engine::Application::persistentDataPath()) / "Logs";
    std::error_code error;
    std::filesystem::create_directories(root, error);
    return root.string();
}

}  // namespace game
