/*
 * Runs one monster on screen from its config row. That row may be missing, so reads of it outside
 * a proven type check fall back to 0 or an empty string. Init sets up model, scale and components;
 * later UsedSkill and Dead start a clip and store its length, and Update adds up the step times
 * against that length. When Update returns false, the death has played out. Methods that change
 * the spin, skill or death state finish with KeepOwnStepWork, so the base's flag stays in line
 * with them.
 */
#include "battle/view/MonsterEntity.h"

#include <fmt/format.h>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/CurrentLevel.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityAnims.h"
#include "battle/view/EntityAttrCom.h"
#include "battle/view/EntityBarCom.h"
#include "battle/view/EntityData.h"
#include "battle/view/EntityRedBoxCom.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::MonsterEntity;

void MonsterEntity::Init(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId) {
    HOTFIX_HOOK(Method::Init, void, this, factionType, monsterSrl, monsterId);
    m_MonsterConfig_N = CSV::CSVMonsterConfig_N::Get(monsterId);
    if (!m_MonsterConfig_N) {
        Log::err(fmt::format("MonsterConfig_N {0} 不存在, 怪物实体 {1} 没有模型", monsterId, monsterSrl));
    }
    // A missing row does not stop the setup: it goes on with model 0, and MonsterType() then gives
    // 0, which is none of the EMonsterType values.
    InitEnity(factionType, monsterSrl, m_MonsterConfig_N ? m_MonsterConfig_N->iModel : 0);
    if (m_MonsterConfig_N && m_MonsterConfig_N->fListModelSize && !m_MonsterConfig_N->fListModelSize->empty()) {
        const std::vector<float>& size = *m_MonsterConfig_N->fListModelSize;
        // A list of one value scales both axes by it.
        SyncLocalScale(size[0], size.size() > 1 ? size[1] : size[0], 1.0f);
    }
    if (MonsterType() == static_cast<int32_t>(EMonsterType::ShouLing)) {
        GameEventCenter::Instance().Post(GameEventID::BossBron, monsterSrl, monsterId);
    }
    // The flag is true only with a row present, which is what lets Update read the row's speed
    // without a null check.
    m_IsAutoRotation = MonsterType() == static_cast<int32_t>(EMonsterType::PiaoLiu) && m_MonsterConfig_N &&
                       m_MonsterConfig_N->fSelfAngleSpeed > 0.0f;
    AddEntityCom<EntityAnimCom>();
    AddEntityCom<EntityRedBoxCom>();
    AddEntityCom<EntityAttrCom>();
    const int32_t type = MonsterType();
    // In barrier type 4 the JingYing and ShouLing monsters get a bar, while PuTong and PiaoLiu go
    // without.
    if (CurrentPVEBarrierType() == 4 && type != static_cast<int32_t>(EMonsterType::PuTong) &&
        type != static_cast<int32_t>(EMonsterType::PiaoLiu)) {
        AddEntityCom<EntityBarCom>();
    }
    if (m_MonsterConfig_N) {
        PlayIdleAnim(this, m_MonsterConfig_N->sAnim_Idle.value_or(""));
    }
    KeepOwnStepWork();
}

