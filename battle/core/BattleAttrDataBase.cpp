#include "battle/core/BattleAttrDataBase.h"

#include <stdexcept>

#include "core/pool/ObjectPoolManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

int32_t ReadByKind(const BattleAttrDataBase::DeepenArray& values, ESkillDamageType damageType) {
    const int32_t index = static_cast<int32_t>(damageType) - 1;
    if (index < 0 || index >= DAMGETYPE_COUNT) {
        throw std::out_of_range("Index was outside the bounds of the array.");
    }
    return values[static_cast<size_t>(index)];
}

}  // namespace

void BattleAttrDataBase::InitDefault() {
    HOTFIX_HOOK(methods::BattleAttrDataBase::InitDefault, void, this);
    m_CritChance = 0;
    m_AntiCritChance = 0;
    m_AntiCritDamage = 0;
    m_CritDamage = 10000;
    m_HealDeepen = 10000;
}

int32_t BattleAttrDataBase::GetAntiDamageDeepen(ESkillDamageType damageType) const {
    HOTFIX_HOOK(methods::BattleAttrDataBase::GetAntiDamageDeepen, int32_t, const_cast<BattleAttrDataBase*>(this),
                damageType);
    return ReadByKind(m_AntiDamageDeepen, damageType);
}

int32_t BattleAttrDataBase::GetDamageDeepen(ESkillDamageType damageType) const {
    HOTFIX_HOOK(methods::BattleAttrDataBase::GetDamageDeepen, int32_t, const_cast<BattleAttrDataBase*>(this),
                damageType);
    return ReadByKind(m_DamageDeepen, damageType);
}

BattleAttrDataBase* BattleAttrDataBase::Clone() const {
    HOTFIX_HOOK(methods::BattleAttrDataBase::Clone, BattleAttrDataBase*, const_cast<BattleAttrDataBase*>(this));
    auto* copy = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<BattleAttrDataBase>();
    *copy = *this;
    return copy;
}

void BattleAttrDataBase::Clear() {
    HOTFIX_HOOK(methods::BattleAttrDataBase::Clear, void, this);
    m_AntiCritChance = 0;
    m_CritChance = 0;
    m_AntiCritDamage = 0;
    m_CritDamage = 0;
    m_HealDeepen = 0;
    m_AntiDamageDeepen.fill(0);
    m_DamageDeepen.fill(0);
}

}  // namespace game
