#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/CardInfo.h"
#include "battle/core/EFactionType.h"
#include "battle/core/EShipTactics.h"
#include "battle/core/FortInfo.h"
#include "battle/core/MechaInfo.h"
#include "battle/core/OutsideAttrData.h"
#include "battle/core/SuperWeaponInfo.h"

namespace game {

struct AirShipInfo;
using AirShipInfoList = std::vector<std::unique_ptr<AirShipInfo>>;

// One ship of a battle's setup: a mother ship, a sub-ship or a reinforcement.
// It owns its sub-ships and super weapons; a sub-ship shares its mother ship's
// attribute store.
struct AirShipInfo {
    std::string Name;
    // The ship's serial on the server; 0 for sub-ships.
    int64_t ShipSeverSrl = 0;
    int32_t ShipID = 0;
    int32_t SkinID = 0;
    int32_t Attack = 0;
    int32_t MaxHp = 0;
    int32_t Hp = 0;
    int32_t MaxShield = 0;
    int32_t Shield = 0;
    int32_t ShieldRecover = 0;
    std::shared_ptr<OutsideAttrData> AttrData;
    // The fighter serial in the battle, written by the registry when it spawns the ship.
    uint32_t Srl = 0;
    bool IsMain = false;
    // The formation slot; for a sub-ship its index under the mother ship.
    int32_t PosIndex = 0;
    EFactionType FactionType = EFactionType::None;
    std::vector<FortInfo> FortList;
    std::vector<CardInfo> CardList;
    // In ascending Position.
    std::vector<MechaInfo> MechaInfos;
    std::vector<std::unique_ptr<SuperWeaponInfo>> SuperWeaponInfos;
    AirShipInfoList SubAirShips;
    // 0 for robots and monster sides.
    int64_t PlayerId = 0;
    bool nomalAttack = true;
    int32_t ShipType = 0;
    int32_t ForceType = 0;
    EShipTactics Tactics = EShipTactics::Free;
    // The server serial of the ship to follow under Follow.
    int64_t TacticsFollowShipSrl = 0;
    int32_t MechaNum = 0;
};

}  // namespace game
