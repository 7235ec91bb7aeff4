/*
 * Copies the crit, heal and deepen totals out of a ship's data when Init runs. The numbers are a
 * snapshot, so a later change in the ship's attributes does not reach them by itself.
 */
#include "battle/units/ShipBattleAttrData.h"

#include "battle/units/AirShipData.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ShipBattleAttrData;

void ShipBattleAttrData::Init(const AirShipData& data) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<AirShipData*>(&data));
    m_AirShipData = &data;
    m_AntiCritChance = data.GetAttrTotalValue(EAttrType::AntiCritChance);
    m_CritChance = data.GetAttrTotalValue(EAttrType::CritChance);
    m_AntiCritDamage = data.GetAttrTotalValue(EAttrType::AntiCritDamage);
    m_CritDamage = data.GetAttrTotalValue(EAttrType::CritDamage);
    m_HealDeepen = data.GetAttrTotalValue(EAttrType::HealDeepen);
    // The place in the list tells the damage kind. Cannon, laser and explosive take the same first
    // three places in m_DamageDeepen below, so a reorder has to touch both lists.
    m_AntiDamageDeepen = {
        data.GetAttrTotalValue(EAttrType::AntiCannonDeepen), data.GetAttrTotalValue(EAttrType::AntiLaserDeepen),
        data.GetAttrTotalValue(EAttrType::AntiExplosiveDeepen), data.GetAttrTotalValue(EAttrType::AntiAcidDeepen)};
    m_DamageDeepen = {data.GetAttrTotalValue(EAttrType::CannonDeepen), data.GetAttrTotalValue(EAttrType::LaserDeepen),
                      data.GetAttrTotalValue(EAttrType::ExplosiveDeepen),
                      data.GetAttrTotalValue(EAttrType::FragmentsDeepen)};
}

void ShipBattleAttrData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    BattleAttrDataBase::Clear();
    // The ship data is borrowed, so the pointer is dropped without returning the data to a pool.
    m_AirShipData = nullptr;
}

}  // namespace game
