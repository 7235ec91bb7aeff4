/*
 * Defines the columns of crew attribute bonuses and a row class that adds no index by group or
 * attribute.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// AttrId is a single integer whose parameters sit in the AttrParm list. BgColor is a float list,
// so its components are not packed into one number.
#define CSVCrewAttrConfig_COLUMNS(C, K) \
    C(i, ID)                            \
    C(i, Group)                         \
    C(i, FilterShipType)                \
    C(i, FilterForce)                   \
    C(i, AttrId)                        \
    C(iList, AttrParm)                  \
    C(i, Step)                          \
    C(i, Weight)                        \
    C(i, Name)                          \
    C(i, Text)                          \
    C(iList, EquipCultivateId)          \
    C(i, AttrType)                      \
    C(fList, BgColor)

// One crew attribute bonus.
class CSVCrewAttrConfig : public ConfigTable<CSVCrewAttrConfig> {
    CSV_TABLE(CSVCrewAttrConfig)
};

}  // namespace game::CSV
