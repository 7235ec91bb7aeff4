/*
 * Keeps an extra index from required quality to row: CustomProcess fills it one row at a time,
 * GetByQuality reads it and CustomClear empties it.
 */
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

CSVMechaEntryConfig::Ptr CSVMechaEntryConfig::GetByQuality(int32_t quality) {
    HOTFIX_HOOK(methods::CSVMechaEntryConfig::GetByQuality, CSVMechaEntryConfig::Ptr, quality);
    const Ptr* row = m_QualityDic.Find(quality);
    return row ? *row : nullptr;
}

// Without this, rows of an earlier load would win over new ones, because TryAdd keeps the entry
// already present.
void CSVMechaEntryConfig::CustomClear() { m_QualityDic.Clear(); }

void CSVMechaEntryConfig::CustomProcess(int32_t, const Ptr& row) { m_QualityDic.TryAdd(row->iRequireQuality, row); }

CSV_TABLE_BINDING(CSVMechaEntryConfig) { cls.StaticFunction<&CSVMechaEntryConfig::GetByQuality>("GetByQuality"); }

}  // namespace game::CSV
