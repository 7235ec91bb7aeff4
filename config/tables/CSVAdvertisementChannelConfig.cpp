/*
 * Binds the table to Lua and adds GetAllConfig, so scripts can reach every row.
 */
#include "config/tables/CSVAdvertisementChannelConfig.h"

#include "core/lua/DictionaryTraits.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVAdvertisementChannelConfig) {
    cls.StaticFunction<&CSVAdvertisementChannelConfig::GetAllConfig>("GetAllConfig");
}

}  // namespace game::CSV
