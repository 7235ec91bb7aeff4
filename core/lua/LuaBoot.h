#pragma once

#include <filesystem>
#include <optional>

namespace game {

// The content folder's scripts: $GAME_CONTENT_DIR/lua when that is set, else
// the first "content/lua" holding a main.lua above the working directory or
// the executable.
std::optional<std::filesystem::path> FindContentLuaFolder();

// Starts the Lua side on the loose scripts of the content folder: the script
// manager's Init and StartGame. A failure is logged and the client runs on
// without its scripts.
void StartLuaFromContent();

}  // namespace game
