#pragma once

// The buffs of one fighter: adds them under the conflict, priority and stacking rules of
// the buff table, ends them when their time is over, answers control-flag questions,
// sums the damage modifiers of the damage formula and lets a buff shield absorb a hit.
//
// Pooled; the owner holds it and returns it. It owns its buffs (at most one per id, in
// the order added). Buffs are removed with their removal commands by RemoveBuff and by
// Update; Clear returns them without. A removal command that changes the component while
// it walks its buffs is tolerated: every walk re-reads the list's size.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battle/core/IUpdate.h"
#include "battle/weapons/Buff.h"
#include "core/boot/IClear.h"

namespace game {

class IFighter;

class BuffComponent : public IUpdate, public IClear {
public:
    void Init(IFighter* owner);
    // The added or stacked buff; null for an unknown id, a refused or an instant buff.
    // caster may be null.
    Buff* AddBuff(int32_t buffID, IFighter* caster);
    void RemoveBuff(int32_t id);
    bool HasCtrlFlag(int32_t flag) const;
    // Sum over the buffs of "DamageReduce" minus "DamageDeepen" (percent).
    int32_t CalDamageScale() const;
    // True when a buff shield took the whole hit.
    bool OnDamage(int32_t damageValue);
    Buff::BuffShield* GetBuffShield() const;
    void Update(int32_t deltaTime) override;
    void Clear() override;

    IFighter* Owner() const { return m_Owner; }
    const std::vector<Buff*>& BuffList() const { return m_BuffList; }

private:
    IFighter* m_Owner = nullptr;
    std::vector<Buff*> m_BuffList;
    // Lookup only: walks go over the list.
    std::unordered_map<int32_t, Buff*> m_BuffDic;
};

}  // namespace game
