/*
 * Defines the columns of crew members and a row class that adds no lookup of its own, so finding
 * crew by type or quality means going over the rows.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// AttrId is a list of texts here, unlike the integer AttrId of CSVCrewAttrConfig, so the two
// cannot be compared directly. Salvage and Addeditem are also unparsed text.
#define CSVCrewConfig_COLUMNS(C, K) \
    C(i, ID)                        \
    C(i, Type)                      \
    C(i, TypeGroup)                 \
    C(i, Name)                      \
    C(s, Icon)                      \
    C(i, UiMode)                    \
    C(i, Quality)                   \
    C(s, Salvage)                   \
    C(i, Attack)                    \
    C(i, AttrValue)                 \
    C(sList, AttrId)                \
    C(i, Hp)                        \
    C(i, Shield)                    \
    C(i, LevelGroup)                \
    C(i, EntryNum)                  \
    C(i, EntryGroup)                \
    C(i, Weight)                    \
    C(i, Effect)                    \
    C(iList, Signature)             \
    C(i, Drop)                      \
    C(s, Addeditem)

// One crew member.
class CSVCrewConfig : public ConfigTable<CSVCrewConfig> {
    CSV_TABLE(CSVCrewConfig)
};

}  // namespace game::CSV
