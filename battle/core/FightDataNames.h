#pragma once

// The names the fight statistics show for their entries, each set once when the entry is
// made, and the part name of a reloading turret. A name that cannot be read is empty.

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/core/ESkillDamageType.h"

namespace game {

class BattleData;

namespace FightDataNames {

// The name of the ship's data in the current battle.
std::string ShipName(uint32_t shipSrl);
// The language text of the equipment that the battle data puts on the ship's turret
// `turretId`, searched in the starting ships and then the reinforcements, sub ships included.
std::string TurretName(const BattleData& battleData, uint32_t shipSrl, int32_t turretId);
std::string PlaneName(int32_t mechaId);
std::string SuperWeaponName(int32_t superWeaponId);
// The language text of the turret's position.
std::string ReloadPartName(int32_t turretId);
// "实弹" for shells, "激光" for lasers, empty for the other kinds.
std::string_view WeaponTypeName(ESkillDamageType damageType);

}  // namespace FightDataNames
}  // namespace game
