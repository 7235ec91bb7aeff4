/*
 * Describes star gates, each row naming the gate and galaxy it connects to.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// iConnectedStargate and iConnectedGalaxy are plain ints, not row pointers, so code has to look up
// the far end itself.
#define CSVGalaxyPortalConfig_COLUMNS(C, K) \
    C(i, StargateID)                        \
    C(i, Name)                              \
    C(i, ConnectedStargate)                 \
    C(i, ConnectedGalaxy)                   \
    C(s, IconPath)                          \
    C(s, ModelPath)                         \
    C(f, ModelSize)                         \
    C(iList, Coordinate)                    \
    C(i, TransmitEffectID)

// One star gate.
class CSVGalaxyPortalConfig : public ConfigTable<CSVGalaxyPortalConfig> {
    CSV_TABLE(CSVGalaxyPortalConfig)
};

}  // namespace game::CSV
