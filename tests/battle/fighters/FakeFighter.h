/*
 * Gives tests a fighter whose state is four public counters and identifiers that they set and read
 * directly. Update and OnDamage add up what they receive, and Clear returns the object to the
 * state of one without a serial. The other overrides return fixed values or do nothing. Shape,
 * attributes and components are null, so it suits code that does not dereference them.
 */
#pragma once

// The smallest fighter: a turret-like entity that only carries a serial, a kind and a
// side, with the snapshot and buff commands of ships, counting the calls it gets.

#include <cstdint>
#include <vector>

#include "battle/core/IBuffOwner.h"
#include "battle/core/IFighter.h"
#include "battle/core/ISnapable.h"

namespace game::testing {

class FakeFighter final : public IFighter, public ISnapable, public IBuffOwner {
public:
    engine::Vector2 Pos() const override { return {}; }
    engine::Vector2 Dir() const override { return engine::Vector2::up(); }
    engine::Vector2 CannonDir() const override { return engine::Vector2::up(); }
    uint32_t Srl() const override { return srl; }
    ShapeBase* Shape() const override { return nullptr; }
    // Existence follows from the serial alone: a new or cleared fighter does not exist until a
    // test gives it a nonzero srl.
    bool IsExist() const override { return srl != 0; }
    int32_t ConfigID() const override { return 0; }
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override { return 0; }
    BattleAttrDataBase* BattleAttrData() const override { return nullptr; }
    EFighterType FighterType() const override { return EFighterType::Cannon; }
    EFactionType FactionType() const override { return EFactionType::Defense; }
    engine::Vector2 GetBarrelPos() const override { return {}; }
    void OnDamage(DamageInfo damageInfo) override { hpTaken += damageInfo.HpDamage; }
    void GetFightersInView(ERelationType, const std::vector<EFighterType>&, ListRecycle<IFighter*>&) override {}
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    BuffComponent* GetBuffCmp() const override { return nullptr; }
    uint32_t AttackPriorityTargetSrl() const override { return 0; }
    uint32_t HealTargetPrioritySrl() const override { return 0; }

    void Update(int32_t deltaTime) override { updatedMs += deltaTime; }
    // One override answers for all the interfaces. It leaves clears out of the reset, because that
    // count has to survive it to show how often a pool cleared the object.
    void Clear() override {
        srl = 0;
        hpTaken = 0;
        updatedMs = 0;
        ++clears;
    }

    void SnapSave() override {}
    void SnapLoad() override {}
    void AddHpByPct(float) override {}
    void AddHpByValue(float) override {}
    void ReduceMoveSpeedByPct(int32_t) override {}
    void RecoverMoveSpeed() override {}

    uint32_t srl = 0;
    int32_t hpTaken = 0;
    int32_t updatedMs = 0;
    int32_t clears = 0;
};

}  // namespace game::testing
