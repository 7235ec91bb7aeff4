/*
 * Chooses the animation call that suits an entity's asset, so callers need not know how it is
 * drawn. The kind is read from the asset row, and the playing itself is left to the entity's
 * EntityAnimCom.
 */
#include "battle/view/EntityAnims.h"

#include "battle/core/EAssetResourceType.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityBase.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

constexpr int32_t kSkeletal = 4;

int32_t ResourceType(const EntityBase& entity) {
    // Without an asset row the result is -1, which matches neither kind, so nothing plays.
    return entity.AssetConfig() ? entity.AssetConfig()->iResourceType : -1;
}

}  // namespace

bool IsSkeletal(const EntityBase& entity) { return ResourceType(entity) == kSkeletal; }

bool IsAnimator(const EntityBase& entity) {
    return ResourceType(entity) == static_cast<int32_t>(EAssetResourceType::Animator);
}

void PlayIdleAnim(EntityBase* entity, const std::string& animName) {
    HOTFIX_HOOK(methods::EntityAnims::PlayIdleAnim, void, entity, animName);
    // The entity must not be null; one without an animation component is passed over.
    EntityAnimCom* anim = entity->GetEntityCom<EntityAnimCom>();
    if (anim == nullptr) {
        return;
    }
    // Testing the kind first keeps EntityAnimCom from logging a type error for assets that have no
    // such animation.
    if (IsSkeletal(*entity)) {
        anim->PlaySpineAnim(animName, true, 0, -1.0f);
    } else if (IsAnimator(*entity)) {
        anim->PlayAnimatorAnim(animName);
    }
}

}  // namespace game
