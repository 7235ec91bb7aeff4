/*
 * Splits card modification texts into entries and turns a point entry into a vector.
 */
#include "battle/weapons/CardText.h"

#include "battle/weapons/WeaponsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include "core/util/Exceptions.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"

namespace game::CardText {

std::vector<std::string> Entries(std::string_view text) {
    HOTFIX_HOOK(methods::CardText::Entries, std::vector<std::string>, std::string(text));
    return Split(text, ';');
}

engine::Vector2 ParsePoint(std::string_view entry) {
    HOTFIX_HOOK(methods::CardText::ParsePoint, engine::Vector2, std::string(entry));
    const std::vector<std::string> parts = Split(entry, '#');
    // Guards the two index reads below. Parts after the second are ignored, so "3#4#5" gives (3,
    // 4) just as "3#4" does.
    if (parts.size() < 2) {
        throw FormatException();
    }
    return {ParseFloat(parts[0]), ParseFloat(parts[1])};
}

}  // namespace game::CardText
