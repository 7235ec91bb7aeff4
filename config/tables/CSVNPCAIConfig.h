/*
 * Lists the columns of a behaviour row and leaves storage and lookup to ConfigTable.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// TypeParam is kept as text; nothing here splits or checks it.
#define CSVNPCAIConfig_COLUMNS(C, K) \
    C(i, ID)                         \
    C(i, Type)                       \
    C(s, TypeParam)                  \
    C(i, WanderRange)                \
    C(i, FightView)                  \
    C(i, TrackView)                  \
    C(i, PatrolInterval)

// One behaviour setting of NPC fleets.
class CSVNPCAIConfig : public ConfigTable<CSVNPCAIConfig> {
    CSV_TABLE(CSVNPCAIConfig)
};

}  // namespace game::CSV
