/*
 * Maps an own side and a relation to the side wanted, without any state.
 */
#include "battle/core/RelationManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

EFactionType RelationManager::CalFaction(EFactionType selfFaction, ERelationType relation) {
    HOTFIX_HOOK(methods::RelationManager::CalFaction, EFactionType, selfFaction, relation);
    // Answered before the side check, so Self works even for an own side that is neither Attacker
    // nor Defense.
    if (relation == ERelationType::Self) return EFactionType::Self;
    const bool onASide = selfFaction == EFactionType::Attacker || selfFaction == EFactionType::Defense;
    if (!onASide) return EFactionType::None;
    switch (relation) {
        // From here selfFaction is Attacker or Defense, so the swap below needs just one
        // comparison.
        case ERelationType::Friend: return selfFaction;
        case ERelationType::Enemy:
            return selfFaction == EFactionType::Attacker ? EFactionType::Defense : EFactionType::Attacker;
        default: return EFactionType::None;
    }
}

}  // namespace game
