/*
 * Declares the tutorial steps as plain column values, with no parsing or lookup of their own.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// CameraId is text in this table, whereas the ship table's CameraID is an integer. Spellings such
// as MoniterEventType become part of the member names.
#define CSVBattleGuideConfig_COLUMNS(C, K) \
    C(i, ID)                               \
    C(i, MoniterEventType)                 \
    C(s, MoniterEventParam)                \
    C(s, CameraId)                         \
    C(i, BgmId)                            \
    C(i, TriggerType)                      \
    C(s, TriggerParam)                     \
    C(i, Role)                             \
    C(i, RoleName)                         \
    C(iList, RoleShifting)                 \
    C(i, Description)                      \
    C(i, NextID)

// One step of the battle tutorial.
class CSVBattleGuideConfig : public ConfigTable<CSVBattleGuideConfig> {
    CSV_TABLE(CSVBattleGuideConfig)
};

}  // namespace game::CSV
