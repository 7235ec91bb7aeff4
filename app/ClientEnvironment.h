#pragma once

#include <optional>
#include <string>

namespace app {

// The environment variables the client reads itself, checked once before anything starts:
// GAME_LOGIC_SERVER (host:port, for the Lua main) and GAME_CDN_STALL_SECONDS (the seconds
// without a byte after which a content download attempt fails). The first that cannot be
// used, as a line for stderr, or nothing.
std::optional<std::string> CheckClientEnvironment();

// Applies GAME_CDN_STALL_SECONDS to the content update (after CheckClientEnvironment).
void ApplyClientEnvironment();

// Whether `address` reads host:port: a host name or IPv4 address without ":", or an IPv6
// address in brackets, and a port from 1 to 65535.
bool IsHostAndPort(const std::string& address);

}  // namespace app
