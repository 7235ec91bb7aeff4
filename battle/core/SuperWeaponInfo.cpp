/*
 * Builds a super weapon from its protocol record and its carrying ship. The ship is kept by
 * address, so it must outlive this object.
 */
#include "battle/core/SuperWeaponInfo.h"

#include "battle/core/AirShipInfo.h"
#include "battle/core/RequireRow.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

SuperWeaponInfo::SuperWeaponInfo(const pb::ProtoSingGirlInfo& singGirlInfo, const AirShipInfo& shipInfo)
    : ShipInfo(&shipInfo),
      SuperWeaponId(singGirlInfo.singGirlId()),
      SkillAttrId(singGirlInfo.skillId()),
      FactionType(shipInfo.FactionType),
      BattleAttrs(singGirlInfo.battleAttrs()),
      SubSkillIds(singGirlInfo.subSkillIds()),
      PlayerId(shipInfo.PlayerId) {
    // Without a skill of its own the weapon looks up no row and keeps SkillId 0 and SkillLevel 1.
    if (IsOwnSkill()) {
        const auto skillAttr = RequireRow<CSV::CSVSkillAttrConfig>(SkillAttrId);
        SkillId = skillAttr->iSkillId;
        SkillLevel = skillAttr->iSkillLevel;
    }
}

uint32_t SuperWeaponInfo::FollowShipClientSrl() const {
    HOTFIX_HOOK(methods::SuperWeaponInfo::FollowShipClientSrl, uint32_t, const_cast<SuperWeaponInfo*>(this));
    // Read from the ship on each call, because the serial may be set after construction.
    return ShipInfo->Srl;
}

}  // namespace game
