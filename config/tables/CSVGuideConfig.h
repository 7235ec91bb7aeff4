/*
 * Describes tutorial steps and keeps a static index from check group to steps. Clearing empties
 * that index, and each loaded row is then appended to it, so a lookup sees only rows processed
 * since the last clear.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Two pairs of columns are easy to mix up. Check, not Group, is the key of the index, and Order,
// not Order1, picks the step. A row with Check 3, Group 8 and Order 2 is found by
// GetConfgByGroup(3, 2), not by GetConfgByGroup(8, 2).
#define CSVGuideConfig_COLUMNS(C, K) \
    C(i, ID)                         \
    C(i, Description)                \
    C(i, Check)                      \
    C(i, Group)                      \
    C(i, GuideType)                  \
    C(i, Sync)                       \
    C(i, Order1)                     \
    C(i, Role)                       \
    C(i, RoleName)                   \
    C(iList, RoleShifting)           \
    C(i, Bangs)                      \
    C(i, ShowType)                   \
    C(i, ShowFinger)                 \
    C(iList, HollowDir)              \
    C(i, HollowType)                 \
    C(s, HollowParam)                \
    C(i, ViewType)                   \
    C(f, Delay)                      \
    C(i, CameraScale)                \
    C(i, HollowShape)                \
    C(f, HollowOffsetX)              \
    C(f, HollowOffsetY)              \
    C(f, HollowOutSizeX)             \
    C(f, HollowOutSizeY)             \
    C(i, ShowArt)                    \
    C(i, TriggerCondition)           \
    C(iList, TriggerParam)           \
    C(iList, TriggerLimitLevel)      \
    C(i, IsTriggerLimitGroup)        \
    C(i, TriggerLimitGroup)          \
    C(i, Order)                      \
    C(i, FinishCondition)            \
    C(iList, FinishParam)            \
    C(i, NextID)                     \
    C(i, Nextface)                   \
    C(i, ShowInterface)              \
    C(i, InterfaceName)              \
    C(i, ServerSave)                 \
    C(i, Server)                     \
    C(i, TriggerOff)                 \
    C(iList, GuideIds)               \
    C(i, ShowProgress)               \
    C(i, CallLua)                    \
    C(i, ResponseType)               \
    C(i, ResponseParam)              \
    C(i, PauseGame)

// One step of the tutorial guide.
class CSVGuideConfig : public ConfigTable<CSVGuideConfig> {
    CSV_TABLE(CSVGuideConfig)

public:
    // The first step, in load order, of the check group with that Order; null when none.
    static Ptr GetConfgByGroup(int32_t check, int32_t order);

private:
    // Without this, steps of an earlier load would stay ahead of the new ones and be returned
    // first.
    static void CustomClear();
    // Drops the key, since the group is read from the row.
    static void CustomProcess(int32_t key, const Ptr& row);
    // Does not check for duplicates: two steps with equal iCheck and iOrder both stay in the list,
    // and the lookup returns the earlier one.
    static void OnProcessing(const Ptr& row);

    // Check group to its steps in load order.
    static inline Dictionary<int32_t, ListPtr> CheckConfig;
};

}  // namespace game::CSV
