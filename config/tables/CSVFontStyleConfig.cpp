/*
 * Turns the outline colour cell of a font style into a list of floats, parsing it anew on each
 * call; an unknown id throws KeyNotFoundException.
 */
#include "config/tables/CSVFontStyleConfig.h"

#include "config/CellText.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

std::vector<float> CSVFontStyleConfig::GetFontOutLineColor(int32_t fontId) {
    HOTFIX_HOOK(methods::CSVFontStyleConfig::GetFontOutLineColor, std::vector<float>, fontId);
    const Ptr style = Get(fontId);
    if (!style) throw KeyNotFoundException("no font style " + std::to_string(fontId));
    std::vector<float> color;
    // A part of 255 becomes 1.0 and a part of 51 becomes 0.2. The list gets one entry per part, in
    // cell order.
    for (const std::string& part : Split(Need(style->sOutLineColor, "OutLineColor"), '#'))
        color.push_back(ParseFloat(part) / 255.0f);
    return color;
}

CSV_TABLE_BINDING(CSVFontStyleConfig) {
    cls.StaticFunction<&CSVFontStyleConfig::GetFontOutLineColor>("GetFontOutLineColor");
}

}  // namespace game::CSV
