/*
 * Describes items and replaces the plain row loading with its own, because the Source column is
 * listed under two types.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// C(i, Source) and C(iList, Source) give the separate members iSource and iListSource, so both
// readings stay available. Renaming the column means changing both entries and the name passed in
// LoadRow.
#define CSVItemNewConfig_COLUMNS(C, K) \
    C(i, ItemID)                       \
    C(i, ItemName)                     \
    C(i, Desc)                         \
    C(i, Source)                       \
    C(s, IconPath)                     \
    C(i, Quality)                      \
    C(i, ItemType)                     \
    C(i, TypeName)                     \
    C(s, Parameter)                    \
    C(iList, Source)                   \
    C(i, MaxCount)                     \
    C(i, Usable)                       \
    C(i, ShowAble)                     \
    C(i, UseLevel)                     \
    C(i, CarryLeaveBattle)             \
    C(i, LimitFlag)                    \
    C(i, GetLimit)                     \
    C(s, Overflow)                     \
    C(i, Load)                         \
    C(i, Sort)                         \
    C(i, Sound)

// One kind of item.
class CSVItemNewConfig : public ConfigTable<CSVItemNewConfig> {
    CSV_TABLE(CSVItemNewConfig)

    // "Source" is read once as an int and once as an int list (ColumnReadTwice.h).
    static void LoadRow(lua_State* L, int index, CSVItemNewConfig& row);
};

}  // namespace game::CSV
