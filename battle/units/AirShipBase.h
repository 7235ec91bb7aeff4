#pragma once

// What the mother ship and the sub-ship do alike: position and facing with the moves
// that keep hit shapes, turrets, grid and view in step; the hit shape and the collision
// circle; the buff-shield circle with its physics collider; the turrets on the hull; the
// intake of hits into shield and hp and the consequences of death; the heals and slows
// that buff commands call; regeneration every 5000 ms; the combat tactics; the step
// order; snapshots; and clearing for the class pool.
//
// Pooled. Registered in the battle's registry under its serial while it lives; the
// registry returns it to its pool, which runs Clear. It owns its data, shapes, attribute
// record, AI manager, buff component and shield collider object; it holds its turrets by
// reference only (the registry owns them).

#include <cstdint>

#include "battle/core/AIFSMMgrBase.h"
#include "battle/core/EShipTactics.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/IBuffOwner.h"
#include "battle/core/IFighterVitals.h"
#include "battle/core/ICannonCarrier.h"
#include "battle/core/ISnapable.h"
#include "battle/units/ShieldCollider.h"
#include "battle/weapons/IBackAffactTarget.h"
#include "battle/weapons/IHasShield.h"
#include "battle/weapons/IShieldedFighter.h"
#include "core/util/Dictionary.h"
#include "platform/engine/math/Rect.h"

namespace game {

class AirShipData;
class BuffComponent;
class ICarriedCannon;
class ShipBattleAttrData;

enum class EAirShipType : int32_t { None = 0, MotherShip = 1, SubShip = 2 };

class AirShipBase : public IAirShipFighter,
                    public ISnapable,
                    public IBuffOwner,
                    public ICannonCarrier,
                    public IShieldedFighter,
                    public IFighterVitals,
                    public IHasShield,
                    public IBackAffactTarget {
public:
    static constexpr int32_t HP_INCREASE_INTERVAL = 5000;

    struct BuffShieldValue {
        bool hasShield = false;
        int32_t value = 0;
        int32_t maxValue = 0;
    };

    AirShipBase();
    ~AirShipBase() override;
    AirShipBase(const AirShipBase&) = delete;
    AirShipBase& operator=(const AirShipBase&) = delete;

    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override { return engine::Vector2::zero(); }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return m_Shape; }
    // Init has run and hp is above 0.
    bool IsExist() const override;
    int32_t ConfigID() const override { return m_ConfigID; }
    int32_t SkinModeID() const override { return m_SkinModeID; }
    int32_t AttackBaseValue() const override;
    BattleAttrDataBase* BattleAttrData() const override;
    EFighterType FighterType() const override { return EFighterType::AirShip; }
    EFactionType FactionType() const override { return m_FactionType; }
    // Ships have no barrel and no view of their own: both raise NotImplementedException.
    engine::Vector2 GetBarrelPos() const override;
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList) override;
    void OnDamage(DamageInfo damageInfo) override;
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    BuffComponent* GetBuffCmp() const override { return m_BuffComp; }
    uint32_t AttackPriorityTargetSrl() const override { return m_AttackPriorityTargetSrl; }
    uint32_t HealTargetPrioritySrl() const override { return m_HealTargetPrioritySrl; }
    void Update(int32_t deltaTime) override;
    void Clear() override;

    // IAirShipFighter
    bool IsMainShip() const override { return m_IsMainShip; }
    bool IsSupplyShipType() const override;
    int64_t PlayerId() const override;
    int32_t PosIndex() const override;
    bool nomalAttack() const override;
    int32_t HP() const override;
    int32_t MaxHp() const override;
    void StartAI() override;
    void SetJoystickAIStateIsOn(bool isOn) override;

    // ISnapable: the shield collider is disabled while parked, its state kept.
    void SnapSave() override;
    void SnapLoad() override;

    // IBuffOwner
    void AddHpByPct(float pct) override;
    void AddHpByValue(float value) override;
    void ReduceMoveSpeedByPct(int32_t pct) override;
    void RecoverMoveSpeed() override;

    // ICannonCarrier
    int32_t SkinConfigID() const override { return m_SkinConfigID; }
    const std::vector<ICarriedCannon*>& CannonLogicList() const override { return m_CannonLogicList; }
    void SpawnCannon(const CannonInitData& cannonInitData) override;
    ICarriedCannon* GetCannonByID(int32_t cannonID) const override;
    void GetCannonSkillsByCannonID(int32_t cannonID, const std::vector<int32_t>& skillIDs,
                                   ListRecycle<ISkillRuntime*>& result) const override;

    // IShieldedFighter
    void AddShieldShape() override;
    void RemoveShieldShape() override;
    engine::Vector2 BuffEffectOffset() const override;

    // IBackAffactTarget: a push-back moves the ship and keeps its facing.
    void MoveByBackAffact(engine::Vector2 pos) override;

    void SetSrl(uint32_t srl);
    // The one way a ship moves or turns. The position is held inside the activity range
    // per axis; a call that changes neither (after that) does nothing.
    void SetPosAndDir(engine::Vector2 pos, engine::Vector2 dir);
    void InitBattleAttrData(const game::AirShipData& data);
    void RegisterEvent();
    void UnRegisterEvent();
    void OnAirShipMaxHpChanged(uint32_t srl, int32_t maxHp);
    void OnAirShipMaxShieldChanged(uint32_t srl, int32_t maxShield);

    int32_t Shield() const override;
    int32_t MaxShield() const override;
    void SetHP(int32_t value);
    void SetShield(int32_t value);
    bool IsDefenseMainShip() const;
    // False while a buff limits its moves.
    bool CheckIsCanMove() const;
    BuffShieldValue GetBuffShieldValue() const;
    EShipTactics Tactics() const { return m_Tactics; }
    // Free also forgets the ship to follow.
    void SetTactics(EShipTactics tactics);

    game::AirShipData* AirShipData() const { return m_AirShipData; }
    ShapeBase* ColliderShape() const { return m_ColliderShape; }
    int64_t ServerSrl() const { return m_ServerSrl; }
    EAirShipType ShipType() const { return m_ShipType; }
    engine::Vector2 ShowStartPos() const { return m_ShowStartPos; }
    const engine::Rect& PlaneActivityRange() const { return m_PlaneActivityRange; }
    AIFSMMgrBase* AIMgr() const { return m_AIMgr; }
    int64_t TacticsFollowShipSrl() const { return m_TacticsFollowShipSrl; }
    void SetTacticsFollowShipSrl(int64_t srl) { m_TacticsFollowShipSrl = srl; }
    void SetAttackPriorityTargetSrl(uint32_t srl) { m_AttackPriorityTargetSrl = srl; }
    void SetHealTargetPrioritySrl(uint32_t srl) { m_HealTargetPrioritySrl = srl; }
    bool JoystickAIStateIsOn() const { return m_JoystickAIStateIsOn; }
    engine::Vector2 JoystickDelta() const { return m_JoystickDelta; }
    bool CircleColliderEnable() const { return m_ShieldCollider.SavedEnabled(); }
    engine::CircleCollider2D* CircleCollider() const { return m_ShieldCollider.Collider(); }

