/*
 * Makes the ship, attribute and plane records that a battle data check computes with. Each spawn
 * takes a record from the shared ObjectPoolManager, fills it through its own init call and returns
 * it as a raw pointer. The ship comes first, since the other two records are filled from ship
 * data.
 */
#include "app/ClientBattleCheckUnits.h"

#include <string>

#include "battle/units/AirShipData.h"
#include "battle/units/MechaAttrData.h"
#include "battle/units/ShipBattleAttrData.h"
#include "core/util/Exceptions.h"
#include "core/pool/ObjectPoolManager.h"

// The spawns hand out pooled records the caller owns, which a patch cannot make, so they
// carry no hooks.
namespace app {

game::ICompareShipData* ClientBattleCheckUnits::SpawnMotherShipData(uint32_t srl, int32_t shipId,
                                                                    const game::AirShipInfo& info) {
    auto& pools = game::BrennoAsset::ObjectPoolManager::Instance();
    auto* ship = pools.SpawnClass<game::AirShipCompareData>();
    // A failed init gives the record back to the pool before the throw, as the caller never
    // receives a pointer it could return.
    if (!ship->InitMotherShip(srl, shipId, info)) {
        pools.DespawnClass(ship);
        throw game::KeyNotFoundException("ship " + std::to_string(shipId) + " has no design rows");
    }
    return ship;
}

game::BattleAttrDataBase* ClientBattleCheckUnits::SpawnShipBattleAttrData(const game::ICompareShipData& shipData) {
    const auto* ship = dynamic_cast<const game::AirShipData*>(&shipData);
    // The type is tested before the spawn, so the throw leaves no record taken out of the pool.
    if (ship == nullptr) throw game::InvalidOperationException("the ship data is not an air ship's");
    auto* attrs = game::BrennoAsset::ObjectPoolManager::Instance().SpawnClass<game::ShipBattleAttrData>();
    attrs->Init(*ship);
    return attrs;
}

game::IComparePlaneAttrData* ClientBattleCheckUnits::SpawnPlaneAttrData(const game::MechaInfo& mechaInfo,
                                                                        const game::ICompareShipData& shipData) {
    auto* plane = game::BrennoAsset::ObjectPoolManager::Instance().SpawnClass<game::ComparePlaneAttrData>();
    plane->Init(mechaInfo, shipData);
    return plane;
}

}  // namespace app
