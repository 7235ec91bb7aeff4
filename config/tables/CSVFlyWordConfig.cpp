/*
 * Loads the flying text rows and turns each RandomOffset cell into a vector at load time, so that
 * readers need not parse text. The Lua binding exposes the parsed vector beside the row's columns.
 */
#include "config/tables/CSVFlyWordConfig.h"

#include "config/CellText.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

void CSVFlyWordConfig::CustomClear() { DataList.clear(); }

// A row whose offset does not parse stops the load before it joins DataList.
void CSVFlyWordConfig::CustomProcess(int32_t, const Ptr& row) {
    row->ParseRandomOffset();
    DataList.push_back(row);
}

void CSVFlyWordConfig::ParseRandomOffset() {
    HOTFIX_HOOK(methods::CSVFlyWordConfig::ParseRandomOffset, void, this);
    const std::string& cell = Need(sRandomOffset, "RandomOffset");
    const auto parts = Split(cell, '#');
    // A cell "30#12" gives x 30 and y 12; parts after the second are not read.
    RandomOffset = engine::Vector2(ParseFloat(PartAt(parts, 0, cell)), ParseFloat(PartAt(parts, 1, cell)));
}

CSV_TABLE_BINDING(CSVFlyWordConfig) {
    // The field bound below has this vector type, so Lua must know its class.
    game::CSV::detail::EnsureVector2Class(state);
    cls.Field("RandomOffset", &CSVFlyWordConfig::RandomOffset);
}

}  // namespace game::CSV
