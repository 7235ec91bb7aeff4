/*
 * Turns dotted version text into four integers and back, with -1 marking an absent component.
 */
#include "services/update/AppVersion.h"

#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"

namespace game {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '.');
    // The upper bound also keeps the index below within the four elements of m_Parts.
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    AppVersion version;
    for (size_t i = 0; i < parts.size(); ++i) {
        int32_t value = 0;
        // Negative numbers are refused because -1 means absent; "1.2" is stored as {1, 2, -1, -1}.
        if (!TryParseInt(parts[i], value) || value < 0) return std::nullopt;
        version.m_Parts[i] = value;
    }
    return version;
}

std::string AppVersion::ToString() const {
    std::string text = std::to_string(m_Parts[0]);
    for (size_t i = 1; i < m_Parts.size() && m_Parts[i] >= 0; ++i) {
        text += '.';
        text += std::to_string(m_Parts[i]);
    }
    return text;
}

}  // namespace game
