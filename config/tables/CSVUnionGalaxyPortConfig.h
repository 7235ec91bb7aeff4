/*
 * Lays out a union star port row and its table class, with no index by port or level.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Port and level have their own columns beside ID, so one PortID can appear in several rows, one
// for each Level. BuildCost, RepairCost and ServiceCost are text, while Feature and InitialValue
// are integer lists. ModelSize and Size are separate floats; Radius is an integer.
#define CSVUnionGalaxyPortConfig_COLUMNS(C, K) \
    C(i, ID)                                   \
    C(i, PortID)                               \
    C(i, Type)                                 \
    C(i, Name)                                 \
    C(i, Dec)                                  \
    C(iList, Feature)                          \
    C(s, IconPath)                             \
    C(i, Level)                                \
    C(iList, InitialValue)                     \
    C(i, Power)                                \
    C(i, SkillGroup)                           \
    C(s, BuildCost)                            \
    C(s, RepairCost)                           \
    C(i, BarrierID)                            \
    C(i, Radius)                               \
    C(s, ModelPath)                            \
    C(f, ModelSize)                            \
    C(s, MapIcon)                              \
    C(s, Colour)                               \
    C(f, Size)                                 \
    C(i, Transition)                           \
    C(s, ServiceCost)

// One level of one union star port.
class CSVUnionGalaxyPortConfig : public ConfigTable<CSVUnionGalaxyPortConfig> {
    CSV_TABLE(CSVUnionGalaxyPortConfig)
};

}  // namespace game::CSV
