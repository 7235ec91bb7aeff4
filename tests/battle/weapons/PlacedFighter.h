/*
 * Stands in for a fighter in the weapon tests: its answers come from public fields that a test
 * sets, so the test decides what a target search meets. Serial, kind, place, side, shield and
 * attributes are read from those fields at each call, so a change shows in the next query. View
 * queries filter a list the test fills itself. The other queries answer a constant or null, and
 * damage, updates and clearing leave the state as it was.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/IFighter.h"
#include "battle/weapons/IHasShield.h"

namespace game::testing {

// A fighter of a kind and side at a place, with or without a shield of its own and
// attributes, that sees the fighters it is shown.
class PlacedFighter final : public IFighter, public IHasShield {
public:
    // Side, attributes and view are no parameters: until a test sets the fields, the fighter is an
    // Attacker without attributes that sees nobody.
    PlacedFighter(uint32_t serial, EFighterType type, engine::Vector2 at, int32_t shieldValue = 0)
        : srl(serial), kind(type), pos(at), shield(shieldValue) {}
    engine::Vector2 Pos() const override { return pos; }
    engine::Vector2 Dir() const override { return engine::Vector2::up(); }
    engine::Vector2 CannonDir() const override { return engine::Vector2::up(); }
    uint32_t Srl() const override { return srl; }
    ShapeBase* Shape() const override { return nullptr; }
    bool IsExist() const override { return true; }
    int32_t ConfigID() const override { return 0; }
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override { return 0; }
    BattleAttrDataBase* BattleAttrData() const override { return attributes; }
    EFighterType FighterType() const override { return kind; }
    EFactionType FactionType() const override { return faction; }
    engine::Vector2 GetBarrelPos() const override { return pos; }
    void OnDamage(DamageInfo) override {}
    // Appends the fighters it was shown that are of the kinds asked for.
    void GetFightersInView(ERelationType, const std::vector<EFighterType>& kinds,
                           ListRecycle<IFighter*>& result) override {
        // The fighters form the outer loop, so the result keeps the order of inView rather than
        // that of the kinds. The break adds a fighter once even if its kind is listed twice.
        for (IFighter* fighter : inView) {
            for (EFighterType asked : kinds) {
                if (fighter->FighterType() == asked) {
                    result.Add(fighter);
                    break;
                }
            }
        }
    }
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    BuffComponent* GetBuffCmp() const override { return nullptr; }
    uint32_t AttackPriorityTargetSrl() const override { return 0; }
    uint32_t HealTargetPrioritySrl() const override { return 0; }
    void Update(int32_t) override {}
    void Clear() override {}
    int32_t Shield() const override { return shield; }

    uint32_t srl;
    EFighterType kind;
    engine::Vector2 pos;
    int32_t shield;
    BattleAttrDataBase* attributes = nullptr;
    EFactionType faction = EFactionType::Attacker;
    // Not owned: a fighter listed here must outlive the view queries.
    std::vector<IFighter*> inView;
};

}  // namespace game::testing
