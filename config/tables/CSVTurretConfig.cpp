/*
 * Keeps two indexes over the same turret rows, one by ship and one by ship and then battery group.
 * CustomProcess adds each row to both, and CustomClear empties both. The greatest group comes from
 * the first index, the turrets of one group from the second.
 */
#include "config/tables/CSVTurretConfig.h"

#include "config/RowLists.h"
#include "platform/engine/Debug.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

int32_t CSVTurretConfig::GetAirShipTurretMaxGroup(int32_t airShipId) {
    HOTFIX_HOOK(methods::CSVTurretConfig::GetAirShipTurretMaxGroup, int32_t, airShipId);
    int32_t maxGroup = 0;
    if (const ListPtr* turrets = m_AirShipTurretDict.Find(airShipId)) {
        // Groups 1, 3 and 2 give 3. The result is a maximum, not a count, so groups below it may
        // have no turrets.
        for (const Ptr& turret : **turrets) maxGroup = std::max(maxGroup, turret->iBatteryGroup);
    }
    return maxGroup;
}

CSVTurretConfig::ListPtr CSVTurretConfig::GetTurretConfigsByGroupId(int32_t airShipId, int32_t groupId) {
    HOTFIX_HOOK(methods::CSVTurretConfig::GetTurretConfigsByGroupId, CSVTurretConfig::ListPtr, airShipId, groupId);
    if (const auto* groups = m_GroupTurretDict.Find(airShipId)) {
        if (const ListPtr* turrets = groups->Find(groupId)) return *turrets;
    }
    // An unknown ship and an unknown group of a known ship both end here.
    engine::Debug::LogErrorFormat("当前的炮台组未找到!  airShipId {0}  groupId  {1}", airShipId, groupId);
    return nullptr;
}

void CSVTurretConfig::CustomClear() {
    // Both indexes go together, or one would keep rows that the other has dropped.
    m_AirShipTurretDict.Clear();
    m_GroupTurretDict.Clear();
}

void CSVTurretConfig::CustomProcess(int32_t, const Ptr& row) {
    AddAirShipTurretDict(row);
    AddGroupTurretDict(row);
}

void CSVTurretConfig::AddAirShipTurretDict(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVTurretConfig::AddAirShipTurretDict, void, row);
    AppendTo(m_AirShipTurretDict, row->iShipId, row);
}

void CSVTurretConfig::AddGroupTurretDict(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVTurretConfig::AddGroupTurretDict, void, row);
    // Nothing else creates a ship's inner dictionary, so this indexing has to supply it for the
    // ship's first row.
    AppendTo(m_GroupTurretDict[row->iShipId], row->iBatteryGroup, row);
}

CSV_TABLE_BINDING(CSVTurretConfig) {
    cls.StaticFunction<&CSVTurretConfig::GetAirShipTurretMaxGroup>("GetAirShipTurretMaxGroup")
        .StaticFunction<&CSVTurretConfig::GetTurretConfigsByGroupId>("GetTurretConfigsByGroupId");
}

}  // namespace game::CSV
