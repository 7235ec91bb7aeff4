/*
 * Sorts broadcast rows into four static stores while the table loads, then answers lookups from
 * them. CustomProcess picks the store by MonitoringEvent and takes the key from the EventParam
 * text; the third store is a single row and needs no key. The lookups depend on that filing and do
 * not search the whole table.
 */
#include "config/tables/CSVCicConfig.h"

#include "config/CellText.h"
#include "config/RowLists.h"
#include "core/lua/DictionaryTraits.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <algorithm>

namespace game::CSV {
namespace {

// A miss gives 0, which a caller cannot tell apart from a row whose ID is 0.
int32_t IdUnder(const Dictionary<int32_t, CSVCicConfig::Ptr>& index, int32_t key) {
    const CSVCicConfig::Ptr* row = index.Find(key);
    return row ? (*row)->iID : 0;
}

}  // namespace

int32_t CSVCicConfig::GetConfigIdByType1(int32_t plantId) {
    HOTFIX_HOOK(methods::CSVCicConfig::GetConfigIdByType1, int32_t, plantId);
    return IdUnder(m_CicConfigDicType1, plantId);
}

int32_t CSVCicConfig::GetConfigIdByType2(int32_t plantId) {
    HOTFIX_HOOK(methods::CSVCicConfig::GetConfigIdByType2, int32_t, plantId);
    return IdUnder(m_CicConfigDicType2, plantId);
}

CSVCicConfig::Ptr CSVCicConfig::GetConfigIdByType3() {
    HOTFIX_HOOK(methods::CSVCicConfig::GetConfigIdByType3, CSVCicConfig::Ptr);
    // Null until a row with MonitoringEvent 3 has been processed since the last clear.
    return m_CicConfigType3;
}

// Sorts the dungeon's list by ID on every call; cells "dungeon;distance" are
// candidates, cells of another number of pieces are passed over.
std::tuple<CSVCicConfig::Ptr, float> CSVCicConfig::GetConfigIdByType4(int32_t guanQiaId, float length) {
    using RowAndLength = std::tuple<Ptr, float>;
    HOTFIX_HOOK(methods::CSVCicConfig::GetConfigIdByType4, RowAndLength, guanQiaId, length);
    const ListPtr* rows = m_CicConfigDicType4.Find(guanQiaId);
    if (!rows) return {nullptr, 0.0f};
    // The order decides the result, because the loop returns the first match by ID and not the
    // nearest distance. This reorders the stored list itself, so other holders of that list see
    // the new order.
    std::stable_sort((*rows)->begin(), (*rows)->end(), [](const Ptr& a, const Ptr& b) { return a->iID < b->iID; });
    for (const Ptr& row : **rows) {
        const auto pieces = Split(Need(row->sEventParam, "EventParam"), ';');
        if (pieces.size() != 2) continue;
        const float distance = ParseFloat(pieces[1]);
        // The comparison is strict: with cells "7;100" and "7;250" in ID order, a length of 100
        // skips the first and returns the second with 250.
        if (distance > length) return {row, distance};
    }
    return {nullptr, 0.0f};
}

// All four stores hold row pointers, so one left out here would keep serving rows of the previous
// load.
void CSVCicConfig::CustomClear() {
    m_CicConfigDicType1.Clear();
    m_CicConfigDicType2.Clear();
    m_CicConfigType3 = nullptr;
    m_CicConfigDicType4.Clear();
}

void CSVCicConfig::CustomProcess(int32_t, const Ptr& row) {
    switch (row->iMonitoringEvent) {
        case 1: m_CicConfigDicType1.Add(ParseInt(Need(row->sEventParam, "EventParam")), row); break;
        case 2: m_CicConfigDicType2.Add(ParseInt(Need(row->sEventParam, "EventParam")), row); break;
        case 3: m_CicConfigType3 = row; break;
        case 4:
            // Only the first piece is parsed here, so "7;250" is filed under 7 and its distance is
            // read at lookup. Several rows may share a dungeon.
            AppendTo(m_CicConfigDicType4, ParseInt(Split(Need(row->sEventParam, "EventParam"), ';')[0]), row);
            break;
        // Rows with another event value join none of these stores.
        default: break;
    }
}

CSV_TABLE_BINDING(CSVCicConfig) {
    // Scripts get the stores as well as the lookups, so a change to a store's name or type reaches
    // them too.
    cls.StaticField("m_CicConfigDicType1", &CSVCicConfig::m_CicConfigDicType1)
        .StaticField("m_CicConfigDicType2", &CSVCicConfig::m_CicConfigDicType2)
        .StaticField("m_CicConfigType3", &CSVCicConfig::m_CicConfigType3)
        .StaticField("m_CicConfigDicType4", &CSVCicConfig::m_CicConfigDicType4)
        .StaticFunction<&CSVCicConfig::GetConfigIdByType1>("GetConfigIdByType1")
        .StaticFunction<&CSVCicConfig::GetConfigIdByType2>("GetConfigIdByType2")
        .StaticFunction<&CSVCicConfig::GetConfigIdByType3>("GetConfigIdByType3")
        .StaticFunction<&CSVCicConfig::GetConfigIdByType4>("GetConfigIdByType4");
}

}  // namespace game::CSV
