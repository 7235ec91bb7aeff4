/*
 * Lays out the columns of the faction type table and makes it a plain config table, with no load
 * hooks or lookups of its own.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The spelling IsOpne becomes part of the member name iIsOpne, so code has to use it as it stands.
// CampPosition is the single list column; the others hold one value or one text.
#define CSVFactionTypeConfig_COLUMNS(C, K) \
    C(i, Id)                               \
    C(i, Type)                             \
    C(i, Name)                             \
    C(i, Desc)                             \
    C(s, Icon)                             \
    C(s, ShipIcon)                         \
    C(s, Resource)                         \
    C(s, CampColor)                        \
    C(s, StarringColor)                    \
    C(s, Reward)                           \
    C(i, InitialSlot)                      \
    C(i, Location)                         \
    C(s, Reward1)                          \
    C(i, IsOpne)                           \
    C(fList, CampPosition)                 \
    C(i, PortID)

// One faction type: the key of a galaxy's Type and of a player's camp.
class CSVFactionTypeConfig : public ConfigTable<CSVFactionTypeConfig> {
    CSV_TABLE(CSVFactionTypeConfig)
};

}  // namespace game::CSV
