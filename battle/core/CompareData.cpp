/*
 * Collects one pooled record per ship under its server serial and converts the collection into
 * messages. AddShip stores a record only after it has been filled, so ToProto and Clear do not
 * meet a ship whose setup failed. The collection holds the records until Clear hands them back.
 */
#include "battle/core/CompareData.h"

#include <exception>

#include <fmt/format.h>

#include "battle/core/AirShipInfo.h"
#include "battle/core/CompareShipAttr.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/IBattleCheckUnits.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Data = BattleDataCheckManager::CompareData;

void Data::AddShip(const AirShipInfo& airShipInfo, IBattleCheckUnits& units) {
    HOTFIX_HOOK(methods::CompareData::AddShip, void, this, airShipInfo, units);
    // Tested before a record is spawned, so a duplicate leaves nothing to give back.
    if (m_AllCompareData.ContainsKey(airShipInfo.ShipSeverSrl)) {
        Log::err(
            fmt::format("BattleDataCheck: two Defense ships have the server serial {0}; the second is not compared",
                        airShipInfo.ShipSeverSrl));
        return;
    }
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    auto* ship = pools.SpawnClass<CompareShipAttr>();
    // A failure is contained to this ship: the caller sees no standard exception and can go on
    // adding others.
    try {
        ship->Init(airShipInfo, units);
    } catch (const std::exception& error) {
        // The record goes home with whatever the units handed it before they failed.
        Log::err(fmt::format("BattleDataCheck: ship {0} is not compared, its values failed: {1}",
                             airShipInfo.ShipSeverSrl, error.what()));
        // The record is not in the dictionary yet, so Clear would not find it; it has to be
        // returned here.
        pools.DespawnClass(ship);
        return;
    }
    m_AllCompareData.Add(airShipInfo.ShipSeverSrl, ship);
}

std::vector<pb::ProtoCompareShipAttr> Data::ToProto() const {
    HOTFIX_HOOK(methods::CompareData::ToProto, std::vector<pb::ProtoCompareShipAttr>, const_cast<Data*>(this));
    std::vector<pb::ProtoCompareShipAttr> ships;
    ships.reserve(static_cast<size_t>(m_AllCompareData.Count()));
    for (const CompareShipAttr* ship : m_AllCompareData.Values()) {
        ships.push_back(ship->ToProto());
    }
    return ships;
}

void Data::Clear() {
    HOTFIX_HOOK(methods::CompareData::Clear, void, this);
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    for (CompareShipAttr* ship : m_AllCompareData.Values()) {
        pools.DespawnClass(ship);
    }
    // Emptied only after the loop, which reads the pointers from this dictionary.
    m_AllCompareData.Clear();
}

}  // namespace game
