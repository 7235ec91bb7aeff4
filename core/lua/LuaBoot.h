#pragma once

#include <filesystem>
#include <optional>

namespace game {

// The content folder (lua/, tables/, assets/) that the Delelop load mode reads as
// loose files: the folder SetContentFolder named (the client's --content), else
// $GAME_CONTENT_DIR, else the checkout's content/ that the build was configured with.
std::filesystem::path ContentFolder();
// Nothing: back to the environment and the configured folder.
void SetContentFolder(std::optional<std::filesystem::path> folder);

}  // namespace game
