#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVFactionDonateConfig_COLUMNS(C, K) \
    C(i, ID)                                 \
    C(s, Donate)                             \
    C(i, Reward)

// One donation step of a faction.
class CSVFactionDonateConfig : public ConfigTable<CSVFactionDonateConfig> {
    CSV_TABLE(CSVFactionDonateConfig)
};

}  // namespace game::CSV
