/*
 * Derives the logic size and fuel of a ship from its raw columns and offers them to Lua as
 * properties. CustomProcess hands the row to Parse, which fills the members behind the getters.
 */
#include "config/tables/CSVAirShipConfig.h"

#include "config/CellText.h"
#include "core/util/Arithmetic.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

void CSVAirShipConfig::CustomProcess(int32_t, const Ptr& row) { row->Parse(); }

// A size piece that does not parse counts 0; a single piece leaves the width 0.
void CSVAirShipConfig::Parse() {
    HOTFIX_HOOK(methods::CSVAirShipConfig::Parse, void, this);
    // An absent or blank text leaves the sizes as they are, 0 in a new row.
    if (sLogicSize && !IsBlank(*sLogicSize)) {
        const auto pieces = Split(*sLogicSize, ';');
        m_SizeH = 0;
        m_SizeW = 0;
        if (!pieces.empty()) TryParseInt(pieces[0], m_SizeH);
        if (pieces.size() >= 2) TryParseInt(pieces[1], m_SizeW);
        // "3;4" gives 12; "3" alone gives 0, as the width stays 0.
        m_Size = WrapMul(m_SizeH, m_SizeW);
    }
    m_FuelValue = iFuel;
}

CSV_TABLE_BINDING(CSVAirShipConfig) {
    cls.Property("SizeH", &CSVAirShipConfig::SizeH)
        .Property("SizeW", &CSVAirShipConfig::SizeW)
        .Property("Size", &CSVAirShipConfig::Size)
        .Property("FuelValue", &CSVAirShipConfig::FuelValue);
}

}  // namespace game::CSV
