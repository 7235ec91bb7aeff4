#pragma once

#include <string_view>

namespace game::netlog {

// Log-level line with a tag, as the game logger's Log.d writes it.
void Debug(std::string_view tag, std::string_view text);
// Error line; errors go through the engine log.
void Error(std::string_view text);

}  // namespace game::netlog
