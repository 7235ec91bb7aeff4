#pragma once

// The snapshot of the fighter that fired a bullet, which outlives it: the live values
// are read while the registry holds the caster under the serial it had at the shot
// (pooled fighters are cleared to serial 0 and reused under a new one), the last values
// read afterwards.
// For a child bullet the caster is its parent bullet. Pooled; owned by its bullet.

#include <cstdint>
#include <vector>

#include "battle/core/EFighterType.h"
#include "battle/core/ERelationType.h"
#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class BattleAttrDataBase;
class IFighter;

class SkillCaster : public IClear {
public:
    void Init(IFighter* caster);
    bool IsExist() const;

    engine::Vector2 GetPos();
    engine::Vector2 GetDir();
    engine::Vector2 GetCannonDir();
    engine::Vector2 GetBarrelPos();
    // The turret's ship, refreshed when the caster is a turret whose ship is registered.
    void GetAirShipPosAndDir(engine::Vector2& pos, engine::Vector2& dir);
    // Forwards to the caster while it is alive; else leaves the list as it is.
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList);

    // The raw reference: valid only while IsExist().
    IFighter* Caster() const { return m_Caster; }
    uint32_t Srl() const { return m_CasterSrl; }
    int32_t AttackBaseValue() const { return m_AttackBaseValue; }
    EFighterType FighterType() const { return m_FighterType; }
    const BattleAttrDataBase& GetBattleAttrData() const { return *m_BattleAttrData; }

    void Clear() override;

private:
    int32_t m_AttackBaseValue = 0;
    EFighterType m_FighterType = EFighterType::None;
    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    engine::Vector2 m_CannonDir;
    engine::Vector2 m_BarrelPos;
    engine::Vector2 m_AirShipPos;
    engine::Vector2 m_AirShipDir;
    uint32_t m_CasterSrl = 0;
    IFighter* m_Caster = nullptr;
    Pooled<BattleAttrDataBase> m_BattleAttrData;
    // The caster was not registered at the shot, in the step of this logic time.
    bool m_IsSpawning = false;
    int32_t m_InitStepTime = 0;
};

}  // namespace game
