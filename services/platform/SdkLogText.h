#pragma once

#include <string>
#include <string_view>

namespace game {

// The SDK's texts as they may be logged: the values of the keys "token", "mac" and
// "device_id" are replaced by "***", in JSON and in text that only looks like it.
std::string RedactSdkText(std::string_view text);

// "***" for a value that is there, "" for none: how an identifier is logged.
std::string RedactedIdentifier(std::string_view value);

}  // namespace game
