/*
 * Works out the content folder afresh on each call from one stored override, the environment and
 * the build setting, without checking that the folder exists.
 */
#include "core/lua/LuaBoot.h"

#include <cstdlib>

namespace game {
namespace {

std::optional<std::filesystem::path>& ChosenFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

std::filesystem::path ContentFolder() {
    if (ChosenFolder()) return *ChosenFolder();
    if (const char* configured = std::getenv("GAME_CONTENT_DIR")) return configured;
    return GAME_CONFIGURED_CONTENT_DIR;
}

void SetContentFolder(std::optional<std::filesystem::path> folder) { ChosenFolder() = std::move(folder); }

}  // namespace game
