#pragma once

// The states of the monsters' machines (MonsterAIFsm.h). Every state's Update returns
// right after a change of state: the change has already run this state's Exit, which
// forgets the monster, and the next state's Enter.

#include <cstdint>

#include "battle/core/AIFSMBase.h"
#include "battle/core/EFighterType.h"
#include "battle/weapons/PooledList.h"

namespace game {

class FighterLogicColletion;
class IFighter;
class MonsterLogic;

// What the monster states share: the registry, the monster and its squared view range,
// all taken on entering and forgotten on leaving.
class MonsterAiBase : public AIFSMBase {
public:
    void Enter() override;
    void Exit() override;

protected:
    // Past the map rectangle by more than 0.5 units: the machine changes to "Destroy" and
    // the answer is true.
    bool CheckOutsideRemove();
    // Any air ship strictly within the view range.
    bool CheckShipInViewRange() const;
    // Aims the weapons at the target (straight up or down unless the skill turns to its
    // target) and casts. A skill without its design row is logged and not cast.
    void AttackTarget(int32_t skillID, IFighter* target);
    // A ready active skill with a target in range; monsters give no priority targets.
    bool TryGetSkill(int32_t& skillID, IFighter*& target);
    // Advances the monster's path; a monster without one stands.
    void AdvancePath(int32_t deltaTime);

    FighterLogicColletion* FighterCollection = nullptr;
    MonsterLogic* Monster = nullptr;
    float MonsterViewRangeSqr = 0;
};

// Sends the monster off the battle field: no death event, so no loot, coins or points.
class MonsterDestroyState final : public MonsterAiBase {
public:
    void Enter() override;
};

class TowardType1_BaseState : public MonsterAiBase {};

// Follows the slot's path until an air ship is in view.
class TowardType1_Init final : public TowardType1_BaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
};

// Straight at the nearest air ship as it stood on entering, until a skill can fire.
class TowardType1_Move2Target final : public TowardType1_BaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
};

// Stands and fires while any air ship is in view; back to "Init" when none is.
class TowardType1_StopAttack final : public TowardType1_BaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
};

class TowardType2_BaseState : public MonsterAiBase {};

// Keeps the path and fires on the move; a self-destruct monster fires its boom skill once
// at the first overlapping enemy of the slot's kinds, and nothing else while it overlaps.
class TowardType2_Init final : public TowardType2_BaseState {
public:
    void Enter() override;
    void Exit() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;
    bool SelfIsBoomed() const { return m_SelfIsBoomed; }

private:
    bool IsSelfBoom(IFighter*& target);

    PooledList<EFighterType> m_BoomTargetFighterTypes;
    bool m_SelfIsBoomed = false;
};

}  // namespace game
