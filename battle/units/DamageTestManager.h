#pragma once

// The damage test: a freedom battle in a level of barrier type 10, in which the player
// fires at enemy ships for the level's time and the Lua side shows the damage dealt. The
// manager marks such battles, carries the Lua side's choice whether the enemy ships attack
// normally into the battle data, and closes the battle when it ends. Lives for the process.

#include "battle/core/BattleData.h"
#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"

namespace game {

class DamageTestManager : public TSingletonComponent<DamageTestManager>, public IClear {
public:
    static constexpr int32_t DAMAGE_TEST_BARRIER_TYPE = 10;

    // The Lua screens' choice, before the test starts.
    void SetAttackType(bool nomalAttack);
    // True, with the choice copied into the data, for a level of barrier type 10; false
    // for any other level and for a level without a row.
    bool CheckDamageTest(const BattleData& battleData);
    // Every Attacker ship of the starting and the reinforcement ships gets the choice.
    void SetNomalAttack(const BattleData& battleData);
    // Forgets the choice, disposes the battle and opens the Lua result screen.
    void DisposeBattle();
    void Clear() override;

    bool nomalAttack() const { return m_nomalAttack; }

private:
    bool m_nomalAttack = false;
};

}  // namespace game
