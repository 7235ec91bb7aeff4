/*
 * Rounds on the printed digits instead of the binary value, so the result matches what a reader
 * sees.
 */
#include "ui/battle/OneDecimalText.h"

#include <charconv>

#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/UiBattleMethodNumbers3.h"

namespace UI {

std::string OneDecimalText(float value) {
    HOTFIX_HOOK(game::methods::OneDecimalText::OneDecimalText, std::string, value);
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::fixed).ptr;
    std::string text(digits, end);
    const size_t point = text.find('.');
    if (point == std::string::npos) return text + ".0";
    if (text.size() <= point + 2) return text;
    const bool roundUp = text[point + 2] >= '5';
    text.resize(point + 2);
    if (!roundUp) return text;
    // Adds one to the last digit and carries leftwards past the point: 9.96 is cut to "9.9", turns
    // into "0.0", and the insert below makes it "10.0".
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.' || text[i] == '-') continue;
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        text[i] = '0';
    }
    const size_t first = text[0] == '-' ? 1 : 0;
    text.insert(first, "1");
    return text;
}

}  // namespace UI
