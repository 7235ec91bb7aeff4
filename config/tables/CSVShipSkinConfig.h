/*
 * Lists the columns of a ship skin row and adds no lookup by MainShip.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Mod and UIMod are single numbers, whereas SubshipMod, SubshipUIMod and TowerMod are lists of
// text. UnlockCost is raw text too, and none of these is parsed here.
#define CSVShipSkinConfig_COLUMNS(C, K) \
    C(i, Id)                            \
    C(i, MainShip)                      \
    C(i, Quality)                       \
    C(i, Name)                          \
    C(i, Mod)                           \
    C(i, UIMod)                         \
    C(sList, SubshipMod)                \
    C(sList, SubshipUIMod)              \
    C(sList, TowerMod)                  \
    C(s, Icon)                          \
    C(s, TeamIconPath)                  \
    C(i, Item)                          \
    C(s, UnlockCost)                    \
    C(i, GetWay)                        \
    C(i, Sort)

// One ship skin.
class CSVShipSkinConfig : public ConfigTable<CSVShipSkinConfig> {
    CSV_TABLE(CSVShipSkinConfig)
};

}  // namespace game::CSV
