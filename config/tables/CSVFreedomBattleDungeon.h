#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVFreedomBattleDungeon_COLUMNS(C, K) \
    C(i, BarrierID)                           \
    C(i, BarrierName)                         \
    C(i, RoomId)                              \
    C(i, EnemyName)                           \
    C(i, IsHpBarshow)                         \
    C(sList, EnemySquad)                      \
    C(s, RobotPlanes)                         \
    C(sList, ReinforceShip)                   \
    C(i, VictoryCondition)                    \
    C(i, DefeatCondition)                     \
    C(iList, Dec)

// One free-battle level, with the ship ids of its enemy squad and reinforcements by position.
class CSVFreedomBattleDungeon : public ConfigTable<CSVFreedomBattleDungeon> {
    CSV_TABLE(CSVFreedomBattleDungeon)

public:
    // The robot ship id of "EnemySquad" entry `index`; KeyNotFoundException when there is none.
    static int32_t GetRobotAirShipID(int32_t barrierID, int32_t index);
    // The ship id of "ReinforceShip" entry `index`; KeyNotFoundException when there is none.
    static int32_t GeAidAirShipID(int32_t barrierID, int32_t index);

private:
    static int32_t FormatAirShipIdDicKey(int32_t robotID, int32_t index);
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    static void AddRobotAirShipIdDic(const CSVFreedomBattleDungeon& row);
    static void AddAidAirShipIdDic(const CSVFreedomBattleDungeon& row);
    // Part 1 of every entry of `cell`, under (barrierID, position).
    static void AddShipIds(Dictionary<int32_t, int32_t>& index, int32_t barrierID,
                           const std::vector<std::string>& cell);

    static inline Dictionary<int32_t, int32_t> m_RobotAirShipIdDic;
    static inline Dictionary<int32_t, int32_t> m_AidAirShipDic;
};

}  // namespace game::CSV
