/*
 * Decides when a fighter rides on a ship and when that ship is gone, and casts a skill on request
 * once it is ready. The functions keep no state of their own.
 */
#include "battle/weapons/BodilessFighterSteps.h"

#include "battle/core/IFighter.h"
#include "battle/weapons/BodilessFighterMethodNumbers.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/SkillComponent.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::BodilessFighterSteps;

bool RidesOnShip(EBattleType battleType) {
    HOTFIX_HOOK(Method::RidesOnShip, bool, battleType);
    return battleType == EBattleType::PVP || battleType == EBattleType::Freedom;
}

bool FollowedShipLeft(const IFighter* follow, uint32_t followSrl) {
    HOTFIX_HOOK(Method::FollowedShipLeft, bool, const_cast<IFighter*>(follow), followSrl);
    // The address is compared with whatever is registered under the remembered serial, so follow
    // itself is not dereferenced here.
    return follow != nullptr && movement::FindFighter(followSrl) != follow;
}

bool UseCoolSkill(SkillComponent* skillComp, int32_t skillID) {
    HOTFIX_HOOK(Method::UseCoolSkill, bool, skillComp, skillID);
    if (skillComp == nullptr || skillComp->CheckSkillInCasting()) return false;
    SkillRuntime* skill = skillComp->GetSkillByID(skillID);
    // Evaluated left to right: the cast is tried only on a skill that exists and has cooled down,
    // and a cast that fails gives false too.
    return skill != nullptr && skill->CheckIsCool() && skillComp->UseSkillByIDAutoSelectTarget(skillID);
}

}  // namespace game
