/*
 * Collects constellation rows in load order and keeps a separate map of levels, which SetLv fills
 * independently of loading.
 */
#include "config/tables/CSVConstellationConfig.h"

#include "core/lua/DictionaryTraits.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

void CSVConstellationConfig::SetLv(int32_t id, int32_t lv) {
    HOTFIX_HOOK(methods::CSVConstellationConfig::SetLv, void, id, lv);
    // A later level for the same id overwrites the earlier one.
    Id2LvDic[id] = lv;
}

// Clearing Id2LvDic here as well would lose the levels written through SetLv.
void CSVConstellationConfig::CustomClear() { DataList.clear(); }

void CSVConstellationConfig::CustomProcess(int32_t, const Ptr& row) { DataList.push_back(row); }

CSV_TABLE_BINDING(CSVConstellationConfig) {
    cls.StaticFunction<&CSVConstellationConfig::SetLv>("SetLv").StaticField("Id2LvDic",
                                                                            &CSVConstellationConfig::Id2LvDic);
}

}  // namespace game::CSV
