/*
 * Finds the ship id at a given position in a level's enemy squad or reinforcement list. As rows
 * load, AddShipIds takes the id out of each list entry and stores it in one of two static
 * dictionaries, which the getters read back. Loading and lookup build their keys with the same
 * function, so a change to the key format reaches both.
 */
#include "config/tables/CSVFreedomBattleDungeon.h"

#include "config/CellText.h"
#include "core/util/Arithmetic.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

// Packs two numbers into one key: level 3 and position 2 give 3 * 65536 + 2 = 196610. Keys stay
// distinct as long as the position lies in 0 to 65535 and the level fits in the upper 16 bits.
int32_t CSVFreedomBattleDungeon::FormatAirShipIdDicKey(int32_t robotID, int32_t index) {
    HOTFIX_HOOK(methods::CSVFreedomBattleDungeon::FormatAirShipIdDicKey, int32_t, robotID, index);
    return WrapAdd(ShiftLeft(robotID, 16), index);
}

int32_t CSVFreedomBattleDungeon::GetRobotAirShipID(int32_t barrierID, int32_t index) {
    HOTFIX_HOOK(methods::CSVFreedomBattleDungeon::GetRobotAirShipID, int32_t, barrierID, index);
    // The position counts from 0, as the loop in AddShipIds does.
    return m_RobotAirShipIdDic.At(FormatAirShipIdDicKey(barrierID, index));
}

int32_t CSVFreedomBattleDungeon::GeAidAirShipID(int32_t barrierID, int32_t index) {
    HOTFIX_HOOK(methods::CSVFreedomBattleDungeon::GeAidAirShipID, int32_t, barrierID, index);
    return m_AidAirShipDic.At(FormatAirShipIdDicKey(barrierID, index));
}

// Both indexes must be emptied before a reload, or Add would meet the keys of the previous load.
void CSVFreedomBattleDungeon::CustomClear() {
    m_RobotAirShipIdDic.Clear();
    m_AidAirShipDic.Clear();
}

void CSVFreedomBattleDungeon::CustomProcess(int32_t, const Ptr& row) {
    AddRobotAirShipIdDic(*row);
    AddAidAirShipIdDic(*row);
}

void CSVFreedomBattleDungeon::AddRobotAirShipIdDic(const CSVFreedomBattleDungeon& row) {
    HOTFIX_HOOK(methods::CSVFreedomBattleDungeon::AddRobotAirShipIdDic, void, row);
    AddShipIds(m_RobotAirShipIdDic, row.iBarrierID, Need(row.sListEnemySquad, "EnemySquad"));
}

void CSVFreedomBattleDungeon::AddAidAirShipIdDic(const CSVFreedomBattleDungeon& row) {
    HOTFIX_HOOK(methods::CSVFreedomBattleDungeon::AddAidAirShipIdDic, void, row);
    AddShipIds(m_AidAirShipDic, row.iBarrierID, Need(row.sListReinforceShip, "ReinforceShip"));
}

// Keyed by the row's BarrierID column, not its Lua key: two rows of one level end the load.
void CSVFreedomBattleDungeon::AddShipIds(Dictionary<int32_t, int32_t>& index, int32_t barrierID,
                                         const std::vector<std::string>& cell) {
    HOTFIX_HOOK(methods::CSVFreedomBattleDungeon::AddShipIds, void, index, barrierID, cell);
    // An empty list adds no keys, so a lookup for that level then throws.
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // An entry "7#1205#1" yields 1205; the other parts are not stored.
        const int32_t shipId = ParseInt(PartAt(Split(cell[i], '#'), 1, cell[i]));
        index.Add(FormatAirShipIdDicKey(barrierID, static_cast<int32_t>(i)), shipId);
    }
}

CSV_TABLE_BINDING(CSVFreedomBattleDungeon) {
    cls.StaticFunction<&CSVFreedomBattleDungeon::GetRobotAirShipID>("GetRobotAirShipID")
        .StaticFunction<&CSVFreedomBattleDungeon::GeAidAirShipID>("GeAidAirShipID");
}

}  // namespace game::CSV
