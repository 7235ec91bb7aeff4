#pragma once

// The victory and defeat codes that the level and rank rows name, as every result
// controller tests them against the fighter registry. An unknown code is answered
// nullopt; each controller logs it in its own words and counts it as not met.

#include <cstdint>
#include <optional>

#include "battle/core/EFactionType.h"
#include "battle/core/IFighter.h"

namespace game {

class FighterLogicColletion;

class BattleConditions {
public:
    // Defeat 1: the player's main ship is gone; 2: no ship of the faction Defense is left.
    static std::optional<bool> IsDefeat(int32_t code, const FighterLogicColletion& registry,
                                        ListRecycle<IFighter*>& scratch);
    // Victory 3 (KillEnemyMainShip): the enemy main ship is gone; 4 (KillEnemyAllShip): no
    // ship of the faction Attacker is left.
    static std::optional<bool> IsShipVictory(int32_t code, const FighterLogicColletion& registry,
                                             ListRecycle<IFighter*>& scratch);
    // Whether any air ship (mother or sub-ship) of the faction is registered.
    static bool HasAirShipOf(EFactionType faction, const FighterLogicColletion& registry,
                             ListRecycle<IFighter*>& scratch);
};

}  // namespace game
