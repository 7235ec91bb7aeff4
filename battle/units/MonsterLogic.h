#pragma once

// A monster of the PVE waves. The wave logic spawns it through the registry's
// SpawnMonster, which draws its serial, takes it from the class pool and calls Init with
// the spawn data: the attribute scale row that names the monster row, the spawn slot of
// its formation (path kind, AI kind, self-destruct settings), the round that spawned it,
// the born position and the direction. It always fights for the Attacker side, takes hits
// into shield and hp, dies at 0 hp (the death event drives loot, skill points, coins and
// the view) and leaves silently when its AI sends it off the map.
//
// Pooled. Registered under its serial while it lives; the registry returns it to its
// pool, which runs Clear. It owns its skill and buff components, its state machine, its
// hit shapes, its attribute record, its path object and its shield collider's object.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/AIFSMMgrBase.h"
#include "battle/core/IBuffOwner.h"
#include "battle/core/IFighterVitals.h"
#include "battle/core/IMonsterFighter.h"
#include "battle/core/ISnapable.h"
#include "battle/core/ESkillDamageType.h"
#include "battle/units/MonsterBattleAttrData.h"
#include "battle/units/MonsterMovementBase.h"
#include "battle/units/ShieldCollider.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/IBackAffactTarget.h"
#include "battle/weapons/IHasShield.h"
#include "battle/weapons/IShieldedFighter.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillComponent.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVRoundConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "core/util/Dictionary.h"

namespace game {

enum class EMonsterType : int32_t { None = 0, PuTong = 1, JingYing = 2, ShouLing = 3, PiaoLiu = 4 };

class MonsterLogic final : public IMonsterFighter,
                           public IFighterVitals,
                           public ISnapable,
                           public IBuffOwner,
                           public IShieldedFighter,
                           public IHasShield,
                           public IBackAffactTarget {
public:
    // The fixed-role buffs of the monster kinds.
    static constexpr int32_t kDriftingBuffID = 1;
    static constexpr int32_t kEliteBuffID = 6;

    MonsterLogic() = default;
    ~MonsterLogic() override;
    MonsterLogic(const MonsterLogic&) = delete;
    MonsterLogic& operator=(const MonsterLogic&) = delete;

    // Whether the rows a monster is built from exist: the scale row, its monster row, the
    // spawn slot and the round. A missing row is logged with its table and id.
    static bool HasDesignRows(int32_t monsterAttrScaleID, int32_t monFormID, int32_t roundID);

    // Builds the monster; its rows must exist (HasDesignRows).
    void Init(uint32_t srl, int32_t monsterAttrScaleID, int32_t monFormID, int32_t roundID, engine::Vector2 bornPos,
              engine::Vector2 dir);

    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override { return m_CannonDir; }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return m_Shape; }
    // Hp of at least 1 and still on the battle field.
    bool IsExist() const override { return m_HP >= 1 && !m_IsOutBattleField; }
    int32_t ConfigID() const override { return m_ConfigID; }
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override { return m_AttackBaseValue; }
    BattleAttrDataBase* BattleAttrData() const override { return m_BattleAttrData.get(); }
    EFighterType FighterType() const override { return EFighterType::Monster; }
    EFactionType FactionType() const override { return EFactionType::Attacker; }
    engine::Vector2 GetBarrelPos() const override { return m_Pos; }
    void OnDamage(DamageInfo damageInfo) override;
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList) override;
    SkillComponent* GetSkillCmp() const override { return m_SkillCmp.get(); }
    BuffComponent* GetBuffCmp() const override { return m_BuffCmp.get(); }
    uint32_t AttackPriorityTargetSrl() const override { return 0; }
    uint32_t HealTargetPrioritySrl() const override { return 0; }
    // Skills, then buffs, then the state machine.
    void Update(int32_t deltaTime) override;
    void Clear() override;

    // IMonsterFighter
    int32_t BronRoundId() const override;

    // IFighterVitals (MaxHp is shared with IShieldedFighter, Shield with IHasShield)
    int32_t HP() const override { return m_HP; }
    int32_t MaxHp() const override { return m_MaxHp; }
    int32_t Shield() const override { return m_Shield; }
    int32_t MaxShield() const override { return m_MaxShield; }

    // ISnapable: the shield collider is disabled while parked, its state kept.
    void SnapSave() override;
    void SnapLoad() override;

    // IBuffOwner
    void AddHpByPct(float pct) override;
    // Monsters take no heal by value: logged, nothing changes.
    void AddHpByValue(float value) override;
    // Always a share of the spawn speed, so slows do not stack.
    void ReduceMoveSpeedByPct(int32_t pct) override;
    void RecoverMoveSpeed() override;

    // IShieldedFighter
    void AddShieldShape() override;
    void RemoveShieldShape() override;
    engine::Vector2 BuffEffectOffset() const override { return engine::Vector2::zero(); }

    // IBackAffactTarget: a push-back moves the monster and keeps its facing.
    void MoveByBackAffact(engine::Vector2 pos) override;

    // A move within 1e-5 of the current position does nothing.
    void SetPos(float x, float y);
    void SetPos(engine::Vector2 pos) { SetPos(pos.x, pos.y); }
    void SetDir(float x, float y);
    void SetDir(engine::Vector2 dir) { SetDir(dir.x, dir.y); }
    void SetCannonDir(float x, float y);
    void SetCannonDir(engine::Vector2 dir) { SetCannonDir(dir.x, dir.y); }
    // Installs a path kind (1 to 6); the kind already installed, or an unknown one, keeps
    // the running path.
    void SetPath(int32_t moveType);
    void SetDefaultPath();
    // Gone without a death: the registry drops it at its next step.
    void SetOutBattleField();
    void SetMoveSpeedZero();
    // The loot roll on death: LootId and LootCnt.
    void OnLoot();

    float ViewRange() const;
    float MoveSpeed() const { return m_MoveSpeed; }
    float InitMoveSpeed() const { return m_InitMoveSpeed; }
    float HpScale() const { return m_HpScale; }
    int32_t SP() const { return m_SP; }
    int32_t Coin() const { return m_Coin; }
    int32_t LootId() const { return m_LootId; }
    int32_t LootCnt() const { return m_LootCnt; }
    EMonsterType MonsterType() const { return m_MonsterType; }
    engine::Vector2 OriginalVector() const { return m_OriginalVector; }
    bool IsOutBattleField() const { return m_IsOutBattleField; }
    int32_t CurMoveType() const { return m_CurMoveType; }
    const Dictionary<ESkillDamageType, int32_t>& DamageResist() const { return m_DamageResist; }
    const CSV::CSVMonsterConfig_N::Ptr& Config() const { return m_Config; }
    const CSV::CSVMonsterAttrScaleConfig::Ptr& MonsterAttrScaleConfig() const { return m_MonsterAttrScaleConfig; }
    const CSV::CSVRoundConfig::Ptr& RoundConfig() const { return m_RoundConfig; }
    const CSV::CSVSpawnMonsterFormConfig::Ptr& SpawnMonsterFormConfig() const { return m_SpawnMonsterFormConfig; }
    MonsterMovementBase* Movement() const { return m_Movement.get(); }
    AIFSMMgrBase* AIFsm() const { return m_AIFsm.get(); }
    ShapeBase* InitShape() const { return m_InitShape; }
    engine::CircleCollider2D* CircleCollider() const { return m_ShieldCollider.Collider(); }
    bool CircleColliderEnable() const { return m_ShieldCollider.SavedEnabled(); }

