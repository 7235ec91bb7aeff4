/*
 * Sets up the four kinds of effect entity and decides when the timed ones end. Each Init loads the
 * asset through InitEnity and adds an animation component; the timed kinds also restart their
 * clock, which their Update advances until the life time is used up. Placement differs: a
 * limited-time effect gets a position of its own, while model and skill effects adjust their
 * transform when they are attached to a parent.
 */
#include "battle/view/EffectEntities.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/CbaEntity.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/TableLists.h"
#include "platform/engine/ExactCast.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void BuffEffectEntity::Init(uint32_t effectSrl, int32_t assetId) {
    HOTFIX_HOOK(methods::BuffEffectEntity::Init, void, this, effectSrl, assetId);
    InitEnity(EFactionType::None, effectSrl, assetId);
    AddEntityCom<EntityAnimCom>();
}

void BuffEffectEntity::RemoveFromParentEntity() {
    HOTFIX_HOOK(methods::BuffEffectEntity::RemoveFromParentEntity, void, this);
    // An effect without a parent has nothing to leave, so the call then does nothing.
    if (EntityBase* parent = ParentEntity()) {
        parent->RemoveChildEntity(this);
    }
}

void limitedTimeEffectEntity::Init(uint32_t effectSrl, int32_t assetId, int32_t effectLifeTime, float x, float y) {
    HOTFIX_HOOK(methods::limitedTimeEffectEntity::Init, void, this, effectSrl, assetId, effectLifeTime, x, y);
    // Restarted here so that an entity initialised again does not inherit the time of its earlier
    // life.
    m_DurTime = 0;
    m_LifeTime = effectLifeTime;
    InitEnity(EFactionType::None, effectSrl, assetId);
    SyncPosition(x, y);
    AddEntityCom<EntityAnimCom>();
}

bool limitedTimeEffectEntity::Update(int32_t detalTime) {
    HOTFIX_HOOK(methods::limitedTimeEffectEntity::Update, bool, this, detalTime);
    // The base step is skipped when no component has work, but runs whenever a patch is installed,
    // since a patch may replace part of it. Its result is ignored.
    if (HasComponentWork() || hotfix::AnyPatchInstalled()) {
        EntityBase::Update(detalTime);
    }
    m_DurTime += detalTime;
    // False ends the effect: with a life time of 500 and steps of 200, the totals 200 and 400
    // return true and 600 returns false. Reaching the life time exactly also ends it.
    return m_DurTime < m_LifeTime;
}

void ModelEffectEntity::Init(uint32_t effectSrl, int32_t assetId) {
    HOTFIX_HOOK(methods::ModelEffectEntity::Init, void, this, effectSrl, assetId);
    InitEnity(EFactionType::None, effectSrl, assetId);
    AddEntityCom<EntityAnimCom>();
}

void ModelEffectEntity::OnSetParent() {
    HOTFIX_HOOK(methods::ModelEffectEntity::OnSetParent, void, this);
    engine::Transform* transform = CacheTransform();
    // Clears any offset, turn or scale left on the transform, so the effect takes its placement
    // from the parent alone.
    transform->SetLocalPosition(engine::Vector3::zero());
    transform->SetLocalRotation(engine::Quaternion::identity());
    transform->SetLocalScale(engine::Vector3::one());
}

void SkillEffectEntity::Init(uint32_t effectSrl, const CSV::CSVSkillConfig_N& skillConfig, EntityBase* ownerEntity) {
    m_DurTime = 0;
    m_LifeTime = skillConfig.iEffectTime;
    InitEnity(EFactionType::None, effectSrl, skillConfig.iEffectId);
    // The parent is set before the offset, so that the offset below is applied relative to the
    // owner.
    if (ownerEntity != nullptr) {
        SetParentEntity(ownerEntity);
    }
    const auto& skew = skillConfig.iListEffectSkew;
    SyncLocalPosition(static_cast<float>(ListItem(skew, 0)), static_cast<float>(ListItem(skew, 1)));
    AddEntityCom<EntityAnimCom>();
}

bool SkillEffectEntity::Update(int32_t detalTime) {
    HOTFIX_HOOK(methods::SkillEffectEntity::Update, bool, this, detalTime);
    // Unlike limitedTimeEffectEntity, this effect also ends as soon as the base update returns
    // false, whatever life time is left.
    if (!EntityBase::Update(detalTime)) {
        return false;
    }
    m_DurTime += detalTime;
    return m_DurTime < m_LifeTime;
}

void SkillEffectEntity::OnSetParent() {
    HOTFIX_HOOK(methods::SkillEffectEntity::OnSetParent, void, this);
    if (engine::ExactCast<CbaEntity>(ParentEntity()) != nullptr) {
        CacheTransform()->SetLocalRotation(engine::Quaternion::identity());
    }
}

}  // namespace game
