/*
 * Answers the fighter interface from a serial and a borrowed shape. Position, facing and barrel
 * point are read from the shape on each call, so moving the shape moves the fighter with nothing
 * to keep in step. The remaining queries give fixed values or null, and the actions do nothing.
 */
#pragma once

// A fighter that is only a serial and a hit shape, for filing in the grid.

#include <cstdint>
#include <vector>

#include "battle/core/IFighter.h"
#include "battle/core/ShapeBase.h"

namespace game::testing {

class ShapedFighter final : public IFighter {
public:
    ShapedFighter(uint32_t srl, ShapeBase* shape) : srl(srl), shape(shape) {}

    // A fighter without a shape is allowed and reports a default vector.
    engine::Vector2 Pos() const override { return shape != nullptr ? shape->Pos() : engine::Vector2(); }
    engine::Vector2 Dir() const override { return shape != nullptr ? shape->Dir() : engine::Vector2(); }
    engine::Vector2 CannonDir() const override { return Dir(); }
    uint32_t Srl() const override { return srl; }
    ShapeBase* Shape() const override { return shape; }
    // This stays true without a shape and after Clear, so existence cannot be used to filter these
    // fighters.
    bool IsExist() const override { return true; }
    int32_t ConfigID() const override { return 0; }
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override { return 0; }
    BattleAttrDataBase* BattleAttrData() const override { return nullptr; }
    EFighterType FighterType() const override { return kind; }
    EFactionType FactionType() const override { return EFactionType::Attacker; }
    engine::Vector2 GetBarrelPos() const override { return Pos(); }
    void OnDamage(DamageInfo) override {}
    // The output list is left as the caller passed it.
    void GetFightersInView(ERelationType, const std::vector<EFighterType>&, ListRecycle<IFighter*>&) override {}
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    BuffComponent* GetBuffCmp() const override { return nullptr; }
    uint32_t AttackPriorityTargetSrl() const override { return 0; }
    uint32_t HealTargetPrioritySrl() const override { return 0; }
    void Update(int32_t) override {}
    void Clear() override {}

    uint32_t srl;
    // Not owned: no destructor releases it, so whoever made the shape must keep it alive while the
    // fighter is in use.
    ShapeBase* shape;
    // Public and changeable, so a test can file the fighter under another type; the faction stays
    // Attacker.
    EFighterType kind = EFighterType::Monster;
};

}  // namespace game::testing
