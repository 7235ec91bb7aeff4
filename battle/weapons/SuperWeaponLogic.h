#pragma once

// A player's super weapon, carried by one of the player's air ships: a fighter without
// body that sits on its ship (following it in PVP and freedom battles) and casts its own
// skills, by itself every step while its automatic mode is on, or when the player presses
// its button. A weapon without a skill of its own is only a marker on its ship. Pooled;
// the registry owns it while it is registered; its ship ends it.

#include <cstdint>
#include <vector>

#include "battle/core/EBattleType.h"
#include "battle/core/ISuperWeaponFighter.h"
#include "battle/core/SuperWeaponInfo.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillComponent.h"
#include "config/tables/CSVSoundGirlConfig.h"

namespace game {

class SuperWeaponLogic final : public ISuperWeaponFighter {
public:
    // The record outlives the weapon.
    void Init(const SuperWeaponInfo& data);
    // Finds the carrying ship by its serial and takes its place; without it, follows none.
    void SetFollow();
    void SetAutoUseSkill(bool isAuto) { m_IsAutoUseSkill = isAuto; }
    bool IsAutoUseSkill() const { return m_IsAutoUseSkill; }
    // The player's button: the skill's cast at targets it picks, when it is cool.
    bool UseSkillByID(int32_t skillID);
    void SetExistFalse() { m_IsExist = false; }
    IFighter* Follow() const { return m_Follow; }

    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override { return m_Dir; }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return nullptr; }
    bool IsExist() const override { return m_IsExist; }
    int32_t ConfigID() const override;
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override;
    BattleAttrDataBase* BattleAttrData() const override;
    EFighterType FighterType() const override { return EFighterType::SuperWeapon; }
    EFactionType FactionType() const override { return m_FactionType; }
    engine::Vector2 GetBarrelPos() const override { return m_Pos; }
    // Raises InvalidOperationException: a super weapon takes no damage.
    void OnDamage(DamageInfo damageInfo) override;
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList) override;
    SkillComponent* GetSkillCmp() const override { return m_SkillComp.get(); }
    BuffComponent* GetBuffCmp() const override { return m_BuffComp.get(); }
    uint32_t AttackPriorityTargetSrl() const override { return 0; }
    uint32_t HealTargetPrioritySrl() const override { return 0; }
    void Update(int32_t deltaTime) override;
    void Clear() override;

    // ISuperWeaponFighter
    int64_t PlayerId() const override { return m_PlayerId; }
    const SuperWeaponInfo* GetSuperWeaponInfo() const override { return m_SuperWeaponInfo; }

private:
    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    uint32_t m_Srl = 0;
    bool m_IsExist = false;
    EFactionType m_FactionType = EFactionType::None;
    EBattleType m_BattleType = EBattleType::None;
    CSV::CSVSoundGirlConfig::Ptr m_SoundGirlConfig;
    IFighter* m_Follow = nullptr;
    uint32_t m_FollowSrl = 0;
    uint32_t m_AirShipSrl = 0;
    int64_t m_PlayerId = 0;
    Pooled<BuffComponent> m_BuffComp;
    Pooled<SkillComponent> m_SkillComp;
    float m_ViewRange = 0;
    bool m_IsAutoUseSkill = false;
    // The battle data's record, which outlives the battle's fighters.
    const SuperWeaponInfo* m_SuperWeaponInfo = nullptr;
};

}  // namespace game
