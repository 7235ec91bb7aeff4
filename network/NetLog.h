#pragma once

#include <string_view>

namespace game::netlog {

// The connection's two kinds of log line: Log-level lines with a tag through the
// game logger, errors through the engine log (which the game logger receives).
void Debug(std::string_view tag, std::string_view text);
void Error(std::string_view text);

}  // namespace game::netlog
