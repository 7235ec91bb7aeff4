#pragma once

// Battle data written in a test: ships with their numbers, sides, slots and sub-ships,
// on the kit's map. KitWorldRows() holds the design rows the kit's battles stand on; a
// test adds or replaces rows for what it checks.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleData.h"
#include "battle/core/MultiPlayerInfo.h"

namespace game::battletest {

// Map 1: field and activity range (-500,-300)..(500,300); formation grids of 3 columns
// and 4 rows (expanded 16 by 17), the defender's slot 0 at (0,-200), the attacker's at
// (0,200), 20 apart; the defender faces 0 degrees (up), the attacker 180.
// Ship 100: a 1;1 mother ship, circle shape of radius 2, collision circle 3, asset 900,
// two sub-ship slots (rows 200 and 201); it turns at 90 degrees per second, cruises at 5,
// approaches and circles at 10, starts circling at 40 and circles between 30 and 50 in
// steps of 20 degrees, with alarm checker 1 (3 bullets within 30, checked every 500 ms). Ships 110 and 111: the
// sub-ships' own rows. Sub-ship rows 200 and 201: half the mother ship's hp and shield, 6 units right or left. Asset
// 900: buff-effect scale 2 (a shield radius of 13).
inline const char* const kMapRows =
    "{ [1] = Row{ MapID = 1, FieldRange = '-500#-300;500#300', DefenerGrid = { 0, -200, 20, -20 },"
    "  AttackerGrid = { 0, 200, 20, 20 }, Grid = { 0, -260, 20, -20 }, DefenerAngle = 0, AttackerAngle = 180 } }";
// A bounce lasts MoveSpeed x 100 ms.
inline const char* const kGlobalParams =
    "{ Row{ ID = 1, Type = 3, Key = 'MainGridNum', Value = '3;4' },"
    "  Row{ ID = 2, Type = 3, Key = 'CBARangeParam', Value = '1;1' },"
    "  Row{ ID = 3, Type = 3, Key = 'BattleSpeedScale', Value = '0;1;2;4' },"
    "  Row{ ID = 4, Type = 1, Key = 'PvPVelocityConvertTimeParam', Value = '100' } }";
inline const char* const kAlarmRows = "{ [1] = Row{ ID = 1, ViewRange = 30, AlarmNum = 2, CheckInterval = 500 } }";
inline const char* const kShipRows =
    "{ [100] = Row{ Id = 100, ShipMode = 900, LogicSize = '1;1', Shape = 1, ShapeParam = { 2 },"
    "  ColliderShape = { 3 }, Subship = { '0#200', '0#201' }, SelfAngleSpeed = 90, GlobalSpeed = 10, Speed = 5,"
    "  CircleRange = 40, CircleRangeMin = 30, CircleRangeMax = 50, CircleRangeInterval = 20, CollideVelocityScale = 2,"
    "  CheckerId = 1 },"
    "  [110] = Row{ Id = 110, ShipMode = 900, LogicSize = '1;1', Shape = 1, ShapeParam = { 1 }, ColliderShape = { 1 } "
    "},"
    "  [111] = Row{ Id = 111, ShipMode = 900, LogicSize = '1;1', Shape = 1, ShapeParam = { 1 }, ColliderShape = { 1 } "
    "} }";
inline const char* const kSubShipRows =
    "{ [200] = Row{ Id = 200, Pos = { 6, 0, 0 }, HpScale = 5000, ShieldScale = 5000 },"
    "  [201] = Row{ Id = 201, Pos = { -6, 0, 0 }, HpScale = 5000, ShieldScale = 5000 } }";
inline const char* const kAssetRows = "{ [900] = Row{ ConfigID = 900, BuffEffectScale = 2 } }";

class ScriptedBattle {
public:
    ScriptedBattle() : data(std::make_shared<BattleData>()) {}

    // A mother ship; its sub-ships follow with AddSubShip.
    AirShipInfo& AddShip(EFactionType faction, int32_t posIndex, int32_t hp, int32_t shield, int64_t playerId = 0,
                         int32_t shipId = 100) {
        auto& info = *data->AirShipInfos.emplace_back(std::make_unique<AirShipInfo>());
        info.ShipID = shipId;
        info.ShipSeverSrl = static_cast<int64_t>(data->AirShipInfos.size()) * 1000;
        info.FactionType = faction;
        info.PosIndex = posIndex;
        info.MaxHp = info.Hp = hp;
        info.MaxShield = info.Shield = shield;
        info.PlayerId = playerId;
        info.IsMain = data->AirShipInfos.size() <= 2;
        info.Name = "ship";
        return info;
    }

    // A player of the battle, so the fight statistics keep a record of its ships.
    void AddPlayer(int64_t playerId, EFactionType faction, bool leader = true) {
        auto player = std::make_unique<MultiPlayerInfo>();
        player->playerId = playerId;
        player->factionType = faction;
        player->leader = leader;
        data->multiPlayerInfos.Add(playerId, std::move(player));
    }

    // A sub-ship in the mother ship's slot (its index in the row's sub-ship list).
    static AirShipInfo& AddSubShip(AirShipInfo& mother, int32_t slot, int32_t shipId = 110) {
        auto& info = *mother.SubAirShips.emplace_back(std::make_unique<AirShipInfo>());
        info.ShipID = shipId;
        info.PosIndex = slot;
        info.FactionType = mother.FactionType;
        info.PlayerId = mother.PlayerId;
        return info;
    }

    std::shared_ptr<BattleData> data;
};

}  // namespace game::battletest
