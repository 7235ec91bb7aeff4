#pragma once

// One projectile, beam or blast of a battle: a fighter of kind Bullet, spawned by the
// registry (SpawnBullet), stepped by it every logic step and unregistered in the step
// after it stopped existing. It carries private copies of its skill and bullet records,
// a snapshot of its caster, a trajectory (which also gives its facing), a damage checker,
// a hit shape, its own buffs, hit points for being shot down, and events that cast
// further skills of its owner when it hits, kills, ends or at given times.
//
// A delayed bullet waits without moving, hitting or showing; the step in which it starts
// counts fully. Pooled: Init builds it, Clear returns every part to its pool.

#include <cstdint>
#include <vector>

#include "battle/core/DamageInfo.h"
#include "battle/core/IFighter.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/EBulletDisappearReason.h"
#include "battle/weapons/IMovingBullet.h"
#include "config/tables/EBulletEventCondition.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillAttrData.h"
#include "battle/weapons/SkillCaster.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/util/Dictionary.h"

namespace game {

class BuffComponent;
class BulletEvent;
class BulletMovement;
class DamageChecker;

class BulletLogic final : public IFighter, public IMovingBullet {
public:
    using EventList = ListRecycle<BulletEvent*>;

    BulletLogic();
    ~BulletLogic() override;
    BulletLogic(const BulletLogic&) = delete;
    BulletLogic& operator=(const BulletLogic&) = delete;

    // Builds the bullet and runs its first update (deltaTime 0). The records are copied;
    // caster must be registered. Called by the registry's SpawnBullet only.
    void Init(int32_t index, const game::BulletAttrData& bulletAttrdata, const game::SkillAttrData& skillAttrData,
              uint32_t ownerSrl, IFighter* caster, uint32_t targetSrl,
              const std::vector<EFighterType>& damageTargetTypes, float separateAngle, engine::Vector2 initPos,
              engine::Vector2 initDir, uint32_t bulletBlackSrl, int32_t delayTime);

    // The aimed fighter (0 = none).
    uint32_t TargetSrl() const override { return m_TargetSrl; }
    void ResetTarget(uint32_t targetSrl) override;
    const std::vector<EFighterType>& DamageTargetTypes() const;
    SkillCaster* Caster() const override { return m_Caster.get(); }
    bool IsRunning() const { return m_IsRunning; }
    int32_t Hp() const { return m_Hp; }
    uint32_t OwnerSrl() const override { return m_OwnerSrl; }
    ERelationType TargetRelation() const { return m_SkillAttrData->RelationType; }
    game::SkillAttrData& SkillAttrData() const override { return *m_SkillAttrData; }
    game::BulletAttrData& BulletAttrData() const { return *m_BulletAttrData; }
    const CSV::CSVSkillConfig_N::Ptr& SkillConfig() const { return m_SkillConfig; }
    int32_t SkillID() const { return m_SkillID; }
    int32_t SkillLevel() const { return m_SkillLevel; }
    int32_t Index() const { return m_Index; }
    int32_t ExistTime() const { return m_ExistTime; }
    int32_t AcrossCount() const { return m_AcrossCount; }
    engine::Vector2 InitPos() const { return m_InitPos; }
    engine::Vector2 InitDir() const { return m_InitDir; }
    // Orbit radius of a random bullet.
    float RoundRadius() const override { return m_RoundRadius; }
    void SetAttackPriorityTargetSrl(uint32_t srl) { m_AttackPriorityTargetSrl = srl; }
    void SetHealTargetPrioritySrl(uint32_t srl) { m_HealTargetPrioritySrl = srl; }

    // Moves the pose, the hit shape and the grid entry, and tells the view.
    void SetPos(engine::Vector2 pos);
    void SetPos(float x, float y) { SetPos(engine::Vector2(x, y)); }
    void SetDir(engine::Vector2 dir);
    void SetDir(float x, float y) { SetDir(engine::Vector2(x, y)); }
    // BulletOffsets[index] of the skill record (x to the side, y forward); zero when the
    // list is shorter.
    engine::Vector2 GetLocalOffset() const override;
    // Ends the bullet and runs its disappear events.
    void SetDisappear(EBulletDisappearReason reason) override;
    bool TryGetBulletEvents(EBulletEventCondition condition, EventList*& list) const;

