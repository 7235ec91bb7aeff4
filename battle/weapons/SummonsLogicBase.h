#pragma once

// A fighter without body that a bullet leaves where it starts flying, on the bullet's
// side: it stays at its point, has its own buffs and a serial of the summons range.
// Concrete summons give its life (Update) and what they do to the fighters around.

#include <cstdint>
#include <vector>

#include "battle/core/IFighter.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/PooledList.h"

namespace game {

class SummonsLogicBase : public IFighter {
public:
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return engine::Vector2::zero(); }
    engine::Vector2 CannonDir() const override { return engine::Vector2::zero(); }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return nullptr; }
    bool IsExist() const override { return m_IsExist; }
    int32_t ConfigID() const override { return m_ConfigID; }
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override { return 0; }
    // Raises NotImplementedException: a summon has no combat attributes.
    BattleAttrDataBase* BattleAttrData() const override;
    EFighterType FighterType() const override { return EFighterType::Summons; }
    EFactionType FactionType() const override { return m_FactionType; }
    // Raises NotImplementedException.
    engine::Vector2 GetBarrelPos() const override;
    void OnDamage(DamageInfo damageInfo) override;
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList) override;
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    BuffComponent* GetBuffCmp() const override { return m_BuffCmp.get(); }
    uint32_t AttackPriorityTargetSrl() const override { return m_AttackPriorityTargetSrl; }
    uint32_t HealTargetPrioritySrl() const override { return m_HealTargetPrioritySrl; }
    void Update(int32_t deltaTime) override;
    void Clear() override;

protected:
    // Takes a summons serial and a buff component (with buff 1) and exists.
    void InitInternal(int32_t configID, engine::Vector2 pos, EFactionType factionType);

    engine::Vector2 m_Pos;
    uint32_t m_Srl = 0;
    bool m_IsExist = false;
    int32_t m_ConfigID = 0;
    EFactionType m_FactionType = EFactionType::None;
    Pooled<BuffComponent> m_BuffCmp;
    uint32_t m_AttackPriorityTargetSrl = 0;
    uint32_t m_HealTargetPrioritySrl = 0;
};

}  // namespace game
