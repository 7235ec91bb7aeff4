/*
 * Turns one turret's protocol record into battle data, taking the battery group from the config
 * row and the attack from the caller.
 */
#include "battle/core/FortInfo.h"

#include "battle/core/RequireRow.h"
#include "config/tables/CSVTurretConfig.h"

namespace game {

FortInfo::FortInfo(const pb::ProtoFortInfo& fortInfo, int32_t attack)
    : FortId(fortInfo.fortId()),
      Attack(attack),
      CannonGroupID(RequireRow<CSV::CSVTurretConfig>(fortInfo.fortId())->iBatteryGroup),
      EquipData(*fortInfo.equipInfo()) {}

}  // namespace game
