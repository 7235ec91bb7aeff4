/*
 * Checks the client's environment variables and applies the download stall limit. Variable treats
 * an unset and an empty variable alike, and Number accepts a text only if all of it is a number in
 * range. ApplyClientEnvironment parses the value again and leaves the default in place if it does
 * not fit. GAME_LOGIC_SERVER is only checked here, not stored.
 */
#include "app/ClientEnvironment.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "services/update/HotUpdateAssetHelper.h"

namespace app {
namespace {

constexpr int32_t kMostStallSeconds = 3600;

std::optional<int32_t> Number(std::string_view text, int32_t least, int32_t most) {
    int32_t value = 0;
    const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the stop is compared with the end:
    // "30s" reads as 30 but is refused. "+5", " 5" and a number too large for int32_t are refused
    // as well.
    if (text.empty() || failure != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    if (value < least || value > most) return std::nullopt;
    return value;
}

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

bool IsHostAndPort(const std::string& address) {
    // The last colon splits host and port: "[::1]:8080" gives "[::1]" and 8080. An address without
    // brackets, "::1:8080", leaves the host "::1", which the final search for a colon refuses.
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string_view host = std::string_view(address).substr(0, colon);
    if (!Number(std::string_view(address).substr(colon + 1), 1, 65535)) return false;
    // The host has at least one character here, as a colon at position 0 was refused above, so
    // front() is valid. The size test refuses empty brackets.
    if (host.front() == '[') return host.size() > 2 && host.back() == ']';
    return host.find_first_of(":[] \t") == std::string_view::npos;
}

std::optional<std::string> CheckClientEnvironment() {
    if (const auto logic = Variable("GAME_LOGIC_SERVER"); logic && !IsHostAndPort(*logic)) {
        return "GAME_LOGIC_SERVER=" + *logic +
               " is no host:port (a port from 1 to 65535; an IPv6 address in brackets, [::1]:PORT)";
    }
    if (const auto stall = Variable("GAME_CDN_STALL_SECONDS"); stall && !Number(*stall, 1, kMostStallSeconds)) {
        return "GAME_CDN_STALL_SECONDS=" + *stall + " is no count of seconds from 1 to " +
               std::to_string(kMostStallSeconds);
    }
    return std::nullopt;
}

void ApplyClientEnvironment() {
    if (const auto stall = Variable("GAME_CDN_STALL_SECONDS")) {
        if (const auto seconds = Number(*stall, 1, kMostStallSeconds)) {
            game::HotUpdateAssetHelper::DownloadStallLimit.seconds = *seconds;
        }
    }
}

}  // namespace app
