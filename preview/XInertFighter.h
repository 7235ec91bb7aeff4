#pragma once

// The part of a fighter the preview never uses: its ships, cannons and bullets take no
// damage, see no one, have no attributes, buffs or skill component of the battle's kind
// and no priority targets. Each preview fighter derives from this and adds what it has.

#include <cstdint>
#include <vector>

#include "battle/core/IFighter.h"

namespace game::NerroBattle {

class XInertFighter : public IFighter {
public:
    int32_t AttackBaseValue() const override { return 0; }
    BattleAttrDataBase* BattleAttrData() const override { return nullptr; }
    void OnDamage(DamageInfo) override {}
    void GetFightersInView(ERelationType, const std::vector<EFighterType>&, ListRecycle<IFighter*>&) override {}
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    BuffComponent* GetBuffCmp() const override { return nullptr; }
    uint32_t AttackPriorityTargetSrl() const override { return 0; }
    uint32_t HealTargetPrioritySrl() const override { return 0; }
};

}  // namespace game::NerroBattle
