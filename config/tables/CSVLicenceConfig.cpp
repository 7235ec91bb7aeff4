/*
 * Groups licence rows by iType while the table loads and returns a group through GetCfgsByType.
 * CustomClear empties the groups, so a reload does not append to old ones.
 */
#include "config/tables/CSVLicenceConfig.h"

#include "config/RowLists.h"
#include "core/lua/DictionaryTraits.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

CSVLicenceConfig::ListPtr CSVLicenceConfig::GetCfgsByType(int32_t typeID) {
    HOTFIX_HOOK(methods::CSVLicenceConfig::GetCfgsByType, CSVLicenceConfig::ListPtr, typeID);
    return Lookup(typeDic, typeID);
}

void CSVLicenceConfig::CustomClear() { typeDic.Clear(); }

void CSVLicenceConfig::CustomProcess(int32_t, const Ptr& row) { AppendTo(typeDic, row->iType, row); }

CSV_TABLE_BINDING(CSVLicenceConfig) {
    // Scripts get the dictionary itself as well as the lookup, so renaming either string breaks
    // scripts that use it.
    cls.StaticField("typeDic", &CSVLicenceConfig::typeDic)
        .StaticFunction<&CSVLicenceConfig::GetCfgsByType>("GetCfgsByType");
}

}  // namespace game::CSV