protected:
    // Holds the position inside the activity range per axis.
    void SetPos(engine::Vector2 pos);
    void SetDir(engine::Vector2 dir) { m_Dir = dir; }
    // The hit shape, its copy for the restore and the collision circle, from the ship row.
    void InitShapes(int32_t shapeType, const std::vector<float>& shapeParam, const std::vector<float>& colliderParam);
    virtual void OnUpdate(int32_t deltaTime);
    virtual void OnPosAndDirChanged(engine::Vector2 pos, engine::Vector2 dir);

    game::AirShipData* m_AirShipData = nullptr;
    std::vector<ICarriedCannon*> m_CannonLogicList;
    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    ShapeBase* m_Shape = nullptr;
    ShapeBase* m_ColliderShape = nullptr;
    uint32_t m_Srl = 0;
    int64_t m_ServerSrl = 0;
    int32_t m_ConfigID = 0;
    int32_t m_SkinModeID = 0;
    int32_t m_SkinConfigID = 0;
    EFactionType m_FactionType = EFactionType::None;
    bool m_IsMainShip = false;
    EAirShipType m_ShipType = EAirShipType::None;
    engine::Vector2 m_ShowStartPos;
    ShipBattleAttrData* m_BattleAttrData = nullptr;
    uint32_t m_AttackPriorityTargetSrl = 0;
    uint32_t m_HealTargetPrioritySrl = 0;
    engine::Rect m_PlaneActivityRange;
    EShipTactics m_Tactics = EShipTactics::Free;
    int64_t m_TacticsFollowShipSrl = 0;
    Dictionary<uint32_t, ICarriedCannon*> m_CannonLogicDic;
    int32_t m_CurHpIncreaseTime = 0;
    int32_t m_CurShieldIncreaseTime = 0;
    AIFSMMgrBase* m_AIMgr = nullptr;
    BuffComponent* m_BuffComp = nullptr;
    bool m_IsExist = false;
    ShapeBase* m_InitShape = nullptr;
    ShieldCollider m_ShieldCollider;
    bool m_JoystickAIStateIsOn = false;
    engine::Vector2 m_JoystickDelta;

private:
    // Where the hit shape's centre stands: the ship's position, plus the effect offset
    // while the shield circle is up.
    engine::Vector2 ShapeCentre() const;
    void RegenerateShield(int32_t deltaTime);
    void RegenerateHp(int32_t deltaTime);
    void OnLocalShipDead();
    void ReportHpChange(int32_t before);
};

}  // namespace game
