#include "config/tables/CSVAdvertisementChannelConfig.h"

#include "core/lua/DictionaryTraits.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVAdvertisementChannelConfig) {
    cls.StaticFunction("GetAllConfig", &CSVAdvertisementChannelConfig::GetAllConfig);
}

}  // namespace game::CSV
