/*
 * Collects one ship's battle statistics, owning its weapons' records while a serial lookup and a
 * damage-sorted list point at the same objects.
 */
#include "battle/core/AirShipFightData.h"

#include "network/PlayerManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

AirShipFightData::AirShipFightData(uint32_t shipSrl, int32_t shipConfigId, int32_t airShipId, bool isSubShip)
    : EntityFightData(shipSrl, shipConfigId),
      shipId(airShipId),
      subShip(isSubShip),
      beforePrepare(Player::PlayerManager::Instance().GetPrepare(airShipId)) {}

void AirShipFightData::SetEntityName(const BattleData& battleData) {
    HOTFIX_HOOK(methods::AirShipFightData::SetEntityName, void, this, battleData);
    m_entityName = FightDataNames::ShipName(srl);
}

int32_t AirShipFightData::curPrepare() const {
    HOTFIX_HOOK(methods::AirShipFightData::curPrepare, int32_t, const_cast<AirShipFightData*>(this));
    return Player::PlayerManager::Instance().GetPrepare(shipId);
}

void AirShipFightData::AddWeapon(std::unique_ptr<CannonFightData> weapon) {
    HOTFIX_HOOK(methods::AirShipFightData::AddWeapon, void, this, weapon);
    // Both views take the raw pointer before the move below empties weapon. The objects stay on
    // the heap, so growth of m_weapons leaves those pointers valid.
    cannonFightDatas.Add(weapon->srl, weapon.get());
    m_cannonFightDataLst.push_back(weapon.get());
    m_weapons.push_back(std::move(weapon));
}

const std::vector<CannonFightData*>& AirShipFightData::cannonFightDataLst() {
    // Sorts in place on every call because damage changes; the returned reference is the live
    // list, so a later call can reorder it under a caller.
    SortByDamage(m_cannonFightDataLst);
    return m_cannonFightDataLst;
}

}  // namespace game
