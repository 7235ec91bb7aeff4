#include "battle/weapons/CardText.h"

#include "core/util/Exceptions.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"

namespace game::CardText {

std::vector<std::string> Entries(std::string_view text) { return Split(text, ';'); }

engine::Vector2 ParsePoint(std::string_view entry) {
    const std::vector<std::string> parts = Split(entry, '#');
    if (parts.size() < 2) {
        throw FormatException();
    }
    return {ParseFloat(parts[0]), ParseFloat(parts[1])};
}

}  // namespace game::CardText