private:
    void InitAttrs();
    void InitFsm();
    void AddTypeBuff();
    void ReleaseShapes();

    Pooled<AIFSMMgrBase> m_AIFsm;
    CSV::CSVMonsterAttrScaleConfig::Ptr m_MonsterAttrScaleConfig;
    CSV::CSVRoundConfig::Ptr m_RoundConfig;
    Pooled<SkillComponent> m_SkillCmp;
    Pooled<BuffComponent> m_BuffCmp;
    CSV::CSVMonsterConfig_N::Ptr m_Config;
    bool m_IsOutBattleField = false;
    int32_t m_CurMoveType = 0;
    float m_InitMoveSpeed = 0;
    ShapeBase* m_InitShape = nullptr;
    ShieldCollider m_ShieldCollider;
    int32_t m_SP = 0;
    int32_t m_Coin = 0;
    float m_MoveSpeed = 0;
    float m_HpScale = 0;
    int32_t m_HP = 0;
    int32_t m_MaxHp = 0;
    int32_t m_Shield = 0;
    int32_t m_MaxShield = 0;
    Dictionary<ESkillDamageType, int32_t> m_DamageResist;
    engine::Vector2 m_OriginalVector;
    CSV::CSVSpawnMonsterFormConfig::Ptr m_SpawnMonsterFormConfig;
    std::unique_ptr<MonsterMovementBase> m_Movement;
    engine::Vector2 m_Dir;
    engine::Vector2 m_CannonDir;
    engine::Vector2 m_Pos;
    ShapeBase* m_Shape = nullptr;
    EMonsterType m_MonsterType = EMonsterType::None;
    uint32_t m_Srl = 0;
    int32_t m_ConfigID = 0;
    int32_t m_AttackBaseValue = 0;
    Pooled<MonsterBattleAttrData> m_BattleAttrData;
    int32_t m_LootId = 0;
    int32_t m_LootCnt = 0;
};

}  // namespace game
