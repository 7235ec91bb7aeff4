#pragma once

// A fighter without body or hit shape that only casts skills: the player's cosmic-treasure
// skills, from a ship of its side that it follows in PVP and freedom battles. It casts by
// hand until it is set automatic (the digit key 0 toggles that): the digit key 1 (pressed)
// or 2 to 5 (held) casts the treasure of that number when its skill is ready (the skill
// component refuses a virtual player's casts at targets it picks, so its casts go no
// further). It cannot be hit.
// Pooled; the registry owns it while it is registered.

#include <cstdint>
#include <vector>

#include "battle/core/Cosmictreasure.h"
#include "battle/core/EBattleType.h"
#include "battle/core/IFighter.h"
#include "battle/core/VirtualPlayerInfo.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillComponent.h"

namespace game {

class VirtualPlayerLogic final : public IFighter {
public:
    // Its side, treasures, skills and attack from the record, the current battle's type,
    // and a pooled skill and buff component; casting by hand; then it finds the ship it
    // follows.
    void Init(const VirtualPlayerInfo& info, uint32_t srl, float viewRange);
    void SetAutoUseSkill(bool isAuto);
    bool IsAutoUseSkill() const { return m_IsAutoUseSkill; }
    // False while a skill is being cast, or when the skill is missing or not cooled down.
    bool UseSkillByID(int32_t skillID);
    // PVP and freedom battles: an Attacker follows the enemy main ship, any other the
    // player's main ship; without it a random mother ship of its side; else none.
    void SetFollow();
    IFighter* Follow() const { return m_Follow; }

    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override { return m_Dir; }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return nullptr; }
    bool IsExist() const override { return true; }
    // Raises NotImplementedException: a virtual player has no design row.
    int32_t ConfigID() const override;
    int32_t SkinModeID() const override { return m_SkinModeID; }
    int32_t AttackBaseValue() const override { return m_AttackBaseValue; }
    BattleAttrDataBase* BattleAttrData() const override { return nullptr; }
    EFighterType FighterType() const override { return EFighterType::VirtualPlayer; }
    EFactionType FactionType() const override { return m_FactionType; }
    engine::Vector2 GetBarrelPos() const override { return m_Pos; }
    // Raises NotImplementedException: a virtual player cannot be hit.
    void OnDamage(DamageInfo damageInfo) override;
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList) override;
    SkillComponent* GetSkillCmp() const override { return m_SkillComp.get(); }
    BuffComponent* GetBuffCmp() const override { return m_BuffComp.get(); }
    uint32_t AttackPriorityTargetSrl() const override { return m_AttackPriorityTargetSrl; }
    uint32_t HealTargetPrioritySrl() const override { return m_HealTargetPrioritySrl; }
    void Update(int32_t ms) override;
    void Clear() override;

    // The treasure the keys choose by hand in this frame: 1 when the digit key 1 went
    // down, else the first of the digit keys 2 to 5 held; 0 for none.
    static int32_t ChosenTreasure();

private:
    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    uint32_t m_Srl = 0;
    int32_t m_SkinModeID = 0;
    int32_t m_AttackBaseValue = 0;
    EFactionType m_FactionType = EFactionType::None;
    Pooled<BuffComponent> m_BuffComp;
    Pooled<SkillComponent> m_SkillComp;
    float m_ViewRange = 0.0f;
    bool m_IsAutoUseSkill = false;
    std::vector<Cosmictreasure> m_CosmictreasureList;
    EBattleType m_BattleType = EBattleType::None;
    IFighter* m_Follow = nullptr;
    uint32_t m_FollowSrl = 0;
    uint32_t m_AttackPriorityTargetSrl = 0;
    uint32_t m_HealTargetPrioritySrl = 0;
};

}  // namespace game