bool MonsterEntity::Update(int32_t detalTime) {
    HOTFIX_HOOK(Method::Update, bool, this, detalTime);
    // With no component work the base step is skipped; an installed patch forces it, so that
    // patched methods below it are still reached.
    if (HasComponentWork() || hotfix::AnyPatchInstalled()) {
        EntityBase::Update(detalTime);
    }
    // The speed is per 1000 units of detalTime: at speed 90 a step of 20 turns the object by 1.8
    // about z.
    if (IsLoaded() && m_IsAutoRotation) {
        CacheTransform()->Rotate(0.0f, 0.0f,
                                 m_MonsterConfig_N->fSelfAngleSpeed * static_cast<float>(detalTime) / 1000.0f);
    }
    // A skill clip is running. With a length of 500 and steps of 200 the count goes 200, 400, 600,
    // and the third step returns to the looping m_NextAnim.
    if (m_CurAnimTime > 0) {
        m_CurAnimDurTime += detalTime;
        if (m_CurAnimDurTime >= m_CurAnimTime) {
            m_CurAnimTime = 0;
            m_CurAnimDurTime = 0;
            if (EntityAnimCom* anim = GetEntityCom<EntityAnimCom>()) {
                anim->PlaySpineAnim(m_NextAnim, true, 0, -1.0f);
            }
        }
    }
    // The skill clip may just have ended above, so the flag is worked out again.
    KeepOwnStepWork();
    if (!m_IsDead) {
        return true;
    }
    // With a death time of 1000 and steps of 400 this answers true at 400 and 800 and false at
    // 1200. A death time of 0 ends the monster on its first Update after Dead.
    m_DeadAniDurTime += detalTime;
    return m_DeadAniDurTime < m_DeadAniTime;
}

void MonsterEntity::UsedSkill(int32_t skillId) {
    HOTFIX_HOOK(Method::UsedSkill, void, this, skillId);
    if (!IsLoaded() || !IsSkeletal(*this)) {
        return;
    }
    const CSV::CSVSkillConfig_N::Ptr skill = CSV::CSVSkillConfig_N::Get(skillId);
    // Ruling out an absent or empty name here is what makes the dereference of sAnimName below
    // valid.
    if (!skill || skill->sAnimName.value_or("").empty()) {
        return;
    }
    if (EntityAnimCom* anim = GetEntityCom<EntityAnimCom>()) {
        anim->PlaySpineAnim(*skill->sAnimName, true, 0, static_cast<float>(skill->iAnimTime));
    }
    m_NextAnim = m_MonsterConfig_N ? m_MonsterConfig_N->sAnim_Idle.value_or("") : std::string();
    m_CurAnimTime = skill->iAnimTime;
    // Counting starts over, so a skill used during another one's clip gets its full time.
    m_CurAnimDurTime = 0;
    KeepOwnStepWork();
}

void MonsterEntity::Dead() {
    HOTFIX_HOOK(Method::Dead, void, this);
    EntityAnimCom* anim = GetEntityCom<EntityAnimCom>();
    const std::string dieAnim = m_MonsterConfig_N ? m_MonsterConfig_N->sAnim_Die.value_or("") : std::string();
    // A skeleton's death length comes from the table, an animator's from what PlayAnimatorAnim
    // returns; other assets have no death clip and get 0.
    if (IsSkeletal(*this)) {
        m_DeadAniTime = m_MonsterConfig_N ? m_MonsterConfig_N->iAnim_Die_time : 0;
        if (anim != nullptr) {
            anim->PlaySpineAnim(dieAnim, false, 0, static_cast<float>(m_DeadAniTime));
        }
    } else if (IsAnimator(*this)) {
        m_DeadAniTime = anim != nullptr ? anim->PlayAnimatorAnim(dieAnim) : 0;
    } else {
        m_DeadAniTime = 0;
    }
    if (MonsterType() == static_cast<int32_t>(EMonsterType::ShouLing)) {
        // The boss type can only have come from a row, so the pointer is not null here.
        GameEventCenter::Instance().Post(GameEventID::BossDead, m_MonsterConfig_N->iId);
    }
    m_IsDead = true;
    KeepOwnStepWork();
}

void MonsterEntity::OnLoaded() {
    HOTFIX_HOOK(Method::OnLoaded, void, this);
    if (MonsterType() == static_cast<int32_t>(EMonsterType::PiaoLiu)) {
        EntityData::Mark(CacheTransform()->gameObject(), Srl());
    }
}

void MonsterEntity::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    EntityBase::Clear();
    m_DeadAniDurTime = 0;
    m_DeadAniTime = 0;
    // m_CurAnimDurTime and m_NextAnim may keep old values, because UsedSkill writes both whenever
    // it sets this time.
    m_CurAnimTime = 0;
    m_IsDead = false;
    KeepOwnStepWork();
}

}  // namespace game
