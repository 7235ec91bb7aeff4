#pragma once

// A turret on an air ship (mother ship or sub-ship): a fighter of its own with a serial
// from the cannon range, its own skill and buff components and a small state machine that
// picks a usable skill and a target, turns the barrel toward the target at its rotate
// speed, casts and waits for the cast to end. It has no hit shape and takes no damage; it
// rides on its ship, keeps pointing where it pointed while the ship turns, and stops
// existing when the ship dies. Pooled; the registry owns it while it is registered.

#include <cstdint>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/core/ICannonFighter.h"
#include "battle/core/ICarriedCannon.h"
#include "battle/units/CannonAIFSMMgr.h"
#include "battle/units/CannonData.h"
#include "battle/units/ShipBattleAttrData.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillComponent.h"
#include "config/tables/CSVTurretConfig.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class AirShipData;
class CannonInitData;
class PlayerFightInfo;

class CannonLogic final : public ICannonFighter, public ICarriedCannon {
public:
    void Init(const CannonInitData& initData, AirShipData* airShipData, EFactionType factionType,
              engine::Vector2 shipPos, engine::Vector2 shipDir);

    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override { return m_Dir; }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return nullptr; }
    bool IsExist() const override { return m_IsExist; }
    int32_t ConfigID() const override { return m_ConfigID; }
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override { return m_AttackBaseValue; }
    BattleAttrDataBase* BattleAttrData() const override;
    EFighterType FighterType() const override { return EFighterType::Cannon; }
    EFactionType FactionType() const override { return m_FactionType; }
    engine::Vector2 GetBarrelPos() const override { return m_Pos + m_Dir * m_BarrlLength; }
    void OnDamage(DamageInfo) override {}
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList) override;
    SkillComponent* GetSkillCmp() const override { return m_SkillCmp.get(); }
    BuffComponent* GetBuffCmp() const override { return m_BuffCmp.get(); }
    uint32_t AttackPriorityTargetSrl() const override;
    uint32_t HealTargetPrioritySrl() const override;
    // The skill component's step, then the state machine's; buffs are not stepped.
    void Update(int32_t deltaTime) override;
    void Clear() override;

    // ICannonFighter
    int32_t ModelID() const override;
    uint32_t AirShipSrl() const override { return m_AirShipSrl; }
    int64_t PlayerId() const override { return m_PlayerId; }

    // ICarriedCannon
    game::CannonData* CannonData() const override { return m_CannonData.get(); }
    void StartAI() override;
    // The view sector moves with the ship; the barrel keeps its direction.
    void OnAirShipPosOrDirChanged(engine::Vector2 shipPos, engine::Vector2 shipDir) override;
    void OnAirShipDead() override { m_IsExist = false; }

    // Turns the barrel and tells the view.
    void ChangeDir(float x, float y);
    float RotateSpeed() const { return m_RotateSpeed; }
    const CannonAIFSMMgr& AIStateMgr() const { return *m_AIStateMgr; }

private:
    void InitPosAndDir(engine::Vector2 shipPos, engine::Vector2 shipDir);
    // The ship that carries the turret, while it is registered.
    IFighter* AirShip() const;

    Pooled<SkillComponent> m_SkillCmp;
    Pooled<BuffComponent> m_BuffCmp;
    CSV::CSVTurretConfig::Ptr m_Config;
    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    engine::Vector2 m_InitDir;
    Pooled<CannonAIFSMMgr> m_AIStateMgr;
    AirShipData* m_AirShipData = nullptr;
    bool m_IsBreakDown = false;
    bool m_IsExist = false;
    uint32_t m_AirShipSrl = 0;
    PlayerFightInfo* playerfightInfo = nullptr;
    float m_BarrlLength = 0;
    EFactionType m_FactionType = EFactionType::None;
    uint32_t m_Srl = 0;
    int32_t m_ConfigID = 0;
    int32_t GroupID = 0;
    float m_RotateSpeed = 0;
    int32_t m_AttackBaseValue = 0;
    Pooled<game::CannonData> m_CannonData;
    Pooled<ShipBattleAttrData> m_BattleAttrData;
    int64_t m_PlayerId = 0;
};

}  // namespace game
