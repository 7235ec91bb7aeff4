/*
 * Builds the player records that meet in a galaxy battle, each holding one armed ship. A fleet
 * starts from the sample chapter's main ship and has its weapons replaced; the rival is that same
 * record with lower numbers, so a change to the fleet's ship or weapons also reaches the rival.
 * The port guard starts from an empty ship, so everything it needs is set here.
 */
#include "tools/devserver/SampleGalaxyFleets.h"

#include <initializer_list>
#include <utility>

#include "tools/devserver/SampleChapter.h"

namespace devserver {
namespace {

using namespace game;

// The ship-hitting equipment of the sample tables.
constexpr int32_t kShipCannon = 11;
constexpr int32_t kShipLaser = 12;

// The guard's ship and its one turret.
constexpr int32_t kGuardShip = 1002, kGuardTurret = 2011;
constexpr int64_t kPortGuard = 900;

// Clears the attributes first, so a ship copied from another record does not keep old values
// beside the new ones.
void SetCombatNumbers(pb::ProtoBattleShipInfo& ship, float hp, float shield) {
    ship.allAttrs().clear();
    // Hp, shield, attack, and the shell, laser and explosive damage (10000 is neutral).
    for (const auto& [type, value] : {std::pair{150, hp}, std::pair{250, shield}, std::pair{300, 200.0f},
                                      std::pair{400, 10000.0f}, std::pair{410, 10000.0f}, std::pair{440, 10000.0f}}) {
        pb::PBAttrValue attr;
        attr.SetType(type);
        attr.SetValue(value);
        ship.allAttrs().push_back(attr);
    }
}

void Arm(pb::ProtoBattleShipInfo& ship, std::initializer_list<std::pair<int32_t, int32_t>> turrets) {
    ship.fortInfos().clear();
    for (const auto& [fortId, equipId] : turrets) {
        pb::ProtoFortInfo fort;
        fort.SetFortId(fortId);
        pb::ProtoShipEquipInfo& equip = fort.MutableEquipInfo();
        equip.SetEquipId(equipId);
        equip.SetUnlock(true);
        // The size is read before the push, so positions count from 0 in list order: the fleet's
        // three turrets get 0, 1 and 2.
        equip.SetPosition(static_cast<int32_t>(ship.fortInfos().size()));
        ship.fortInfos().push_back(fort);
    }
}

}  // namespace

pb::ProtoBattlePlayerInfo GalaxyFleetPlayer(int64_t playerId, const std::string& name) {
    pb::ProtoBattlePlayerInfo player;
    player.SetPlayerId(playerId);
    player.SetPlayerName(name);
    player.SetMaxShipCnt(1);
    pb::ProtoBattleShipInfo ship = SampleMainShip();
    // The serial is derived from the player, so two fleets in one battle differ: player 1 gets 10,
    // player 2 gets 20.
    ship.SetShipSrl(playerId * 10);
    Arm(ship, {{2001, kShipCannon}, {2002, kShipCannon}, {2003, kShipLaser}});
    player.shipInfos().push_back(ship);
    return player;
}

pb::ProtoBattlePlayerInfo RivalFleetPlayer(int64_t playerId, const std::string& name) {
    pb::ProtoBattlePlayerInfo rival = GalaxyFleetPlayer(playerId, name);
    SetCombatNumbers(rival.shipInfos().front(), 10000.0f, 2500.0f);
    return rival;
}

pb::ProtoBattlePlayerInfo PortGuardPlayer() {
    pb::ProtoBattlePlayerInfo guard;
    guard.SetPlayerId(kPortGuard);
    guard.SetPlayerName("port guard");
    guard.SetMaxShipCnt(1);
    pb::ProtoBattleShipInfo ship;
    ship.SetShipId(kGuardShip);
    ship.SetMainShip(true);
    ship.SetPosition(1);
    ship.SetLevel(1);
    ship.SetShipSrl(kPortGuard);
    SetCombatNumbers(ship, 6000.0f, 1000.0f);
    Arm(ship, {{kGuardTurret, kShipCannon}});
    guard.shipInfos().push_back(ship);
    return guard;
}

}  // namespace devserver
