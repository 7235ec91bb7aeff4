/*
 * Builds a ship's view from its table row and its skin, and passes a hit flash on to its turrets.
 * Init picks the asset, sets up the base entity, then adds the components and starts the idle
 * animation. OnLoaded marks the loaded object with the ship's serial, and Clear undoes the base
 * before it lets go of the row.
 */
#include "battle/view/AirShipEntity.h"

#include <fmt/format.h>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/CurrentLevel.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityAnims.h"
#include "battle/view/EntityAttrCom.h"
#include "battle/view/EntityBarCom.h"
#include "battle/view/EntityData.h"
#include "battle/view/EntityRedBoxCom.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::AirShipEntity;

void AirShipEntity::Init(EFactionType factionType, uint32_t airShipEntitySrl, int32_t airShipId, int32_t skinModeId) {
    HOTFIX_HOOK(Method::Init, void, this, factionType, airShipEntitySrl, airShipId, skinModeId);
    m_AirShipConfig = CSV::CSVAirShipConfig::Get(airShipId);
    if (!m_AirShipConfig) {
        // No return here: the entity and its components are still made, so AirShipConfig() can be
        // null on a live ship.
        Log::err(fmt::format("AirShipConfig {0} 不存在, 飞船实体 {1} 没有模型", airShipId, airShipEntitySrl));
    }
    // A skin other than 0 wins over the table's model. Without skin and row the asset id is 0.
    const int32_t assetId = skinModeId != 0 ? skinModeId : (m_AirShipConfig ? m_AirShipConfig->iShipMode : 0);
    InitEnity(factionType, airShipEntitySrl, assetId);
    AddEntityCom<EntityAnimCom>();
    AddEntityCom<EntityRedBoxCom>();
    AddEntityCom<EntityAttrCom>();
    const int32_t barrier = CurrentPVEBarrierType();
    if (barrier == 4 || barrier == 1) {
        AddEntityCom<EntityBarCom>();
    }
    // Started last, once the entity and its animation component have been set up.
    if (m_AirShipConfig) {
        PlayIdleAnim(this, m_AirShipConfig->sAnim_Idle.value_or(""));
    }
}

void AirShipEntity::CannonsPlayHitEffectAnim() {
    HOTFIX_HOOK(Method::CannonsPlayHitEffectAnim, void, this);
    const ListRecycle<EntityBase*>* children = ChildEntitys();
    if (children == nullptr) {
        return;
    }
    for (EntityBase* child : children->List()) {
        // Children of other types do not flash.
        if (child->EntityType() != EEntityType::Turret) {
            continue;
        }
        // A turret without an animation component is passed over.
        if (EntityAnimCom* anim = child->GetEntityCom<EntityAnimCom>()) {
            anim->ShowHitEffectAnim();
        }
    }
}

void AirShipEntity::OnLoaded() {
    HOTFIX_HOOK(Method::OnLoaded, void, this);
    EntityData::Mark(CacheTransform()->gameObject(), Srl());
}

void AirShipEntity::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    EntityBase::Clear();
    m_AirShipConfig.reset();
}

}  // namespace game
