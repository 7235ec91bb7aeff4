/*
 * Declares the columns of the game function table; the class relies on the shared table base and
 * adds no state of its own.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Column names keep their case in the members: mode gives imode and tips gives sListtips, unlike
// the capitalised names around them, such as iType.
#define CSVFuncModuleConfig_COLUMNS(C, K) \
    C(i, ID)                              \
    C(i, LevelUnlock)                     \
    C(i, StageUnlock)                     \
    C(i, Type)                            \
    C(i, Text)                            \
    C(i, Num)                             \
    C(i, ReNum)                           \
    C(i, ReType)                          \
    C(i, Name)                            \
    C(i, mode)                            \
    C(s, TransitFunc)                     \
    C(i, TransitParam)                    \
    C(i, MultiParam)                      \
    C(iList, DropPreview)                 \
    C(i, IsManual)                        \
    C(fList, BtnPos)                      \
    C(sList, tips)

// One game function (a screen or feature with an entry button).
class CSVFuncModuleConfig : public ConfigTable<CSVFuncModuleConfig> {
    CSV_TABLE(CSVFuncModuleConfig)
};

}  // namespace game::CSV
