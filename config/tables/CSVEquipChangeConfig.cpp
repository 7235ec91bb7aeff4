/*
 * Indexes reform models in two ways as rows load: whole rows by reform group, and parsed card
 * bands by model id. Add2Dict fills both indexes from the same row, and the two getters read one
 * each. The binding also registers the band type and its list, which the second getter returns.
 */
#include "config/tables/CSVEquipChangeConfig.h"

#include "config/CellText.h"
#include "config/RowLists.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

CSVEquipChangeConfig::ListPtr CSVEquipChangeConfig::GetConfigsByReformGroupId(int32_t reformGroupId) {
    HOTFIX_HOOK(methods::CSVEquipChangeConfig::GetConfigsByReformGroupId, CSVEquipChangeConfig::ListPtr, reformGroupId);
    return Lookup(m_EquipChangeGroupDict, reformGroupId);
}

CSVEquipChangeConfig::ModelCardInfoList CSVEquipChangeConfig::GetModelCardInfosByModelId(int32_t modelId) {
    HOTFIX_HOOK(methods::CSVEquipChangeConfig::GetModelCardInfosByModelId, CSVEquipChangeConfig::ModelCardInfoList,
                modelId);
    return Lookup(m_ModelCardInfoDict, modelId);
}

// Both indexes come from the same rows and must be emptied together, or groups and bands would
// describe different loads.
void CSVEquipChangeConfig::CustomClear() {
    m_EquipChangeGroupDict.Clear();
    m_ModelCardInfoDict.Clear();
}

void CSVEquipChangeConfig::CustomProcess(int32_t, const Ptr& row) { Add2Dict(row); }

// The row joins its group first, so a bad "CardId" still leaves it there.
// Bands "first#last#card;...": parts after the third are ignored.
void CSVEquipChangeConfig::Add2Dict(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVEquipChangeConfig::Add2Dict, void, row);
    AppendTo(m_EquipChangeGroupDict, row->iReformGroup, row);
    auto bands = std::make_shared<std::vector<ModelCardInfo>>();
    for (const std::string& entry : Split(Need(row->sCardId, "CardId"), ';')) {
        const auto parts = Split(entry, '#');
        // The cell "1#10#501;11#20#502" yields the bands (1, 10, 501) and (11, 20, 502). The whole
        // entry is passed along with the index of the wanted part.
        bands->emplace_back(ParseInt(PartAt(parts, 0, entry)), ParseInt(PartAt(parts, 1, entry)),
                            ParseInt(PartAt(parts, 2, entry)));
    }
    // Reached only after every entry has parsed, so a partly built list is never filed. Unlike the
    // group index, which appends, this stores one complete list per model id.
    m_ModelCardInfoDict.Add(row->iModelID, std::move(bands));
}

CSV_TABLE_BINDING(CSVEquipChangeConfig) {
    using ModelCardInfo = CSVEquipChangeConfig::ModelCardInfo;
    // The properties are bound to getters alone, with no setters given.
    lua::Class<ModelCardInfo>(state, "CSV.CSVEquipChangeConfig.ModelCardInfo")
        .Constructor<int32_t, int32_t, int32_t>()
        .Property("MinLevel", &ModelCardInfo::MinLevel)
        .Property("MaxLevel", &ModelCardInfo::MaxLevel)
        .Property("CardId", &ModelCardInfo::CardId);
    detail::EnsureListClass<std::vector<ModelCardInfo>>(state);
    cls.StaticFunction<&CSVEquipChangeConfig::GetConfigsByReformGroupId>("GetConfigsByReformGroupId")
        .StaticFunction<&CSVEquipChangeConfig::GetModelCardInfosByModelId>("GetModelCardInfosByModelId");
}

}  // namespace game::CSV
