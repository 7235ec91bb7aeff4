/*
 * Declares the mine columns as a plain config table. It has no load hooks or indexes, so text
 * cells such as ResourceIncome and GalaxySkillLevel reach the reader unparsed.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Coordinate is a single text here, read as sCoordinate, whereas the galaxy table declares its
// Coordinate as fList; code written for one does not fit the other. NpcID is the single list
// column.
#define CSVGalaxyMineConfig_COLUMNS(C, K) \
    C(i, ID)                              \
    C(i, Name)                            \
    C(i, Dec)                             \
    C(i, Type)                            \
    C(i, MineLevel)                       \
    C(i, MiningNum)                       \
    C(i, DropID)                          \
    C(i, RefreshTime)                     \
    C(s, Coordinate)                      \
    C(s, IconPath)                        \
    C(s, MapIcon)                         \
    C(s, ModelPath)                       \
    C(f, ResourceSize)                    \
    C(f, IconSize)                        \
    C(i, Range)                           \
    C(i, MineRange)                       \
    C(s, ResourceIncome)                  \
    C(s, GalaxySkillLevel)                \
    C(i, BarrierID)                       \
    C(i, NpcRefresh)                      \
    C(i, StarWormsNum)                    \
    C(iList, NpcID)                       \
    C(i, MiningTime)

// One mine.
class CSVGalaxyMineConfig : public ConfigTable<CSVGalaxyMineConfig> {
    CSV_TABLE(CSVGalaxyMineConfig)
};

}  // namespace game::CSV