    // The bullet touched a target; called by the damage checkers.
    void OnHit(IFighter* target);
    DamageInfo CalDamage(SkillCaster& attacker, IFighter* damager);
    // A pooled checker of the type for this bullet; an unknown type is logged and gives none.
    DamageChecker* CreateDamagerChecker(const BulletDamageCheckerData& damagerCheckData, EBulletType bulletType,
                                        uint32_t bulletBlackSrl);

    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override { return m_Dir; }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return m_Shape; }
    bool IsExist() const override { return m_IsExist; }
    // Raises NotImplementedException: a bullet has no design id.
    int32_t ConfigID() const override;
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override { return m_AttackBaseValue; }
    BattleAttrDataBase* BattleAttrData() const override { return m_BattleAttrData.get(); }
    EFighterType FighterType() const override { return EFighterType::Bullet; }
    EFactionType FactionType() const override { return m_FactionType; }
    engine::Vector2 GetBarrelPos() const override { return m_Pos; }
    // One hit point per hit, whatever the damage.
    void OnDamage(DamageInfo damageInfo) override;
    // Raises NotImplementedException.
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList) override;
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    BuffComponent* GetBuffCmp() const override { return m_BuffComponent.get(); }
    uint32_t AttackPriorityTargetSrl() const override { return m_AttackPriorityTargetSrl; }
    uint32_t HealTargetPrioritySrl() const override { return m_HealTargetPrioritySrl; }
    void Update(int32_t deltaTime) override;
    void Clear() override;

private:
    // Moves the registered bullet to its new cells of the registry's grid.
    void RefileInGrid();
    void AddEvents();
    void SetStartPos();
    void SetStartDir();
    engine::Vector2 CannonDirTurned() const;
    void CheckDelayTime(int32_t deltaTime);
    void UpdateTime(int32_t deltaTime);
    void ExecuteIntervalTimeEvent(int32_t deltaTime);
    void ExecuteDelayTimeEvent(int32_t deltaTime);
    void ExecuteDisappearEvent(EBulletDisappearReason reason);
    void ExecuteHitEvent(IFighter* target, bool targetExisted);
    // The owner's skill component casts each event's skill with this bullet as caster.
    void ExecuteEvents(const EventList& events, uint32_t blackSrl);
    void StatisticsDamage(int32_t damageValue);
    void PostSkillTargetEvent(IFighter* target);
    void ApplyOnHitBuffs(IFighter* target);
    void RunEvent(const BulletEvent& event, uint32_t blackSrl);
    DamageInfo CalDamageAttacker2AirShip(SkillCaster& attacker, IFighter* damager);
    DamageInfo CalDamageAttacker2Plane(SkillCaster& attacker, IFighter* damager);
    DamageInfo CalDamageAttacker2Monster(SkillCaster& attacker, IFighter* damager);
    DamageInfo CalDamageAttacker2Bullet();
    // The formula over the target's shield, max hp and buffs, with its crit roll.
    DamageInfo CalDamageOn(SkillCaster& attacker, IFighter* damager, int32_t shield, int32_t maxHp);

    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    uint32_t m_TargetSrl = 0;
    PooledList<EFighterType> m_DamageTargetTypes;
    Pooled<SkillCaster> m_Caster;
    uint32_t m_Srl = 0;
    bool m_IsRunning = false;
    ShapeBase* m_Shape = nullptr;
    int32_t m_AttackBaseValue = 0;
    int32_t m_Hp = 0;
    EFactionType m_FactionType = EFactionType::None;
    Pooled<game::BulletAttrData> m_BulletAttrData;
    Pooled<game::SkillAttrData> m_SkillAttrData;
    Pooled<BulletMovement> m_Movement;
    Pooled<DamageChecker> m_DamageChecker;
    int32_t m_AcrossCount = 0;
    int32_t m_ExistTime = 0;
    int32_t m_SkillID = 0;
    int32_t m_SkillLevel = 0;
    int32_t m_PassTime = 0;
    int32_t m_DelayTime = 0;
    int32_t m_EventIntervalTime = 0;
    int32_t m_EventDelayTime = 0;
    int32_t m_Index = 0;
    float m_SeparateAngle = 0;
    bool m_IsExist = false;
    Pooled<BuffComponent> m_BuffComponent;
    uint32_t m_OwnerSrl = 0;
    Pooled<BattleAttrDataBase> m_BattleAttrData;
    CSV::CSVSkillConfig_N::Ptr m_SkillConfig;
    engine::Vector2 m_InitPos;
    engine::Vector2 m_InitDir;
    float m_RoundRadius = 0;
    uint32_t m_AttackPriorityTargetSrl = 0;
    uint32_t m_HealTargetPrioritySrl = 0;
    Dictionary<EBulletEventCondition, Pooled<EventList>> m_BulletEventDic;
};

}  // namespace game
