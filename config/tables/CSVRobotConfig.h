#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVRobotConfig_COLUMNS(C, K) \
    C(i, ID)                         \
    C(i, GameType)                   \
    C(i, Name)                       \
    C(i, Head)                       \
    C(i, Frame)                      \
    C(i, InitialScoreMin)            \
    C(i, InitialScoreMax)            \
    C(s, RobotPlanes)                \
    C(sList, RobotFleet)             \
    C(i, FlagShipID)                 \
    C(i, ShowPower)                  \
    C(s, SingGirlID)

// One robot opponent, with the robot ship id of each fleet slot.
class CSVRobotConfig : public ConfigTable<CSVRobotConfig> {
    CSV_TABLE(CSVRobotConfig)

public:
    // The robot ship id of fleet slot `index`; KeyNotFoundException when the slot is not defined.
    static int32_t GetRobotAirShipID(int32_t robotID, int32_t index);

private:
    static int32_t FormatAirShipIdDicKey(int32_t robotID, int32_t index);
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    static void AddRobotAirShipIdDic(const CSVRobotConfig& row);

    static inline Dictionary<int32_t, int32_t> m_RobotAirShipIdDic;
};

}  // namespace game::CSV
