#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVAdvertisementChannelConfig_COLUMNS(C, K) \
    C(i, ID)                                        \
    C(i, placeId)                                   \
    C(s, placeParm)                                 \
    C(i, adChannel)

// One advert placement.
class CSVAdvertisementChannelConfig : public ConfigTable<CSVAdvertisementChannelConfig> {
    CSV_TABLE(CSVAdvertisementChannelConfig)

public:
    // The table's own dictionary: emptied and refilled by every load.
    static Dictionary<int32_t, Ptr>& GetAllConfig() { return m_ConfigDic; }
};

}  // namespace game::CSV
