/*
 * Groups the rows by game type so that a rank lookup scans the tiers of one type only.
 * CustomProcess calls Add2Dict on each row, and CustomClear drops the groups.
 */
#include "config/tables/CSVRankConfig.h"

#include "config/RowLists.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

void CSVRankConfig::Add2Dict() {
    HOTFIX_HOOK(methods::CSVRankConfig::Add2Dict, void, this);
    // shared_from_this needs a row already owned by a shared_ptr. Each call appends, so a second
    // call lists the row twice.
    AppendTo(m_TypeDataDict, iGameType, shared_from_this());
}

CSVRankConfig::Ptr CSVRankConfig::GetConfigByTypeAndRank(int32_t type, int32_t rank) {
    HOTFIX_HOOK(methods::CSVRankConfig::GetConfigByTypeAndRank, CSVRankConfig::Ptr, type, rank);
    const ListPtr tiers = Lookup(m_TypeDataDict, type);
    if (!tiers) return nullptr;
    for (const Ptr& tier : *tiers) {
        // Both ends count: with tiers 1 to 10 and 10 to 20, rank 10 gets the one loaded first.
        if (tier->iPlayerRankMin <= rank && rank <= tier->iPlayerRankMax) return tier;
    }
    return nullptr;
}

void CSVRankConfig::CustomClear() { m_TypeDataDict.Clear(); }

void CSVRankConfig::CustomProcess(int32_t, const Ptr& row) { row->Add2Dict(); }

CSV_TABLE_BINDING(CSVRankConfig) {
    cls.Method<&CSVRankConfig::Add2Dict>("Add2Dict")
        .StaticFunction<&CSVRankConfig::GetConfigByTypeAndRank>("GetConfigByTypeAndRank");
}

}  // namespace game::CSV
