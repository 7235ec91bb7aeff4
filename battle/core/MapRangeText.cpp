/*
 * Turns a range cell into two corners by splitting first at the semicolon and then at the hash
 * sign.
 */
#include "battle/core/MapRangeText.h"

#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <vector>

#include "config/CellText.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"

namespace game {
namespace {

// "x#y"
engine::Vector2 ParseCorner(const std::string& text) {
    std::vector<std::string> numbers = Split(text, '#');
    return {ParseFloat(CSV::PartAt(numbers, 0, text)), ParseFloat(CSV::PartAt(numbers, 1, text))};
}

}  // namespace

// "-5#2;10#8" gives min (-5, 2) and max (10, 8). The corners are taken in text order and are not
// compared or swapped.
MapRange ParseMapRange(const std::optional<std::string>& text, std::string_view column) {
    HOTFIX_HOOK(methods::MapRangeText::ParseMapRange, MapRange, text, column);
    const std::string& range = CSV::Need(text, column);
    std::vector<std::string> corners = Split(range, ';');
    const engine::Vector2 min = ParseCorner(CSV::PartAt(corners, 0, range));
    return {min, ParseCorner(CSV::PartAt(corners, 1, range))};
}

}  // namespace game
