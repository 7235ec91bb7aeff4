/*
 * Maps each robot and fleet slot to a ship id. Loading a row runs AddRobotAirShipIdDic, which
 * writes one entry per fleet item; GetRobotAirShipID reads it back, and both build the key through
 * FormatAirShipIdDicKey.
 */
#include "config/tables/CSVRobotConfig.h"

#include "config/CellText.h"
#include "core/util/Arithmetic.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

int32_t CSVRobotConfig::FormatAirShipIdDicKey(int32_t robotID, int32_t index) {
    HOTFIX_HOOK(methods::CSVRobotConfig::FormatAirShipIdDicKey, int32_t, robotID, index);
    // The robot id sits above the low 16 bits: robot 2, slot 1 gives 2 * 65536 + 1 = 131073. The
    // slot must stay within 0 to 65535, or it runs into another robot's keys.
    return WrapAdd(index, ShiftLeft(robotID, 16));
}

int32_t CSVRobotConfig::GetRobotAirShipID(int32_t robotID, int32_t index) {
    HOTFIX_HOOK(methods::CSVRobotConfig::GetRobotAirShipID, int32_t, robotID, index);
    return m_RobotAirShipIdDic.At(FormatAirShipIdDicKey(robotID, index));
}

void CSVRobotConfig::CustomClear() { m_RobotAirShipIdDic.Clear(); }

void CSVRobotConfig::CustomProcess(int32_t, const Ptr& row) { AddRobotAirShipIdDic(*row); }

void CSVRobotConfig::AddRobotAirShipIdDic(const CSVRobotConfig& row) {
    HOTFIX_HOOK(methods::CSVRobotConfig::AddRobotAirShipIdDic, void, row);
    const auto& fleet = Need(row.sListRobotFleet, "RobotFleet");
    for (std::size_t index = 0; index < fleet.size(); ++index) {
        // The ship id is the second piece, so "7#501" yields 501. The slot is the entry's position
        // counted from 0, so reordering the cell moves the ships.
        const int32_t shipId = ParseInt(PartAt(Split(fleet[index], '#'), 1, fleet[index]));
        m_RobotAirShipIdDic.Add(FormatAirShipIdDicKey(row.iID, static_cast<int32_t>(index)), shipId);
    }
}

CSV_TABLE_BINDING(CSVRobotConfig) { cls.StaticFunction<&CSVRobotConfig::GetRobotAirShipID>("GetRobotAirShipID"); }

}  // namespace game::CSV
