#pragma once

// The statistics of a weapon (turret, super weapon, plane), which also remember the damage
// kind of their last recorded hit.

#include <string_view>

#include "battle/core/ESkillDamageType.h"
#include "battle/core/EntityFightData.h"
#include "battle/core/FightDataNames.h"

namespace game {

class WeaponEnityData : public EntityFightData {
public:
    using EntityFightData::AddDamage;

    virtual ESkillDamageType skillDamageType() const { return m_skillDamageType; }
    virtual void AddDamage(int64_t damage, ESkillDamageType damageType) {
        AddDamage(damage);
        m_skillDamageType = damageType;
    }
    virtual std::string_view weaponName() const { return FightDataNames::WeaponTypeName(m_skillDamageType); }

protected:
    using EntityFightData::EntityFightData;

private:
    ESkillDamageType m_skillDamageType = ESkillDamageType::None;
};

}  // namespace game
