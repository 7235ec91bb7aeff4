#include "ui/battle/HudPercent.h"

#include <algorithm>
#include <cmath>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "platform/engine/math/Mathf.h"

namespace UI {

HudPercent RefreshPercent(float current, float maximum) {
    const float ratio = std::max(current / maximum, 0.0f);
    const float hundred = ratio * 100.0f;
    return {ratio, fmt::format(FMT_COMPILE("{}%"), engine::Mathf::FloorToInt(hundred))};
}

HudPercent ChangePercent(float value, float maximum) {
    const float ratio = std::max(value, 0.0f) / maximum;
    const float thousand = ratio * 1000.0f;
    const float tenths = std::ceil(thousand) / 10.0f;
    // Formatted by the compiled form: the same shortest text, without reading the format
    // at every call (a boss's bars change at nearly every hit).
    return {ratio, fmt::format(FMT_COMPILE("{}%"), tenths)};
}

}  // namespace UI
