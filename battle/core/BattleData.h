#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/AirShipInfo.h"
#include "battle/core/EBattleType.h"
#include "battle/core/EFreedomSubType.h"
#include "battle/core/EPVPBattleType.h"
#include "battle/core/MultiPlayerInfo.h"
#include "battle/core/SuperWeaponInfo.h"
#include "battle/core/VirtualPlayerInfo.h"
#include "core/util/Dictionary.h"
#include "protocol/messages/common.pb.h"

namespace game {

// Everything a battle starts from. It owns every record it holds; the battle
// and a kept snapshot share it, so records stay valid while either runs.
class BattleData {
public:
    BattleData() = default;
    BattleData(const BattleData&) = delete;
    BattleData& operator=(const BattleData&) = delete;

    // The dungeon (chapter) row; 22222 for the ship-against-ship modes.
    int32_t DungeonID = 0;
    // Multiplayer rooms: the robot id of the monster side.
    int32_t FreeBattleId = 0;
    // Arena: the opponent's id as the server sends it.
    std::string EnemyPlayerId;
    // The last main ship of the Defense side that the conversion met.
    AirShipInfo* SelfMainAirShipInfo = nullptr;
    AirShipInfo* EnemyMainAirShipInfo = nullptr;
    // Every ship that starts on the field, both sides, in conversion order.
    AirShipInfoList AirShipInfos;
    // Reinforcements that may be called in later.
    AirShipInfoList AidShipInfos;
    std::vector<std::unique_ptr<VirtualPlayerInfo>> VirtualPlayerInfos;
    // The super weapons of the starting ships, in the modes that collect them;
    // the ships own them.
    std::vector<SuperWeaponInfo*> SuperWeaponInfos;
    Dictionary<int64_t, std::unique_ptr<MultiPlayerInfo>> multiPlayerInfos;
    int32_t MileAge = 0;
    int32_t SurplusPickNum = 0;
    int32_t MyMaxAirShipCnt = 0;
    int32_t MyPVPRank = 0;
    int32_t PVPFightType = 0;
    // 0 for a real player.
    int32_t EnemyRoboId = 0;
    int32_t BossId = 0;
    std::string EnemyPlayerName;
    int64_t startPlayerID = 0;
    EBattleType battleType = EBattleType::None;
    EPVPBattleType pvpBattleType = EPVPBattleType::None;
    EFreedomSubType subType = EFreedomSubType::Normal;
    // Galaxy fights: 1 enemy fleet, 2 star port, 3 planet; 0 otherwise.
    int32_t GalaxyBattleType = 0;
    int64_t GalaxyPlayerId = 0;
    int64_t GalaxyEnemyId = 0;
    int32_t PortId = 0;
    std::unique_ptr<pb::ProtoBattlePlayerInfo> BattlePlayerInfo;
    int32_t OtherEnergyPrepareCostRate = 0;
    // Battle-sun monster fights: the monster row and its map serial.
    int32_t monsterId = 0;
    int64_t monsterSrlId = 0;
    int64_t roomId = 0;
};

}  // namespace game
