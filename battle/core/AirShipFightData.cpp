#include "battle/core/AirShipFightData.h"

#include "network/PlayerManager.h"

namespace game {

AirShipFightData::AirShipFightData(uint32_t shipSrl, int32_t shipConfigId, int32_t airShipId, bool isSubShip)
    : EntityFightData(shipSrl, shipConfigId),
      shipId(airShipId),
      subShip(isSubShip),
      beforePrepare(Player::PlayerManager::Instance().GetPrepare(airShipId)) {}

void AirShipFightData::SetEntityName(const BattleData&) { m_entityName = FightDataNames::ShipName(srl); }

int32_t AirShipFightData::curPrepare() const { return Player::PlayerManager::Instance().GetPrepare(shipId); }

void AirShipFightData::AddWeapon(std::unique_ptr<CannonFightData> weapon) {
    cannonFightDatas.Add(weapon->srl, weapon.get());
    m_cannonFightDataLst.push_back(weapon.get());
    m_weapons.push_back(std::move(weapon));
}

const std::vector<CannonFightData*>& AirShipFightData::cannonFightDataLst() {
    SortByDamage(m_cannonFightDataLst);
    return m_cannonFightDataLst;
}

}  // namespace game
