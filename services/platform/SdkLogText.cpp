#include "services/platform/SdkLogText.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, 3> kHiddenKeys = {"\"token\"", "\"mac\"", "\"device_id\""};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Replaces the value that follows `key` at `at` (after blanks and a colon); returns
// where the scan goes on.
size_t HideValueAfter(std::string& text, size_t at) {
    size_t i = at;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size() || text[i] != ':') return at;
    ++i;
    while (i < text.size() && IsBlank(text[i])) ++i;
    size_t begin = i;
    size_t end = i;
    if (i < text.size() && text[i] == '"') {
        begin = i + 1;
        end = begin;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        end = std::min(end, text.size());
    } else {
        while (end < text.size() && text[end] != ',' && text[end] != '}' && !IsBlank(text[end])) ++end;
    }
    text.replace(begin, end - begin, "***");
    return begin + 3;
}

}  // namespace

std::string RedactSdkText(std::string_view text) {
    std::string redacted(text);
    for (std::string_view key : kHiddenKeys) {
        for (size_t at = redacted.find(key); at != std::string::npos; at = redacted.find(key, at)) {
            at = HideValueAfter(redacted, at + key.size());
        }
    }
    return redacted;
}

std::string RedactedIdentifier(std::string_view value) { return value.empty() ? std::string() : std::string("***"); }

}  // namespace game
