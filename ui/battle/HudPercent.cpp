#include "ui/battle/HudPercent.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "platform/engine/math/Mathf.h"

namespace UI {

// Free functions of the bar handlers, whose hooks cover them; a HudPercent has no Lua form
// (docs/hotfix.md).

HudPercent RefreshPercent(float current, float maximum) {
    const float ratio = std::max(current / maximum, 0.0f);
    const float hundred = ratio * 100.0f;
    return {ratio, fmt::format(FMT_COMPILE("{}%"), engine::Mathf::FloorToInt(hundred))};
}

namespace {

// Tenths below this are whole numbers in float, and their one-decimal text reads back
// as the float itself: the shortest text is that text, with no ".0".
constexpr float kWrittenTenths = 1.0e6f;

// The shortest text of `tenths` / 10 for a whole, non-negative `tenths` under
// kWrittenTenths: the digits, and the last one after a point unless it is 0.
std::string TenthsText(float tenths) {
    const auto whole = static_cast<int32_t>(tenths);
    char text[16];
    char* end = std::to_chars(text, text + sizeof(text), whole / 10).ptr;
    if (whole % 10 != 0) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + whole % 10);
    }
    *end++ = '%';
    return std::string(text, end);
}

}  // namespace

HudPercent ChangePercent(float value, float maximum) {
    const float ratio = std::max(value, 0.0f) / maximum;
    const float thousand = ratio * 1000.0f;
    const float rounded = std::ceil(thousand);
    // A boss's bars change at nearly every hit: the usual percent is written from its
    // digits; the rest (no maximum, a negative one, a huge ratio) by the float's own
    // shortest form, which gives the same text for the usual ones.
    if (rounded >= 0.0f && !std::signbit(rounded) && rounded < kWrittenTenths) {
        return {ratio, TenthsText(rounded)};
    }
    return {ratio, fmt::format(FMT_COMPILE("{}%"), rounded / 10.0f)};
}

}  // namespace UI
