/*
 * Describes the skill tree as flat rows, with no tree built in memory. A node refers to another
 * through the ints iFrontID and iFrontLevel, so following the tree means looking rows up.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// IconPath is the only text column and the two positions are the only floats; Parameter and
// Parameter2 give two separate int members.
#define CSVGalaxySkillConfig_COLUMNS(C, K) \
    C(i, Id)                               \
    C(i, Colour)                           \
    C(i, Label)                            \
    C(i, Name)                             \
    C(i, Dec)                              \
    C(i, MaxLevel)                         \
    C(s, IconPath)                         \
    C(i, ConsumeType)                      \
    C(f, PositionX)                        \
    C(f, PositionY)                        \
    C(i, FrontID)                          \
    C(i, FrontLevel)                       \
    C(i, Type)                             \
    C(i, BUFF)                             \
    C(i, Condition)                        \
    C(i, Parameter)                        \
    C(i, Parameter2)                       \
    C(i, Magnification)

// One node of the galaxy skill tree.
class CSVGalaxySkillConfig : public ConfigTable<CSVGalaxySkillConfig> {
    CSV_TABLE(CSVGalaxySkillConfig)
};

}  // namespace game::CSV
